// Builds FENQAL.SAV texts for the tests in the editor's record layouts, so that each test states
// only the values it is about.
#pragma once

#include <string>
#include <vector>

#include "records/records.h"

namespace fenqal::test {

// Names are given at the full ten characters of their A10 field.
struct SavWell {
  std::string name = "          ";
  float x = 0, y = 0, q = 0, rw = 0.5f, conc = 0, beta = 0;
  int npath = 8, iplint = 1, indic = 0;
};

struct Sav {
  std::string title = "TEST PROBLEM";
  float cinit = 0, cinj = 0;
  std::string cunit = "          ";
  int unitcd = 1;
  bool lcapz = false;
  int ihcalc = 0;
  float transm = 100, thick = 10, poros = 0.25f, gradt = 0, angle = 0, adsorb = 0;
  std::vector<SavWell> injection, pumping;
  // Their sizes go into the second record as counts of their own, apart from the wells.
  std::vector<SavWell> forward, reverse;  // start points: x and y only
  std::vector<float> times;
  float tlimit = 500, dlmax = 1;
  int ipltsl = 0, ipltfr = 0;
  float xmin = -500, xmax = 500, ymin = -500, ymax = 500;
  int nhrows = 10, nhcols = 10;
  float xref = 0, yref = 0, href = 0;

  // Values are rounded to their fields: a rate keeps one decimal, so 1.0E-6 would be written as
  // 0.0, and a test that needs it must set it in the Problem after reading.
  std::string text() const {
    // Pads a short title and cuts a long one to exactly 50 characters.
    std::string title50 = title;
    title50.resize(50, ' ');
    std::string s = rec::fmt("(A50)", title50);
    s +=
        rec::fmt("(2I5,2F10.2,A10,3I5,L5,I5)", static_cast<int>(injection.size()),
                 static_cast<int>(pumping.size()), cinit, cinj, cunit, unitcd,
                 static_cast<int>(forward.size()), static_cast<int>(reverse.size()), lcapz, ihcalc);
    s += rec::fmt("(3F10.2,F10.6,2F10.2)", transm, thick, poros, gradt, angle, adsorb);
    auto well = [&](const SavWell& w) {
      s += rec::fmt("(A10,3F10.1,3F10.2,3I2)", w.name, w.x, w.y, w.q, w.rw, w.conc, w.beta, w.npath,
                    w.iplint, w.indic);
    };
    // A start point is written as a well record with zero rate and zero paths, and the side on
    // which AMBIENT stands in the name field differs between forward and reverse points.
    auto start = [&](const SavWell& w, const char* name) {
      s += rec::fmt("(A10,6F10.1,3I2)", name, w.x, w.y, 0.0f, 0.5f, 0.0f, 0.0f, 0, 0, 0);
    };
    // Each kind of start point follows its kind of well, which fixes the entry numbers tests use:
    // with one forward point and no injection well, the first pumping well is entry 2.
    for (const auto& w : injection) well(w);
    for (const auto& w : forward) start(w, "AMBIENT   ");
    for (const auto& w : pumping) well(w);
    for (const auto& w : reverse) start(w, "   AMBIENT");
    // The count leads the record, then up to seven times in the order given, unsorted.
    rec::Items t(static_cast<int>(times.size()));
    for (float v : times) t.add(v);
    s += rec::format("(I5,5X,7F10.2)", t);
    s += rec::fmt("(2F10.2,2I5)", tlimit, dlmax, ipltsl, ipltfr);
    s += rec::fmt("(4F10.1)", xmin, xmax, ymin, ymax);
    // The grid record exists only when ihcalc is 1.
    if (ihcalc == 1) s += rec::fmt("(2I5,3F10.2)", nhrows, nhcols, xref, yref, href);
    return s;
  }
};

}  // namespace fenqal::test

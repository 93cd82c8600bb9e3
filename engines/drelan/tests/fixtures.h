// Problem files for the tests, written record by record in the editor's formats.
#pragma once

#include <string>
#include <vector>

#include "records/records.h"

namespace drelan_test {

// Turns plain fields into the text of a problem file, so that a test can change one field and feed
// the result to the reader. A test starts from Sav::constant(), may add the confining bed with
// leaky(), edits members, and calls text() last. Each Param becomes one record, or a small table
// when its type is 6.
struct Param {
  int id = 1, type = 0;
  float mean = 0, sdev = 0, lower = 0, upper = 0;
  // Each pair is a value and its cumulative probability; they are written only for type 6.
  std::vector<std::pair<float, float>> pairs = {};  // empirical table
};

struct Sav {
  float xmin = -3000, xmax = 3000, ymin = -3000, ymax = 3000, dlmax = 5;
  int iunits = 0, nmcrun = 3, iaqtyp = 0;
  float xw = 0, yw = 0, rw = 1, angle = 270, maxdd = 0;
  int iczopt = 2;
  float ttime = 3650;
  int npath = 20;
  std::vector<float> pctl = {0.5f};
  std::vector<Param> params;
  // Setting it lets a test write a count that disagrees with the records that follow.
  int nuncp = -1;  // -1: the number of params

  // Base problem: every parameter constant (Q 1000, K 10, i 0.001, n 0.25, b 20).
  static Sav constant() {
    Sav s;
    s.params = {{1, 0, 1000}, {2, 0, 10}, {3, 0, 0.001f}, {4, 0, 0.25f}, {5, 0, 20}};
    return s;
  }
  // Appends ids 6 and 7, so a second call would list them twice. It changes this object and
  // returns it for chaining.
  Sav& leaky(float kprim = 0.001f, float bprim = 5) {
    iaqtyp = 1;
    params.push_back({6, 0, kprim});
    params.push_back({7, 0, bprim});
    return *this;
  }

  std::string text() const {
    const int n = nuncp >= 0 ? nuncp : static_cast<int>(params.size());
    std::string s = rec::fmt("(A50)", "TEST PROBLEM");
    // The fmt_stored form is for values the fixed decimals would lose, such as 0.03 in an F10.1
    // field.
    s += rec::fmt_stored("(5F10.1,4I5)", xmin, xmax, ymin, ymax, dlmax, iunits, n, nmcrun, iaqtyp);
    s += rec::fmt_stored("(2F10.1,3F10.2)", xw, yw, rw, angle, maxdd);
    s += rec::fmt("(I5,F10.2,I5)", iczopt, ttime, npath);
    s += rec::fmt("(I5)", static_cast<int>(pctl.size()));
    // An empty list still writes a blank record, which keeps the later records in their places.
    s += pctl.empty() ? std::string("\n") : rec::fmt("(5F10.2)", pctl);
    static const char* kRecord[] = {"(2I10,4F10.1)", "(2I10,4F10.1)", "(2I10,4F10.6)",
                                    "(2I10,4F10.2)", "(2I10,4F10.1)", "(2I10,4F10.6)",
                                    "(2I10,4F10.1)"};
    static const char* kPair[] = {"(F10.1,F10.2)", "(F10.1,F10.2)", "(F10.6,F10.2)", "(2F10.2)",
                                  "(F10.1,F10.2)", "(F10.6,F10.2)", "(F10.1,F10.2)"};
    for (std::size_t k = 0; k < params.size(); ++k) {
      const Param& p = params[k];
      // The format goes by position in the list, not by id; positions past the seventh reuse the
      // last format.
      const int pos = static_cast<int>(k < 7 ? k : 6);
      if (p.type == 6) {
        s += rec::fmt("(2I10)", p.id, p.type);
        s += rec::fmt("(I10)", static_cast<int>(p.pairs.size()));
        for (const auto& [v, c] : p.pairs) s += rec::fmt(kPair[pos], v, c);
      } else {
        s += rec::fmt_stored(kRecord[pos], p.id, p.type, p.mean, p.sdev, p.lower, p.upper);
      }
    }
    return s;
  }
};

}  // namespace drelan_test

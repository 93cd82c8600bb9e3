/*
 * Checks the text of free-format output: single reals as free_real lays them out in their 16
 * columns, and whole records chained from text, real and integer calls and closed by str().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "records/records.h"

namespace {

TEST(FreeFormat, RealForms) {
  struct C {
    float x;
    const char* text;
  };
  for (const C& c :
       {C{0.05f, "5.0E-02"}, C{2.5e6f, "2.5E+06"}, C{125.5f, "125.5"}, C{100.0f, "100.0"},
        C{0.0f, "0.0E+00"}, C{-0.0f, "0.0E+00"}, C{-950.0f, "-950.0"}, C{0.1f, "0.1"},
        C{0.5f, "0.5"}, C{99.9079f, "99.9079"}, C{999999.94f, "999999.94"}, C{1.0e6f, "1.0E+06"},
        C{-1.0f / 3.0f, "-0.33333334"}, C{1.0e-7f, "1.0E-07"}, C{-3.4028235e38f, "-3.4028235E+38"},
        C{1.0e-45f, "1.0E-45"}, C{std::numeric_limits<float>::quiet_NaN(), "NaN"}}) {
    std::string s = rec::free_real(c.x);
    ASSERT_EQ(s.size(), 16u);
    EXPECT_EQ(s.substr(s.find_first_not_of(' ')), c.text) << c.x;
    // NaN compares unequal even to itself, so reading the text back is checked for finite values
    // only.
    if (std::isfinite(c.x)) {
      EXPECT_EQ(std::strtof(s.c_str(), nullptr), c.x) << s;
    }
  }
}

TEST(FreeFormat, Records) {
  EXPECT_EQ(rec::FreeRecord().text("GRID & HEADS").str(), " GRID & HEADS\n");
  EXPECT_EQ(rec::FreeRecord().real(-950.0f).real(0.05f).real(99.9079f).integer(1).str(),
            "           -950.0         5.0E-02         99.9079          1\n");
  // The text keeps its own trailing blank: nine blanks precede -42, one from the text and eight
  // filling the 11 columns.
  EXPECT_EQ(rec::FreeRecord().text("NUMBER OF POINTS = ").integer(-42).str(),
            " NUMBER OF POINTS =         -42\n");
  EXPECT_EQ(rec::FreeRecord().str(), " \n");
}

}  // namespace

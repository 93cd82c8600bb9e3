// Heads on the grid: the uniform gradient plus the Thiem term of each well, the reference node at
// the reference head, the floor near a well, no logarithm of zero, and the sentinel of the nodes
// without a head.
#include "engines/fenqal/heads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "engines/fenqal/problem_reader.h"
#include "engines/fenqal/run.h"
#include "engines/fenqal/tests/sav_builder.h"

namespace fenqal {
namespace {

using test::Sav;
using test::SavWell;

Problem read(const Sav& s) {
  std::istringstream in(s.text());
  Problem p;
  EXPECT_EQ(read_problem(in, p).status, rec::ReadStatus::Ok);
  return p;
}

Sav thiem() {
  Sav s;
  s.ihcalc = 1;
  s.gradt = 0.001f;
  s.pumping = {SavWell{.q = 1000, .rw = 0.5f}};
  s.xref = s.yref = 450;
  s.href = 100;
  return s;
}

TEST(FenqalHeads, UniformGradientPlusThiemWithTheReferenceNodeAtItsHead) {
  const Problem p = read(thiem());
  const HeadField h(p);
  // h = HREF - i (x - XREF) + Q / (2 pi T) ln(r / r_ref)
  const struct {
    float x, y, head;
  } nodes[] = {{-450, -450, 100.900f}, {450, 450, 100.000f}, {450, -450, 100.000f},
               {50, 50, 96.903f},      {50, -50, 96.903f},   {-50, 50, 97.003f},
               {50, 150, 98.184f},     {250, -50, 98.744f},  {-450, -50, 100.358f}};
  for (const auto& n : nodes) EXPECT_NEAR(h.head(n.x, n.y), n.head, 6e-4) << n.x << "," << n.y;

  // An injection well raises the heads by as much as the pumping well lowers them.
  Sav inj = thiem();
  inj.injection = inj.pumping;
  inj.pumping.clear();
  const Problem q = read(inj);
  const HeadField g(q);
  const float regional = 100.0f - 0.001f * (50 - 450);
  EXPECT_NEAR(g.head(50, 50) - regional, -(h.head(50, 50) - regional), 1e-3);
}

TEST(FenqalHeads, DoubletIsAntisymmetricAndTheWellNodesUseTheRadiusFloor) {
  Sav s;
  s.ihcalc = 1;
  s.injection = {SavWell{.x = -100, .q = 1000, .rw = 0.5f}};
  s.pumping = {SavWell{.x = 100, .q = 1000, .rw = 0.5f}};
  s.yref = 500;
  s.href = 50;
  const Problem p = read(s);
  const HeadField h(p);
  for (float y : {-500.0f, 0.0f, 200.0f}) {
    EXPECT_NEAR(h.head(0, y), 50.0, 1e-3);
    for (float x : {100.0f, 300.0f, 500.0f}) EXPECT_NEAR(h.head(x, y) + h.head(-x, y), 100, 1e-3);
  }
  EXPECT_NEAR(h.head(-300, 200), 50.729, 1e-3);
  EXPECT_NEAR(h.head(300, 200), 49.271, 1e-3);
  // On the wells the squared distance is raised to the radius itself.
  EXPECT_NEAR(h.head(-100, 0), 58.984, 1e-3);
  EXPECT_NEAR(h.head(100, 0), 41.016, 1e-3);
}

// The constant takes the reference point's true distance to a well, also inside the radius
// floor of the grid: the far heads follow the closed form with that distance, and the
// reference node itself, being floored, stands above HREF.
constexpr double kPi = std::numbers::pi;

TEST(FenqalHeads, AReferencePointInsideAWellsFloorKeepsItsTrueDistance) {
  Sav s = thiem();
  s.xref = 0.5f;  // r^2 = 0.25, below the floor RW = 0.5
  s.yref = 0;
  const Problem p = read(s);
  const HeadField h(p);
  const double drop = 1000.0 / (4 * kPi * 100.0);  // Q / (4 pi T), per unit of ln r^2
  auto closed = [&](double x, double y) {
    return 100.0 - 0.001 * (x - 0.5) + drop * std::log((x * x + y * y) / 0.25);
  };
  for (const auto& [x, y] : {std::pair{450.0f, 450.0f}, {-250.0f, 50.0f}, {50.0f, -150.0f}})
    EXPECT_NEAR(h.head(x, y), closed(x, y), 1e-3) << x << "," << y;
  EXPECT_NEAR(h.head(0.5f, 0), 100.0 + drop * std::log(0.5 / 0.25), 1e-3);
}

TEST(FenqalHeads, StartPointsAndWellsWithoutRateAddNothingEvenAtTheReferencePoint) {
  Sav s = thiem();
  const Problem base = read(s);
  const float plain = HeadField(base).head(-250, 50);
  // A forward start point and a zero-rate well, both on the reference point.
  s.forward = {SavWell{.x = 450, .y = 450}};
  s.injection = {SavWell{.x = 450, .y = 450, .q = 0}};
  const Problem p = read(s);
  const HeadField h(p);
  EXPECT_TRUE(std::isfinite(h.constant()));
  EXPECT_FLOAT_EQ(h.head(-250, 50), plain);

  // A reference point on a real well's centre takes the well's floor, not the logarithm of 0.
  s = thiem();
  s.xref = s.yref = 0;
  const Problem centred = read(s);
  const HeadField at_well(centred);
  EXPECT_TRUE(std::isfinite(at_well.constant()));
  EXPECT_NEAR(at_well.head(0, 0), 100.0, 1e-3);
}

// A study area so wide that no node's squared distance to the well fits a real: no node has a
// head, and HMIN is the reference head, typed with four decimals so that HMIN - 99.99 has more
// than the nodes' field shows. The nodes and the range record's HSENT read back as one number.
TEST(FenqalHeads, NodesWithoutAHeadCarryTheRangeRecordsSentinel) {
  const struct {
    float href;
    const char* node;
  } cases[] = {{25.4659f, " -74.524"}, {5000.466f, "4900.476"}};
  for (const auto& c : cases) {
    Sav s;
    s.pumping = {SavWell{.q = 1000}};
    s.xmin = -1.5e20f;
    s.xmax = 1.5e20f;
    s.ihcalc = 1;
    s.nhrows = 1;
    s.nhcols = 2;
    s.xref = 100;
    std::string sav = s.text();  // the head-grid record last, HREF typed with four decimals
    sav.erase(sav.rfind('\n', sav.size() - 2) + 1);
    sav += rec::fmt("(2I5,3F10.4)", s.nhrows, s.nhcols, s.xref, s.yref, c.href);
    std::istringstream in(sav);
    Problem p;
    ASSERT_EQ(read_problem(in, p).status, rec::ReadStatus::Ok);
    std::ostringstream plt, surf;
    headc(p, plt, surf);
    EXPECT_EQ(surf.str(), "");
    std::istringstream block(plt.str());
    std::string line, row, range;
    for (int k = 1; std::getline(block, line); ++k) {
      if (k == 5) row = line;
      if (k == 6) range = line;
    }
    EXPECT_EQ(row, std::string(c.node) + c.node) << c.href;
    std::istringstream fields(range);
    double hmin, hmax, hsent;
    fields >> hmin >> hmax >> hsent;
    EXPECT_EQ(hsent, std::stod(c.node)) << range;
    EXPECT_EQ(static_cast<float>(hmin), c.href) << range;
  }
}

}  // namespace
}  // namespace fenqal

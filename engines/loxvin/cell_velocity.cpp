// Cell-face velocities of the numerical option: per element the seepage velocity on its four
// faces from the heads and a distance-weighted harmonic mean of the conductivities, the gradients
// across it, the flow-pattern codes and whether the velocity varies linearly.
#include <cmath>

#include "engines/loxvin/engine.h"

namespace loxvin {
namespace {

struct Conductivity {
  float kx = 0, ky = 0;
};

Conductivity zone_k(const Problem& p, int zone) {
  if (zone <= 0) return {};
  return {p.zkx(zone) / p.poros(zone), p.zky(zone) / p.poros(zone)};
}

float face_coefficient(float hn, float he, float kn, float ke) {
  if (kn > 1.0e-10f || ke > 1.0e-10f) return (hn + he) * kn * ke / (ke * hn + kn * he);
  return 0;
}

// Pattern code of one direction from its two face velocities.
int pattern(float v1, float v2) {
  if (v2 < 0 && v1 < 0) return 1;
  if (v2 >= 0 && v1 >= 0) return 2;
  if (v2 >= 0) return 3;
  return 4;
}

void gradient(float v1, float v2, float size, float& a, int& lin) {
  lin = 1;
  const float s = std::fabs(v1) + std::fabs(v2);
  float ratio = 0;
  if (s > 1.0e-6f) {
    a = (v2 - v1) / size;
    ratio = (v2 - v1) / s;
  } else {
    a = 0;
    lin = 0;
  }
  if (std::fabs(ratio) <= 0.001f) lin = 0;
}

int flip(int code) {
  switch (code) {
    case 1:
      return 2;
    case 2:
      return 1;
    case 3:
      return 4;
    default:
      return 3;
  }
}

}  // namespace

void vcalbl(Run& r, int nry) {
  const Problem& p = r.p;
  Grid& g = *r.g;
  const int ncx = p.nelem / nry;
  auto width = [&](int e) { return g.xnod(g.nodel(e, 3)) - g.xnod(g.nodel(e, 1)); };
  auto height = [&](int e) { return g.ynod(g.nodel(e, 3)) - g.ynod(g.nodel(e, 1)); };
  const bool uniform = p.iugrid == 1;
  const float hx_u = width(1) / 2, hy_u = height(1) / 2;
  const bool nodal = p.ihdata == 1;

  for (int jc = 1; jc <= ncx; ++jc)
    for (int ir = 1; ir <= nry; ++ir) {
      const int e = (jc - 1) * nry + ir;
      const int left = jc > 1 ? e - nry : 0, right = jc < ncx ? e + nry : 0;
      const int below = ir > 1 ? e - 1 : 0, above = ir < nry ? e + 1 : 0;
      const Conductivity ke = zone_k(p, g.iezone(e));
      auto kn = [&](int nb) { return zone_k(p, g.iezone(nb != 0 ? nb : e)); };
      const float he_x = uniform ? hx_u : width(e) / 2;
      const float he_y = uniform ? hy_u : height(e) / 2;
      auto hn_x = [&](int nb) { return uniform ? hx_u : (nb != 0 ? width(nb) / 2 : he_x); };
      auto hn_y = [&](int nb) { return uniform ? hy_u : (nb != 0 ? height(nb) / 2 : he_y); };
      const float cl = face_coefficient(hn_x(left), he_x, kn(left).kx, ke.kx);
      const float cr = face_coefficient(hn_x(right), he_x, kn(right).kx, ke.kx);
      const float cb = face_coefficient(hn_y(below), he_y, kn(below).ky, ke.ky);
      const float ct = face_coefficient(hn_y(above), he_y, kn(above).ky, ke.ky);

      // Interior faces: the head difference of the two centres over their distance.
      auto vleft = [&] { return cl * (g.hcen(left) - g.hcen(e)) / (g.xcen(e) - g.xcen(left)); };
      auto vright = [&] { return cr * (g.hcen(e) - g.hcen(right)) / (g.xcen(right) - g.xcen(e)); };
      auto vbottom = [&] { return cb * (g.hcen(below) - g.hcen(e)) / (g.ycen(e) - g.ycen(below)); };
      auto vtop = [&] { return ct * (g.hcen(e) - g.hcen(above)) / (g.ycen(above) - g.ycen(e)); };

      CellVelocity& c = g.cell(e);
      if (nodal) {
        // A boundary face takes the mean of its two nodal heads, half a cell from the centre.
        auto hn = [&](int k) { return g.hnode(g.nodel(e, k)); };
        const float hx = width(e) / 2, hy = height(e) / 2;
        c.vx1 = left ? vleft() : cl * ((hn(1) + hn(4)) / 2 - g.hcen(e)) / hx;
        c.vx2 = right ? vright() : -cr * ((hn(2) + hn(3)) / 2 - g.hcen(e)) / hx;
        c.vy1 = below ? vbottom() : cb * ((hn(1) + hn(2)) / 2 - g.hcen(e)) / hy;
        c.vy2 = above ? vtop() : -ct * ((hn(3) + hn(4)) / 2 - g.hcen(e)) / hy;
      } else {
        // Heads at block centres: a boundary face repeats the opposite face of the element; an
        // element alone in its direction has no head difference there and no flow.
        c.vx1 = left ? vleft() : (right ? vright() : 0);
        c.vx2 = right ? vright() : (left ? vleft() : 0);
        c.vy1 = below ? vbottom() : (above ? vtop() : 0);
        c.vy2 = above ? vtop() : (below ? vbottom() : 0);
      }
    }

  for (int e = 1; e <= p.nelem; ++e) {
    CellVelocity& c = g.cell(e);
    const float dx = width(e), dy = height(e);
    c.vxm = c.vym = 0;
    if (nodal && g.iezone(e) > 0) {
      const Conductivity k = zone_k(p, g.iezone(e));
      const float h1 = g.hnode(g.nodel(e, 1)), h2 = g.hnode(g.nodel(e, 2));
      const float h3 = g.hnode(g.nodel(e, 3)), h4 = g.hnode(g.nodel(e, 4));
      c.vxm = -(k.kx / 2) * (h3 + h2 - h1 - h4) / dx;
      c.vym = -(k.ky / 2) * (h4 + h3 - h1 - h2) / dy;
    }
    c.ipatx = pattern(c.vx1, c.vx2);
    c.ipaty = pattern(c.vy1, c.vy2);
    gradient(c.vx1, c.vx2, dx, c.ax, c.linx);
    gradient(c.vy1, c.vy2, dy, c.ay, c.liny);
  }
}

void vrevrs(Run& r) {
  Grid& g = *r.g;
  for (int e = 1; e <= r.p.nelem; ++e) {
    CellVelocity& c = g.cell(e);
    c.vx1 = -c.vx1;
    c.vx2 = -c.vx2;
    c.vy1 = -c.vy1;
    c.vy2 = -c.vy2;
    if (r.p.ihdata == 1) {
      c.vxm = -c.vxm;
      c.vym = -c.vym;
    }
    c.ax = -c.ax;
    c.ay = -c.ay;
    if (c.vx1 != 0 || c.vx2 != 0) c.ipatx = flip(c.ipatx);
    if (c.vy1 != 0 || c.vy2 != 0) c.ipaty = flip(c.ipaty);
  }
}

void vintq(const Run& r, float x, float y, int iel, float& vx, float& vy) {
  const Grid& g = *r.g;
  const CellVelocity& c = g.cell(iel);
  const float x1 = g.xnod(g.nodel(iel, 1)), y1 = g.ynod(g.nodel(iel, 1));
  const float s = 2 * (x - x1) / r.t.dxel - 1;
  const float t = 2 * (y - y1) / r.t.dyel - 1;
  vx = c.vx1 * s * (s - 1) / 2 + c.vxm * (1 - s * s) + c.vx2 * s * (s + 1) / 2;
  vy = c.vy1 * t * (t - 1) / 2 + c.vym * (1 - t * t) + c.vy2 * t * (t + 1) / 2;
}

}  // namespace loxvin

// Groundwater velocity in a leaky aquifer: steady flow to one pumping well at the origin (the
// Hantush-Jacob solution, radial flux from K1) plus the uniform ambient flow.
#pragma once

namespace drelan {

struct LeakyAquifer {
  float qw = 0;                // well discharge, > 0 for pumping
  float thick = 0;             // aquifer thickness b
  float poros = 0;             // porosity n
  float transm = 0;            // transmissivity T
  float gradt = 0;             // hydraulic gradient of the ambient flow
  float kprim = 0, bprim = 0;  // conductivity and thickness of the confining layer
  float flowan = 0;            // direction of the ambient flow in the local frame, radians
};

// The factors of the velocity that one set of parameters fixes, worked out once for the many
// evaluations of a traced zone.
struct LeakyFactors {
  float c_over_l = 0;    // Q / (2 pi b) / L
  float l = 0;           // leakage factor L = sqrt(T B' / K')
  float ux = 0, uy = 0;  // the ambient seepage velocity
  float poros = 0;
};
LeakyFactors leaky_factors(const LeakyAquifer& a);

// LCF: Darcy flux of the well's own flow at (x, y), towards the well. Zero at the well itself,
// where it has no direction.
void lcf(const LeakyAquifer& a, float x, float y, float& fx, float& fy);

// LCONVEL: seepage velocity at (x, y).
void lconvel(const LeakyAquifer& a, float x, float y, float& vx, float& vy);
void lconvel(const LeakyFactors& f, float x, float y, float& vx, float& vy);

}  // namespace drelan

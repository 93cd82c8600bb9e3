// One fixed tracking step and its clipping at a straight limit. The crossing is placed along the
// direction of the velocity at the step's start, as the tracking routines construct it; when
// that velocity has no component across the limit, along the step actually made.
#pragma once

#include "engines/tubra/capture.h"

namespace tubra {

struct Step {
  real xp, yp;  // start of the step
  real xn, yn;  // proposed end
  real vx, vy;  // velocity at the start, in the direction of motion
  real dt;      // time of the whole step
};

// One step from (x, y) along (dir = +1) or against (dir = -1) the flow, with the midpoint
// correction; (x, y) moves to the step's end and dl, halved by the correction as needed, is then
// doubled up to DLMAX for the next step. False, with nothing moved, at a point of zero or
// undefined velocity (a stagnation point, the well itself), where no step exists.
bool fixed_step(Tracer& t, const Well& w, int dir, real& x, real& y, real& dl, Step& step);

// Lets Ctrl-Break end the tracing, before every 64th step (the poll reads a clock).
inline void poll_break(Tracer& t) {
  if (t.kit && (++t.steps & 63) == 0) t.kit->poll_break();
}

// Sets x to `limit` and y where the step crosses it; dt becomes the time to the crossing.
inline void clip_x_to(const Step& s, real limit, real& x, real& y, real& dt) {
  if (s.vx != 0) {
    dt = (limit - s.xp) / s.vx;
    y = s.yp + s.vy * dt;
  } else if (s.xn != s.xp) {
    const real f = (limit - s.xp) / (s.xn - s.xp);
    y = s.yp + f * (s.yn - s.yp);
    dt = f * s.dt;
  }
  x = limit;
}

inline void clip_y_to(const Step& s, real limit, real& x, real& y, real& dt) {
  if (s.vy != 0) {
    dt = (limit - s.yp) / s.vy;
    x = s.xp + s.vx * dt;
  } else if (s.yn != s.yp) {
    const real f = (limit - s.yp) / (s.yn - s.yp);
    x = s.xp + f * (s.xn - s.xp);
    dt = f * s.dt;
  }
  y = limit;
}

// The study-area clip: the first crossed limit only, in the order x max, y max, x min, y min.
// True when the point (x, y) was clipped.
inline bool clip_to_limits(const Step& s, const Limits& lim, real& x, real& y, real& dt) {
  if (x >= lim.xmax) {
    clip_x_to(s, lim.xmax, x, y, dt);
  } else if (y >= lim.ymax) {
    clip_y_to(s, lim.ymax, x, y, dt);
  } else if (x <= lim.xmin) {
    clip_x_to(s, lim.xmin, x, y, dt);
  } else if (y <= lim.ymin) {
    clip_y_to(s, lim.ymin, x, y, dt);
  } else {
    return false;
  }
  return true;
}

}  // namespace tubra

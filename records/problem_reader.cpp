/*
 * Feeds the results of record reads and value checks into one outcome_. Reads enter through
 * settle(), refusals through require(), and both test ok() first, so the first failure and its
 * reason stay.
 */
#include "records/problem_reader.h"

#include <cmath>
#include <cstdio>

namespace rec {
namespace {

// A bound as the reason gives it: "1.0E+09".
std::string bound_text(double bound) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1E", bound);
  return text;
}

}  // namespace

bool ProblemReader::read(std::string_view fmt, const std::vector<Target>& targets) {
  return ok() && settle(records_.read(fmt, targets));
}

bool ProblemReader::require(bool holds, std::string_view reason) {
  if (!ok()) return false;
  if (!holds) outcome_ = ReadOutcome::refused(std::string(reason));
  return holds;
}

bool ProblemReader::require_positive(double v, std::string_view what) {
  if (!ok()) return false;
  if (v > 0) return true;
  return refuse(std::string(what) + (v == 0 ? " IS ZERO" : " MUST BE ABOVE 0"));
}

std::string magnitude_refusal(double v, double max, std::string_view what, double min) {
  const double m = std::fabs(v);
  // Written as a negated comparison so that a NaN, which compares false with everything, is
  // refused here too.
  if (!(m <= max)) return std::string(what) + " BEYOND " + bound_text(max);
  if (m != 0 && m < min) return std::string(what) + " BELOW " + bound_text(min);
  return {};
}

bool ProblemReader::require_within(double v, double max, std::string_view what, double min) {
  const std::string why = magnitude_refusal(v, max, what, min);
  // A value within bounds still answers false when the file had failed earlier.
  return why.empty() ? ok() : refuse(why);
}

bool ProblemReader::settle(ReadStatus s) {
  outcome_.status = s;
  return s == ReadStatus::Ok;
}

}  // namespace rec

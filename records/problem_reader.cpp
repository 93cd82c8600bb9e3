#include "records/problem_reader.h"

namespace rec {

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

bool ProblemReader::settle(ReadStatus s) {
  outcome_.status = s;
  return s == ReadStatus::Ok;
}

}  // namespace rec

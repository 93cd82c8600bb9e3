// Reading a problem file: every engine and editor reads its file through one protocol. A
// reader's status is sticky: the first failure (a field that is not a number of its kind, a file
// that ends inside a record, a value refused with its reason) is kept, and every later read or
// check leaves its targets and the status alone and answers false. A routine can so read a list
// of records and look at the outcome once, and stop early only where the next records depend on a
// count it has just refused (a table that count would overrun).
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/records.h"

namespace rec {

// How the reading of a problem file ended: Ok; Error for a malformed field (no reason) or a
// refused value (with the reason the ERROR screen shows); End for a file that ends inside a
// record.
struct ReadOutcome {
  ReadStatus status = ReadStatus::Ok;
  std::string reason;

  bool ok() const { return status == ReadStatus::Ok; }
  static ReadOutcome refused(std::string why) { return {ReadStatus::Error, std::move(why)}; }
};

// One record of a problem file: the format its writer writes it with, the one the engine reads
// it with (mostly F10.0 fields in the writer's columns, so the written decimal point decides) and
// the one the file's editor reads it with, where that differs again.
struct RecordFormat {
  std::string_view write;
  std::string_view read;
  std::string_view edit;

  constexpr RecordFormat(std::string_view all) : write(all), read(all), edit(all) {}
  constexpr RecordFormat(std::string_view w, std::string_view r) : write(w), read(r), edit(r) {}
  constexpr RecordFormat(std::string_view w, std::string_view r, std::string_view e)
      : write(w), read(r), edit(e) {}
};

// Why a value's magnitude is beyond what an engine's arithmetic carries: beyond `max`
// ("<WHAT> BEYOND 1.0E+09"), no number, or not zero and below `min` ("<WHAT> BELOW 1.0E-06");
// empty when it is within.
std::string magnitude_refusal(double v, double max, std::string_view what, double min = 0);

class ProblemReader {
 public:
  explicit ProblemReader(std::istream& in) : records_(in) {}

  // Reads one record by a format text; false once the file has failed.
  template <class... T>
  bool operator()(std::string_view fmt, T&... targets) {
    return ok() && settle(records_(fmt, targets...));
  }
  bool read(std::string_view fmt, const std::vector<Target>& targets);

  // Refuses the file with `reason` unless `holds`; false when refused now or failed before.
  bool require(bool holds, std::string_view reason);
  bool refuse(std::string_view reason) { return require(false, reason); }
  // Refuses a value the engine divides by unless it is above 0: "<WHAT> IS ZERO" for a zero,
  // "<WHAT> MUST BE ABOVE 0" for a negative value or one that is no number.
  bool require_positive(double v, std::string_view what);
  // Refuses a value whose magnitude the engine's arithmetic cannot carry (magnitude_refusal).
  bool require_within(double v, double max, std::string_view what, double min = 0);

  bool ok() const { return outcome_.ok(); }
  const ReadOutcome& outcome() const { return outcome_; }

 private:
  bool settle(ReadStatus s);

  Reader records_;
  ReadOutcome outcome_;
};

}  // namespace rec

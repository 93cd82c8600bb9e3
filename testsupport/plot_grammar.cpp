/*
 * Parses a plot file line by line and collects every departure from its layout as a message
 * instead of stopping at the first. The small functions at the top judge single fixed-width
 * fields. Parser splits the text into lines and walks them with one shared index: the header
 * first, then labels and curves in any order, then at most one head grid. parse_plot_file()
 * returns the contents together with the problems, and check_plot_file() keeps only the problems.
 */
#include "testsupport/plot_grammar.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace testsupport {
namespace {

// Scans a run of digits from `at`; returns how many there were.
std::size_t digits(std::string_view f, std::size_t& at) {
  std::size_t start = at;
  while (at < f.size() && f[at] >= '0' && f[at] <= '9') ++at;
  return at - start;
}

// Leading blanks, then an optional minus sign; returns the position after them.
std::size_t sign_start(std::string_view f) {
  // An all-blank field yields its own size, so the callers find no digit after it and reject it.
  std::size_t at = f.find_first_not_of(' ');
  if (at == std::string_view::npos) return f.size();
  if (f[at] == '-') ++at;
  return at;
}

// Fixed form: digits, a point and exactly `decimals` digits; fewer only in a field that the
// value fills (the form a field takes for a value too large for all its decimals).
bool fixed_form(std::string_view f, int decimals) {
  std::size_t at = sign_start(f);
  digits(f, at);
  if (at >= f.size() || f[at] != '.') return false;
  ++at;
  // With one decimal due, "123456789." passes because the value fills the field, but "      123."
  // fails because there was room for the decimal. Digits before the point are not required.
  const std::size_t n = digits(f, at);
  if (at != f.size()) return false;
  return n == static_cast<std::size_t>(decimals) ||
         (n < static_cast<std::size_t>(decimals) && !f.empty() && f.front() != ' ');
}

// Exponent form a field takes for a value it cannot hold: d.dddE+dd.
bool exponent_form(std::string_view f) {
  std::size_t at = sign_start(f);
  if (digits(f, at) != 1 || at >= f.size() || f[at] != '.') return false;
  ++at;
  digits(f, at);
  // Exactly E, a sign and two digits must remain. In "1.0000E+38" the mantissa ends at 6, and 6 +
  // 4 is the field's size of 10.
  if (at + 4 != f.size() || f[at] != 'E' || (f[at + 1] != '+' && f[at + 1] != '-')) return false;
  at += 2;
  return digits(f, at) == 2;
}

// A fixed numeric field: right-justified, without inner blanks; a real in Fw.d with exactly d
// decimals, or in the exponent form a field takes for a value it cannot hold.
bool fixed_real(std::string_view field, int decimals, double& value) {
  // The layout is checked before the conversion because strtod alone would also take forms such as
  // "nan" or hexadecimal. The copy into a string gives it the terminating null it needs.
  if (!fixed_form(field, decimals) && !exponent_form(field)) return false;
  std::string f(field);
  char* end = nullptr;
  value = std::strtod(f.c_str(), &end);
  return end && *end == '\0' && std::isfinite(value);
}

// Digits must run to the end of the field, so a trailing blank or an empty field fails. On failure
// value is left as it was.
bool fixed_int(std::string_view field, long& value) {
  std::size_t at = sign_start(field);
  if (digits(field, at) == 0 || at != field.size()) return false;
  value = std::strtol(std::string(field).c_str(), nullptr, 10);
  return true;
}

// The reading methods share at_, the index of the next unread line, and move it past what they
// accept. Contents and problems both gather in f_, which run() moves out at the end, so a Parser
// serves for one run.
class Parser {
 public:
  Parser(std::string_view text, GridCountOrder order) : order_(order) {
    if (!text.empty() && text.back() != '\n') problem(0, "the file does not end in a line end");
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      lines_.emplace_back(text.substr(start, end - start));
      start = end + 1;
    }
  }

  PlotFile run() {
    header();
    // Each pass must move at_ forward or leave the loop, or a bad file would never finish. The
    // head grid ends the loop whether or not it parsed, and anything left after it is reported.
    while (at_ < lines_.size()) {
      const std::string& line = lines_[at_];
      if (line == " GRID & HEADS") {
        grid();
        if (at_ < lines_.size()) problem(at_ + 1, "records after the head-grid block");
        break;
      }
      if (is_plot_label(line)) {
        f_.labels.push_back(line);
        label_ = line;
        ++at_;
        continue;
      }
      // A curve is recognised only by the width of its count record, I10; whether it holds a
      // number is checked in curve().
      if (line.size() == 10) {
        curve();
        continue;
      }
      problem(at_ + 1, "neither a label, a curve nor the head-grid block: \"" + line + "\"");
      ++at_;
    }
    return std::move(f_);
  }

 private:
  void problem(std::size_t line, const std::string& what) {
    f_.problems.push_back("line " + std::to_string(line) + ": " + what);
  }

  void header() {
    if (lines_.empty()) {
      problem(1, "no plot header record");
      return;
    }
    // The header line is consumed even when it is malformed, so the records after it are still
    // checked.
    const std::string& h = lines_[at_++];
    double v[4] = {};
    long iunits = 0;
    // Four fields of 10 columns and one of 5 make 45. The size test comes first and keeps the
    // substr() calls in range.
    bool ok = h.size() == 45;
    for (int i = 0; ok && i < 4; ++i)
      ok = fixed_real(std::string_view(h).substr(i * 10, 10), 0, v[i]);
    ok = ok && fixed_int(std::string_view(h).substr(40, 5), iunits);
    if (!ok) {
      problem(1, "plot header is not (4F10.0,I5): \"" + h + "\"");
      return;
    }
    f_.xmin = v[0];
    f_.xmax = v[1];
    f_.ymin = v[2];
    f_.ymax = v[3];
    f_.iunits = static_cast<int>(iunits);
    if (iunits != 0 && iunits != 1) problem(1, "units flag other than 0 or 1");
  }

  // Numbers of a repeated fixed field written by one write: `per_line` fields of width `w` a
  // line, the last line partial; no numbers still take one empty line.
  bool values(std::size_t count, std::size_t per_line, int w, int decimals,
              std::vector<double>& out, const char* what) {
    // Rounds up: 5 curve points are 10 numbers, which at 8 a line take (10 + 7) / 8 = 2 lines, of
    // 80 and 20 columns.
    std::size_t nlines = count == 0 ? 1 : (count + per_line - 1) / per_line;
    for (std::size_t l = 0; l < nlines; ++l) {
      if (at_ >= lines_.size()) {
        problem(at_ + 1, std::string("file ends inside ") + what);
        return false;
      }
      const std::string& line = lines_[at_];
      std::size_t n = std::min(per_line, count - l * per_line);
      if (count == 0) n = 0;
      if (line.size() != n * static_cast<std::size_t>(w)) {
        problem(at_ + 1, std::string(what) + ": line of " + std::to_string(line.size()) +
                             " columns where " + std::to_string(n * w) + " are due");
        // On failure at_ stays on the offending line and out may already hold the numbers read
        // before it.
        return false;
      }
      for (std::size_t i = 0; i < n; ++i) {
        double v = 0;
        if (!fixed_real(std::string_view(line).substr(i * w, w), decimals, v)) {
          problem(at_ + 1, std::string(what) + ": bad field \"" + line.substr(i * w, w) + "\"");
          return false;
        }
        out.push_back(v);
      }
      ++at_;
    }
    return true;
  }

  void curve() {
    long n = 0;
    PlotCurve c;
    c.label = label_;
    c.line = static_cast<int>(at_ + 1);
    if (!fixed_int(lines_[at_], n) || n < 0) {
      problem(at_ + 1, "curve count is not (I10): \"" + lines_[at_] + "\"");
      ++at_;
      return;
    }
    ++at_;
    std::vector<double> xy;
    // After a failure the curve is dropped and run() goes on from the offending line as if it
    // began a new record, so one damaged curve can give several messages.
    if (!values(static_cast<std::size_t>(2 * n), 8, 10, 1, xy, "curve points")) return;
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) c.points.emplace_back(xy[i], xy[i + 1]);
    f_.curves.push_back(std::move(c));
  }

  void grid() {
    ++at_;
    PlotHeadGrid g;
    long a = 0, b = 0;
    // Two counts of five columns each; the size test before the substr() calls also rules out
    // trailing text.
    if (at_ >= lines_.size() || lines_[at_].size() != 10 ||
        !fixed_int(std::string_view(lines_[at_]).substr(0, 5), a) ||
        !fixed_int(std::string_view(lines_[at_]).substr(5, 5), b) || a < 0 || b < 0) {
      problem(at_ + 1, "head-grid counts are not (2I5)");
      return;
    }
    ++at_;
    // The file does not say which count comes first, so the caller does. "    3    5" means 3 rows
    // and 5 columns with RowsFirst, and 5 rows and 3 columns with ColumnsFirst.
    g.nrows = static_cast<int>(order_ == GridCountOrder::RowsFirst ? a : b);
    g.ncols = static_cast<int>(order_ == GridCountOrder::RowsFirst ? b : a);
    const auto rows = static_cast<std::size_t>(g.nrows), cols = static_cast<std::size_t>(g.ncols);
    if (!values(cols, 10, 8, 2, g.dx, "DX list") || !values(rows, 10, 8, 2, g.dy, "DY list"))
      return;
    for (std::size_t r = 0; r < rows; ++r) {
      std::vector<double> row;
      if (!values(cols, 10, 8, 3, row, "head row")) return;
      g.rows.push_back(std::move(row));
    }
    // Every spacing that differs from the first of its list gives its own message. An empty list
    // never reaches front(), as its loop has no turns.
    for (const std::vector<double>* list : {&g.dx, &g.dy})
      for (double v : *list)
        if (v != list->front()) problem(at_, "spacings of one list differ");
    if (at_ >= lines_.size()) {
      problem(at_ + 1, "file ends before the head-range record");
      return;
    }
    const std::string& range = lines_[at_];
    // The stream accepts any spacing, so the width is tested as well: a blank, three reals of 16
    // columns and 11 more make 60. The final read into rest has to fail, which shows that nothing
    // follows the flag.
    std::istringstream in(range);
    double hmin = 0, hmax = 0, hsent = 0;
    long ibflag = -1;
    std::string rest;
    if (range.size() != 1 + 3 * 16 + 11 || range[0] != ' ' ||
        !(in >> hmin >> hmax >> hsent >> ibflag) || (in >> rest)) {
      problem(at_ + 1,
              "head-range record is not free-format HMIN, HMAX, HSENT, IBFLAG: \"" + range + "\"");
      return;
    }
    ++at_;
    g.hmin = hmin;
    g.hmax = hmax;
    g.hsent = hsent;
    g.ibflag = static_cast<int>(ibflag);
    // at_ has already moved on, so from here it equals the range record's line number counted from
    // 1, with no + 1 needed.
    if (ibflag != 0 && ibflag != 1) problem(at_, "IBFLAG other than 0 or 1");
    // HSENT has to lie strictly below HMIN, so that the marker cannot be taken for a real head.
    if (!(hsent < hmin) || hmin > hmax) problem(at_, "HSENT, HMIN, HMAX out of order");
    // Heads are written with three decimals: allow their rounding against the free-format range.
    const double tol = 0.0005 + 1e-6 * std::max(std::fabs(hmin), std::fabs(hmax));
    // The tolerance is half a unit of the third decimal plus a relative part: for a largest
    // magnitude of 100 it is 0.0005 + 0.0001 = 0.0006. Heads within it of HSENT are exempt from
    // the range.
    for (const auto& row : g.rows)
      for (double h : row)
        if (std::fabs(h - hsent) > tol && (h < hmin - tol || h > hmax + tol))
          problem(at_, "a head outside HMIN..HMAX that is not HSENT");
    // Reached only when the whole block could be read; after an early return the grid stays unset
    // and a problem tells why.
    f_.grid = std::move(g);
  }

  GridCountOrder order_;
  std::vector<std::string> lines_;
  std::size_t at_ = 0;
  // Stays in force until the next label, so several curves in a row can carry the same one.
  std::string label_;
  PlotFile f_;
};

}  // namespace

bool is_plot_label(std::string_view line) {
  if (line == " FORWARD PATHS" || line == " REVERSE PATHS" || line == " WELL NUMBER" ||
      line == " WELL NUMBER         --- FRONTS")
    return true;
  // Both numbered forms begin with the same 13 characters, so the full length tells them apart: 13
  // + 4 = 17 or 14 + 5 = 19. Negative numbers are refused.
  long n = 0;
  // " WELL NUMBER " and I4, or " WELL NUMBER  " and I5.
  if (line.size() == 17 && line.substr(0, 13) == " WELL NUMBER ")
    return fixed_int(line.substr(13), n) && n >= 0;
  if (line.size() == 19 && line.substr(0, 14) == " WELL NUMBER  ")
    return fixed_int(line.substr(14), n) && n >= 0;
  return false;
}

PlotFile parse_plot_file(std::string_view text, GridCountOrder order) {
  return Parser(text, order).run();
}

std::vector<std::string> check_plot_file(std::string_view text, GridCountOrder order) {
  return parse_plot_file(text, order).problems;
}

}  // namespace testsupport

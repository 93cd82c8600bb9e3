#include "editors/pretb/tests/session.h"

namespace pretb::test {

std::vector<kit::Key> seq(std::initializer_list<KeyOrText> parts) {
  std::vector<kit::Key> out;
  for (const KeyOrText& p : parts) {
    if (const auto* k = std::get_if<kit::Key>(&p)) {
      out.push_back(*k);
    } else {
      for (char c : std::get<std::string_view>(p))
        out.push_back({static_cast<unsigned char>(c), false});
    }
  }
  return out;
}

std::string Shot::at(int r, int c, int len) const {
  std::string s;
  for (int i = c; i < c + len && i < kit::kCols; ++i) {
    const unsigned char ch = cells[r][i].ch;
    s += ch == 0 ? ' ' : static_cast<char>(ch);
  }
  return s;
}

bool Shot::shows(int r, int c, std::string_view text) const {
  return at(r, c, static_cast<int>(text.size())) == text;
}

bool Shot::same_cells(const Shot& other) const {
  for (int r = 0; r < kit::kRows; ++r) {
    for (int c = 0; c < kit::kCols; ++c) {
      if (cells[r][c].ch != other.cells[r][c].ch || cells[r][c].attr != other.cells[r][c].attr)
        return false;
    }
  }
  return true;
}

std::optional<kit::Key> Recorder::read_key(int timeout_ms) {
  Shot s;
  s.cells = cells();
  HeadlessBackend::cursor(s.row, s.col);
  shots.push_back(s);
  return HeadlessBackend::read_key(timeout_ms);
}

const Shot* Recorder::find(int row, int col, std::string_view text, std::size_t from) const {
  for (std::size_t i = from; i < shots.size(); ++i) {
    if (shots[i].shows(row, col, text)) return &shots[i];
  }
  return nullptr;
}

const Shot* Session::find(int row, int col, std::string_view text) const {
  for (const Shot& s : shots) {
    if (s.shows(row, col, text)) return &s;
  }
  return nullptr;
}

Session run_pretb(const std::vector<kit::Key>& keys) {
  Recorder b;
  for (const kit::Key& k : keys) b.push(k);
  Session r;
  r.exit = kit::run_program(b, &pretb_entry);
  r.shots = b.shots;
  r.beeps = b.beeps();
  return r;
}

Problem hybrid_problem() {
  Problem p;
  p.runttl = "T2 HYBRID";
  p.runttl.resize(kTitleLength, ' ');
  p.xmax = 2000;
  p.ymax = 2000;
  p.dlmax = 20;
  p.ihcalc = 1;
  p.nwells = 1;
  p.xw(1) = 1000;
  p.yw(1) = 1000;
  p.qw(1) = 500;
  p.transm(1) = 100;
  p.gradt(1) = 0.005f;
  p.poros(1) = 0.2f;
  p.thick(1) = 10;
  p.iczopt(1) = 1;
  p.ttime(1) = 3650;
  p.nhrows = 20;
  p.nhcols = 30;
  p.xref = 100;
  p.yref = 100;
  p.href = 50;
  return p;
}

void copy_well(Problem& p, int from, int to) {
  p.xw(to) = p.xw(from);
  p.yw(to) = p.yw(from);
  p.qw(to) = p.qw(from);
  p.transm(to) = p.transm(from);
  p.gradt(to) = p.gradt(from);
  p.angle(to) = p.angle(from);
  p.poros(to) = p.poros(from);
  p.thick(to) = p.thick(from);
  p.ibtype(to) = p.ibtype(from);
  p.dist(to) = p.dist(from);
  p.orient(to) = p.orient(from);
  p.iczopt(to) = p.iczopt(from);
  p.ttime(to) = p.ttime(from);
  p.npath(to) = p.npath(from);
  p.iplot(to) = p.iplot(from);
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string s(text);
  const std::size_t at = s.find(from);
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

}  // namespace pretb::test

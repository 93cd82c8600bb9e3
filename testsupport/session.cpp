/*
 * Plays a key script through a whole program run and keeps the screens it passed through.
 * run_session queues all the keys on a Recorder before the program starts; each read then stores a
 * Shot and passes the request on to the headless backend. The shots outlive the backend in the
 * returned Session, where tests search them.
 */
#include "testsupport/session.h"

namespace testsupport {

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
  // Stops at the right edge, so the result may be shorter than `len`, and shows() is then false
  // for a text that would run past it.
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

// The shot is taken before the key is fetched, so it shows the effect of earlier keys only, and a
// read that returns no key leaves one too.
std::optional<kit::Key> Recorder::read_key(int timeout_ms) {
  Shot s;
  s.cells = cells();
  HeadlessBackend::cursor(s.row, s.col);
  s.cursor_visible = cursor_visible();
  shots.push_back(s);
  return HeadlessBackend::read_key(timeout_ms);
}

// The pointer goes into `shots`, so a later read_key, which appends there, can invalidate it.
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

Session run_session(int (*entry)(kit::Kit&), const std::vector<kit::Key>& keys) {
  Recorder b;
  for (const kit::Key& k : keys) b.push(k);
  Session r;
  r.exit = kit::run_program(b, entry);
  r.shots = b.shots;
  r.beeps = b.beeps();
  // Taken after the program has returned, since shots are made only at key reads and miss what is
  // drawn after the last one.
  r.last_screen = b.screen_text();
  return r;
}

}  // namespace testsupport

// The keyboard: GETCH and its key classes, type-ahead, the timed wait.
#include <chrono>

#include "screen/kit.h"

namespace kit {

bool Backend::wait_for(int code, int timeout_ms) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    deadline - std::chrono::steady_clock::now())
                    .count();
    if (left <= 0) return false;
    std::optional<Key> key = read_key(static_cast<int>(left));
    if (!key) return false;
    if (*key == Key{3, false}) throw break_exit();
    if (*key == Key{code, false}) return true;
  }
}

// Every key the program reads comes here: the screen is shown first, and Ctrl-C read as a key
// (byte 3) ends the program as Ctrl-Break does.
Key Kit::read_key() {
  present();
  for (;;) {
    std::optional<Key> key = backend_.read_key(-1);
    if (!key) continue;
    if (*key == Key{3, false}) throw break_exit();
    last_key_ = *key;
    return *key;
  }
}

void Kit::kbflush() { backend_.flush_input(); }

void Kit::anykey() {
  kbflush();
  read_key();
}

void Kit::getch(int& ch, int& klass) {
  Key key = read_key();
  ch = key.code;
  klass = key_class(key);
}

Key Kit::last_key() const { return last_key_; }

void Kit::wait(double seconds, int key) {
  present();
  int ms = seconds > 0 ? static_cast<int>(seconds * 1000.0 + 0.5) : 0;
  status_ = backend_.wait_for(key, ms) ? kWaitKey : kOk;
}

}  // namespace kit

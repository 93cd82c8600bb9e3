#include "screen/interrupt.h"

#include <csignal>

namespace kit::interrupt {

namespace {
volatile std::sig_atomic_t g_interrupted = 0;

extern "C" void note_interrupt(int) { g_interrupted = 1; }
}  // namespace

void install() {
  struct sigaction action {};
  action.sa_handler = note_interrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocked read returns, so the note is seen at once
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}

bool take() {
  if (!g_interrupted) return false;
  g_interrupted = 0;
  return true;
}

bool pending() { return g_interrupted != 0; }

}  // namespace kit::interrupt

// Ctrl-C arrives as SIGINT while the program computes or waits: a handler notes it, and the
// kit's key reads and break polls take the note.
#pragma once

namespace kit::interrupt {

// Installs the handler for SIGINT (and SIGTERM, SIGHUP, which end the run the same way).
void install();
// True once after each interrupt.
bool take();
// True when an interrupt is noted, without taking it.
bool pending();

}  // namespace kit::interrupt

// How a program run begins and ends: the four program ends, the in-process runner the tests
// use, and the entry of every executable, which picks the backend and restores the terminal.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <iostream>
#include <new>
#include <string>

#include "screen/headless.h"
#include "screen/interrupt.h"
#include "screen/kit.h"
#include "screen/terminal.h"

namespace kit {

ProgramExit break_exit() { return ProgramExit{254, "Execution terminated because of CTRL-BREAK"}; }

void Kit::stop() { throw ProgramExit{0, ""}; }

void Kit::stop(std::string_view text) {
  throw ProgramExit{1, "\nExecution terminated : " + std::string(text)};
}

void Kit::ctrl_break() { throw break_exit(); }

void Kit::runtime_error(std::string_view routine, int number) {
  throw ProgramExit{255, "Error in " + std::string(routine) + " " + std::to_string(number)};
}

ProgramExit run_program(Backend& backend, Entry entry,
                        std::optional<std::filesystem::path> program_dir) {
  ProgramExit result;
  {
    Kit kit(backend);
    if (program_dir) kit.set_program_directory(*program_dir);
    try {
      result.code = entry(kit);
    } catch (const ProgramExit& end) {
      result = end;
    } catch (const std::bad_alloc&) {
      result = ProgramExit{1, "\r\nOUT OF MEMORY ABORT in VUVEREV"};
    } catch (const std::exception& failure) {
      result = ProgramExit{255, std::string("Error in ") + failure.what()};
    }
    // The backend keeps the final screen, whatever way the run ended.
    kit.present();
  }
  backend.restore();
  return result;
}

namespace {

void report(const ProgramExit& end) {
  if (!end.text.empty()) std::cout << end.text << "\n";
  std::cout.flush();
}

}  // namespace

int run_main(int /*argc*/, char** /*argv*/, Entry entry) {
  interrupt::install();
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    HeadlessBackend backend;
    backend.read_from(STDIN_FILENO);
    ProgramExit end = run_program(backend, entry);
    for (int r = 0; r < kRows; ++r) std::cout << cp437_to_utf8(backend.row_text(r)) << '\n';
    report(end);
    return end.code;
  }
  std::string problem;
  std::unique_ptr<Backend> terminal = make_terminal_backend(problem);
  if (!terminal) {
    std::cout << problem << "\n";
    return 1;
  }
  ProgramExit end = run_program(*terminal, entry);
  terminal.reset();
  report(end);
  return end.code;
}

}  // namespace kit

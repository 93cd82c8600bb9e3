// A small program for the terminal tests: a framed window in attribute 79, then the code and
// class of every key, one line each; "q" ends it with a stop text.
#include <string>

#include "screen/kit.h"

int probe_entry(kit::Kit& kit) {
  kit.spininit();
  kit.setattr(7);
  kit.clr();
  kit.defwind(301, 2, 10, 6, 50, kit::kFramed, 79);
  kit::ScreenImage buf{};
  kit.scndma(buf);
  kit.windbuf(buf);
  kit.clrb(301);
  kit.bldb(301, 1, 2, "KEY PROBE", 0);
  kit.scnrest(buf);
  for (int n = 0;; ++n) {
    int ch = 0, klass = 0;
    kit.getch(ch, klass);
    if (ch == 'q' && klass == kit::kClassText) {
      kit.spinexit();
      kit.stop("PROBE DONE");
    }
    kit.setattr(7);
    kit.locate(10 + n % 12, 0);
    kit.clrline(10 + n % 12);
    kit.prints("key " + std::to_string(n) + " code " + std::to_string(ch) + " class " +
               std::to_string(klass));
  }
}

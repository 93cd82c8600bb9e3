// A small form program for the real-terminal test: a numeric field, a file-name field and the
// change-values prompt, each result written on the form.
#include <string>

#include "forms/forms.h"
#include "screen/kit.h"

int form_probe_entry(kit::Kit& kit) {
  kit.spininit();
  forms::Hooks hooks;
  hooks.menu = forms::toolkit_menu("LOXVIN");
  forms::Forms f(kit, hooks);
  f.defwin();
  kit.setattr(7);
  kit.clr();
  kit.scndma(f.scrbuf);
  kit.windbuf(f.scrbuf);
  kit.clrb(105);
  kit.bldb(105, 1, 30, "FORM PROBE", 0);
  kit.bldb(105, 7, 5, "Value of the test field:", 0);
  kit.bldb(105, 11, 5, "File name:", 0);
  kit.scnrest(f.scrbuf);
  kit.setattr(31);
  float value = 0.0f;
  f.winred(false, 10, 40, 10, 49, 300, 10, 0, value);
  kit.locate(12, 10);
  kit.prints("VALUE=" + forms::echotxt("(F10.1)", 0, value, 1));
  f.wincrdf(false, 14, 40, 14, 69, 300, 30);
  kit.locate(16, 10);
  kit.prints("NAME=" + f.fnmbuf);
  const char ans = f.chang();
  kit.setattr(7);
  kit.stop(std::string("PROBE DONE ") + ans);
}

// The thin executable of every program: the program's entry runs under the kit's run_main.
#include "screen/kit.h"

int ZORP_ENTRY(kit::Kit& kit);

int main(int argc, char** argv) { return kit::run_main(argc, argv, &ZORP_ENTRY); }

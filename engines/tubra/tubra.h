// The TUBRA program's entry.
#pragma once

#include "screen/kit.h"

int tubra_entry(kit::Kit& kit);

// The DRELAN program: reads DRELAN.SAV, echoes it to DRELAN.OUT, runs the Monte Carlo analysis
// (one parameter set and one time-related capture zone per run, reduced to radii at fixed
// angles) and writes the percentile capture zones to DRELAN.OUT and ZORP.PLT, with the listing
// files RANBND.LST, CAPTUR.VAR and DD.LST.
#pragma once

#include "screen/kit.h"

int drelan_entry(kit::Kit& kit);

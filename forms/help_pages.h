// Help pages that several editors show alike: the study area with its sketch, and the step
// length. A page is a list of lines as forms::help_page takes them.
#pragma once

#include <string>
#include <vector>

#include "screen/kit.h"

namespace forms {

// The study-area page, the sketch's "(XMAX,YMAX)" corner on window row `corner_row` of the help
// window and "(XMIN,YMIN)" four rows below it.
std::vector<std::string> study_area_page(int corner_row);

// The small window inside that sketch marking the pumping well: rows top to top + 4 of the
// screen, columns 35-50, drawn into the screen being composed.
void pumping_well_window(kit::Kit& kit, int top);

// The page of the maximum spatial step length and its default.
const std::vector<std::string>& step_length_page();

}  // namespace forms

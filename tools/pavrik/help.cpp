// The help pages of the option menu, the file-name screen, the model-type menu and the grid
// screens.
#include <string>
#include <vector>

#include "forms/editor.h"
#include "tools/pavrik/pavrik.h"

namespace pavrik {

namespace {

using Page = std::vector<std::string>;

const kit::Text kTitle{2, 33, "PAVRIK  HELP"};

// Option 1 leaves the model type unasked: Converter::run sets imodtp to 2 for it, since its heads
// are block-centered, and goes from the file names straight to the grid.
const Page kOptions{
    "#PAVRIK Program Options:",
    "",
    "PAVRIK turns the hydraulic heads computed by a numerical",
    "groundwater flow model into the format that the numerical",
    "option of LOXVIN reads.",
    "",
    "Option 1 is for heads from a block-centered finite difference",
    "model that POSTMOD has turned into an x,y,z file, with the",
    "origin of the coordinates at the lower left corner of the",
    "grid.",
    "",
    "Option 2 is for all other cases: each line of the file holds",
    "one x, one y and one head, one line for each nodal point; the",
    "lines may come in any order.",
};

// The reader in listing.cpp takes more than this page promises: a tab also separates numbers, a
// record may run over several lines, and what follows its third number on a line is ignored. The
// names barred at the end of the page are the ones output_reserved looks for.
const Page kFiles{
    "#Input File That Contains Hydraulic Head Data:",
    "The input file, whose name may carry a DOS path, holds one x,",
    "one y and one head on each line, separated by one or more",
    "blanks or by a comma. The points may be listed in any order",
    "when option 2 was chosen. An example of the first lines of",
    "such a file:",
    "",
    "",
    " 1050.00  1100.00  25.46       <= line 1  (first x,y,head)",
    " 1095.00  1345.00  27.58       <= line 2  (second x,y,head)",
    " 1250.00  1380.00  26.53          etc.",
    "",
    "#Output File That Contains LOXVIN Head DATA:",
    "The second name asked for is that of the file that receives",
    "the heads, rearranged node by node in the format of LOXVIN.",
    "This is the head data file to name in the LOXVIN editor; it",
    "must not be GRID.SAV, WARNING.DAT or the grid-line file.",
    "",
};

// With 11 grid-line rows and 21 grid-line columns the first formula gives 11 x 21 = 231 nodes and
// the second 10 x 20 = 200. The two cases are the choices 1 and 2 of the model-type menu, kept in
// imodtp.
const Page kModelType{
    "#Model (or Grid) Type Selection:",
    "Rectangular finite element grids and mesh-centered finite",
    "difference grids have their nodes on the crossings of the",
    "grid lines: there is a node at each corner of a cell.",
    "",
    "A node-centered (block-centered) finite difference grid has",
    "its node at the center of each cell, half way between the",
    "grid lines.",
    "",
    "",
    "Finite Element or Mesh Centered:  NNOD = NROWS x NCOLS",
    "                  Node Centered:  NNOD = (NROWS-1)x(NCOLS-1)",
    "",
    "NNOD is the number of nodes, NROWS the number of grid-line",
    "rows (the number of grid rows plus one) and NCOLS the number",
    "of grid-line columns (the number of grid columns plus one).",
    "",
    "",
};

// Both spacings divide by the number of intervals, one fewer than the lines: YMIN 0, YMAX 1000 and
// 11 rows give 1000 / 10 = 100.
const Page kCounts{
    "#Number of Grid-Line Rows:",
    "NROWS is the number of grid rows plus one. For a grid that",
    "is not uniform, the y-coordinate of each grid-line row (at",
    "most 55) must be given. For a uniform grid the spacing is",
    "computed using the equation DELTAY=(YMAX-YMIN)/(NROWS-1).",
    "",
    "",
    "",
    "#Number of Grid-Line Columns:",
    "NCOLS is the number of grid columns plus one. For a grid that",
    "is not uniform, the x-coordinate of each grid-line column (at",
    "most 55) must be given. For a uniform grid the spacing is",
    "computed using  DELTAX=(XMAX-XMIN)/(NCOLS-1).  Continue with",
    "the next pages for XMIN, XMAX, YMIN and YMAX and for the",
    "grid-line coordinates.",
};

const Page kLines{
    "#Definition of Gridline Coordinates:",
    "The coordinates of the grid lines are typed on the screens",
    "that follow, or read from a file prepared as shown below:",
    "each value on a line of its own, the columns first, then",
    "the rows, each list in ascending order.",
    "",
    "",
    "   NCOLS              <= line 1  (number of columns)",
    "   first x            <= line 2",
    "   second x           <= line 3",
    "   ...                   (all columns follow)",
    "",
    "   NROWS              <= line NCOLS+1  (number of rows)",
    "   first y            <= next line",
    "   second y",
    "   ...                   (all rows follow)",
    "Grid lines typed in PAVRIK are saved in the file GRID.SAV",
    "for later use in LOXVIN.",
};

const Page kExtent{
    "#Minimum and Maximum X- and Y-Coordinates:",
    "XMIN, XMAX, YMIN and YMAX give the size of the whole grid.",
    "The first and last grid-line row coordinates must equal YMIN",
    "and YMAX, and the first and last grid-line column coordinates",
    "must equal XMIN and XMAX; otherwise PAVRIK shows an error",
    "message and the grid is asked for again.",
    "",
};

// The closing line of the grid pages that go on: Esc ends the help.
void go_on_prompt(Converter& c) {
  // The prompt covers only columns 3 to 52 of the row, so columns 1 to 68 are blanked first;
  // otherwise page text on either side of it would stay.
  c.kit.bldb(forms::kHelpWindow, 19, 1, std::string(68, ' '), 0);
  c.kit.bldb(forms::kHelpWindow, 19, 3, "        Press any key to continue HELP <ESC=abort>", 0);
}

}  // namespace

// The number comes through the help hook set in hooks_of. Screens set forms.hlpnum on entry to say
// which help is theirs: findopt 1, filred 2 and modtype 3.
void Converter::help(int hlpnum) {
  switch (hlpnum) {
    case 1:
      forms::help_page(forms, kOptions, true, kTitle);
      break;
    case 2:
      forms::help_page(forms, kFiles, true, kTitle);
      break;
    case 3:
      forms::help_page(forms, kModelType, true, kTitle);
      break;
    // Number 4, and any other without a case above, gets the three grid pages in turn.
    default: {
      const auto prompt = [this] { go_on_prompt(*this); };
      // A false result means that the help was ended, so Esc on the first page skips the other
      // two. Nothing follows the last page, so its result is not looked at and it gets no
      // go_on_prompt.
      if (!forms::help_page(forms, kCounts, false, kTitle, prompt)) break;
      if (!forms::help_page(forms, kLines, false, kTitle, prompt)) break;
      forms::help_page(forms, kExtent, true, kTitle);
      break;
    }
  }
}

}  // namespace pavrik

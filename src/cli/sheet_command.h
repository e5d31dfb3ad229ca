#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "catalogue/board_definition.h"
#include "listed_coverings.h"
#include "picture/board_sheet.h"

namespace tessalune::cli {

// "draw --sheet": the selected coverings of the board, in the order "list"
// gives them, drawn small on a sheet, each with its number in that list
// under it, as PNG or as SVG by the file name's ending (.png or .svg, in
// any case; any other name is a UsageError). Up to MostSheetPictures go to
// the file named; more go to FILE-1.png, FILE-2.png, ... (the number before
// the ending), MostSheetPictures each. Each file written is named on a line
// of out once it is written. No covering, a PNG sheet of more than
// MostSheetPixels or a file that cannot be written is a UsageError.
void DrawCoveringSheet(const BoardDefinition& board, const CoveringSelection& selection, int threads,
                       const std::string& output, std::ostream& out);

}  // namespace tessalune::cli

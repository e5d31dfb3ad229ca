/*
 * Prints the built-in boards as a table in list order; the name is written outside the fixed
 * buffer, so its length has no limit here.
 */
#include "boards_command.h"

#include <cstdio>
#include <ostream>

#include "catalogue/board_list.h"

namespace tessalune::cli {

void ListBoards(std::ostream& out) {
    out << "index  cells  syms  name\n";
    const BoardList& boards = BuiltInBoards();
    for (int i = 0; i < boards.Size(); ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "%5d  %5d  %4d  ", i, CellCount(boards[i]), static_cast<int>(boards[i].Syms));
        out << line << boards[i].Name << '\n';
    }
}

}  // namespace tessalune::cli

#include "board_argument.h"

#include <algorithm>
#include <charconv>

#include "catalogue/board_list.h"
#include "message_text.h"
#include "usage_error.h"

namespace tessalune::cli {

const BoardDefinition& ResolveBoard(const std::string& text) {
    const BoardList& boards = BuiltInBoards();
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits) {
        int index = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
        if (error == std::errc() && index < boards.Size()) return boards[index];
    } else {
        for (const BoardDefinition& board : boards)
            if (board.Name == text) return board;
    }
    throw UsageError("unknown board " + Quoted(text) + " (\"tessalune-cli boards\" lists them)");
}

}  // namespace tessalune::cli

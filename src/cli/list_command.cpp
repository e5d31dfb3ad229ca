#include "list_command.h"

#include <ostream>

#include "message_text.h"
#include "search/coverings.h"

namespace tessalune::cli {

void ListCoverings(const BoardDefinition& board, std::optional<std::int64_t> limit, std::ostream& out) {
    std::int64_t listed = 0;
    if (!limit || *limit > 0) {
        ForEachCovering(board, [&](const Covering& covering) {
            out << CoveringText(board, covering) << '\n';
            ++listed;
            return out.good() && (!limit || listed < *limit);
        });
    }
    out << Counted(listed, "covering") << " listed\n";
}

}  // namespace tessalune::cli

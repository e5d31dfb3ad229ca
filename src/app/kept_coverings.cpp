#include "kept_coverings.h"

#include "session/covering_picture.h"

namespace tessalune {

void KeptCoverings::Restart(const BoardDefinition& board) {
    board_ = board;
    coverings_.clear();
}

void KeptCoverings::Clear() {
    board_ = BoardDefinition();
    coverings_.clear();
}

BoardPicture KeptCoverings::PictureOf(int number) const { return PictureOfCovering(board_, At(number)); }

std::string KeptCoverings::ListText() const {
    std::string text;
    for (const Covering& covering : coverings_) {
        text += CoveringText(board_, covering);
        text += '\n';
    }
    text += ListedLine(static_cast<std::int64_t>(coverings_.size()));
    text += '\n';
    return text;
}

}  // namespace tessalune

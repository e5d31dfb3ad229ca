/*
 * Stores coverings in one of two forms, settled when Restart sets the board: whole Coverings, or
 * option numbers laid end to end. PictureOf and ListText choose the form by whether options_ is
 * set, so the caller must add with the method that fits the board.
 */
#include "kept_coverings.h"

#include <stdexcept>

#include "catalogue/piece_kinds.h"
#include "search/exact_cover/kind_coverings.h"
#include "session/covering_picture.h"

namespace tessalune {

namespace {

// Where a covering kept is by its number, counted from 1.
std::size_t IndexOf(int number) { return static_cast<std::size_t>(number - 1); }

}  // namespace

void KeptCoverings::Restart(const BoardDefinition& board) {
    Clear();
    board_ = board;
    if (HasPieceKinds(board)) {
        options_ = std::make_shared<const PlacementOptions>(PlacementOptionsOf(board));
        piecesPerCovering_ = static_cast<std::size_t>(PieceTotal(KindsOf(board)));
    }
}

void KeptCoverings::Clear() {
    board_ = BoardDefinition();
    count_ = 0;
    full_ = false;
    coverings_.clear();
    options_.reset();
    chosen_.clear();
    piecesPerCovering_ = 0;
}

bool KeptCoverings::Add(const Covering& covering) {
    if (count_ >= MostKept) {
        // Holding exactly MostKept coverings leaves full_ false; the first one refused sets it.
        full_ = true;
        return false;
    }
    coverings_.push_back(covering);
    ++count_;
    return true;
}

bool KeptCoverings::AddOptions(std::span<const std::int32_t> options) {
    if (count_ >= MostKept) {
        full_ = true;
        return false;
    }
    chosen_.insert(chosen_.end(), options.begin(), options.end());
    ++count_;
    return true;
}

std::span<const std::int32_t> KeptCoverings::OptionsOf(int number) const {
    if (number < 1 || number > count_) throw std::out_of_range("no such covering kept");
    // With 12 pieces per covering, covering 3 starts at (3 - 1) * 12 = 24 and takes entries 24 to
    // 35.
    return std::span<const std::int32_t>(chosen_).subspan(IndexOf(number) * piecesPerCovering_, piecesPerCovering_);
}

BoardPicture KeptCoverings::PictureOf(int number) const {
    if (options_) return PictureOfKindCovering(board_, *options_, OptionsOf(number));
    return PictureOfCovering(board_, coverings_.at(IndexOf(number)));
}

std::string KeptCoverings::ListText() const {
    std::string text;
    for (int number = 1; number <= count_; ++number) {
        text += options_ ? KindCoveringText(board_, *options_, OptionsOf(number))
                         : CoveringText(board_, coverings_[IndexOf(number)]);
        text += '\n';
    }
    // The closing line tells how many coverings are kept, which can be fewer than the search
    // found.
    text += ListedLine(static_cast<std::int64_t>(count_));
    text += '\n';
    return text;
}

}  // namespace tessalune

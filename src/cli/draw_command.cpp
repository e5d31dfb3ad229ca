#include "draw_command.h"

#include <optional>
#include <span>
#include <sstream>

#include "listed_coverings.h"
#include "message_text.h"
#include "output_file.h"
#include "picture/board_drawing.h"
#include "picture/board_svg.h"
#include "picture/png_encoding.h"
#include "picture_format.h"
#include "session/covering_picture.h"
#include "usage_error.h"

namespace tessalune::cli {

namespace {

void WritePicture(const BoardPicture& picture, PictureFormat format, const std::string& output, std::ostream& out) {
    if (format == PictureFormat::Svg) {
        const std::string svg = BoardSvg(picture, ImageWidth, ImageHeight);
        // The span only views the text, so svg has to live until WriteOutput returns.
        WriteOutput(output, std::span(reinterpret_cast<const unsigned char*>(svg.data()), svg.size()), out);
        return;
    }
    Canvas canvas(ImageWidth, ImageHeight);
    DrawBoard(canvas, picture);
    WriteOutput(output, EncodePng(canvas), out);
}

}  // namespace

void DrawCovering(const BoardDefinition& board, std::int64_t number, CoveringOrder order, const std::string& output,
                  std::ostream& out) {
    const PictureFormat format = FormatOf(output);
    const bool kinds = SearchedAsPieceKinds(board);
    if (order.Order != ListOrder::Board && !kinds)
        throw UsageError("--first and --random draw coverings of boards of other pieces than hexiamonds each at "
                         "most once, turned over freely and none placed in advance; give this board's covering by "
                         "its number");
    const CoveringPictureResult result =
        HasPieceKinds(board) ? KindCoveringPicture(board, number, order) : CoveringPicture(board, number);
    if (!result.Picture && order.Order != ListOrder::Board)
        throw UsageError(Quoted(board.Name) + " has no covering");
    if (!result.Picture)
        throw UsageError("there is no covering " + std::to_string(number) + ": " + Quoted(board.Name) + " has " +
                         Counted(result.Coverings, "covering"));
    WritePicture(*result.Picture, format, output, out);
}

void DrawDistinctCovering(const BoardDefinition& board, std::int64_t number, const std::string& output,
                          std::ostream& out) {
    const PictureFormat format = FormatOf(output);
    std::optional<BoardPicture> picture;
    std::int64_t seen = 0;
    const CoveringCalls calls{
        [&](const BoardDefinition& every, const Covering& covering) {
            // For number 3 the first two calls return true and the third sets the picture and
            // returns false, which ends the search. If the number is too high the search runs out,
            // and seen is then the total that the message gives.
            if (++seen == number) picture = PictureOfCovering(every, covering);
            return !picture;
        },
        [&](const PlacementOptions& options, std::span<const std::int32_t> covering) {
            if (++seen == number) picture = PictureOfKindCovering(board, options, covering);
            return !picture;
        },
    };
    // The search wants a stream for its progress; this one is thrown away unread.
    std::ostringstream noProgress;
    ForEachSelectedCovering(board, {std::nullopt, true, {}}, 1, {noProgress, ProgressSettings{}}, calls);
    if (!picture)
        throw UsageError("there is no distinct covering " + std::to_string(number) + ": " + Quoted(board.Name) +
                         " has " + Counted(seen, "distinct covering"));
    WritePicture(*picture, format, output, out);
}

}  // namespace tessalune::cli

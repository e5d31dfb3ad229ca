#include "draw_command.h"

#include <span>

#include "message_text.h"
#include "output_file.h"
#include "picture/board_drawing.h"
#include "picture/board_svg.h"
#include "picture_format.h"
#include "png_file.h"
#include "session/covering_picture.h"
#include "usage_error.h"

namespace tessalune::cli {

void DrawCovering(const BoardDefinition& board, std::int64_t number, CoveringOrder order, const std::string& output,
                  std::ostream& out) {
    const PictureFormat format = FormatOf(output);
    const bool kinds = HasPieceKinds(board) && !AsHexiamondBoard(board);
    if (order.Order != ListOrder::Board && !kinds)
        throw UsageError("--first and --random draw coverings of version-2 boards of other pieces than the twelve "
                         "hexiamonds each once; give this board's covering by its number");
    const CoveringPictureResult result =
        HasPieceKinds(board) ? KindCoveringPicture(board, number, order) : CoveringPicture(board, number);
    if (!result.Picture && order.Order != ListOrder::Board)
        throw UsageError(Quoted(board.Name) + " has no covering");
    if (!result.Picture)
        throw UsageError("there is no covering " + std::to_string(number) + ": " + Quoted(board.Name) + " has " +
                         Counted(result.Coverings, "covering"));
    if (format == PictureFormat::Svg) {
        const std::string svg = BoardSvg(*result.Picture, ImageWidth, ImageHeight);
        WriteOutput(output, std::span(reinterpret_cast<const unsigned char*>(svg.data()), svg.size()), out);
        return;
    }
    Canvas canvas(ImageWidth, ImageHeight);
    DrawBoard(canvas, *result.Picture);
    WriteOutput(output, EncodePng(canvas), out);
}

}  // namespace tessalune::cli

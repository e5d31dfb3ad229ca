#include "draw_command.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <span>

#include "message_text.h"
#include "output_file.h"
#include "picture/board_drawing.h"
#include "picture/board_svg.h"
#include "png_file.h"
#include "session/covering_picture.h"
#include "usage_error.h"

namespace tessalune::cli {

namespace {

enum class PictureFormat { Png, Svg };

// The format the file name asks for. Any other name is refused before the
// search, rather than given a PNG under a name that says otherwise; only a
// device or a FIFO (such as /dev/stdout), or standard output ("-"), which
// has no say in it, gets a PNG.
PictureFormat FormatOf(const std::string& output) {
    std::string lower = output;
    while (lower.size() > 1 && lower.back() == '/') lower.pop_back();  // the writer says what is wrong with these
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.ends_with(".svg")) return PictureFormat::Svg;
    if (lower.ends_with(".png") || output == StandardOutputName) return PictureFormat::Png;
    std::error_code error;
    const auto kind = std::filesystem::status(output, error).type();
    if (kind == std::filesystem::file_type::character || kind == std::filesystem::file_type::block ||
        kind == std::filesystem::file_type::fifo)
        return PictureFormat::Png;
    throw UsageError("the picture's file name must end in .png or .svg, not " + Quoted(output));
}

}  // namespace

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

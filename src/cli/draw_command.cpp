#include "draw_command.h"

#include "message_text.h"
#include "picture/board_drawing.h"
#include "png_file.h"
#include "session/covering_picture.h"
#include "usage_error.h"

namespace tessalune::cli {

void DrawCovering(const BoardDefinition& board, std::int64_t number, const std::string& output) {
    const CoveringPictureResult result = CoveringPicture(board, number);
    if (!result.Picture)
        throw UsageError("there is no covering " + std::to_string(number) + ": " + Quoted(board.Name) + " has " +
                         Counted(result.Coverings, "covering"));
    Canvas canvas(ImageWidth, ImageHeight);
    DrawBoard(canvas, *result.Picture);
    WritePngFile(output, canvas);
}

}  // namespace tessalune::cli

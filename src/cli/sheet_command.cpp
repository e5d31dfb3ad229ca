#include "sheet_command.h"

#include <span>
#include <sstream>
#include <vector>

#include "message_text.h"
#include "output_file.h"
#include "picture/board_sheet.h"
#include "picture_format.h"
#include "session/covering_picture.h"
#include "usage_error.h"

namespace tessalune::cli {

namespace {

// Writes the sheet of the pictures in the format asked, and names the file;
// a PNG sheet too large to draw is a UsageError that says what to do instead.
void WriteSheet(const BoardDefinition& board, std::span<const SheetPicture> pictures, PictureFormat format,
                const std::string& path, std::ostream& out) {
    std::vector<unsigned char> bytes;
    try {
        bytes = SheetBytes(board, pictures, format);
    } catch (const SheetTooLarge& large) {
        std::string problem = "a sheet of ";
        problem.append(Counted(static_cast<std::int64_t>(pictures.size()), "picture"))
            .append(" of ")
            .append(Quoted(board.Name))
            .append(" would be ")
            .append(std::to_string(large.Width()))
            .append(" x ")
            .append(std::to_string(large.Height()))
            .append(" pixels, more than a PNG sheet may have (")
            .append(std::to_string(MostSheetPixels))
            .append("): draw fewer with --limit, or write SVG");
        throw UsageError(problem);
    }
    WriteOutputFile(path, bytes);
    out << path << '\n' << std::flush;
}

}  // namespace

void DrawCoveringSheet(const BoardDefinition& board, const CoveringSelection& selection, int threads,
                       const std::string& output, std::ostream& out) {
    const PictureFormat format = FormatByEnding(output);
    std::vector<SheetPicture> pictures;
    int sheets = 0;  // the numbered files written
    std::int64_t number = 0;
    // A full sheet is written once another picture shows that it is not the only one.
    const auto add = [&](BoardPicture picture) {
        if (pictures.size() == MostSheetPictures) {
            WriteSheet(board, pictures, format, NumberedSheetName(output, ++sheets), out);
            pictures.clear();
        }
        pictures.push_back({++number, std::move(picture)});
        return true;
    };
    const CoveringCalls calls{
        [&](const BoardDefinition& every, const Covering& covering) {
            return add(PictureOfCovering(every, covering));
        },
        [&](const PlacementOptions& options, std::span<const std::int32_t> covering) {
            return add(PictureOfKindCovering(board, options, covering));
        },
    };
    std::ostringstream noProgress;
    ForEachSelectedCovering(board, selection, threads, {noProgress, ProgressSettings{}}, calls);
    if (pictures.empty()) throw UsageError(Quoted(board.Name) + " has no covering");
    WriteSheet(board, pictures, format, sheets == 0 ? output : NumberedSheetName(output, ++sheets), out);
}

}  // namespace tessalune::cli

#pragma once

// A sheet of small pictures of a board's coverings: a grid of cells, each
// holding one picture cut to the board with the covering's number under it,
// drawn on a canvas or written as SVG, and the files a sheet is saved to.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/board_definition.h"
#include "picture/board_drawing.h"
#include "picture/board_picture.h"
#include "picture/canvas.h"
#include "picture/picture_format.h"

namespace tessalune {

struct SheetPicture {
    std::int64_t Number = 0;  // written under the picture (1 or more)
    BoardPicture Picture;     // laid out anew by the sheet: any layout will do
};

// The most pictures on one sheet; more are split among numbered files.
constexpr std::size_t MostSheetPictures = 1000;
// The most pixels of a PNG sheet (512 MiB while it is drawn).
constexpr std::int64_t MostSheetPixels = std::int64_t{1} << 27;

// The side of a triangle on a sheet, in pixels: small, but large enough to
// tell each piece's triangles.
constexpr int SheetTriangleSide = 14;
// How much larger than a glyph's pixels the numbers are written.
constexpr int SheetNumberScale = 2;
// How much taller than wide a sheet is about.
constexpr double SheetAspect = 1.4;

// Where everything goes on a sheet.
struct SheetLayout {
    // Each picture is laid out so, drawn at DrawWidth x DrawHeight pixels...
    PictureLayout Picture;
    int DrawWidth = 0;
    int DrawHeight = 0;
    // ... and cut to this box around the board.
    int BoxLeft = 0;
    int BoxTop = 0;
    int BoxWidth = 0;
    int BoxHeight = 0;
    // A cell holds a picture's box, and its number below it; the cells are
    // Gap pixels apart and from the sheet's edges.
    int CellWidth = 0;
    int CellHeight = 0;
    int Gap = 0;
    int Columns = 0;
    int Rows = 0;
    // The whole sheet.
    int Width = 0;
    int Height = 0;
};

// The layout of a sheet of count pictures (at least 1) of the board, whose
// largest number is largest: as many columns as make the sheet closest to
// SheetAspect times taller than wide, and no more than count.
SheetLayout SheetLayoutOf(const BoardDefinition& board, std::size_t count, std::int64_t largest);

// Where the box of picture index (from 0, row after row) goes on the sheet:
// its top left corner, centred in the top of its cell.
Point SheetBoxCorner(const SheetLayout& layout, std::size_t index);

// Where the number of picture index goes on the sheet: the top left corner
// of its first glyph, centred below the box.
Point SheetNumberCorner(const SheetLayout& layout, std::size_t index, std::int64_t number);

// Paints the sheet on a canvas of the layout's size: white, each picture as
// DrawBoard draws it in its cell, and its number in black below it.
void DrawSheet(Canvas& canvas, const SheetLayout& layout, std::span<const SheetPicture> pictures);

// The sheet as an SVG document of the layout's size: a white background and
// for each picture a group, <g class="covering" transform="translate(X,Y)">,
// holding the background of its box (where it is not white), the shapes
// that BoardSvg draws for it at DrawWidth x DrawHeight and a <text> of its
// number below them.
std::string SheetSvg(const SheetLayout& layout, std::span<const SheetPicture> pictures);

// A PNG sheet refused for having more than MostSheetPixels: the size its
// layout has, for a front end to word its own message.
class SheetTooLarge : public std::runtime_error {
public:
    SheetTooLarge(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_;
    int height_;
};

// The file of a sheet of the pictures (at least one, numbered upwards) of
// the board, laid out by SheetLayoutOf: the SVG document of SheetSvg, or
// the sheet DrawSheet paints as a PNG. A PNG sheet of more than
// MostSheetPixels is a SheetTooLarge, thrown before anything is drawn.
std::vector<unsigned char> SheetBytes(const BoardDefinition& board, std::span<const SheetPicture> pictures,
                                      PictureFormat format);

// The name of sheet number (from 1) of a sheet split among files: "-K"
// before the name's ".png" or ".svg" ending, read as PictureFormatByEnding
// reads it ("Diamond sheet-2.png", "s-2.svg/"); at the end of a name
// without either ending.
std::string NumberedSheetName(const std::string& path, int number);

}  // namespace tessalune

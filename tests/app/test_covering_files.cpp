// The picture files the window writes: the format by the name's ending, and
// the bytes of each format, of the picture on show and of a sheet.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColorSpace>
#include <QImage>

#include "canvas_image.h"
#include "catalogue/board_list.h"
#include "covering_drawings.h"
#include "covering_files.h"
#include "picture/board_sheet.h"
#include "picture/board_svg.h"

namespace tessalune::testing {
namespace {

TEST(PictureFormatOf, ByTheNamesEnding) {
    struct Case {
        const char* path;
        std::optional<PictureFormat> format;
    };
    for (const Case& test : {Case{"a.png", PictureFormat::Png}, Case{"/x/Diamond shape.PNG", PictureFormat::Png},
                             Case{"b.svg", PictureFormat::Svg}, Case{"dir.png/c.Svg", PictureFormat::Svg},
                             Case{"d.jpg", std::nullopt}, Case{"png", std::nullopt}, Case{"e.svg.txt", std::nullopt},
                             Case{"f.", std::nullopt}, Case{"", std::nullopt}, Case{"/x/.svg", PictureFormat::Svg},
                             Case{"g.png/", std::nullopt}}) {
        SCOPED_TRACE(test.path);
        EXPECT_EQ(PictureFormatOf(QString::fromUtf8(test.path)), test.format);
    }
}

TEST(PictureFileBytes, PngHoldsTheImageAndSvgTheDrawing) {
    const BoardPicture picture = *CoveringPicture(BuiltInBoards()[1], 7).Picture;
    const QImage shown = ImageOf(DrawingOf(picture));

    QImage read;
    ASSERT_TRUE(read.loadFromData(PictureFileBytes(PictureFormat::Png, shown, picture), "PNG"));
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), shown);

    EXPECT_EQ(PictureFileBytes(PictureFormat::Svg, shown, picture).toStdString(),
              BoardSvg(picture, ImageWidth, ImageHeight));
}

// A sheet's file: the core's SVG text, or the sheet it paints as PNG; a PNG
// sheet of too many pixels is refused, with its size, and SVG is proposed.
TEST(SheetFileBytes, SvgOrPngOfTheSheetOrWhyNot) {
    const BoardDefinition& board = BuiltInBoards()[1];
    std::vector<SheetPicture> pictures;
    for (int number = 1; number <= 5; ++number) pictures.push_back({number, *CoveringPicture(board, number).Picture});
    const SheetLayout layout = SheetLayoutOf(board, pictures.size(), pictures.back().Number);
    QString problem;
    EXPECT_EQ(SheetFileBytes(PictureFormat::Svg, board, pictures, &problem).toStdString(), SheetSvg(layout, pictures));
    Canvas sheet(layout.Width, layout.Height);
    DrawSheet(sheet, layout, pictures);
    QImage read;
    ASSERT_TRUE(read.loadFromData(SheetFileBytes(PictureFormat::Png, board, pictures, &problem), "PNG"));
    // The canvas's pixels, which the file says are sRGB.
    QImage painted = ImageOf(sheet);
    painted.setColorSpace(QColorSpace::SRgb);
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), painted);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();

    // Pictures enough to pass MostSheetPixels, more than the window puts on one sheet.
    SheetLayout large = layout;
    while (std::int64_t{large.Width} * large.Height <= MostSheetPixels) {
        pictures.push_back({static_cast<std::int64_t>(pictures.size()) + 1, pictures.front().Picture});
        if (pictures.size() % 1000 == 0) large = SheetLayoutOf(board, pictures.size(), pictures.back().Number);
    }
    EXPECT_TRUE(SheetFileBytes(PictureFormat::Png, board, pictures, &problem).isEmpty());
    EXPECT_EQ(problem.toStdString(), QStringLiteral("a PNG sheet of %1 x %2 pixels is too large; save it as SVG")
                                         .arg(large.Width)
                                         .arg(large.Height)
                                         .toStdString());
}

}  // namespace
}  // namespace tessalune::testing

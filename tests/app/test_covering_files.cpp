// The picture files the window writes: the format by the name's ending, and
// the bytes of each format.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "canvas_image.h"
#include "catalogue/board_list.h"
#include "covering_drawings.h"
#include "covering_files.h"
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

}  // namespace
}  // namespace tessalune::testing

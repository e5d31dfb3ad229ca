// Which format a picture file's name asks for: its ending, in any case,
// before any slashes it ends in.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "picture/picture_format.h"

namespace tessalune {
namespace {

TEST(PictureFormat, ByTheNamesEndingInAnyCase) {
    // Only the last part of a path counts: "dir.svg/d.png" asks for Png. The dot belongs to the
    // ending, so "png" alone gives no format, while ".png" with nothing before it does.
    const struct {
        std::string name;
        std::optional<PictureFormat> format;
    } cases[] = {
        {"a.png", PictureFormat::Png},
        {"/x/Diamond shape.PNG", PictureFormat::Png},
        {"b.svg", PictureFormat::Svg},
        {"c.SvG", PictureFormat::Svg},
        {"dir.svg/d.png", PictureFormat::Png},
        {"dir.png/e.svg", PictureFormat::Svg},
        {".png", PictureFormat::Png},
        {"f.png/", PictureFormat::Png},
        {"g.svg//", PictureFormat::Svg},
        {"h.jpg", std::nullopt},
        {"png", std::nullopt},
        {"svg/", std::nullopt},
        {"i.png.txt", std::nullopt},
        {"j.pngs", std::nullopt},
        {"k.", std::nullopt},
        {"/", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        // PrintToString puts quotes around the name, so the empty name still shows in a failure.
        SCOPED_TRACE(::testing::PrintToString(c.name));
        EXPECT_EQ(PictureFormatByEnding(c.name), c.format);
    }
}

TEST(PictureFormat, TheEndingIsBeforeTheSlashesANameEndsIn) {
    const struct {
        std::string name;
        // The index just past the ending: "a/b.svg///" has 7 characters before its closing
        // slashes. A name of slashes only gives 1, the empty name 0.
        std::size_t at;
    } cases[] = {{"a.png", 5}, {"a.png/", 5}, {"a/b.svg///", 7}, {"/", 1}, {"//", 1}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.name));
        EXPECT_EQ(EndingAt(c.name), c.at);
    }
}

}  // namespace
}  // namespace tessalune

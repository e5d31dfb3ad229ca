#pragma once

// Board files for the window tests.

#include <string>

namespace tessalune::testing {

// 12 coverings; the hexagon of 24 triangles, symmetric every way.
inline const std::string Hexagon24 =
    "tessalune board 1\n"
    "name: Hexagon 24\n"
    "pieces: A B F H\n"
    "board:\n"
    "..XXXXX\n"
    ".XXXXXXX\n"
    ".XXXXXXX\n"
    "..XXXXX\n";

// 6 coverings; a parallelogram of 36 triangles that a half turn maps onto itself.
inline const std::string Parallelogram36 =
    "tessalune board 1\n"
    "name: Parallelogram 36\n"
    "pieces: B D F H J L\n"
    "board:\n"
    "..XXXXXXXXXXXX\n"
    ".XXXXXXXXXXXX\n"
    "XXXXXXXXXXXX\n";

// A board taller than any built-in one: 36 lines, a strip two triangles
// wide that runs down to the left.
inline std::string TallBoard() {
    std::string text = "tessalune board 1\nname: Tall\nboard:\n";
    for (int line = 0; line < 36; ++line) text += std::string(static_cast<std::size_t>(36 - line), '.') + "XX\n";
    return text;
}

// A board as tall as a board file allows: two bars of six triangles, one in
// the first line of the drawing and one in the last.
inline std::string TallestBoard() {
    return "tessalune board 1\nname: Tallest\npieces: A B\nboard:\nXXXXXX\n" + std::string(46, '\n') +
           "XXXXXX\n";
}

// The text with another name on its name line.
inline std::string Renamed(const std::string& text, const std::string& name) {
    std::string renamed = text;
    const std::size_t at = renamed.find("name: ");
    renamed.replace(at, renamed.find('\n', at) - at, "name: " + name);
    return renamed;
}

}  // namespace tessalune::testing

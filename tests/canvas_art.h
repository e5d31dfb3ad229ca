#pragma once

// A small canvas as lines of text, one character per pixel, for tests that
// show exactly which pixels an operation paints.

#include <string>

#include "picture/canvas.h"

namespace tessalune::testing {

constexpr Color Black = 0x000000;
constexpr Color White = 0xFFFFFF;
constexpr Color Red = 0xFF0000;

// '#' black, '.' white, 'r' red, '?' anything else; rows end in '\n'.
// A pixel whose alpha byte is not 0xFF shows as '!'.
std::string Art(const Canvas& canvas);

}  // namespace tessalune::testing

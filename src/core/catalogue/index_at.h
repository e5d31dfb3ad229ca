#pragma once

// Cells, pieces, options, depths and threads go by int numbers throughout
// the core, as its tables and nodes store them; At makes one an index.
// Always inlined, so that a hot loop compiles as with the cast written out.

#include <cstddef>
#include <cstdint>

namespace tessalune {

[[gnu::always_inline]] constexpr std::size_t At(std::int32_t index) { return static_cast<std::size_t>(index); }

}  // namespace tessalune

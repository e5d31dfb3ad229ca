#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace tessalune {

// Fixed-size array indexed from Lo to Hi inclusive, so tables keep the index
// ranges the puzzle logic talks about (cells -30..300, pieces 1..12, ...).
template <typename T, int Lo, int Hi>
struct BoundedArray {
    static_assert(Hi >= Lo);
    static constexpr int Low = Lo;
    static constexpr int High = Hi;
    static constexpr std::size_t Count = static_cast<std::size_t>(Hi - Lo + 1);

    std::array<T, Count> items{};

    constexpr T& operator[](int i) {
        assert(i >= Lo && i <= Hi);
        return items[static_cast<std::size_t>(i - Lo)];
    }
    constexpr const T& operator[](int i) const {
        assert(i >= Lo && i <= Hi);
        return items[static_cast<std::size_t>(i - Lo)];
    }

    static constexpr bool Contains(int i) { return i >= Lo && i <= Hi; }

    constexpr void Fill(const T& value) { items.fill(value); }

    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }

    friend constexpr bool operator==(const BoundedArray&, const BoundedArray&) = default;
};

}  // namespace tessalune

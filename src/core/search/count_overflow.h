/*
 * Adds and multiplies 64-bit counts through the compiler's overflow-checking built-ins, reporting
 * either overflow as one exception type that can also be caught as std::overflow_error.
 */
#pragma once

// A count that outgrows std::int64_t is refused, never wrapped round.

#include <cstdint>
#include <stdexcept>

namespace tessalune {

class CountOverflow : public std::overflow_error {
public:
    CountOverflow() : std::overflow_error("more than 9223372036854775807 coverings: too many to count") {}
};

inline std::int64_t AddCounts(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // The built-in returns true on overflow, so sum leaves here only when exact.
    if (__builtin_add_overflow(a, b, &sum)) throw CountOverflow();
    return sum;
}

inline std::int64_t MultiplyCounts(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) throw CountOverflow();
    return product;
}

}  // namespace tessalune

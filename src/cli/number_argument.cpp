#include "number_argument.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "message_text.h"
#include "usage_error.h"

namespace tessalune::cli {

std::int64_t ParseNumber(const std::string& text, std::int64_t minimum, const std::string& what) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string digits = negative ? text.substr(1) : text;
    // The test for empty text is needed, since std::all_of is true for an empty range.
    const bool wellFormed =
        !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (wellFormed && !negative) {
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc::result_out_of_range)
            throw UsageError(what + " is too large: " + Quoted(text) + " (at most " +
                             std::to_string(std::numeric_limits<std::int64_t>::max()) + ")");
        if (value >= minimum) return value;
    }
    throw UsageError(what + " must be a whole number of at least " + std::to_string(minimum) + ", not " +
                     Quoted(text));
}

std::int64_t ParseNumber(const std::string& text, std::int64_t minimum, const std::string& what, std::int64_t maximum) {
    const bool wellFormed =
        !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    std::int64_t value = 0;
    if (wellFormed) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The error must be checked along with the range: on overflow from_chars leaves value at
        // 0, which a minimum of 0 would accept. Too large a number therefore gets the same message
        // as one outside the limits.
        if (error == std::errc() && value >= minimum && value <= maximum) return value;
    }
    throw UsageError(what + " must be a whole number from " + std::to_string(minimum) + " to " +
                     std::to_string(maximum) + ", not " + Quoted(text));
}

std::int64_t ParseNumberUpTo(const std::string& text, std::int64_t minimum, const std::string& what, std::int64_t most) {
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    std::int64_t value = 0;
    if (digits && std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
        return most;
    return std::min(ParseNumber(text, minimum, what), most);
}

}  // namespace tessalune::cli

/*
 * Turns a count and its noun, or an errno value, into message text; the plural is a bare added s.
 */
#include "message_text.h"

#include <cstring>

namespace tessalune::cli {

std::string Counted(std::int64_t count, std::string_view noun) {
    std::string text = std::to_string(count) + " ";
    text.append(noun);
    if (count != 1) text += 's';
    return text;
}

std::string ErrorText(int error) { return std::strerror(error); }

}  // namespace tessalune::cli

#pragma once

// The caption of the count label: "Opl. " followed by the count.

#include <cstdint>
#include <string>

namespace tessalune {

inline std::string SolutionCaption(std::int64_t count) { return "Opl. " + std::to_string(count); }

}  // namespace tessalune

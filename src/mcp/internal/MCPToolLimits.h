#pragma once

#include <cstdint>

// The limits the tools apply to their arguments, which the tool list also announces to clients.
namespace tessaro::MCPToolLimits {

inline constexpr std::int64_t listDefault = 20;
inline constexpr std::int64_t searchDefault = 10;
inline constexpr std::int64_t resultsMaximum = 100;
inline constexpr std::int64_t transcriptDefault = 20000;
inline constexpr std::int64_t transcriptMaximum = 100000;

} // namespace tessaro::MCPToolLimits

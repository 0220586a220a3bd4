#pragma once
// Error numbers and special counts of the Windows C runtime's secure
// functions. EILSEQ differs from Linux (84), so these values never come from
// <cerrno>.
#include <cstddef>

namespace crt {

using errno_t = int;

constexpr errno_t kEinval = 22;
constexpr errno_t kErange = 34;
constexpr errno_t kEilseq = 42;
constexpr errno_t kStruncate = 80;

// Count meaning "as much as fits" (the runtime's _TRUNCATE).
constexpr size_t kTruncate = static_cast<size_t>(-1);

}  // namespace crt

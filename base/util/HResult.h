#pragma once
// Result codes of the base library's service-style operations.
#include <cstdint>

namespace Kt {

using HRESULT = int32_t;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);

}  // namespace Kt

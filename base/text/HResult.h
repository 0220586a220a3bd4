#pragma once
// Result codes of the base-library services: 0 for success, E_FAIL for failure.
#include <cstdint>

using HRESULT = int32_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);

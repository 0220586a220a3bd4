#pragma once
// Numbers in layout attributes, read as the C library reads them: the
// leading digits, 0 when there are none.
#include <cstdint>
#include <string>

#include "platform/crt/Integer.h"

namespace XUI {

inline int32_t Int(const std::wstring& value) { return crt::_wtoi(value.c_str()); }
inline uint32_t Unsigned(const std::wstring& value) { return crt::wcstoul(value.c_str(), nullptr, 10); }

}  // namespace XUI

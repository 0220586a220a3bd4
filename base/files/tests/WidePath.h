#pragma once
// Test folders have ASCII paths; the code under test takes wide ones.
#include <string>

namespace ftest {

inline std::wstring Wide(const std::string& path) { return std::wstring(path.begin(), path.end()); }

}  // namespace ftest

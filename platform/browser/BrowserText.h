#pragma once
// Addresses and page text between UTF-8 and wide text; empty for text that
// does not convert.
#include <string>

namespace browser {

std::wstring Utf8ToWide(const std::string& kText);
std::string WideToUtf8(const std::wstring& kText);

}  // namespace browser

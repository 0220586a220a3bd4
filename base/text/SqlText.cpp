#include "base/text/SqlText.h"

#include "base/text/GUID.h"

namespace Kt {

void AppendQuotesDoubled(const std::wstring& source, std::wstring& destination) {
  for (wchar_t c : source) {
    destination += c;
    if (c == L'\'') destination += c;
  }
}

std::wstring SqlNumber(int64_t value) { return std::to_wstring(value); }

std::wstring SqlGuid(const GUID& guid) { return L"'" + guid.str() + L"'"; }

std::wstring SqlWideText(const std::wstring& text) {
  std::wstring literal = L"N'";
  AppendQuotesDoubled(text, literal);
  literal += L'\'';
  return literal;
}

}  // namespace Kt

/*
 * Converts the fixed name field to and from a wide string; reading stops at the first null unit,
 * and writing fills the rest with nulls.
 */
#include "rules/player/SPlayerBasicInfo.h"

#include <string>

std::wstring SPlayerBasicInfo::GetName() const {
  std::wstring name;
  for (const char16_t unit : szName) {
    if (unit == u'\0') break;
    name.push_back(static_cast<wchar_t>(unit));
  }
  return name;
}

void SPlayerBasicInfo::SetName(const std::wstring& name) {
  for (int i = 0; i < kNameUnits; ++i) {
    const bool inside = i < kNameUnits - 1 && static_cast<size_t>(i) < name.size();
    szName[i] = inside ? static_cast<char16_t>(name[i]) : u'\0';
  }
}

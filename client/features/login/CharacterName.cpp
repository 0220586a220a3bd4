#include "client/features/login/CharacterName.h"

namespace {

constexpr wchar_t kReservedMark[] = L"GM";

// Only the first "GM" counts: the name is reserved when it stands at the
// start or is the last two characters.
bool IsReservedName(const std::wstring& kName) {
  const size_t uiMark = sizeof(kReservedMark) / sizeof(kReservedMark[0]) - 1;
  const size_t uiAt = kName.find(kReservedMark);
  if (uiAt == std::wstring::npos) return false;
  return uiAt == 0 || uiAt == kName.size() - uiMark;
}

}  // namespace

size_t Utf16Units(const std::wstring& kName) {
  size_t uiUnits = 0;
  for (wchar_t c : kName) uiUnits += static_cast<uint32_t>(c) > 0xFFFF ? 2 : 1;
  return uiUnits;
}

int32_t CharacterNameRefusal(const std::wstring& kName, bool bFiltered) {
  if (kName.empty()) return kNameLengthText;
  if (bFiltered || IsReservedName(kName)) return kNameRefusedText;
  if (Utf16Units(kName) > kCharacterNameUnits) return kNameLengthText;
  return 0;
}

std::wstring CapitalizeFirstLatin(std::wstring kName) {
  for (wchar_t& c : kName) {
    if (c >= L'a' && c <= L'z') {
      c = static_cast<wchar_t>(c - L'a' + L'A');
      break;
    }
  }
  return kName;
}

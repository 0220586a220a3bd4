#pragma once
// The rules a created character's name must pass before it is sent: not
// empty, not refused by the word or character filters, its first "GM"
// neither at the start nor the last two characters, at most 11 UTF-16
// units.
#include <cstddef>
#include <cstdint>
#include <string>

constexpr size_t kCharacterNameUnits = 11;
constexpr int32_t kNameLengthText = 600013;   // empty or too long
constexpr int32_t kNameRefusedText = 600037;  // filtered or reserved

// The name's length in UTF-16 units.
size_t Utf16Units(const std::wstring& kName);
// The text that refuses the name, 0 when it passes; bFiltered tells whether
// the word or character filter found something in it.
int32_t CharacterNameRefusal(const std::wstring& kName, bool bFiltered);
// The first lowercase Latin letter in upper case (names of service region 8).
std::wstring CapitalizeFirstLatin(std::wstring kName);

/*
 * Applies the option windows' choices to a copy of an option and returns it, so the caller's own
 * option changes only if the result is stored.
 */
#include "client/features/party/PartyOptionEdits.h"

namespace {

// With word 0x1234, value 0x50 and part 0xFF0, the kept bits are 0x1004 and the result is 0x1054.
// The value is not masked, so it must lie within its part. A value of 0 means no choice and cannot
// clear the part.
uint32_t WithWordPart(uint32_t uiWord, uint32_t uiValue, uint32_t uiPart) {
  const uint32_t uiKept = ~uiPart;
  return uiValue == 0 || uiValue == uiKept ? uiWord : uiValue | (uiWord & uiKept);
}

}  // namespace

SPartyOption WithOptionParts(SPartyOption kOption, uint32_t uiExp, uint32_t uiItem, uint32_t uiPublicTitle,
                             int32_t iLevel, int32_t iState) {
  kOption.Option = WithWordPart(kOption.Option, uiExp, SPartyOption::kExpMask);
  kOption.Option = WithWordPart(kOption.Option, uiItem, SPartyOption::kItemMask);
  kOption.Option = WithWordPart(kOption.Option, uiPublicTitle, SPartyOption::kPublicTitleMask);
  kOption.Level = iLevel;
  kOption.State = static_cast<uint8_t>(iState & 0xFF);
  return kOption;
}

SPartyOption WithOptionValues(SPartyOption kOption, int32_t iAttribute, int32_t iContinent, int32_t iArea,
                              int32_t iMaxMember, const std::wstring& kTitle) {
  kOption.Attribute = iAttribute;
  kOption.Continent = iContinent;
  kOption.MaxMember = iMaxMember;
  kOption.Area = iArea;
  kOption.Title = kTitle;
  return kOption;
}

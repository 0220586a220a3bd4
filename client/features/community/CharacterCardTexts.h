#pragma once
// Display texts of a character card's values from the definition tables;
// empty when the table or the entry is missing.
#include <cstdint>
#include <string>

// Kind 1 blood type, 2 constellation, 3 interest, 4 style.
std::wstring GetCardAttrText(int32_t iKind, uint8_t byValue);
std::wstring GetCardRegionText(int32_t iRegion);
// Sex 1 or 2 as the text table names it.
std::wstring GetCardSexText(int32_t iSex);
// The bonus ability as "name +value", percentages with one decimal; false,
// the text untouched, for an unnamed ability, a value of 0 or a type
// shown without a text.
bool MakeCardPlusAbilText(uint16_t wAbilType, int32_t iValue, std::wstring& kOut);
// A recommendation's text: the text table's entry formatted with the
// other player's name and the recommendations left, cut to 259 characters;
// false, logged, when the entry does not take a name and a number.
bool FormatRecommendText(int32_t iTextNo, const std::wstring& kName, int32_t iLeft, std::wstring& kOut);

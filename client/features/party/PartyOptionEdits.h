#pragma once
// The option windows' edits of a party option: the word's three parts, the
// level and the state byte; the four values and the title.
#include <cstdint>
#include <string>

#include "rules/party/SPartyOption.h"

// Each of the first three values replaces its part of the option word
// unless it is 0 or the part's complement; the level takes the fourth, the
// state byte the fifth's low byte.
SPartyOption WithOptionParts(SPartyOption kOption, uint32_t uiExp, uint32_t uiItem, uint32_t uiPublicTitle,
                             int32_t iLevel, int32_t iState);
// The attribute, continent, area and member limit, in that order of the
// arguments, and the title.
SPartyOption WithOptionValues(SPartyOption kOption, int32_t iAttribute, int32_t iContinent, int32_t iArea,
                              int32_t iMaxMember, const std::wstring& kTitle);

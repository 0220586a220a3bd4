#pragma once
// The ranking address comes from the configuration as a printf format that
// takes the ranking type, the class filter and the realm, in that order. It
// is accepted only with exactly three integer conversions (and %%), so that
// no setting can make the client read an argument that is not there.
#include <cstdint>
#include <string>

// The longest format used, in UTF-16 units.
constexpr size_t kMaxRankingAddress = 259;

bool IsRankingAddressFormat(const std::wstring& kFormat);
// The address of one list; empty for a format that is not accepted.
std::wstring FormatRankingAddress(const std::wstring& kFormat, int32_t iType, int32_t iClass, int32_t iRealm);

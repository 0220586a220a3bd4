/*
 * Checks a configured format before it reaches the printf call and then builds a list's address
 * with it. IsRankingAddressFormat walks the text and leaves each conversion to
 * SkipIntegerConversion, which moves the shared index past it. FormatRankingAddress repeats the
 * check itself, so callers need not check first.
 */
#include "client/features/ranking/RankingAddress.h"

#include <cwchar>
#include <cwctype>

#include "platform/crt/Format.h"
#include "platform/crt/WideString.h"

namespace {

// Steps over one conversion after its '%': flags, width, precision, an
// integer size and an integer type. False when it is anything else.
bool SkipIntegerConversion(const std::wstring& kFormat, size_t& uiAt) {
  // Gives a null character past the end. The tests for it before wcschr matter, since wcschr also
  // finds the terminator.
  const auto Next = [&] { return uiAt < kFormat.size() ? kFormat[uiAt] : L'\0'; };
  while (Next() && std::wcschr(L"-+ #0", Next())) ++uiAt;
  while (std::iswdigit(Next())) ++uiAt;
  if (Next() == L'.') {
    ++uiAt;
    while (std::iswdigit(Next())) ++uiAt;
  }
  // Longer sizes come first; with "l" tried before "ll", "%lld" would be refused.
  for (const wchar_t* pwcSize : {L"I64", L"I32", L"ll", L"l", L"h"}) {
    if (kFormat.compare(uiAt, std::wcslen(pwcSize), pwcSize) == 0) {
      uiAt += std::wcslen(pwcSize);
      break;
    }
  }
  if (!Next() || !std::wcschr(L"diuoxX", Next())) return false;
  ++uiAt;
  return true;
}

}  // namespace

bool IsRankingAddressFormat(const std::wstring& kFormat) {
  if (kFormat.empty() || crt::Utf16Length(kFormat) > kMaxRankingAddress) return false;
  int32_t iConversions = 0;
  for (size_t uiAt = 0; uiAt < kFormat.size();) {
    if (kFormat[uiAt++] != L'%') continue;
    // "%%" prints a percent sign and takes no argument.
    if (uiAt < kFormat.size() && kFormat[uiAt] == L'%') {
      ++uiAt;
      continue;
    }
    if (!SkipIntegerConversion(kFormat, uiAt)) return false;
    ++iConversions;
  }
  return iConversions == 3;
}

std::wstring FormatRankingAddress(const std::wstring& kFormat, int32_t iType, int32_t iClass, int32_t iRealm) {
  std::wstring kAddress;
  if (!IsRankingAddressFormat(kFormat) || !crt::TryFormat(kAddress, kFormat.c_str(), iType, iClass, iRealm))
    return std::wstring();
  return kAddress;
}

/*
 * Fills the invitation box templates and guards the step from a class number to its text number.
 */
#include "client/features/party/PartyInviteText.h"

#include <cstdint>

#include "client/script/InterfaceText.h"

namespace {

constexpr int32_t kClassNameTexts = 30000;

}  // namespace

// Subtracting on the limit's side keeps the later addition within 32 bits: the highest class
// accepted is 2147453647, which gives exactly INT32_MAX, while class 2 gives text 30002.
bool IsClassNameNumber(int64_t iClass) { return iClass >= 0 && iClass <= INT32_MAX - kClassNameTexts; }

std::wstring GetClassNameText(int32_t iClass) {
  if (!IsClassNameNumber(iClass)) return std::wstring();
  return TTW(kClassNameTexts + iClass);
}

Kt::vstring InviteBoxText(int32_t iTemplate, const std::wstring& kName, uint16_t usLevel, uint32_t uiClass) {
  Kt::vstring kText(TTW(iTemplate));
  kText.Replace(L"$CHAR_NAME$", kName);
  kText.Replace(L"$LEVEL$", Kt::vstring(static_cast<int32_t>(usLevel)));
  // A class past INT32_MAX reads as negative, which the name refuses too.
  kText.Replace(L"$CLASS$", GetClassNameText(static_cast<int32_t>(uiClass)));
  return kText;
}

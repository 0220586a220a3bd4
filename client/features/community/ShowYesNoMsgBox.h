#pragma once
// The yes/no question every feature asks the player: one message box per
// open question, made from "OK_CANCEL_BOX" (box type 26: its "_CLOSE" form)
// under the lowest free counter, carrying the box type, the owner GUID and
// a 32-bit custom value for the answer handlers. The limited form, for join
// requests, keeps a text instead (the count-down's template) and has a
// hidden Refuse button.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

void ShowYesNoMsgBox(const std::wstring& kText, const Kt::GUID& kOwner, int32_t iBoxType, int32_t iCustomValue,
                     bool bPositionBound);
void ShowYesNoMsgBoxLimit(const std::wstring& kText, const Kt::GUID& kOwner, int32_t iBoxType,
                          const std::wstring& kCustomText);

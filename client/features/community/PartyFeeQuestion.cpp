/*
 * Works out a fee from the player's recoverable amount and asks about it in a yes/no box. A zero
 * amount ends in a plain message instead, and the box opens last, after the text has taken its
 * arguments and a player unit is found.
 */
#include "client/features/community/PartyFeeQuestion.h"

#include <string>

#include "base/text/TextConvert.h"
#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/features/tooltips/MoneyTexts.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/world/actions/IPilotRegistry.h"
#include "engine/system/NiLogger.h"
#include "platform/crt/Format.h"

namespace {

constexpr int32_t kFeeText = 550008;
constexpr int32_t kNoFeeText = 550010;
constexpr int64_t kFeeDivisor = 100;
constexpr int32_t kLogChannel = 9;

}  // namespace

void PartyFeeQuestion::FranYesNoMsgBox(const Kt::GUID& kOwner) {
  const int64_t iAmount = GetPlayerExpAbil();
  if (iAmount == 0) {
    CallScript("CommonMsgBox", MB(TTW(kNoFeeText)).c_str(), 1);
    return;
  }
  // Whole division by 100: an amount of 12345 asks a fee of 123, and one of 99 gives 0.
  const int64_t iFee = iAmount / kFeeDivisor;
  std::wstring kMoney = MakeMoneyText(iFee, true, false);
  // An empty money text falls back to the bare number, so the question still names a fee.
  if (kMoney.empty()) kMoney = std::to_wstring(iFee);
  std::wstring kText;
  // A text that takes other arguments asks nothing.
  if (!crt::TryFormat(kText, TTW(kFeeText).c_str(), iAmount, iAmount, kMoney.c_str())) {
    NiLogger(kLogChannel, "[FranYesNoMsgBox] text %d does not take the fee\n", kFeeText);
    return;
  }
  if (IPilotRegistry::CurrentPlayerUnit() == nullptr) return;
  ShowYesNoMsgBox(kText, kOwner, kBoxType, 0, true);
}

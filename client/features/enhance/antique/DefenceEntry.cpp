/*
 * Sends three defence requests without a body, turns their answers into script calls and a chat
 * line, and fills the fatigue panel. Scripts come in through the functions bound in
 * RegisterScript, while server answers come in through RecvPacket, which looks at the packet type
 * alone. No state is kept between calls: the player, the window, the inventory and the clock's
 * settings are looked up afresh each time.
 */
#include "client/features/enhance/antique/DefenceEntry.h"

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/text/vstring.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdClientSwitches.h"
#include "client/features/enhance/common/EnhancePlayer.h"
#include "client/features/party/PartyChecks.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/icon/UIItemRequests.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/CUnit.h"
#include "xui/manager/CXUI_Manager.h"

namespace DefenceEntry {
namespace {

constexpr uint16_t PT_C_M_REQ_OPEN_DEFENCE_WINDOW = 15900;
constexpr uint16_t PT_M_C_ANS_OPEN_DEFENCE_WINDOW = 15901;
constexpr uint16_t PT_C_M_REQ_ENTER_DEFENCE = 15902;
constexpr uint16_t PT_M_C_ANS_ENTER_DEFENCE = 15903;
constexpr uint16_t PT_C_M_REQ_CANCLE_DEFENCE = 15904;
constexpr uint16_t PT_M_C_ANS_CANCLE_DEFENCE = 15905;
constexpr uint16_t kFatigueAbil = 65101;
constexpr size_t kMaxFatigueSetting = 6;
constexpr int32_t kFatigueText = 750022;
constexpr int32_t kCancelledText = 750040;
constexpr int32_t kNoRestoreItemText = 750039;
constexpr uint32_t kGreyLabel = 0xFF959595u;
constexpr uint32_t kLitLabel = 0xFFFFFFFFu;
constexpr uint8_t kSystemChat = 11;

// The step number is appended to this, so step 5 looks for the control FRM_EXP_TEXT5.
const std::wstring kLabelPrefix = L"FRM_EXP_TEXT";

void Send(uint16_t usType) { g_kNetwork.SendPacket(Kt::Stream(usType)); }

}  // namespace

int32_t GetDefenceFatigue() {
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  // Without a player unit the answer is 0, which a caller cannot tell from a player with no
  // fatigue.
  return pkPlayer != nullptr ? pkPlayer->GetAbil(kFatigueAbil) : 0;
}

int32_t GetMaxDefenceFatigue() {
  return Kt::TSingleton<QdGameClock>::Instance().GetRealmTime().aiValue[kMaxFatigueSetting];
}

// One step is 200 fatigue and the cast drops the fraction: 199 gives 0, 1000 gives 1000 / 2000 *
// 10 = 5 and 2000 gives 10. Nothing is clamped, so 2200 gives 11.
int32_t FatigueStep(int32_t iFatigue) { return static_cast<int32_t>(static_cast<float>(iFatigue) / 2000.0f * 10.0f); }

std::string CallDefenceFatigueWindow(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  if (pkWindow == nullptr) return std::string();
  // All labels are greyed first, or the one lit by an earlier call would stay lit beside the new
  // one. The loop ends at the first missing number, so the labels must be numbered from 0 without
  // a gap.
  for (int32_t i = 0;; ++i) {
    XUI::CXUI_Wnd* pkLabel = pkWindow->GetControl(kLabelPrefix + std::to_wstring(i));
    if (pkLabel == nullptr) break;
    pkLabel->SetFontColor(kGreyLabel);
  }
  const int32_t iFatigue = GetDefenceFatigue();
  XUI::CXUI_Wnd* pkLabel = pkWindow->GetControl(kLabelPrefix + std::to_wstring(FatigueStep(iFatigue)));
  XUI::CXUI_Wnd* pkText = pkWindow->GetControl(L"FRM_FATIGUE_TEXT");
  // The greying has already happened here, so a step without a label leaves the whole row grey and
  // returns an empty string.
  if (pkLabel == nullptr || pkText == nullptr) return std::string();
  // The label's own text supplies the percentage. Cutting it at the sign keeps repeated calls from
  // adding a second one: "50%" becomes "50" and is written back as "50%"; a text without the sign
  // is taken whole.
  const std::wstring kPer = pkLabel->Text().substr(0, pkLabel->Text().find(L'%'));
  pkText->VSetText(Kt::vstring(TTW(kFatigueText)).Replace(L"#FP#", iFatigue).Replace(L"#PER#", kPer).str());
  pkLabel->SetFontColor(kLitLabel);
  pkLabel->VSetText(kPer + L"%");
  return MB(kPer + L"%");
}

void Send_PT_C_M_REQ_OPEN_DEFENCE_WINDOW() {
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  if (pkPlayer == nullptr || XUI::CXUI_Manager::Instance().FindActive(L"FRM_CREATE_DEFENCE") == nullptr) return;
  if (!PartyChecks::IsInParty() || !PartyChecks::IsPartyMaster(pkPlayer->GetID())) return;
  Send(PT_C_M_REQ_OPEN_DEFENCE_WINDOW);
}

void Send_PT_C_M_REQ_ENTER_DEFENCE() { Send(PT_C_M_REQ_ENTER_DEFENCE); }

void Send_PT_C_M_REQ_CANCLE_DEFENCE() { Send(PT_C_M_REQ_CANCLE_DEFENCE); }

void UseRestoreItem(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkIcon = kWindow.GetWnd() != nullptr ? kWindow.GetWnd()->GetControl(L"ICN_ITEM") : nullptr;
  int32_t iItemNo = 0;
  // Without a window, an icon or stored data the number is 0, and the count below is still asked
  // with it.
  if (pkIcon == nullptr || !pkIcon->CopyCustomDataTo(&iItemNo, sizeof iItemNo)) iItemNo = 0;
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkInventory == nullptr) return;
  if (pkInventory->GetTotalCount(iItemNo, true) < 1) {
    AddChatLine(kSystemChat, TTW(kNoRestoreItemText));
    return;
  }
  SItemPos kPosition;
  QdBase_Item kItem;
  // The second look-up only confirms that an item can be read at the found place; the request
  // itself needs just the position.
  if (pkInventory->GetFirstItem(iItemNo, kPosition, true, false) != Kt::S_OK ||
      !EnhancePlayer::ItemAt(*pkInventory, kPosition, kItem)) {
    return;
  }
  SendItemUse(kPosition);
}

int32_t GetHideDamageStageNo() { return ClientSwitches().iHiddenDamageStage; }

bool RecvPacket(uint16_t usType, Kt::Stream&) {
  // The answers' contents are not read, so the length of a packet plays no part and a known type
  // is accepted whatever follows it.
  switch (usType) {
    case PT_M_C_ANS_OPEN_DEFENCE_WINDOW: CallScript("CallDefenceModEnter"); return true;
    case PT_M_C_ANS_ENTER_DEFENCE: CallScript("InitDefenceMode7DelayTime"); return true;
    case PT_M_C_ANS_CANCLE_DEFENCE:
      AddChatLine(kSystemChat, TTW(kCancelledText));
      CallScript("InitF7EnterTime");
      return true;
    default: return false;
  }
}

void RegisterScript(lua_State* L) {
  // The quoted names are what scripts call, so renaming one breaks its callers without a build
  // error.
  lua_tinker::def(L, "GetDefenceFatigue", &GetDefenceFatigue);
  lua_tinker::def(L, "GetMaxDefenceFatigue", &GetMaxDefenceFatigue);
  lua_tinker::def(L, "CallDefenceFatigueWindow", &CallDefenceFatigueWindow);
  lua_tinker::def(L, "Send_PT_C_M_REQ_OPEN_DEFENCE_WINDOW", &Send_PT_C_M_REQ_OPEN_DEFENCE_WINDOW);
  lua_tinker::def(L, "Send_PT_C_M_REQ_ENTER_DEFENCE", &Send_PT_C_M_REQ_ENTER_DEFENCE);
  lua_tinker::def(L, "Send_PT_C_M_REQ_CANCLE_DEFENCE", &Send_PT_C_M_REQ_CANCLE_DEFENCE);
  lua_tinker::def(L, "UseRestoreItem", &UseRestoreItem);
  lua_tinker::def(L, "GetHideDamageStageNo", &GetHideDamageStageNo);
}

}  // namespace DefenceEntry

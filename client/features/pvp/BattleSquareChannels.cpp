/*
 * Turns a channel's state into messages for the player and builds the join window from the
 * server's channel list. The two entry points are independent: AnnounceChannel() works from one
 * channel record, OpenJoinWindow() from a packet. In the first, the state number selects the text
 * and timer script, and in the second it decides whether a channel stays in the list. Missing
 * windows or controls are skipped or end the call early.
 */
#include "client/features/pvp/BattleSquareChannels.h"

#include <string>

#include "base/text/Stream.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/pvp/QdBattleSquare.h"
#include "client/features/pvp/SBSChannelInfo.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/ui/QdUIScene.h"
#include "client/world/objects/IWorld.h"
#include "client/world/objects/WorldGroundState.h"
#include "rules/content/SBSGroundInfo.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

constexpr uint8_t kChannelLogMode = 11;
// Grounds whose players get no blinking PvP button.
constexpr int32_t kNoBlinkGrounds = 26850 | 5;
constexpr uint32_t kBlinkTime = 180000;
constexpr uint32_t kBlinkInterval = 100;

// The channel's timing text by state; false for state 5, which tells
// nothing. The seconds passed to the time-count script come back in
// iSeconds.
bool ChannelTexts(const SBSChannelInfo& kChannel, std::wstring& kFirst, std::wstring& kSecond, int64_t& iSeconds) {
  // The caller must have made sure that there is a world, as state 1 uses it unchecked.
  const IWorld* pkWorld = IWorld::GetCurrent();
  kFirst = FormatTTW(460041, 0, TTW(kChannel.iNameTextNo));
  iSeconds = kChannel.i64Seconds;
  switch (kChannel.iState) {
    case 1:
      // Before the start the seconds are negative. From -60 on they are shown as seconds; earlier
      // ones become minutes by 1 - iSeconds / 60, so -61 gives 1 + 1 = 2.
      if (iSeconds >= -60) {
        kSecond = FormatTTW(460044, 0, static_cast<int32_t>(-iSeconds));
      } else {
        kSecond = FormatTTW(460043, 0, static_cast<int32_t>(1 - iSeconds / 60));
      }
      if (pkWorld->IsGroundAttr(IWorld::kBattleSquareGround)) {
        CallScript("CallBattleSquareTimer", static_cast<int32_t>(-iSeconds), false);
      }
      return true;
    case 2:
    case 3:
      // These states have no countdown: the script gets 0 and the text with the channel's name is
      // replaced by a general one.
      iSeconds = 0;
      kFirst = TTW(460063);
      kSecond = TTW(kChannel.iState == 2 ? 460042 : 460045);
      return true;
    case 4: {
      const int64_t iMinutes = iSeconds / 60;
      // Up to 60 the seconds themselves are shown. From 61 to 959 it is whole minutes plus one, so
      // 61 gives 2 and 959 gives 16; from 960 on a text without a number is used.
      if (iMinutes > 15) {
        kSecond = TTW(460046);
      } else if (iSeconds < 61) {
        kSecond = FormatTTW(460048, 0, static_cast<int32_t>(iSeconds));
      } else {
        kSecond = FormatTTW(460047, 0, static_cast<int32_t>(iMinutes + 1));
      }
      if ((GetWorldGroundState() & 1) != 0) CallScript("CallBattleSquareTimer", static_cast<int32_t>(iSeconds), true);
      return true;
    }
    case 5:
      return false;
    // An unknown state still counts as announced, with the name alone and the seconds as received.
    default:
      return true;
  }
}

void BlinkPvPButton() {
  // Does nothing while the system menu is not open.
  XUI::CXUI_Wnd* pkMenu = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_SYSTEMMENU");
  XUI::CXUI_Wnd* pkButton = pkMenu != nullptr ? pkMenu->GetControl(L"BTN_PVP") : nullptr;
  if (pkButton == nullptr) return;
  pkButton->SetTwinkle(true);
  pkButton->SetTwinkleTime(kBlinkTime);
  pkButton->SetTwinkleInterval(kBlinkInterval);
}

void SetControlText(XUI::CXUI_Wnd& kRow, const wchar_t* pcId, const std::wstring& kText) {
  if (XUI::CXUI_Wnd* pkControl = kRow.GetControl(pcId)) pkControl->VSetText(kText);
}

// With the debug-text option the ground's number follows its name.
std::wstring ChannelName(const SBSGroundInfo& kGround) {
  std::wstring kName = TTW(static_cast<int32_t>(kGround.uiNameTextNo));
  // The hook may be unset, which counts as the option being off.
  const auto& fnDebugText = ActorServices::Get().debugText;
  if (fnDebugText && fnDebugText()) kName += L" (I:" + std::to_wstring(kGround.uiGroundNo) + L")";
  return kName;
}

// The join button's text and whether it takes the player.
void FillJoinButton(XUI::CXUI_Wnd& kRow, int32_t iState, uint32_t uiMembers, const SBSGroundInfo& kGround) {
  XUI::CXUI_Wnd* pkButton = kRow.GetControl(L"BTN_JOIN");
  if (pkButton == nullptr) return;
  int32_t iText = 460016;
  bool bJoinable = false;
  // A full channel keeps the refusing text even in an open state: with a maximum of 10, 9 members
  // still leave room and 10 do not.
  if ((iState == 2 || iState == 4) && uiMembers < kGround.uiMaxMembers) {
    iText = iState == 2 ? 460040 : 460015;
    bJoinable = true;
  }
  // Checked last so that a wrong level overrides an open channel; both limits are themselves
  // allowed. Without a player unit the level is not checked.
  if (const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit()) {
    const int64_t iLevel = pkPlayer->GetAbil(1);
    if (iLevel > kGround.uiMaxLevel || iLevel < kGround.uiMinLevel) {
      iText = 460016;
      bJoinable = false;
    }
  }
  pkButton->VSetText(TTW(iText));
  pkButton->SetEnable(bJoinable);
  // The button carries its ground number, which tells the rows apart when one is pressed.
  pkButton->SetCustomData(&kGround.uiGroundNo, sizeof(kGround.uiGroundNo));
}

}  // namespace

void AnnounceChannel(const SBSChannelInfo& kChannel) {
  const IWorld* pkWorld = IWorld::GetCurrent();
  // Has to come before ChannelTexts(), which relies on a world.
  if (pkWorld == nullptr) return;
  std::wstring kFirst;
  std::wstring kSecond;
  int64_t iSeconds = 0;
  if (!ChannelTexts(kChannel, kFirst, kSecond, iSeconds)) return;
  AddChatLine(kChannelLogMode, kFirst + kSecond, ChatLineFlags{true, 4, true, false, false});
  CallScript("Check_BSTimeCount", static_cast<int32_t>(iSeconds));
  if (!pkWorld->IsGroundAttr(kNoBlinkGrounds) && QdBattleSquare::Instance().IsChannelJoinable(kChannel.iChannel)) {
    BlinkPvPButton();
  }
}

uint32_t OpenJoinWindow(Kt::Stream& kPacket) {
  const std::wstring kWindowId = L"FRM_BATTLE_SQUARE_JOIN";
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Activate(kWindowId, false, L"");
  if (pkWindow == nullptr) return 0;
  TheUIScene().RegistPositionBoundWnd(kWindowId, L"CloseUI");
  // The cast also gives null for a missing control, so one check covers both an absent list and a
  // control of another type.
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LST_CHANNEL"));
  if (pkList == nullptr) return 0;
  pkList->ClearList();
  uint32_t uiCount = 0;
  // The size is that of one entry as the loop reads it: state, member count and ground header. It
  // has to change together with those reads.
  if (!kPacket.PopCount(uiCount, sizeof(int32_t) + sizeof(uint32_t) + SBSGroundInfo::kHeaderSize)) return 0;
  for (uint32_t i = 0; i < uiCount; ++i) {
    int32_t iState = 0;
    uint32_t uiMembers = 0;
    SBSGroundInfo kGround;
    // On a short packet the rows filled so far stay, and the number of complete entries is
    // returned.
    if (!kPacket.Pop(iState) || !kPacket.Pop(uiMembers) || !kGround.ReadHeader(kPacket)) return i;
    XUI::tagListItem* pkItem = pkList->AddItem(std::wstring(), 0);
    // The entry has been read in full by now, so skipping its row leaves the packet at the start
    // of the next one.
    if (pkItem == nullptr || pkItem->pWnd == nullptr) continue;
    XUI::CXUI_Wnd& kRow = *pkItem->pWnd;
    SetControlText(kRow, L"SFRM_CHANNEL_BG", ChannelName(kGround));
    SetControlText(kRow, L"SFRM_JOINLV_BG", FormatTTW(460022, 0, kGround.uiMinLevel, kGround.uiMaxLevel));
    SetControlText(kRow, L"SFRM_MEMBER_BG",
                   L"(" + std::to_wstring(uiMembers) + L"/" + std::to_wstring(kGround.uiMaxMembers) + L")");
    FillJoinButton(kRow, iState, uiMembers, kGround);
    // Channels that take nobody are filled and then taken off the list.
    if (iState != 2 && iState != 4) pkList->DeleteItem(pkItem);
  }
  // Counts entries read, including those without a row or taken off the list, so it can exceed the
  // rows shown.
  return uiCount;
}

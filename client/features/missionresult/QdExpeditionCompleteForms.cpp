// The expedition screen's blocks: the best team, player and supporter, the
// rewards of one expedition team, the notice of a won tender and the
// places the blocks rest at when the screen closes.
#include <string>

#include "base/text/vstring.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/expedition/QdClientExpeditionMgr.h"
#include "client/features/missionresult/QdExpeditionComplete.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/UIMissionItemGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "platform/crt/Format.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

constexpr int32_t kTeamText = 710027;
constexpr int32_t kDamageText = 710038;
constexpr int32_t kHealingText = 710039;
constexpr int32_t kEarnedText = 700033;
constexpr int32_t kEarnedTailText = 720047;
constexpr int32_t kExpeditionTeams = 4;

// Null in gives null out, so lookups can be nested without a check at each level.
XUI::CXUI_Wnd* ExpeditionChild(const XUI::CXUI_Wnd* pkParent, const std::wstring& kId) {
  return pkParent != nullptr ? pkParent->GetControl(kId) : nullptr;
}

void SetExpeditionText(XUI::CXUI_Wnd* pkWnd, const std::wstring& kText) {
  if (pkWnd != nullptr) pkWnd->VSetText(kText);
}

// The text with its one mark replaced by the value.
std::wstring MarkedText(int32_t iTextNo, const wchar_t* pcMark, uint32_t uiValue) {
  // With 1200 as the value, a text holding #DP# shows 1200 in that place.
  Kt::vstring kText(TTW(iTextNo));
  kText.Replace(pcMark, std::to_wstring(uiValue));
  return kText.str();
}

// The expedition member's name; empty for an unknown or null GUID.
std::wstring ExpeditionMemberName(const Kt::GUID& kGuid) {
  tagExpeditionMember kMember;
  if (kGuid.IsNull() || !QdClientExpeditionMgr::Instance().FindMember(kGuid, kMember)) return std::wstring();
  return kMember.Name;
}

// The highest team whose check mark is set; 0 for none.
int32_t CheckedExpeditionTeam(const XUI::CXUI_Wnd* pkReward) {
  int32_t iTeam = 0;
  // Runs to the end so that a later mark wins: with teams 1 and 3 checked the result is 3. A
  // control that is missing or is no check button counts as unchecked.
  for (int32_t i = 1; i <= kExpeditionTeams; ++i) {
    const auto* pkCheck = dynamic_cast<const XUI::CXUI_CheckButton*>(ExpeditionChild(pkReward, L"CHK_TEAM" + std::to_wstring(i)));
    if (pkCheck != nullptr && pkCheck->GetCheckState()) iTeam = i;
  }
  return iTeam;
}

void MoveExpeditionBlock(XUI::CXUI_Wnd* pkBlock, int32_t x) {
  if (pkBlock == nullptr) return;
  pkBlock->VSetLocation(x, pkBlock->Location().y, true);
  // Hidden as well as moved; OpenForm and ShowResultBlock make the blocks visible again.
  pkBlock->VVisible(false);
}

}  // namespace

void QdExpeditionComplete::FillBest(XUI::CXUI_Wnd* pkForm) {
  XUI::CXUI_Wnd* pkBest = ExpeditionChild(pkForm, L"FRM_EXPEDITION_BEST");
  if (pkBest == nullptr) return;
  XUI::CXUI_Wnd* pkTeam = ExpeditionChild(pkBest, L"FRM_BESTTEAM");
  // Team and player texts are written only when the result has a value, so otherwise the controls
  // keep the text they had. The supporter's below are written either way and go blank instead.
  if (m_kBest.iTeam != 0) SetExpeditionText(ExpeditionChild(pkTeam, L"FRM_TEAM"), std::to_wstring(m_kBest.iTeam) + TTW(kTeamText));
  if (m_kBest.uiTeamDamage != 0)
    SetExpeditionText(ExpeditionChild(pkTeam, L"FRM_DP"), MarkedText(kDamageText, L"#DP#", m_kBest.uiTeamDamage));
  XUI::CXUI_Wnd* pkPlayer = ExpeditionChild(pkBest, L"FRM_BESTPLAYER");
  const std::wstring kPlayerName = ExpeditionMemberName(m_kBest.kPlayer);
  if (!kPlayerName.empty()) SetExpeditionText(ExpeditionChild(pkPlayer, L"FRM_PLAYER"), kPlayerName);
  if (m_kBest.uiPlayerDamage != 0)
    SetExpeditionText(ExpeditionChild(pkPlayer, L"FRM_DP"), MarkedText(kDamageText, L"#DP#", m_kBest.uiPlayerDamage));
  XUI::CXUI_Wnd* pkSupporter = ExpeditionChild(pkBest, L"FRM_BESTSUPPORTER");
  if (pkSupporter == nullptr) return;
  SetExpeditionText(ExpeditionChild(pkSupporter, L"FRM_SUPPORTER"), ExpeditionMemberName(m_kBest.kSupporter));
  SetExpeditionText(ExpeditionChild(pkSupporter, L"FRM_HP"),
                    m_kBest.uiSupporterHealing != 0 ? MarkedText(kHealingText, L"#HP#", m_kBest.uiSupporterHealing)
                                                    : std::wstring());
}

void QdExpeditionComplete::FillRewardList(XUI::CXUI_Wnd* pkForm) {
  XUI::CXUI_Wnd* pkReward = ExpeditionChild(pkForm, L"FRM_EXPEDITION_REWARD");
  if (pkReward == nullptr) return;
  const int32_t iTeam = CheckedExpeditionTeam(pkReward);
  // With no team checked the rows stay as they stand; the list is cleared only past this point.
  if (iTeam == 0) return;
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(ExpeditionChild(pkReward, L"LST_EXPEDITION_REWARD"));
  if (pkList == nullptr) return;
  pkList->ClearList();
  // The list is already cleared, so outside an expedition it stays empty.
  if (!IsInExpedition()) return;
  Kt::GUID kPlayer;
  QdPilotMan::Get().GetPlayerPilotGuid(kPlayer);
  // Rows come from the current expedition, bonus items from the stored result, matched by GUID. A
  // member absent from the result still gets a row, with no items set here; one who is no longer
  // in the expedition gets none.
  for (const tagExpeditionMember& kMember : QdClientExpeditionMgr::Instance().GetContMember()) {
    if (kMember.Team != iTeam) continue;
    XUI::tagListItem* pkItem = pkList->AddItem(kMember.Name, 0);
    if (pkItem == nullptr || pkItem->pWnd == nullptr) continue;
    XUI::CXUI_Wnd* pkRow = pkItem->pWnd;
    pkRow->SetOwnerGuid(kMember.CharGuid);
    SetExpeditionText(ExpeditionChild(pkRow, L"FRM_USER_ID"), kMember.Name);
    if (XUI::CXUI_Wnd* pkHighlight = ExpeditionChild(pkRow, L"FRM_HIGHLIGHT"))
      pkHighlight->VVisible(kMember.CharGuid == kPlayer);
    for (const SExpeditionMemberResult& kResult : m_kMembers) {
      if (kResult.kGuid != kMember.CharGuid) continue;
      for (size_t k = 0; k < kResult.kBonusItems.size(); ++k) {
        // Bonus frames count from 0, FRM_BONUS0 first, unlike the team marks, which start at 1.
        // Items beyond the frames a row has are passed over.
        XUI::CXUI_Wnd* pkIcon = ExpeditionChild(ExpeditionChild(pkRow, L"FRM_BONUS" + std::to_wstring(k)), L"IMG_BONUS");
        if (pkIcon == nullptr) continue;
        // The item is attached first, because the draw call is handed only the window.
        lwUIWnd(pkIcon).SetCustomDataAsSItem(kResult.kBonusItems[k]);
        UIMissionItemGlobals::DrawMissionRewardItem(lwUIWnd(pkIcon));
      }
      // The first result with the member's GUID is used; a duplicate further on is ignored.
      break;
    }
  }
}

void QdExpeditionComplete::ShowEarnedNotice() {
  // The name is also empty when ReadWinner did not find the winner among the members, so no notice
  // appears then either.
  if (m_kWinnerName.empty()) return;
  XUI::CXUI_Wnd* pkNotice =
      XUI::CXUI_Manager::Instance().Activate(L"FRM_NOTIFY_EARN_INGACHA_ITEM", false, std::wstring());
  if (pkNotice == nullptr) return;
  // The format yields {C=0xffffffff/}, which goes in front of the winner's name.
  pkNotice->VSetText(crt::Format(L"{C=%#x/}", 0xffffffffu) + m_kWinnerName + TTW(kEarnedText) + TTW(kEarnedTailText));
}

// The result in the middle, best and rewards right of the screen, the
// tender left of it; all hidden.
void QdExpeditionComplete::ParkBlocks() {
  const int32_t iScreen = XUI::Globals().screenSize.x;
  // The same centre as half of screen minus width, apart from rounding: with 1024 and 400 both
  // give 312, while a width of 401 gives 312 here and 311 in OpenForm.
  if (XUI::CXUI_Wnd* pkResult = ExpeditionChild(m_pkForm, L"FRM_EXPEDITION_RESULT"))
    MoveExpeditionBlock(pkResult, iScreen - (iScreen + pkResult->Width()) / 2);
  if (XUI::CXUI_Wnd* pkBest = ExpeditionChild(m_pkForm, L"FRM_EXPEDITION_BEST")) {
    MoveExpeditionBlock(pkBest, iScreen);
    if (XUI::CXUI_Wnd* pkBonus = ExpeditionChild(pkBest, L"IMG_BONUS")) pkBonus->VVisible(false);
  }
  MoveExpeditionBlock(ExpeditionChild(m_pkForm, L"FRM_EXPEDITION_REWARD"), iScreen);
  if (XUI::CXUI_Wnd* pkTender = ExpeditionChild(m_pkForm, L"FRM_EXPEDITION_TENDER")) {
    // Back at its layout height, where the next result brings it down to.
    if (m_bTenderRaised) pkTender->VSetLocation(pkTender->Location().x, m_iTenderHomeY, true);
    // While the flag is set, OpenForm does not take the tender's current height as its home.
    // Clearing it once the height is restored lets the next OpenForm read it again, and
    // LeaveBlocks can park on each frame of its second half without restoring it twice.
    m_bTenderRaised = false;
    MoveExpeditionBlock(pkTender, -pkTender->Width());
  }
}

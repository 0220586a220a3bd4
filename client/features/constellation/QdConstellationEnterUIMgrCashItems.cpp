// The entrance cash item, which waives the entry conditions, and the bonus
// cash item, which buys further turns of the reward roulette.
#include <string>

#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/constellation/ConstellationUI.h"
#include "client/features/constellation/IConstellationWorld.h"
#include "client/features/constellation/QdConstellationEnterUIMgr.h"
#include "client/features/party/PartyChecks.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/script/InterfaceText.h"
#include "rules/items/ItemNameText.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Button.h"

namespace {

// Finds the cash item the player can spend on entering, registers or releases it from the info
// panel, and works out whether the inventory covers another roulette turn. The entrance side looks
// up its table by the current ground and keeps the choice in m_iRegisteredEntranceItem, where 0
// means none. The bonus side looks up its table by the mission record, so that record has to be
// filled first. ResetBonus or RefreshBonus must run before RequestAddReward, which trusts the
// stored result and does not count again.
constexpr int32_t kRegisteredText = 798904;
constexpr int32_t kNeedLabelText = 798821;
constexpr int32_t kHaveLabelText = 798822;
constexpr int32_t kLabelSeparatorText = 3308;
constexpr uint8_t kRegisteredLogMode = 11;
constexpr size_t kBigCashParty = 3;

bool PanelComplete(const XUI::CXUI_Wnd* pkInfo) {
  using constellationui::Child;
  return Child(pkInfo, L"BTN_DEREG") != nullptr && Child(pkInfo, L"BTN_REG") != nullptr &&
         Child(pkInfo, L"SFRM_CASH_KEY_ITEM") != nullptr;
}

}  // namespace

// Walks the list from its end, so the last listed item held in sufficient number wins. Returns 0
// when nothing qualifies. iFirstItem stays untouched if the ground has no items, which is why the
// callers start it at 0.
int32_t QdConstellationEnterUIMgr::FindEntranceCashItem(int32_t& iFirstItem) const {
  const auto kEntry = m_kEntranceCashItems.find(World().GetNowGroundNo());
  if (kEntry == m_kEntranceCashItems.end() || kEntry->second.kItemNo.empty()) return 0;
  const std::vector<int32_t>& kItems = kEntry->second.kItemNo;
  // Set before the player and party checks, so the panel still has an item to show in grey when
  // the result is 0.
  iFirstItem = kItems.front();
  CUnit* pkPlayer = constellationui::PlayerUnit();
  const QdInventory* pkInven = pkPlayer != nullptr ? pkPlayer->GetInven() : nullptr;
  if (pkInven == nullptr) return 0;
  int32_t iNeed = 1;
  if (PartyChecks::IsInParty()) {
    if (!PartyChecks::IsPartyMaster(pkPlayer->GetID())) return 0;
    // A party of 2 needs one item, a party of 3 needs two of the same number; counts of different
    // items are not added up.
    if (QdClientPartyMgr::Instance().GetMemberCount() >= kBigCashParty) iNeed = 2;
  }
  for (auto kItem = kItems.rbegin(); kItem != kItems.rend(); ++kItem) {
    if (pkInven->GetTotalCount(*kItem, true) >= iNeed) return *kItem;
  }
  return 0;
}

void QdConstellationEnterUIMgr::SetCashKeyItemPanel(XUI::CXUI_Wnd* pkInfo, bool bEnable) const {
  using constellationui::Child;
  using constellationui::ShowChild;
  if (!PanelComplete(pkInfo) || Child(pkInfo, L"FRM_TEXT_CASH_ITEM") == nullptr) return;
  XUI::CXUI_Wnd* pkPanel = Child(pkInfo, L"SFRM_CASH_KEY_ITEM");
  pkPanel->VVisible(bEnable);
  if (!bEnable) {
    ShowChild(pkInfo, L"BTN_DEREG", false);
    ShowChild(pkInfo, L"BTN_REG", false);
    ShowChild(pkInfo, L"FRM_TEXT_CASH_ITEM", false);
    return;
  }
  XUI::CXUI_Wnd* pkIcon = Child(pkPanel, L"ICN_ITEM");
  if (pkIcon == nullptr) return;
  // A registered item is shown without another look at the inventory, and FRM_TEXT_CASH_ITEM stays
  // as it was.
  if (m_iRegisteredEntranceItem > 0) {
    constellationui::SetIconItem(pkIcon, m_iRegisteredEntranceItem);
    pkIcon->SetGrayScale(false);
    ShowChild(pkInfo, L"BTN_REG", false);
    ShowChild(pkInfo, L"BTN_DEREG", true);
    return;
  }
  pkIcon->ClearCustomData();
  int32_t iFirst = 0;
  const bool bHeld = FindEntranceCashItem(iFirst) >= 1;
  ShowChild(pkInfo, L"FRM_TEXT_CASH_ITEM", bHeld);
  ShowChild(pkInfo, L"BTN_REG", bHeld);
  constellationui::SetIconItem(pkIcon, iFirst);
  pkIcon->SetGrayScale(true);
  ShowChild(pkInfo, L"BTN_DEREG", false);
}

bool QdConstellationEnterUIMgr::UseEntranceCashItem(XUI::CXUI_Wnd* pkInfo, bool bUse) {
  using constellationui::Child;
  if (pkInfo == nullptr) return false;
  int32_t iFirst = 0;
  // The search runs for registering and releasing alike and overwrites the stored choice. If it
  // finds nothing, the field is already 0 when false is returned and the buttons are not touched.
  m_iRegisteredEntranceItem = FindEntranceCashItem(iFirst);
  if (m_iRegisteredEntranceItem == 0) return false;
  XUI::CXUI_Wnd* pkIcon = Child(Child(pkInfo, L"SFRM_CASH_KEY_ITEM"), L"ICN_ITEM");
  if (!PanelComplete(pkInfo) || pkIcon == nullptr) return false;
  Child(pkInfo, L"BTN_DEREG")->VVisible(bUse);
  Child(pkInfo, L"BTN_REG")->VVisible(!bUse);
  pkIcon->SetGrayScale(!bUse);
  if (!bUse) {
    m_iRegisteredEntranceItem = 0;
    return true;
  }
  // The copy writes straight into the member, so only data of exactly its size is taken; that
  // number then replaces the one just found.
  if (pkIcon->GetCustomDataSize() == sizeof(int32_t)) {
    pkIcon->CopyCustomDataTo(&m_iRegisteredEntranceItem, sizeof m_iRegisteredEntranceItem);
  }
  std::wstring kName;
  if (GetItemNameFromTable(m_iRegisteredEntranceItem, kName)) {
    SChatLog kLine(kRegisteredLogMode);
    QdChatMgrClient::Instance().AddLogMessage(kLine, constellationui::Replaced(kRegisteredText, L"#ITEM#", kName),
                                              true, 0, 1, 0, 0);
  }
  return true;
}

const tagConstellationBonusCashItem* QdConstellationEnterUIMgr::BonusEntry() const {
  const auto kEntry = m_kBonusCashItems.find(m_kMission.kHead.iValue1);
  return kEntry != m_kBonusCashItems.end() ? &kEntry->second : nullptr;
}

// Turn 1 needs one item; turn n the (n - 1)th count, counted from 0.
bool QdConstellationEnterUIMgr::CalcBonusCashItem(int32_t& iItem, int32_t& iNeed, int32_t& iHave) const {
  const tagConstellationBonusCashItem* pkEntry = BonusEntry();
  CUnit* pkPlayer = constellationui::PlayerUnit();
  const QdInventory* pkInven = pkPlayer != nullptr ? pkPlayer->GetInven() : nullptr;
  if (pkEntry == nullptr || pkInven == nullptr) return false;
  iItem = 0;
  iNeed = 1;
  iHave = 1;
  // On turn 3 the list must hold at least three counts, and kItemCount[2] is the number needed.
  // kItemCount[0] is never read here, since turn 1 keeps the preset 1.
  if (m_iRewardTurn > 1) {
    if (pkEntry->kItemCount.size() < static_cast<size_t>(m_iRewardTurn)) return false;
    iNeed = pkEntry->kItemCount[static_cast<size_t>(m_iRewardTurn - 1)];
  }
  // The first item with enough pieces wins. If none has enough, the outputs keep the last item
  // tried and its count.
  for (int32_t iNo : pkEntry->kItemNo) {
    iItem = iNo;
    iHave = pkInven->GetTotalCountInBags(iNo);
    if (iHave >= iNeed) return true;
  }
  return false;
}

// Unlike RefreshBonus, this also picks the item to show, and it zeroes the three numbers on
// failure. Without a table entry the shown item keeps its former value.
void QdConstellationEnterUIMgr::ResetBonus() {
  if (const tagConstellationBonusCashItem* pkEntry = BonusEntry()) {
    m_iBonusItemShown = pkEntry->kItemNo.empty() ? 0 : pkEntry->kItemNo.front();
  }
  m_bBonusPossible = CalcBonusCashItem(m_iBonusItem, m_iBonusNeed, m_iBonusHave);
  if (m_bBonusPossible) return;
  m_iBonusItem = 0;
  m_iBonusNeed = 0;
  m_iBonusHave = 0;
}

void QdConstellationEnterUIMgr::RefreshBonus() {
  // On failure the numbers keep what the calculation wrote, so the panel can show a shortfall such
  // as need 3, have 1.
  m_bBonusPossible = CalcBonusCashItem(m_iBonusItem, m_iBonusNeed, m_iBonusHave);
  UpdateBonusPanel();
}

void QdConstellationEnterUIMgr::UpdateBonusPanel() const {
  using constellationui::Child;
  XUI::CXUI_Wnd* pkResult = constellationui::OpenWindow(L"FRM_CONSTELLATION_RESULT");
  if (pkResult == nullptr) return;
  const bool bReady = m_iResultState == kResultReady;
  // The limit is 9, so turn 8 is the last one that can show the arrow and the coloured icon.
  const bool bFurther = m_iBonusItemShown != 0 && m_bBonusPossible && m_iRewardTurn < kLastRewardTurn && bReady;
  if (XUI::CXUI_Wnd* pkIcon = Child(pkResult, L"ICON_BONUS_ITEM")) {
    pkIcon->SetGrayScale(!bFurther);
    constellationui::SetIconItem(pkIcon, m_iBonusItemShown);
  }
  constellationui::ShowChild(pkResult, L"FRM_ARROW", bFurther);
  if (auto* pkClose = dynamic_cast<XUI::CXUI_Button*>(Child(pkResult, L"BTN_CANCLE"))) pkClose->VDisable(!bReady);
  const std::wstring kSeparator = TTW(kLabelSeparatorText);
  if (XUI::CXUI_Wnd* pkNeed = Child(pkResult, L"FRM_NEED")) {
    pkNeed->VSetText(TTW(kNeedLabelText) + kSeparator + std::to_wstring(static_cast<uint32_t>(m_iBonusNeed)));
  }
  if (XUI::CXUI_Wnd* pkHave = Child(pkResult, L"FRM_HAVE")) {
    pkHave->VSetText(TTW(kHaveLabelText) + kSeparator + std::to_wstring(m_iBonusHave));
  }
}

bool QdConstellationEnterUIMgr::RequestAddReward() const {
  // The same turn limit as in the panel: turn 8 passes, turn 9 is refused. True means that the
  // request went out; the stored turn and counts do not change here.
  if (!m_bBonusPossible || m_iRewardTurn > kLastRewardTurn - 1 || m_iResultState != kResultReady) return false;
  constellationui::SendEmpty(PT_C_M_REQ_CONSTELLATION_ADD_REWARD);
  return true;
}

/*
 * Runs the socket window's four jobs, chosen by m_iMenuType: 1 creates a socket, 2 removes a card,
 * 3 resets a failed socket and 4 extracts from a card. An item enters through GiveSocketItem or
 * OnDropIcon, is judged by TakeSocketItem, and gets its material lines from FillMaterial.
 * StartSpin then starts a timed wait, TickSpin sends the request when it ends, and a Recv method
 * turns the reply into text, sound and effect before EndResult empties the window. The steps share
 * m_kItem, its bag position, the material lines and the order numbers, and several getters rewrite
 * these members as they answer.
 */
#include "client/features/item_processing/socket/QdItemSocketSystemMgr.h"

#include <algorithm>

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/item_mixing/MixControls.h"
#include "client/features/item_mixing/MixEffectView.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_processing/socket/SocketSystemWnd.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/RuntimeGlobals.h"
#include "client/script/ScriptCall.h"
#include "client/ui/FitTextToWnd.h"
#include "engine/system/NiLogger.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemProcessChecks.h"
#include "rules/items/ItemSocketRules.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdInventoryUtil.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Socket states as GetSocketInfo reports them. The remaining value, 0, is a socket not yet
// created, which menu 1 looks for.
constexpr uint32_t kOpen = 1;
constexpr uint32_t kFailed = 2;
constexpr int32_t kProbabilityUseType = 41;

// Both outputs start at 0, so a lookup that writes nothing reads as a socket not yet created.
uint32_t StateOf(const QdBase_Item& kItem, int32_t iSocket) {
  uint32_t uState = 0;
  uint32_t uCard = 0;
  GetSocketInfo(kItem, iSocket, uState, uCard);
  return uState;
}

// Socket 0 is none (the rules read it as the first with a card).
bool HoldsCard(const QdBase_Item& kItem, int32_t iSocket) {
  // The range test has to come first: it keeps 0, the value for no selection, away from the rules
  // call.
  return iSocket >= 1 && iSocket <= 3 && GetCardSocketNo(kItem, iSocket) != 0;
}

bool AnySocket(const QdBase_Item& kItem, bool (*pfnTest)(const QdBase_Item&, int32_t)) {
  for (int32_t iSocket = 1; iSocket <= 3; ++iSocket) {
    if (pfnTest(kItem, iSocket)) return true;
  }
  return false;
}

bool IsFailed(const QdBase_Item& kItem, int32_t iSocket) { return StateOf(kItem, iSocket) == kFailed; }

// An empty text stays empty, so callers can test the result to see whether there is anything to
// show.
std::wstring Replaced(std::wstring kText, const wchar_t* pwcKey, const std::wstring& kValue) {
  if (!kText.empty()) ReplaceAll(kText, pwcKey, Kt::vstring(kValue));
  return kText;
}

std::wstring NumText(int32_t iTextNo, int32_t iNum) { return Replaced(TTW(iTextNo), L"#NUM#", std::to_wstring(iNum)); }

void LackMaterialBox() { CallScript("CommonMsgBoxByTextTable", 790401, 1); }

// On false the caller drops the reply at once: EndResult does not run, and the item and window
// stay as they are.
bool PopCode(Kt::Stream& kPacket, const char* pcWhat, int32_t& iCode) {
  if (kPacket.Pop(iCode)) return true;
  NiLogger(8, "[QdItemSocketSystemMgr] a socket %s result without its code", pcWhat);
  return false;
}

}  // namespace

QdItemSocketSystemMgr::QdItemSocketSystemMgr() {
  MixEffectView::Init();
  Clear(false);
}

// Records the state that UpdateResult polls. Only 0, 8 and 9 start an effect; other values, such
// as 2 or 10, are just stored, and -1 means that no result is being shown.
void QdItemSocketSystemMgr::SetResultEffect(int32_t iState) {
  m_iResultCode = iState;
  if (iState == 0) MixEffectView::ShowResult(MixEffectView::EResult::Success);
  if (iState == 8 || iState == 9) MixEffectView::ShowResult(MixEffectView::EResult::Failure);
}

// Empties the item, positions, extraction numbers and material lines. The menu type, selected
// socket, soul counts and m_iResultCode are left alone, so a result effect can outlast the Clear
// in EndResult. The NPC's GUID goes only when bAlsoNpc is set, because SendRequest still needs it
// for the next item in the same window.
void QdItemSocketSystemMgr::Clear(bool bAlsoNpc) {
  m_kResultItem = QdBase_Item(QdBase_Item::Cleared{});
  m_kItem = QdBase_Item(QdBase_Item::Cleared{});
  m_kItemGuid = Kt::GUID();
  m_kItemPos = SItemPos();
  m_kInsurancePos = SItemPos();
  m_kProbabilityPos = SItemPos();
  m_iExtractResultNo = m_iExtractBase = m_iExtractionCount = m_iExtractNeed = m_iExtractMaterialNo = 0;
  m_iExtractRegistered = m_iExtractMaterialHave = m_iExtractResultHave = m_iCardItemNo = 0;
  for (SSocketMaterial& kLine : m_akMaterial) kLine = SSocketMaterial();
  m_bInProgress = false;
  SocketSystemWnd::ResetWindow();
  m_kExplane.clear();
  if (bAlsoNpc) m_kNpcGuid = Kt::GUID();
}

void QdItemSocketSystemMgr::TakeItemOut() {
  m_kItem = QdBase_Item(QdBase_Item::Cleared{});
  SocketSystemWnd::ResetWindow();
  Clear(false);
}

// Returns 0 when the item is taken, -1 or -2 for a silent refusal, and otherwise the number of the
// text that explains the refusal. The position's x is tested as a bag kind: 1 and 4 go on to the
// item checks, 2, 3 and 7 are refused with a text, and the rest give -2.
int32_t QdItemSocketSystemMgr::TakeSocketItem(const SItemPos& kPos) {
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (MixPlayer::Unit() == nullptr || pkInven == nullptr) return -1;
  if (kPos.x == 2 || kPos.x == 3) return 790114;
  if (kPos.x == 7) return 1406;
  if (kPos.x != 1 && kPos.x != 4) {
    InitSoulCounts();
    return -2;
  }
  // This loads straight into m_kItem, so a refusal further down leaves the rejected item there
  // until SetSocketItem clears it for the results that carry a text.
  if (pkInven->GetItem(kPos, m_kItem) != 0) return -1;
  if (m_kItem.ItemNo() == kSoulItemNo || m_kItem.EnchantInfo().IsBound() || m_kItem.IsEmpty()) return 790114;
  switch (GetSocketItemState(m_kItem)) {
    case 0: break;
    case 2:
      if (m_iAttachElement != kAttachMode7) return 1497;
      InitSoulCounts();
      return -2;
    case 3: return 1409;
    default: return 790114;
  }
  m_kItemGuid = m_kItem.Guid();
  m_kResultItem = m_kItem;
  // Must be set before the lines are filled: GetSocketSystemEmpty, called from FillMaterial,
  // reloads m_kItem from this position.
  m_kItemPos = kPos;
  for (int iLine = 0; iLine < kLines; ++iLine) {
    if (!FillMaterial(iLine)) return 790114;
  }
  InitSoulCounts();
  return 0;
}

// True only when the item was taken. A text result other than 1406 also clears the window; 1406 is
// returned before m_kItem is touched, so it only warns.
bool QdItemSocketSystemMgr::SetSocketItem(const SItemPos& kPos) {
  if (m_bInProgress) {
    AddWarnDataTT(790110, false);
    return false;
  }
  if (kPos.x != 0 && kPos.y != 0) {
    SocketSystemWnd::ResetWindow();
    Clear(false);
  }
  const int32_t iResult = TakeSocketItem(kPos);
  if (iResult == 0) return true;
  // Kinds that hold no socket item take nothing.
  if (iResult == -1 || iResult == -2) return false;
  if (iResult == 1406) {
    AddWarnDataTT(1406, false);
    return false;
  }
  Clear(false);
  AddWarnDataTT(iResult, false);
  return false;
}

void QdItemSocketSystemMgr::InitSoulCounts() {
  if (GetSocketSystemEmpty()) {
    m_iSoulCreateCount = m_akMaterial[0].m_iNeedCount;
  } else if (m_iMenuType == 2) {
    m_iSoulRemoveCount = m_akMaterial[0].m_iNeedCount;
  } else {
    m_iSoulResetCount = m_akMaterial[0].m_iNeedCount;
  }
}

bool QdItemSocketSystemMgr::FillMaterial(int iLine) {
  if (m_iMenuType == 4) {
    UpdateExtractionMaterial(0, 0);
    UpdateExtractionInfo();
    SelectSocket(0);
    CallUIUpdate(0);
    return true;
  }
  int32_t iItemNo = iLine == 0 ? kSoulItemNo : GetMaterialItemNo();
  int32_t iNeed = 1;
  if (iLine == 0) {
    // Copied before GetSocketSystemEmpty runs, since that call overwrites m_kItem with a fresh
    // read from the bag.
    const QdBase_Item kItem = m_kItem;
    int32_t iOrder = 0;
    if (GetSocketSystemEmpty()) {
      iOrder = GetCreateOrder();
    } else if (m_iMenuType == 2) {
      iOrder = GetRemoveOrder();
    } else {
      iOrder = GetResetOrder();
    }
    iNeed = GetSocketNeedSoulCount(kItem, iOrder);
  }
  const QdInventory* pkInven = MixPlayer::Inventory();
  // An item number of 0 means that no material was found, and it counts as none held without
  // asking the inventory.
  const int32_t iHave = pkInven != nullptr && iItemNo != 0 ? pkInven->GetTotalCount(iItemNo, true) : 0;
  m_akMaterial[iLine] = SSocketMaterial{iLine, iItemNo, iNeed, iHave};
  return true;
}

// Entry point for a drop on one of the window's slots. Nothing is accepted during the spin,
// because the request sent at its end is built from the members a drop would change. A position
// with x of 0 is an unset one and is ignored.
void QdItemSocketSystemMgr::OnDropIcon(int32_t iGroup, const SItemPos& kPos) {
  if (m_bInProgress) {
    AddWarnDataTT(1482, false);
    return;
  }
  if (kPos.x == 0) return;
  bool bTaken = false;
  if (iGroup == kInsuranceGroup || iGroup == kProbabilityGroup) {
    bTaken = SetMaterialPos(iGroup, kPos);
  } else if (iGroup == kSocketItemGroup) {
    bTaken = SetSocketItem(kPos);
    if (bTaken) SocketSystemWnd::RefreshMaterialButtons(m_iMenuType);
  }
  if (bTaken) mixui::Show(SocketSystemWnd::Control(L"IMG_ITEM"), false);
}

// Stores only the position, not the item, and only after checking that something lies there.
// Remove and reset send the insurance position; create sends the probability position.
bool QdItemSocketSystemMgr::SetMaterialPos(int32_t iGroup, const SItemPos& kPos) {
  const QdInventory* pkInven = MixPlayer::Inventory();
  QdBase_Item kItem(QdBase_Item::Cleared{});
  if (pkInven == nullptr || pkInven->GetItem(kPos, kItem) != 0 || kItem.IsEmpty()) return false;
  if (iGroup == kInsuranceGroup) {
    m_kInsurancePos = kPos;
  } else if (iGroup == kProbabilityGroup) {
    m_kProbabilityPos = kPos;
  } else {
    return false;
  }
  return true;
}

void QdItemSocketSystemMgr::SetMaterialItem(XUI::CXUI_Wnd* pkWnd, int32_t iLine, bool bUnregister, bool bQuiet) {
  if (m_iMenuType == 4 || pkWnd == nullptr || m_kItem.IsEmpty()) return;
  if (bUnregister) {
    if (iLine == 1) m_kProbabilityPos = SItemPos();
    if (iLine == 2 || iLine == 3) m_kInsurancePos = SItemPos();
    SocketSystemWnd::SetMaterialSlotButtons(iLine, true);
    return;
  }
  const int32_t iItemNo = iLine >= 1 && iLine <= 3 ? GetMaterialItemNo() : 0;
  SItemPos kPos;
  // Takes the first matching stack in the bags. With none found, bQuiet decides whether the player
  // sees the lack-of-material box.
  if (!MixPlayer::FirstInBags(iItemNo, kPos)) {
    if (!bQuiet) LackMaterialBox();
    return;
  }
  OnDropIcon(iLine == 1 ? kProbabilityGroup : kInsuranceGroup, kPos);
  SocketSystemWnd::SetMaterialSlotButtons(iLine, false);
}

void QdItemSocketSystemMgr::SetMaterialFromUse(int32_t iLine, const SItemPos& kPos) {
  const QdInventory* pkInven = MixPlayer::Inventory();
  QdBase_Item kItem(QdBase_Item::Cleared{});
  if (pkInven == nullptr || pkInven->GetItem(kPos, kItem) != 0) return;
  if (SocketSystemWnd::Control((L"BTN_REG" + std::to_wstring(iLine)).c_str()) == nullptr) return;
  OnDropIcon(kProbabilityGroup, kPos);
  SocketSystemWnd::SetMaterialSlotButtons(iLine, false);
  FillMaterial(1);
}

void QdItemSocketSystemMgr::CallSocketItem(XUI::CXUI_Wnd* pkWnd) {
  if (m_kItem.IsEmpty()) {
    AddWarnDataTT(790115, false);
    return;
  }
  if (MixPlayer::ItemsOfUseType(kProbabilityUseType).empty()) {
    LackMaterialBox();
    return;
  }
  SetMaterialItem(pkWnd, 1, false, false);
}

// Returns 0 without a placed item or a matching material. For menu 4 the number comes from ability
// 628 of the selected card's item; the other menus look it up by socket order, so the order member
// must already be up to date.
int32_t QdItemSocketSystemMgr::GetMaterialItemNo() {
  if (m_kItem.IsEmpty() || MixPlayer::ItemDef(m_kItem.ItemNo()) == nullptr) return 0;
  if (m_iMenuType == 4) {
    const int32_t iCard = GetCardItemNo();
    return MixPlayer::ItemDef(iCard) != nullptr ? MixPlayer::ItemAbil(iCard, 628) : 0;
  }
  return GetSocketMaterialNo(m_kItem, GetMenuTypeOrder(), m_iMenuType);
}

int32_t QdItemSocketSystemMgr::GetMenuTypeOrder() const {
  switch (m_iMenuType) {
    case 1: return m_iCreateOrder;
    case 2: return m_iRemoveOrder;
    case 3: return m_iResetOrder;
    case 4: return GetExtractionOrder();
    default: return 0;
  }
}

// This getter and the next two also store their answer, which GetMenuTypeOrder returns later
// without recomputing it. Calling one for its value alone still changes the manager's state.
int32_t QdItemSocketSystemMgr::GetCreateOrder() { return m_iCreateOrder = GetCreateSocketNo(m_kItem); }

int32_t QdItemSocketSystemMgr::GetRemoveOrder() { return m_iRemoveOrder = GetCardSocketNo(m_kItem, m_iSelectOrder); }

int32_t QdItemSocketSystemMgr::GetResetOrder() { return m_iResetOrder = GetResetSocketNo(m_kItem); }

// Prefers the selected socket and falls back to the last one with a card, or 0 if there is none.
// With cards in sockets 1 and 3, selecting 1 gives 1, while selecting 2 gives 3.
int32_t QdItemSocketSystemMgr::GetExtractionOrder() const {
  int32_t iLast = 0;
  for (int32_t iSocket = 1; iSocket <= 3; ++iSocket) {
    if (!HoldsCard(m_kItem, iSocket)) continue;
    if (iSocket == m_iSelectOrder) return iSocket;
    iLast = iSocket;
  }
  return iLast;
}

// Looks only at the selected socket, without the fallback of GetExtractionOrder. The card's item
// is found from the socket number and the card value together.
int32_t QdItemSocketSystemMgr::GetCardItemNo() const {
  if (!HoldsCard(m_kItem, m_iSelectOrder)) return 0;
  uint32_t uState = 0;
  uint32_t uCard = 0;
  GetSocketInfo(m_kItem, m_iSelectOrder, uState, uCard);
  return QdInventoryUtil::FindSocketCardItem(m_iSelectOrder, static_cast<int32_t>(uCard));
}

// A refused selection leaves m_iSelectOrder as it was. Menu 3 is refused outright, and so is a
// socket without a card.
bool QdItemSocketSystemMgr::SelectSocket(int32_t iSocket) {
  if (m_iMenuType != 1 && m_iMenuType != 2 && m_iMenuType != 4) return false;
  if (!HoldsCard(m_kItem, iSocket)) return false;
  CallScript("SetSocketIndexSelect", static_cast<XUI::CXUI_Wnd*>(nullptr), iSocket);
  m_iSelectOrder = iSocket;
  return true;
}

// True only in menu 1 while at least one socket is not yet created. It is more than a query: each
// call reloads m_kItem from m_kItemPos, so edits to the member do not survive it, and some callers
// rely on that reload.
bool QdItemSocketSystemMgr::GetSocketSystemEmpty() {
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkInven == nullptr || pkInven->GetItem(m_kItemPos, m_kItem) != 0 || m_kItem.IsEmpty()) return false;
  if (m_iMenuType != 1) return false;
  for (int32_t iSocket = 1; iSocket <= 3; ++iSocket) {
    if (StateOf(m_kItem, iSocket) == 0) return true;
  }
  return false;
}

// Checks the placed item against the current menu and takes it out again, with a warning, if the
// menu has nothing to do on it. An empty slot is left without a message.
void QdItemSocketSystemMgr::CheckMenuSocketItem() {
  if (m_kItem.IsEmpty()) return;
  const bool bNoMaterial = GetMaterialItemNo() == 0;
  switch (m_iMenuType) {
    case 1: {
      // Each menu says why an item does not suit it before the lookup of
      // its material, which finds no row for a socket order of 0.
      if (StateOf(m_kItem, 1) == kOpen && StateOf(m_kItem, 2) == kOpen && StateOf(m_kItem, 3) == kOpen) {
        AddWarnDataTT(790149, false);
        TakeItemOut();
        return;
      }
      SelectSocket(1);
      const uint32_t s1 = StateOf(m_kItem, 1);
      const uint32_t s2 = StateOf(m_kItem, 2);
      const uint32_t s3 = StateOf(m_kItem, 3);
      // Sockets are created in order, each needing an open one before it. States 1, 0, 0 allow
      // socket 2; states 2, 0, 0 allow nothing, and the warning then names the failed socket that
      // GetResetSocketNo finds.
      const bool bCreatable = s1 == 0 || (s2 == 0 && s1 == kOpen) || (s3 == 0 && s2 == kOpen);
      const int32_t iFailed = GetResetSocketNo(m_kItem);
      if (!bCreatable && iFailed != 0) {
        AddWarnData(NumText(790143, iFailed), 1, true);
        TakeItemOut();
      } else if (bNoMaterial) {
        AddWarnDataTT(790114, false);
        TakeItemOut();
      }
      return;
    }
    case 2:
    case 3:
      // The menu number goes as the socket number here; whether the menu's
      // order was meant is unconfirmed.
      SelectSocket(m_iMenuType);
      if (!(m_iMenuType == 2 ? AnySocket(m_kItem, HoldsCard) : AnySocket(m_kItem, IsFailed))) {
        if (m_iMenuType == 2) SocketSystemWnd::SetExplane(790138);
        AddWarnDataTT(m_iMenuType == 2 ? 790133 : 790134, false);
        TakeItemOut();
      } else if (bNoMaterial) {
        AddWarnDataTT(790114, false);
        TakeItemOut();
      }
      return;
    case 4:
      if (!AnySocket(m_kItem, HoldsCard)) {
        SocketSystemWnd::SetExplane(790171);
        AddWarnDataTT(790170, false);
        TakeItemOut();
      } else if (bNoMaterial) {
        AddWarnDataTT(790171, false);
        SocketSystemWnd::ClearSoulDisplay();
        TakeItemOut();
      }
      return;
    default: TakeItemOut(); return;
  }
}

// The three cost methods ask the rules for the socket number directly instead of using the storing
// getters, so they stay const and do not disturb the order members.
int64_t QdItemSocketSystemMgr::GetCreateCost() const {
  if (m_kItem.IsEmpty()) return 0;
  return GetSocketNeedMoney(m_kItem, GetCreateSocketNo(m_kItem));
}

int64_t QdItemSocketSystemMgr::GetRemoveCost() const {
  if (m_kItem.IsEmpty()) return 0;
  return GetSocketNeedMoney32(m_kItem, GetCardSocketNo(m_kItem, m_iSelectOrder));
}

int64_t QdItemSocketSystemMgr::GetResetCost() const {
  if (m_kItem.IsEmpty()) return 0;
  return GetSocketNeedMoney32(m_kItem, GetResetSocketNo(m_kItem));
}

// Returns 0 when the job may start, otherwise the number of the text to show. The changed-item
// test comes first because the costs and material lines describe the item that was placed.
int32_t QdItemSocketSystemMgr::CheckOK() {
  if (IsSocketItemChanged()) return 790113;
  int64_t i64Cost = 0;
  switch (m_iMenuType) {
    case 1: i64Cost = GetCreateCost(); break;
    case 2: i64Cost = GetRemoveCost(); break;
    case 3: i64Cost = GetResetCost(); break;
    case 4: i64Cost = GetExtractionCost(); break;
    default: return 790113;
  }
  const CUnit* pkUnit = MixPlayer::Unit();
  if (pkUnit != nullptr && pkUnit->GetAbil64(MixPlayer::kMoneyAbil) < i64Cost) return 790112;
  const int32_t iShort = GetFirstShortMaterial();
  // A shortage blocks only if ShowMaterialShortage says so. In menu 1 a missing soul item gives
  // 790111, but a shortage of another material passes.
  if (iShort != 0 && ShowMaterialShortage(iShort)) return 790111;
  return 0;
}

int32_t QdItemSocketSystemMgr::GetFirstShortMaterial() {
  const bool bCreate = GetSocketSystemEmpty();
  for (int iLine = 0; iLine < kLines; ++iLine) {
    if ((iLine == 2 || iLine == 3) && bCreate) continue;
    if (iLine == 1 && !(bCreate && MixPlayer::IsPlaced(m_kProbabilityPos))) continue;
    if (!m_akMaterial[iLine].IsSatisfied()) return m_akMaterial[iLine].m_iItemNo;
  }
  return 0;
}

// The return value tells CheckOK whether the shortage stops the job. Menu 4 returns true for the
// soul item without a chat line, since its text number stays 0.
bool QdItemSocketSystemMgr::ShowMaterialShortage(int32_t iItemNo) {
  int32_t iText = 0;
  switch (m_iMenuType) {
    case 1:
      if (iItemNo != kSoulItemNo) return false;
      iText = 790406;
      break;
    case 2: iText = 790141; break;
    case 3: iText = 790142; break;
    case 4:
      if (iItemNo != kSoulItemNo) return false;
      break;
    default: return false;
  }
  const std::wstring kText = iText != 0 ? Replaced(TTW(iText), L"#ITEM#", MixPlayer::ItemName(iItemNo)) : L"";
  if (!kText.empty()) AddWarnData(kText, 1, true);
  return true;
}

// Builds the question for the current job and opens the confirm box. The item is read again from
// the bag first, so the question is about what lies there now.
void QdItemSocketSystemMgr::CallComfirmMessageBox(bool bPriority) {
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (MixPlayer::Unit() == nullptr || pkInven == nullptr || pkInven->GetItem(m_kItemPos, m_kItem) != 0) return;
  if (m_kItem.IsEmpty()) {
    AddWarnDataTT(790114, false);
    return;
  }
  std::wstring kText = TTW(790117);
  if (GetSocketSystemEmpty()) {
    if (MixPlayer::IsPlaced(m_kProbabilityPos)) {
      kText = NumText(790147, m_iSelectOrder);
    } else {
      const std::wstring kName = MixPlayer::ItemName(m_akMaterial[1].m_iItemNo);
      if (kName.empty()) return;
      kText = Replaced(NumText(790148, m_iSelectOrder), L"#ITEM#", kName);
    }
  } else {
    bool bQualifies = false;
    int32_t iText = 0;
    switch (m_iMenuType) {
      case 2: bQualifies = HoldsCard(m_kItem, m_iSelectOrder), iText = 790145; break;
      case 3: bQualifies = IsFailed(m_kItem, m_iSelectOrder), iText = 790146; break;
      case 4: bQualifies = GetExtractionOrder() != 0, iText = 790169; break;
      default: return;
    }
    // With no valid socket selected the call ends silently. A valid selection that does not suit
    // the job also takes the item out and warns.
    if (m_iSelectOrder < 1 || m_iSelectOrder > 3) return;
    if (!bQualifies) {
      if (!m_kItem.IsEmpty()) TakeItemOut();
      AddWarnDataTT(790422, false);
      return;
    }
    kText = NumText(iText, m_iSelectOrder);
  }
  XUI::CXUI_Wnd* pkBox = XUI::CXUI_Manager::Instance().Activate(L"SFRM_MSG_SOCKETSYSTEM_REFINE", bPriority, L"");
  mixui::SetText(mixui::Child(mixui::Child(pkBox, L"SFRM_COLOR"), L"SFR_SDW"), kText);
}

// Pushes fields in the order they are sent. False means nothing was sent: no item, a changed item,
// an unknown menu or a failed send.
bool QdItemSocketSystemMgr::SendRequest() {
  if (m_kItem.IsEmpty() || m_kItem.ItemNo() == 0 || IsSocketItemChanged()) return false;
  Kt::Stream kPacket;
  switch (m_iMenuType) {
    case 1:
      kPacket = Kt::Stream(uint16_t{17106});
      kPacket.Push(m_kNpcGuid);
      kPacket.Push(m_kItemPos);
      kPacket.Push(m_kProbabilityPos);
      kPacket.Push(GetCreateOrder());
      break;
    case 2:
    case 3:
      kPacket = Kt::Stream(static_cast<uint16_t>(m_iMenuType == 2 ? 17112 : 17110));
      kPacket.Push(m_kNpcGuid);
      // Here the insurance position goes before the item position, whereas create sends the item
      // position first. Both have the same type, so a swap would compile without complaint.
      kPacket.Push(m_kInsurancePos);
      kPacket.Push(m_kItemPos);
      kPacket.Push(m_iMenuType == 2 ? GetRemoveOrder() : GetResetOrder());
      break;
    case 4:
      kPacket = Kt::Stream(uint16_t{17114});
      kPacket.Push(m_kNpcGuid);
      kPacket.Push(m_kItemPos);
      kPacket.Push(m_iSelectOrder);
      kPacket.Push(m_iExtractRegistered);
      break;
    default: return false;
  }
  if (g_kNetwork.SendPacket(kPacket)) return true;
  NiLogger(8, "[QdItemSocketSystemMgr::SendRequest] the socket request was not sent");
  return false;
}

// The request is not sent yet. m_bInProgress locks the slots against drops, and TickSpin measures
// its wait from the time stored here.
void QdItemSocketSystemMgr::StartSpin() {
  MixEffectView::ShowSpin(true);
  m_bInProgress = true;
  m_fStartTime = RuntimeGlobals::GetAccumTime();
}

// True on the one tick that ends the spin, whether or not the request could be sent. The flag is
// cleared before sending, so later ticks do not send again.
bool QdItemSocketSystemMgr::TickSpin() {
  if (!m_bInProgress || RuntimeGlobals::GetAccumTime() - m_fStartTime <= kSpinSeconds) return false;
  m_bInProgress = false;
  // Called for its reload of m_kItem, so that SendRequest checks the item now in the bag; the
  // answer itself is not used.
  GetSocketSystemEmpty();
  SendRequest();
  return true;
}

// Returns true while a spin runs or a result is on show. m_fStartTime serves both phases:
// EndResult stamps it again, and once kResultSeconds have passed the result state falls back to
// -1.
bool QdItemSocketSystemMgr::UpdateResult() {
  if (!m_bInProgress && RuntimeGlobals::GetAccumTime() - m_fStartTime > kResultSeconds) SetResultEffect(-1);
  return m_bInProgress || m_iResultCode != -1;
}

// Changes the registered amount by iDelta and redraws the extraction controls; a delta of 0 only
// refreshes. If none of the material is held, the step is dropped, and a positive iWarn opens the
// message box as well.
void QdItemSocketSystemMgr::UpdateExtractionMaterial(int32_t iDelta, int32_t iWarn) {
  if (MixPlayer::Unit() == nullptr || MixPlayer::Inventory() == nullptr) return;
  m_iCardItemNo = GetCardItemNo();
  if (MixPlayer::ItemDef(m_iCardItemNo) == nullptr) return;
  m_iExtractNeed = MixPlayer::ItemAbil(m_iCardItemNo, 629);
  m_iExtractMaterialNo = MixPlayer::ItemAbil(m_iCardItemNo, 628);
  m_iExtractMaterialHave = MixPlayer::HeldCount(m_iExtractMaterialNo);
  m_iExtractResultNo = MixPlayer::ItemAbil(m_iCardItemNo, 630);
  m_iExtractResultHave = MixPlayer::HeldCount(m_iExtractResultNo);
  if (m_iExtractMaterialHave == 0) {
    if (iWarn > 0) XUI::CXUI_Manager::Instance().Call(L"SFRM_NO_CASH_ITEM_MESSAGEBOX", false, L"");
    iDelta = 0;
  }
  // In 64 bits: the script's step may be any 32-bit value.
  m_iExtractRegistered = static_cast<int32_t>(std::clamp<int64_t>(int64_t{m_iExtractRegistered} + iDelta, 0,
                                                                 std::max(m_iExtractNeed, 0)));
  std::wstring kCount = Replaced(TTW(790167), L"#Have#", std::to_wstring(m_iExtractRegistered));
  mixui::SetText(SocketSystemWnd::Control(L"SFRM_MATERIAL_ITEM_COUNT"),
                 Replaced(kCount, L"#Need#", std::to_wstring(m_iExtractNeed)));
  XUI::CXUI_Wnd* pkIcon = SocketSystemWnd::Control(L"ICN_MATERIAL_EXTRACTION");
  mixui::Store(pkIcon, &m_iExtractMaterialNo, sizeof m_iExtractMaterialNo);
  mixui::Show(pkIcon, m_iExtractMaterialHave == 0);
  XUI::CXUI_Wnd* pkReg = SocketSystemWnd::Control(L"BTN_EXTRACTION_REG");
  XUI::CXUI_Wnd* pkDereg = SocketSystemWnd::Control(L"BTN_EXTRACTION_DEREG");
  if (m_iExtractRegistered > 0 && m_iExtractRegistered < m_iExtractNeed) {
    mixui::Show(pkReg, true);
    mixui::Show(pkDereg, true);
  }
  // The order of these tests matters when the need is 0: both this one and the next then hold, and
  // the later one wins, leaving register shown and deregister hidden.
  if (m_iExtractRegistered == m_iExtractNeed) {
    mixui::Show(pkReg, false);
    mixui::Show(pkDereg, true);
  }
  if (m_iExtractRegistered == 0) {
    mixui::Show(pkReg, true);
    mixui::Show(pkDereg, false);
  }
}

// Works from m_iCardItemNo and m_iExtractRegistered, both set by UpdateExtractionMaterial, so it
// has to run after that method.
void QdItemSocketSystemMgr::UpdateExtractionInfo() {
  if (MixPlayer::ItemDef(m_iCardItemNo) == nullptr) return;
  m_iExtractBase = MixPlayer::ItemAbil(m_iCardItemNo, 631);
  m_iExtractResultNo = MixPlayer::ItemAbil(m_iCardItemNo, 630);
  int64_t i64Value = 0;
  // A limit of 0 leaves the value at 0.
  GetProportionalCost(MixPlayer::Unit(), MixPlayer::ItemDef(m_iCardItemNo), m_iExtractRegistered, i64Value);
  m_iExtractionCount = static_cast<int32_t>(i64Value);
  XUI::CXUI_Wnd* pkShadow = SocketSystemWnd::Control(L"SFRM_SHADOW");
  if (pkShadow == nullptr) return;
  mixui::Store(pkShadow->GetControl(L"ICN_IN_GAME_ITEM"), &m_iExtractResultNo, sizeof m_iExtractResultNo);
  const std::wstring kName = MixPlayer::DefString(m_iExtractResultNo);
  if (!kName.empty()) SetFitTextToWnd(pkShadow, kName, L"...", 0);
}

// Turns a reply code into a text number and sets the result state on the way. 0x8000445A gives
// state 8, which shows the failure effect, and text 790410. A code not in the table keeps state 2,
// set before the search, and gives 790413.
int32_t QdItemSocketSystemMgr::GetResultText(int32_t iCode) {
  struct SCodeText {
    uint32_t uCode;
    int32_t iState;
    int32_t iText;
  };
  static constexpr SCodeText kTable[] = {
      {0, 0, 790400},          {0x80004451, 1, 790401}, {0x80004452, 2, 790402}, {0x80004453, 10, 790403},
      {0x80004454, 2, 790404}, {0x80004455, 5, 790405}, {0x80004456, 6, 790406}, {0x80004457, 2, 790407},
      {0x80004458, 2, 790408}, {0x80004459, 2, 790409}, {0x8000445A, 8, 790410}, {0x8000445B, 2, 790411},
      {0x8000445C, 2, 790412}, {0x8000445F, 2, 790175}, {0x80004460, 2, 790174},
  };
  SetResultEffect(2);
  for (const SCodeText& kEntry : kTable) {
    // The table holds the codes unsigned, since values from 0x80000000 up are negative as int32_t.
    if (kEntry.uCode != static_cast<uint32_t>(iCode)) continue;
    SetResultEffect(kEntry.iState);
    return kEntry.iText;
  }
  return 790413;
}

// Common end of the four replies. An iText of 0 adds no chat line, for callers that have written
// their own. The item is already gone when CallUIUpdate runs, so the need counts keep their last
// values.
void QdItemSocketSystemMgr::EndResult(int32_t iText, bool bSuccess, const char* pcSound, int32_t iUpdate) {
  m_fStartTime = RuntimeGlobals::GetAccumTime();
  MixPlayer::PlaySound(pcSound);
  if (iText != 0) AddWarnDataByTextNo(iText, bSuccess ? 0 : 1, false);
  m_bInProgress = false;
  SocketSystemWnd::ResetWindow();
  Clear(false);
  CallUIUpdate(iUpdate);
}

// Two levels of outcome: a code other than 0 means the request was refused, while code 0 is
// followed by a byte that tells whether the socket was created. Code 0 with any byte but 1 is a
// failed try, with text 790150.
void QdItemSocketSystemMgr::RecvSocketCreateResult(Kt::Stream& kPacket) {
  int32_t iCode = 0;
  if (!PopCode(kPacket, "create", iCode)) return;
  uint8_t byCreated = 0;
  if (iCode == 0 && !kPacket.Pop(byCreated)) {
    NiLogger(8, "[QdItemSocketSystemMgr] a socket create result without its byte");
    return;
  }
  const bool bSuccess = iCode == 0 && byCreated == 1;
  const int32_t iText = iCode != 0 ? GetResultText(iCode) : (bSuccess ? 790400 : 790150);
  EndResult(iText, bSuccess, bSuccess ? "EnchantSuccess" : "EnchantFail", iCode == 0 ? 2 : 1);
}

void QdItemSocketSystemMgr::RecvSocketResetResult(Kt::Stream& kPacket) {
  int32_t iCode = 0;
  if (!PopCode(kPacket, "reset", iCode)) return;
  const int32_t iText = iCode != 0 ? GetResultText(iCode) : 790136;
  EndResult(iText, iCode == 0, iCode == 0 ? "EnchantSuccess" : "EnchantFail", iCode == 0 ? 1 : 2);
}

void QdItemSocketSystemMgr::RecvSocketRemoveResult(Kt::Stream& kPacket) {
  int32_t iCode = 0;
  if (!PopCode(kPacket, "remove", iCode)) return;
  // Success writes its own line because the text needs the socket number, so EndResult gets a text
  // of 0 and adds no second one.
  if (iCode == 0) AddWarnData(NumText(790159, m_iSelectOrder), 0, true);
  const int32_t iText = iCode != 0 ? GetResultText(iCode) : 0;
  EndResult(iText, iCode == 0, iCode == 0 ? "EnchantSuccess" : "EnchantFail", iCode == 0 ? 1 : 2);
}

void QdItemSocketSystemMgr::RecvSocketExtractionResult(Kt::Stream& kPacket) {
  int32_t iCode = 0;
  if (!PopCode(kPacket, "extraction", iCode)) return;
  int32_t iNameNo = 0;
  // The name number follows only code 0, so it must not be read from a refused reply.
  if (iCode == 0) {
    if (!kPacket.Pop(iNameNo)) {
      NiLogger(8, "[QdItemSocketSystemMgr] a socket extraction result without its name");
      return;
    }
    const std::wstring kName = MixPlayer::DefString(iNameNo);
    if (!kName.empty()) AddModeChatLine(FormatTTW(460032, 512, kName.c_str()), 16, false, false);
  }
  const int32_t iText = iCode != 0 ? GetResultText(iCode) : 790173;
  EndResult(iText, iCode == 0, iCode == 0 ? "ExtractionSuccess" : "ExtractionFail", iCode == 0 ? 1 : 2);
}

// Recomputes the soul need for create, remove and reset together, whichever menu is open. With no
// item the old counts stay.
void QdItemSocketSystemMgr::StoreNeedCounts() {
  if (m_kItem.IsEmpty()) return;
  m_iSoulCreateCount = GetSocketNeedSoulCount(m_kItem, GetCreateSocketNo(m_kItem));
  m_iSoulRemoveCount = GetSocketNeedSoulCount(m_kItem, GetCardSocketNo(m_kItem, m_iSelectOrder));
  m_iSoulResetCount = GetSocketNeedSoulCount(m_kItem, GetResetSocketNo(m_kItem));
}

// The counts are stored before the script call, so a script that reads them during the update gets
// current ones. Without the source icon nothing happens.
void QdItemSocketSystemMgr::CallUIUpdate(int32_t iState) {
  XUI::CXUI_Wnd* pkSrc = SocketSystemWnd::Control(L"ICN_SRC");
  if (pkSrc == nullptr) return;
  StoreNeedCounts();
  CallScript("SocketSystemUIUpdate", pkSrc, iState);
}

void QdItemSocketSystemMgr::UpdateMenuButtons() {
  const int32_t iOrder = m_iMenuType == 1 ? GetCreateOrder() : GetResetOrder();
  SocketSystemWnd::UpdateMenuButtons(m_iMenuType, iOrder, m_kItem);
}

// Puts an item into the window from a bag position. Only equippable items without bit 0x200 in
// ability 5009 go on: a value of 0x300 is refused, 0x100 passes. True means the drop was tried,
// not that the item was taken, as OnDropIcon may still turn it down.
bool QdItemSocketSystemMgr::GiveSocketItem(const SItemPos& kPos) {
  const QdInventory* pkInven = MixPlayer::Inventory();
  QdBase_Item kItem(QdBase_Item::Cleared{});
  XUI::CXUI_Wnd* pkSrc = SocketSystemWnd::Control(L"ICN_SRC");
  if (pkInven == nullptr || pkSrc == nullptr || pkInven->GetItem(kPos, kItem) != 0) return false;
  const CItemDef* pkDef = MixPlayer::ItemDef(kItem.ItemNo());
  if (pkDef == nullptr) return false;
  if (!pkDef->CanEquip() || (pkDef->GetAbil(5009) & 0x200) != 0) {
    Clear(false);
    AddWarnDataTT(790114, false);
    return false;
  }
  OnDropIcon(kSocketItemGroup, kPos);
  if (m_kItem.IsEmpty()) Clear(false);
  CallScript("CheckMenuSocketItem", pkSrc);
  CallScript("SocketSystemUIUpdate", pkSrc, 1);
  UpdateMenuButtons();
  return true;
}

// The jewel constellation window: the chain of rows of a def-store product
// and the history of the products viewed.
#include <set>
#include <string>

#include "client/features/gemstore/QdGemStore.h"
#include "base/memory/TSingleton.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/script/InterfaceText.h"
#include "client/ui/FitTextToWnd.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/items/QdInventory.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr const wchar_t* kTreeWnd = L"SFRM_JEWEL_CONSTELLATION";
// Both the cap on m_kHistory and the number of history slots DrawHistory fills, so the two cannot
// drift apart.
constexpr size_t kHistorySize = 7;
// 30 slots at 5 to a row make six rows, numbered through: row 2 owns slots 10 to 14.
constexpr int32_t kTreeSlots = 30;
constexpr int32_t kSlotsPerRow = 5;
constexpr int32_t kNotATreeText = 798830;
constexpr int32_t kTreeTitleText = 798831;
constexpr size_t kCountTextUnits = 100;

XUI::CXUI_Manager& TreeWindows() { return *XUI::Globals().manager; }

// Null parents and missing children are passed over, so callers hand in GetControl results
// unchecked.
void ShowChild(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId, bool bShow) {
  if (XUI::CXUI_Wnd* pkChild = pkParent != nullptr ? pkParent->GetControl(pcId) : nullptr) pkChild->VVisible(bShow);
}

// The number goes in as the four raw bytes of an int32_t; a reader has to take it back in the same
// size.
void KeepNumber(XUI::CXUI_Wnd* pkWnd, int32_t iValue) {
  if (pkWnd != nullptr) pkWnd->SetCustomData(&iValue, sizeof(iValue));
}

void ForgetNumber(XUI::CXUI_Wnd* pkWnd) {
  if (pkWnd != nullptr) pkWnd->ClearCustomData();
}

XUI::CXUI_Wnd* Numbered(XUI::CXUI_Wnd& kParent, const wchar_t* pcId, int32_t iNo) {
  return kParent.GetControl(pcId + std::to_wstring(iNo));
}

using DefTableProduct = QdGemStore::DefTableProduct;

// The table key holds the item number in f1[0], the store type in f1[1] and the order index in
// f1[2]; the quantity given is in f1[2] of the value, not of the key.
int32_t ItemOf(const DefTableProduct& kProduct) { return kProduct.first.f1[0]; }
int32_t StoreTypeOf(const DefTableProduct& kProduct) { return kProduct.first.f1[1]; }
int32_t OrderIndexOf(const DefTableProduct& kProduct) { return kProduct.first.f1[2]; }

// Chains follow the first cost alone. 0 stands for a product without costs and ends a chain.
int32_t FirstJewel(const DefTableProduct& kProduct) {
  return kProduct.second.f4.empty() ? 0 : kProduct.second.f4.front().m0;
}

// The game tables' def-store products of every NPC, in table order.
template <typename Match>
const DefTableProduct* FindInDefTable(int32_t iStoreType, Match&& match) {
  // A linear scan over every NPC's products, and the first match wins when several NPCs sell the
  // same item. The result points into the table itself, so it must not be kept across a reload of
  // the tables.
  for (const auto& kStore : Kt::TSingleton<CTableDataManager>::Instance().Table<113>()) {
    for (const DefTableProduct& kProduct : kStore.second.elems) {
      if (StoreTypeOf(kProduct) == iStoreType && match(kProduct)) return &kProduct;
    }
  }
  return nullptr;
}

STreeRow RowOf(const DefTableProduct& kProduct) {
  STreeRow kRow{ItemOf(kProduct), kProduct.second.f1[2], OrderIndexOf(kProduct), 0, {}};
  for (const tagTblDefTable113ElemElem& kCost : kProduct.second.f4) {
    // The amount is narrowed to 16 bits, the width SJewelCost has on the wire.
    kRow.kCosts.push_back(SJewelCost{static_cast<uint32_t>(kCost.m0), static_cast<uint16_t>(kCost.m4)});
  }
  return kRow;
}

void TreeWarn(int32_t iTextNo) { QdChatMgrClient::Instance().AddWarnData(TTW(iTextNo), 1, 0); }

}  // namespace

// Types outside 15 to 17 are turned down silently; within them a product missing from the received
// list also puts a warning in the chat. The received list decides here, while the rows come from
// the game tables.
bool QdGemStore::IsItemTree(int32_t iItemNo, int32_t iOrderIndex) {
  if (m_iStoreType < 15 || m_iStoreType > 17) return false;
  if (m_kDefStore.count(SDefGemStoreKey{iItemNo, m_iStoreType, iOrderIndex}) != 0) return true;
  TreeWarn(kNotATreeText);
  return false;
}

// Goes one step up the chain: if 300 lists 200 as its first cost, the parent of 200 is 300.
// Products that need 200 only as a later cost do not count.
const QdGemStore::DefTableProduct* QdGemStore::FindDefParent(int32_t iItemNo) const {
  return FindInDefTable(m_iStoreType, [iItemNo](const DefTableProduct& kProduct) { return FirstJewel(kProduct) == iItemNo; });
}

const QdGemStore::DefTableProduct* QdGemStore::FindDefEntry(int32_t iItemNo) const {
  return FindInDefTable(m_iStoreType, [iItemNo](const DefTableProduct& kProduct) { return ItemOf(kProduct) == iItemNo; });
}

// 0 is returned for an item the store type does not sell, which a caller cannot tell from a real
// index of 0.
int32_t QdGemStore::GetDefOrderIndex(int32_t iItemNo) const {
  const DefTableProduct* pkEntry = FindDefEntry(iItemNo);
  return pkEntry != nullptr ? OrderIndexOf(*pkEntry) : 0;
}

// Lists the rows from the farthest ancestor down to the last ingredient. With 300 made from 200
// and 200 from 100, a tree for 200 gives 300 as top row, then 300, 200 and 100.
std::deque<STreeRow> QdGemStore::BuildTreeRows() const {
  std::deque<STreeRow> kRows;
  std::set<int32_t> kVisited{m_iTreeItemNo};
  int32_t iAncestors = 0;
  // A failed insert means the item already has a row, and the climb stops; without it two products
  // made from each other would loop forever. push_front keeps the farthest ancestor first.
  for (const DefTableProduct* pkParent = FindDefParent(m_iTreeItemNo);
       pkParent != nullptr && kVisited.insert(ItemOf(*pkParent)).second;
       pkParent = FindDefParent(ItemOf(*pkParent))) {
    kRows.push_front(RowOf(*pkParent));
    ++iAncestors;
  }
  int32_t iNext = 0;
  if (const DefTableProduct* pkOwn = FindDefEntry(m_iTreeItemNo)) {
    kRows.push_back(RowOf(*pkOwn));
    iNext = FirstJewel(*pkOwn);
  }
  // The way down shares kVisited with the way up, so an ancestor met again as an ingredient ends
  // the chain too.
  for (const DefTableProduct* pkChild = iNext != 0 ? FindDefEntry(iNext) : nullptr;
       pkChild != nullptr && kVisited.insert(ItemOf(*pkChild)).second;
       pkChild = FindDefEntry(FirstJewel(*pkChild))) {
    kRows.push_back(RowOf(*pkChild));
    if (FirstJewel(*pkChild) == 0) break;
  }
  if (!kRows.empty()) {
    // A copy is taken before the push, as the top row and the first ordinary row are both needed:
    // one draws the product, the other its costs.
    STreeRow kTop = kRows.front();
    kTop.byTop = 1;
    kRows.push_front(kTop);
  }
  // Long chains lose rows at the front, the top row first. Four ancestors, the product and two
  // ingredients make 8 rows with the top row; two are popped, iAncestors reaches 2 and 6 rows
  // remain.
  while (iAncestors > 2 && kRows.size() > kSlotsPerRow) {
    kRows.pop_front();
    --iAncestors;
  }
  return kRows;
}

// Checks the product, opens the window if needed, then redraws title, history and rows in full. A
// product that fails the check leaves the window and the current tree as they are.
void QdGemStore::SetItemTree(int32_t iItemNo, int32_t iOrderIndex) {
  if (!IsItemTree(iItemNo, iOrderIndex)) return;
  XUI::CXUI_Wnd* pkWnd = TreeWindows().FindActive(kTreeWnd);
  if (pkWnd != nullptr) {
    const std::pair<int32_t, int32_t> kNewest = m_kHistory.empty() ? std::make_pair(0, 0) : m_kHistory.back();
    if (iItemNo != m_iTreeItemNo && iOrderIndex != m_iTreeOrderIndex && kNewest.first != m_iTreeItemNo &&
        kNewest.second != m_iTreeOrderIndex) {
      m_kHistory.emplace_back(m_iTreeItemNo, m_iTreeOrderIndex);
      // An eighth entry pushes out the oldest, at the front.
      if (m_kHistory.size() > kHistorySize) m_kHistory.pop_front();
    }
  } else {
    // The history belongs to one opening of the window and starts empty with the next.
    m_kHistory.clear();
    pkWnd = TreeWindows().Activate(kTreeWnd, false, std::wstring());
  }
  // Must be set before BuildTreeRows and DrawTreeRow, which read the product from these members.
  m_iTreeItemNo = iItemNo;
  m_iTreeOrderIndex = iOrderIndex;
  XUI::CXUI_Wnd* pkTitle = pkWnd != nullptr ? pkWnd->GetControl(L"SFRM_TAB_BG") : nullptr;
  if (pkTitle == nullptr) return;
  const std::wstring* pkName = nullptr;
  const std::wstring kTitle =
      GetDefString(iItemNo, pkName) ? L"[" + *pkName + L"]  " + TTW(kTreeTitleText) : std::wstring();
  SetFitTextToWnd(pkTitle, kTitle, L"...", 0);
  std::deque<STreeRow> kRows = BuildTreeRows();
  // Rows draw over blank slots only; a shorter chain would otherwise leave the previous tree's
  // jewels below it.
  ClearItemTree();
  DrawHistory(*pkWnd);
  XUI::CXUI_Wnd* pkUI = pkWnd->GetControl(L"FRM_UI");
  if (pkUI == nullptr) return;
  // Stops at six rows; a chain longer than that loses its last ingredients.
  for (int32_t iFirst = 0; iFirst < kTreeSlots && !kRows.empty(); iFirst += kSlotsPerRow) {
    DrawTreeRow(*pkUI, iFirst, kRows.front());
    kRows.pop_front();
  }
}

void QdGemStore::RefreshItemTree() {
  // Passing the current product again redraws the held counts without adding to the history, since
  // the item number does not change.
  if (TreeWindows().FindActive(kTreeWnd) != nullptr) SetItemTree(m_iTreeItemNo, m_iTreeOrderIndex);
}

// Fills one row of five slots. The top row uses only the separate top jewel and leaves its five
// slots blank; other rows put one cost in each slot from the left, and costs past the fifth are
// not shown.
void QdGemStore::DrawTreeRow(XUI::CXUI_Wnd& kUI, int32_t iFirstSlot, const STreeRow& kRow) const {
  size_t uiJewel = 0;
  for (int32_t i = 0; i < kSlotsPerRow; ++i) {
    const int32_t iSlot = iFirstSlot + i;
    XUI::CXUI_Wnd* pkJewel = Numbered(kUI, L"FRM_JEWEL", iSlot);
    XUI::CXUI_Wnd* pkArrow = Numbered(kUI, L"FRM_ARROW", iSlot);
    XUI::CXUI_Wnd* pkBack = Numbered(kUI, L"ICON_SLOT_BG", iSlot);
    bool bUp = false;
    bool bSide = false;
    bool bBack = false;
    if (pkJewel != nullptr && pkArrow != nullptr && pkBack != nullptr) {
      pkJewel->VSetText(std::wstring());
      XUI::CXUI_Wnd* pkCentre = kUI.GetControl(L"FRM_CENTER_ITEM");
      // The centre item is moved above the first slot of the chosen product's own row. byTop is
      // tested because without ancestors the top row carries the same item number. A jewel at y
      // 200 with a back of 32 and an arrow of 10 puts it at 158.
      if (i == 0 && kRow.iItemNo == m_iTreeItemNo && kRow.byTop == 0 && pkCentre != nullptr) {
        const POINT3INT kAt = pkCentre->Location();
        pkCentre->VSetLocation3(kAt.x, pkJewel->Location().y - pkBack->Height() - pkArrow->Height(), kAt.z, true);
      }
    }
    if (kRow.byTop != 0) {
      XUI::CXUI_Wnd* pkTop = i == 0 ? kUI.GetControl(L"FRM_TOP_JEWEL") : nullptr;
      if (pkTop != nullptr) {
        DrawTreeJewel(pkTop, pkTop->GetControl(L"ICON_JEWEL"), kRow.iItemNo, kRow.iCount, kRow.iOrderIndex);
        ShowChild(pkTop, L"BTN_CURSOR", true);
        ShowChild(&kUI, L"ICON_SLOT_TOP_BG", true);
        ShowChild(pkTop, L"ICON_JEWEL", true);
      }
    } else if (uiJewel < kRow.kCosts.size()) {
      const SJewelCost& kCost = kRow.kCosts[uiJewel++];
      const int32_t iJewelNo = static_cast<int32_t>(kCost.uiItemNo);
      DrawTreeJewel(pkJewel, pkJewel != nullptr ? pkJewel->GetControl(L"ICON_JEWEL") : nullptr, iJewelNo,
                    kCost.usAmount, GetDefOrderIndex(iJewelNo));
      // Only the first slot points up; side arrows link a cost to the next. Three costs give side
      // arrows in slots 0 and 1 and none in slot 2.
      bUp = i == 0;
      bSide = uiJewel < kRow.kCosts.size();
      bBack = true;
    }
    if (pkBack != nullptr) pkBack->VVisible(bBack);
    ShowChild(pkArrow, L"IMG_UP_ARROW", bUp);
    ShowChild(pkArrow, L"IMG_SIDE_ARROW", bSide);
  }
}

// Keeps item number and order index on the icon, then shows held against needed. Without a player
// or inventory the held count is 0.
void QdGemStore::DrawTreeJewel(XUI::CXUI_Wnd* pkSlot, XUI::CXUI_Wnd* pkIcon, int32_t iItemNo, int32_t iNeeded,
                               int32_t iOrderIndex) {
  if (pkIcon != nullptr) {
    KeepNumber(pkIcon, iItemNo);
    KeepNumber(pkIcon->GetControl(L"FRM_ORDER_INDEX"), iOrderIndex);
  }
  if (pkSlot == nullptr) return;
  for (const wchar_t* pcId : {L"BTN_CURSOR", L"IMG_NO_ITEM", L"IMG_NUM_BG"}) ShowChild(pkSlot, pcId, true);
  CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  const int32_t iHeld =
      pkPlayer != nullptr && pkPlayer->GetInven() != nullptr ? pkPlayer->GetInven()->GetTotalCountInBags(iItemNo) : 0;
  if (XUI::CXUI_Wnd* pkCount = pkSlot->GetControl(L"FRM_COUNT_TEXT")) {
    pkCount->VSetText(FormatTTWOrEmpty(790121, kCountTextUnits, iHeld, iNeeded));
  }
  // The loop above has shown the missing mark already, so it is taken off once enough is held: 4
  // of 4 hides it, 3 of 4 leaves it.
  if (iHeld >= iNeeded) ShowChild(pkSlot, L"IMG_NO_ITEM", false);
}

void QdGemStore::ClearItemTree() {
  XUI::CXUI_Wnd* pkWnd = TreeWindows().FindActive(kTreeWnd);
  XUI::CXUI_Wnd* pkUI = pkWnd != nullptr ? pkWnd->GetControl(L"FRM_UI") : nullptr;
  if (pkUI == nullptr) return;
  XUI::CXUI_Wnd* pkTop = pkUI->GetControl(L"FRM_TOP_JEWEL");
  ShowChild(pkTop, L"ICON_JEWEL", false);
  ShowChild(pkTop, L"BTN_CURSOR", false);
  ShowChild(pkUI, L"ICON_SLOT_TOP_BG", false);
  for (int32_t iSlot = 0; iSlot < kTreeSlots; ++iSlot) {
    if (XUI::CXUI_Wnd* pkJewel = Numbered(*pkUI, L"FRM_JEWEL", iSlot)) {
      for (const wchar_t* pcId : {L"IMG_NO_ITEM", L"IMG_NUM_BG", L"BTN_CURSOR"}) ShowChild(pkJewel, pcId, false);
      if (XUI::CXUI_Wnd* pkCount = pkJewel->GetControl(L"FRM_COUNT_TEXT")) pkCount->VSetText(std::wstring());
      XUI::CXUI_Wnd* pkIcon = pkJewel->GetControl(L"ICON_JEWEL");
      // A slot left blank by the next tree must not keep the item number of the last one.
      ForgetNumber(pkIcon);
      ForgetNumber(pkIcon != nullptr ? pkIcon->GetControl(L"FRM_ORDER_INDEX") : nullptr);
    }
    if (XUI::CXUI_Wnd* pkBack = Numbered(*pkUI, L"ICON_SLOT_BG", iSlot)) {
      pkBack->ClearCustomData();
      pkBack->VVisible(false);
    }
    XUI::CXUI_Wnd* pkArrow = Numbered(*pkUI, L"FRM_ARROW", iSlot);
    ShowChild(pkArrow, L"IMG_UP_ARROW", false);
    ShowChild(pkArrow, L"IMG_SIDE_ARROW", false);
  }
}

void QdGemStore::DrawHistory(XUI::CXUI_Wnd& kWnd) const {
  for (size_t i = 0; i < kHistorySize; ++i) {
    XUI::CXUI_Wnd* pkSlot = Numbered(kWnd, L"SFRM_HISTORY_SLOT_BG", static_cast<int32_t>(i));
    XUI::CXUI_Wnd* pkIcon = pkSlot != nullptr ? pkSlot->GetControl(L"ICON_JEWEL") : nullptr;
    if (pkIcon == nullptr) continue;
    // Slot 0 has the oldest entry. Slots past the end get 0 for both numbers, which overwrites
    // what an earlier, longer history left there.
    const std::pair<int32_t, int32_t> kEntry = i < m_kHistory.size() ? m_kHistory[i] : std::make_pair(0, 0);
    KeepNumber(pkIcon, kEntry.first);
    KeepNumber(pkIcon->GetControl(L"FRM_ORDER_INDEX"), kEntry.second);
  }
}

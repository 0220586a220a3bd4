/*
 * Holds the client's state of the gem store: it takes product lists from packets, draws them page
 * by page into the slots of the store window, tracks the selection and sends trade requests. There
 * are two lists, one keyed by item number and one keyed by item, store type and order index; the
 * store type decides which of them selecting, paging and trading use. Slot windows carry their
 * item number as custom data, and the icon and tooltip calls read it back from there. SetNpc has
 * to come before a trade, because the request names the NPC, and Clear forgets it again.
 */
#include "client/features/gemstore/QdGemStore.h"

#include <algorithm>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/uiscript/icon/UIAddResToImage.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_Image.h"

namespace {

constexpr uint16_t kAbilClassMask = 2024;
constexpr uint16_t kAbilClass = 2;
constexpr uint16_t kAbilCP = 103;
constexpr uint16_t kAbilInventoryKind = 5015;
constexpr int32_t kClassBits = 64;
constexpr int32_t kJewelSlots = 5;
constexpr int32_t kPagesPerGroup = 2;
constexpr int32_t kDefaultPageSize = 20;
constexpr int32_t kOtherTitleMenu = 2;
constexpr size_t kCostTextUnits = 100;
constexpr uint32_t kCPColour = 0xFFFFF568;
constexpr uint32_t kCPShortColour = 0xFFFF0000;
// Applies to the display only: a cost of 25 is shown as 250, while the player's CP is compared
// with the plain 25.
constexpr int64_t kCPShownFactor = 10;
constexpr uint32_t kTradeDone = 0;
constexpr uint32_t kTradeErrorA = 0x80004401;
constexpr uint32_t kTradeErrorB = 0x80004402;
constexpr uint32_t kTradeErrorC = 0x80004403;

XUI::CXUI_Manager& Windows() { return *XUI::Globals().manager; }

// Looks for an open window first, so a list that arrives while the store is open does not activate
// it again. The result can still be null, and callers check it.
XUI::CXUI_Wnd* ActiveOrActivated(const std::wstring& kId) {
  XUI::CXUI_Wnd* pkWnd = Windows().FindActive(kId);
  return pkWnd != nullptr ? pkWnd : Windows().Activate(kId, false, std::wstring());
}

const CItemDef* ItemDef(int32_t iItemNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iItemNo);
}

void Warn(int32_t iTextNo) { QdChatMgrClient::Instance().AddWarnData(TTW(iTextNo), 1, 0); }

void SetSlotNumber(XUI::CXUI_Wnd* pkWnd, int32_t iValue) {
  if (pkWnd != nullptr) pkWnd->SetCustomData(&iValue, sizeof(iValue));
}

// The item number as the slot's custom data and, for an image slot, the
// item's overlay images.
void SetSlotItem(XUI::CXUI_Wnd* pkWnd, int32_t iItemNo) {
  SetSlotNumber(pkWnd, iItemNo);
  // The cast yields null for a missing window as well as for one that is no image, so both skip
  // the overlay.
  if (auto* pkImage = dynamic_cast<XUI::CXUI_Image*>(pkWnd)) SetUIAddResToImage(pkImage, iItemNo);
}

int32_t SlotNumberOf(const XUI::CXUI_Wnd& kWnd) {
  int32_t iValue = 0;
  // Zero stands for an empty slot, the same number that clearing the selection uses.
  return kWnd.CopyCustomDataTo(&iValue, sizeof(iValue)) ? iValue : 0;
}

// The caller chooses the size for a store without a slot builder: DrawGemStorePage passes 0 and so
// touches no slot, DrawDefStorePage passes 20.
int32_t PageSizeOf(const XUI::CXUI_Wnd& kStore, int32_t iWithout) {
  auto* pkBuilder = dynamic_cast<XUI::CXUI_Builder*>(kStore.GetControl(L"BLD_SLOT"));
  return pkBuilder != nullptr ? pkBuilder->CountX() * pkBuilder->CountY() : iWithout;
}

// Brings the jewel map into the list form that FillJewelSlots takes, so both kinds of product
// share one check.
std::vector<std::pair<int32_t, int32_t>> CostsOf(const SGemStoreItem& kItem) {
  return std::vector<std::pair<int32_t, int32_t>>(kItem.kJewels.begin(), kItem.kJewels.end());
}

}  // namespace

QdGemStore& QdGemStore::Instance() {
  static QdGemStore s_kInstance;
  return s_kInstance;
}

void QdGemStore::SetNpc(const Kt::GUID& kNpc, bool bClassFilter) {
  m_kNpc = kNpc;
  m_bClassFilter = bClassFilter;
}

// Types with a title of their own return themselves, the rest share one: type 8 gives 8, type 6
// gives 2.
int32_t QdGemStore::GetTitleMenu() const {
  switch (m_iStoreType) {
    case 0: case 1: case 3: case 4: case 5: case 8: case 9: case 10: case 12: case 14: case 15: case 16: case 17:
      return m_iStoreType;
    default:
      return kOtherTitleMenu;
  }
}

// A def-store product's key: item number, store type, order index.
bool QdGemStore::IsNotEmptyDefGemStore(const Kt::GUID& kNpc, int32_t iType) {
  // The answer comes from the client's own table and not from a received list, so it can be asked
  // before the store is opened.
  const auto& kStores = Kt::TSingleton<CTableDataManager>::Instance().Table<113>();
  const auto kStore = kStores.find(kNpc);
  if (kStore == kStores.end()) return false;
  return std::any_of(kStore->second.elems.begin(), kStore->second.elems.end(),
                     [iType](const auto& kProduct) { return kProduct.first.f1[1] == iType; });
}

// A class of 64 or more has no bit in the mask: the item is not its own.
bool QdGemStore::IsClassUsable(int32_t iItemNo) {
  const CItemDef* pkDef = ItemDef(iItemNo);
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  if (pkDef == nullptr || pkPlayer == nullptr) return false;
  const int32_t iClass = pkPlayer->GetAbil(kAbilClass);
  if (iClass < 0 || iClass >= kClassBits) return false;
  // The one is 64 bits wide so that classes above 31 can be shifted to their bit. Class 3 tests
  // the value 8.
  return (static_cast<uint64_t>(pkDef->GetAbil64(kAbilClassMask)) & (uint64_t{1} << iClass)) != 0;
}

// The total counts products, not pages. DrawDefStorePage calls this on each redraw, also after a
// page turn, and reads the current page only afterwards.
void QdGemStore::SetPageTotal(XUI::CXUI_Wnd& kStore, int32_t iPageSize, int32_t iTotal) {
  m_kPages.Init(iPageSize, kPagesPerGroup);
  m_kPages.SetMaxItem(iTotal, true);
  UpdatePageControl(kStore.GetControl(L"FRM_PAGE"), m_kPages);
}

// A list cut short or failing a count check keeps the products read before
// it, and the store is drawn with them.
bool QdGemStore::RecvGemStoreList(Kt::Stream& kPacket) {
  CONT_GEM_STORE kProducts;
  SGemStoreItem::ReadMap(kPacket, kProducts);
  for (auto kIt = kProducts.begin(); kIt != kProducts.end();) {
    // Set before the class filter, so products the player cannot use count too. The last product
    // in key order decides which window opens, and an empty list keeps the earlier flag.
    m_bCPStore = kIt->second.iCP != 0;
    // Erasing returns the next valid position, which keeps the walk going. This list is always
    // filtered by class, whatever m_bClassFilter says; that flag concerns the other list.
    kIt = IsClassUsable(kIt->first) ? std::next(kIt) : kProducts.erase(kIt);
  }
  m_kGemStore = std::move(kProducts);
  XUI::CXUI_Wnd* pkStore = ActiveOrActivated(m_bCPStore ? L"FRM_CP_STORE" : L"FRM_GEM_STORE");
  auto* pkBuilder = pkStore != nullptr ? dynamic_cast<XUI::CXUI_Builder*>(pkStore->GetControl(L"BLD_SLOT")) : nullptr;
  // The products are already stored at this point, so a window without slots loses only the
  // drawing.
  if (pkBuilder == nullptr) return true;
  SetPageTotal(*pkStore, pkBuilder->CountX() * pkBuilder->CountY(), static_cast<int32_t>(m_kGemStore.size()));
  DrawGemStorePage(*pkStore);
  return true;
}

bool QdGemStore::RecvDefGemStoreList(Kt::Stream& kPacket) {
  CONT_DEF_GEM_STORE kProducts;
  int32_t iStoreType = 0;
  SDefGemStoreItem::ReadMap(kPacket, kProducts);
  // The store type follows the products in the packet and must be read after them. It then becomes
  // the current type, and products of another type are dropped.
  kPacket.Pop(iStoreType);
  m_iStoreType = iStoreType;
  for (auto kIt = kProducts.begin(); kIt != kProducts.end();) {
    kIt = kIt->second.iStoreType == iStoreType ? std::next(kIt) : kProducts.erase(kIt);
  }
  m_kDefStore = std::move(kProducts);
  if (XUI::CXUI_Wnd* pkStore = ActiveOrActivated(L"FRM_GEM_STORE")) DrawDefStorePage(*pkStore);
  return true;
}

bool QdGemStore::RecvTradeResult(Kt::Stream& kPacket) {
  uint32_t uiResult = 0;
  // False is returned only when the result number cannot be read. An unknown number is accepted
  // without a message.
  if (!kPacket.Pop(uiResult)) return false;
  switch (uiResult) {
    case kTradeDone:
      if (!m_bCPStore) {
        // The page frame is passed because ClearSelection finds the store as its parent. In a CP
        // store the selection stays after a finished trade.
        if (XUI::CXUI_Wnd* pkStore = ActiveOrActivated(L"FRM_GEM_STORE")) ClearSelection(pkStore->GetControl(L"FRM_PAGE"));
      }
      break;
    case kTradeErrorA: Warn(790123); break;
    case kTradeErrorB: Warn(790124); break;
    case kTradeErrorC: Warn(790125); break;
    default: break;
  }
  return true;
}

// Only looks among open windows and never opens one. If both stores are open, the gem store wins.
XUI::CXUI_Wnd* QdGemStore::ActiveStore() {
  XUI::CXUI_Wnd* pkStore = Windows().FindActive(L"FRM_GEM_STORE");
  return pkStore != nullptr ? pkStore : Windows().FindActive(L"FRM_CP_STORE");
}

// Draws the cost slots and, in the same pass, finds out whether the player lacks something, so a
// check also refreshes the window. Costs are taken in order for at most five slots. An empty cost
// list blanks the slots and returns false, which is how ClearJewelSlots works.
bool QdGemStore::FillJewelSlots(XUI::CXUI_Wnd& kStore, const std::vector<std::pair<int32_t, int32_t>>& kCosts,
                                bool bSixBags) {
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  const QdInventory* pkInven = pkPlayer != nullptr ? const_cast<CUnit*>(pkPlayer)->GetInven() : nullptr;
  bool bShort = false;
  for (int32_t i = 0; i < kJewelSlots; ++i) {
    XUI::CXUI_Wnd* pkSlot = kStore.GetControl(L"FRM_JEWEL" + std::to_wstring(i));
    if (pkSlot == nullptr) continue;
    XUI::CXUI_Wnd* pkIcon = pkSlot->GetControl(L"ICON_JEWEL");
    // Icon and text are emptied before the cost is looked at, so slots beyond a shorter cost list
    // do not keep the previous product's jewels.
    if (pkIcon != nullptr) pkIcon->ClearCustomData();
    pkSlot->VSetText(std::wstring());
    if (static_cast<size_t>(i) >= kCosts.size()) continue;
    const auto& kCost = kCosts[static_cast<size_t>(i)];
    SetSlotNumber(pkIcon, kCost.first);
    // Without a player or inventory nothing is held, so any cost above zero counts as short. The
    // flag picks the counting call: the def store counts over the bags, the gem list uses
    // GetTotalCount.
    const int32_t iHeld = pkInven == nullptr ? 0
                          : bSixBags         ? pkInven->GetTotalCountInBags(kCost.first)
                                             : pkInven->GetTotalCount(kCost.first, true);
    const bool bSlotShort = iHeld < kCost.second;
    bShort = bShort || bSlotShort;
    // The held number is capped at the cost: for a cost of 5, holding 3 passes 3 and 5, holding 9
    // passes 5 and 5.
    std::wstring kText = FormatTTWOrEmpty(790121, kCostTextUnits, bSlotShort ? iHeld : kCost.second, kCost.second);
    pkSlot->VSetText(kText);
    if (pkIcon != nullptr) pkIcon->SetGrayScale(bSlotShort);
  }
  return bShort;
}

int QdGemStore::CheckGemTrade(int32_t iItemNo) {
  XUI::CXUI_Wnd* pkStore = ActiveStore();
  const auto kFound = m_kGemStore.find(iItemNo);
  if (pkStore == nullptr || kFound == m_kGemStore.end()) return kNothingToCheck;
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  // CP comes before jewels, so a player short of CP gets that answer and the jewel slots stay as
  // drawn. Without a player this test is skipped, and the jewel count then starts from zero held.
  if (kFound->second.iCP != 0 && pkPlayer != nullptr && pkPlayer->GetAbil(kAbilCP) < kFound->second.iCP) {
    return kShortOfCP;
  }
  if (!FillJewelSlots(*pkStore, CostsOf(kFound->second), false)) return kAffordable;
  return m_bCPStore ? kShortOfJewelsInCPStore : kShortOfJewels;
}

int QdGemStore::CheckDefGemTrade(int32_t iItemNo, int32_t iOrderIndex) {
  XUI::CXUI_Wnd* pkStore = ActiveStore();
  // The same item can stand in the list more than once, so the current store type and the order
  // index are needed to find the one product.
  const auto kFound = m_kDefStore.find(SDefGemStoreKey{iItemNo, m_iStoreType, iOrderIndex});
  if (pkStore == nullptr || kFound == m_kDefStore.end()) return kNothingToCheck;
  std::vector<std::pair<int32_t, int32_t>> kCosts;
  for (const SJewelCost& kCost : kFound->second.kCosts) {
    kCosts.emplace_back(static_cast<int32_t>(kCost.uiItemNo), kCost.usAmount);
  }
  if (!FillJewelSlots(*pkStore, kCosts, true)) return kAffordable;
  return m_bCPStore ? kShortOfJewelsInCPStore : kShortOfJewels;
}

// Runs the checks in order and sends only when all have passed: cost, player and item definition,
// then a free inventory place. A true result means that the request was sent; the outcome arrives
// later in RecvTradeResult.
bool QdGemStore::RequestTrade(int32_t iItemNo, int32_t iOrderIndex) {
  const bool bGemList = IsGemStore() || IsEventStore();
  switch (bGemList ? CheckGemTrade(iItemNo) : CheckDefGemTrade(iItemNo, iOrderIndex)) {
    case kShortOfCP: AddWarnDataTT(700127, 0); return false;
    case kShortOfJewels: Warn(790125); return false;
    case kShortOfJewelsInCPStore: AddWarnDataTT(460058, 0); return false;
    case kNothingToCheck: return false;
    default: break;
  }
  CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  const CItemDef* pkDef = ItemDef(iItemNo);
  if (pkPlayer == nullptr || pkPlayer->GetInven() == nullptr || pkDef == nullptr) return false;
  const int32_t iKind = pkDef->GetAbil(kAbilInventoryKind);
  // The kind is passed on as one byte, so the range is tested first; 256 would otherwise turn into
  // 0 and ask for a different inventory.
  if (iKind <= 0 || iKind > UINT8_MAX) return false;
  SItemPos kFree;
  // Only the existence of a free place matters here. The position found is not sent.
  if (!pkPlayer->GetInven()->GetFirstEmptyPos(static_cast<uint8_t>(iKind), kFree)) {
    Warn(20023);
    return false;
  }
  // Order and width of the fields are the packet's layout. Both requests begin with NPC and item
  // number; the def request adds store type and order index.
  Kt::Stream kPacket(bGemList ? PT_C_M_REQ_GEM_TRADE : PT_C_M_REQ_DEF_GEM_TRADE);
  kPacket.Push(m_kNpc);
  kPacket.Push(iItemNo);
  if (!bGemList) {
    kPacket.Push(m_iStoreType);
    kPacket.Push(iOrderIndex);
  }
  g_kNetwork.SendPacket(kPacket);
  // The def store blanks its cost slots as soon as the request is out, while the gem list keeps
  // them until a successful answer clears the selection.
  if (!bGemList) ClearJewelSlots(Windows().FindActive(L"FRM_GEM_STORE"));
  return true;
}

void QdGemStore::Clear() {
  m_iSelectedItem = 0;
  m_iSelectedOrderIndex = 0;
  m_kNpc = Kt::GUID();
  m_kGemStore.clear();
  m_kDefStore.clear();
  m_iStoreType = kGemStoreType;
  ClearJewelSlots(ActiveStore());
}

// Goes further than Clear, which leaves the page position, the CP and class flags, the item tree
// and its history as they were.
void QdGemStore::Reset() {
  Clear();
  m_kPages = QdPageControl();
  m_bCPStore = false;
  m_bClassFilter = false;
  m_iTreeItemNo = 0;
  m_iTreeOrderIndex = 0;
  m_kHistory.clear();
}

void QdGemStore::ClearJewelSlots(XUI::CXUI_Wnd* pkStore) {
  if (pkStore != nullptr) FillJewelSlots(*pkStore, {}, false);
}

// Starts from the page frame and works on its parent, the store. A store without the selection
// marker keeps its selection; with a hidden marker the selection is zeroed but the cost slots are
// left alone.
void QdGemStore::ClearSelection(XUI::CXUI_Wnd* pkPage) {
  XUI::CXUI_Wnd* pkStore = pkPage != nullptr ? pkPage->Parent() : nullptr;
  XUI::CXUI_Wnd* pkMarker = pkStore != nullptr ? pkStore->GetControl(L"IMG_SELECT") : nullptr;
  if (pkMarker == nullptr) return;
  if (pkMarker->VVisibleFlag()) {
    pkMarker->VVisible(false);
    pkMarker->ClearCustomData();
    ClearJewelSlots(pkStore);
  }
  Select(0, 0);
}

bool QdGemStore::DrawGemStorePage(XUI::CXUI_Wnd& kStore) {
  const int32_t iPageSize = PageSizeOf(kStore, 0);
  const size_t uiSkip = static_cast<size_t>(m_kPages.GetCurrentPage()) * static_cast<size_t>(iPageSize);
  // Keeps the iterator from being moved past the end. With 20 slots, page 1 skips 20: a list of 20
  // draws a blank page, a list of 19 returns false and leaves the slots untouched.
  if (uiSkip > m_kGemStore.size()) return false;
  auto kIt = std::next(m_kGemStore.begin(), static_cast<std::ptrdiff_t>(uiSkip));
  for (int32_t i = 0; i < iPageSize; ++i) {
    XUI::CXUI_Wnd* pkSlot = kStore.GetControl(L"ICON_SLOT" + std::to_wstring(i));
    // A missing slot window uses up no product, so the next existing slot shows it.
    if (pkSlot == nullptr) continue;
    if (XUI::CXUI_Wnd* pkCount = kStore.GetControl(L"ICON_SLOT_COUNT" + std::to_wstring(i))) {
      pkCount->VSetText(std::wstring());
    }
    pkSlot->ClearCustomData();
    if (kIt == m_kGemStore.end()) continue;
    // A product the player's class cannot use still takes its slot and leaves it blank; later
    // products do not move up.
    if (IsClassUsable(kIt->first)) SetSlotItem(pkSlot, kIt->first);
    ++kIt;
  }
  return true;
}

bool QdGemStore::DrawDefStorePage(XUI::CXUI_Wnd& kStore) {
  // The lock is recursive, so the thread that holds it may enter this drawing again without
  // blocking itself.
  std::lock_guard<std::recursive_mutex> kLock(m_kLock);
  std::map<int32_t, int32_t> kByOrder;
  // Turns the list from key order into order-index order. If two products share an index, emplace
  // keeps the first one met.
  for (const auto& kProduct : m_kDefStore) kByOrder.emplace(kProduct.second.iOrderIndex, kProduct.first.iItemNo);
  std::vector<std::pair<int32_t, int32_t>> kShown;
  for (const auto& kEntry : kByOrder) {
    // An order index of -1 keeps a product off the pages. The class test applies only if SetNpc
    // asked for it, and because it runs before the count, hidden products leave no gaps and add no
    // pages.
    if (kEntry.first == -1 || (m_bClassFilter && !IsClassUsable(kEntry.second))) continue;
    kShown.emplace_back(kEntry.second, kEntry.first);
  }
  const int32_t iPageSize = PageSizeOf(kStore, kDefaultPageSize);
  SetPageTotal(kStore, iPageSize, static_cast<int32_t>(kShown.size()));
  const size_t uiSkip = static_cast<size_t>(m_kPages.GetCurrentPage()) * static_cast<size_t>(iPageSize);
  if (uiSkip > kShown.size()) return false;
  size_t uiAt = uiSkip;
  for (int32_t i = 0; i < iPageSize; ++i) {
    const std::wstring kNo = std::to_wstring(i);
    XUI::CXUI_Wnd* pkSlot = kStore.GetControl(L"ICON_SLOT" + kNo);
    XUI::CXUI_Wnd* pkCount = kStore.GetControl(L"ICON_SLOT_COUNT" + kNo);
    XUI::CXUI_Wnd* pkOrder = kStore.GetControl(L"ICON_SLOT_ORDER_INDEX" + kNo);
    // The three controls of a slot are needed together; if one is missing, the slot is skipped and
    // no product is used up.
    if (pkSlot == nullptr || pkCount == nullptr || pkOrder == nullptr) continue;
    pkSlot->ClearCustomData();
    pkCount->VSetText(std::wstring());
    pkOrder->ClearCustomData();
    pkOrder->VSetText(std::wstring());
    if (uiAt >= kShown.size()) continue;
    const auto& kPair = kShown[uiAt++];
    SetSlotItem(pkSlot, kPair.first);
    // The order index is kept beside the slot because the item number alone does not name a
    // product; SelectEntry reads it back from here.
    SetSlotNumber(pkOrder, kPair.second);
    const auto kFound = m_kDefStore.find(SDefGemStoreKey{kPair.first, m_iStoreType, kPair.second});
    // The count is not in the sorted pairs, so the product is looked up again. A count of 5 shows
    // as 5, a count of 1 leaves the text blank.
    if (kFound != m_kDefStore.end() && kFound->second.iCount > 1) pkCount->VSetText(std::to_wstring(kFound->second.iCount));
  }
  return true;
}

void QdGemStore::ShowCPCost(XUI::CXUI_Wnd& kStore, int32_t iCP) const {
  XUI::CXUI_Wnd* pkCP = kStore.GetControl(L"FRM_CP");
  if (iCP == 0 || pkCP == nullptr) return;
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  const bool bShort = pkPlayer != nullptr && pkPlayer->GetAbil(kAbilCP) < iCP;
  pkCP->SetFontColor(bShort ? kCPShortColour : kCPColour);
  // Widened to 64 bits before the multiplication, so a large cost cannot overflow.
  pkCP->VSetText(std::to_wstring(static_cast<int64_t>(iCP) * kCPShownFactor));
}

void QdGemStore::SelectEntry(int32_t iItemNo, int32_t iSlot) {
  XUI::CXUI_Wnd* pkStore = ActiveStore();
  if (pkStore == nullptr) return;
  if (IsGemStore() || IsEventStore()) {
    // The selection is stored before the lookup, so it changes even when the item is not in the
    // list; only the cost display is skipped then.
    Select(iItemNo, 0);
    const auto kFound = m_kGemStore.find(iItemNo);
    if (kFound == m_kGemStore.end()) return;
    ShowCPCost(*pkStore, kFound->second.iCP);
    FillJewelSlots(*pkStore, CostsOf(kFound->second), false);
    return;
  }
  // The order index is the one drawn beside the slot.
  const XUI::CXUI_Wnd* pkOrder = pkStore->GetControl(L"ICON_SLOT_ORDER_INDEX" + std::to_wstring(iSlot));
  if (pkOrder == nullptr) return;
  const int32_t iOrderIndex = SlotNumberOf(*pkOrder);
  Select(iItemNo, iOrderIndex);
  // Called for its drawing of the cost slots. The answer is ignored, because an entry the player
  // cannot afford may still be selected.
  CheckDefGemTrade(iItemNo, iOrderIndex);
  SetItemTree(iItemNo, iOrderIndex);
}

void QdGemStore::DeselectEntry() {
  ClearJewelSlots(ActiveStore());
  Select(0, 0);
}

void QdGemStore::TurnPage(EPageTurn eTurn, XUI::CXUI_Wnd* pkButton) {
  // A page button sits in the page frame, and that frame sits in the store, so two steps up give
  // the window to redraw.
  XUI::CXUI_Wnd* pkPage = pkButton != nullptr ? pkButton->Parent() : nullptr;
  XUI::CXUI_Wnd* pkStore = pkPage != nullptr ? pkPage->Parent() : nullptr;
  if (pkStore == nullptr) return;
  const int32_t iBefore = m_kPages.GetCurrentPage();
  switch (eTurn) {
    case EPageTurn::Begin: m_kPages.First(); break;
    case EPageTurn::End: m_kPages.End(); break;
    case EPageTurn::JumpPrev: m_kPages.PrevGroup(); break;
    case EPageTurn::JumpNext: m_kPages.NextGroup(); break;
    case EPageTurn::Clicked:
      // The button's index counts within the shown group and is limited to the last page. With
      // group start 2, button 1 and three pages, the smaller of 3 and 2 gives page 2.
      m_kPages.SetPage(std::min(m_kPages.GetGroupStart() + pkButton->BuildIndex(), m_kPages.GetMaxPage() - 1));
      break;
  }
  // Clicking the current page, or stepping on where no page follows, changes nothing and so keeps
  // the selection.
  if (m_kPages.GetCurrentPage() == iBefore) return;
  UpdatePageControl(pkPage, m_kPages);
  if (IsGemStore() || IsEventStore()) {
    DrawGemStorePage(*pkStore);
  } else {
    DrawDefStorePage(*pkStore);
  }
  // Done after a real page change, because the marked slot now shows another product.
  ClearSelection(pkPage);
}

// Takes the item from the window's own custom data, so it needs no store state. The image is
// scaled by the cell counts: a 40 by 40 window with 4 by 2 cells gets an image of 160 by 80.
void QdGemStore::DrawIconImage(XUI::CXUI_Wnd* pkImage) {
  if (pkImage == nullptr) return;
  XUI::ResourceHandle hTexture = 0;
  XUI::SUVInfo kCells;
  if (UIScriptServices().ItemIconImage(SlotNumberOf(*pkImage), hTexture, kCells)) {
    pkImage->SetDefaultImg(hTexture);
    pkImage->SetUVInfo(kCells);
    // One cell fills the window.
    pkImage->SetImgSize(POINT2(pkImage->Width() * kCells.U, pkImage->Height() * kCells.V));
  } else {
    pkImage->SetDefaultImgName(std::wstring());
  }
  pkImage->SetInvalidate(true);
}

void QdGemStore::DrawIconTooltip(XUI::CXUI_Wnd* pkIcon) {
  if (pkIcon == nullptr) return;
  // The tooltip is placed at the icon's total location, not at its offset within the parent, since
  // the tooltip call gets no window to measure from.
  const POINT3INT kAt = pkIcon->TotalLocation();
  UIScriptServices().ShowItemNoToolTip(SlotNumberOf(*pkIcon), POINT2(kAt.x, kAt.y));
}

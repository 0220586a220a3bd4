/*
 * Runs the in-game gacha on the client, from the list packet to the window and from a coin or cash
 * request to the announced item. OnList takes in the definitions, replaces m_kEntries, derives the
 * sorted item lists and then opens the window. ShowItemList reads the entries while GetNextItemNo
 * walks the derived lists, so RebuildItemLists has to follow a change of the entries. The send
 * methods check the player's coins or cash first and send nothing when the check fails; results
 * come back through ProcessPacket.
 */
#include "client/features/trade/QdIGGachaMgr.h"

#include <algorithm>
#include <utility>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/trade/GachaLists.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/MoneyAbils.h"
#include "client/features/trade/WindowChildren.h"
#include "client/net/DispatchLog.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/ui/AchieveNews.h"
#include "client/ui/FitTextToWnd.h"
#include "client/uiscript/UIGetItemNotices.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/objects/IWorld.h"
#include "platform/crt/Format.h"
#include "rules/defs/QdDefIGGacha.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_MediaPlayer_Base.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr const wchar_t* kGachaWindow = L"SFRM_INGAME_GACHA";
constexpr const wchar_t* kEarnNoticeWindow = L"FRM_NOTIFY_EARN_INGACHA_ITEM";
constexpr const wchar_t* kNewsWindow = L"FRM_ACHIEVE_NEWS";
constexpr uint16_t kUseResult = 17502;
constexpr uint16_t kListPacket = 17505;
constexpr uint16_t kNewsPacket = 17506;
constexpr int32_t kGachaNewsKind = 2;
constexpr uint32_t kEarnNoticeMs = 5000;

// Types count from 1, but the arrays and the numbered window children count from 0, so a type is
// checked here before 1 is taken off it.
bool ValidType(int32_t iType) { return iType >= 1 && iType <= QdIGGachaMgr::kTypeCount; }

// Null for a missing window and for a closed one, so callers need a single test.
XUI::CXUI_Wnd* OpenWindow(const wchar_t* pcId) {
  XUI::CXUI_Wnd* pkWindow = FindActiveWindow(pcId);
  return pkWindow != nullptr && !pkWindow->IsClosed() ? pkWindow : nullptr;
}

void SetCheck(XUI::CXUI_Wnd* pkWindow, const std::wstring& kId, bool bOn) {
  if (XUI::CXUI_CheckButton* pkButton = FindCheckButton(pkWindow, kId)) pkButton->SetCheckState(bOn);
}

void PlaySound(const wchar_t* pcId) {
  if (XUI::CXUI_MediaPlayer_Base* pkPlayer = XUI::Globals().mediaPlayer) pkPlayer->VPlayByID(pcId);
}

// A zero time shows a text of its own and ignores the unit; an unknown unit leaves the bare
// number.
std::wstring UseTimeText(const SIGGachaEntry& kEntry) {
  if (kEntry.useTimeValue == 0) return TTW(178);
  std::wstring kText = std::to_wstring(kEntry.useTimeValue);
  switch (kEntry.useTimeUnit) {
    case 0: kText += TTW(176); break;
    case 1: kText += TTW(90004); break;
    case 2: kText += TTW(174); break;
    default: break;
  }
  return kText;
}

// Empty for an item without a name, which ShowEarnNews takes as a reason to announce nothing.
std::wstring ItemNameOf(int32_t iItemNo) {
  const wchar_t* pcName = nullptr;
  return GetItemName(iItemNo, pcName) && pcName != nullptr ? std::wstring(pcName) : std::wstring();
}

// A mismatch between a text and its arguments prints the text as written.
template <class... Args>
std::wstring Formatted(const std::wstring& kFormat, const Args&... args) {
  std::wstring kOut;
  if (!crt::TryFormat(kOut, kFormat.c_str(), args...)) kOut = kFormat;
  return kOut;
}

// The first item of an item vector; empty when there is none or it is cut.
bool PopFirstItem(Kt::Stream& kPacket, QdBase_Item& kFirst) {
  uint32_t uiCount = 0;
  if (!kPacket.PopCount(uiCount, kLeastItemPacketBytes) || uiCount == 0) return false;
  // The other items stay unread in the packet, so a caller can't go on to read what follows the
  // vector.
  return kFirst.ReadFromPacket(kPacket);
}

// Codes without a text of their own share 790413. Zero doesn't get here, as OnUseResult handles it
// as success.
int32_t UseFailureText(uint32_t uiResult) {
  switch (uiResult) {
    case 0x80004519u: return 22020;
    case 0x8000451Au: return 18053;
    case 0x8000451Bu: return 1923;
    case 0x8000451Cu: return 1240;
    case 0x8000451Du: return 1900;
    default: return 790413;
  }
}

// A showing news window takes the line in its turn; else it opens and the
// script slides the line in. The greeting is only for achievements.
void ShowNewsSlide() {
  if (XUI::CXUI_Wnd* pkNews = OpenWindow(kNewsWindow)) {
    if (XUI::CXUI_Wnd* pkGreet = FindChild(pkNews, L"BTN_GREET_MSG")) pkGreet->VClose();
    return;
  }
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkNews = pkManager != nullptr ? pkManager->Activate(kNewsWindow, false, L"") : nullptr;
  if (pkNews == nullptr) return;
  if (XUI::CXUI_Wnd* pkGreet = FindChild(pkNews, L"BTN_GREET_MSG")) pkGreet->VClose();
  CallScript("UpdateSlideTextViewUI", lwUIWnd(pkNews));
}

}  // namespace

QdIGGachaMgr& QdIGGachaMgr::Instance() {
  static QdIGGachaMgr kManager;
  return kManager;
}

int32_t QdIGGachaMgr::CoinItemOf(int32_t iType) {
  // Slot 0 belongs to type 1, so type 2 reads aiCoins[1], which is 98003060.
  static constexpr int32_t aiCoins[kTypeCount] = {98003050, 98003060, 98003070};
  return ValidType(iType) ? aiCoins[iType - 1] : 0;
}

int32_t QdIGGachaMgr::GetNeedCash(int32_t iType) {
  int32_t iPrice = 0;
  // The range is checked before the cast to one byte; otherwise type 257 would turn into 1 and get
  // that type's price.
  if (!ValidType(iType) || !Kt::TSingleton<QdDefIGGacha>::Instance().GetPrice(static_cast<uint8_t>(iType), iPrice)) {
    return 0;
  }
  return iPrice;
}

bool QdIGGachaMgr::CheckEnoughCash(int32_t iType) const {
  const CUnit* pkPlayer = LocalPlayerUnit();
  // GetNeedCash answers 0 for a wrong type, which a balance of 0 would satisfy, so the type has to
  // be checked here as well.
  return ValidType(iType) && pkPlayer != nullptr && pkPlayer->GetAbil64(kAbilCash) >= GetNeedCash(iType);
}

int32_t QdIGGachaMgr::GetCoinCount(int32_t iType) const {
  CUnit* pkPlayer = LocalPlayerUnit();
  if (!ValidType(iType) || pkPlayer == nullptr || pkPlayer->GetInven() == nullptr) return 0;
  return pkPlayer->GetInven()->GetTotalCountInBags(CoinItemOf(iType));
}

// Walks the type's list in a circle, with an index for each type that is kept between calls. With
// three items the calls give the items at 0, 1, 2 and then 0 again. 0 is returned for a wrong type
// or an empty list.
uint32_t QdIGGachaMgr::GetNextItemNo(int32_t iType) {
  const std::vector<uint32_t>* pkList = ValidType(iType) ? ItemList(static_cast<uint8_t>(iType)) : nullptr;
  if (pkList == nullptr || pkList->empty()) return 0;
  size_t& uiIndex = m_kIndices[static_cast<size_t>(iType - 1)];
  // Tested before the read, so an index left from a longer list also starts over instead of
  // running past the end of a shorter one.
  if (uiIndex >= pkList->size()) uiIndex = 0;
  return (*pkList)[uiIndex++];
}

bool QdIGGachaMgr::SendUseCoin(int32_t iType) const {
  CUnit* pkPlayer = LocalPlayerUnit();
  SItemPos kPos;
  // GetFirstItem must answer 0 for the request to go out. The packet then names the coin's
  // position in the bags, not the gacha type.
  if (!ValidType(iType) || pkPlayer == nullptr || pkPlayer->GetInven() == nullptr ||
      pkPlayer->GetInven()->GetFirstItem(CoinItemOf(iType), kPos, true, true) != 0) {
    return false;
  }
  Kt::Stream kPacket(kUseCoinRequest);
  kPacket.Push(kPos);
  g_kNetwork.SendPacket(kPacket);
  return true;
}

bool QdIGGachaMgr::SendUseCash(int32_t iType) const {
  if (!CheckEnoughCash(iType)) return false;
  Kt::Stream kPacket(kUseCashRequest);
  // CheckEnoughCash has already refused types outside 1 to 3, so the cast to the one byte on the
  // wire loses nothing.
  kPacket.Push(static_cast<uint8_t>(iType));
  g_kNetwork.SendPacket(kPacket);
  return true;
}

void QdIGGachaMgr::RequestList() {
  Kt::Stream kPacket(kListRequest);
  kPacket.Push(uint8_t{0});
  g_kNetwork.SendPacket(kPacket);
}

// Opens on type 1, whose tab is numbered 0. OnList calls this after a new list, so an arriving
// list brings up the window by itself.
void QdIGGachaMgr::CallUI() {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkWindow = pkManager != nullptr ? pkManager->Activate(kGachaWindow, false, L"") : nullptr;
  if (pkWindow == nullptr) return;
  UpdateCoinCount(pkWindow);
  ShowItemList(pkWindow, 1);
}

// Exactly one tab ends up checked for a valid type: type 2 checks CBTN_TAB1. False means a wrong
// type or a type without entries; a window without the list child still answers true.
bool QdIGGachaMgr::ShowItemList(XUI::CXUI_Wnd* pkWindow, int32_t iType) const {
  for (int32_t i = 0; i < kTypeCount; ++i) SetCheck(pkWindow, L"CBTN_TAB" + std::to_wstring(i), false);
  if (!ValidType(iType)) return false;
  SetCheck(pkWindow, L"CBTN_TAB" + std::to_wstring(iType - 1), true);
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(FindChild(pkWindow, L"LIST_ITEM_LIST"));
  if (pkList == nullptr) return true;
  // Cleared before the lookup, so that a type without entries shows an empty list and not the rows
  // of the tab before.
  pkList->ClearList();
  const auto kFound = m_kEntries.find(static_cast<uint8_t>(iType));
  if (kFound == m_kEntries.end()) return false;
  for (const SIGGachaEntry& kEntry : kFound->second) {
    XUI::tagListItem* pkRow = pkList->AddItem(std::wstring(), 0);
    if (pkRow == nullptr || pkRow->pWnd == nullptr) continue;
    if (XUI::CXUI_Wnd* pkName = FindChild(pkRow->pWnd, L"SFRM_ITEM_NAME")) {
      SetFitTextToWnd(pkName, ItemNameOf(static_cast<int32_t>(kEntry.itemNo)), L"...", pkName->Width() - 10);
    }
    SetChildText(pkRow->pWnd, L"SFRM_USE_TIME", UseTimeText(kEntry));
    if (XUI::CXUI_Wnd* pkIcon = FindChild(pkRow->pWnd, L"ICON_ITEM")) {
      // The icon gets the bare item number as its custom data, in the same way NotifyEarn fills
      // the window's own icon.
      pkIcon->SetCustomData(&kEntry.itemNo, sizeof kEntry.itemNo);
    }
  }
  return true;
}

// The coin buttons are checked by coins held here and by cash in UpdateCashEnough. Both write the
// same BTN_COIN children, so the later call decides what they show.
void QdIGGachaMgr::UpdateCoinCount(XUI::CXUI_Wnd* pkWindow) const {
  for (int32_t i = 0; i < kTypeCount; ++i) {
    const int32_t iCount = GetCoinCount(i + 1);
    SetChildText(pkWindow, L"SFRM_COIN_CNT" + std::to_wstring(i), std::to_wstring(iCount));
    SetCheck(pkWindow, L"BTN_COIN" + std::to_wstring(i), iCount != 0);
  }
}

void QdIGGachaMgr::UpdateCashEnough(XUI::CXUI_Wnd* pkWindow) const {
  for (int32_t i = 0; i < kTypeCount; ++i) SetCheck(pkWindow, L"BTN_COIN" + std::to_wstring(i), CheckEnoughCash(i + 1));
}

// True says that the packet type was handled, even if its body was cut. False is for a foreign
// type, or for a list that comes while there is no local player.
bool QdIGGachaMgr::ProcessPacket(uint16_t wType, Kt::Stream& kPacket) {
  switch (wType) {
    case kUseResult: OnUseResult(kPacket); return true;
    case kListPacket: return OnList(kPacket);
    case kNewsPacket: OnNews(kPacket); return true;
    default: return false;
  }
}

void QdIGGachaMgr::OnUseResult(Kt::Stream& kPacket) {
  uint32_t uiResult = 0;
  if (!kPacket.Pop(uiResult)) {
    DispatchDebugLine("[QdIGGachaMgr] use result cut short\n");
    return;
  }
  if (uiResult != 0) {
    AddWarnDataTT(UseFailureText(uiResult), 0);
    // Item number 0 tells the window's script that the answer has arrived without an item.
    NotifyEarn(0);
    return;
  }
  QdBase_Item kFirst;
  if (PopFirstItem(kPacket, kFirst)) ShowEarnResult(kFirst);
}

bool QdIGGachaMgr::OnList(Kt::Stream& kPacket) {
  const CUnit* pkPlayer = LocalPlayerUnit();
  // The entries are chosen by the player's ability, so without a player the packet is left unread.
  if (pkPlayer == nullptr) return false;
  QdDefIGGacha& kDefs = Kt::TSingleton<QdDefIGGacha>::Instance();
  if (!kDefs.ReadFromPacket(kPacket)) {
    DispatchDebugLine("[QdIGGachaMgr] list cut short; the window keeps the last one\n");
    return true;
  }
  // Reached only after a whole read, so a cut packet leaves the entries and the derived lists as
  // they were.
  m_kEntries.clear();
  // The border belongs to the first group: a value of 50 picks 1, a value of 51 picks 2.
  kDefs.FillEntries(pkPlayer->GetAbil(2) <= 50 ? 1 : 2, m_kEntries);
  // Has to run before CallUI: it also sorts the entries in place, and ShowItemList makes its rows
  // in their order.
  RebuildItemLists();
  CallUI();
  return true;
}

void QdIGGachaMgr::OnNews(Kt::Stream& kPacket) {
  if (const IWorld* pkWorld = IWorld::GetCurrent()) {
    const int32_t iAttr = pkWorld->GetAttr();
    // Worlds with one of these attributes drop the news before it is read; with no current world
    // it goes through.
    if (iAttr == 35 || iAttr == 65 || iAttr == 8192) return;
  }
  std::wstring kName;
  QdBase_Item kFirst;
  if (!kPacket.Pop(kName) || !PopFirstItem(kPacket, kFirst)) return;
  ShowEarnNews(kName, kFirst);
}

void QdIGGachaMgr::ShowEarnResult(const QdBase_Item& kItem) {
  if (kItem.IsEmpty()) return;
  UIGetItemNotices::CallGetItemWnd(Formatted(TTW(790126), ItemNameOf(kItem.ItemNo())), kItem.ItemNo(), kEarnNoticeMs,
                                   0);
  // Asked only after CallGetItemWnd, since the firework depends on the notice window being open by
  // then. The result sound plays either way.
  if (OpenWindow(kEarnNoticeWindow)) PlaySound(L"Event_Firework");
  PlaySound(L"Item_Gachapon_Result");
  NotifyEarn(static_cast<uint32_t>(kItem.ItemNo()));
}

// Does nothing unless the gacha window is open and has its icon child.
void QdIGGachaMgr::NotifyEarn(uint32_t uiItemNo) {
  XUI::CXUI_Wnd* pkIcon = FindChild(OpenWindow(kGachaWindow), L"ICON");
  if (pkIcon == nullptr) return;
  // Stored before the script call, so that a script reading the icon finds the new number.
  pkIcon->SetCustomData(&uiItemNo, sizeof uiItemNo);
  CallScript("ArrivedEarnPacketIGGacha");
}

void QdIGGachaMgr::ShowEarnNotice(const std::wstring& kText) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkNotice = pkManager != nullptr ? pkManager->Activate(kEarnNoticeWindow, false, L"") : nullptr;
  if (pkNotice != nullptr) pkNotice->VSetText(kText);
}

// Regions 3, 4 and 7 tell others' earnings on the news slide, the name
// masked to its first character (a whole one: wide text holds code points).
void QdIGGachaMgr::ShowEarnNews(const std::wstring& kName, const QdBase_Item& kItem) {
  const std::wstring kItemName = ItemNameOf(kItem.ItemNo());
  if (kItemName.empty()) return;
  const int32_t iRegion = Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion();
  const std::wstring kNotice = Formatted(TTW(40004) + TTW(790618), kName, kItemName);
  // Other regions get the notice window with the full name, and the ground and player tests below
  // don't apply to them.
  if (iRegion != 3 && iRegion != 4 && iRegion != 7) return ShowEarnNotice(kNotice);
  const IWorld* pkWorld = IWorld::GetCurrent();
  const CUnit* pkPlayer = LocalPlayerUnit();
  if ((pkWorld != nullptr && pkWorld->IsGroundAttr(0x2401)) || pkPlayer == nullptr) return;
  // The player's own earning goes to the notice with the name unmasked, not to the slide.
  if (kName == pkPlayer->GetName()) return ShowEarnNotice(kNotice);
  // A name "Mira" becomes "M" followed by text 799300. An empty name is no problem, as substr(0,
  // 1) of it is empty too.
  const std::wstring kMasked = kName.substr(0, 1) + TTW(799300);
  // Queued before the window is asked for, so the line is already waiting when the slide starts.
  NewsSlideQueue().push_back(tagNewsSlide{kGachaNewsKind, Formatted(TTW(40003) + TTW(799301), kMasked, kItemName), {}});
  ShowNewsSlide();
}

// Replaces the entries alone; until RebuildItemLists runs, GetNextItemNo still walks the old
// lists.
void QdIGGachaMgr::SetEntries(std::map<uint8_t, std::list<SIGGachaEntry>> kEntries) { m_kEntries = std::move(kEntries); }

// Derives each item list from the entries sorted by displayOrder. The sort is stable, so entries
// of equal order keep their sequence. The walking indices are not reset; ResetIndices does that
// separately.
void QdIGGachaMgr::RebuildItemLists() {
  m_kItemLists.clear();
  for (uint8_t byType = 1; byType <= kTypeCount; ++byType) {
    const auto kFound = m_kEntries.find(byType);
    if (kFound == m_kEntries.end()) break;
    kFound->second.sort([](const SIGGachaEntry& a, const SIGGachaEntry& b) { return a.displayOrder < b.displayOrder; });
    std::vector<uint32_t>& kItems = m_kItemLists[byType];
    for (const SIGGachaEntry& kEntry : kFound->second) kItems.push_back(kEntry.itemNo);
  }
}

// The pointer leads into m_kItemLists, so it must not be kept across RebuildItemLists.
const std::vector<uint32_t>* QdIGGachaMgr::ItemList(uint8_t byType) const {
  const auto kFound = m_kItemLists.find(byType);
  return kFound != m_kItemLists.end() ? &kFound->second : nullptr;
}

/*
 * Runs one seal or unseal session from the scroll's window to the last result. Opening the window
 * counts the scroll stacks and lists the matching equipment, and a tick then pairs an item's
 * position with a scroll's position in the queue. Starting the run sends the queue's first pair
 * and closes the window; a successful result removes that pair and sends the next, or ends the
 * run. The stacks, the queue and the send time are shared by these steps, so opening a window or
 * resetting drops whatever was booked before.
 */
#include "client/features/item_processing/seal/QdSealProcess.h"

#include <map>

#include "base/util/Clock.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdError.h"
#include "client/features/item_mixing/MixControls.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/ui/FitTextToWnd.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "client/uiscript/icon/UISealItemAbils.h"
#include "engine/system/NiLogger.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

constexpr const wchar_t* kSealWindow = L"SFRM_SEAL_PROCESS";
constexpr const wchar_t* kNotice = L"SFRM_NOTICE_SEAL_PROCESSING";
constexpr int32_t kNoticeScroll = 79000050;
constexpr uint8_t kSealBags[] = {1, 4};

struct SSealTexts {
  int32_t iTitle;
  int32_t iGuide;
  int32_t iNothing;
  int32_t iMode;
};

// The scroll's use type; 0 for a number without a definition.
int32_t UseTypeOf(int32_t iItemNo) {
  SSealItemAbils kScroll;
  return GetSealItemAbils(iItemNo, kScroll) ? kScroll.iUseType : 0;
}

// The last field is the mode AddSealItem compares with an item's mark: 0 lists items without it, 1
// items with it. For a seal scroll the value changes the title alone, so 103 gives 790235 and 105
// gives 406002.
SSealTexts TextsOf(int32_t iUseType, int32_t iValue) {
  if (iUseType == QdSealProcess::kUnsealScrollType) return {790231, 790230, 790232, 0};
  const int32_t iTitle = iValue == 103 ? 790235 : (iValue == 104 ? 790236 : 406002);
  return {iTitle, 406001, 406003, 1};
}

XUI::CXUI_Wnd* SealWindow() {
  return XUI::CXUI_Manager::Instance().FindOpen(kSealWindow);
}

XUI::CXUI_CheckButton* SelectButton(XUI::CXUI_Wnd* pkIcon) {
  return dynamic_cast<XUI::CXUI_CheckButton*>(mixui::FindBelow(pkIcon, L"CBTN_ITEM_SELECT"));
}

// Reads back the bytes AddSealItem stored on the row, so both ends must use the same type.
SItemPos StoredPos(const XUI::CXUI_Wnd& kWnd) {
  SItemPos kPos;
  kWnd.CopyCustomDataTo(&kPos, sizeof kPos);
  return kPos;
}

// The 0x800 bit of ability 5009 bars an item whatever its other bits: 0x900 is refused, 0x100
// passes.
bool SealEligible(const CItemDef* pkDef) { return pkDef != nullptr && pkDef->CanEquip() && (pkDef->GetAbil(5009) & 0x800) == 0; }

}  // namespace

void QdSealProcess::Reset() {
  m_iScrollNo = 0;
  m_kScrolls.clear();
  m_kQueue.clear();
  // With 0 here the next run's first request goes out at once, unless the clock itself is still
  // below 100.
  m_uLastSend = 0;
  m_bPending = false;
  m_bAllSelected = false;
}

// False leaves the process reset with scroll number 0 and no stacks, so no tick can succeed. A
// stack that cannot be read ends the walk but keeps the stacks already entered.
bool QdSealProcess::PrepareScrolls(int32_t iScrollNo) {
  Reset();
  const QdInventory* pkInven = MixPlayer::Inventory();
  SItemPos kPos;
  if (pkInven == nullptr || pkInven->GetFirstItem(iScrollNo, kPos, true, false) != 0) return false;
  m_iScrollNo = iScrollNo;
  do {
    QdBase_Item kScroll(QdBase_Item::Cleared{});
    if (pkInven->GetItem(kPos, kScroll) != 0) break;
    m_kScrolls[kPos] = {0, kScroll.Count()};
  } while (pkInven->GetNextItem(iScrollNo, kPos) == 0);
  return true;
}

void QdSealProcess::OpenSealWindow(int32_t, int32_t iScrollNo) {
  // Comes before the checks, so bookings of an earlier window are gone even when this one does not
  // open.
  PrepareScrolls(iScrollNo);
  SSealItemAbils kScroll;
  if (!GetSealItemAbils(iScrollNo, kScroll)) return;
  if (kScroll.iUseType != kSealScrollType && kScroll.iUseType != kUnsealScrollType) return;
  const SSealTexts kTexts = TextsOf(kScroll.iUseType, kScroll.iValue1);
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Activate(kSealWindow, false, L"");
  if (pkWindow == nullptr) return;
  // StartRun reads the scroll number back from the window.
  pkWindow->SetCustomData(&iScrollNo, sizeof iScrollNo);
  XUI::CXUI_Wnd* pkTitle = mixui::Child(mixui::Child(pkWindow, L"SFRM_TITLEBAR"), L"SFRM_NAME_BG");
  XUI::CXUI_Wnd* pkGuide = mixui::Child(mixui::Child(pkWindow, L"SFRM_BACKGROUND"), L"IMG_ARROW");
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LIST_SEAL_ITEMS"));
  if (pkTitle == nullptr || pkGuide == nullptr || pkList == nullptr) return;
  pkTitle->VSetText(TTW(kTexts.iTitle));
  pkGuide->VSetText(TTW(kTexts.iGuide));
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkInven == nullptr) return;
  // Keyed by item number, so the walk below takes each number once however many stacks hold it.
  std::map<int32_t, int32_t> kCounts;
  for (const uint8_t byBag : kSealBags) {
    if (pkInven->GetItemCountMap(byBag, kCounts, false) != 0) return;
  }
  if (kCounts.empty()) return;
  pkList->ClearList();
  bool bAdded = false;
  for (const auto& kEntry : kCounts) {
    SItemPos kPos;
    // The step to the next position sits in the loop header, so the continue below still moves on.
    for (bool bFound = pkInven->GetFirstItem(kEntry.first, kPos, true, false) == 0; bFound;
         bFound = pkInven->GetNextItem(kEntry.first, kPos) == 0) {
      QdBase_Item kItem(QdBase_Item::Cleared{});
      if (pkInven->GetItem(kPos, kItem) != 0 || !SealEligible(MixPlayer::ItemDef(kItem.ItemNo()))) continue;
      // The call must stand left of the or; on the right, the first row added would keep later
      // items from being listed.
      bAdded = AddSealItem(pkList, kItem, kPos, kTexts.iMode) || bAdded;
    }
  }
  if (bAdded) return;
  UIWindowGlobals::CloseUI("SFRM_SEAL_PROCESS");
  CallScript("CommonMsgBoxByTextTable", kTexts.iNothing, 1);
}

bool QdSealProcess::AddSealItem(XUI::CXUI_Wnd* pkList, const QdBase_Item& kItem, const SItemPos& kPos,
                                int32_t iMode) {
  auto* pkSealList = dynamic_cast<XUI::CXUI_List*>(pkList);
  const CItemDef* pkDef = MixPlayer::ItemDef(kItem.ItemNo());
  const int32_t iSealed = kItem.EnchantInfo().IsSealMarkB() ? 1 : 0;
  if (pkSealList == nullptr || iSealed != iMode || pkDef == nullptr) return false;
  XUI::tagListItem* pkRow = pkSealList->AddItem(std::wstring(), 0);
  // An eligible item the list refused still counts as found.
  if (pkRow == nullptr || pkRow->pWnd == nullptr) return true;
  // The row carries the position, which ticks and the tooltip read; the icon carries the item
  // number, which drawing reads.
  pkRow->pWnd->SetCustomData(&kPos, sizeof kPos);
  const int32_t iItemNo = kItem.ItemNo();
  mixui::Store(pkRow->pWnd->GetControl(L"IMG_ICON"), &iItemNo, sizeof iItemNo);
  if (XUI::CXUI_Wnd* pkName = pkRow->pWnd->GetControl(L"SFRM_ITEM_NAME")) {
    SetFitTextToWnd(pkName, MixPlayer::DefString(pkDef->GetNameNo()), L"...", pkName->Width() - 30);
  }
  return true;
}

// Fills stacks in ascending position: with stacks of 1 and 5, the first tick books from the first
// stack and the second tick from the next.
bool QdSealProcess::TakeScroll(SItemPos& kScroll) {
  for (auto& [kPos, kStack] : m_kScrolls) {
    if (kStack.first < kStack.second) {
      ++kStack.first;
      kScroll = kPos;
      return true;
    }
  }
  return false;
}

// The scroll goes back to the first stack with one promised, which need not
// be the stack the target was given.
bool QdSealProcess::ReturnScroll() {
  for (auto& kEntry : m_kScrolls) {
    if (kEntry.second.first > 0) {
      --kEntry.second.first;
      return true;
    }
  }
  return false;
}

// A target that is not queued gives no scroll back; while items are being ticked this keeps the
// used counts in step with the queue.
bool QdSealProcess::Dequeue(const SItemPos& kTarget) {
  const auto kEntry = m_kQueue.find(kTarget);
  if (kEntry == m_kQueue.end()) return false;
  ReturnScroll();
  m_kQueue.erase(kEntry);
  return true;
}

bool QdSealProcess::ListSelect(XUI::CXUI_Wnd* pkIcon, int32_t iMode) {
  if (pkIcon == nullptr) return false;
  XUI::CXUI_CheckButton* pkButton = SelectButton(pkIcon);
  if (pkButton == nullptr) return true;
  if (pkIcon->Parent() == nullptr) return false;
  const SItemPos kTarget = StoredPos(*pkIcon->Parent());
  if (iMode != 2 && pkButton->GetCheckState()) {
    Dequeue(kTarget);
    pkButton->SetCheckState(false);
    return true;
  }
  // Nothing is left to do for an untick of an unticked box or a tick of a ticked one, and both
  // count as success.
  if (iMode == 1 || pkButton->GetCheckState()) return true;
  SItemPos kScroll;
  // Fails before the queue or the box is touched, and this false is what stops SelectAll.
  if (!TakeScroll(kScroll)) return false;
  m_kQueue[kTarget] = kScroll;
  pkButton->SetCheckState(true);
  return true;
}

bool QdSealProcess::SelectAll() {
  XUI::CXUI_Wnd* pkWindow = SealWindow();
  auto* pkList = pkWindow != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LIST_SEAL_ITEMS")) : nullptr;
  if (pkList == nullptr) return false;
  if (m_bAllSelected) {
    // Recounting the stacks also empties the queue and clears m_bAllSelected, so the next call
    // ticks again. It does not touch the window, hence the loop over the boxes.
    PrepareScrolls(m_iScrollNo);
    for (XUI::tagListItem* pkRow = pkList->FirstItem(); pkRow != nullptr; pkRow = pkList->NextItem(pkRow)) {
      if (XUI::CXUI_CheckButton* pkButton = SelectButton(pkRow->pWnd)) pkButton->SetCheckState(false);
    }
    return false;
  }
  m_bAllSelected = true;
  // Mode 2 leaves rows ticked by hand with their booking. With two scrolls and three unticked rows
  // the third call fails and ends the loop, yet the result is still true.
  for (XUI::tagListItem* pkRow = pkList->FirstItem(); pkRow != nullptr; pkRow = pkList->NextItem(pkRow)) {
    if (pkRow->pWnd == nullptr || !ListSelect(pkRow->pWnd->GetControl(L"IMG_ICON"), 2)) break;
  }
  return true;
}

bool QdSealProcess::StartRun(XUI::CXUI_Wnd* pkWindow) {
  auto* pkList = pkWindow != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LIST_SEAL_ITEMS")) : nullptr;
  if (pkList == nullptr) return false;
  bool bTicked = false;
  for (XUI::tagListItem* pkRow = pkList->FirstItem(); pkRow != nullptr && !bTicked; pkRow = pkList->NextItem(pkRow)) {
    const XUI::CXUI_CheckButton* pkButton = SelectButton(pkRow->pWnd);
    bTicked = pkButton != nullptr && pkButton->GetCheckState();
  }
  int32_t iScrollNo = 0;
  // The order matters: the copy fills iScrollNo before the definition is looked up.
  if (!bTicked || !pkWindow->CopyCustomDataTo(&iScrollNo, sizeof iScrollNo) || MixPlayer::ItemDef(iScrollNo) == nullptr) {
    return false;
  }
  const int32_t iUseType = UseTypeOf(iScrollNo);
  if (iUseType == kSealScrollType) {
    StartSending();
    return true;
  }
  if (iUseType != kUnsealScrollType) return false;
  // Unsealing sends nothing at this point; the queue stays as it is while the question is open.
  CallOkCancelBox(TTW(790234), 96, 97, nullptr, false, 32, nullptr, true);
  return true;
}

void QdSealProcess::StartSending() {
  SendNext();
  UIWindowGlobals::CloseUI("SFRM_SEAL_PROCESS");
  ShowNotice();
}

bool QdSealProcess::SendNext() {
  const uint32_t uNow = Kt::TimeGetTime();
  // Unsigned subtraction keeps the gap right when the clock wraps: a last send at 0xFFFFFFF0 and a
  // clock at 0x54 give 100.
  if (uNow - m_uLastSend < kSpacingMs) {
    m_bPending = true;
    return false;
  }
  m_bPending = false;
  const int32_t iUseType = UseTypeOf(m_iScrollNo);
  if (iUseType != kSealScrollType && iUseType != kUnsealScrollType) return false;
  if (m_kQueue.empty()) return true;
  // The pair stays queued until its result arrives, because RcevPacket removes the first entry as
  // the one answered. Targets go in ascending position, whatever the order of the ticks.
  const auto& [kTarget, kScroll] = *m_kQueue.begin();
  Kt::Stream kPacket(static_cast<uint16_t>(iUseType == kSealScrollType ? 12997 : 13006));
  // The scroll goes before the target: scroll 1,1 and target 1,10 under type 12997 make the bytes
  // c5 32 01 01 01 0a.
  kPacket.Push(kScroll);
  kPacket.Push(kTarget);
  if (!g_kNetwork.SendPacket(kPacket)) NiLogger(8, "[QdSealProcess::SendNext] the seal request was not sent");
  m_uLastSend = uNow;
  return true;
}

bool QdSealProcess::WatchDelayed() {
  // Tests the same gap as SendNext, so a held request is not simply held again. True means a send
  // was tried, not that it succeeded.
  if (!m_bPending || Kt::TimeGetTime() - m_uLastSend < kSpacingMs) return false;
  SendNext();
  return true;
}

void QdSealProcess::ShowNotice() {
  XUI::CXUI_Wnd* pkNotice = XUI::CXUI_Manager::Instance().Activate(kNotice, true, L"");
  if (XUI::CXUI_Wnd* pkText = mixui::Child(mixui::Child(pkNotice, L"SFRM_COLOR"), L"SFR_SDW")) {
    pkText->VSetText(TTW(m_iScrollNo == kNoticeScroll ? 790250 : 790252));
  }
}

void QdSealProcess::RcevPacket(uint16_t usType, Kt::Stream& kPacket) {
  if (usType != 12998 && usType != 13007) {
    _QdMessageBox("QdSealProcess::RcevPacket", "not proper packet arrived");
    return;
  }
  const int32_t iSuccessText = usType == 12998 ? 670 : 790237;
  // A result that comes after a reset has no request to match and is dropped without a message.
  if (m_kQueue.empty()) return;
  m_kQueue.erase(m_kQueue.begin());
  // A code that does not read is no success.
  int32_t iResult = -1;
  kPacket.Pop(iResult);
  if (iResult != 0) {
    // Chosen before Reset, which clears the scroll number it depends on. Any code but 0 also drops
    // the targets still waiting.
    const int32_t iText = m_iScrollNo == kNoticeScroll ? 790251 : 790253;
    UIWindowGlobals::CloseUI("SFRM_NOTICE_SEAL_PROCESSING");
    Reset();
    CallScript("CommonMsgBoxByTextTable", iText, 1);
    return;
  }
  if (!m_kQueue.empty()) {
    // A result that comes within 100 ms of the send only marks the next request as pending, and
    // WatchDelayed sends it later.
    SendNext();
    return;
  }
  UIWindowGlobals::CloseUI("SFRM_NOTICE_SEAL_PROCESSING");
  CallScript("CommonMsgBoxByTextTable", iSuccessText, 1);
  Reset();
}

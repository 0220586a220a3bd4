/*
 * Lets a player start, stop and cash in an item that gathers experience up to a maximum, and keeps
 * the related windows and slot overlays in step with it. Using a card sends a start or stop
 * request, or opens the full-card window when the maximum is reached; cashing in also needs a
 * matching book and passes through a confirmation window. The inventory's using-card GUID is the
 * shared state: the answer handlers set or clear it, and the progress window and slot toggles
 * compare against it. Buttons carry only the card's GUID, so each click looks the card and book up
 * again before going on. RegisterScript exposes the window functions to Lua.
 */
#include "client/features/enhance/expcard/AccumExpCardWnd.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/util/HResult.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/enhance/common/EnhancePlayer.h"
#include "client/features/enhance/common/QdUIDataMgr.h"
#include "client/features/enhance/expcard/QdUIData_ExpCard.h"
#include "client/net/DispatchOutput.h"
#include "client/net/DispatchText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "engine/system/NiLogger.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemExtendRecords.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace AccumExpCardWnd {
namespace {

using lwAccumlationExpCard::QdUIData_ExpCard;

const wchar_t* const kUsingWindow = L"FRM_ACCUMULATION_EXPCARD";
const wchar_t* const kFullWindow = L"SFRM_ACCUMULATED_EXPCARD_USE";
const wchar_t* const kConfirmWindow = L"SFRM_ACCUMULATED_EXPCARD_USE2";
// Compared with the item's kUseKindAbil value to recognise a card; kBookUseKind below is instead
// passed as the category when the bags are searched for books.
constexpr int32_t kCardUseKind = 59;
constexpr int32_t kBookUseKind = 60;
constexpr uint16_t kUseKindAbil = 5019;
// A card and a book belong together when their definitions hold the same value here.
constexpr uint16_t kPairingAbil = 563;
// Each request is answered by the type one above it: 17191 by 17192, 17193 by 17194, 17195 by
// 17196.
constexpr uint16_t PT_C_M_REQ_START_ACCUMULATE_EXPCARD = 17191;
constexpr uint16_t PT_M_C_ANS_START_ACCUMULATE_EXPCARD = 17192;
constexpr uint16_t PT_C_M_REQ_STOP_ACCUMULATE_EXPCARD = 17193;
constexpr uint16_t PT_M_C_ANS_STOP_ACCUMULATE_EXPCARD = 17194;
constexpr uint16_t PT_C_M_REQ_USE_FULL_ACCUMULATE_EXPCARD = 17195;
constexpr uint16_t PT_M_C_ANS_USE_FULL_ACCUMULATE_EXPCARD = 17196;
constexpr uint32_t kResultTextOffset = 0x7FFF7E02u;
constexpr int32_t kUnreadableText = 33283;
constexpr int32_t kCardGoneText = 50757;
constexpr int32_t kNoBookText = 50766;
constexpr int32_t kFullText = 50765;
constexpr int32_t kConfirmText = 50754;
constexpr int32_t kUsedText = 50756;
constexpr uint32_t kRateColour = 0xFFFFFF00u;
constexpr uint32_t kFullColour = 0xFF00FF00u;
// Serves both as the bar's maximum and as the exact rate at which the progress window closes and
// the text changes colour.
constexpr int32_t kFullRate = 100;

using EnhancePlayer::ItemDef;
using EnhancePlayer::ItemName;

// The item's card record; false for an item that is no card.
bool ReadCard(const QdBase_Item& kItem, SExpCardInfo& kInfo) {
  const CItemDef* pkDef = ItemDef(kItem.ItemNo());
  // The kind is tested before the extend data is read, so kInfo is left alone for an item of
  // another kind.
  return pkDef != nullptr && pkDef->GetAbil(kUseKindAbil) == kCardUseKind && kItem.GetExtendData(kInfo);
}

void Send(const Kt::Stream& kPacket) { g_kNetwork.SendPacket(kPacket); }

void ShowResult(int32_t iResult) { ShowTextMsgBox(ResultText(iResult)); }

// An icon of the card or the book: its owner's GUID and its item number.
void FillIcon(XUI::CXUI_Wnd& kWindow, const wchar_t* pcId, const Kt::GUID& kOwner, int32_t iItemNo) {
  XUI::CXUI_Wnd* pkIcon = kWindow.GetControl(pcId);
  if (pkIcon == nullptr) return;
  pkIcon->SetOwnerGuid(kOwner);
  pkIcon->SetCustomData(&iItemNo, sizeof iItemNo);
}

void ShowRate(XUI::CXUI_Wnd& kText, int32_t iRate) {
  kText.SetFontColor(iRate == kFullRate ? kFullColour : kRateColour);
  kText.VSetText(std::to_wstring(iRate));
}

// One item found in the bags, used for the card and for the book alike. FindExpCardBook leaves
// info at its default, so only a card's info may be read.
struct SCardUse {
  SItemPos position;
  Kt::GUID guid;
  int32_t itemNo = 0;
  SExpCardInfo info;
};

// The card of the GUID in the player's bags; false when it is gone or is
// no card.
bool GetExpCardUseInfo(const QdInventory& kInventory, const Kt::GUID& kGuid, SCardUse& kCard) {
  QdBase_Item kItem;
  // The lookup is handed kCard.position directly, so the position may already be written when
  // ReadCard refuses the item; callers use kCard only after true.
  if (kInventory.GetItemByGuid(kGuid, kItem, kCard.position, true) != 0 || !ReadCard(kItem, kCard.info)) return false;
  kCard.guid = kGuid;
  kCard.itemNo = kItem.ItemNo();
  return true;
}

// The book of the card's pairing key with the lowest item number, at its
// first bag position.
bool FindExpCardBook(const QdInventory& kInventory, int32_t iCardNo, SCardUse& kBook) {
  // Keyed by item number, so the loop below meets the lowest number first. The four bag types add
  // to the same map.
  std::map<int32_t, int32_t> kBooks;
  for (uint8_t byType = 1; byType <= 4; ++byType) {
    kInventory.GetItemsByCategoryInType(byType, kBookUseKind, kBooks, false);
  }
  const CItemDef* pkCard = ItemDef(iCardNo);
  // A card without a definition gets key 0 and is then compared like any other.
  const int32_t iKey = pkCard != nullptr ? pkCard->GetAbil(kPairingAbil) : 0;
  for (const auto& kEntry : kBooks) {
    const CItemDef* pkBook = ItemDef(kEntry.first);
    if (pkBook == nullptr || pkBook->GetAbil(kPairingAbil) != iKey) continue;
    for (uint8_t byType = 1; byType <= 4; ++byType) {
      QdBase_Item kItem;
      // The first call finds the position, the second reads the item there for its GUID; if either
      // fails, the next bag type is tried.
      if (kInventory.GetFirstItemInType(byType, kEntry.first, kBook.position, false) != 0 ||
          kInventory.GetItem(kBook.position, kItem) != 0) {
        continue;
      }
      kBook.guid = kItem.Guid();
      kBook.itemNo = kEntry.first;
      return true;
    }
    return false;
  }
  // Reached only when no book in the map has the card's key. The message is shown here, so callers
  // just return on false.
  ShowTextMsgBox(kNoBookText);
  return false;
}

// The card of the button's owner GUID and its book, each refusal said.
bool FindCardAndBook(const XUI::CXUI_Wnd& kButton, SCardUse& kCard, SCardUse& kBook) {
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (kButton.OwnerGuid().IsNull() || pkInventory == nullptr) return false;
  if (!GetExpCardUseInfo(*pkInventory, kButton.OwnerGuid(), kCard)) {
    ShowTextMsgBox(kCardGoneText);
    return false;
  }
  return FindExpCardBook(*pkInventory, kCard.itemNo, kBook);
}

void CloseParent(XUI::CXUI_Wnd* pkButton) {
  if (pkButton != nullptr && pkButton->Parent() != nullptr) lwUIWnd(pkButton).CloseParent();
}

// Opens the second window and hands the card's GUID on to its button, which is how
// OnClickFullAccumulateCardUseRealOK learns which card is meant.
void ShowConfirmation(const SCardUse& kCard) {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(kConfirmWindow, true, L"");
  if (pkWindow == nullptr) return;
  if (XUI::CXUI_Wnd* pkText = pkWindow->GetControl(L"SFRM_BG")) {
    const std::wstring kName = ItemName(kCard.itemNo);
    const int64_t iValue = kCard.info.value;
    std::wstring kText;
    // If formatting fails, the unformatted text is shown instead of an empty box.
    if (!FormatText(kText, kConfirmText, kName.c_str(), iValue)) kText = TTW(kConfirmText);
    pkText->VSetText(kText);
    const POINT2 kAt = pkText->TextPos();
    // Centres the text vertically and keeps its x: a control 100 high with text 40 high gets y =
    // 30. The text has to be set first, since its size is what is measured.
    const int32_t iY = static_cast<int32_t>(static_cast<float>(pkText->Height() - pkText->StyleTextSize().y) * 0.5f);
    pkText->SetTextPos(POINT2(kAt.x, iY));
  }
  if (XUI::CXUI_Wnd* pkButton = pkWindow->GetControl(L"BTN_USE")) pkButton->SetOwnerGuid(kCard.guid);
}

// The answer brings no card GUID, so the card is taken from the holder that UseAccumulateExpCard
// stored before sending.
void RecvStart(QdInventory& kInventory, int32_t iResult) {
  if (iResult != 0) return ShowResult(iResult);
  QdUIData_ExpCard* pkHolder = nullptr;
  if (!QdUIDataMgr::Instance().Get(QdUIData_Base::EXP_CARD, pkHolder)) return;
  const Kt::GUID kCard = pkHolder->Card();
  // Must come before the window update, which returns at once unless the card's GUID equals the
  // inventory's using card.
  kInventory.SetUsingExpCard(kCard);
  UdateAccumulateCardUsing(lwGUID(kCard));
  QdUIDataMgr::Instance().Remove(QdUIData_Base::EXP_CARD);
}

void RecvStop(QdInventory& kInventory, int32_t iResult) {
  if (iResult != 0) return ShowResult(iResult);
  // A null GUID means no card is in use; CheckUsingExpCard then does nothing.
  kInventory.SetUsingExpCard(Kt::GUID());
  XUI::CXUI_Manager::Instance().Close(kUsingWindow);
}

void RecvUseFull(Kt::Stream& kPacket, int32_t iResult) {
  if (iResult != 0) return ShowResult(iResult);
  int64_t iValue = 0;
  // The gained experience follows the result that RecvAccumulateExpCardPacket has already popped,
  // so the order of the two reads matters.
  if (!kPacket.Pop(iValue)) {
    NiLogger(8, "[AccumExpCardWnd::RecvUseFull] the answer is too short to hold the experience gained");
    return;
  }
  std::wstring kText;
  if (!FormatTextTT(kText, kUsedText, kTextBuffer260, iValue)) kText = TTW(kUsedText);
  CallScript("CommonMsgBox", MB(kText).c_str(), 1);
}

}  // namespace

// A ratio of two 64-bit values may be far past 32 bits (a card holding more
// than its maximum): the rate is held to the 32-bit range.
int32_t FillRate(const SExpCardInfo& kInfo) {
  // Avoids a division by zero or a negative maximum; such a card counts as 0 percent.
  if (kInfo.maxValue <= 0) return 0;
  const double dRate = static_cast<double>(kInfo.value) / static_cast<double>(kInfo.maxValue) * 100.0;
  // The clamp precedes the cast because converting an out-of-range double to an integer is
  // undefined. The cast drops the fraction: 999 of 1000 is 99.9 and gives 99, so rounding cannot
  // make an almost full card look full.
  return static_cast<int32_t>(std::clamp(dRate, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

// Turns a result code into a text number by unsigned subtraction, which wraps instead of
// overflowing: 0x80000001 less 0x7FFF7E02 is 0x81FF, text 33279. E_FAIL has its own text and is
// tested first.
int32_t ResultText(int32_t iResult) {
  if (iResult == Kt::E_FAIL) return kUnreadableText;
  return static_cast<int32_t>(static_cast<uint32_t>(iResult) - kResultTextOffset);
}

// Chooses one of three actions for the item at the position: open the full-card window, stop the
// card in use, or start this one. An item that is no card is ignored.
void UseAccumulateExpCard(const SItemPos& kPosition) {
  QdInventory* pkInventory = EnhancePlayer::Inventory();
  QdBase_Item kItem;
  SExpCardInfo kInfo;
  if (pkInventory == nullptr || pkInventory->GetItem(kPosition, kItem) != 0 || !ReadCard(kItem, kInfo)) return;
  // Tested before the using card, so a card that is both full and in use leads to the full-card
  // window and not to a stop request.
  if (kInfo.value >= kInfo.maxValue) return CallFullAccumulateCardUse(lwGUID(kItem.Guid()));
  if (kItem.Guid() == pkInventory->GetUsingExpCard()) return Send(Kt::Stream(PT_C_M_REQ_STOP_ACCUMULATE_EXPCARD));
  // The holder is stored before the request goes out, so that it is there when RecvStart looks for
  // the card's GUID.
  QdUIData_Base* pkHolder = new QdUIData_ExpCard(kItem.Guid());
  QdUIDataMgr::Instance().Add(pkHolder);
  Send(Kt::Stream(PT_C_M_REQ_START_ACCUMULATE_EXPCARD, kPosition));
}

// Fills the window with the card and its book. Only the card's GUID goes to the button; the book
// is searched for again on the click, as the bags may have changed by then.
void CallFullAccumulateCardUse(lwGUID kCard) {
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  SCardUse kUse;
  SCardUse kBook;
  if (pkInventory == nullptr || !GetExpCardUseInfo(*pkInventory, kCard.GetGUID(), kUse) ||
      !FindExpCardBook(*pkInventory, kUse.itemNo, kBook)) {
    return;
  }
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(kFullWindow, false, L"");
  if (pkWindow == nullptr) return;
  FillIcon(*pkWindow, L"ICN_EXP", kUse.guid, kUse.itemNo);
  FillIcon(*pkWindow, L"ICN_BOOK", kBook.guid, kBook.itemNo);
  if (XUI::CXUI_Wnd* pkButton = pkWindow->GetControl(L"BTN_USE")) pkButton->SetOwnerGuid(kUse.guid);
}

// Redraws the progress window, but only for the card in use; a GUID of another card is ignored.
// The values come from the inventory on each call.
void UdateAccumulateCardUsing(lwGUID kCard) {
  QdInventory* pkInventory = EnhancePlayer::Inventory();
  SCardUse kUse;
  if (pkInventory == nullptr || !GetExpCardUseInfo(*pkInventory, kCard.GetGUID(), kUse) ||
      kUse.guid != pkInventory->GetUsingExpCard()) {
    return;
  }
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  // An open window is reused and refreshed; a new one is called up only when none is found.
  XUI::CXUI_Wnd* pkWindow = kManager.FindOpen(kUsingWindow);
  if (pkWindow == nullptr) pkWindow = kManager.Call(kUsingWindow, false, L"");
  if (pkWindow == nullptr) return;
  pkWindow->VSetText(ItemName(kUse.itemNo));
  FillIcon(*pkWindow, L"ICN_EXPCARD", kUse.guid, kUse.itemNo);
  const int32_t iRate = FillRate(kUse.info);
  if (XUI::CXUI_Wnd* pkRate = pkWindow->GetControl(L"FRM_ACCUM_RATE")) ShowRate(*pkRate, iRate);
  if (auto* pkBar = dynamic_cast<XUI::CXUI_AniBar*>(pkWindow->GetControl(L"ANI_ACCUM_RATE_IMG"))) {
    pkBar->SetMax(kFullRate);
    pkBar->SetNow(iRate);
  }
  // At exactly 100 the window closes again, the using card is cleared and the player is told the
  // card is full. Below that the window stays open.
  if (iRate != kFullRate) return;
  kManager.Close(kUsingWindow);
  pkInventory->SetUsingExpCard(Kt::GUID());
  AddWarnDataTT(kFullText, false);
}

// Checks that the card and a book are still there before asking for confirmation. The button's
// window closes even when the check refuses.
void OnClickFullAccumulateCardUseOK(lwUIWnd kButton) {
  XUI::CXUI_Wnd* pkButton = kButton.GetWnd();
  SCardUse kCard;
  SCardUse kBook;
  if (pkButton != nullptr && FindCardAndBook(*pkButton, kCard, kBook)) ShowConfirmation(kCard);
  CloseParent(pkButton);
}

// Looks both items up afresh because the request names them by position, and they may have moved
// since the window opened. The card's position goes first, then the book's.
void OnClickFullAccumulateCardUseRealOK(lwUIWnd kButton) {
  XUI::CXUI_Wnd* pkButton = kButton.GetWnd();
  SCardUse kCard;
  SCardUse kBook;
  if (pkButton != nullptr && FindCardAndBook(*pkButton, kCard, kBook)) {
    Kt::Stream kPacket(PT_C_M_REQ_USE_FULL_ACCUMULATE_EXPCARD, kCard.position);
    kPacket.Push(kBook.position);
    Send(kPacket);
  }
  CloseParent(pkButton);
}

void CheckUsingExpCard() {
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkInventory != nullptr && pkInventory->GetUsingExpCard().IsNotNull()) {
    UdateAccumulateCardUsing(lwGUID(pkInventory->GetUsingExpCard()));
  }
}

void CheckExpCardPercentText(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  if (pkWindow == nullptr) return;
  // Cleared first, so each early return below leaves the text blank and no old rate remains.
  pkWindow->VSetText(std::wstring());
  QdBase_Item kItem;
  SExpCardInfo kInfo;
  // The window's owner GUID and the item in its custom data must name the same item.
  // UpdateExpCardIconForm sets both on a slot's form.
  if (pkWindow->OwnerGuid().IsNull() || EnhancePlayer::Inventory() == nullptr || !kWindow.GetCustomDataAsSItem(kItem) ||
      kItem.IsEmpty() || kItem.Guid() != pkWindow->OwnerGuid() || !kItem.GetExtendData(kInfo)) {
    return;
  }
  ShowRate(*pkWindow, FillRate(kInfo));
}

// Shows or hides the card form beside a slot and the toggle image inside it. An item whose
// definition or card record can't be read leaves both as they were.
void UpdateExpCardIconForm(XUI::CXUI_Wnd* pkSlot, const QdBase_Item& kItem, bool bAppendIndex, bool bToggle) {
  XUI::CXUI_Wnd* pkParent = pkSlot != nullptr ? pkSlot->Parent() : nullptr;
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkParent == nullptr || pkInventory == nullptr) return;
  // The form is a sibling of the slot; with the index appended, a slot of build index 3 uses
  // FRM_EXPCARD3.
  const std::wstring kFormId = bAppendIndex ? L"FRM_EXPCARD" + std::to_wstring(pkSlot->BuildIndex()) : L"FRM_EXPCARD";
  XUI::CXUI_Wnd* pkForm = pkParent->GetControl(kFormId);
  XUI::CXUI_Wnd* pkToggle = bToggle ? pkSlot->GetControl(L"FRM_TOGGLE_IMG") : nullptr;
  const CItemDef* pkDef = kItem.IsEmpty() ? nullptr : ItemDef(kItem.ItemNo());
  if (!kItem.IsEmpty() && pkDef == nullptr) return;
  SExpCardInfo kInfo;
  const bool bCard = pkDef != nullptr && pkDef->GetAbil(kUseKindAbil) == kCardUseKind;
  if (bCard && !kItem.GetExtendData(kInfo)) return;
  const bool bOn = bCard && kItem.Guid() == pkInventory->GetUsingExpCard();
  // Handled before the form's null check, so a slot without a form still gets its toggle updated.
  if (pkToggle != nullptr && pkToggle->VIsVisible() != bOn) pkToggle->VVisible(bOn);
  if (pkForm == nullptr) return;
  if (bCard) {
    // The item data is renewed before the GUID comparison, because the same card may come back
    // with a new value; only the showing of the form is skipped for an unchanged card.
    pkForm->ClearCustomData();
    lwUIWnd(pkForm).SetCustomDataAsSItem(kItem);
    if (pkForm->OwnerGuid() == kItem.Guid()) return;
    pkForm->SetOwnerGuid(kItem.Guid());
    pkForm->VVisible(true);
  } else if (pkForm->VIsVisible()) {
    pkForm->VVisible(false);
    // Resetting the owner matters for the next update: if the same card returns, its GUID differs
    // from the null one and the form is shown again.
    pkForm->SetOwnerGuid(Kt::GUID());
    // An empty slot keeps the form's item; another item does not.
    if (!kItem.IsEmpty()) pkForm->ClearCustomData();
  }
}

void RecvAccumulateExpCardPacket(uint16_t usType, Kt::Stream& kPacket) {
  QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkInventory == nullptr) return;
  // Starting from E_FAIL, a result that could not be read is treated as a failure and shown with
  // kUnreadableText, never as success, which is 0.
  int32_t iResult = Kt::E_FAIL;
  kPacket.Pop(iResult);
  switch (usType) {
    case PT_M_C_ANS_START_ACCUMULATE_EXPCARD: return RecvStart(*pkInventory, iResult);
    case PT_M_C_ANS_STOP_ACCUMULATE_EXPCARD: return RecvStop(*pkInventory, iResult);
    case PT_M_C_ANS_USE_FULL_ACCUMULATE_EXPCARD: return RecvUseFull(kPacket, iResult);
    default: return;
  }
}

// The strings are the names Lua scripts call, so they must keep their spelling, "Udate" included,
// even if a C++ function is renamed.
void RegisterScript(lua_State* L) {
  lua_tinker::def(L, "CallFullAccumulateCardUse", &CallFullAccumulateCardUse);
  lua_tinker::def(L, "UdateAccumulateCardUsing", &UdateAccumulateCardUsing);
  lua_tinker::def(L, "OnClickFullAccumulateCardUseOK", &OnClickFullAccumulateCardUseOK);
  lua_tinker::def(L, "OnClickFullAccumulateCardUseRealOK", &OnClickFullAccumulateCardUseRealOK);
  lua_tinker::def(L, "CheckUsingExpCard", &CheckUsingExpCard);
  lua_tinker::def(L, "CheckExpCardPercentText", &CheckExpCardPercentText);
}

}  // namespace AccumExpCardWnd

/*
 * Runs the visit log window, the exchange of the visit count and the comment window of a house.
 * Script handlers check the state and send requests; ProcessPacket takes the answers and updates
 * QdHomeRenew or the windows. The log arrives as a whole and stays in QdHomeRenew with its pager,
 * so turning a page only redraws, while a deletion fetches the log again. A comment begins with
 * ReserveMyhomeVisitComment asking for the house record, goes on in OnCallMyhomeVisitComment,
 * which prepares the window, and ends in SendMyhomeVisitComment.
 */
#include "client/features/housing/MyhomeVisitLog.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/util/Clock.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/features/community/QdFriendMgr.h"
#include "client/features/housing/HomeChecks.h"
#include "client/features/housing/HomePaging.h"
#include "client/features/housing/HomeTexts.h"
#include "client/features/housing/HomeWindows.h"
#include "client/features/housing/MyhomeBuffDisplay.h"
#include "client/features/housing/QdHomeRenew.h"
#include "client/features/housing/SHouseInfo.h"
#include "client/features/housing/TownBoardWindow.h"
#include "client/net/DispatchLog.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "client/world/home/QdHome.h"
#include "rules/player/QdMyHome.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_List.h"

namespace MyhomeVisitLog {

namespace {

constexpr const wchar_t* kListId = L"SFRM_MYHOME_VISIT_LIST";
constexpr const wchar_t* kExchangeId = L"SFRM_MYHOME_USE_VISIT_COUNT";
constexpr const wchar_t* kCommentId = L"SFRM_MYHOME_WRITE_VISIT_COMMENT";
constexpr uint16_t kCommentAnswer = 17237;
constexpr uint16_t kLogAnswer = 17240;
constexpr uint16_t kDeleteAnswer = 17243;
constexpr uint16_t kExchangeAnswer = 17295;
constexpr uint16_t kAbilVisitCount = 6109;
constexpr uint16_t kAbilSaleState = 6106;
constexpr uint8_t kAddFriend = 1;
constexpr double kExpPower = 1.02;
constexpr int64_t kExpPerStep = 100;

QdHomeRenew& Renew() { return QdHomeRenew::Instance(); }

// Returns void, so that a handler can refuse and leave in one statement, return ShowBox(...).
void ShowBox(int32_t iTextNo) { CallScript("CommonMsgBoxByTextTable", iTextNo, 1); }

QdHome* CurrentHome() {
  QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr ? pkWorld->GetHome() : nullptr;
}

// False also when no home is loaded or there is no house unit, so callers treat an unknown house
// as someone else's.
bool OwnsHouse() {
  const QdMyHome* pkHouse = CurrentHome() != nullptr ? QdHomeRenew::GetHomeUnit() : nullptr;
  return pkHouse != nullptr && HomeChecks::IsOwnedByPlayer(*pkHouse);
}

// A missing house unit counts as 0 visits.
int32_t VisitCount() {
  const QdMyHome* pkHouse = QdHomeRenew::GetHomeUnit();
  return pkHouse != nullptr ? pkHouse->GetAbil(kAbilVisitCount) : 0;
}

void SetMyhomeVisitItem(XUI::CXUI_Wnd& kRow, const SMyhomeVisitLog& kEntry, int32_t iNumber) {
  kRow.VVisible(kEntry.guid.IsNotNull());
  // This is the guid of the log entry, not of the visitor. The delete and add-friend handlers read
  // it back from the window they are given.
  kRow.SetOwnerGuid(kEntry.guid);
  if (XUI::CXUI_Wnd* pkArrow = kRow.GetControl(L"FRM_ARROW")) {
    pkArrow->SetPlainText(HomeTexts::WithMarks(201675, std::to_wstring(iNumber), kEntry.visitorName));
  }
  const bool bMine = Kt::TSingleton<QdPilotMan>::Instance().IsMyPlayer(kEntry.visitor);
  const bool bOwner = OwnsHouse();
  if (XUI::CXUI_Wnd* pkComment = kRow.GetControl(L"SFRM_COMMENT")) {
    // A private comment is read by its writer and the owner only.
    const bool bReadable = bMine || bOwner || kEntry.isPrivate == 0;
    pkComment->SetPlainText(bReadable ? kEntry.comment : std::wstring());
    // The private mark appears just for those who may not read the comment; its writer and the
    // owner see the text without it.
    if (XUI::CXUI_Wnd* pkMark = pkComment->GetControl(L"FRM_PRIVATE")) pkMark->VVisible(!bReadable);
  }
  XUI::CXUI_Wnd* pkDelete = kRow.GetControl(L"BTN_DELETE");
  // The owner may delete every entry, a visitor their own. With no home loaded the button keeps
  // the state it had.
  if (pkDelete != nullptr && CurrentHome() != nullptr) pkDelete->SetEnable(bOwner || bMine);
}

void FillMyhomeVisitList(XUI::CXUI_Wnd* pkPanel) {
  std::vector<SMyhomeVisitLog> kPage;
  Renew().GetVisitLogPageItems(kPage);
  // Numbers run on across pages, and the page index counts from 0: with 10 entries a page, index 2
  // would start at 21.
  const int32_t iFirst = Renew().VisitLogPage().GetCurrentPage() * QdHomeRenew::kVisitLogPerPage + 1;
  FillPageSlots(pkPanel, kPage, iFirst, &SetMyhomeVisitItem);
}

void FillMyhomeVisitPages(XUI::CXUI_Wnd* pkPanel) {
  if (pkPanel != nullptr) TownBoardWindow::BuildPageNumbers(pkPanel, Renew().VisitLogPage());
}

void Refill(XUI::CXUI_Wnd* pkWindow) {
  XUI::CXUI_Wnd* pkPanel = pkWindow != nullptr ? pkWindow->GetControl(L"SFRM_BODY_SHD") : nullptr;
  FillMyhomeVisitList(pkPanel);
  FillMyhomeVisitPages(pkPanel);
}

void OnMyhomeVisitListCall() {
  const QdMyHome* pkHouse = QdHomeRenew::GetHomeUnit();
  if (pkHouse == nullptr) return;
  // A house without an owner gets a message and no request. Otherwise the answer, kLogAnswer,
  // opens the list.
  if (pkHouse->GetOwnerGuid().IsNull()) return ShowBox(201741);
  QdHomeRenew::SendVisitLogRequest(pkHouse->GetID());
}

void OnClickJumpPrevPage(lwUIWnd kWnd) {
  HomePaging::MovePage(Renew().VisitLogPage(), kWnd.GetWnd(), &QdPageControl::PrevGroup, &Refill);
}

void OnClickJumpNextPage(lwUIWnd kWnd) {
  HomePaging::MovePage(Renew().VisitLogPage(), kWnd.GetWnd(), &QdPageControl::NextGroup, &Refill);
}

void OnClickPage(lwUIWnd kWnd) { HomePaging::GoToNumber(Renew().VisitLogPage(), kWnd.GetWnd(), &Refill); }

void OnMyhomeVisitListDelete(lwUIWnd kWnd) {
  const QdMyHome* pkHouse = QdHomeRenew::GetHomeUnit();
  // Here OwnerGuid is the log entry's guid, and a null one means there is no entry to delete.
  if (pkHouse == nullptr || kWnd.GetWnd() == nullptr || kWnd.GetWnd()->OwnerGuid().IsNull()) return;
  QdHomeRenew::AskVisitLogDelete(pkHouse->GetID(), kWnd.GetWnd()->OwnerGuid());
}

void OnMyhomeVisitListAddFrient(lwUIWnd kWnd) {
  if (kWnd.GetWnd() == nullptr || kWnd.GetWnd()->OwnerGuid().IsNull()) return;
  std::vector<SMyhomeVisitLog> kPage;
  Renew().GetVisitLogPageItems(kPage);
  // The window knows only the entry's guid, so the visitor is looked up among the entries of the
  // current page. If the entry is not there, no friend request goes out.
  for (const SMyhomeVisitLog& kEntry : kPage) {
    if (kEntry.guid != kWnd.GetWnd()->OwnerGuid()) continue;
    SFriendItem kFriend;
    kFriend.guid = kEntry.visitor;
    QdFriendMgr::Instance().SendFriend_Command(kAddFriend, kFriend);
    return;
  }
}

void OnMyhomeVisitListUseCountBtn() {
  if (QdWorld::GetWorld() == nullptr || CurrentHome() == nullptr) return;
  if (!OwnsHouse()) return ShowBox(201725);
  if (QdHomeRenew::GetHomeUnit() == nullptr) return;
  const int32_t iCount = VisitCount();
  if (iCount == 0) return ShowBox(201709);
  XUI::CXUI_Wnd* pkWindow = ActivateHomeWindow(kExchangeId);
  if (pkWindow == nullptr) return;
  XUI::CXUI_Wnd* pkBody = pkWindow->GetControl(L"SFRM_BODY_SHD");
  SetChildText(pkBody, L"SFRM_VISTOR_COUNT", std::to_wstring(iCount));
  // The power is cut to a whole number before the multiplication, so the result is a multiple of
  // 100: 50 visits give about 54.07, cut to 54, and so 5400. Widening to 64 bits comes before the
  // multiplication to keep the product from overflowing. This is a preview; the amount reported
  // after the exchange comes from the server's answer.
  const auto i64Exp = static_cast<int64_t>(static_cast<int32_t>(std::pow(iCount, kExpPower))) * kExpPerStep;
  SetChildText(pkBody, L"IMG_EXP_BG", std::to_wstring(i64Exp));
  // Closed last, so the list stays open when one of the checks above ends the exchange.
  CloseHomeWindow(kListId);
}

void OnSendExchangeLogCountToExp() { QdHomeRenew::SendExchangeLogCount(); }

void SendMyhomeVisitComment(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkWindow = kWnd.GetWnd();
  if (QdWorld::GetWorld() == nullptr || pkWindow == nullptr) return;
  // Works with StampComment in ProcessPacket, which records the time only when the server has
  // accepted a comment; a refused one leaves the stamp as it was.
  if (!Renew().MayComment(Kt::TimeGetTime())) return ShowBox(201703);
  XUI::CXUI_Wnd* pkBody = pkWindow->GetControl(L"SFRM_BODY_SHD");
  XUI::CXUI_Wnd* pkWrite = pkBody != nullptr ? pkBody->GetControl(L"SFRM_COMMENT_WRITE") : nullptr;
  XUI::CXUI_Wnd* pkField = pkWrite != nullptr ? pkWrite->GetControl(L"MEDT_COMMENT_WRITE") : nullptr;
  auto* pkEdit = dynamic_cast<XUI::CXUI_Edit*>(pkField);
  if (pkEdit == nullptr) return;
  const std::wstring kComment = pkEdit->EditText();
  if (kComment.empty()) return ShowBox(201706);
  // The filter gets a copy, so what is sent further down is the text as typed.
  std::wstring kChecked = kComment;
  const uint32_t uiLists = Kt::QdFilterString::kBadWords | Kt::QdFilterString::kBlockNickNames;
  if (QdCilentFilterString::Instance().Filter(kChecked, false, uiLists)) {
    // A hit in either word list empties the field, and the player has to write the comment anew.
    pkEdit->SetEditText(std::wstring(), false);
    return ShowBox(50513);
  }
  const QdMyHome* pkHouse = CurrentHome() != nullptr ? QdHomeRenew::GetHomeUnit() : nullptr;
  if (pkHouse == nullptr) return;
  // States 1 and 2 each refuse the comment with a message of their own; other values let it
  // through.
  const int32_t iSale = pkHouse->GetAbil(kAbilSaleState);
  if (iSale == 2) return ShowBox(201707);
  if (iSale == 1) return ShowBox(201708);
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LIST_MYHOME_BUFF_LIST"));
  if (pkList == nullptr) return;
  // Taken after the checks that can refuse the comment, so a refusal leaves the picks in the list
  // untouched.
  const std::vector<SItemPos> kPicked = TakePickedBuffs(*pkList);
  // pkBody cannot be null here, since the edit field was found through it.
  const auto* pkPrivate = dynamic_cast<XUI::CXUI_CheckButton*>(pkBody->GetControl(L"BTN_PRIVATE"));
  // Runs as the comment is sent, without waiting for the server's answer.
  if (!kPicked.empty()) CallScript("MyHome_DecoBuf_Particle", static_cast<int32_t>(kPicked.size()));
  // A window without the private check box sends a public comment.
  QdHomeRenew::SendVisitComment(pkHouse->GetID(), kComment, pkPrivate != nullptr && pkPrivate->GetCheckState(),
                                kPicked);
}

void RecvLog(Kt::Stream& kPacket) {
  // A failed result leaves the log held so far as it is.
  if (!HomeTexts::CheckResultOf(kPacket)) return;
  QdHomeRenew::CONT_VISIT_LOG kLog;
  uint32_t uiCount = 0;
  bool bRead = kPacket.PopCount(uiCount, SMyhomeVisitLog::kMinWireSize);
  for (uint32_t i = 0; bRead && i < uiCount; ++i) {
    SMyhomeVisitLog kEntry;
    // The first entry that cannot be read ends the loop and marks the whole packet as unread.
    bRead = kEntry.ReadFrom(kPacket);
    if (bRead) kLog.push_back(std::move(kEntry));
  }
  if (!bRead) {
    DispatchDebugLine("visit log %u does not read: emptied", static_cast<unsigned>(kLogAnswer));
    // Entries read before the failure are dropped as well: the log is either complete or empty,
    // and the list is not opened.
    Renew().ClearVisitLog();
    return;
  }
  // Stored before the window opens, because the list is filled from QdHomeRenew and not from the
  // packet.
  Renew().SetVisitLog(std::move(kLog));
  OpenMyhomeVisitList();
}

void RecvExchange(Kt::Stream& kPacket) {
  int64_t i64Exp = 0;
  // The result comes before the experience, so the amount is read only after a success.
  if (HomeTexts::CheckResultOf(kPacket) && kPacket.Pop(i64Exp)) {
    CallScript("CommonMsgBox", MB(HomeTexts::WithMarks(201704, std::to_wstring(i64Exp))), 1, 0);
  }
  // The exchange window closes after a failure too.
  CloseHomeWindow(kExchangeId);
}

// A script's nil record opens nothing.
bool RecordVisitComment(lua_tinker::Handle<SHouseInfo> kRecord) {
  return kRecord.pointer != nullptr && OnCallMyhomeVisitComment(*kRecord.pointer);
}

}  // namespace

bool ReserveMyhomeVisitComment() {
  if (QdWorld::GetWorld() == nullptr) return false;
  if (HomeChecks::IsHomeBlock()) {
    ShowBox(201722);
    return false;
  }
  const QdHome* pkHome = CurrentHome();
  if (pkHome == nullptr) return false;
  const QdMyHome* pkHouse = pkHome->GetMyHome();
  if (pkHouse == nullptr) {
    ShowBox(1923);
    return false;
  }
  // True means only that the record was asked for. The purpose sent along marks the request as one
  // for the comment window.
  HomeChecks::RequestMyHomeInfo(pkHouse->GetHomeAddress(), HomeChecks::kInfoVisitComment);
  return true;
}

bool OnCallMyhomeVisitComment(const SHouseInfo& kHouse) {
  const QdMyHome* pkHouse = HomeChecks::HouseUnitWithInventory(kHouse.houseGuid);
  if (pkHouse == nullptr) return false;
  XUI::CXUI_Wnd* pkWindow = ActivateHomeWindow(kCommentId);
  if (pkWindow == nullptr) return true;
  XUI::CXUI_Wnd* pkBody = pkWindow->GetControl(L"SFRM_BODY_SHD");
  if (pkBody == nullptr) return false;
  XUI::CXUI_Wnd* pkWrite = pkBody->GetControl(L"SFRM_COMMENT_WRITE");
  if (auto* pkEdit = dynamic_cast<XUI::CXUI_Edit*>(pkWrite != nullptr ? pkWrite->GetControl(L"MEDT_COMMENT_WRITE") : nullptr)) {
    // Removes the text left from an earlier comment.
    pkEdit->SetEditText(std::wstring(), false);
    pkEdit->VSetEditFocus(false);
  }
  pkBody->VSetText(HomeTexts::WithMarks(201686, kHouse.ownerName));
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LIST_MYHOME_BUFF_LIST"));
  if (pkList == nullptr) return false;
  // Cleared before the buffs are looked up, so if that fails the list is empty and does not show
  // those of another house.
  pkList->ClearList();
  CONT_MYHOME_BUFF kBuffs;
  if (!MyhomeBuffDisplay::GetMyhomeBuffList(pkHouse, kBuffs)) return false;
  MyhomeBuffDisplay::FillBuffList(*pkList, *pkHouse, kBuffs);
  return true;
}

void OpenMyhomeVisitList() {
  if (QdWorld::GetWorld() == nullptr) return;
  XUI::CXUI_Wnd* pkWindow = ActivateHomeWindow(kListId);
  if (pkWindow == nullptr) return;
  XUI::CXUI_Wnd* pkLine = pkWindow->GetControl(L"SFRM_LINE_BOX");
  // The total comes from the house unit, not from the number of log entries.
  SetChildText(pkLine, L"SFRM_AU_BOX", std::to_wstring(VisitCount()));
  Refill(pkWindow);
}

// A known type returns true even when the server reports failure, since the packet has been dealt
// with; false leaves it to another handler.
bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket) {
  switch (usType) {
    case kCommentAnswer:
      if (HomeTexts::CheckResultOf(kPacket)) {
        ShowBox(201705);
        CloseHomeWindow(kCommentId);
        // Starts the wait that MayComment checks before the next comment.
        Renew().StampComment(Kt::TimeGetTime());
      }
      return true;
    case kLogAnswer: RecvLog(kPacket); return true;
    case kDeleteAnswer:
      if (HomeTexts::CheckResultOf(kPacket)) {
        ShowBox(201701);
        // Asks for the log again, whose answer refreshes the list, so the entry is not removed
        // locally.
        OnMyhomeVisitListCall();
      }
      return true;
    case kExchangeAnswer: RecvExchange(kPacket); return true;
    default: return false;
  }
}

void Register(lua_State* L) {
  lua_tinker::def(L, "OnMyhomeVisitListCall", &OnMyhomeVisitListCall);
  lua_tinker::def(L, "OnClickMyhomeVisitLogJumpPrevPage", &OnClickJumpPrevPage);
  lua_tinker::def(L, "OnClickMyhomeVisitLogJumpNextPage", &OnClickJumpNextPage);
  lua_tinker::def(L, "OnClickMyhomeVisitLogPage", &OnClickPage);
  lua_tinker::def(L, "OnMyhomeVisitListDelete", &OnMyhomeVisitListDelete);
  lua_tinker::def(L, "OnMyhomeVisitListAddFrient", &OnMyhomeVisitListAddFrient);
  lua_tinker::def(L, "OnMyhomeVisitListUseCountBtn", &OnMyhomeVisitListUseCountBtn);
  lua_tinker::def(L, "OnSendExchangeLogCountToExp", &OnSendExchangeLogCountToExp);
  lua_tinker::def(L, "SendMyhomeVisitComment", &SendMyhomeVisitComment);
  lua_tinker::def(L, "ReserveMyhomeVisitComment", &ReserveMyhomeVisitComment);
  // Goes through RecordVisitComment, because a script passes a handle that may be nil, while
  // OnCallMyhomeVisitComment takes a reference.
  lua_tinker::def(L, "OnCallMyhomeVisitComment", &RecordVisitComment);
}

}  // namespace MyhomeVisitLog

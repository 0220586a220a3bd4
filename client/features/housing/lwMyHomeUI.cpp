/*
 * Routes the housing packets to their windows and binds the housing script functions.
 * ProcessPacket picks a receiver by type, and the receiver reads the packet, then stores a list in
 * QdHomeListMgr or hands a house record to one window. The list windows open without arguments, so
 * a list has to be stored before its window opens. Types with no receiver here are offered to five
 * feature modules in turn. Scripts that already hold a record can open four of the record windows
 * directly.
 */
#include "client/features/housing/lwMyHomeUI.h"

#include "base/text/Stream.h"
#include "client/features/housing/HomeAuction.h"
#include "client/features/housing/HomeChecks.h"
#include "client/features/housing/HomeDecoBuffs.h"
#include "client/features/housing/MyhomeBuffDisplay.h"
#include "client/features/housing/HomeInviteWindows.h"
#include "client/features/housing/HomeMapSelection.h"
#include "client/features/housing/HomeOwnerWindows.h"
#include "client/features/housing/HomeSideJobs.h"
#include "client/features/housing/HomeTax.h"
#include "client/features/housing/HomeTexts.h"
#include "client/features/housing/HomeTownMap.h"
#include "client/features/housing/HomeTownTravel.h"
#include "client/features/housing/HomeVisitOptions.h"
#include "client/features/housing/HomeVisitWindows.h"
#include "client/features/housing/MyhomeAptWindows.h"
#include "client/features/housing/MyhomeBoardNames.h"
#include "client/features/housing/MyhomeEnterWindow.h"
#include "client/features/housing/MyhomeVisitLog.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/features/housing/SideJobBoardWindow.h"
#include "client/features/housing/TownBoardWindow.h"
#include "client/net/DispatchLog.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/world/QdWorld.h"

namespace lwMyHomeUI {

namespace {

constexpr uint16_t kHomeInfoAnswer = 17211;
constexpr uint16_t kBidAnswer = 17218;
constexpr uint16_t kHouseList = 17222;
constexpr uint16_t kDecorationAnswer = 17245;
constexpr uint16_t kOptionsAnswer = 17248;
constexpr uint16_t kInvitationList = 17263;
constexpr uint16_t kVisitList = 17268;
// The byte that follows a house list: it says which window the list is for.
constexpr uint8_t kListTownBoard = 0;
constexpr uint8_t kListTownMap = 1;
constexpr uint8_t kListSideJobs = 2;
constexpr uint8_t kListAptEntry = 3;
constexpr uint8_t kListBoardNames = 4;
constexpr int32_t kBadListBox = 201502;
constexpr int32_t kBidAcceptedBox = 201047;

// The list comes first in the packet and the kind byte after it, so the list is already stored
// when the window is chosen.
void RecvHouseList(Kt::Stream& kPacket) {
  if (!QdHomeListMgr::Instance().ReadHouseList(kPacket)) {
    DispatchDebugLine("house list %u does not read: nothing replaced", static_cast<unsigned>(kHouseList));
    CallScript("CommonMsgBoxByTextTable", kBadListBox, 1);
    return;
  }
  // A packet that ends before the kind, or a kind with no line below, still leaves the new list
  // stored but opens no window.
  uint8_t byKind = 0;
  if (!kPacket.Pop(byKind)) return;
  if (byKind == kListTownBoard) TownBoardWindow::OpenTownBoard();
  if (byKind == kListTownMap) HomeTownMap::OnTownMapList();
  if (byKind == kListSideJobs) SideJobBoardWindow::OpenSideJobBoard();
  if (byKind == kListAptEntry) MyhomeEnterWindow::OpenMyhomeEnterWnd();
  if (byKind == kListBoardNames) MyhomeBoardNames::SetBuildNameBoard();
}

// Reads the result, then the address, then the price. A result that CheckMyHomeResult turns down
// ends the work before the other fields are read.
void RecvBid(Kt::Stream& kPacket) {
  uint32_t uiResult = 0;
  if (!kPacket.Pop(uiResult)) return;
  if (!HomeTexts::CheckMyHomeResult(uiResult)) return;
  SHomeAddr kAddr;
  int64_t i64Price = 0;
  if (!kAddr.ReadFromPacket(kPacket) || !kPacket.Pop(i64Price)) {
    DispatchDebugLine("bid answer %u ends early: dropped", static_cast<unsigned>(kBidAnswer));
    return;
  }
  // The board is redrawn only if SetHouseBid reports true and a board is open. The accepted box
  // below is shown in either case.
  if (QdHomeListMgr::Instance().SetHouseBid(kAddr, i64Price)) {
    if (XUI::CXUI_Wnd* pkBoard = TownBoardWindow::ActiveBoard()) TownBoardWindow::RefreshTownBoardList(pkBoard);
  }
  CallScript("CommonMsgBoxByTextTable", kBidAcceptedBox, 1);
}

// An answer whose success changes nothing here.
void RecvResultOnly(Kt::Stream& kPacket) {
  // CheckMyHomeResult is called for its own effect here, so its return value is not used.
  uint32_t uiResult = 0;
  if (kPacket.Pop(uiResult)) HomeTexts::CheckMyHomeResult(uiResult);
}

void RecvHomeInfo(Kt::Stream& kPacket) {
  uint32_t uiResult = 0;
  // The checks run left to right: without a world the answer is dropped before CheckMyHomeResult
  // is given the result.
  if (!kPacket.Pop(uiResult) || QdWorld::GetWorld() == nullptr || !HomeTexts::CheckMyHomeResult(uiResult)) return;
  uint8_t byKind = 0;
  SHouseInfo kHouse;
  // The whole record has to read before anything is shown or kept, so a short packet cannot leave
  // half a house in CurrentHouse.
  if (!kPacket.Pop(byKind) || !kHouse.ReadFrom(kPacket)) {
    DispatchDebugLine("home info %u does not read: dropped", static_cast<unsigned>(kHomeInfoAnswer));
    return;
  }
  // The buff icons follow the house's record, whatever it was asked for.
  MyhomeBuffDisplay::OnMyhomeBuffDisplay();
  // Both ends of this range count, and it returns early, so a kind inside it does not reach the
  // switch below.
  if (byKind >= HomeChecks::kInfoFirstCurrent && byKind <= HomeChecks::kInfoLastCurrent) {
    // The record is kept before the box opens, because ShowPriceBox is handed the kind alone.
    QdHomeListMgr::Instance().CurrentHouse() = kHouse;
    HomeSideJobs::ShowPriceBox(byKind);
    return;
  }
  switch (byKind) {
    case HomeChecks::kInfoTax: HomeTax::OnCallUIHomePayTax(kHouse); break;
    case HomeChecks::kInfoAuction: HomeAuction::ShowAuctionInfo(kHouse); break;
    case HomeChecks::kInfoRegistration: HomeAuction::OnRegistrationRecord(kHouse); break;
    case HomeChecks::kInfoVisitOptions: HomeVisitOptions::OnCallUIHomeOption(kHouse); break;
    case HomeChecks::kInfoDecorations: HomeDecoBuffs::OnCallUIUseDecoUI(kHouse); break;
    case HomeChecks::kInfoSideJobSetting: HomeSideJobs::OpenHomeSideJob(kHouse); break;
    case HomeChecks::kInfoVisitComment: MyhomeVisitLog::OnCallMyhomeVisitComment(kHouse); break;
    case HomeChecks::kInfoAptRelive: MyhomeAptWindows::OpenMyhomeAptRelive(kHouse); break;
    default: DispatchDebugLine("home info of kind %u: no window for it", static_cast<unsigned>(byKind)); break;
  }
}

// A list that does not read leaves the kept one, which its window shows
// all the same.
void RecvList(uint16_t usType, bool (QdHomeListMgr::*read)(Kt::Stream&), void (*open)(), Kt::Stream& kPacket) {
  // The reader is a member pointer called on the one list manager. The type is passed along for
  // the log line only.
  if (!(QdHomeListMgr::Instance().*read)(kPacket)) {
    DispatchDebugLine("housing list %u does not read: nothing replaced", static_cast<unsigned>(usType));
  }
  open();
}

// A home record a script holds opens what its answer would; a nil record
// opens nothing.
bool RecordPayTax(lua_tinker::Handle<SHouseInfo> kRecord) {
  // The null test must stay on the left: && then skips the dereference for a nil record, and the
  // script gets false.
  return kRecord.pointer != nullptr && HomeTax::OnCallUIHomePayTax(*kRecord.pointer);
}

bool RecordOption(lua_tinker::Handle<SHouseInfo> kRecord) {
  return kRecord.pointer != nullptr && HomeVisitOptions::OnCallUIHomeOption(*kRecord.pointer);
}

bool RecordUseDeco(lua_tinker::Handle<SHouseInfo> kRecord) {
  return kRecord.pointer != nullptr && HomeDecoBuffs::OnCallUIUseDecoUI(*kRecord.pointer);
}

// Here true says only that a record was given. ShowAuctionInfo may still have refused it with a
// box, as it does for a house that is not for sale.
bool RecordAuctionInfo(lua_tinker::Handle<SHouseInfo> kRecord) {
  if (kRecord.pointer == nullptr) return false;
  HomeAuction::ShowAuctionInfo(*kRecord.pointer);
  return true;
}

}  // namespace

void Register(lua_State* L) {
  TownBoardWindow::Register(L);
  HomeAuction::Register(L);
  HomeVisitWindows::Register(L);
  HomeInviteWindows::Register(L);
  HomeOwnerWindows::Register(L);
  HomeTax::Register(L);
  HomeDecoBuffs::Register(L);
  HomeSideJobs::Register(L);
  HomeVisitOptions::Register(L);
  HomeTownTravel::Register(L);
  HomeMapSelection::Register(L);
  HomeTownMap::Register(L);
  SideJobBoardWindow::Register(L);
  // These four are bound here and not in their modules, since they unwrap the script's record
  // handle before calling the module.
  lua_tinker::def(L, "OnCallUIHomePayTax", &RecordPayTax);
  lua_tinker::def(L, "OnCallUIHomeOption", &RecordOption);
  lua_tinker::def(L, "OnCallUIUseDecoUI", &RecordUseDeco);
  lua_tinker::def(L, "OnCallUIHomeAuctionInfo", &RecordAuctionInfo);
}

// True means the type belongs here, even when its packet was cut short and dropped, so a broken
// packet is not offered to another handler.
bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket) {
  switch (usType) {
    case kHomeInfoAnswer: RecvHomeInfo(kPacket); return true;
    case kBidAnswer: RecvBid(kPacket); return true;
    case kHouseList: RecvHouseList(kPacket); return true;
    case kInvitationList:
      RecvList(usType, &QdHomeListMgr::ReadInvitations, &HomeInviteWindows::OpenLetters, kPacket);
      return true;
    case kVisitList:
      RecvList(usType, &QdHomeListMgr::ReadVisitors, &HomeVisitWindows::OpenVisitHistory, kPacket);
      return true;
    case kOptionsAnswer:
    case kDecorationAnswer: RecvResultOnly(kPacket); return true;
    default:
      // The first module to return true ends the chain. The same stream goes to each one, so a
      // module that declines a type must leave the stream unread for the next.
      return HomeAuction::ProcessPacket(usType, kPacket) || HomeInviteWindows::ProcessPacket(usType, kPacket) ||
             HomeTax::ProcessPacket(usType, kPacket) || HomeSideJobs::ProcessPacket(usType, kPacket) || HomeTownTravel::ProcessPacket(usType, kPacket);
  }
}

}  // namespace lwMyHomeUI

/*
 * Speaks the house chat's packets in both directions. Each request starts with the GUID of the
 * house unit, so outside a house nothing is sent. Handlers for incoming packets check the result
 * where the packet has one, read the record, change the rooms kept in QdHomeRenew and only then
 * refresh the windows. Packets about a single member often name no room; these are applied to the
 * room whose window is shown.
 */
#include "client/features/housing/MyhomeChatPackets.h"

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/housing/HomeTexts.h"
#include "client/features/housing/HomeWindows.h"
#include "client/features/housing/MyhomeChatRoomList.h"
#include "client/features/housing/MyhomeChatWindows.h"
#include "client/features/housing/QdHomeRenew.h"
#include "client/net/DispatchLog.h"
#include "client/net/ports/SChatLog.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "rules/player/QdMyHome.h"
#include "xui/text/StyleMarkup.h"

namespace MyhomeChatPackets {

namespace {

constexpr uint16_t kEnter = 17801;
constexpr uint16_t kExit = 17803;
constexpr uint16_t kMemberOption = 17807;
constexpr uint16_t kRoomList = 17809;
constexpr uint8_t kChatMode = 33;
constexpr int32_t kConfirmBoxType = 27;
constexpr const wchar_t* kAllChatId = L"SFRM_MYHOME_CHAT_ALL_CHAT";
constexpr const wchar_t* kRoomChatId = L"SFRM_MYHOME_CHAT_ROOM_CHAT";

QdHomeRenew& Renew() { return QdHomeRenew::Instance(); }

void ShowBox(int32_t iTextNo) { CallScript("CommonMsgBoxByTextTable", iTextNo, 1); }

// Started with the house's GUID; false outside a house.
bool StartRequest(uint16_t usType, Kt::Stream& kPacket) {
  const QdMyHome* pkHouse = QdHomeRenew::GetHomeUnit();
  if (pkHouse == nullptr) return false;
  // The caller's stream is replaced here, so a request's own fields must be pushed after this
  // call.
  kPacket = Kt::Stream(usType);
  kPacket.Push(pkHouse->GetID());
  return true;
}

// Works for any record whose ReadFrom reports failure. After false the record may be partly
// filled, and the callers drop it.
template <typename Record>
bool ReadRecord(uint16_t usType, Kt::Stream& kPacket, Record& kRecord) {
  if (kRecord.ReadFrom(kPacket)) return true;
  DispatchDebugLine("house chat %u does not read: dropped", static_cast<unsigned>(usType));
  return false;
}

void SystemLine(const std::wstring& kText) {
  SChatLog kLine(kChatMode);
  kLine.text = kText;
  kLine.color = QdHomeRenew::kDefaultChatColor;
  MyhomeChatWindows::AddMyhomeChatLine(kLine, true);
}

void CloseChatWindows() {
  CloseHomeWindow(kAllChatId);
  CloseHomeWindow(kRoomChatId);
}

void RecvEnter(uint16_t usType, Kt::Stream& kPacket) {
  // Both windows close before the result is looked at, so they also go away when entering is
  // refused.
  CloseHomeWindow(L"SFRM_MYHOME_CHAT_ROOM_LIST");
  CloseHomeWindow(L"SFRM_MYHOME_CHAT_POPUP");
  SMyhomeChatRoom kRoom;
  // The result stands in front of the record. The order of the two tests is therefore the reading
  // order, and a refusal ends the reading before the record.
  if (!HomeTexts::CheckResultOf(kPacket) || !ReadRecord(usType, kPacket, kRoom)) return;
  // A flag in QdHomeRenew, not the packet, tells whether this is the all-chat room. That room is
  // assigned to AllChatRoom() and does not pass through SetChatRoom.
  if (Renew().IsEnterAllChat()) {
    Renew().AllChatRoom() = kRoom;
    MyhomeChatWindows::OpenMyhomeAllChat(kRoom);
    return;
  }
  Renew().SetChatRoom(kRoom);
  MyhomeChatWindows::OpenMyhomeRoomChat(kRoom);
}

void RecvChanged(uint16_t usType, Kt::Stream& kPacket) {
  SMyhomeChatRoom kRoom;
  if (HomeTexts::CheckResultOf(kPacket) && ReadRecord(usType, kPacket, kRoom)) {
    Renew().SetChatRoom(kRoom);
    MyhomeChatWindows::RefreshMyhomeRoomChat(kRoom);
    ShowBox(201803);
  }
  // The settings window closes after a refusal or an unreadable record too.
  CloseHomeWindow(L"SFRM_MYHOME_CHAT_MAKE");
}

void RecvMemberChanged(uint16_t usType, Kt::Stream& kPacket) {
  SMyhomeChatMember kMember;
  Kt::GUID kRoom;
  // The packet holds a member but no room, so without a shown chat room there is nothing to apply
  // it to.
  if (!HomeTexts::CheckResultOf(kPacket) || !ReadRecord(usType, kPacket, kMember) ||
      !MyhomeChatWindows::GetShownChatRoomGuid(kRoom)) {
    return;
  }
  Renew().UpdateChatMember(kRoom, kMember);
  if (Renew().FindChatRoom(kRoom) != nullptr) MyhomeChatWindows::RefreshMyhomeChatMembers();
}

void RecvRoomList(Kt::Stream& kPacket) {
  QdHomeRenew::CONT_CHAT_ROOM kRooms;
  uint32_t uiCount = 0;
  // The size passed along is the least one entry can take: its GUID key and the smallest possible
  // room.
  bool bRead = kPacket.PopCount(uiCount, sizeof(Kt::GUID) + SMyhomeChatRoom::kMinWireSize);
  // The first entry that fails ends the loop. Rooms are gathered in a local map, so the kept list
  // is replaced whole or not at all: if the second of three rooms fails, the first is discarded
  // too.
  for (uint32_t i = 0; bRead && i < uiCount; ++i) {
    Kt::GUID kKey;
    SMyhomeChatRoom kRoom;
    bRead = kPacket.Pop(kKey) && kRoom.ReadFrom(kPacket);
    if (bRead) kRooms.emplace(kKey, std::move(kRoom));
  }
  if (!bRead) {
    DispatchDebugLine("house chat room list does not read: the kept list stays");
    ShowBox(201784);
    return;
  }
  Renew().SetChatRoomList(kRooms);
  MyhomeChatRoomList::OpenMyhomeChatRoomList();
}

void RecvJoined(uint16_t usType, Kt::Stream& kPacket) {
  SMyhomeChatMember kMember;
  Kt::GUID kRoom;
  if (!ReadRecord(usType, kPacket, kMember) || !MyhomeChatWindows::GetShownChatRoomGuid(kRoom)) return;
  Renew().AddChatMember(kRoom, kMember);
  if (Renew().FindChatRoom(kRoom) == nullptr) return;
  // The name is escaped because the chat line is shown as markup; special characters in a name
  // would otherwise be taken for styling.
  SystemLine(HomeTexts::WithMarks(201800, XUI::EscapeMarkup(kMember.name)));
  MyhomeChatWindows::RefreshMyhomeChatMembers();
}

void RecvLeft(uint16_t usType, Kt::Stream& kPacket) {
  Kt::GUID kMember;
  Kt::GUID kRoom;
  if (!kPacket.Pop(kMember)) {
    DispatchDebugLine("house chat %u ends early: dropped", static_cast<unsigned>(usType));
    return;
  }
  if (!MyhomeChatWindows::GetShownChatRoomGuid(kRoom)) return;
  // The name has to be read before RemoveChatMember runs, since the member's record is gone
  // afterwards. A member who is not found is removed without a line in the chat.
  if (const SMyhomeChatMember* pkMember = Renew().FindChatMember(kMember)) {
    SystemLine(HomeTexts::WithMarks(201801, XUI::EscapeMarkup(pkMember->name)));
  }
  Renew().RemoveChatMember(kRoom, kMember);
  if (Renew().FindChatRoom(kRoom) != nullptr) MyhomeChatWindows::RefreshMyhomeChatMembers();
}

void RecvMade(uint16_t usType, Kt::Stream& kPacket) {
  SMyhomeChatRoom kRoom;
  if (!HomeTexts::CheckResultOf(kPacket) || !ReadRecord(usType, kPacket, kRoom)) return;
  // The answer brings the whole room, so its window can open without a separate enter request.
  Renew().SetChatRoom(kRoom);
  MyhomeChatWindows::OpenMyhomeRoomChat(kRoom);
}

void RecvRoomNotice(uint16_t usType, Kt::Stream& kPacket) {
  SMyhomeChatRoom kRoom;
  // No result stands in front of this record, and unlike RecvChanged no message box follows.
  if (!ReadRecord(usType, kPacket, kRoom)) return;
  Renew().SetChatRoom(kRoom);
  MyhomeChatWindows::RefreshMyhomeRoomChat(kRoom);
}

void RecvMasterChanged(uint16_t usType, Kt::Stream& kPacket) {
  SMyhomeChatMember kMember;
  Kt::GUID kRoom;
  if (!ReadRecord(usType, kPacket, kMember) || !MyhomeChatWindows::GetShownChatRoomGuid(kRoom)) return;
  if (Kt::TSingleton<QdPilotMan>::Instance().IsMyPlayer(kMember.guid)) {
    const SMyhomeChatMember* pkMe = Renew().FindChatMember(kMember.guid);
    // The kept record still has the old state here, so this must come before UpdateChatMember. The
    // box appears only when the player's mark turns from 0 to non-zero, not when a packet repeats
    // it.
    if (pkMe != nullptr && pkMe->roomMaster == 0 && kMember.roomMaster != 0) ShowBox(201805);
  }
  Renew().UpdateChatMember(kRoom, kMember);
  if (const SMyhomeChatRoom* pkRoom = Renew().FindChatRoom(kRoom)) {
    MyhomeChatWindows::RefreshMyhomeChatMembers();
    MyhomeChatWindows::RefreshMyhomeChatRoomTitle(*pkRoom);
  }
}

void RecvRemoved(uint16_t usType, Kt::Stream& kPacket) {
  Kt::GUID kMember;
  if (!kPacket.Pop(kMember)) {
    DispatchDebugLine("house chat %u ends early: dropped", static_cast<unsigned>(usType));
    return;
  }
  // The room is found through the member and not through the shown window, so this also works
  // while no chat window is open.
  SMyhomeChatRoom* pkRoom = Renew().FindMemberChatRoom(kMember);
  if (pkRoom == nullptr) return;
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  // When the player is the one removed, the windows close and the rest is skipped.
  if (kPilots.IsMyPlayer(kMember)) {
    CloseChatWindows();
    ShowBox(201814);
    return;
  }
  const SMyhomeChatMember* pkMaster = QdHomeRenew::GetChatRoomMaster(*pkRoom);
  const SMyhomeChatMember* pkRemoved = QdHomeRenew::FindRoomMember(*pkRoom, kMember);
  // Only the room's master is told who was removed. The name is read from the room here, ahead of
  // the removal below.
  if (pkMaster != nullptr && kPilots.IsMyPlayer(pkMaster->guid) && pkRemoved != nullptr) {
    CallScript("CommonMsgBox", MB(HomeTexts::WithMarks(201813, pkRemoved->name)), 1);
  }
  if (Renew().RemoveChatMember(pkRoom->guid, kMember)) MyhomeChatWindows::RefreshMyhomeChatMembers();
}

}  // namespace

// The fields follow in the order house GUID, room GUID, password.
void SendEnter(const Kt::GUID& kRoom, const std::wstring& kPassword) {
  Kt::Stream kPacket;
  if (!StartRequest(kEnter, kPacket)) return;
  kPacket.Push(kRoom);
  kPacket.Push(kPassword);
  g_kNetwork.SendPacket(kPacket);
}

void SendExit() {
  Kt::Stream kPacket;
  if (StartRequest(kExit, kPacket)) g_kNetwork.SendPacket(kPacket);
}

void SendMemberOption(bool bValue) {
  Kt::Stream kPacket;
  if (!StartRequest(kMemberOption, kPacket)) return;
  // Two bytes follow the house GUID: a fixed 0, then the value as 0 or 1.
  kPacket.Push(static_cast<uint8_t>(0));
  kPacket.Push(static_cast<uint8_t>(bValue ? 1 : 0));
  g_kNetwork.SendPacket(kPacket);
}

void SendRoomListRequest() {
  Kt::Stream kPacket;
  if (StartRequest(kRoomList, kPacket)) g_kNetwork.SendPacket(kPacket);
}

// The caller chooses the packet type, so different requests can share this layout of title,
// notice, password and member limit. The order of the pushes is the order on the wire.
void SendRoomSettings(uint16_t usType, const SRoomSettings& kSettings) {
  Kt::Stream kPacket;
  if (!StartRequest(usType, kPacket)) return;
  kPacket.Push(kSettings.title);
  kPacket.Push(kSettings.notice);
  kPacket.Push(kSettings.password);
  kPacket.Push(kSettings.memberLimit);
  g_kNetwork.SendPacket(kPacket);
}

// The packet is complete before the question appears, so it carries the GUID of the house the
// player was in when asked. Nothing is sent here; the packet is passed to the box with the
// question.
void AskAboutMember(uint16_t usType, const Kt::GUID& kMember, const std::wstring& kQuestion) {
  Kt::Stream kPacket;
  if (!StartRequest(usType, kPacket)) return;
  kPacket.Push(kMember);
  CallOkCancelBox(kQuestion, 96, 97, &kPacket, true, kConfirmBoxType, nullptr, true);
}

// True means that the type belongs to the house chat, even when its handler dropped the packet.
// False leaves the packet to the caller.
bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket) {
  switch (usType) {
    case 17802: RecvEnter(usType, kPacket); return true;
    case 17804: CloseChatWindows(); return true;
    case 17806: RecvChanged(usType, kPacket); return true;
    case 17808: RecvMemberChanged(usType, kPacket); return true;
    case 17810: RecvRoomList(kPacket); return true;
    case 17811: RecvJoined(usType, kPacket); return true;
    case 17812: RecvLeft(usType, kPacket); return true;
    case 17814: RecvMade(usType, kPacket); return true;
    case 17815: RecvRoomNotice(usType, kPacket); return true;
    case 17816: RecvMasterChanged(usType, kPacket); return true;
    case 17818:
    case 17820:
    // These answers change no kept room, so the value CheckResultOf returns is not needed.
    case 17822: HomeTexts::CheckResultOf(kPacket); return true;
    case 17823: RecvRemoved(usType, kPacket); return true;
    default: return false;
  }
}

}  // namespace MyhomeChatPackets

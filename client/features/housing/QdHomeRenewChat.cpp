// The house's chat rooms as QdHomeRenew keeps them.
#include <iterator>

#include "client/features/housing/MyhomeChatWindows.h"
#include "client/features/housing/QdHomeRenew.h"

// The all chat lives outside the map, so it is tested first and wins if both hold the GUID. Null
// means no such room. A pointer into the map lasts only until that room is erased or the list
// replaced.
SMyhomeChatRoom* QdHomeRenew::FindChatRoom(const Kt::GUID& kRoom) {
  if (m_kAllChatRoom.guid == kRoom) return &m_kAllChatRoom;
  const auto kFound = m_kChatRoomMap.find(kRoom);
  return kFound != m_kChatRoomMap.end() ? &kFound->second : nullptr;
}

SMyhomeChatMember* QdHomeRenew::FindRoomMember(SMyhomeChatRoom& kRoom, const Kt::GUID& kMember) {
  const auto kFound = kRoom.members.find(kMember);
  return kFound != kRoom.members.end() ? &kFound->second : nullptr;
}

// Searches the all chat before the map, so a player present in both gives the all chat's copy.
// FindMemberChatRoom keeps the same order, so the two agree on the room.
SMyhomeChatMember* QdHomeRenew::FindChatMember(const Kt::GUID& kMember) {
  if (SMyhomeChatMember* pkMember = FindRoomMember(m_kAllChatRoom, kMember)) return pkMember;
  for (auto& [kGuid, kRoom] : m_kChatRoomMap) {
    if (SMyhomeChatMember* pkMember = FindRoomMember(kRoom, kMember)) return pkMember;
  }
  return nullptr;
}

SMyhomeChatRoom* QdHomeRenew::FindMemberChatRoom(const Kt::GUID& kMember) {
  if (m_kAllChatRoom.members.count(kMember) != 0) return &m_kAllChatRoom;
  for (auto& [kGuid, kRoom] : m_kChatRoomMap) {
    if (kRoom.members.count(kMember) != 0) return &kRoom;
  }
  return nullptr;
}

// Gives the first member in GUID order whose flag is set, or null when nobody holds it.
const SMyhomeChatMember* QdHomeRenew::GetChatRoomMaster(const SMyhomeChatRoom& kRoom) {
  for (const auto& [kGuid, kMember] : kRoom.members) {
    if (kMember.roomMaster != 0) return &kMember;
  }
  return nullptr;
}

bool QdHomeRenew::AddChatMember(const Kt::GUID& kRoom, const SMyhomeChatMember& kMember) {
  SMyhomeChatRoom* pkRoom = FindChatRoom(kRoom);
  if (pkRoom == nullptr) return false;
  // emplace keeps an entry already held under this GUID, so true tells that the room exists, not
  // that the member is new. UpdateChatMember is the way to overwrite.
  pkRoom->members.emplace(kMember.guid, kMember);
  return true;
}

bool QdHomeRenew::RemoveChatMember(const Kt::GUID& kRoom, const Kt::GUID& kMember) {
  SMyhomeChatRoom* pkRoom = FindChatRoom(kRoom);
  if (pkRoom == nullptr) return false;
  // Erasing a player who is not there does nothing and still counts as success.
  pkRoom->members.erase(kMember);
  return true;
}

bool QdHomeRenew::UpdateChatMember(const Kt::GUID& kRoom, const SMyhomeChatMember& kMember) {
  SMyhomeChatRoom* pkRoom = FindChatRoom(kRoom);
  SMyhomeChatMember* pkOld = pkRoom != nullptr ? FindRoomMember(*pkRoom, kMember.guid) : nullptr;
  // An unknown room and a missing member both end here, since the lookup is skipped without a
  // room.
  if (pkOld == nullptr) {
    // The all chat's list is redrawn from what is kept.
    if (pkRoom == &m_kAllChatRoom) MyhomeChatWindows::RefreshMyhomeChatMembers();
    return false;
  }
  *pkOld = kMember;
  return true;
}

void QdHomeRenew::SetChatRoom(const SMyhomeChatRoom& kRoom) {
  // emplace would not replace a room under the same GUID, so the old one goes first. kRoom must
  // not be the map's own entry, which this erase destroys.
  m_kChatRoomMap.erase(kRoom.guid);
  m_kChatRoomMap.emplace(kRoom.guid, kRoom);
  m_kChatRoomPage.SetMaxItem(static_cast<int32_t>(m_kChatRoomMap.size()), true);
}

void QdHomeRenew::SetChatRoomList(const CONT_CHAT_ROOM& kRooms) {
  m_kChatRoomMap = kRooms;
  m_kChatRoomPage.SetMaxItem(static_cast<int32_t>(m_kChatRoomMap.size()), true);
}

void QdHomeRenew::AddTestChatRoom(const std::wstring& kTitle) {
  SMyhomeChatRoom kRoom;
  kRoom.guid = Kt::GUID::Create();
  kRoom.title = kTitle;
  m_kChatRoomMap.emplace(kRoom.guid, kRoom);
  m_kChatRoomPage.SetMaxItem(static_cast<int32_t>(m_kChatRoomMap.size()), true);
}

void QdHomeRenew::GetChatRoomPageRooms(std::vector<SMyhomeChatRoom>& kOut) const {
  kOut.clear();
  const auto iSkip = static_cast<size_t>(m_kChatRoomPage.GetCurrentPage()) * kChatRoomsPerPage;
  // std::next must not walk past the end: with 5 rooms and a skip of 6 the page stays empty.
  if (iSkip >= m_kChatRoomMap.size()) return;
  auto kNext = std::next(m_kChatRoomMap.begin(), static_cast<std::ptrdiff_t>(iSkip));
  for (int32_t i = 0; i < kChatRoomsPerPage && kNext != m_kChatRoomMap.end(); ++i, ++kNext) {
    kOut.push_back(kNext->second);
  }
}

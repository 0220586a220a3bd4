/*
 * Turns each chat-room call into one request that carries m_serialKey. Calls without a reply
 * record return the result of CallZRRequest directly. The getters keep the request object in a
 * local variable, because the reply is read from its fields after the send. SetSerialKey has to
 * come first: until then requests carry key 0.
 */
#include "messenger/session/CZRCRChatRoom.h"

#include "messenger/caller/ZRCall.h"
#include "messenger/requests/ZRChatRoomRequests.h"

namespace {

// The member record the library gives for the user.
constexpr uint32_t kOwnMember = 2;

}  // namespace

CZRCRChatRoom::CZRCRChatRoom() = default;

CZRCRChatRoom::~CZRCRChatRoom() = default;

// Only the key changes here. m_roomInfo keeps the record it had, so GetRoomInfo shows the new room
// only after GetRoomInfoEx has succeeded.
CZRCRChatRoom& CZRCRChatRoom::SetSerialKey(uint32_t serialKey) {
  m_serialKey = serialKey;
  return *this;
}

uint32_t CZRCRChatRoom::RegisterCallbackMessage(uint32_t window, uint32_t message) {
  return CallZRRequest<CZRCRRegisterCallbackFunc>(m_serialKey, window, message);
}

uint32_t CZRCRChatRoom::Close() { return CallZRRequest<CZRCRCloseFunc>(m_serialKey); }

uint32_t CZRCRChatRoom::ChangeRoomInfo(const char16_t* longText, const uint32_t* value1, const uint32_t* value2,
                                       const uint32_t* value3, const char16_t* shortText, const uint64_t* value64) {
  return CallZRRequest<CZRCRChangeRoomInfoFunc>(m_serialKey, longText, value1, value2, value3, shortText, value64);
}

uint32_t CZRCRChatRoom::InviteUser(const char16_t* text1, const char16_t* text2) {
  return CallZRRequest<CZRCRInviteUserFunc>(m_serialKey, text1, text2);
}

uint32_t CZRCRChatRoom::BanUser(uint32_t userLow, uint32_t userHigh) {
  return CallZRRequest<CZRCRBanUserFunc>(m_serialKey, userLow, userHigh);
}

uint32_t CZRCRChatRoom::SendChatMessage(const uint64_t* keys, const CZRChatMessage& message) {
  return CallZRRequest<CZRCRSendChatMessageFunc>(m_serialKey, keys, message);
}

uint32_t CZRCRChatRoom::GetMemberList(std::vector<CZRChatRoomMemberInfo>& members) {
  CZRCRGetMemberListFunc request(m_serialKey);
  const uint32_t result = SendZRRequest(request);
  return CopyReply(result, request.m_members, members);
}

uint32_t CZRCRChatRoom::GetMyMemberInfo(CZRChatRoomMemberInfo& member) {
  CZRCRGetMemberInfoFunc request(m_serialKey, kOwnMember);
  const uint32_t result = SendZRRequest(request);
  return CopyReply(result, request.m_member, member);
}

// The reply goes to two places, so the result is tested once before both copies: on 0 neither
// m_roomInfo nor the caller's record is touched, and a nonzero result comes back as 1.
uint32_t CZRCRChatRoom::GetRoomInfoEx(CZRChatRoomInfoEx& room) {
  CZRCRGetRoomInfoExFunc request(m_serialKey);
  if (SendZRRequest(request) == 0) return 0;
  m_roomInfo = request.m_room;
  room = request.m_room;
  return 1;
}

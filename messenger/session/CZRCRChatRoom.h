#pragma once
// An open chat room: the library's serial key, which every request it
// sends carries, and the room record it last received. Used by one thread
// at a time.
#include <cstdint>
#include <vector>

#include "messenger/records/CZRChatRoomInfoEx.h"

class CZRChatMessage;
class CZRChatRoomMemberInfo;

class CZRCRChatRoom {
 public:
  CZRCRChatRoom();
  virtual ~CZRCRChatRoom();

  uint32_t GetSerialKey() const { return m_serialKey; }
  CZRCRChatRoom& SetSerialKey(uint32_t serialKey);
  const CZRChatRoomInfoEx& GetRoomInfo() const { return m_roomInfo; }

  uint32_t RegisterCallbackMessage(uint32_t window, uint32_t message);
  uint32_t Close();
  // Null values stay out of the request.
  uint32_t ChangeRoomInfo(const char16_t* longText, const uint32_t* value1, const uint32_t* value2,
                          const uint32_t* value3, const char16_t* shortText, const uint64_t* value64);
  uint32_t InviteUser(const char16_t* text1, const char16_t* text2);
  uint32_t BanUser(uint32_t userLow, uint32_t userHigh);
  // `keys` points to ten values, or is null for none.
  uint32_t SendChatMessage(const uint64_t* keys, const CZRChatMessage& message);
  // Replies replace the caller's list or record: 1, or 0 with it untouched.
  uint32_t GetMemberList(std::vector<CZRChatRoomMemberInfo>& members);
  uint32_t GetMyMemberInfo(CZRChatRoomMemberInfo& member);
  // On success the room keeps the reply's record as well.
  uint32_t GetRoomInfoEx(CZRChatRoomInfoEx& room);

 protected:
  uint32_t m_serialKey = 0;
  CZRChatRoomInfoEx m_roomInfo;
};

#pragma once
// An open chat room: its serial key and the room record it keeps.
#include <cstdint>

#include "messenger/records/CZRChatRoomInfoEx.h"

class CZRCRChatRoom {
 public:
  CZRCRChatRoom();
  virtual ~CZRCRChatRoom();

  uint32_t GetSerialKey() const { return m_serialKey; }
  const CZRChatRoomInfoEx& GetRoomInfo() const { return m_roomInfo; }

 protected:
  uint32_t m_serialKey = 0;
  CZRChatRoomInfoEx m_roomInfo;
};

#pragma once
// The client's channel record: a channel and two values of its own.
#include <cstdint>

#include "messenger/records/CZRChannelInfo.h"

class CZRChatRoomInfoEx;

class CZRClientChannelInfo : public CZRChannelInfo {
 public:
  CZRClientChannelInfo();
  explicit CZRClientChannelInfo(const CZRChannelInfo& channel);
  // The channel a chat room describes; the other fields keep their defaults.
  explicit CZRClientChannelInfo(const CZRChatRoomInfoEx& room);
  CZRClientChannelInfo& operator=(const CZRChatRoomInfoEx& room);

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_value14 = 4;
  uint32_t m_value15 = 0;
};

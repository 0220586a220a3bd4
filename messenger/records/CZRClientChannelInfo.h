#pragma once
// The client's channel record: a channel and two values of its own.
#include <cstdint>

#include "messenger/records/CZRChannelInfo.h"

class CZRClientChannelInfo : public CZRChannelInfo {
 public:
  CZRClientChannelInfo();
  explicit CZRClientChannelInfo(const CZRChannelInfo& channel);

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_value14 = 4;
  uint32_t m_value15 = 0;
};

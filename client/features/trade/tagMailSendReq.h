#pragma once
// A letter to send: request 16002.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "rules/items/SItemPos.h"

namespace Kt {
class Stream;
}

struct tagMailSendReq {
  static constexpr uint16_t kPacketType = 16002;

  Kt::GUID m_kPostBoxGuid;
  std::wstring m_kReceiver;
  std::wstring m_kTitle;
  std::wstring m_kContents;
  SItemPos m_kItemPos;
  int64_t m_i64Money = 0;
  // 1: the receiver pays the money to take the item.
  uint8_t m_byPayment = 0;

  // The packet type, then the fields in order.
  void WriteSendReq(Kt::Stream& kPacket) const;
};

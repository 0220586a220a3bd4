#pragma once
// One letter as the server sends it and as the client keeps it. A larger
// key is a newer letter.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/TimeStamp.h"
#include "rules/items/QdBase_Item.h"

namespace Kt {
class Stream;
}

struct tagMailLetter {
  static constexpr uint8_t MAIL_FLAG_READ = 0x01;
  static constexpr uint8_t MAIL_FLAG_REMOVED = 0x02;
  static constexpr uint8_t MAIL_FLAG_RETURNED = 0x04;
  static constexpr uint8_t MAIL_FLAG_ANNEX_TAKEN = 0x08;
  static constexpr uint8_t MAIL_FLAG_PAYMENT = 0x10;
  // Three empty texts and an item without its optional blocks.
  static constexpr uint64_t kMinSize = 16 + 8 + 3 * 4 + 1 + 1 + 8 + 16 + QdBase_Item::kFixedRecordSize;

  Kt::GUID m_kGuid;
  int64_t m_i64Key = 0;
  std::wstring m_kSender;
  std::wstring m_kTitle;
  std::wstring m_kContents;
  uint8_t m_byFlags = 0;
  uint8_t m_byPayment = 0;
  int64_t m_i64Money = 0;
  Kt::TimeStamp m_kExpireTime;
  QdBase_Item m_kItem{QdBase_Item::Cleared{}};

  bool ReadFromPacket(Kt::Stream& kPacket);
  bool Has(uint8_t byFlag) const { return (m_byFlags & byFlag) != 0; }
  // An item or money to hand over.
  bool HasAnnex() const { return m_kItem.ItemNo() > 0 || m_i64Money > 0; }
};


#pragma once
// One item as a player owns it, and its item record: the record every packet
// that carries an item uses.
#include <cstdint>
#include <memory>

#include "base/text/GUID.h"
#include "base/text/PackedTime.h"
#include "base/text/TimeStamp.h"
#include "rules/items/QdItemExtendDataMgr.h"
#include "rules/items/SEnchantInfo.h"

class QdItem_ExtInfo;
class QdItem_PetInfo;

// The byte in front of an item's optional blocks.
struct tagItemWriteFlag {
  static constexpr uint8_t kEnchant = 0x01;
  static constexpr uint8_t kExtendData = 0x02;
  static constexpr uint8_t kExtInfo = 0x10;
};

class QdBase_Item : public QdItemExtendDataMgr {
 public:
  static constexpr uint8_t kStateNone = 0;
  static constexpr uint8_t kStatePet = 1;
  // The record without its optional blocks.
  static constexpr uint32_t kFixedRecordSize = 28;

  // Empty, but with a new GUID and the game clock's current date.
  QdBase_Item();
  // Empty through and through: a null GUID and no date, as Clear leaves it
  // (without making a GUID or asking the clock first).
  struct Cleared {};
  explicit QdBase_Item(Cleared);
  QdBase_Item(const QdBase_Item& other);
  QdBase_Item& operator=(const QdBase_Item& other);
  virtual ~QdBase_Item();

  // The extension list of this item is a subset of the other's and every
  // field is equal; the extension info is not compared.
  bool operator==(const QdBase_Item& other) const;
  bool operator!=(const QdBase_Item& other) const { return !(*this == other); }

  void Clear();
  // Keeps an extension of the new state's kind, else replaces it.
  bool State(uint8_t state);
  uint8_t State() const { return m_byState; }

  const Kt::GUID& Guid() const { return m_kGuid; }
  void Guid(const Kt::GUID& guid) { m_kGuid = guid; }
  int32_t ItemNo() const { return m_iItemNo; }
  void SetItemNo(int32_t itemNo) { m_iItemNo = itemNo; }
  uint16_t Count() const { return m_wCount; }
  void SetCount(uint16_t count) { m_wCount = count; }
  const SEnchantInfo& EnchantInfo() const { return m_kEnchantInfo; }
  SEnchantInfo& EnchantInfo() { return m_kEnchantInfo; }
  void SetEnchantInfo(const SEnchantInfo& info) { m_kEnchantInfo = info; }
  const Kt::PackedTime& CreateDate() const { return m_kCreateDate; }
  void SetCreateDate(const Kt::PackedTime& date) { m_kCreateDate = date; }

  bool IsEmpty() const { return m_iItemNo == 0 || m_wCount == 0; }
  bool GetExtInfo(QdItem_PetInfo*& out) const;
  const QdItem_ExtInfo* ExtInfo() const { return m_pkExtInfo.get(); }

  // Unit 0 minutes, 1 hours, 2 days; the period counts from now and keeps
  // its 9 low bits. False, and the item unchanged, for another unit.
  bool SetUseTime(uint32_t unit, uint32_t period);
  // Seconds since 1601-01-01; 0 without a limit.
  int64_t GetUseExpireTime() const;
  int64_t GetUseTimeLeft() const;
  bool IsUseTimeOver() const;

  void WriteToPacket(Kt::Stream& stream) const;
  // False when any part of the record cannot be read; the item is then not to be used.
  bool ReadFromPacket(Kt::Stream& stream);

  void Swap(QdBase_Item& other);

 private:
  uint8_t WriteFlag() const;

  Kt::GUID m_kGuid;
  int32_t m_iItemNo = 0;
  uint16_t m_wCount = 0;
  SEnchantInfo m_kEnchantInfo;
  Kt::PackedTime m_kCreateDate;
  uint8_t m_byState = kStateNone;
  std::unique_ptr<QdItem_ExtInfo> m_pkExtInfo;
};

// A 32-bit date: year - 2000 in bits 0-6, month 7-10, day 11-15, hour 16-20,
// minute 21-26; second 0.
Kt::TimeStamp UnpackDate32(uint32_t packed);

#pragma once
// The in-game gacha's definitions as the server sends them: the items of each
// gacha type for each class group, and the cash price of a type.
//
// The list's byte form: a 32-bit count of entries, each the gacha type (u8),
// the class group (u8), the item number (u32), the display order (i32), the
// use-time unit (u8) and value (i16); then a 32-bit count of prices, each the
// gacha type (u8) and its cash price (i32).
#include <cstdint>
#include <list>
#include <map>
#include <utility>

#include <ace/RW_Thread_Mutex.h>

#include "rules/defs/SIGGachaEntry.h"

namespace Kt {
class Stream;
}

class QdDefIGGacha {
 public:
  using CONT_ENTRY = std::map<uint8_t, std::list<SIGGachaEntry>>;  // gacha type to its entries

  static constexpr uint64_t kEntryBytes = 13;
  static constexpr uint64_t kPriceBytes = 5;

  // Only a whole list replaces the one held: a cut one is logged and
  // changes nothing.
  bool ReadFromPacket(Kt::Stream& kPacket);
  void Clear();
  // False for a type without a price.
  bool GetPrice(uint8_t byType, int32_t& iPrice) const;
  // The entries of the class group, by type, in the order they came.
  void FillEntries(uint8_t byClassGroup, CONT_ENTRY& kOut) const;

 private:
  mutable ACE_RW_Thread_Mutex m_kLock;
  std::map<uint8_t, CONT_ENTRY> m_kEntries;  // class group to its entries
  std::map<uint8_t, int32_t> m_kPrices;
};

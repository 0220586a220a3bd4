#pragma once
// The unbinding of a bound item (16263): the unbinding item's position,
// then the bound item's. The binding is taken off the item, told in an
// item change, and the answer (16264) is the success code with the
// unbinding item's number, by which the client picks the result's light.
// A position holding nothing, or an item that is not bound, is refused
// with a log line and the failure's code, so the client's wait ends; the
// unbinding item is kept, as the binding's is.
#include <cstdint>

#include "rules/items/SItemPos.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class ItemUnbind {
 public:
  static constexpr int32_t kUnbound = 0;
  // The refusals: no unbinding item at its place, an item that cannot be
  // changed (not bound), no item to unbind.
  static constexpr int32_t kInvalidPos = static_cast<int32_t>(0x8000400A);
  static constexpr int32_t kCannotModify = static_cast<int32_t>(0x8000400B);
  static constexpr int32_t kItemNotFound = static_cast<int32_t>(0x8000400E);

  explicit ItemUnbind(PlayerBags& bags) : m_kBags(bags) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnUnbind(WorldStep& step, Kt::Stream& body);
  static void SendResult(WorldStep& step, int32_t code, int32_t scrollNo);

  PlayerBags& m_kBags;
};

}  // namespace testserver

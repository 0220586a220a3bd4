#pragma once
// The seal scrolls' work, one item a request: the unsealing (12997) and
// the sealing (13006), each the scroll's position, then the item's. The
// item's seal mark is cleared or set, told in an item change, and the
// answer (12998, 13007) is the success code. A position holding nothing,
// or an item whose mark is already as asked, is refused with a log line
// and the failure's code, so the client's run ends; the scrolls are kept,
// as the binding's is.
#include <cstdint>

#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class ItemSeal {
 public:
  static constexpr int32_t kDone = 0;
  // The refusals: an item that cannot be changed (its mark already as
  // asked), no item or no scroll.
  static constexpr int32_t kCannotModify = static_cast<int32_t>(0x8000400B);
  static constexpr int32_t kItemNotFound = static_cast<int32_t>(0x8000400E);

  explicit ItemSeal(PlayerBags& bags) : m_kBags(bags) {}

  void Register(WorldPacketTable& table);

 private:
  // The item gets the seal mark as given and the answer goes out as the
  // result type.
  WorldAnswer OnSealWork(WorldStep& step, Kt::Stream& body, bool seal, uint16_t resultType);

  PlayerBags& m_kBags;
};

}  // namespace testserver

#pragma once
// The use (12422) of one of the demo's three style items (the hair dye, the
// hair style ticket and the face ticket, demo/tables/item.txt), which the
// client's style change window sends for each style the player chose: it
// is logged with the style kind and answered with the item change that
// takes the used item away. The character's new look itself is not played.
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class StyleChange {
 public:
  explicit StyleChange(PlayerBags& bags) : m_kBags(bags) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnUse(WorldStep& step, Kt::Stream& body);

  PlayerBags& m_kBags;
};

}  // namespace testserver

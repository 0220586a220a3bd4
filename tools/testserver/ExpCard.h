#pragma once
// The experience card switched on (17191, a card position) and off (17193,
// no body): each is logged and answered with result 0 (17192, 17194). A
// full card used up with its book (17195, the card's and the book's
// positions) is logged and answered with result 0 and the experience the
// card holds (17196). The accumulation itself is not played: a card keeps
// what the starting bag gave it, and a used card stays.
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class ExpCard {
 public:
  explicit ExpCard(const PlayerBags& bags) : m_kBags(bags) {}

  void Register(WorldPacketTable& table);

 private:
  static WorldAnswer OnStart(WorldStep& step, Kt::Stream& body);
  static WorldAnswer OnStop(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnUseFull(WorldStep& step, Kt::Stream& body) const;

  const PlayerBags& m_kBags;
};

}  // namespace testserver

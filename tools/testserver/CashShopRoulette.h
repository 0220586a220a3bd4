#pragma once
// The rolls of the cash shop's gacha over its roulette's items. A start
// (17510) naming a position of the bags that holds a gacha coin takes that
// coin (12348) and answers with the reloads the roll allows (17511) and its
// roulette (17513): the item drawn, the roulette's items in the gacha
// list's order and the reloads left; draws go through the items in turn.
// A reload (17512) while reloads are left draws again into a new roulette;
// the take (17514) puts the drawn item into the bag of other items (12348)
// and hands it over (17515), which ends the roll. A start at a position
// without a coin, a reload or take without a roll or past its reloads,
// and a take without room are refused with their failures and change
// nothing.
#include <cstddef>
#include <cstdint>
#include <map>

#include "base/text/GUID.h"
#include "tools/testserver/CashShopGacha.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class CashShopRoulette {
 public:
  static constexpr int32_t kCoin = 98005580;
  static constexpr int32_t kReloads = 1;
  // The client's failures: no coin at the position, no roll (or no reload
  // left), no room in the bags.
  static constexpr uint32_t kNoCoin = 0x8000451Cu;
  static constexpr uint32_t kNoRoll = 0x80004519u;
  static constexpr uint32_t kNoRoom = 0x8000451Bu;

  CashShopRoulette(const CashShopGacha& gacha, PlayerBags& bags) : m_kGacha(gacha), m_kBags(bags) {}

  void Register(WorldPacketTable& table);

 private:
  struct Roll {
    size_t draws = 0;  // of the session, rolls and reloads alike
    bool open = false;
    int32_t drawn = 0;
    int32_t reloadsLeft = 0;
  };

  WorldAnswer OnStart(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnReload(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnTake(WorldStep& step, Kt::Stream& body);
  // Draws the next item and sends the roulette landing on it.
  void Draw(WorldStep& step, Roll& roll) const;

  const CashShopGacha& m_kGacha;
  PlayerBags& m_kBags;
  std::map<Kt::GUID, Roll> m_kRolls;  // by session GUID
};

}  // namespace testserver

#pragma once
// The demo character's house. The house-list request for the town board
// (17219, kind 0) is answered with one house in town 1, the character's
// own (17222); the go-home request for its address (17203) moves the player
// into the house map (13010) and enters it with the house unit, class 1000,
// whose furniture bag holds two pieces (13011). The interior's removal
// (17233) and move (17269) of a piece of that bag are answered with success
// (17234, 17270). The house's record (17211 for 17209) owes its tax: the
// house of 123456 copper has been paid up to the first day of 2020, and
// the tax payment (17254) is answered with success (17256) and logged with
// what the house owes by the shared upkeep rule. The travel to the house
// town (17223) with the demo town's
// map number moves the player into the town map, where the same house
// unit stands north of the origin as the player's house with the two pieces in
// its yard; its yard's moves are the same requests. Nothing is kept: every
// answer is made from the request.
#include <cstdint>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "base/util/POINT3.h"
#include "tools/testserver/CharacterList.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/DemoLevels.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class Housing {
 public:
  static constexpr const char* kHouseMap = "w_demo_home";
  static constexpr const char* kTownMap = "w_demo_town";
  static constexpr int32_t kTownMapNo = 9001;
  static constexpr uint16_t kTown = 1;
  static constexpr uint32_t kHouse = 1;
  static constexpr int32_t kHouseClass = 1000;
  static constexpr uint8_t kFurnitureBag = 8;
  static constexpr uint8_t kPieceCount = 2;
  static constexpr int32_t kPieceItems[kPieceCount] = {30701, 30702};
  // The upkeep base of the house, in copper.
  static constexpr int64_t kHousePrice = 123456;

  // The character enters with the hit points of its level among the
  // levels, holding what it holds; the upkeep rule reads the game clock the
  // road begins.
  Housing(const std::vector<DemoLevel>& levels, HoldingsLookup holdings);

  void Register(WorldPacketTable& table);

  // The house's own GUID: the character's with its last byte turned over.
  static Kt::GUID HouseGuid(const DemoCharacter& character);
  // 17222: the one house and the list kind.
  static Kt::Stream HouseList(const DemoCharacter& character, uint8_t kind);
  // The house's record: its address, owned by the character, open to
  // everyone, no auction, its price and its tax date; no other prices or
  // dates, no text or side jobs.
  static void PushHouseRecord(const DemoCharacter& character, Kt::Stream& packet);
  // 13011 in the house: the character at the door, then the house unit;
  // false when the unit factory makes no such units.
  bool HouseEntry(const DemoCharacter& character, Kt::Stream& packet) const;
  // 13011 in the house town: the character south of the yard, then the
  // house unit at (0, 100, 0), its pieces in the yard.
  bool TownEntry(const DemoCharacter& character, Kt::Stream& packet) const;

 private:
  WorldAnswer OnList(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnGoHome(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnRemove(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnMove(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnTownTravel(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnHomeInfo(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnPayTax(WorldStep& step, Kt::Stream& body);
  // The player and the house unit standing where given.
  bool MapEntry(const DemoCharacter& character, const POINT3& spawn, const POINT3& house, const POINT3& pieces,
                Kt::Stream& packet) const;
  // The house GUID and the furniture bag's slot the request names, or a
  // refusal logged; false when the body ends early.
  static bool ReadPiece(WorldStep& step, Kt::Stream& body, uint8_t& slot, bool& ours);

  const std::vector<DemoLevel>& m_kLevels;
  const HoldingsLookup m_kHoldings;
};

}  // namespace testserver

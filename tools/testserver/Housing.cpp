/*
 * Answers the client's house requests from constants and the asking character alone. Register
 * binds a handler to each request number; a handler reads its body to the end, checks it, then
 * sends its answer and logs. A body that does not parse gives Malformed, while a refused request
 * gives Taken with only a log line. The two travel handlers share MapEntry, which has
 * MakeHouseUnit build a house in the unit factory, writes it into the packet and releases it
 * again. Furniture changes are acknowledged but not stored, so the next entry shows both pieces in
 * their first places.
 */
#include "tools/testserver/Housing.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/PackedTime.h"
#include "base/text/TextConvert.h"
#include "base/util/POINT3.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/ItemExtendRecords.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/player/QdMyHome.h"
#include "rules/player/SMyHomeInfo.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "tools/testserver/CharacterList.h"
#include "tools/testserver/MapEntry.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

// Farther than any house reaches, in units.
constexpr float kFarthestPlace = 100000.0f;

// The one list kind OnList answers; other kinds are logged and get no packet.
constexpr uint8_t kTownBoardList = 0;
constexpr uint8_t kVisitEveryone = 0x08;
// The full form of a house unit, which carries its furniture bag.
constexpr uint16_t kHouseRecordFlags = 2;
constexpr int32_t kSuccess = 0;
// Where the player stands on entering; the interior moves it to its door.
const POINT3 kHouseSpawn(-100.0f, -40.0f, 30.0f);
// The house unit stands in the middle of its floor, which lies from -200
// to 0 on both axes.
const POINT3 kHouseMiddle(-100.0f, -100.0f, 0.0f);
// In the town the house stands north of the origin (a unit at the origin
// has no place of its own), its yard before it from y = 100 to -100; the
// player arrives south of the yard.
const POINT3 kTownHouse(0.0f, 100.0f, 0.0f);
// Middle for the pieces only: in the town they stand at (-40, 0, 0) and (40, 0, 0), while the
// house itself stands at kTownHouse.
const POINT3 kYardMiddle(0.0f, 0.0f, 0.0f);
// 60 units south of the yard's edge at y = -100.
const POINT3 kTownSpawn(0.0f, -160.0f, 30.0f);

// The tax is paid up to 1 January 2020: whenever the demo runs, the house
// owes the most the rule counts.
Kt::PackedTime TaxDate() {
  // The year is counted from 2000, so 20 stands for 2020.
  Kt::PackedTime date;
  date.SetYear(20);
  date.SetMonth(1);
  date.SetDay(1);
  return date;
}

// The two pieces stand side by side, unturned, either side of a middle.
constexpr float kPieceOffsetX[Housing::kPieceCount] = {-40.0f, 40.0f};

// Slot 0 puts 0xA0 and slot 1 puts 0xA1 into the second to last byte, so the two pieces never
// share a GUID. The rest comes from the house's GUID, so a character's pieces carry the same GUIDs
// on each entry.
Kt::GUID PieceGuid(const DemoCharacter& character, uint8_t slot) {
  Kt::GUID guid = Housing::HouseGuid(character);
  guid.Data4[6] = static_cast<uint8_t>(0xA0 + slot);
  return guid;
}

// Gives back a unit that lives in the shared factory: the caller must release it there once it is
// written. Null means that the factory gave no house unit, or that creating or furnishing it
// failed; in that case nothing is left for the caller to release.
QdMyHome* MakeHouseUnit(const DemoCharacter& character, const POINT3& at, const POINT3& pieces) {
  QdTotalObjectMgr& factory = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  // The cast gives null both for a missing unit and for one of another type, so one check covers
  // both.
  auto* house = dynamic_cast<QdMyHome*>(factory.CreateUnit(UT_MYHOME, Housing::HouseGuid(character)));
  if (house == nullptr) return nullptr;
  SPlayerBasicInfo basic;
  basic.kCharGuid = Housing::HouseGuid(character);
  basic.iClass = Housing::kHouseClass;
  basic.wLevel = 1;
  basic.SetName(character.name);
  const std::vector<uint8_t> blob(QdPlayer::kBlobSize, 0);
  // A failure is only remembered here, so that it ends in the same release as a failed piece
  // further down. The setters in between run either way.
  bool made = house->Create(Kt::GUID(), basic, tagClassBaseAbil(), blob.data(), blob.size()) >= 0;
  house->SetPos(at);
  house->SetOwnerGuid(character.guid);
  house->SetOwnerName(character.name);
  house->SetHomeAddress(SHomeAddr{Housing::kTown, Housing::kHouse});
  // Testing made in the condition keeps the house's Create failure from reaching the inventory and
  // stops at the first piece that does not fit in.
  for (uint8_t slot = 0; made && slot < Housing::kPieceCount; ++slot) {
    QdBase_Item piece;
    piece.SetItemNo(Housing::kPieceItems[slot]);
    piece.SetCount(1);
    piece.Guid(PieceGuid(character, slot));
    // The piece's placement record: unturned, no parent.
    SHomeItemInfo placement;
    // In the house the middle is x = -100, so the pieces stand at x = -140 and x = -60.
    placement.x = pieces.x + kPieceOffsetX[slot];
    placement.y = pieces.y;
    placement.z = pieces.z;
    placement.rotation = 0;
    piece.SetExtendData(placement);
    // Success is exactly 0 here, unlike Create, where any result from 0 up is good.
    made = house->GetInven()->SetItemDirect(piece, SItemPos(Housing::kFurnitureBag, slot)) == 0;
  }
  // The unit is already in the factory at this point, so returning null without the release would
  // leave it there with nobody holding a pointer to it.
  if (!made) {
    factory.ReleaseUnit(house);
    factory.ReleaseFlush();
    return nullptr;
  }
  return house;
}

}  // namespace

// The handlers capture this, so the Housing object must stay at its address for as long as the
// table may call them.
void Housing::Register(WorldPacketTable& table) {
  table.Add(kHouseListRequest, [this](WorldStep& step, Kt::Stream& body) { return OnList(step, body); });
  table.Add(kGoHome, [this](WorldStep& step, Kt::Stream& body) { return OnGoHome(step, body); });
  table.Add(kRemoveFurniture, [this](WorldStep& step, Kt::Stream& body) { return OnRemove(step, body); });
  table.Add(kMoveFurniture, [this](WorldStep& step, Kt::Stream& body) { return OnMove(step, body); });
  table.Add(kHomeInfoRequest, [this](WorldStep& step, Kt::Stream& body) { return OnHomeInfo(step, body); });
  table.Add(kPayHouseTax, [this](WorldStep& step, Kt::Stream& body) { return OnPayTax(step, body); });
  table.Add(kTownTravel, [this](WorldStep& step, Kt::Stream& body) { return OnTownTravel(step, body); });
}

// The levels are kept by reference and must outlive this object. The lookup is kept by value and
// asked anew on each map entry.
Housing::Housing(const std::vector<DemoLevel>& levels, HoldingsLookup holdings)
    : m_kLevels(levels), m_kHoldings(std::move(holdings)) {}

// Inverting turns a last byte of 0x3C into 0xC3. As every bit of it changes, the result can never
// equal the character's own GUID, and no table is needed to get from one to the other. ReadPiece
// relies on this to recognise the player's house.
Kt::GUID Housing::HouseGuid(const DemoCharacter& character) {
  Kt::GUID guid = character.guid;
  guid.Data4[7] = static_cast<uint8_t>(~guid.Data4[7]);
  return guid;
}

// The fields go out without names or lengths of their own, so their order and widths are the
// format: adding, dropping or retyping one shifts everything behind it. The house list and the
// home info both embed this record, so a change here reaches both packets.
void Housing::PushHouseRecord(const DemoCharacter& character, Kt::Stream& packet) {
  packet.Push(static_cast<int16_t>(kTown));
  packet.Push(static_cast<int32_t>(kHouse));
  for (int i = 0; i < 6 + 2; ++i) packet.Push(int32_t{0});  // six values, level and level bound
  packet.Push(kHousePrice);
  packet.Push(Kt::PackedTime());                            // auction close
  packet.Push(uint8_t{0});                                  // sale state: normal
  packet.Push(int32_t{0});
  packet.Push(HouseGuid(character));
  packet.Push(Kt::GUID());
  packet.Push(character.guid);
  packet.Push(character.name);
  packet.Push(kVisitEveryone);
  packet.Push(Kt::GUID());
  packet.Push(int64_t{0});  // start price
  packet.Push(int64_t{0});  // current price
  // The same date and price feed the upkeep sum in OnPayTax, which keeps the logged debt in line
  // with what the client was told.
  packet.Push(TaxDate());
  packet.Push(Kt::PackedTime());
  packet.Push(std::wstring());
  for (int i = 0; i < 1 + 3; ++i) packet.Push(int32_t{0});  // side-job base and three values
  packet.Push(uint32_t{0});                                 // side jobs
}

// The address is written twice: once as the entry's key after the count of 1, and again as the
// start of the record. The kind the client asked for is echoed last.
Kt::Stream Housing::HouseList(const DemoCharacter& character, uint8_t kind) {
  Kt::Stream packet(kHouseList);
  packet.Push(uint32_t{1});
  packet.Push(kTown);
  packet.Push(kHouse);
  PushHouseRecord(character, packet);
  packet.Push(kind);
  return packet;
}

bool Housing::HouseEntry(const DemoCharacter& character, Kt::Stream& packet) const {
  return MapEntry(character, kHouseSpawn, kHouseMiddle, kHouseMiddle, packet);
}

// Unlike in HouseEntry, the unit and its pieces get different middles here: the house stands back
// at y = 100 and the pieces lie in the yard before it.
bool Housing::TownEntry(const DemoCharacter& character, Kt::Stream& packet) const {
  return MapEntry(character, kTownSpawn, kTownHouse, kYardMiddle, packet);
}

// The holdings are looked up first, then MakeMapLoaded gets a callback that writes the house unit.
// The callback holds the parameters by reference, which is enough because it is used while this
// call is still running.
bool Housing::MapEntry(const DemoCharacter& character, const POINT3& spawn, const POINT3& at, const POINT3& pieces,
                       Kt::Stream& packet) const {
  const CharacterHoldings held = m_kHoldings(character);
  const auto writeHouse = [&character, &at, &pieces](Kt::Stream& units) {
    QdMyHome* house = MakeHouseUnit(character, at, pieces);
    // No unit means nothing is written; the false is how the two travel handlers come to refuse
    // the journey.
    if (house == nullptr) return false;
    house->WriteToPacket(units, kHouseRecordFlags);
    QdTotalObjectMgr& factory = Kt::TSingleton<QdTotalObjectMgr>::Instance();
    // The unit is needed only while it is written. Releasing it here means that no house stays in
    // the factory between requests, and the next entry builds its own under the same GUID.
    factory.ReleaseUnit(house);
    factory.ReleaseFlush();
    return true;
  };
  return MakeMapLoaded(character, m_kLevels, spawn, 1, writeHouse, [](Kt::Stream&) {}, packet, held);
}

WorldAnswer Housing::OnList(WorldStep& step, Kt::Stream& body) {
  uint8_t kind = 0;
  // The body must be exactly one byte of kind: bytes left over are as malformed as bytes missing.
  if (!ReadClientValue(body, kind) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  if (kind != kTownBoardList) {
    step.Log("house list of kind " + std::to_string(kind) + " refused: the demo has the town board only");
    return WorldAnswer::Taken;
  }
  step.Send(HouseList(step.character, kind));
  step.Log("house list: town 1, the house of " + MB(step.character.name) + " (17222)");
  return WorldAnswer::Taken;
}

WorldAnswer Housing::OnGoHome(WorldStep& step, Kt::Stream& body) {
  uint16_t town = 0;
  uint32_t house = 0;
  if (!ReadClientValue(body, town) || !ReadClientValue(body, house) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  if (town != kTown || house != kHouse) {
    step.Log("go home to (" + std::to_string(town) + ", " + std::to_string(house) + ") refused: no such house");
    return WorldAnswer::Taken;
  }
  Kt::Stream entry;
  // The entry is built before anything is sent, so a failure leaves the player where it is instead
  // of halfway between two maps. After that the map move goes out ahead of the entry into that
  // map.
  if (!HouseEntry(step.character, entry)) {
    step.Log("go home refused: the unit factory makes no house units");
    return WorldAnswer::Taken;
  }
  step.Send(MakeMapMove(step.character, kHouseMap));
  step.Send(std::move(entry));
  step.Log(std::string("go home: into ") + kHouseMap + " with 2 pieces (13010, 13011)");
  return WorldAnswer::Taken;
}

// The kind is not checked, only echoed, so each kind gets the same record. The address has to be
// the demo's one house.
WorldAnswer Housing::OnHomeInfo(WorldStep& step, Kt::Stream& body) {
  uint16_t town = 0;
  uint32_t house = 0;
  uint8_t kind = 0;
  if (!ReadClientValue(body, town) || !ReadClientValue(body, house) || !ReadClientValue(body, kind) ||
      !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  if (town != kTown || house != kHouse) {
    step.Log("home info of (" + std::to_string(town) + ", " + std::to_string(house) + ") refused: no such house");
    return WorldAnswer::Taken;
  }
  Kt::Stream answer(kHomeInfo);
  answer.Push(kSuccess);
  answer.Push(kind);
  PushHouseRecord(step.character, answer);
  step.Send(std::move(answer));
  step.Log("home info of kind " + std::to_string(kind) + ": the house's record (17211)");
  return WorldAnswer::Taken;
}

WorldAnswer Housing::OnPayTax(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  // Only the town, the price and the paid-up date are filled in for the upkeep rule. The sum
  // appears in the log alone; the answer carries just the success code. As the payment is not
  // stored, the next one starts from the same date.
  SMyHomeInfo upkeep;
  upkeep.sHouseNo = static_cast<int16_t>(kTown);
  upkeep.i64Price = kHousePrice;
  upkeep.kPaymentDate = TaxDate();
  Kt::Stream answer(kPayHouseTaxAnswer);
  answer.Push(kSuccess);
  step.Send(std::move(answer));
  step.Log("house tax paid: the house owes " + std::to_string(CalcMyHomeUpkeep(upkeep)) + " copper (17256)");
  return WorldAnswer::Taken;
}

WorldAnswer Housing::OnTownTravel(WorldStep& step, Kt::Stream& body) {
  int32_t map = 0;
  int32_t fixed = 0;
  if (!ReadClientValue(body, map) || !ReadClientValue(body, fixed) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  // Both values must match: map 9001 with a second value of 1. Anything else is logged and leaves
  // the player in place.
  if (map != kTownMapNo || fixed != 1) {
    step.Log("town travel to map " + std::to_string(map) + " (" + std::to_string(fixed) +
             ") refused: the demo has one house town");
    return WorldAnswer::Taken;
  }
  Kt::Stream entry;
  if (!TownEntry(step.character, entry)) {
    step.Log("town travel refused: the unit factory makes no house units");
    return WorldAnswer::Taken;
  }
  step.Send(MakeMapMove(step.character, kTownMap));
  step.Send(std::move(entry));
  step.Log(std::string("town travel: into ") + kTownMap + ", the house with 2 pieces in its yard (13010, 13011)");
  return WorldAnswer::Taken;
}

// Keeps two outcomes apart: the return value says whether the body could be read, and ours whether
// the piece is the player's. It stops after the position, so the caller reads what follows and
// checks the body's end. The slot is set even when ours is false.
bool Housing::ReadPiece(WorldStep& step, Kt::Stream& body, uint8_t& slot, bool& ours) {
  Kt::GUID house;
  SItemPos pos;
  if (!ReadClientValue(body, house) || !ReadClientValue(body, pos)) return false;
  slot = pos.y;
  // All three must hold: the GUID of this player's house, bag 8, and slot 0 or 1. Slot 2 of the
  // right bag is refused.
  ours = house == HouseGuid(step.character) && pos.x == kFurnitureBag && pos.y < kPieceCount;
  if (!ours) {
    step.Log("furniture (" + std::to_string(pos.x) + ", " + std::to_string(pos.y) +
             ") refused: not a piece of the player's house");
  }
  return true;
}

// The removal is not recorded, so asking again for the same slot succeeds again.
WorldAnswer Housing::OnRemove(WorldStep& step, Kt::Stream& body) {
  uint8_t slot = 0;
  bool ours = false;
  if (!ReadPiece(step, body, slot, ours) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  if (!ours) return WorldAnswer::Taken;
  Kt::Stream answer(kRemoveFurnitureAnswer);
  answer.Push(kSuccess);
  step.Send(std::move(answer));
  step.Log("furniture (8, " + std::to_string(slot) + ") removed (17234)");
  return WorldAnswer::Taken;
}

WorldAnswer Housing::OnMove(WorldStep& step, Kt::Stream& body) {
  uint8_t slot = 0;
  bool ours = false;
  float at[3] = {};
  int16_t rotation = 0;
  Kt::GUID parent;
  uint8_t attachIndex = 0;
  // The parent and the attach index are read to reach the body's end; neither affects the answer.
  if (!ReadPiece(step, body, slot, ours) || !ReadClientValue(body, at) || !ReadClientValue(body, rotation) ||
      !ReadClientValue(body, parent) || !ReadClientValue(body, attachIndex) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  if (!ours) return WorldAnswer::Taken;
  // A place no house holds (or no number) is refused before it is logged as
  // whole units.
  for (float value : at) {
    // The finite test is needed beside the range test because a NaN compares false with everything
    // and would pass it. The bound also keeps the casts to int in the log line within range.
    if (!std::isfinite(value) || std::fabs(value) >= kFarthestPlace) {
      step.Log("furniture move refused: the place is outside any house");
      return WorldAnswer::Taken;
    }
  }
  // Leaves -270, -180, -90, 0, 90, 180 and 270. A remainder of 0 alone would also let full turns
  // such as 360 through.
  if (rotation % 90 != 0 || rotation <= -360 || rotation >= 360) {
    step.Log("furniture move refused: rotation " + std::to_string(rotation) + " is no quarter turn");
    return WorldAnswer::Taken;
  }
  Kt::Stream answer(kMoveFurnitureAnswer);
  answer.Push(kSuccess);
  step.Send(std::move(answer));
  // The casts cut toward zero, so a place of -40.7 is logged as -40.
  step.Log("furniture (8, " + std::to_string(slot) + ") moves to (" + std::to_string(static_cast<int>(at[0])) + ", " +
           std::to_string(static_cast<int>(at[1])) + ", " + std::to_string(static_cast<int>(at[2])) +
           ") with rotation " + std::to_string(rotation) + " (17270)");
  return WorldAnswer::Taken;
}

}  // namespace testserver

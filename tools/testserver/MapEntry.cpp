#include "tools/testserver/MapEntry.h"

#include <string>

#include "tools/testserver/CharacterList.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

Kt::Stream MakeMapMove(const DemoCharacter& character, const char* map) {
  Kt::Stream packet(kMapMove);
  packet.Push(std::string(map));
  packet.Push(character.guid);
  return packet;
}

namespace {

// Longer than any world id the server names.
constexpr uint32_t kMaxWorldIdLength = 64;

}  // namespace

bool MapMoveWorld(const Kt::Stream& packet, std::string& world) {
  Kt::Stream read(packet);
  read.RdPos(0);
  uint16_t type = 0;
  return ReadClientValue(read, type) && type == kMapMove && read.Pop(world, kMaxWorldIdLength);
}

bool MakeMapLoaded(const DemoCharacter& character, const std::vector<DemoLevel>& levels, const DemoMonster* monster,
                   Kt::Stream& packet, const CharacterHoldings& held) {
  return MakeMapLoaded(character, levels, POINT3(kDemoSpawn[0], kDemoSpawn[1], kDemoSpawn[2]),
                       monster != nullptr ? 1u : 0u,
                       [monster](Kt::Stream& units) { return monster == nullptr || WriteMonster(*monster, units); },
                       [](Kt::Stream&) {}, packet, held);
}

bool MakeMapLoaded(const DemoCharacter& character, const std::vector<DemoLevel>& levels, const POINT3& place,
                   uint32_t otherUnits, const std::function<bool(Kt::Stream&)>& writeOthers,
                   const std::function<void(Kt::Stream&)>& writeGround, Kt::Stream& packet,
                   const CharacterHoldings& held) {
  packet = Kt::Stream(kMapLoaded);
  packet.Push(uint32_t{0});  // entry flags
  packet.Push(uint32_t{0});  // shine stones
  packet.Push(uint8_t{0});   // no owner
  packet.Push(1u + otherUnits);  // the units: the character first
  if (!WriteCharacter(character, levels, packet, place, kCharacterRecordFlags, &held) || !writeOthers(packet)) {
    return false;
  }
  packet.Push(uint32_t{0});  // world events
  packet.Push(uint32_t{0});  // world-event objects
  packet.Push(int32_t{0});   // dynamic attribute
  packet.Push(uint32_t{0});  // triggers
  packet.Push(uint32_t{0});  // environment
  packet.Push(uint32_t{0});  // realm quest events
  packet.Push(uint32_t{0});  // emporia gates
  writeGround(packet);
  // The mission alarm's number and time: none runs (no list follows).
  packet.Push(uint32_t{0});
  packet.Push(uint32_t{0});
  return true;
}

}  // namespace testserver

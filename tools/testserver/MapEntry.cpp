#include "tools/testserver/MapEntry.h"

#include <string>

#include "tools/testserver/CharacterList.h"
#include "tools/testserver/RoadPackets.h"

namespace testserver {

Kt::Stream MakeMapMove(const DemoCharacter& character) {
  Kt::Stream packet(kMapMove);
  packet.Push(std::string(kDemoMap));
  packet.Push(character.guid);
  return packet;
}

bool MakeMapLoaded(const DemoCharacter& character, const DemoMonster* monster, Kt::Stream& packet) {
  packet = Kt::Stream(kMapLoaded);
  packet.Push(uint32_t{0});  // entry flags
  packet.Push(uint32_t{0});  // shine stones
  packet.Push(uint8_t{0});   // no owner
  packet.Push(uint32_t{monster != nullptr ? 2u : 1u});  // the units: the character first
  if (!WriteCharacter(character, packet, POINT3(kDemoSpawn[0], kDemoSpawn[1], kDemoSpawn[2]))) return false;
  if (monster != nullptr && !WriteMonster(*monster, packet)) return false;
  packet.Push(uint32_t{0});  // world events
  packet.Push(uint32_t{0});  // world-event objects
  packet.Push(int32_t{0});   // dynamic attribute
  packet.Push(uint32_t{0});  // triggers
  packet.Push(uint32_t{0});  // environment
  packet.Push(uint32_t{0});  // realm quest events
  packet.Push(uint32_t{0});  // emporia gates
  // The mission alarm's number and time: none runs (no list follows).
  packet.Push(uint32_t{0});
  packet.Push(uint32_t{0});
  return true;
}

}  // namespace testserver

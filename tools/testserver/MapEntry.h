#pragma once
// The demo's map entry, which the server sends when a character starts:
// the move to the demo map (13010: the map's world id, the character's
// GUID, read by the demo's scripts) and the map-entry notice (13011: the
// notice's whole body with the character as its one unit, standing on the
// map's spawn point "char_spawn_1", and the map's monster, when there is
// one, after it; the notice ends with the mission alarm's two values, no
// mission running). The client answers the notice with 21262.
#include <functional>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "base/util/POINT3.h"
#include "tools/testserver/CharacterList.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/DemoLevels.h"
#include "tools/testserver/DemoMonster.h"

namespace testserver {

constexpr const char* kDemoMap = "w_demo_01";
// Where "char_spawn_1" of the demo map stands (data/3_World/Demo01).
constexpr float kDemoSpawn[3] = {120.0f, 80.0f, 26.0f};

Kt::Stream MakeMapMove(const DemoCharacter& character, const char* map = kDemoMap);
// The world id a map move made above sends the client to; false for any
// other packet.
bool MapMoveWorld(const Kt::Stream& packet, std::string& world);
// The character with the hit points of its level among the levels, and
// what it holds: every map entry carries it, or the client's bag empties.
// False when the unit factory makes no player or monster units.
bool MakeMapLoaded(const DemoCharacter& character, const std::vector<DemoLevel>& levels, const DemoMonster* monster,
                   Kt::Stream& packet, const CharacterHoldings& held);
// The notice of another map: the character at the place, then the units the
// writer adds (their count given), on a ground whose notice may carry its
// own records after the emporia gates (the battle square's state), which
// the ground writer adds; false when the character or the writer writes
// nothing.
bool MakeMapLoaded(const DemoCharacter& character, const std::vector<DemoLevel>& levels, const POINT3& place,
                   uint32_t otherUnits, const std::function<bool(Kt::Stream&)>& writeOthers,
                   const std::function<void(Kt::Stream&)>& writeGround, Kt::Stream& packet,
                   const CharacterHoldings& held);

}  // namespace testserver

#pragma once
// The demo map's one monster, read from monster.xml: its class, level, hit points,
// running speed and place when the map is entered, the skill it strikes a
// player back with and how often, how far it runs after a player who hit it,
// the experience its kill gives and how
// long its body lies, and the table of what the
// server tells the client about it afterwards, each step at its time after
// the player's first action request on the map (sent once the player
// stands there); the item its drop box holds and when it stands again: an action notice (13112: the skill number
// of the action, the codes of the way it faces and moves, where it starts),
// a direction update (13117: the codes and where it turns) or a position
// change (63: where it is put). Places are where the client puts the
// monster's centre; each packet carries them in its own form.
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "base/util/POINT3.h"
#include "tools/testserver/RoadPackets.h"

class QdMonster;

namespace testserver {

// The packets a step may send.
constexpr uint16_t kMonsterAction = kActionNotice;
constexpr uint16_t kMonsterDirection = kDirectionNotice;
constexpr uint16_t kMonsterPlace = kPlaceChange;
// The own form of the monster's record: it carries the running speed.
constexpr uint16_t kMonsterRecordFlags = 1;

struct MonsterStep {
  uint32_t atMs = 0;  // after the player's first action request
  uint16_t packet = 0;
  uint32_t action = 0;  // 13112
  uint8_t facing = 0;   // 13112, 13117: direction codes (1 left, 2 right, 4 up, 8 down)
  uint8_t moving = 0;
  POINT3 place;
};

struct DemoMonster {
  Kt::GUID guid;  // fresh for each server run
  int32_t classNo = 0;
  int16_t level = 0;
  int32_t hp = 0;
  int32_t speed = 0;  // units a second
  int32_t experience = 0;  // what the player gains for the kill
  int32_t attack = 0;        // the skill it strikes back with once it is hit
  uint32_t attackMs = 0;     // how often it strikes
  int32_t aggroRange = 0;    // how far from the player it runs after it once hit; 0: it stands
  uint32_t bodyMs = 0;     // how long its body lies before it is taken away
  uint32_t respawnMs = 0;  // after its death it stands on its place again, longer than its body lies
  int32_t dropItem = 0;    // the item its drop box holds
  POINT3 place;
  std::vector<MonsterStep> steps;  // in time order
};

// Reads the monster; false with "path:line: reason" when the file is broken,
// a value is out of range, it stands again before its body is taken away
// or the steps are not in time order.
bool LoadDemoMonster(const std::string& path, DemoMonster& monster, std::string& error);

// The monster as a unit of the unit factory, alive on its place; null when
// the factory makes no monsters. The caller gives it back to the factory.
QdMonster* MakeMonsterUnit(const DemoMonster& monster);

// The monster's unit record, alive, as the map-entry notice and the add-unit
// notice list units; false when the unit factory makes no monsters.
bool WriteMonster(const DemoMonster& monster, Kt::Stream& packet);

// The step's packet; its instance number tells the step's actions apart.
Kt::Stream MakeMonsterStep(const DemoMonster& monster, const MonsterStep& step, uint32_t instance);

}  // namespace testserver

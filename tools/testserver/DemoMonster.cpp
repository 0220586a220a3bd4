/*
 * Loads one monster and its timed steps from XML, then turns that data into units and packets.
 * LoadDemoMonster checks ranges and order up front, and the later functions rely on this without
 * checking again. MakeMonsterUnit builds a live unit through the shared factory, and WriteMonster
 * borrows such a unit just long enough to write its record. MakeMonsterStep needs no unit and
 * works from the loaded values alone. The GUID made at load time ties the record and the step
 * packets to the same monster.
 */
#include "tools/testserver/DemoMonster.h"

#include <tinyxml.h>

#include "base/memory/TSingleton.h"
#include "rules/units/QdMonster.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "tools/testserver/ServerXml.h"
#include "tools/testserver/UnitNotices.h"

namespace testserver {

namespace {

// One hour, the upper bound for step times, the attack interval, the body time and the respawn
// time.
constexpr int64_t kMaxStepMs = 3600000;
constexpr int64_t kMaxMonsterLevel = 0x7FFF;  // the record's 16-bit level
constexpr int64_t kMinAttackMs = 100;         // the server's timer looks ten times a second

// Each code is limited to 0 to 15, so the two later fit into the halves of one byte.
bool ReadCodes(const ServerXmlElement& element, MonsterStep& step, std::string& error) {
  int64_t facing = 0, moving = 0;
  if (!element.Number("FACING", 0, 15, facing, error) || !element.Number("MOVING", 0, 15, moving, error)) return false;
  step.facing = static_cast<uint8_t>(facing);
  step.moving = static_cast<uint8_t>(moving);
  return true;
}

// PACKET is read before the attribute list is checked, because the packet decides which attributes
// are allowed: a position change with a FACING is refused, for example.
bool ReadMonsterStep(const ServerXmlElement& element, MonsterStep& step, std::string& error) {
  int64_t at = 0, packet = 0, action = 0;
  if (!element.Number("AT", 0, kMaxStepMs, at, error) || !element.Number("PACKET", 0, 0xFFFF, packet, error)) {
    return false;
  }
  // The range checks above make these narrowing casts lossless.
  step.atMs = static_cast<uint32_t>(at);
  step.packet = static_cast<uint16_t>(packet);
  switch (step.packet) {
    case kMonsterAction:
      if (!element.OnlyAttributes({"AT", "PACKET", "ACTION", "FACING", "MOVING", "X", "Y", "Z"}, error) ||
          !element.Number("ACTION", 1, 0x7FFFFFFF, action, error)) {
        return false;
      }
      step.action = static_cast<uint32_t>(action);
      return ReadCodes(element, step, error) && element.Place(step.place, error);
    case kMonsterDirection:
      return element.OnlyAttributes({"AT", "PACKET", "FACING", "MOVING", "X", "Y", "Z"}, error) &&
             ReadCodes(element, step, error) && element.Place(step.place, error);
    case kMonsterPlace:
      return element.OnlyAttributes({"AT", "PACKET", "X", "Y", "Z"}, error) && element.Place(step.place, error);
    default:
      error = element.Fault("PACKET " + std::to_string(packet) + " is not 13112, 13117 or 63");
      return false;
  }
}

}  // namespace

bool LoadDemoMonster(const std::string& path, DemoMonster& monster, std::string& error) {
  TiXmlDocument document;
  if (!LoadServerXml(path, document, error)) return false;
  const TiXmlElement* root = document.RootElement();
  if (root == nullptr || std::string(root->Value()) != "MONSTER") {
    error = path + ": the root element is not MONSTER";
    return false;
  }
  const ServerXmlElement element(path, *root);
  int64_t classNo = 0, level = 0, hp = 0, speed = 0, experience = 0, bodyMs = 0, attack = 0, attackMs = 0;
  int64_t respawnMs = 0, dropItem = 0, aggroRange = 0;
  // Values are gathered in a local monster and copied out only at the end, so a failed load leaves
  // the caller's monster as it was.
  DemoMonster read;
  // The chain stops at its first failure, so the error describes one fault. AGGRO_RANGE alone
  // among these numbers may be left out; the range then stays 0.
  if (!element.OnlyAttributes(
          {"CLASS", "LEVEL", "HP", "SPEED", "ATTACK", "ATTACK_MS", "AGGRO_RANGE", "EXPERIENCE", "BODY_MS", "RESPAWN_MS",
           "DROP_ITEM", "X", "Y", "Z"},
          error) ||
      !element.Number("CLASS", 1, 0x7FFFFFFF, classNo, error) ||
      !element.Number("LEVEL", 1, kMaxMonsterLevel, level, error) || !element.Number("HP", 1, 0x7FFFFFFF, hp, error) ||
      !element.Number("SPEED", 0, 10000, speed, error) || !element.Number("ATTACK", 1, 0x7FFFFFFF, attack, error) ||
      !element.Number("ATTACK_MS", kMinAttackMs, kMaxStepMs, attackMs, error) ||
      !element.Number("EXPERIENCE", 0, 0x7FFFFFFF, experience, error) ||
      !element.Number("BODY_MS", 0, kMaxStepMs, bodyMs, error) ||
      !element.Number("RESPAWN_MS", 0, kMaxStepMs, respawnMs, error) ||
      !element.Number("DROP_ITEM", 1, 0x7FFFFFFF, dropItem, error) || !element.Place(read.place, error) ||
      (element.Has("AGGRO_RANGE") && !element.Number("AGGRO_RANGE", 0, kMaxPlace, aggroRange, error))) {
    return false;
  }
  // A monster back before its body went would stand twice on the client.
  if (respawnMs <= bodyMs) {
    error = element.Fault("RESPAWN_MS " + std::to_string(respawnMs) + " is not past BODY_MS " + std::to_string(bodyMs));
    return false;
  }
  read.classNo = static_cast<int32_t>(classNo);
  read.level = static_cast<int16_t>(level);
  read.hp = static_cast<int32_t>(hp);
  read.speed = static_cast<int32_t>(speed);
  read.experience = static_cast<int32_t>(experience);
  read.attack = static_cast<int32_t>(attack);
  read.attackMs = static_cast<uint32_t>(attackMs);
  read.aggroRange = static_cast<int32_t>(aggroRange);
  read.bodyMs = static_cast<uint32_t>(bodyMs);
  read.respawnMs = static_cast<uint32_t>(respawnMs);
  read.dropItem = static_cast<int32_t>(dropItem);
  for (const TiXmlElement* node = root->FirstChildElement(); node != nullptr; node = node->NextSiblingElement()) {
    const ServerXmlElement stepElement(path, *node);
    if (std::string(node->Value()) != "STEP") {
      error = stepElement.Fault(std::string("unknown element ") + node->Value() + " in MONSTER");
      return false;
    }
    MonsterStep step;
    if (!ReadMonsterStep(stepElement, step, error)) return false;
    // Compares with the step before, if there is one, as back() needs a non-empty vector. Equal
    // times are allowed: 500, 500, 900 loads, while 500, 400 does not.
    if (!read.steps.empty() && step.atMs < read.steps.back().atMs) {
      error = stepElement.Fault("the steps are not in time order");
      return false;
    }
    read.steps.push_back(step);
  }
  // Made on each successful load, so loading the same file twice gives two different GUIDs.
  read.guid.Generate();
  monster = read;
  return true;
}

QdMonster* MakeMonsterUnit(const DemoMonster& monster) {
  QdTotalObjectMgr& factory = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  // The cast gives null both when the factory returns nothing and when the unit is of another
  // type, so one test covers both.
  auto* unit = dynamic_cast<QdMonster*>(factory.CreateUnit(UT_MONSTER, monster.guid));
  if (unit == nullptr) return nullptr;
  // The server holds no monster table to spawn from (a spawn would find the
  // monster without hit points, dead): the record carries what the file
  // gives (the level as the class's row gives it), and the hit points make
  // the fresh unit alive (state 4).
  unit->SetAbil(2, monster.classNo, false, false);
  unit->SetAbil(1, monster.level, false, false);
  unit->SetPos(monster.place);
  unit->SetAbil(7003, monster.hp, false, false);
  unit->SetAbil(101, monster.hp, false, false);
  unit->SetAbil(7083, monster.speed, false, false);
  return unit;
}

bool WriteMonster(const DemoMonster& monster, Kt::Stream& packet) {
  // A temporary unit, needed because the record is written by the unit class itself. On failure
  // nothing has been written to the packet.
  QdMonster* unit = MakeMonsterUnit(monster);
  if (unit == nullptr) return false;
  unit->WriteToPacket(packet, kMonsterRecordFlags);
  QdTotalObjectMgr& factory = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  // MakeMonsterUnit leaves the unit with its caller, so it is given back here once the record is
  // written.
  factory.ReleaseUnit(unit);
  factory.ReleaseFlush();
  return true;
}

Kt::Stream MakeMonsterStep(const DemoMonster& monster, const MonsterStep& step, uint32_t instance) {
  // Facing goes in the high four bits and moving in the low four: facing 2 and moving 1 give 2 *
  // 16 + 1 = 33.
  const uint8_t codes = static_cast<uint8_t>(step.facing << 4 | step.moving);
  switch (step.packet) {
    case kMonsterAction:
      // Only the action notice carries the instance number and the step's time; the other two
      // packets ignore the instance argument.
      return MakeUnitAction(monster.guid, step.action, codes, step.place, instance, step.atMs);
    case kMonsterDirection:
      return MakeDirectionUpdate(monster.guid, codes, step.place);
    // For loaded steps this is the position change, since ReadMonsterStep lets no fourth packet
    // number through.
    default:
      return MakePlaceChange(monster.guid, step.place);
  }
}

}  // namespace testserver

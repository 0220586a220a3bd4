#include "tools/testserver/CharacterList.h"

#include "base/memory/TSingleton.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace testserver {

namespace {

// The player record's abilities that the selection stage reads.
constexpr uint16_t kAbilLevel = 1;
constexpr uint16_t kAbilClass = 2;
constexpr uint16_t kAbilGender = 3;
constexpr uint16_t kAbilElement = 5;
constexpr uint16_t kAbilSlot = 283;
constexpr uint16_t kAbilHP = 101;
constexpr int32_t kFullHP = 100;  // alive
// The own form, whole: the class, level and slot are in its basic record.
constexpr uint16_t kCharacterRecordFlags = 1;

}  // namespace

bool WriteCharacter(const DemoCharacter& character, const POINT3& position, Kt::Stream& packet) {
  QdTotalObjectMgr& factory = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  CUnit* unit = factory.CreateUnit(UT_PLAYER, character.guid);
  if (unit == nullptr) return false;
  unit->SetName(character.name);
  // Class and level as they are: the server holds no class table to change
  // a class through.
  auto* player = dynamic_cast<QdPlayer*>(unit);
  if (player != nullptr) {
    player->SetClassOrLevelRaw(kAbilLevel, character.level);
    player->SetClassOrLevelRaw(kAbilClass, character.classNo);
  }
  unit->SetAbil(kAbilGender, character.gender, false, false);
  unit->SetAbil(kAbilElement, character.element, false, false);
  unit->SetAbil(kAbilSlot, character.slot, false, false);
  unit->SetAbil(kAbilHP, kFullHP, false, false);
  unit->SetPos(position);
  unit->WriteToPacket(packet, kCharacterRecordFlags);
  factory.ReleaseUnit(unit);
  factory.ReleaseFlush();
  return true;
}

uint32_t WriteCharacterList(const std::vector<DemoCharacter>& characters, Kt::Stream& packet) {
  const uint32_t countAt = packet.WrPos();
  uint32_t written = 0;
  packet.Push(written);
  for (const DemoCharacter& character : characters) written += WriteCharacter(character, POINT3(), packet) ? 1 : 0;
  packet.ModifyData(countAt, &written, sizeof(written));
  packet.Push(uint32_t{0});  // worn items
  packet.Push(uint16_t{0});  // option word
  packet.Push(uint8_t{0});   // no premium service
  packet.Push(uint8_t{0});   // no further record
  return written;
}

}  // namespace testserver

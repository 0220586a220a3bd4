#include "tools/testserver/CharacterList.h"

#include <cstring>
#include <iterator>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/util/POINT3.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdBaseItemContainer.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/player/QdPlayer.h"
#include "rules/skills/DerivedAbilFormulas.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "rules/units/SHomeAddr.h"
#include "tools/testserver/DemoJobSkills.h"
#include "tools/testserver/EventQuestEffect.h"
#include "tools/testserver/DemoPet.h"
#include "tools/testserver/DemoQuickSlots.h"
#include "tools/testserver/Housing.h"
#include "tools/testserver/RoadPackets.h"

namespace testserver {

namespace {

// Alive, for a level the levels do not give.
constexpr int32_t kDefaultHP = 100;
// The character's stats in its order (strength, intelligence, constitution,
// dexterity), and where each goes among the base record's five stats
// (abilities 21, 10, 13, 19 and 16).
constexpr size_t kConstitution = 2;
constexpr size_t kStatSlots[4] = {1, 2, 4, 3};
// Where a worn weapon lies: the worn items (inventory 7) at its equipment
// position, 6 (region bit 0x40).
const SItemPos kWornWeapon(7, 6);
constexpr uint8_t kWornKind = 7;

// Puts what the character holds into the unit's inventory, each item onto
// its place while that is free and lies in its container (the pet slot
// stays the demo's pet's); whether any of them is worn.
bool PutHeldItems(const CharacterHoldings& held, QdInventory& inventory) {
  bool worn = false;
  for (const auto& [pos, item] : held.items) {
    QdBaseItemContainer* container = nullptr;
    if (pos == QdInventory::kPetSlot || inventory.GetContainer(pos.x, container) != 0 ||
        static_cast<int32_t>(pos.y) >= container->GetMaxIDX() || container->AddItemDirect(item, pos) != 0) {
      continue;
    }
    worn = worn || pos.x == kWornKind;
  }
  return worn;
}

}  // namespace

int32_t FullHitPoints(const DemoCharacter& character, const std::vector<DemoLevel>& levels, int16_t level) {
  if (const int32_t constitution = character.stats[kConstitution]; constitution != 0) {
    int32_t derived = 0;
    CalcDerivedAbil7001(level, constitution, derived);
    return derived;
  }
  const DemoLevel* row = LevelOf(levels, character.classNo, level);
  return row != nullptr ? row->hp : kDefaultHP;
}

int32_t FullHitPoints(const DemoCharacter& character, const std::vector<DemoLevel>& levels) {
  return FullHitPoints(character, levels, static_cast<int16_t>(character.level));
}

QdPlayer* MakePlayerUnit(const DemoCharacter& character, const std::vector<DemoLevel>& levels, const POINT3& place,
                         const CharacterHoldings* held) {
  QdTotalObjectMgr& factory = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  auto* player = dynamic_cast<QdPlayer*>(factory.CreateUnit(UT_PLAYER, character.guid));
  if (player == nullptr) return nullptr;
  // Made from its base record as a new character is: class, level and
  // experience as they are, its hit points full.
  const int32_t fullHP = FullHitPoints(character, levels);
  SPlayerBasicInfo basic;
  basic.kCharGuid = character.guid;
  basic.iClass = character.classNo;
  basic.wLevel = static_cast<uint16_t>(character.level);
  basic.i64Abil512 = character.experience;
  basic.iHP = fullHP;
  if (held != nullptr) {
    // Ability 103 is the money's low 32 bits: the unit sets it after the
    // whole amount, so both must agree.
    basic.i64Money = held->money;
    basic.iAbil103 = static_cast<int32_t>(static_cast<uint32_t>(held->money & 0xFFFFFFFF));
  }
  basic.byAbil3 = character.gender;
  basic.byAbil5 = character.element;
  basic.byAbil283 = static_cast<uint8_t>(character.slot);
  basic.kGuildGuid = character.guildGuid;
  basic.SetName(character.name);
  for (size_t i = 0; i < std::size(kStatSlots); ++i) basic.awStats[kStatSlots[i]] = character.stats[i];
  // The learned-skill block: one skill number after the other, 0 unused.
  const int32_t learned[] = {character.skill, character.craft};
  std::memcpy(basic.abySkills, learned, sizeof learned);
  // The class record carries the base maximum of hit points: a reader
  // takes the maximum from it and keeps no more hit points than that.
  tagClassBaseAbil classAbil;
  classAbil.iMaxHP = fullHP;
  classAbil.wBase[4] = kDemoMoveSpeed;
  const std::vector<uint8_t> blob(QdPlayer::kBlobSize, 0);
  if (player->Create(Kt::GUID(), basic, classAbil, blob.data(), blob.size()) < 0) {
    factory.ReleaseUnit(player);
    factory.ReleaseFlush();
    return nullptr;
  }
  bool wears = false;
  if (character.weapon != 0 && (held == nullptr || !held->worn)) {
    QdBase_Item weapon;
    weapon.SetItemNo(character.weapon);
    weapon.SetCount(1);
    if (player->GetInven()->SetItemDirect(weapon, kWornWeapon) != 0) {
      factory.ReleaseUnit(player);
      factory.ReleaseFlush();
      return nullptr;
    }
    wears = true;
  }
  if (held != nullptr) wears = PutHeldItems(*held, *player->GetInven()) || wears;
  if (wears) {
    // The client dresses a player from its record only when the record's
    // extra GUID is set.
    Kt::GUID dressed;
    dressed.Generate();
    player->SetExtraGuid(dressed);
  }
  if (!DemoPet::Carry(*player->GetInven())) {
    factory.ReleaseUnit(player);
    factory.ReleaseFlush();
    return nullptr;
  }
  if (character.stateFlags != 0) player->SetFlagBits(character.stateFlags, true);
  DemoQuickSlots::FillStartBar(player->GetQuickSlot());
  DemoJobSkills::Fill(player->GetJobSkill());
  EventQuestEffect::MarkDone(*player->GetMyQuest());
  // Every demo character owns the demo house.
  player->SetHomeAddress(SHomeAddr{Housing::kTown, Housing::kHouse});
  player->SetPos(place);
  return player;
}

bool WriteCharacter(const DemoCharacter& character, const std::vector<DemoLevel>& levels, Kt::Stream& packet,
                    const POINT3& place, uint16_t flags, const CharacterHoldings* held) {
  QdPlayer* player = MakePlayerUnit(character, levels, place, held);
  if (player == nullptr) return false;
  player->WriteToPacket(packet, flags);
  QdTotalObjectMgr& factory = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  factory.ReleaseUnit(player);
  factory.ReleaseFlush();
  return true;
}

bool MakeShownPlayer(const DemoCharacter& character, const std::vector<DemoLevel>& levels, const POINT3& place,
                     Kt::Stream& packet) {
  packet = Kt::Stream(kAddUnits);
  packet.Push(uint32_t{1});
  return WriteCharacter(character, levels, packet, place, kPublicRecordFlags);
}

uint32_t WriteCharacterList(const std::vector<DemoCharacter>& characters, const std::vector<DemoLevel>& levels,
                            Kt::Stream& packet) {
  const uint32_t countAt = packet.WrPos();
  uint32_t written = 0;
  packet.Push(written);
  for (const DemoCharacter& character : characters) written += WriteCharacter(character, levels, packet) ? 1 : 0;
  packet.ModifyData(countAt, &written, sizeof(written));
  packet.Push(uint32_t{0});  // worn items
  packet.Push(uint16_t{0});  // option word
  packet.Push(uint8_t{0});   // no premium service
  packet.Push(uint8_t{0});   // no further record
  return written;
}

}  // namespace testserver

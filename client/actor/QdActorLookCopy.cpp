// An actor dressed from a player's look record: a player entering the world,
// and a sub-player wearing its player's look.
#include "client/actor/QdActor.h"
#include "client/actor/ActorRuleNumbers.h"
#include "rules/player/QdPlayer.h"

namespace {

// The look record's seven items, each with the part it is the default of.
struct SLookPart {
  int32_t iLimit;
  int32_t iSlot;
};
constexpr SLookPart kLookParts[] = {{1, 0},        {4, 2},        {2, 1},         {0x200000, 3},
                                    {0x400000, 4}, {0x800000, 5}, {0x1000000, 6}};
// A player of this ability 4009 gives his sub-player its own weapon.
constexpr int32_t kSubPlayerWeaponClass = 52;

}  // namespace

void QdActor::DressFromLook(const QdPlayer& kPlayer) {
  const SPlayerLook kLook = kPlayer.GetLook();
  for (const SLookPart& kPart : kLookParts) AddToDefaultItem(kPart.iLimit, kLook.aiSlots[kPart.iSlot], nullptr);
  EquipAllItem();
}

void QdActor::EquipAllItemFrom(const QdActor& kSource) {
  const auto* pkPlayer = dynamic_cast<const QdPlayer*>(kSource.GetUnit());
  if (pkPlayer == nullptr || &kSource == this) return;
  DressFromLook(*pkPlayer);
  if (pkPlayer->GetAbil(4009) == kSubPlayerWeaponClass) AddEquipItem(kSubPlayerWeaponItemNo, false, LOAD_NOW);
}

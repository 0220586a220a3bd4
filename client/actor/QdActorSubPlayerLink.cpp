// The player's actor and the actor of its sub-player.
#include "client/actor/QdActor.h"
#include "client/actor/ActorRuleNumbers.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/CUnit.h"

namespace {

bool HasSubPlayerClass(int32_t iClass) { return iClass == 52 || iClass == 54 || iClass == 56 || iClass == 58; }

constexpr int32_t kTwinHairLimit = 2;
constexpr int32_t kTwinFaceLimit = 4;
constexpr int32_t kTwinWeaponLimit = 64;
constexpr int32_t kTwinCoverLimit = 0x800000;
constexpr int32_t kTwinOuterCoverLimit = 0x8000000;

}  // namespace

// True for both halves of the pair: the owner is known by its class, the sub-player by its unit
// type.
bool QdActor::FollowsTwinRule() const {
  const CUnit* pkUnit = GetUnit();
  if (GetQdPilot() == nullptr || pkUnit == nullptr) return false;
  return HasSubPlayerClass(GetAbil(2)) || pkUnit->UnitType() == UT_SUB_PLAYER;
}

// The counterpart of the hiding in ApplyTwinEquipRule: it acts only for the outer cover's limit,
// and only if an inner cover is still worn.
void QdActor::ShowTwinCoverAgain(int32_t iLimit) {
  if (iLimit == kTwinOuterCoverLimit && m_kPartsMap.count(kTwinCoverLimit) != 0 && FollowsTwinRule()) {
    HideLimitParts(kTwinCoverLimit, false);
  }
}

void QdActor::ApplyTwinEquipRule(int32_t iLimit, int32_t iItemNo) {
  if (!FollowsTwinRule()) return;
  // With no sub-player only the copying is skipped; the cover rule below still applies to this
  // actor.
  if (auto* pkSub = dynamic_cast<QdActor*>(GetSubPlayer())) {
    if (iLimit == kTwinHairLimit || iLimit == kTwinFaceLimit) pkSub->AddEquipItem(iItemNo, false, LOAD_NOW);
    if (iLimit == kTwinWeaponLimit) pkSub->AddEquipItem(kSubPlayerWeaponItemNo, false, LOAD_NOW);
  }
  // The two cover lines make the order of equipping irrelevant: whichever piece comes second finds
  // the other in the parts map and hides the inner one.
  if (iLimit == kTwinCoverLimit) HideLimitParts(kTwinCoverLimit, m_kPartsMap.count(kTwinOuterCoverLimit) != 0);
  if (iLimit == kTwinOuterCoverLimit) HideLimitParts(kTwinCoverLimit, m_kPartsMap.count(kTwinCoverLimit) != 0);
}

// The sub-player is looked up by its guid on each call, so no pointer to an actor that may be gone
// is kept here.
IActionActor* QdActor::GetSubPlayer() const {
  const auto* pkPlayer = dynamic_cast<const QdPlayer*>(GetUnit());
  if (pkPlayer == nullptr || !HasSubPlayerClass(GetAbil(2))) return nullptr;
  return FindRegisteredActor(pkPlayer->GetSubPlayerGuid());
}

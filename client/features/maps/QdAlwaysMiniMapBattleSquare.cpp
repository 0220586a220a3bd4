#include "client/features/maps/QdAlwaysMiniMap.h"

#include "client/actor/QdPilotMan.h"
#include "client/features/maps/MiniMapBattleSquareSource.h"
#include "rules/units/CUnit.h"

namespace {

constexpr int32_t kBattleSquareGround = 8192;
constexpr int32_t kPointIcon = 46;
// Team one's member; team two's is the next, and a member with a value
// two further.
constexpr int32_t kValuedTeamOffset = 2;

// Where the object's actor stands, else where the list places it.
NiPoint3 PlaceOf(const Kt::GUID& kGuid, const NiPoint3& kListed) {
  QdIWorldObject* pkActor = QdPilotMan::Get().FindActor(kGuid);
  return pkActor ? pkActor->GetWorldTranslate() : kListed;
}

NiPoint3 ToPoint(const std::array<float, 3>& afPos) { return NiPoint3(afPos[0], afPos[1], afPos[2]); }

}  // namespace

void QdAlwaysMiniMap::PlaceBattleSquare(const QdWorld& kWorld, const POINT2& kOrigin) {
  if (!kWorld.IsGroundAttr(kBattleSquareGround) || !IsCategoryShown(SHOW_BATTLE_SQUARE)) return;
  for (const SBSMapMark& kMark : MiniMapBattleSquareSource::Marks())
    SetIcon(kMark.kGuid, PlaceOf(kMark.kGuid, ToPoint(kMark.afPos)), static_cast<int32_t>(kMark.uiKind), kOrigin,
            0.0f);
  const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  for (const auto& [kGuid, kMember] : MiniMapBattleSquareSource::Members()) {
    if ((pkPlayer && kGuid == pkPlayer->GetID()) || (kMember.byTeam != 1 && kMember.byTeam != 2)) continue;
    const int32_t iIcon = kTeamOneIcon + kMember.byTeam - 1 + (kMember.sValue != 0 ? kValuedTeamOffset : 0);
    SetIcon(kGuid, PlaceOf(kGuid, ToPoint(kMember.afPos)), iIcon, kOrigin, 0.0f);
  }
  for (const auto& [kGuid, aiPoint] : MiniMapBattleSquareSource::Points()) {
    const NiPoint3 kListed(static_cast<float>(aiPoint[0]), static_cast<float>(aiPoint[1]),
                           static_cast<float>(aiPoint[2]));
    SetIcon(kGuid, PlaceOf(kGuid, kListed), kPointIcon, kOrigin, 0.0f);
  }
}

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
// A member's count above 1 shows this many pixels over its icon.
constexpr int32_t kCountLabelRise = 10;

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
  // Each count label has a key of its own: members of equal counts would
  // otherwise share one label and all but the last go without.
  m_kLabels.clear();
  int32_t iCountKey = 0;
  const POINT2 kRaised(kOrigin.x, kOrigin.y - kCountLabelRise);
  for (const auto& [kGuid, kMember] : MiniMapBattleSquareSource::Members()) {
    if ((pkPlayer && kGuid == pkPlayer->GetID()) || (kMember.byTeam != 1 && kMember.byTeam != 2)) continue;
    const int32_t iIcon = kTeamOneIcon + kMember.byTeam - 1 + (kMember.sValue != 0 ? kValuedTeamOffset : 0);
    const NiPoint3 kPlace = PlaceOf(kGuid, ToPoint(kMember.afPos));
    SetIcon(kGuid, kPlace, iIcon, kOrigin, 0.0f);
    if (kMember.sValue > 1) AddCountLabel(kPlace, ++iCountKey, kMember.sValue, kRaised);
  }
  for (const auto& [kGuid, aiPoint] : MiniMapBattleSquareSource::Points()) {
    const NiPoint3 kListed(static_cast<float>(aiPoint[0]), static_cast<float>(aiPoint[1]),
                           static_cast<float>(aiPoint[2]));
    SetIcon(kGuid, PlaceOf(kGuid, kListed), kPointIcon, kOrigin, 0.0f);
  }
}

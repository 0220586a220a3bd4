#include "client/actor/QdActorMonster.h"

#include "base/util/Random.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdPilot.h"
#include "client/world/actions/QdAction.h"
#include "engine/system/NiLogger.h"

NiImplementTypeRecord(QdActorMonster, QdActor);

namespace {

constexpr float kSnapNearerThan = 15.0f;
constexpr float kSnapFartherThan = 150.0f;
constexpr uint16_t kAbilHoverHeight = 3054;
// Of 100 notifications, those drawn above this say nothing.
constexpr int32_t kTalkChance = 10;

float HorizontalDistance(const NiPoint3& a, const NiPoint3& b) {
  NiPoint3 d = a - b;
  d.z = 0.0f;
  return d.Length();
}

}  // namespace

QdActorMonster::QdActorMonster() { GetPhysics().uiActiveGroup = kMonsterActiveGroup; }

QdIWorldObject* QdActorMonster::CreateCopy() {
  auto* pkCopy = new QdActorMonster;
  if (CreateCopyEx(pkCopy)) return pkCopy;
  delete pkCopy;
  return nullptr;
}

bool QdActorMonster::PrepareQueuedAction(QdAction* pkAction, uint32_t) {
  if (pkAction == nullptr) return false;
  if (pkAction->IsStartSynced()) return true;
  pkAction->SetStartSynced(true);
  NiPoint3 kStart = pkAction->GetActionStartPos();
  // Without a start, or where the action moves the monster itself, it starts
  // where the monster stands: holding it would only cost a frame.
  if (kStart == NiPoint3::ZERO || pkAction->HasFlag(QdAction::FLAG_NO_CHANGE_TELEPORT_ACTOR_POS)) return true;
  const float fDistance = HorizontalDistance(GetPos(), kStart);
  if (fDistance > kSnapFartherThan || fDistance < kSnapNearerThan) {
    if (m_iFlightKind == 1) kStart.z += static_cast<float>(GetAbil(kAbilHoverHeight));
    SetTranslate(kStart, false);
    // Shown at once where it lands, not faded in.
    if (fDistance > kSnapFartherThan) SetTargetAlpha(1.0f, 1.0f, 0.15f, false);
    SetMovingDelta(NiPoint3::ZERO);
    SetSync(false);
    return true;
  }
  StartSyncMove(GetPos(), kStart);
  return false;
}

uint16_t QdActorMonster::TalkGroupAbil(int32_t iUnitState) {
  switch (iUnitState) {
    case 2:
      return 6022;
    case 3:
      return 6024;
    case 4:
      return 6020;
    case 0x11000D:
    case 0x11000E:
    case 0x31000F:
      return 6023;
    default:
      return 0;
  }
}

bool QdActorMonster::TalkOnAction(int32_t iUnitState) {
  QdPilot* pkPilot = GetQdPilot();
  if (pkPilot == nullptr) return false;
  if (Kt::RandomBelow(100) > kTalkChance) return true;
  const uint16_t wGroupAbil = TalkGroupAbil(iUnitState);
  if (wGroupAbil == 0) return false;
  const ActorServices& kServices = ActorServices::Get();
  if (!kServices.monsterTalkLine) return true;
  const std::wstring kLine = kServices.monsterTalkLine(GetAbil(wGroupAbil));
  if (kLine.empty()) return true;
  if (kServices.sayLine) kServices.sayLine(this, pkPilot->GetName(), kLine);
  return true;
}

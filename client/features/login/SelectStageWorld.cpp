#include "client/features/login/SelectStageWorld.h"

#include "base/memory/TSingleton.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/actor/lwPilotManMethods.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "engine/scene/NiNode.h"
#include "rules/player/QdPlayer.h"

namespace {

constexpr uint8_t kRenameFlag = 0x4;
constexpr uint8_t kCombineFlag = 0x8;

QdActor* ActorOf(const Kt::GUID& kGuid) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr ? dynamic_cast<QdActor*>(pkWorld->FindObject(kGuid)) : nullptr;
}

}  // namespace

uint8_t StageStateFlags(const QdPlayer& kPlayer) {
  uint8_t byFlags = 0;
  if (kPlayer.HasFlagBits(kRenameFlag)) byFlags |= kRenameFlag;
  if (kPlayer.HasFlagBits(kCombineFlag)) byFlags |= kCombineFlag;
  return byFlags;
}

bool SelectStageWorld::HasWorld() const { return QdWorld::GetWorld() != nullptr; }

bool SelectStageWorld::FindCharacter(const Kt::GUID& kGuid, SSelectCharacter& kOut) const {
  const QdPilot* pkPilot = Kt::TSingleton<QdPilotMan>::Instance().FindPilot(kGuid);
  if (pkPilot == nullptr) return false;
  kOut = SSelectCharacter();
  const auto* pkPlayer = dynamic_cast<const QdPlayer*>(pkPilot->GetUnit());
  kOut.bPlayer = pkPlayer != nullptr;
  kOut.kName = pkPilot->GetName();
  kOut.iLevel = pkPilot->GetAbil(1);
  kOut.iClass = pkPilot->GetAbil(2);
  kOut.iGender = pkPilot->GetAbil(3);
  kOut.iElement = pkPilot->GetAbil(5);
  kOut.iBaseClass = pkPilot->GetBaseClassID(kOut.iClass);
  kOut.iClassCode = pkPilot->GetAbil(4009);
  kOut.iRecentMap = pkPilot->GetAbil(114);
  kOut.iRecordedMap = pkPilot->GetAbil(115);
  if (pkPlayer != nullptr) kOut.byStateFlags = StageStateFlags(*pkPlayer);
  return true;
}

bool SelectStageWorld::FindNode(const std::string& kName, SpawnPosition& kOut) const {
  QdWorld* pkWorld = QdWorld::GetWorld();
  NiNode* pkRoot = pkWorld != nullptr ? pkWorld->GetSceneRoot() : nullptr;
  NiAVObject* pkNode = pkRoot != nullptr ? pkRoot->FindByName(NiFixedString(kName.c_str())) : nullptr;
  if (pkNode == nullptr) return false;
  const NiPoint3& kAt = pkNode->GetWorldTranslate();
  kOut = {kAt.x, kAt.y, kAt.z};
  return true;
}

bool SelectStageWorld::PlaceActorOnFloor(const Kt::GUID& kGuid, const SpawnPosition& kAbove) {
  QdActor* pkActor = ActorOf(kGuid);
  if (pkActor == nullptr) return false;
  NiPoint3 kAt(kAbove[0], kAbove[1], kAbove[2]);
  NiPoint3 kFloor;
  if (QdWorldServices::Get().FindFloor(kAt, kFloor)) kAt = kFloor;
  pkActor->SetPosition(kAt);
  return true;
}

bool SelectStageWorld::IsActor(const Kt::GUID& kGuid) const { return ActorOf(kGuid) != nullptr; }

void SelectStageWorld::RemoveObject(const Kt::GUID& kGuid) {
  if (QdWorld* pkWorld = QdWorld::GetWorld()) pkWorld->RemoveObject(kGuid, false);
}

bool SelectStageWorld::JumpingEvent(int32_t& iEventNo, int32_t& iClass) const {
  const QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  if (!kPilots.GetUseJumpingEvent()) return false;
  iEventNo = kPilots.GetJumpingEventNo();
  iClass = lwPilotManMethods::SelectedJumpingClass();
  return true;
}

float SelectStageWorld::WorldTime() const {
  QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr ? pkWorld->GetAccumTime() : 0.0f;
}

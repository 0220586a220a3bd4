// The character under creation: a fresh player of level 1 standing at a
// spawn point of the stage's map (or a node of that name), added to the
// world like the characters of the list.
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/login/SelectStageWorld.h"
#include "client/world/QdWorld.h"
#include "client/world/objects/ClientServices.h"
#include "engine/scene/NiNode.h"
#include "rules/defs/QdClassDefMgr.h"
#include "rules/player/QdPlayer.h"
#include "rules/player/SPlayerBasicInfo.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

constexpr uint16_t kNewLevel = 1;
constexpr int32_t kNewHealth = 10;
constexpr uint16_t kAbilGender = 3;

// A spawn point of the map, else a node under its scene root.
bool NewActorPlace(QdWorld& kWorld, const std::string& kSpawn, NiPoint3& kAt) {
  if (kWorld.FindSpawnLoc(kSpawn.c_str(), kAt)) return true;
  NiNode* pkRoot = kWorld.GetSceneRoot();
  NiAVObject* pkNode = pkRoot != nullptr ? pkRoot->FindByName(NiFixedString(kSpawn.c_str())) : nullptr;
  if (pkNode == nullptr) return false;
  kAt = pkNode->GetWorldTranslate();
  return true;
}

}  // namespace

Kt::GUID SelectStageWorld::AddNewActor(int32_t iClass, uint8_t byGender, const std::string& kSpawn) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) {
    client::AssertLine("QdSelectStage::AddNewActor", __LINE__, "NULL");
    return Kt::GUID();
  }
  NiPoint3 kAt;
  if (!NewActorPlace(*pkWorld, kSpawn, kAt)) return Kt::GUID();
  QdTotalObjectMgr& kUnits = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  const Kt::GUID kGuid = Kt::GUID::Create();
  auto* pkPlayer = dynamic_cast<QdPlayer*>(kUnits.CreateUnit(UT_PLAYER, kGuid));
  if (pkPlayer == nullptr) return Kt::GUID();
  SPlayerBasicInfo kBasic;
  kBasic.kCharGuid = kGuid;
  kBasic.iClass = iClass;
  kBasic.wLevel = kNewLevel;
  kBasic.iHP = kNewHealth;
  kBasic.byAbil3 = byGender;
  tagClassBaseAbil kClassAbil;
  kClassAbil.iMaxHP = kNewHealth;
  const std::vector<uint8_t> kBlob(QdPlayer::kBlobSize, 0);
  if (pkPlayer->Create(Kt::GUID::Create(), kBasic, kClassAbil, kBlob.data(), kBlob.size()) != Kt::S_OK) {
    kUnits.ReleaseUnit(pkPlayer);
    return Kt::GUID();
  }
  pkPlayer->SetAbil(kAbilGender, byGender, false, false);
  pkPlayer->SetPos(POINT3(kAt.x, kAt.y, kAt.z));
  auto* pkActor = dynamic_cast<QdActor*>(pkWorld->AddUnit(pkPlayer, nullptr, 0.0f));
  // A pilot that took the unit keeps it; else it goes back.
  const QdPilot* pkPilot = Kt::TSingleton<QdPilotMan>::Instance().FindPilot(kGuid);
  if (pkPilot == nullptr || pkPilot->GetUnit() != pkPlayer) kUnits.ReleaseUnit(pkPlayer);
  return pkActor != nullptr ? kGuid : Kt::GUID();
}

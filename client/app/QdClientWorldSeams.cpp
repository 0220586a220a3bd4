/*
 * Connects the loaded world and the render helpers to the program's singletons by filling two
 * tables of functions, WorldSeams and QdRenderServices. The functions keep no state: each looks
 * its manager up when it is called, so installing them loads no table, texture or sound.
 */
#include "client/app/QdClientWorldSeams.h"

#include <memory>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdError.h"
#include "client/app/QdResourceMonitor.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/WorldSeams.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderServices.h"
#include "engine/animation/NiActorManager.h"
#include "engine/scene/NiSourceTexture.h"
#include "rules/quest/QuestTable.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/world/QdPortalAccess.h"

namespace {

// A rule that may not be used (no target ground, or one a portal may not
// lead to) is none.
std::shared_ptr<const QdPortalAccess> BuildPortalAccess(const TiXmlElement& kElement) {
  // Build fills the rule in place, so it is made non-const here and becomes const on return. When
  // Build refuses, the pointer frees the partly read rule.
  auto spRule = std::make_shared<QdPortalAccess>();
  const CONT_DEFMAP& kMaps = Kt::TSingleton<CTableDataManager>::Instance().Table<16>();
  if (!spRule->Build(kElement, kMaps, questtable::QuestRewardTable())) return nullptr;
  return spRule;
}

// The local player's actor leads the mode, with its model's animations.
void SetPlayerCameraMode(int32_t iMode) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return;
  QdIWorldObject* pkActor = Kt::TSingleton<QdPilotMan>::Instance().GetPlayerActor();
  // Without a player's actor the mode is still set: the cast of a null pointer gives null, and the
  // check keeps GetActorManager from being called on it.
  pkWorld->GetCameraMan().SetCameraMode(iMode, dynamic_cast<IActionActor*>(pkActor),
                                        pkActor != nullptr ? pkActor->GetActorManager() : nullptr);
}

}  // namespace

void InstallClientWorldSeams() {
  WorldSeams& kSeams = WorldSeams::Get();
  kSeams.buildPortalAccess = &BuildPortalAccess;
  kSeams.portalTablesLoaded = [] { return Kt::TSingleton<CTableDataManager>::Instance().IsLoaded(); };
  // Each call makes a new rule, so no two callers share one.
  kSeams.defaultPortalAccess = [] { return std::make_shared<const QdPortalAccess>(); };
  kSeams.texture = [](const std::string& kPath) { return NiPointer<NiTexture>(QdNifMan::Instance().GetTexture(kPath)); };
  kSeams.setCameraMode = &SetPlayerCameraMode;
  // Appended to the music list, for features and scripts to switch to by
  // index; nothing plays yet.
  kSeams.playSubSound = [](const std::string& kName, float fVolume, int32_t iRepeat) {
    QdSoundMan::Instance().LoadBgSound(kName, fVolume, iRepeat, false);
  };
  kSeams.createActorManager = [](const std::string& kPath) {
    return NiActorManager::Create(kPath.c_str(), false, true);
  };
  QdRenderServices& kRender = QdRenderServices::Get();
  kRender.countResource = [](const std::string& kName, int32_t iType) {
    QdResourceMonitor::Instance().IncreaseResourceCounter(kName, iType);
  };
  // The text is passed as an argument, not as the format, so a percent sign in it, as in "50%d",
  // is printed as it stands.
  kRender.outputDebug = [](const std::string& kText) { QdOutputDebugString("%s", kText.c_str()); };
}

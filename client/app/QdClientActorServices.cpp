#include "client/app/QdClientActorServices.h"

#include "client/actor/ActorServices.h"
#include "client/app/NiInputKeyboard.h"
#include "client/app/QdLocalManager.h"
#include "client/net/state/ServerTime.h"
#include "client/world/QdWorld.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Every collision group holds a floor for an actor.
constexpr uint32_t kActorFloorGroups = 0xFFFFFFFF;

}  // namespace

void InstallClientActorServices() {
  ActorServices& kServices = ActorServices::Get();
  kServices.keyHeld = [](int32_t iKeyCode) {
    const NiInputKeyboard* pkKeyboard = QdLocalManager::LocalKeyboard();
    return pkKeyboard != nullptr && pkKeyboard->KeyIsDown(static_cast<uint32_t>(iKeyCode));
  };
  kServices.editFocus = [] { return XUI::CXUI_Manager::Instance().FocusedEdit() != nullptr; };
  kServices.serverTime = [] { return ServerElapsedTime32(); };
  kServices.floorBelow = [](const NiPoint3& kPoint) {
    const QdWorld* pkWorld = QdWorld::GetWorld();
    return pkWorld != nullptr ? pkWorld->FindActorFloorPos(kPoint, kActorFloorGroups) : kPoint;
  };
}

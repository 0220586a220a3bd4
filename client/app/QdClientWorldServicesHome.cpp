/*
 * Fills the callbacks through which the home code reaches windows, scripts, UI sounds and the
 * world, and passes the world's house calls on to the house classes. The installed callbacks
 * capture nothing and look up their manager or world when they run, so a change of world needs no
 * new install. A generic world object is cast to a house first, and anything else is left alone.
 * The refresh of the house UI runs through a replaceable callback kept in one function-local slot.
 */
#include <utility>

#include "base/text/TextConvert.h"
#include "base/util/NeutralRegistry.h"
#include "client/app/QdClientWorldServices.h"
#include "client/script/ScriptCall.h"
#include "client/ui/QdUISound.h"
#include "client/world/home/HomeServices.h"
#include "client/world/QdWorld.h"
#include "client/world/home/QdHome.h"
#include "client/world/home/QdHouse.h"
#include "xui/manager/CXUI_Manager.h"

// The interior moves
// the loaded map's minimap camera by its grade. The map's lights light the
// interior as they light every object placed in the map.
void QdClientWorldServices::InstallHomeSeam() {
  HomeServices& kHome = HomeServices::Get();
  kHome.closeWindow = [](const char* pcWindow) { XUI::CXUI_Manager::Instance().Close(UNI(pcWindow)); };
  kHome.callWindow = [](const char* pcWindow) { XUI::CXUI_Manager::Instance().Call(UNI(pcWindow), false, L""); };
  kHome.isWindowActive = [](const char* pcWindow) {
    return XUI::CXUI_Manager::Instance().FindActive(UNI(pcWindow)) != nullptr;
  };
  kHome.callScript = [](const char* pcFunction) { CallScript(pcFunction); };
  kHome.textTableBox = [](int32_t iTextNo) { CallScript("CommonMsgBoxByTextTable", iTextNo, true); };
  kHome.playUiSound = [](const char* pcSound) { QdUISound::lwPlaySoundByID(pcSound); };
  // With no world this gives null, so a user of the camera has to allow for that.
  kHome.minimapCamera = []() -> NiCamera* {
    QdWorld* pkWorld = QdWorld::GetWorld();
    return pkWorld != nullptr ? pkWorld->GetMiniMapCamera() : nullptr;
  };
  // Without a world the node simply gets no lights; nothing is remembered to attach them once a
  // world appears.
  kHome.attachLights = [](NiNode& kRoot) {
    if (QdWorld* pkWorld = QdWorld::GetWorld()) {
      QdWorld::AttachLightsToObject(pkWorld->GetLightRoot(), &kRoot, QdWorld::kAllLightKinds);
    }
  };
}

namespace {

// The slot is built on first use, so an install during static initialisation still finds it ready.
// It is handed out by reference because the install assigns through it.
QdClientWorldServices::HouseUIRefresh& HouseUIRefreshFn() {
  static QdClientWorldServices::HouseUIRefresh s_fnRefresh;
  return s_fnRefresh;
}

}  // namespace

void QdClientWorldServices::InstallHouseUIRefresh(HouseUIRefresh fnRefresh) { HouseUIRefreshFn() = std::move(fnRefresh); }

// The probe reads the slot each time it is asked, so it tells whether a callback is held then, not
// at registration.
NEUTRAL_HOOK(QdClientWorldServices, InstallHouseUIRefresh, [] { return static_cast<bool>(HouseUIRefreshFn()); });

// Does nothing until a callback is installed.
void QdClientWorldServices::RefreshHouseUI() {
  if (HouseUIRefreshFn()) HouseUIRefreshFn()();
}

void QdClientWorldServices::OfferInputToHome(QdHome& kHome, QdInput& kInput) { kHome.ProcessInput(&kInput); }

// False means that the object is no house and was not touched, true that the owner's exterior was
// applied. The unit plays no part in the choice.
bool QdClientWorldServices::DressHouse(QdIWorldObject& kObject, CUnit& /*kUnit*/) {
  auto* pkHouse = dynamic_cast<QdHouse*>(&kObject);
  if (pkHouse == nullptr) return false;
  pkHouse->ApplyOwnerExterior();
  return true;
}

void QdClientWorldServices::UpdateHouse(QdIWorldObject& kObject, float fTime, float fFrameTime) {
  if (auto* pkHouse = dynamic_cast<QdHouse*>(&kObject)) pkHouse->UpdateEdit(fTime, fFrameTime);
}

void QdClientWorldServices::OfferInputToHouse(QdIWorldObject& kObject, QdInput& kInput) {
  if (auto* pkHouse = dynamic_cast<QdHouse*>(&kObject)) pkHouse->ProcessInput(&kInput);
}

/*
 * Hooks the map windows into the client. Apart from making the world map object, it only hands
 * callbacks to the registries for XML objects, start-up, shut-down, scripts, minimap creation and
 * packets, which run them later. The world map callbacks all work on one shared object.
 */
#include "client/features/maps/MapsInstall.h"

#include "base/memory/TSingleton.h"
#include "client/app/QdClientParts.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/app/QdXmlObjectFactory.h"
#include "client/features/maps/MiniMapObjectList.h"
#include "client/features/maps/MiniMapPackets.h"
#include "client/features/maps/MiniMapShowActor.h"
#include "client/features/maps/QdAlwaysMiniMap.h"
#include "client/features/maps/QdMiniMapCore.h"
#include "client/features/maps/QdWorldMapUI.h"
#include "client/features/maps/SummonListScripts.h"
#include "client/features/maps/TeleCardScripts.h"
#include "client/features/maps/TransTowerScripts.h"
#include "client/features/maps/WorldMapWindowScripts.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/lwBase.h"

namespace {

// The first call constructs the object, so it matters which thread makes that call.
QdWorldMapUI& WorldMapUI() { return Kt::TSingleton<QdWorldMapUI>::Instance(); }

}  // namespace

void InstallMaps() {
  // Made here, on the main thread: the start-up reading runs on the loader.
  WorldMapUI();
  // Hands out the shared object instead of a new one, so the document's data lands where the other
  // callbacks look for it.
  QdXmlObjectFactory::Instance().Register(
      "WORLDMAP", [] { return static_cast<QdIXmlObject*>(&WorldMapUI()); }, true);
  // In step 5, after the achievement settings.
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::STEP5_TABLES, [] {
    WorldMapUI().OnBuild();
    return true;
  });
  // The same release hangs on two hooks, here and on the world services below, so it has to bear
  // being run more than once.
  QdShutDownRegistry::Instance().Add(QdShutDownRegistry::WORLD_MAP, [] { WorldMapUI().ReleaseAlphaTextures(); });
  QdClientWorldServices::InstallMapImageCachesRelease([] { WorldMapUI().ReleaseAlphaTextures(); });
  AddScriptRegistration(&RegisterTeleCardScripts);
  AddScriptRegistration(&RegisterTransTowerScripts);
  AddScriptRegistration(&MiniMapObjectList::Register);
  AddScriptRegistration(&RegisterSummonListScripts);
  AddScriptRegistration(&RegisterWorldMapWindowScripts);
  // Windows asking for a minimap by name get the always-on kind.
  QdClientParts::SetMiniMapFactory([] { return static_cast<QdMiniMapBase*>(new QdAlwaysMiniMap); });
  Ports().Install(EPacketReceiver::MinimapAlarm, &HandleMiniMapPacket);
  lwBase::SetBody("SetShowActor", lua_tinker::Body<&SetShowActor>::Call);
  // After the scene's minimaps, whose quads lie in the shared batches.
  QdShutDownRegistry::Instance().Add(QdShutDownRegistry::MAP_WINDOW_LISTS, &QdMiniMapCore::ReleaseIconTables);
}

/*
 * Registers the scene-file loaders from one table and unregisters them by the same names, so
 * start-up and shut-down cover the same classes. The registrar only hands both functions to the
 * static data manager; a flag makes a repeated start or stop do nothing.
 */
#include "engine/portal/NiPortalLibrary.h"

#include "engine/portal/NiOldWall.h"
#include "engine/portal/NiPortal.h"
#include "engine/portal/NiRoom.h"
#include "engine/portal/NiRoomGroup.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiStaticDataManager.h"

namespace {

bool g_bStarted = false;

struct Loader {
  const char* pcName;
  NiNIFStream::CreateFunction pfnCreate;
};

const Loader g_akLoaders[] = {{"NiPortal", &NiPortal::CreateObject},
                              {"NiRoom", &NiRoom::CreateObject},
                              {"NiRoomGroup", &NiRoomGroup::CreateObject},
                              {"NiWall", &NiOldWall::CreateObject}};

}  // namespace

void NiPortalLibraryInit() {
  if (g_bStarted) return;
  g_bStarted = true;
  for (const Loader& kLoader : g_akLoaders) NiNIFStream::RegisterLoader(kLoader.pcName, kLoader.pfnCreate);
}

void NiPortalLibraryShutdown() {
  if (!g_bStarted) return;
  g_bStarted = false;
  for (const Loader& kLoader : g_akLoaders) NiNIFStream::UnregisterLoader(kLoader.pcName);
}

// Constant initialisation sets this to 0 before any registrar's constructor runs, whatever the
// order in which the source files are initialised.
int NiPortalLibraryRegistrar::ms_iConstructions = 0;

NiPortalLibraryRegistrar::NiPortalLibraryRegistrar() {
  if (ms_iConstructions++ == 0) NiStaticDataManager::AddLibrary(&NiPortalLibraryInit, &NiPortalLibraryShutdown);
}

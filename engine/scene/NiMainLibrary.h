#pragma once
// Start-up and shut-down of the engine core library, run by the static data
// manager (NiStaticDataManager::SetMainLibrary): the shared-string table, the
// default render properties that every property state falls back on, the
// default image converter, the scene-file loaders, the fast square-root
// table and the batch transform routines.
#include <vector>

void NiMainLibraryInit();
void NiMainLibraryShutdown();
// The scene-file class names the library registers, in registration order.
std::vector<const char*> NiMainLibraryLoaderNames();

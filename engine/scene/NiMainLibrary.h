#pragma once
// Start-up and shut-down of the engine core library, run by the static data
// manager (NiStaticDataManager::SetMainLibrary): the shared-string table, and
// the default render properties that every property state falls back on.

void NiMainLibraryInit();
void NiMainLibraryShutdown();

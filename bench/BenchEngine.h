#pragma once
// The engine, with its core library, started on first use by a benchmark (not
// during static initialisation) and shut down at the end of the program.
#include "engine/scene/NiMainLibrary.h"
#include "engine/system/NiStaticDataManager.h"

inline void StartEngine() {
  struct Engine {
    Engine() {
      NiStaticDataManager::SetMainLibrary(&NiMainLibraryInit, &NiMainLibraryShutdown);
      NiStaticDataManager::Init();
    }
    ~Engine() { NiStaticDataManager::Shutdown(); }
  };
  static Engine s_kEngine;
}

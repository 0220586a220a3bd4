#pragma once
// The engine, with its core library, started on first use (not during static
// initialisation, where the engine's own statics may not exist yet) and
// stopped at the end of the program.
#include "engine/scene/NiMainLibrary.h"
#include "engine/system/NiEngineStartOptions.h"
#include "engine/system/NiStandardAllocator.h"
#include "engine/system/NiStaticDataManager.h"

namespace bench {

inline void StartEngine() {
  struct Engine {
    Engine() {
      NiStaticDataManager::SetMainLibrary(&NiMainLibraryInit, &NiMainLibraryShutdown);
      NiStaticDataManager::Init(&m_kOptions);
    }
    ~Engine() { NiStaticDataManager::Shutdown(); }
    NiEngineStartOptions m_kOptions{new NiStandardAllocator, true};
  };
  static Engine s_kEngine;
}

}  // namespace bench

/*
 * Starts the engine on the first call to StartEngine and does nothing on later ones.
 */
#include "fuzz/FuzzEngine.h"

#include "engine/animation/NiAnimationLibrary.h"
#include "engine/collision/NiCollisionLibrary.h"
#include "engine/particles/NiParticleLibrary.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/portal/NiPortalLibrary.h"
#include "engine/scene/NiMainLibrary.h"
#include "engine/system/NiEngineStartOptions.h"
#include "engine/system/NiHeapAllocator.h"
#include "engine/system/NiStaticDataManager.h"

namespace fuzz {

// The initialiser of a function-local static runs once, and C++ makes other threads wait for it,
// so any target can call this for each input.
void StartEngine() {
  static const bool s_bStarted = [] {
    NiStaticDataManager::AddLibrary(&NiPortalLibraryInit, &NiPortalLibraryShutdown);
    // The options outlive the engine: it shuts down at exit.
    static NiEngineStartOptions s_kOptions(new NiHeapAllocator, true);
    NiStaticDataManager::Init(&s_kOptions);
    return true;
  }();
  (void)s_bStarted;
}

}  // namespace fuzz

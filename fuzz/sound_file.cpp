// Sound files: loaded from memory by an ambient and a 3D source of the
// engine's audio system (the kinds that keep their data), played once and
// unloaded. The system is started once and lives on.
#include "engine/audio/NiMilesAudioSystem.h"
#include "engine/audio/NiMilesSource.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzTarget.h"

namespace {

NiMilesAudioSystem& AudioSystem() {
  static NiMilesAudioSystem* const s_pkSystem = [] {
    fuzz::StartEngine();
    auto* pkSystem = new NiMilesAudioSystem();
    pkSystem->IncRefCount();
    pkSystem->Startup("redist");
    return pkSystem;
  }();
  return *s_pkSystem;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (int iType : {NiAudioSource::TYPE_AMBIENT, NiAudioSource::TYPE_3D}) {
    NiPointer<NiMilesSource> spSource = static_cast<NiMilesSource*>(AudioSystem().CreateSource(iType));
    if (!spSource->LoadFromMemory(data, static_cast<uint32_t>(size))) continue;
    spSource->Play();
    spSource->Stop();
    spSource->Unload();
  }
  return 0;
}

/*
 * Registers the audio classes with the scene-file loader and owns the reference to the audio
 * system. Init and shutdown run over one table, so names are added and removed alike. The
 * registration object queues both functions with the static data manager.
 */
#include "engine/audio/NiAudioLibrary.h"

#include "engine/audio/NiAudioListener.h"
#include "engine/audio/NiMilesAudioSystem.h"
#include "engine/audio/NiMilesSource.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiStaticDataManager.h"

namespace {

// Hands out the system's existing listener instead of a new one; null without a system.
NiObject* TheListener() {
  NiAudioSystem* system = NiAudioSystem::GetAudioSystem();
  return system ? system->GetListener() : nullptr;
}

// NiAudioSource is abstract, so there is no object to create.
NiObject* NoSource() { return nullptr; }

NiObject* TheSystem() { return NiAudioSystem::GetAudioSystem(); }

struct AudioLoader {
  const char* name;
  NiNIFStream::CreateFunction create;
};

const AudioLoader kAudioLoaders[] = {
    {"NiAudioListener", &TheListener},    {"NiAudioSource", &NoSource},
    {"NiAudioSystem", &TheSystem},        {"NiMilesListener", &TheListener},
    {"NiMilesSource", &NiMilesSource::CreateObject}, {"NiMilesAudioSystem", &TheSystem},
};

// The plug-in's reference to the one system.
NiPointer<NiAudioSystem> g_spAudioSystem;

}  // namespace

void NiAudioLibraryInit() {
  for (const AudioLoader& loader : kAudioLoaders) NiNIFStream::RegisterLoader(loader.name, loader.create);
  g_spAudioSystem = new NiMilesAudioSystem();
}

void NiAudioLibraryShutdown() {
  for (const AudioLoader& loader : kAudioLoaders) NiNIFStream::UnregisterLoader(loader.name);
  g_spAudioSystem = nullptr;
}

std::vector<const char*> NiAudioLibraryLoaderNames() {
  std::vector<const char*> names;
  for (const AudioLoader& loader : kAudioLoaders) names.push_back(loader.name);
  return names;
}

// Constant initialisation sets this to 0 before constructors of static objects run, whatever the
// order of the source files.
int NiAudioLibraryRegistration::ms_iConstructions = 0;

NiAudioLibraryRegistration::NiAudioLibraryRegistration() {
  if (ms_iConstructions++ == 0) NiStaticDataManager::AddLibrary(&NiAudioLibraryInit, &NiAudioLibraryShutdown);
}

// Entity scenes: the bytes as a GSA file in a private folder, loaded with
// the maker's components registered as the client does, errors collected.
#include <cstdlib>
#include <string>

#include "engine/entity/NiBoxComponent.h"
#include "engine/entity/NiEntityErrorCollector.h"
#include "engine/entity/NiEntityLibrary.h"
#include "engine/entity/NiEntityStreamingAscii.h"
#include "engine/entity/NiPlaneComponent.h"
#include "engine/entity/NiPortalComponent.h"
#include "engine/entity/NiRoomComponent.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzTarget.h"
#include "testing/TempDir.h"

namespace {

void ReleaseComponentNames() {
  NiBoxComponent::ReleaseBoxComponentNames();
  NiPlaneComponent::ReleasePlaneComponentNames();
  NiPortalComponent::ReleasePortalComponentNames();
  NiRoomComponent::ReleaseRoomComponentNames();
}

const std::string& ScenePath() {
  static const vtest::TempDir s_kFolder;
  static const std::string s_kPath = [] {
    fuzz::StartEngine();
    NiRoomComponent::RegisterRoomComponent();
    NiPortalComponent::RegisterPortalComponent();
    NiPlaneComponent::RegisterPlaneComponent();
    NiBoxComponent::RegisterBoxComponent();
    // Their names go before the engine's string table, as the client does.
    std::atexit(&ReleaseComponentNames);
    return s_kFolder / "scene.gsa";
  }();
  return s_kPath;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& kPath = ScenePath();
  vtest::WriteFile(kPath, std::string(reinterpret_cast<const char*>(data), size));
  NiPointer<NiEntityErrorCollector> spErrors = new NiEntityErrorCollector;
  NiEntityStreamingAscii kStreaming;
  kStreaming.SetErrorHandler(spErrors);
  kStreaming.Load(kPath.c_str());
  kStreaming.SetErrorHandler(nullptr);
  return 0;
}

#pragma once
// Asset files for the handler and component tests, written into the test
// folder from fixtures, and the backslash form asset requests take.
#include <string>

#include "engine/entity/NiAssetHandlerFactory.h"
#include "engine/entity/NiExternalAssetDispatcher.h"
#include "engine/entity/NiEntityErrorCollector.h"

namespace assettest {

// A registry of its own with the NIF, KF and KFM handlers, and a store over
// it reporting into a collector.
struct HandlerSet {
  HandlerSet();
  ~HandlerSet();
  NiAssetHandler* Nif() { return registry.FindInstance("NIF"); }
  NiAssetHandler* Kf() { return registry.FindInstance("KF"); }
  NiAssetHandler* Kfm() { return registry.FindInstance("KFM"); }

  NiAssetHandlerFactory registry;
  NiPointer<NiEntityErrorCollector> errors = new NiEntityErrorCollector;
  NiPointer<NiExternalAssetDispatcher> store;
};

// Writes the fixture (relative to the repository root) under the name in the
// test folder; answers the asset path of the file.
std::string WriteFixture(const char* fixture, const char* name);
// Writes the text under the name; answers its asset path.
std::string WriteText(const char* name, const std::string& text);
// The asset path of a name in the test folder, whether or not it exists.
std::string AssetPath(const char* name);
// A KFM file in the text form naming the model "Root" of the model file and,
// under sequence id 7, the first sequence of the KF file.
std::string WriteActor(const char* name, const char* model, const char* kf);

}  // namespace assettest

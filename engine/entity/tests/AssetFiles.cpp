/*
 * Sets up asset handlers and writes the files that tests load through them. The writers put a file
 * into the test folder under its native path but answer the backslash form, which is what a test
 * passes on as the asset path.
 */
#include "engine/entity/tests/AssetFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/entity/NiKFAssetHandler.h"
#include "engine/entity/NiKFMAssetHandler.h"
#include "engine/entity/NiNIFAssetHandler.h"
#include "testing/Fixture.h"

namespace assettest {

namespace {

template <typename Handler>
NiAssetHandler* MakeTestHandler(uint32_t) {
  return new Handler;
}
// Pairs with the new in MakeTestHandler.
void DestroyTestHandler(NiAssetHandler* handler) { delete handler; }

}  // namespace

HandlerSet::HandlerSet() {
  registry.RegisterInstance("KF", MakeTestHandler<NiKFAssetHandler>, DestroyTestHandler, 0);
  registry.RegisterInstance("KFM", MakeTestHandler<NiKFMAssetHandler>, DestroyTestHandler, 0);
  registry.RegisterInstance("NIF", MakeTestHandler<NiNIFAssetHandler>, DestroyTestHandler, 0);
  // The store is given the address of the registry member, so it must not outlive this struct.
  store = new NiExternalAssetDispatcher(&registry);
  store->SetErrorSink(errors);
}

// The store goes before the handlers it points at.
HandlerSet::~HandlerSet() { store = nullptr; }

// With a test folder of /tmp/, the name a.nif gives \tmp\a.nif.
std::string AssetPath(const char* name) {
  std::string path = ::testing::TempDir() + name;
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

std::string WriteFixture(const char* fixture, const char* name) {
  const vtest::Bytes bytes = vtest::Fixture(fixture);
  // Binary mode keeps the bytes unchanged, and the temporary stream closes at the end of the
  // statement, so the file is complete before its path is returned.
  std::ofstream(::testing::TempDir() + name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return AssetPath(name);
}

std::string WriteText(const char* name, const std::string& text) {
  std::ofstream(::testing::TempDir() + name, std::ios::binary) << text;
  return AssetPath(name);
}

std::string WriteActor(const char* name, const char* model, const char* kf) {
  return WriteText(name, std::string(";Deduduru KFM File Version 1.1.0.0a\n") + "MODEL#" + model +
                             "#Root\nANIMATION#EVENTCODE 7#x#" + kf + "#INDEX 0\nEND_KFM_FILE\n");
}

}  // namespace assettest

/*
 * Checks that the dispatcher routes each asset request to the handler that accepts its path, and
 * that requests refuse malformed paths. Fake handlers stand behind a registry, count what reaches
 * them and can be told to fail their loads. The dispatcher works on the registry's handlers, so
 * the test releases it while the registry is still alive.
 */
#include "engine/entity/NiExternalAssetDispatcher.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/entity/NiAssetHandler.h"
#include "engine/entity/NiAssetHandlerFactory.h"
#include "engine/entity/NiExternalAssetParams.h"

namespace {

// Accepts requests whose path starts with its prefix; loads fail on demand.
class FakeHandler : public NiAssetHandler {
 public:
  explicit FakeHandler(const char* prefix) : m_prefix(prefix) {}
  bool CanHandle(NiExternalAssetParams* params) override {
    // The existence test comes first because building a std::string from a null pointer is
    // undefined. rfind with position 0 can match only at the start, so this is a prefix test.
    return params->GetAssetPath().Exists() && std::string(params->GetAssetPath()).rfind(m_prefix, 0) == 0;
  }
  uint32_t GetAssetCount(NiExternalAssetParams*) override { return registered; }
  bool Register(NiExternalAssetParams*) override { return ++registered > 0; }
  bool ResolveAll(NiExternalAssetParams*, NiEntityErrorInterface*, NiExternalAssetDispatcher*) override { return !failLoads; }
  bool Resolve(NiExternalAssetParams*, NiEntityErrorInterface* errors, NiExternalAssetDispatcher*) override {
    // RegisterAndLoad is called without an error handler, so this records whether the dispatcher
    // supplied one itself.
    sawErrors = errors != nullptr;
    return !failLoads;
  }
  void Unregister(NiExternalAssetParams*, void*) override { --registered; }
  void UnregisterAll(NiExternalAssetParams*, void*) override { registered = 0; }
  void Purge(NiExternalAssetParams*, NiExternalAssetDispatcher*) override { ++purges; }
  bool GetAlwaysClone(NiExternalAssetParams*) override { return false; }
  bool SetAlwaysClone(bool, NiExternalAssetParams*) override { return false; }
  bool Retrieve(NiExternalAssetParams*) override { return true; }
  NiFixedString GetAssetType() override { return m_prefix.c_str(); }

  uint32_t registered = 0;
  int purges = 0;
  bool failLoads = false;
  bool sawErrors = false;

 private:
  std::string m_prefix;
};

// Points at the handler the registry owns, so it is valid only while that registry lives.
FakeHandler* g_nif = nullptr;
NiAssetHandler* MakeNif(uint32_t) { return g_nif = new FakeHandler("\\nif"); }
NiAssetHandler* MakeKf(uint32_t) { return new FakeHandler("\\kf"); }
void Destroy(NiAssetHandler* handler) { delete handler; }

TEST(ExternalAssetDispatcher, ForwardsEachRequestToTheHandlerThatAcceptsIt) {
  NiAssetHandlerFactory registry;
  registry.RegisterInstance("NIF", MakeNif, Destroy, 0);
  registry.RegisterInstance("KF", MakeKf, Destroy, 0);
  NiPointer<NiExternalAssetDispatcher> store = new NiExternalAssetDispatcher(&registry);
  NiExternalAssetParams nif, other;
  ASSERT_TRUE(nif.SetAssetPath("\\nif\\rock.nif"));
  ASSERT_TRUE(other.SetAssetPath("\\sound\\a.wav"));
  EXPECT_EQ(store->FindHandler(&nif), g_nif);
  EXPECT_EQ(store->FindHandler(&other), nullptr);
  EXPECT_FALSE(store->Register(&other));
  EXPECT_FALSE(store->Register(nullptr));
  EXPECT_TRUE(store->RegisterAndLoad(&nif));
  EXPECT_TRUE(g_nif->sawErrors);
  EXPECT_EQ(store->GetCount(&nif), 1u);
  g_nif->failLoads = true;
  // The count goes from 1 to 2 and back to 1: a failed load undoes its own registration and leaves
  // the earlier one in place.
  EXPECT_FALSE(store->RegisterAndLoad(&nif));
  EXPECT_EQ(store->GetCount(&nif), 1u);  // the failed load was unregistered again
  EXPECT_FALSE(store->LoadAll(nullptr));
  // A null request still reaches the handler here, unlike in Register, where null is refused.
  store->ReleaseUnreferenced(nullptr);
  EXPECT_EQ(g_nif->purges, 1);
  // Must happen before the registry goes out of scope, since the next line still reads the handler
  // through g_nif.
  store = nullptr;  // unregisters everything
  EXPECT_EQ(g_nif->registered, 0u);
}

TEST(ExternalAssetDispatcher, RequestsTakeOnlyCleanAbsolutePaths) {
  NiExternalAssetParams params;
  // The form is valid and only the length, 3 + 260 = 263 characters, can be the reason for
  // refusal.
  const std::string tooLong = "C:\\" + std::string(260, 'a');
  for (const char* refused :
       {"data\\a.nif", "\\data/a.nif", "\\data\\..\\a.nif", "/data/a.nif", "\\\\server", tooLong.c_str()}) {
    EXPECT_FALSE(params.SetAssetPath(refused)) << refused;
  }
  EXPECT_TRUE(params.SetAssetPath("\\\\server\\share\\a.nif"));
  EXPECT_TRUE(params.SetAssetPath("C:\\data\\a.nif"));
  // A refused path must leave the previously accepted one in place, which the next line confirms.
  EXPECT_FALSE(params.SetAssetPath("x"));
  EXPECT_EQ(params.GetAssetPath(), NiFixedString("C:\\data\\a.nif"));
}

}  // namespace

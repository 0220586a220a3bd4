// The engine's static data starts once for every test of this program, and
// the script class "Projectile" is registered for the script states the
// tests start.
#include <gtest/gtest.h>

#include "client/script/ScriptRegistrations.h"
#include "client/world/projectile/ProjectileStartUp.h"
#include "engine/system/NiStaticDataManager.h"

namespace {

class ProjectileTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    NiStaticDataManager::Init();
    AddScriptRegistration(&RegisterProjectileScriptValues);
  }
  void TearDown() override { NiStaticDataManager::Shutdown(); }
};

::testing::Environment* const g_pkProjectileEnvironment =
    ::testing::AddGlobalTestEnvironment(new ProjectileTestEnvironment);

}  // namespace

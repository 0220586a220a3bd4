// Every script class of this library is registered with its methods and
// globals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/script/feature/ScriptFeatures.h"
#include "client/script/tests/ScriptFixture.h"

namespace {

class FeatureClassesTest : public ScriptFixture {
 protected:
  void SetUp() override {
    InstallScriptFeatures();
    ScriptFixture::SetUp();
  }
};

TEST_F(FeatureClassesTest, EveryClassHasItsMethodsAndGlobals) {
  struct Case {
    const char* pcClass;
    // This is an exact number, so adding or removing a script method means changing the class's
    // row below as well.
    size_t iMethods;
    // These are the global functions checked along with the class; an empty list means that the
    // row checks no global, not that none exists.
    std::vector<const char*> kGlobals;
  };
  const std::vector<Case> kCases = {
      {"EventScriptCmd", 17, {}},
      {"EventScriptSystem", 10, {"GetEventScriptSystem"}},
      {"EventTimer", 10, {"GetEventTimer"}},
      {"CameraModeEvent", 6, {}},
      {"Trigger", 32, {}},
      {"LinkedPlane", 9, {}},
      {"LinkedPlaneGroup", 10, {}},
      {"LinkedPlaneGroupMan", 5, {"GetLinkedPlaneGroupMan"}},
      {"Rope", 4, {}},
      {"ParticleMan", 1, {"GetParticleMan"}},
      {"MovieMgr", 3, {"GetMovieMgr"}},
      {"Particle", 2, {}},
      {"RenderMan", 12, {}},
      {"Object", 9, {}},
      {"InputSlotInfo", 6, {}},
  };
  // A class has to be a table under its own name in the script state. The class name is added to
  // each failure because all rows share these same checks.
  for (const Case& kCase : kCases) {
    const std::string kClass = kCase.pcClass;
    EXPECT_TRUE(Is("type(" + kClass + ") == 'table'")) << kClass;
    EXPECT_EQ(Methods(kCase.pcClass).size(), kCase.iMethods) << kClass;
    for (const char* pcGlobal : kCase.kGlobals)
      EXPECT_TRUE(Is(std::string("type(") + pcGlobal + ") == 'function'")) << pcGlobal;
  }
}

}  // namespace

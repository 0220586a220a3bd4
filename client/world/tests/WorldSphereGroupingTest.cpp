// World loading regroups the static roots by sphere only when the script
// asks for it and gives a minimum.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>
#include <vector>

#include "client/script/LuaRun.h"
#include "client/script/QdScriptState.h"
#include "client/world/tests/WorldFixture.h"
#include "engine/scene/NiNode.h"

namespace {

class WorldSphereGrouping : public WorldFixture {
 protected:
  // The script state is opened and closed around each test, so functions defined by a script last
  // through several loads of one test but not into the next.
  void SetUp() override { ASSERT_EQ(QdScriptState::Instance().Open(), 0); }
  void TearDown() override { QdScriptState::Instance().Close(); }
  static void RunScript(const char* text) {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_tinker::RunScriptString(kGuard.GetState(), text);
  }
  // The names of the static root's children after loading the map with two
  // ropes, which hang there.
  std::vector<std::string> StaticChildren() {
    // Loads the map anew on each call, so two results differ only through the script functions
    // defined in between.
    Load("<WORLD ID='w_test'><NIFPATH>" + WriteMapScene() +
         "</NIFPATH><ROPE ID='r1' START='rope_a' TARGET='rope_b'/><ROPE ID='r2' START='rope_b' TARGET='rope_a'/>"
         "</WORLD>");
    std::vector<std::string> kNames;
    NiNode* pkRoot = world->GetStaticNodeRoot();
    if (pkRoot == nullptr) return kNames;
    for (uint32_t i = 0; i < pkRoot->GetArrayCount(); ++i) {
      const NiAVObject* pkChild = pkRoot->GetAt(i);
      // Empty slots are skipped, while unnamed children stay in the list as empty strings; the
      // last check relies on that.
      if (pkChild == nullptr) continue;
      const char* pcName = static_cast<const char*>(pkChild->GetName());
      kNames.emplace_back(pcName != nullptr ? pcName : "");
    }
    return kNames;
  }
};

TEST_F(WorldSphereGrouping, TheStaticRootIsRegroupedOnlyWhenAskedWithAMinimum) {
  RunScript("function UseSphereTree() return false end function GetMinSphereRadius() return 0.001 end");
  const std::vector<std::string> kLoaded = StaticChildren();
  ASSERT_GE(kLoaded.size(), 2u);

  // The first script's GetMinSphereRadius would still be defined, so it is set to nil to leave the
  // request without a minimum.
  RunScript("function UseSphereTree() return true end GetMinSphereRadius = nil");
  EXPECT_EQ(StaticChildren(), kLoaded) << "no minimum, no grouping";

  RunScript("function GetMinSphereRadius() return 0.001 end");
  const std::vector<std::string> kGrouped = StaticChildren();
  EXPECT_NE(kGrouped, kLoaded);
  ASSERT_FALSE(kGrouped.empty());
  // The ropes' names are gone from this level because new unnamed groups took their place.
  for (const std::string& kName : kGrouped) EXPECT_EQ(kName, "") << "every child is a new group";
}

}  // namespace

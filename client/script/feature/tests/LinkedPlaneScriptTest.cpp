// Linked plane groups, their planes and their manager as the scripts use
// them: ids, defaults, the alpha-test reference, released values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/script/feature/ScriptFeatures.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/world/display/QdLinkedPlane.h"
#include "client/world/display/QdLinkedPlaneGroup.h"
#include "client/world/display/QdLinkedPlaneGroupMan.h"
#include "engine/scene/NiAlphaProperty.h"

namespace {

class LinkedPlaneScriptTest : public ScriptFixture {
 protected:
  void SetUp() override {
    InstallScriptFeatures();
    ScriptFixture::SetUp();
    // The manager's first group has id 0, and the tests reach the same group from C++ by that id.
    Run("man = GetLinkedPlaneGroupMan() group = man:CreateNewLinkedPlaneGroup()");
  }
  void TearDown() override {
    // The manager is a global that outlives the test. Releasing its groups lets the next test's
    // first group have id 0 again.
    g_kLinkedPlaneGroupMan.ReleaseAll();
    ScriptFixture::TearDown();
  }
};

TEST_F(LinkedPlaneScriptTest, NewPlanesAndGroupsTakeTheirDefaults) {
  // The checks run in order and build on each other: the third adds plane 0, the fourth adds plane
  // 1, and the later ones look those up. The delay is compared with a tolerance because a stored
  // float need not equal the script's 0.05 exactly.
  const std::vector<std::string> kChecks = {
      "not man:IsNil() and not group:IsNil() and group:GetInstanceID() == 0",
      "math.abs(group:GetTextureCoordinateUpdateDelay() - 0.05) < 1e-6",
      "group:AddNewPlane(0):GetWidth() == 10 and group:GetPlane(0):GetEnable()",
      "group:AddNewPlane(0):GetInstanceID() == 1",
      "LinkedPlane(group:GetPlane(1):GetObject()):GetInstanceID() == 1",
      "man:GetLinkedPlaneGroup(0):GetPlane(1):GetWidth() == 10",
      "man:GetLinkedPlaneGroup(5):IsNil() and group:GetPlane(9):IsNil()",
      "LinkedPlaneGroupMan(man:GetObject()):GetLinkedPlaneGroup(0):GetInstanceID() == 0",
  };
  for (const std::string& kCheck : kChecks) EXPECT_TRUE(Is(kCheck)) << kCheck;
}

TEST_F(LinkedPlaneScriptTest, TheAlphaReferenceTakesTheLowByteOfANonzeroValue) {
  QdLinkedPlaneGroup* pkGroup = g_kLinkedPlaneGroupMan.GetLinkedPlaneGroup(0);
  ASSERT_NE(pkGroup, nullptr);
  // The cases share one group, so each starts from the reference the previous one left. 300 is 256
  // + 44, so its low byte is 44; the 0 after it leaves 44 in place, and 7 replaces it.
  const std::vector<std::pair<int, int>> kCases = {{0, 0}, {300, 44}, {0, 44}, {7, 7}};
  for (const auto& [iValue, iRef] : kCases) {
    Run("group:AddNewPlane(" + std::to_string(iValue) + ")");
    EXPECT_EQ(pkGroup->AlphaProperty()->GetTestRef(), iRef) << iValue;
  }
}

TEST_F(LinkedPlaneScriptTest, PointsWidthAndEnableReachThePlane) {
  Run("plane = group:AddNewPlane(0) plane:SetStartPos(Point3(1, 2, 3)) plane:SetEndPos(Point3(4, 5, 6))");
  // This is the plane that the script has just added, found by its id 0, so the checks read the
  // native object instead of asking the script methods.
  QdLinkedPlane* pkPlane = g_kLinkedPlaneGroupMan.GetLinkedPlaneGroup(0)->GetPlane(0);
  ASSERT_NE(pkPlane, nullptr);
  EXPECT_EQ(pkPlane->GetStart(), NiPoint3(1, 2, 3));
  EXPECT_EQ(pkPlane->GetEnd(), NiPoint3(4, 5, 6));
  Run("plane:SetWidth(3) plane:SetEnable(false)");
  EXPECT_EQ(pkPlane->GetWidth(), 3.0f);
  EXPECT_FALSE(pkPlane->GetEnable());
}

TEST_F(LinkedPlaneScriptTest, ReleasedPlanesAndGroupsReadNil) {
  // The script keeps its values past the release. "a" has to read as nil with plain defaults,
  // while "b", whose plane is still there, is unaffected.
  Run("a = group:AddNewPlane(0) b = group:AddNewPlane(0) group:ReleasePlane(0)");
  EXPECT_TRUE(Is("a:IsNil() and a:GetWidth() == 0 and not a:GetEnable() and group:GetPlane(0):IsNil()"));
  EXPECT_TRUE(Is("not b:IsNil()"));
  Run("group:ReleaseAllPlane()");
  // Releasing all planes starts the numbering again, so the next plane has id 0.
  EXPECT_TRUE(Is("b:IsNil() and group:AddNewPlane(0):GetInstanceID() == 0"));
  Run("man:ReleaseLinkedPlaneGroup(0)");
  EXPECT_TRUE(Is("group:IsNil() and group:AddNewPlane(0):IsNil() and group:GetInstanceID() == 0"));
  // Calls on a released group and the release of an unknown id such as 42 are expected to do
  // nothing.
  Run("group:SetTexture('x.dds') group:ReleaseAllPlane() man:ReleaseLinkedPlaneGroup(42)");
  EXPECT_TRUE(Is("LinkedPlane(nil):IsNil() and LinkedPlaneGroup(nil):AddNewPlane(1):IsNil()"));
  EXPECT_TRUE(Is("LinkedPlaneGroupMan(nil):CreateNewLinkedPlaneGroup():IsNil()"));
}

}  // namespace

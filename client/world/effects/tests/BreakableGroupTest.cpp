// Breakable stacks: the order of their pieces and the column they are
// lined up in on the ground.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/world/effects/IBreakableObject.h"
#include "client/world/effects/QdBreakableObjectGroupMan.h"

namespace {

// Feeds hand-made pieces to a group of QdBreakableObjectGroupMan and checks where the group puts
// them. The group reads a piece's index, height, scale and position and answers through
// SetPosition and ReserveTransitAction, which the piece stores for the test to read back. The
// ground comes from a probe that returns g_kGround, so a test sets that variable before it adds
// its first piece. The manager is a singleton, so the fixture's destructor clears its groups and
// takes the probe away again.
class TestPiece : public IBreakableObject {
 public:
  TestPiece(int32_t iIndex, float fHeight, const NiPoint3& kPos) : m_iIndex(iIndex), m_fHeight(fHeight), m_kPos(kPos) {}
  int32_t GetStackIndex() const override { return m_iIndex; }
  float GetStackHeight() const override { return m_fHeight; }
  float GetRootScale() const override { return m_fScale; }
  NiPoint3 GetPos() const override { return m_kPos; }
  void SetPosition(const NiPoint3& kPos) override { m_kPos = kPos; }
  void ReserveTransitAction(const std::string& kAction, const NiPoint3& kPoint) override {
    // Only the height is kept, cut to a whole number, so a move to z = 175.0 reads "a_idle 175".
    m_kActions.push_back(kAction + " " + std::to_string(static_cast<int>(kPoint.z)));
  }

  int32_t m_iIndex;
  float m_fHeight;
  float m_fScale = 1.0f;
  NiPoint3 m_kPos;
  std::vector<std::string> m_kActions;
};

// All three at -1 is the probe's answer for no ground. The value outlives a test.
NiPoint3 g_kGround(-1.0f, -1.0f, -1.0f);

class BreakableGroupTest : public ::testing::Test {
 protected:
  BreakableGroupTest() {
    // The lambda reads the global at each call, so a test may change the ground after the fixture
    // is built.
    QdBreakableObjectGroupMan::SetGroundProbe([](const NiPoint3&, float) { return g_kGround; });
  }
  ~BreakableGroupTest() override {
    QdBreakableObjectGroupMan::SetGroundProbe(nullptr);
    QdBreakableObjectGroupMan::Instance().Clear();
  }
  Kt::GUID m_kGuid;
};

TEST_F(BreakableGroupTest, PiecesAreOrderedByTheirStackIndex) {
  QdBreakableObjectGroupMan& kMan = QdBreakableObjectGroupMan::Instance();
  EXPECT_EQ(kMan.FindGroup(m_kGuid), nullptr);
  QdBreakableObjectGroupMan::Group* pkGroup = kMan.GetGroup(m_kGuid);
  EXPECT_EQ(kMan.FindGroup(m_kGuid), pkGroup);
  TestPiece kThree(3, 10.0f, NiPoint3(0, 0, 0));
  TestPiece kOne(1, 10.0f, NiPoint3(0, 0, 0));
  TestPiece kTwo(2, 10.0f, NiPoint3(0, 0, 0));
  TestPiece kOtherTwo(2, 10.0f, NiPoint3(0, 0, 0));
  // Added out of order on purpose; the two pieces of index 2 must keep the order in which they
  // were added.
  for (TestPiece* pkObject : {&kThree, &kOne, &kTwo, &kOtherTwo}) pkGroup->AddObject(pkObject);
  std::vector<const IBreakableObject*> kOrder(pkGroup->GetObjects().begin(), pkGroup->GetObjects().end());
  EXPECT_EQ(kOrder, (std::vector<const IBreakableObject*>{&kOne, &kTwo, &kOtherTwo, &kThree}));
}

TEST_F(BreakableGroupTest, TheColumnStandsOnTheGroundUnderTheFirstPiece) {
  g_kGround = NiPoint3(5.0f, 6.0f, 100.0f);
  QdBreakableObjectGroupMan::Group* pkGroup = QdBreakableObjectGroupMan::Instance().GetGroup(m_kGuid);
  TestPiece kLow(1, 10.0f, NiPoint3(5.0f, 6.0f, 125.0f));
  TestPiece kHigh(2, 20.0f, NiPoint3(9.0f, 9.0f, 300.0f));
  kHigh.m_fScale = 2.0f;
  TestPiece kTop(3, 10.0f, NiPoint3(1.0f, 1.0f, 0.0f));
  pkGroup->AddObject(&kLow);
  EXPECT_TRUE(kLow.m_kActions.empty()) << "a piece already in its slot stays";
  // The slot is 125 + 10 = 135. At 300 the piece is above it, so only x and y change at once and
  // the pulldown action brings it to its height.
  pkGroup->AddObject(&kHigh);
  EXPECT_EQ(kHigh.m_kActions, std::vector<std::string>{"a_breakable_object_pulldown 135"});
  pkGroup->AddObject(&kTop);
  // Slots at 125, 135 and 135 + 20 x 2; the falling piece is still above
  // its slot and is sent down again.
  EXPECT_EQ(kHigh.m_kActions.size(), 2u);
  EXPECT_EQ(kHigh.GetPos(), NiPoint3(5.0f, 6.0f, 300.0f));
  // At 0 the piece is below its slot of 175, so it is set there directly and idles.
  EXPECT_EQ(kTop.m_kActions, std::vector<std::string>{"a_idle 175"});
  EXPECT_EQ(kTop.GetPos(), NiPoint3(5.0f, 6.0f, 175.0f));
  // With the lowest piece gone kHigh becomes the first, and its slot drops to 100 + 25 = 125.
  pkGroup->RemoveObject(&kLow);
  EXPECT_EQ(kHigh.m_kActions.back(), "a_breakable_object_pulldown 125");
}

TEST_F(BreakableGroupTest, WithoutGroundTheColumnStarts25AboveTheFirstPiece) {
  g_kGround = NiPoint3(-1.0f, -1.0f, -1.0f);
  QdBreakableObjectGroupMan::Group* pkGroup = QdBreakableObjectGroupMan::Instance().GetGroup(m_kGuid);
  TestPiece kPiece(1, 10.0f, NiPoint3(2.0f, 3.0f, 50.0f));
  pkGroup->AddObject(&kPiece);
  // 50 + 25 = 75; x and y stay the piece's own.
  EXPECT_EQ(kPiece.GetPos(), NiPoint3(2.0f, 3.0f, 75.0f));
  EXPECT_EQ(kPiece.m_kActions, std::vector<std::string>{"a_idle 75"});
  QdBreakableObjectGroupMan::SetGroundProbe(nullptr);
  TestPiece kLate(2, 10.0f, NiPoint3(0.0f, 0.0f, 0.0f));
  pkGroup->AddObject(&kLate);
  EXPECT_TRUE(kLate.m_kActions.empty()) << "nothing moves without a world";
}

}  // namespace

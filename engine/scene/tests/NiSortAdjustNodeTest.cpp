// Sort-adjusting nodes: their block and the marks they leave on the
// collected geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/NiCamera.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiSortAdjustNode.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamSteps.h"
#include "engine/scene/tests/FileVersions.h"

namespace {

using scenetest::Ball;

constexpr uint16_t MARK_BIT = NiSortAdjustNode::SORT_ADJUSTED_MASK;

// The block is the plain node fields, then the mode as 32 bits. Versions below V20_0_0_4 carry
// four more bytes for the link, so a V20_0_0_3 block is longer than a V20_0_0_4 one.
vtest::Bytes SortAdjustBlock(uint32_t uiVersion, uint32_t uiMode) {
  vtest::Bytes kBytes = scenetest::NodeFields(uiVersion);
  vtest::PutU32(kBytes, uiMode);
  if (uiVersion < V20_0_0_4) vtest::PutU32(kBytes, 0xFFFFFFFF);  // the old accumulator link
  return kBytes;
}

TEST(NiSortAdjustNodeStream, ModesLoadAndOldFilesNameAnAccumulator) {
  struct Case {
    uint32_t uiVersion;
    uint32_t uiStored;
    int32_t iLoaded;
  };
  // The cases sit on both sides of the version at which the link disappears. Stored modes 2 and 7
  // load as 0, while 0xFFFFFFFF is kept and loads as -1, so only some unlisted values are folded
  // to 0.
  for (Case k : {Case{V20_0_0_3, 1, 1}, Case{V20_0_0_4, 1, 1}, Case{scenetest::CURRENT, 0, 0},
                 Case{scenetest::CURRENT, 7, 0}, Case{scenetest::CURRENT, 2, 0}, Case{V20_0_0_3, 0xFFFFFFFF, -1}}) {
    const vtest::Bytes kBlock = SortAdjustBlock(k.uiVersion, k.uiStored);
    NiPointer<NiSortAdjustNode> spNode = new NiSortAdjustNode;
    // Starts at the opposite of the expected result, so a load that never sets it fails the check
    // below.
    bool bFailed = true;
    // Equality with the block size proves that the whole block was consumed, including the old
    // link, which would otherwise shift everything read after it.
    EXPECT_EQ(scenetest::LoadSteps(*spNode, k.uiVersion, kBlock, &bFailed), kBlock.size()) << k.uiVersion;
    EXPECT_FALSE(bFailed);
    EXPECT_EQ(spNode->GetSortingMode(), k.iLoaded) << k.uiStored;
    // Saving uses the current layout whatever version was loaded, so the link is dropped. The mode
    // written is the loaded one: 7 goes in and 0 comes out, while -1 becomes 0xFFFFFFFF again.
    EXPECT_EQ(scenetest::SaveStep(*spNode), SortAdjustBlock(scenetest::CURRENT, static_cast<uint32_t>(k.iLoaded)));
  }

  // A block without its mode is refused.
  NiPointer<NiSortAdjustNode> spNode = new NiSortAdjustNode;
  bool bFailed = false;
  // The data ends exactly where the mode would begin, so the missing mode is the only reason to
  // fail.
  scenetest::LoadSteps(*spNode, scenetest::CURRENT, scenetest::NodeFields(scenetest::CURRENT), &bFailed);
  EXPECT_TRUE(bFailed);
}

TEST(NiSortAdjustNodeStream, RoundTripsAndClonesKeepTheMode) {
  NiPointer<NiSortAdjustNode> spNode = new NiSortAdjustNode;
  spNode->SetSortingMode(-1);
  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spNode);
  auto* pkLoaded = NiDynamicCast<NiSortAdjustNode>(&*spLoaded);
  ASSERT_NE(pkLoaded, nullptr);
  EXPECT_EQ(pkLoaded->GetSortingMode(), -1);
  EXPECT_TRUE(pkLoaded->IsEqual(spNode));

  NiPointer<NiSortAdjustNode> spClone = static_cast<NiSortAdjustNode*>(spNode->Clone());
  EXPECT_EQ(spClone->GetSortingMode(), -1);
  // Changing only the mode of the clone must break equality, which shows both that IsEqual looks
  // at the mode and that the clone has a mode of its own.
  spClone->SetSortingMode(NiSortAdjustNode::UNMARK);
  EXPECT_FALSE(spClone->IsEqual(spNode));
  std::vector<std::string> kLines = scenetest::DebugLines(*spClone);
  // The class adds no header of its own to the debug lines, unlike the source cube map and string
  // extra data classes.
  EXPECT_EQ(std::count(kLines.begin(), kLines.end(), "--- NiSortAdjustNode ---"), 0);
}

// Geometry collected under the outer node, in order: "before" (a sibling
// that comes first, already marked), "outer" (the outer node's own child)
// and "inner" (under a nested sort-adjusting node). Answers each name with
// whether it carries the mark.
std::vector<std::pair<std::string, bool>> Marks(int32_t iOuter, int32_t iInner) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiTriShape> spBefore = Ball("before", NiPoint3(10, 2, 0), 1);
  // Marked by hand before culling, so the result tells whether the outer node also changes
  // geometry that was collected before its own subtree. The OR keeps the other flags.
  spBefore->SetFlags(spBefore->GetFlags() | MARK_BIT);
  spRoot->AttachChild(spBefore);
  NiPointer<NiSortAdjustNode> spOuter = new NiSortAdjustNode, spInner = new NiSortAdjustNode;
  spOuter->SetSortingMode(iOuter);
  spInner->SetSortingMode(iInner);
  spRoot->AttachChild(spOuter);
  spOuter->AttachChild(Ball("outer", NiPoint3(10, 0, 0), 1));
  spOuter->AttachChild(spInner);
  spInner->AttachChild(Ball("inner", NiPoint3(10, -2, 0), 1));
  // Runs after the last attach, so that the whole tree is up to date before it is culled.
  spRoot->Update(0.0f);

  NiPointer<NiCamera> spCamera = scenetest::WideCamera();
  NiVisibleArray kVisible;
  NiCullingProcess kProcess(&kVisible);
  kProcess.Process(spCamera, spRoot, nullptr);
  std::vector<std::pair<std::string, bool>> kMarks;
  // Entries are taken in array order, so comparing the result checks the order of collection as
  // well as the marks.
  for (uint32_t i = 0; i < kVisible.GetCount(); ++i) {
    kMarks.emplace_back(kVisible.GetAt(i).GetName(), (kVisible.GetAt(i).GetFlags() & MARK_BIT) != 0);
  }
  return kMarks;
}

// The inner mode has no influence: with MARK outside and UNMARK inside, "inner" still ends up
// marked. "before" keeps its mark even under an outer UNMARK, so the node changes only the entries
// its subtree added. An outer mode of -1 gives the same result here as UNMARK.
TEST(NiSortAdjustNode, TheOutermostNodeMarksWhatItsSubtreeAdds) {
  using Marked = std::vector<std::pair<std::string, bool>>;
  struct Case {
    int32_t iOuter, iInner;
    bool bMarked;
  };
  for (Case k : {Case{NiSortAdjustNode::MARK, NiSortAdjustNode::UNMARK, true},
                 Case{NiSortAdjustNode::UNMARK, NiSortAdjustNode::MARK, false}, Case{-1, NiSortAdjustNode::MARK, false},
                 Case{NiSortAdjustNode::MARK, NiSortAdjustNode::MARK, true}}) {
    EXPECT_EQ(Marks(k.iOuter, k.iInner), (Marked{{"before", true}, {"outer", k.bMarked}, {"inner", k.bMarked}}))
        << k.iOuter << " " << k.iInner;
  }
}

}  // namespace

// Visibility and extra-data controllers: targets, values written, clones
// and old files.
#include <gtest/gtest.h>

#include "StepStream.h"
#include "engine/animation/NiBoolInterpolator.h"
#include "engine/animation/NiColorExtraDataController.h"
#include "engine/animation/NiColorInterpolator.h"
#include "engine/animation/NiFloatExtraDataController.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/animation/NiFloatsExtraDataController.h"
#include "engine/animation/NiFloatsExtraDataPoint3Controller.h"
#include "engine/animation/NiPoint3Interpolator.h"
#include "engine/animation/NiVisController.h"
#include "engine/scene/NiColorExtraData.h"
#include "engine/scene/NiFloatExtraData.h"
#include "engine/scene/NiFloatsExtraData.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiPointer.h"
#include "testing/Fixture.h"

namespace {

// The object comes back as a raw pointer with no owner, so the caller must pass it on at once, as
// the tests do with AddExtraData. The name is set here because the controllers find extra data by
// name. The value keeps its default, and the clone test relies on that default being 0.
NiFloatExtraData* NamedFloat(const char* pcName) {
  auto* pkData = new NiFloatExtraData;
  pkData->SetName(NiFixedString(pcName));
  return pkData;
}

// A key range of [0, 1], so that updates at new times in it evaluate.
template <class T>
T* ExtraTestRanged(T* pkController) {
  // Returning the controller lets a test wrap this call around new and store the result straight
  // in an NiPointer. The updates below use times such as 0.25, 0.5 and 0.75, which lie inside the
  // range.
  pkController->SetLoKeyTime(0.0f);
  pkController->SetHiKeyTime(1.0f);
  return pkController;
}

// A false result leaves the reason in the stream, so the callers print GetLastErrorMessage when
// their assertion fails.
bool ExtraTestLoad(NiNIFStream& kStream, const char* pcFixture) {
  vtest::Bytes kBytes = vtest::Fixture(pcFixture);
  return kStream.Load(kBytes.data(), static_cast<uint32_t>(kBytes.size()));
}

// The interpolator's bool means visible, while the node stores culled, so the controller writes
// the inverse: false must give GetAppCulled() == true. Each update uses a later time than the one
// before, because an update at a repeated time need not evaluate again.
TEST(NiVisController, HidesOnFalseAndShowsOnTrue) {
  NiPointer<NiNode> spNode = new NiNode;
  NiPointer<NiVisController> spController = ExtraTestRanged(new NiVisController);
  spController->SetTarget(spNode);
  spController->SetInterpolator(new NiBoolInterpolator(false));
  spController->Update(0.25f);
  EXPECT_TRUE(spNode->GetAppCulled());
  // The pose interpolator captures the node's present state, converted back to the meaning of
  // visible: the node is culled at this point, so the pose is false. bPose starts as true so that
  // the false can only come from UpdateBool.
  NiPointer<NiInterpolator> spPose = spController->MakePoseInterpolator();
  bool bPose = true;
  ASSERT_TRUE(spPose->UpdateBool(0.0f, nullptr, bPose));
  EXPECT_FALSE(bPose);

  spController->SetInterpolator(new NiBoolInterpolator(true));
  spController->Update(0.5f);
  EXPECT_FALSE(spNode->GetAppCulled());

  // Inactive, with an interpolator that does not update every frame.
  spController->SetActive(false);
  // A false value would cull the node if it were applied. The node is visible from the step
  // before, so finding it still visible shows that the inactive controller wrote nothing.
  spController->SetInterpolator(new NiBoolInterpolator(false));
  spController->Update(0.75f);
  EXPECT_FALSE(spNode->GetAppCulled());
}

TEST(NiVisController, OldFilesGetACollapsedInterpolatorOverTheirBoolData) {
  NiNIFStream kStream;
  ASSERT_TRUE(ExtraTestLoad(kStream, "engine/animation/tests/data/old_vis_controller.nif.hex"))
      << kStream.GetLastErrorMessage();
  auto* pkController = NiDynamicCast<NiVisController>(kStream.GetObjectAt(0));
  ASSERT_TRUE(pkController);
  auto* pkInterp = NiDynamicCast<NiBoolInterpolator>(pkController->GetInterpolator());
  ASSERT_TRUE(pkInterp);
  // Collapsed means that the interpolator holds a single value and no key data. The value must
  // still be the one from the file, hence the read at 0.5 into a variable that starts as true.
  EXPECT_EQ(pkInterp->GetBoolData(), nullptr);
  bool bValue = true;
  ASSERT_TRUE(pkInterp->UpdateBool(0.5f, nullptr, bValue));
  EXPECT_FALSE(bValue);
}

// A target is accepted when it carries extra data under the controller's name. The named
// controller is asked before and after Glow is added, so the change of answer can only come from
// the extra data. A controller without a name refuses the node even when it has some.
TEST(NiExtraDataController, AcceptsOnlyObjectsCarryingItsName) {
  NiPointer<NiNode> spNode = new NiNode;
  NiPointer<NiFloatExtraDataController> spUnnamed = new NiFloatExtraDataController;
  NiPointer<NiFloatExtraDataController> spNamed = new NiFloatExtraDataController("Glow");
  EXPECT_FALSE(spNamed->AcceptsTarget(spNode));
  spNode->AddExtraData(NamedFloat("Glow"));
  EXPECT_FALSE(spUnnamed->AcceptsTarget(spNode));
  EXPECT_TRUE(spNamed->AcceptsTarget(spNode));
  spNamed->SetTarget(spNode);
  // SetTarget resolves the name to the object on the node, and GetExtraData hands back that same
  // pointer. The name also serves as the controller ID.
  EXPECT_EQ(spNamed->GetExtraData(), spNode->GetExtraData(NiFixedString("Glow")));
  EXPECT_STREQ(spNamed->GetControllerID(), "Glow");
}

// A clone must look up its extra data on the cloned node. If it kept the pointer of the original,
// updating the copy would change the original: the last two checks expect 0.75 in the copy and 0
// in the source.
TEST(NiExtraDataController, ACloneDrivesTheClonedExtraData) {
  NiPointer<NiNode> spNode = new NiNode;
  auto* pkData = NamedFloat("Glow");
  spNode->AddExtraData(pkData);
  NiPointer<NiFloatExtraDataController> spController = ExtraTestRanged(new NiFloatExtraDataController("Glow"));
  spController->SetTarget(spNode);
  spController->SetInterpolator(new NiFloatInterpolator(0.75f));

  NiPointer<NiNode> spCopy = static_cast<NiNode*>(spNode->Clone());
  // SetTarget put the controller on the node's controller list, and Clone copies that list with
  // the node. The head of the list is the copy wanted here, as the node has one controller.
  auto* pkCopyController = NiDynamicCast<NiFloatExtraDataController>(spCopy->GetControllers());
  ASSERT_TRUE(pkCopyController);
  auto* pkCopyData = spCopy->GetExtraData(NiFixedString("Glow"));
  // This has to hold before the next check means anything: with shared extra data, a pointer to
  // the original would pass as well.
  ASSERT_NE(pkCopyData, pkData);
  EXPECT_EQ(pkCopyController->GetExtraData(), pkCopyData);
  pkCopyController->Update(0.5f);
  EXPECT_FLOAT_EQ(static_cast<NiFloatExtraData*>(pkCopyData)->GetValue(), 0.75f);
  EXPECT_FLOAT_EQ(pkData->GetValue(), 0.0f);
}

NiNode* NodeWithFloats(uint32_t uiCount) {
  auto* pkNode = new NiNode;
  std::vector<float> kValues(uiCount);
  // Each element equals its own index, so a count of 3 gives 0, 1, 2. A later read then shows
  // whether an element was left alone.
  for (uint32_t i = 0; i < uiCount; ++i) kValues[i] = static_cast<float>(i);
  auto* pkFloats = new NiFloatsExtraData(uiCount, kValues.data());
  pkFloats->SetName(NiFixedString("Glow"));
  pkNode->AddExtraData(pkFloats);
  return pkNode;
}

// The cast is unchecked and the lookup result is used directly, so the node must come from
// NodeWithFloats.
const float* FloatsOf(NiNode* pkNode) {
  return static_cast<NiFloatsExtraData*>(pkNode->GetExtraData(NiFixedString("Glow")))->GetValues();
}

// With index -1 the update at 0.5 has a value of 9 to write but no element to take it, so the
// first and last elements keep 0 and 2. The pose has no element to read either and yields 0; fPose
// starts at 5 to make that zero visible.
TEST(NiFloatsExtraDataController, AnIndexOutsideTheArrayReadsZeroAndWritesNothing) {
  NiPointer<NiNode> spNode = NodeWithFloats(3);
  NiPointer<NiFloatsExtraDataController> spController =
      ExtraTestRanged(new NiFloatsExtraDataController(NiFixedString("Glow"), -1));
  spController->SetTarget(spNode);
  spController->SetInterpolator(new NiFloatInterpolator(9.0f));
  spController->Update(0.5f);
  EXPECT_EQ(FloatsOf(spNode)[0], 0.0f);
  EXPECT_EQ(FloatsOf(spNode)[2], 2.0f);
  NiPointer<NiInterpolator> spPose = spController->MakePoseInterpolator();
  float fPose = 5.0f;
  ASSERT_TRUE(spPose->UpdateFloat(0.0f, nullptr, fPose));
  EXPECT_EQ(fPose, 0.0f);

  // Index 2 is the last valid one in an array of three. The element index is part of the ID, which
  // tells apart two controllers that drive the same named array.
  NiPointer<NiFloatsExtraDataController> spSecond =
      ExtraTestRanged(new NiFloatsExtraDataController(NiFixedString("Glow"), 2));
  EXPECT_STREQ(spSecond->GetControllerID(), "Glow[2]");
  spSecond->SetTarget(spNode);
  spSecond->SetInterpolator(new NiFloatInterpolator(9.0f));
  spSecond->Update(0.5f);
  EXPECT_EQ(FloatsOf(spNode)[2], 9.0f);
}

// Three elements are addressed from index 4 in an array of six: 4 and 5 exist, 6 does not. Each is
// checked separately, so the pose reads (4, 5, 0) and the update writes 10 and 20 but drops 30.
// The pose must be taken before the update, which overwrites both elements. Element 3 shows that
// nothing is written ahead of the start index.
TEST(NiFloatsExtraDataPoint3Controller, WritesTheElementsInsideTheArrayOneByOne) {
  NiPointer<NiNode> spNode = NodeWithFloats(6);
  NiPointer<NiFloatsExtraDataPoint3Controller> spController =
      ExtraTestRanged(new NiFloatsExtraDataPoint3Controller(NiFixedString("Glow"), 4));
  spController->SetTarget(spNode);
  NiPointer<NiInterpolator> spPose = spController->MakePoseInterpolator();
  NiPoint3 kPose;
  ASSERT_TRUE(spPose->UpdatePoint3(0.0f, nullptr, kPose));
  EXPECT_EQ(kPose, NiPoint3(4, 5, 0));
  spController->SetInterpolator(new NiPoint3Interpolator(NiPoint3(10, 20, 30)));
  spController->Update(0.5f);
  EXPECT_EQ(FloatsOf(spNode)[3], 3.0f);
  EXPECT_EQ(FloatsOf(spNode)[4], 10.0f);
  EXPECT_EQ(FloatsOf(spNode)[5], 20.0f);
}

// Before 20.1.0.1 the name is inline; the index follows it.
TEST(NiFloatsExtraDataController, ReadsAndWritesItsNameAndIndex) {
  // The fields must be appended in the exact order in which LoadFromStream reads them, since
  // nothing in the bytes marks where a field begins.
  vtest::Bytes kBytes;
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // next controller
  vtest::PutU16(kBytes, 0x0048);
  animtest::PutF32s(kBytes, {1, 0, 0, 1});
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // target
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // interpolator
  // The inline name is a 32-bit length followed by that many characters, with no terminator.
  vtest::PutU32(kBytes, 4);
  kBytes.insert(kBytes.end(), {'G', 'l', 'o', 'w'});
  vtest::PutU32(kBytes, 2);           // index
  animtest::StepReader kReader(kBytes, animtest::V20_0_0_5);
  NiPointer<NiFloatsExtraDataController> spController = new NiFloatsExtraDataController;
  spController->LoadFromStream(kReader.Stream());
  // Equal counts show that no field was skipped and none read twice; the values alone could miss
  // an error at the end.
  EXPECT_EQ(kReader.BytesRead(), kBytes.size());
  EXPECT_STREQ(spController->GetExtraDataName(), "Glow");
  EXPECT_EQ(spController->GetFloatsExtraDataIndex(), 2);
  EXPECT_STREQ(spController->GetControllerID(), "Glow[2]");
}

// The first update runs while the node has no Tint. The interpolator is still evaluated, as its
// last time of 0.5 shows, and the missing extra data causes no failure.
TEST(NiColorExtraDataController, WritesTheColourOnlyWhenTheExtraDataWasFound) {
  NiPointer<NiNode> spNode = new NiNode;
  NiPointer<NiColorExtraDataController> spController = ExtraTestRanged(new NiColorExtraDataController("Tint"));
  spController->SetTarget(spNode);
  auto* pkInterp = new NiColorInterpolator(NiColorA(0.1f, 0.2f, 0.3f, 0.4f));
  spController->SetInterpolator(pkInterp);
  spController->Update(0.5f);
  EXPECT_EQ(pkInterp->GetLastTime(), 0.5f);

  auto* pkTint = new NiColorExtraData;
  pkTint->SetName(NiFixedString("Tint"));
  spNode->AddExtraData(pkTint);
  // The name is looked up when the target is set, and Tint was added after that. Clearing the
  // target and setting it again makes the lookup run with Tint in place, so the update at 0.75 has
  // somewhere to write.
  spController->SetTarget(nullptr);
  spController->SetTarget(spNode);
  spController->Update(0.75f);
  EXPECT_EQ(pkTint->GetValue(), NiColorA(0.1f, 0.2f, 0.3f, 0.4f));
  // Interpolators are accepted by the kind of value they produce: colour passes, float does not.
  EXPECT_TRUE(spController->AcceptsInterpolator(pkInterp));
  EXPECT_FALSE(spController->AcceptsInterpolator(new NiFloatInterpolator(1.0f)));
}

// Unlike the visibility file, this one keeps its key data: the interpolator must hold a data
// object, and the colour at time 0 comes from it. The extra data name has to survive the load too.
TEST(NiColorExtraDataController, OldFilesGetAColourInterpolatorOverTheirData) {
  NiNIFStream kStream;
  ASSERT_TRUE(ExtraTestLoad(kStream, "engine/animation/tests/data/old_color_extra_data_controller.nif.hex"))
      << kStream.GetLastErrorMessage();
  auto* pkController = NiDynamicCast<NiColorExtraDataController>(kStream.GetObjectAt(0));
  ASSERT_TRUE(pkController);
  EXPECT_STREQ(pkController->GetExtraDataName(), "Tint");
  auto* pkInterp = NiDynamicCast<NiColorInterpolator>(pkController->GetInterpolator());
  ASSERT_TRUE(pkInterp);
  ASSERT_TRUE(pkInterp->GetData());
  NiColorA kValue;
  ASSERT_TRUE(pkInterp->UpdateColor(0.0f, nullptr, kValue));
  EXPECT_EQ(kValue, NiColorA(1, 0.5f, 0.25f, 1));
}

}  // namespace

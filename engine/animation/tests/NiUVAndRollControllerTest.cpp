// Texture-coordinate animation and the roll controller.
#include <gtest/gtest.h>

#include <cmath>

#include "KeyBuilders.h"
#include "StepStream.h"
#include "engine/animation/NiRollController.h"
#include "engine/animation/NiUVController.h"
#include "engine/scene/NiGeometryData.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriShape.h"
#include "engine/system/NiPoint2.h"
#include "engine/system/NiPointer.h"

namespace {

using Key = NiAnimationKey;

// Two vertices with texture coordinates (0, 0) and (1, 1).
NiTriShape* UVTestShape() {
  auto* pkTexture = new NiPoint2[2]{NiPoint2(0, 0), NiPoint2(1, 1)};
  return new NiTriShape(2, new NiPoint3[2], nullptr, nullptr, pkTexture, 1, 0, 0, nullptr);
}

const NiPoint2* UVsOf(NiTriShape* pkShape) { return pkShape->GetModelData()->GetTextureSet(0); }

// A shape with a controller already attached, and a clock that Apply moves on. The member function
// Key does not hide the alias in Key::LINKEY, because lookup of a name before :: ignores
// functions.
struct UVSetup {
  NiPointer<NiTriShape> spShape = UVTestShape();
  NiPointer<NiUVController> spController = new NiUVController;
  float m_fTime = 0.0f;

  UVSetup() { spController->SetTarget(spShape); }
  void Key(NiUVData::Channel eChannel, float fValue) {
    // Equal values at times 0 and 1 hold the channel constant, so the expected results do not
    // depend on the clock.
    spController->SetKeys(eChannel, animtest::FloatKeys(Key::LINKEY, {{0, fValue}, {1, fValue}}), 2, Key::LINKEY, true);
  }
  void Apply() {
    // The clock must advance on each call, because an unforced update at an unchanged time marks
    // nothing. Update marks the change and UpdateBeforeDraw then rewrites the coordinates.
    spController->Update(m_fTime += 0.25f);
    spController->UpdateBeforeDraw();
  }
};

TEST(NiUVController, AnOffsetMovesUOnly) {
  UVSetup kSetup;
  kSetup.Key(NiUVData::U_OFFSET, 0.25f);
  kSetup.Apply();
  // The offset is subtracted: 0 - 0.25 = -0.25 and 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(UVsOf(kSetup.spShape)[0].x, -0.25f);
  EXPECT_FLOAT_EQ(UVsOf(kSetup.spShape)[1].x, 0.75f);
  EXPECT_FLOAT_EQ(UVsOf(kSetup.spShape)[1].y, 1.0f);
  EXPECT_FALSE(kSetup.spController->IsPending());
}

TEST(NiUVController, TilingScalesAboutTheCentreAndComesBack) {
  UVSetup kSetup;
  kSetup.Key(NiUVData::U_TILING, 2.0f);
  kSetup.Apply();
  // Scaling about 0.5 gives 0.5 + (0 - 0.5) * 2 = -0.5 and 0.5 + (1 - 0.5) * 2 = 1.5.
  EXPECT_FLOAT_EQ(UVsOf(kSetup.spShape)[0].x, -0.5f);
  EXPECT_FLOAT_EQ(UVsOf(kSetup.spShape)[1].x, 1.5f);
  // The coordinates were changed in place, so going back to a tiling of 1 has to scale by 1/2 from
  // the current values: 0.5 + (-0.5 - 0.5) / 2 = 0.
  kSetup.Key(NiUVData::U_TILING, 1.0f);
  kSetup.Apply();
  EXPECT_FLOAT_EQ(UVsOf(kSetup.spShape)[0].x, 0.0f);
  EXPECT_FLOAT_EQ(UVsOf(kSetup.spShape)[1].x, 1.0f);
}

// A tiling of 0 would fold every coordinate into one and make the next
// change divide by 0: that axis is left alone.
TEST(NiUVController, AZeroTilingLeavesItsAxis) {
  UVSetup kSetup;
  kSetup.Key(NiUVData::V_TILING, 0.0f);
  kSetup.Apply();
  EXPECT_FLOAT_EQ(UVsOf(kSetup.spShape)[1].y, 1.0f);
  kSetup.Key(NiUVData::V_TILING, 2.0f);
  kSetup.Apply();
  // The step to 2 is measured from a tiling of 1, as if the 0 had never been set: 0.5 + (1 - 0.5)
  // * 2 = 1.5.
  EXPECT_FLOAT_EQ(UVsOf(kSetup.spShape)[1].y, 1.5f);
}

TEST(NiUVController, UpdatesAtOneTimeMarkOnceUnlessForced) {
  UVSetup kSetup;
  kSetup.Key(NiUVData::U_OFFSET, 0.25f);
  kSetup.spController->Update(0.5f);
  // This clears the pending mark, so a mark seen later can come only from the updates that follow.
  kSetup.spController->UpdateBeforeDraw();
  kSetup.spController->Update(0.5f);
  EXPECT_FALSE(kSetup.spController->IsPending());
  kSetup.spController->SetForceUpdate(true);
  kSetup.spController->Update(0.5f);
  EXPECT_TRUE(kSetup.spController->IsPending());
}

TEST(NiUVController, AMissingTextureSetKeepsTheChangePending) {
  UVSetup kSetup;
  // The shape was built with one texture set, so index 1 does not exist. The change stays pending
  // and set 0 must not be touched in its place.
  kSetup.spController->SetTextureSet(1);
  kSetup.Key(NiUVData::U_OFFSET, 0.25f);
  kSetup.Apply();
  EXPECT_TRUE(kSetup.spController->IsPending());
  EXPECT_FLOAT_EQ(UVsOf(kSetup.spShape)[0].x, 0.0f);
}

TEST(NiUVController, NoKeysLeaveTheWidestEmptyRange) {
  NiPointer<NiUVController> spController = new NiUVController(new NiUVData);
  spController->RecomputeTimeRange();
  // Low starts at the largest float and high at its negative, so low is above high and a first key
  // time would replace both.
  EXPECT_EQ(spController->GetLoKeyTime(), 3.4028235e38f);
  EXPECT_EQ(spController->GetHiKeyTime(), -3.4028235e38f);
}

// Each channel: count, and when above 0 the key type and the keys.
TEST(NiUVData, ReadsOnlyTheKeyTypesOfChannelsWithKeys) {
  vtest::Bytes kBytes;
  vtest::PutU32(kBytes, 1);  // U offset: one linear key
  vtest::PutU32(kBytes, 1);
  // Each key is a time followed by its value.
  animtest::PutF32s(kBytes, {0.0f, 0.5f});
  vtest::PutU32(kBytes, 0);  // V offset: none
  vtest::PutU32(kBytes, 0);  // U tiling: none
  vtest::PutU32(kBytes, 2);  // V tiling: two hold keys
  vtest::PutU32(kBytes, 5);
  animtest::PutF32s(kBytes, {0.0f, 1.0f, 1.0f, 3.0f});
  animtest::StepReader kReader(kBytes, animtest::V20_2_0_8);
  NiPointer<NiUVData> spData = new NiUVData;
  spData->LoadFromStream(kReader.Stream());
  ASSERT_FALSE(kReader.Stream().LoadFailed());
  EXPECT_EQ(kReader.BytesRead(), kBytes.size());
  EXPECT_EQ(spData->GetChannel(NiUVData::U_TILING).GetNumKeys(), 0u);
  EXPECT_EQ(spData->GetChannel(NiUVData::V_TILING).GetKeyType(), Key::HOLDKEY);
  uint32_t uiLast = 0;
  // Time 1.5 lies past the last hold key at 1, so that key's value of 3 stays in force.
  EXPECT_EQ(spData->Evaluate(NiUVData::V_TILING, 1.5f, uiLast), 3.0f);
  // A tiling channel without keys evaluates to 1, which leaves coordinates unscaled.
  EXPECT_EQ(spData->Evaluate(NiUVData::U_TILING, 1.5f, uiLast), 1.0f);
  // Writing gives the same bytes back, so a channel without keys must again be written as a bare
  // count, with no key type.
  EXPECT_EQ(animtest::WrittenBytes([&](NiNIFStream& kStream) { spData->SaveToStream(kStream); }), kBytes);
}

TEST(NiRollController, RollsAboutTheLocalZAxisOncePerTime) {
  NiPointer<NiNode> spNode = new NiNode;
  NiPointer<NiRollController> spController = new NiRollController;
  spController->SetKeys(1, animtest::FloatKeys(Key::LINKEY, {{2.0f, static_cast<float>(M_PI / 2)}}), Key::LINKEY);
  EXPECT_EQ(spController->GetLoKeyTime(), 2.0f);
  EXPECT_EQ(spController->GetHiKeyTime(), 2.0f);
  spController->SetTarget(spNode);
  // Time 1 lies before the single key at 2, and the key's quarter turn is used all the same. Had
  // the second update at this time also turned the node, the roll would be a half turn and entry
  // (0, 1) about 0 instead of -1.
  spController->Update(1.0f);
  spController->Update(1.0f);
  const float aafExpected[3][3] = {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}};
  for (uint32_t r = 0; r < 3; ++r) {
    for (uint32_t c = 0; c < 3; ++c) {
      EXPECT_NEAR(spNode->GetRotate().GetEntry(r, c), aafExpected[r][c], 1e-6f) << r << c;
    }
  }
  spController->SetActive(false);
  // The time is new, so an active controller would turn the node again. The unchanged entry shows
  // that the inactive one did nothing.
  spController->Update(3.0f);
  EXPECT_NEAR(spNode->GetRotate().GetEntry(0, 1), -1.0f, 1e-6f);
}

TEST(NiRollController, ClonesShareTheKeys) {
  NiPointer<NiRollController> spController = new NiRollController;
  spController->SetKeys(1, animtest::FloatKeys(Key::LINKEY, {{0.0f, 1.0f}}), Key::LINKEY);
  NiFloatData* pkData = spController->GetFloatData();
  // Taken before cloning, so the check counts just the one reference that the clone adds.
  const uint32_t uiRefs = pkData->GetRefCount();
  NiPointer<NiRollController> spClone = static_cast<NiRollController*>(spController->Clone());
  EXPECT_EQ(spClone->GetFloatData(), pkData);
  EXPECT_EQ(pkData->GetRefCount(), uiRefs + 1);
}

}  // namespace

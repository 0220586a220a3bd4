/*
 * Checks the starting state of an occluder and its release, the flag arithmetic of billboard
 * nodes, how a screen texture reaches its texturing property, and the setter of a bound. Each test
 * builds its own objects. The first one also compares the global live object count before and
 * after a scope, so it depends on everything created inside being released there.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiRefObject.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/Occluder.h"
#include "engine/system/NiBound.h"
#include "engine/system/NiPointer.h"

namespace {

// Stubs for the two overrides, so that what the test sees of groups, activity and merging comes
// from Occluder itself.
class CountingOccluder : public Occluder {
 public:
  void Update(const NiCamera&) override {}
  int32_t IsOccluded(const NiCamera&, const NiBound&) override { return 0; }
};

}  // namespace

TEST(OccluderTest, ANewOccluderHasNoGroupIsInactiveAndMergesWithoutChange) {
  // Taken before anything is created, because only the difference matters; other objects may
  // already be alive.
  const uint32_t uiLiveBefore = NiRefObject::GetLiveObjectCount();
  {
    NiPointer<CountingOccluder> spOccluder = new CountingOccluder;
    EXPECT_EQ(NiRefObject::GetLiveObjectCount(), uiLiveBefore + 1);
    EXPECT_EQ(spOccluder->GetCullingGroup(), -1);
    EXPECT_FALSE(spOccluder->IsActive());
    NiPointer<NiNode> spNode = new NiNode;
    EXPECT_TRUE(spOccluder->Merge(spNode));
    EXPECT_EQ(spOccluder->GetCullingGroup(), -1);
    EXPECT_FALSE(spOccluder->IsActive());
    EXPECT_STREQ(Occluder::ms_kTypeRecord.GetName(), "Occluder");
    EXPECT_EQ(Occluder::ms_kTypeRecord.GetBase(), &NiObject::ms_kTypeRecord);
  }
  // The node passed to Merge has to be gone as well, so a reference to it that outlived the
  // occluder would show up here.
  EXPECT_EQ(NiRefObject::GetLiveObjectCount(), uiLiveBefore);
}

TEST(OccluderTest, BillboardFlagFieldsKeepTheBitsOutsideTheMask) {
  NiBillboardNode kNode;
  EXPECT_EQ(kNode.GetBillboardFlags(), 9);
  // The field's bits are cleared before the value goes in: 9 & ~7 = 8, then 8 | 2 = 10. Bit 8
  // survives because it lies outside the mask.
  kNode.SetFlagField(2, 7, 0);
  EXPECT_EQ(kNode.GetBillboardFlags(), 10);
  EXPECT_EQ(kNode.GetMode(), NiBillboardNode::RIGID_FACE_CAMERA);

  NiBillboardNode kOther;
  // Clears bit 8 alone: 9 becomes 1, and SetUpdateControllers puts the bit back.
  kOther.SetFlag(false, 8);
  EXPECT_EQ(kOther.GetBillboardFlags(), 1);
  kOther.SetUpdateControllers();
  EXPECT_EQ(kOther.GetBillboardFlags(), 9);
  // The shifted value is not clipped to the mask.
  kOther.SetFlagField(0x12, 7, 0);
  // 9 & ~7 = 8, and 8 | 0x12 = 0x1A. Bit 0x10 got in from outside the mask, so callers must keep
  // the value within its field.
  EXPECT_EQ(kOther.GetBillboardFlags(), 0x1A);
}

TEST(OccluderTest, ScreenTextureGivesItsBaseTextureAndTakesAnApplyMode) {
  NiScreenTexture kBare;
  EXPECT_EQ(kBare.GetTexture(), nullptr);
  kBare.SetApplyMode(NiTexturingProperty::APPLY_MODULATE);  // no property: nothing happens

  NiPointer<NiSourceTexture> spTexture = NiSourceTexture::Create(new NiPixelData(2, 2, NiPixelFormatDesc::FMT_A8R8G8B8, 1),
                                                                 NiTexture::FormatPrefs());
  NiScreenTexture kScreen(spTexture);
  EXPECT_EQ(kScreen.GetTexture(), spTexture);
  // Building from a texture also creates the property, with replace as its apply mode.
  EXPECT_EQ(kScreen.GetTexturingProperty()->GetApplyMode(), NiTexturingProperty::APPLY_REPLACE);
  kScreen.SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  EXPECT_EQ(kScreen.GetTexturingProperty()->GetApplyMode(), NiTexturingProperty::APPLY_MODULATE);
  kScreen.AddChangeFlags(3);
  kScreen.AddChangeFlags(4);
  // Flags accumulate: the second call adds 4 and keeps the earlier 3.
  EXPECT_EQ(kScreen.GetChangeFlags(), 7);
}

TEST(OccluderTest, BoundTakesCentreAndRadius) {
  NiBound kBound;
  kBound.SetCenterAndRadius(NiPoint3(1, 2, 3), 4.5f);
  EXPECT_EQ(kBound.m_kCenter, NiPoint3(1, 2, 3));
  EXPECT_EQ(kBound.m_fRadius, 4.5f);
}

// The flip-book controller: frame choice, the map written, old files.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "StepStream.h"
#include "engine/animation/NiFlipController.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/system/NiPointer.h"

namespace {

// Four frames on the base map of a texturing property.
struct FlipBook {
  NiPointer<NiTexturingProperty> spProperty = new NiTexturingProperty;
  NiPointer<NiFlipController> spController = new NiFlipController;
  NiPointer<NiTexture> aspFrames[4];

  FlipBook() {
    // The map must exist before the first update, because FrameFor reads the texture through
    // GetBaseMap() without a null check. No affected map is chosen here, so the tests that call
    // FrameFor rely on the controller's default being the base map.
    spProperty->SetMapAt(NiTexturingProperty::BASE_INDEX, new NiTexturingProperty::Map);
    spController->SetTarget(spProperty);
    spController->SetLoKeyTime(0.0f);
    // FrameFor moves time on by 1 per call, so this range leaves room for about a hundred calls;
    // the longest test makes eight.
    spController->SetHiKeyTime(100.0f);
    for (uint32_t i = 0; i < 4; ++i) {
      // Each frame is a separate object, which lets FrameFor identify the one shown by comparing
      // pointers.
      aspFrames[i] = new NiSourceTexture;
      spController->SetFrameTexture(i, aspFrames[i]);
    }
  }
  // The frame shown after an update at a new time with the value.
  uint32_t FrameFor(float fValue) {
    spController->SetInterpolator(new NiFloatInterpolator(fValue));
    spController->Update(m_fTime += 1.0f);
    NiTexture* pkShown = spProperty->GetBaseMap()->GetTexture();
    for (uint32_t i = 0; i < 4; ++i) {
      if (aspFrames[i] == pkShown) return i;
    }
    // Reached when the map holds no texture or one that is not among the frames; 99 matches no
    // expected index, so the check fails visibly.
    return 99;
  }
  // Kept between calls so that each update gets a later time than the last.
  float m_fTime = 0.0f;
};

TEST(NiFlipController, ChoosesTheFrameOfTheValue) {
  struct FrameCase {
    float fValue;
    uint32_t uiFrame;
  };
  // A value just short of a whole number counts as that number: 2.995 gives 3, but 2.98 still
  // gives 2. Above the range the last frame is shown. -0.5 gives frame 0, while -2.0 ends at the
  // last frame, as do NaN and 1e20. The order matters for NaN: the case before it shows frame 1,
  // so a skipped update would be noticed.
  const FrameCase akCases[] = {{2.995f, 3},
                               {2.98f, 2},
                               {-0.5f, 0},
                               {-2.0f, 3},
                               {10.0f, 3},
                               {1.0f, 1},
                               {std::numeric_limits<float>::quiet_NaN(), 3},
                               {1e20f, 3}};
  FlipBook kBook;
  for (const FrameCase& kCase : akCases) {
    EXPECT_EQ(kBook.FrameFor(kCase.fValue), kCase.uiFrame) << kCase.fValue;
    EXPECT_EQ(kBook.spController->GetCurrentIndex(), kCase.uiFrame) << kCase.fValue;
  }
}

// Shader maps share one index range with the standard maps, offset by 1024: shader map 2 becomes
// 1024 + 2 = 1026, and the controller ID is that number as text. The base map starts without a
// texture, so finding it still null shows that the write went to the shader map alone.
TEST(NiFlipController, WritesAShaderMapOrNothing) {
  FlipBook kBook;
  kBook.spProperty->SetShaderMapAt(2, new NiTexturingProperty::ShaderMap);
  ASSERT_TRUE(kBook.spController->SetAffectedMap(kBook.spProperty->GetShaderMapAt(2)));
  EXPECT_EQ(kBook.spController->GetAffectedMap(), 1026u);
  EXPECT_STREQ(kBook.spController->GetControllerID(), "1026");
  kBook.spController->SetInterpolator(new NiFloatInterpolator(1.0f));
  kBook.spController->Update(1.0f);
  EXPECT_EQ(kBook.spProperty->GetShaderMapAt(2)->GetTexture(), kBook.aspFrames[1]);
  EXPECT_EQ(kBook.spProperty->GetBaseMap()->GetTexture(), nullptr);

  // 1030 stands for shader map 6, which was not created. The value 2.0 would select frame 2, so
  // shader map 2 still showing frame 1 proves that nothing was written. A map that does not belong
  // to the target property is refused.
  kBook.spController->SetAffectedMapIndex(1030);
  kBook.spController->SetInterpolator(new NiFloatInterpolator(2.0f));
  kBook.spController->Update(2.0f);
  EXPECT_EQ(kBook.spProperty->GetShaderMapAt(2)->GetTexture(), kBook.aspFrames[1]);
  EXPECT_FALSE(kBook.spController->SetAffectedMap(new NiTexturingProperty::Map));
}

// Removal returns the texture taken out, or null for an index outside the array. With three frames
// left the highest index is 2, so the value 5.0 now shows frame 2 instead of 3.
TEST(NiFlipController, RemovingTheLastFrameShrinksTheArray) {
  FlipBook kBook;
  EXPECT_EQ(kBook.spController->RemoveFrameTexture(3), kBook.aspFrames[3]);
  EXPECT_EQ(kBook.spController->GetTextureArraySize(), 3u);
  EXPECT_EQ(kBook.spController->RemoveFrameTexture(9), nullptr);
  EXPECT_EQ(kBook.FrameFor(5.0f), 2u);
}

// Up to 10.1.0.103: the time controller part (no interpolator), then the
// affected map, start time, time per frame and the texture links.
TEST(NiFlipController, OldFilesBuildAStepCurveOfTheFrames) {
  vtest::Bytes kBytes;
  vtest::PutU32(kBytes, 0);           // group
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // next controller
  vtest::PutU16(kBytes, 0x0048);
  animtest::PutF32s(kBytes, {1, 0, 0, 0});
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // target
  vtest::PutU32(kBytes, 0);           // affected map
  animtest::PutF32s(kBytes, {1.0f, 0.5f});
  vtest::PutU32(kBytes, 3);
  // The links are null, so the curve checked below depends on the number of frames and not on the
  // textures.
  for (int i = 0; i < 3; ++i) vtest::PutU32(kBytes, 0xFFFFFFFF);
  animtest::StepReader kReader(kBytes, animtest::V10_1_0_103);
  NiPointer<NiFlipController> spController = new NiFlipController;
  spController->LoadFromStream(kReader.Stream());
  ASSERT_FALSE(kReader.Stream().LoadFailed());
  EXPECT_EQ(kReader.BytesRead(), kBytes.size());
  EXPECT_EQ(spController->GetLoKeyTime(), 1.0f);
  // The end is the start plus one interval per frame: 1.0 + 3 * 0.5 = 2.5.
  EXPECT_EQ(spController->GetHiKeyTime(), 2.5f);
  auto* pkInterp = NiDynamicCast<NiFloatInterpolator>(spController->GetInterpolator());
  ASSERT_TRUE(pkInterp && pkInterp->GetData());
  NiFloatData* pkData = pkInterp->GetData();
  // Three frames give four keys: one where each frame starts, and a closing key at 2.5 that
  // repeats index 2 so that the last frame lasts its full interval. Hold keys keep their value
  // until the next key; at 1.4, for example, the frame is still 0.
  ASSERT_EQ(pkData->GetNumKeys(), 4u);
  EXPECT_EQ(pkData->GetKeyType(), NiAnimationKey::HOLDKEY);
  const float aafKeys[][2] = {{1.0f, 0}, {1.5f, 1}, {2.0f, 2}, {2.5f, 2}};
  for (uint32_t i = 0; i < 4; ++i) {
    auto* pkKey = static_cast<NiFloatKey*>(pkData->GetKeyAt(i));
    EXPECT_EQ(pkKey->m_fTime, aafKeys[i][0]);
    EXPECT_EQ(pkKey->m_fValue, aafKeys[i][1]);
  }
}

// The count is the last field and no links follow it. The load must fail on the count itself and
// leave the array empty, instead of sizing it for 0xFFFFFFFF entries.
TEST(NiFlipController, RefusesATextureCountBeyondTheArray) {
  vtest::Bytes kBytes;
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // next controller
  vtest::PutU16(kBytes, 0x0048);
  animtest::PutF32s(kBytes, {1, 0, 0, 0});
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // target
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // interpolator
  vtest::PutU32(kBytes, 0);           // affected map
  vtest::PutU32(kBytes, 0xFFFFFFFF);
  animtest::StepReader kReader(kBytes, animtest::V20_2_0_8);
  NiPointer<NiFlipController> spController = new NiFlipController;
  spController->LoadFromStream(kReader.Stream());
  EXPECT_TRUE(kReader.Stream().LoadFailed());
  EXPECT_EQ(spController->GetTextureArraySize(), 0u);
}

}  // namespace

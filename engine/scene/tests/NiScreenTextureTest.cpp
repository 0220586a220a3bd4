/*
 * Exercises a screen texture, a list of pixel rectangles drawn with one texturing property, as it
 * is made, drawn, edited, compared and streamed. Rectangles are reached by index, and the tests
 * rely on the order in which they were added. Drawing and release are observed through a renderer
 * that records its calls. The stream test checks the bytes of the block alone first and then a
 * whole file, because the link to the property is resolved only in the second.
 */
#include "engine/scene/NiScreenTexture.h"

#include <gtest/gtest.h>

#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamSteps.h"

namespace {

using scenetest::TestTexture;

const NiColorA kWhite(1.0f, 1.0f, 1.0f, 1.0f);

TEST(NiScreenTexture, MadeOverATextureDrawsItUnblendedAndClamped) {
  NiPointer<TestTexture> spTexture(new TestTexture);
  NiPointer<NiScreenTexture> spScreen(new NiScreenTexture(spTexture));
  NiTexturingProperty* pkProperty = spScreen->GetTexturingProperty();
  ASSERT_NE(pkProperty, nullptr);
  EXPECT_EQ(pkProperty->GetApplyMode(), NiTexturingProperty::APPLY_REPLACE);
  ASSERT_NE(pkProperty->GetBaseMap(), nullptr);
  EXPECT_EQ(pkProperty->GetBaseMap()->GetTexture(), spTexture);
  EXPECT_EQ(pkProperty->GetBaseMap()->GetClampMode(), NiTexturingProperty::CLAMP_S_CLAMP_T);
  EXPECT_EQ(spScreen->GetNumScreenRects(), 0u);
  EXPECT_EQ(spScreen->GetRendererData(), nullptr);
}

TEST(NiScreenTexture, DrawnAndReleasedThroughTheRenderer) {
  NiPointer<scenetest::TestRenderer> spRenderer(new scenetest::TestRenderer);
  NiPointer<NiScreenTexture> spScreen(new NiScreenTexture(nullptr));
  const NiObject* pkScreen = spScreen;
  spScreen->Draw(spRenderer);
  // Drawing without a renderer must do nothing: of the two calls recorded, one is from the draw
  // above and one from the release below.
  spScreen->Draw(nullptr);
  // Drops the last reference, and the object's end reaches the renderer as a purge. pkScreen is
  // used afterwards only as an address.
  spScreen = nullptr;
  ASSERT_EQ(spRenderer->m_kCalls.size(), 2u);
  EXPECT_EQ(spRenderer->m_kCalls[0].m_kOperation, "RenderScreenTexture");
  EXPECT_EQ(spRenderer->m_kCalls[1].m_kOperation, "PurgeScreenTexture");
  EXPECT_EQ(spRenderer->m_kCalls[1].m_pkObject, pkScreen);
}

TEST(NiScreenTexture, RectanglesAreAddedChangedAndRemovedInOrder) {
  NiPointer<NiScreenTexture> spScreen(new NiScreenTexture(nullptr));
  // Capacity doubles when the array is full: 1, 2, 4, and the fifth rectangle takes it from 4 to
  // 8.
  const uint32_t auiCapacities[] = {1, 2, 4, 4, 8};
  for (uint32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(spScreen->AddScreenRect(static_cast<int16_t>(i), -1, 10, 20, 0, 0, kWhite), i);
    EXPECT_EQ(spScreen->GetScreenRectCapacity(), auiCapacities[i]) << i;
  }
  spScreen->GetScreenRect(3).m_usPixWidth = 99;
  spScreen->AddChangeFlags(NiScreenTexture::VERTEX_MASK);
  spScreen->AddChangeFlags(NiScreenTexture::COLOR_MASK);
  EXPECT_EQ(spScreen->GetChangeFlags(), 0x05u);

  // Removing index 2 moves the later rectangles down one, so the one widened to 99 goes from index
  // 3 to 2. Index 7 is past the end and must change nothing.
  spScreen->RemoveScreenRect(2);
  spScreen->RemoveScreenRect(7);
  ASSERT_EQ(spScreen->GetNumScreenRects(), 4u);
  const int16_t asTops[] = {0, 1, 3, 4};
  for (uint32_t i = 0; i < 4; ++i) EXPECT_EQ(spScreen->GetScreenRect(i).m_sPixTop, asTops[i]);
  EXPECT_EQ(spScreen->GetScreenRect(2).m_usPixWidth, 99u);

  spScreen->RemoveAllScreenRects();
  EXPECT_EQ(spScreen->GetNumScreenRects(), 0u);
  // Clearing sets the count to zero but keeps the storage for eight.
  EXPECT_EQ(spScreen->GetScreenRectCapacity(), 8u);
  EXPECT_EQ(spScreen->AddScreenRect(0, 0, 1, 1, 0, 0, kWhite), 0u);
}

TEST(NiScreenTexture, EveryFieldCountsForEquality) {
  NiPointer<NiScreenTexture> spScreen(new NiScreenTexture(nullptr));
  spScreen->AddScreenRect(5, 6, 7, 8, 9, 10, NiColorA(0.1f, 0.2f, 0.3f, 0.4f));
  spScreen->AddChangeFlags(NiScreenTexture::EVERYTHING_MASK);
  NiPointer<NiObject> spClone(spScreen->Clone());
  auto* pkClone = NiDynamicCast<NiScreenTexture>(&*spClone);
  ASSERT_NE(pkClone, nullptr);
  EXPECT_TRUE(pkClone->IsEqual(spScreen));
  // The clone shares the property object, while the rectangle list is its own, which lets the loop
  // below change it alone.
  EXPECT_EQ(pkClone->GetTexturingProperty(), spScreen->GetTexturingProperty());
  EXPECT_EQ(pkClone->GetChangeFlags(), NiScreenTexture::EVERYTHING_MASK);

  // Each entry changes a single field to a value unlike the one set above.
  const std::function<void(NiScreenTexture::ScreenRect&)> akChanges[] = {
      [](NiScreenTexture::ScreenRect& kRect) { kRect.m_sPixTop = -5; },
      [](NiScreenTexture::ScreenRect& kRect) { kRect.m_sPixLeft = 0; },
      [](NiScreenTexture::ScreenRect& kRect) { kRect.m_usPixWidth = 0; },
      [](NiScreenTexture::ScreenRect& kRect) { kRect.m_usPixHeight = 0; },
      [](NiScreenTexture::ScreenRect& kRect) { kRect.m_usTexTop = 0; },
      [](NiScreenTexture::ScreenRect& kRect) { kRect.m_usTexLeft = 0; },
      [](NiScreenTexture::ScreenRect& kRect) { kRect.m_kColor.a = 1.0f; },
  };
  for (const auto& kChange : akChanges) {
    // Put back after each round, so that a failure points to one field alone.
    NiScreenTexture::ScreenRect kSaved = pkClone->GetScreenRect(0);
    kChange(pkClone->GetScreenRect(0));
    EXPECT_FALSE(pkClone->IsEqual(spScreen));
    pkClone->GetScreenRect(0) = kSaved;
  }
  pkClone->AddScreenRect(0, 0, 0, 0, 0, 0, kWhite);
  EXPECT_FALSE(pkClone->IsEqual(spScreen));

  NiPointer<NiScreenTexture> spOther(new NiScreenTexture(nullptr));
  spOther->AddScreenRect(5, 6, 7, 8, 9, 10, NiColorA(0.1f, 0.2f, 0.3f, 0.4f));
  // spOther has its own property object, so the two are equal by the property's values and not by
  // its address.
  EXPECT_TRUE(spOther->IsEqual(spScreen));
  spOther->GetTexturingProperty()->SetApplyMode(NiTexturingProperty::APPLY_DECAL);
  EXPECT_FALSE(spOther->IsEqual(spScreen));
}

TEST(NiScreenTexture, StreamsRectanglesFieldByField) {
  NiPointer<NiScreenTexture> spScreen(new NiScreenTexture(nullptr));
  spScreen->AddScreenRect(-2, 3, 64, 32, 16, 8, NiColorA(1.0f, 0.5f, 0.0f, 0.25f));
  spScreen->AddScreenRect(0, 0, 1, 1, 0, 0, kWhite);
  vtest::Bytes kExpected;
  vtest::PutU32(kExpected, 2);
  // 0xFFFE is -2 in 16 bits. The six fields are followed by four colour floats, 12 + 16 = 28 bytes
  // a rectangle.
  for (uint16_t usValue : {0xFFFE, 3, 64, 32, 16, 8}) vtest::PutU16(kExpected, usValue);
  for (float fValue : {1.0f, 0.5f, 0.0f, 0.25f}) scenetest::PutF32(kExpected, fValue);
  for (uint16_t usValue : {0, 0, 1, 1, 0, 0}) vtest::PutU16(kExpected, usValue);
  for (float fValue : {1.0f, 1.0f, 1.0f, 1.0f}) scenetest::PutF32(kExpected, fValue);
  vtest::PutU32(kExpected, 0xFFFFFFFF);  // the property, unregistered here
  EXPECT_EQ(scenetest::SaveStep(*spScreen), kExpected);

  NiPointer<NiScreenTexture> spLoaded(new NiScreenTexture);
  EXPECT_EQ(scenetest::LoadSteps(*spLoaded, scenetest::CURRENT, kExpected), kExpected.size());
  EXPECT_EQ(spLoaded->GetScreenRect(0), spScreen->GetScreenRect(0));
  EXPECT_EQ(spLoaded->GetScreenRect(1), spScreen->GetScreenRect(1));
  EXPECT_EQ(spLoaded->GetTexturingProperty(), nullptr);

  NiPointer<NiObject> spRoundTrip = scenetest::RoundTrip(spScreen);
  auto* pkRoundTrip = NiDynamicCast<NiScreenTexture>(&*spRoundTrip);
  ASSERT_NE(pkRoundTrip, nullptr);
  EXPECT_TRUE(pkRoundTrip->IsEqual(spScreen));
  EXPECT_NE(pkRoundTrip->GetTexturingProperty(), nullptr);

  vtest::Bytes kDamaged;
  // A thousand rectangles would need 28000 bytes and none follow. The object still held two from
  // the load before, and a failed load has to leave it with none.
  vtest::PutU32(kDamaged, 1000);
  bool bFailed = false;
  scenetest::LoadSteps(*spLoaded, scenetest::CURRENT, kDamaged, &bFailed);
  EXPECT_TRUE(bFailed);
  EXPECT_EQ(spLoaded->GetNumScreenRects(), 0u);
}

}  // namespace

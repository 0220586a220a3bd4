// Rendered cube maps: six square power-of-two buffers and the renderer
// operation that must make their device data.
#include "engine/scene/NiRenderedCubeMap.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/tests/RenderTestClasses.h"

namespace {

constexpr uint32_t RENDERED_FACES = NiRenderedCubeMap::FACE_COUNT;

using CubeRenderer = scenetest::CubeMapRenderer;

TEST(NiRenderedCubeMap, TheSizeMustBeANonZeroPowerOfTwo) {
  NiPointer<CubeRenderer> spRenderer = new CubeRenderer;
  // Zero needs its own check, since the usual bit test n & (n - 1) would let it pass. 96 is 64 +
  // 32, so being a multiple of a large power is not enough.
  for (uint32_t uiSize : {0u, 96u, 100u}) {
    EXPECT_EQ(NiRenderedCubeMap::Create(uiSize, spRenderer), nullptr) << uiSize;
  }
  // The size is checked first: the renderer is not asked about a map that cannot be made.
  EXPECT_TRUE(spRenderer->m_kAsked.empty());

  NiPointer<NiRenderedCubeMap> spCubeMap = NiRenderedCubeMap::Create(128, spRenderer);
  ASSERT_NE(spCubeMap, nullptr);
  // Asked exactly once, with the cube map itself.
  EXPECT_EQ(spRenderer->m_kAsked, (std::vector<const NiTexture*>{spCubeMap}));
  EXPECT_EQ(spCubeMap->GetWidth(), 128u);
  EXPECT_EQ(spCubeMap->GetHeight(), 128u);
  EXPECT_EQ(spCubeMap->GetCurrentFace(), 0u);
  for (uint32_t uiFace = 0; uiFace < RENDERED_FACES; ++uiFace) {
    const Ni2DBuffer* pkFace = spCubeMap->GetFaceBuffer(uiFace);
    ASSERT_NE(pkFace, nullptr) << uiFace;
    EXPECT_EQ(pkFace->GetWidth(), 128u);
    EXPECT_EQ(pkFace->GetHeight(), 128u);
    EXPECT_EQ(pkFace->GetRendererData(), nullptr);
    // Comparing each face with the ones before it covers all pairs, so the six buffers are
    // distinct.
    for (uint32_t uiOther = 0; uiOther < uiFace; ++uiOther) EXPECT_NE(spCubeMap->GetFaceBuffer(uiOther), pkFace);
  }
}

TEST(NiRenderedCubeMap, ARendererMustBeGivenAndMakeTheDeviceData) {
  EXPECT_EQ(NiRenderedCubeMap::Create(64, nullptr), nullptr);
  NiPointer<CubeRenderer> spRenderer = new CubeRenderer;
  spRenderer->m_bAccept = false;
  EXPECT_EQ(NiRenderedCubeMap::Create(64, spRenderer), nullptr);
  // The renderer was asked and said no, unlike in the null case, and the half-made map is not
  // handed out.
  EXPECT_EQ(spRenderer->m_kAsked.size(), 1u);
  spRenderer = nullptr;

  // A renderer without cube maps makes none.
  NiPointer<scenetest::TestRenderer> spPlain = new scenetest::TestRenderer;
  EXPECT_EQ(NiRenderedCubeMap::Create(64, spPlain), nullptr);
}

TEST(NiRenderedCubeMap, SixBuffersAreSharedWhenFaceZeroHasAPowerOfTwoWidth) {
  NiPointer<CubeRenderer> spRenderer = new CubeRenderer;
  NiPointer<Ni2DBuffer> aspFaces[RENDERED_FACES];
  Ni2DBuffer* apkFaces[RENDERED_FACES];
  for (uint32_t i = 0; i < RENDERED_FACES; ++i) {
    // 32 by 16 is not square, yet it is accepted, and the map reports the width and height of face
    // 0.
    aspFaces[i] = Ni2DBuffer::Create(32, 16);
    // The raw array owns nothing; aspFaces keeps the buffers alive.
    apkFaces[i] = aspFaces[i];
  }
  EXPECT_EQ(NiRenderedCubeMap::Create(apkFaces, nullptr), nullptr);
  NiPointer<NiRenderedCubeMap> spCubeMap = NiRenderedCubeMap::Create(apkFaces, spRenderer);
  ASSERT_NE(spCubeMap, nullptr);
  EXPECT_EQ(spCubeMap->GetWidth(), 32u);
  EXPECT_EQ(spCubeMap->GetHeight(), 16u);
  for (uint32_t i = 0; i < RENDERED_FACES; ++i) {
    EXPECT_EQ(spCubeMap->GetFaceBuffer(i), aspFaces[i]);
    // One reference from the test and one from the map, so the faces are shared and not copied.
    EXPECT_EQ(aspFaces[i]->GetRefCount(), 2u);
  }
  // The first index past the last face gives null.
  EXPECT_EQ(spCubeMap->GetFaceBuffer(RENDERED_FACES), nullptr);

  // The resize turns the width of face 0 into 48, which is no power of two. The other five faces
  // are still 32 wide, so face 0 alone causes the refusal.
  aspFaces[0]->SetSize(48, 48);
  EXPECT_EQ(NiRenderedCubeMap::Create(apkFaces, spRenderer), nullptr);
  apkFaces[0] = nullptr;
  EXPECT_EQ(NiRenderedCubeMap::Create(apkFaces, spRenderer), nullptr);
  EXPECT_EQ(aspFaces[1]->GetRefCount(), 2u);  // the failed cube maps held nothing back
}

}  // namespace

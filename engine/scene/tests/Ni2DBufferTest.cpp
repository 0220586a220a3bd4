#include "engine/scene/Ni2DBuffer.h"

#include <gtest/gtest.h>

#include "PixelTestSupport.h"
#include "RenderTestClasses.h"
#include "SceneTestClasses.h"
#include "engine/scene/NiDepthStencilBuffer.h"

namespace {

TEST(Ni2DBuffer, IsCreatedWithASizeAndOptionalRendererData) {
  NiPointer<Ni2DBuffer> spPlain = Ni2DBuffer::Create(64, 32);
  EXPECT_EQ(spPlain->GetWidth(), 64u);
  EXPECT_EQ(spPlain->GetHeight(), 32u);
  EXPECT_EQ(spPlain->GetRendererData(), nullptr);
  spPlain->SetSize(128, 16);
  EXPECT_EQ(spPlain->GetWidth(), 128u);

  NiPointer<Ni2DBuffer::RendererData> spData = new Ni2DBuffer::RendererData;
  EXPECT_EQ(Ni2DBuffer::Create(4, 4, spData), nullptr);
  EXPECT_EQ(Ni2DBuffer::Create(4, 4, nullptr), nullptr);
  spData->SetPixelFormat(&NiPixelFormatDesc::FMT_A8R8G8B8);
  NiPointer<Ni2DBuffer> spBound = Ni2DBuffer::Create(4, 4, spData);
  ASSERT_NE(spBound, nullptr);
  EXPECT_EQ(spBound->GetRendererData(), spData);
  EXPECT_EQ(*spData->GetPixelFormat(), NiPixelFormatDesc::FMT_A8R8G8B8);
  spBound = nullptr;
  EXPECT_EQ(spData->GetRefCount(), 1u);
}

TEST(Ni2DBuffer, StreamsOnlyTheObjectRoot) {
  pixeltest::ScopedLoader kLoader("Ni2DBuffer", &Ni2DBuffer::CreateObject);
  NiPointer<Ni2DBuffer> spBuffer = Ni2DBuffer::Create(8, 8);
  vtest::Bytes kFile = pixeltest::SaveSingle(spBuffer);
  EXPECT_EQ(kFile, pixeltest::NifFile(pixeltest::V20_2_0_8, {{"Ni2DBuffer", {}}}, {0}));
  NiPointer<Ni2DBuffer> spLoaded = pixeltest::RoundTrip<Ni2DBuffer>(spBuffer);
  ASSERT_NE(spLoaded, nullptr);
  EXPECT_EQ(spLoaded->GetWidth(), 0u);
  EXPECT_EQ(scenetest::DebugLines(*spBuffer).back(), "--- Ni2DBuffer ---");
}

TEST(Ni2DBuffer, OnlyDepthStencilBuffersPrepareTheirOwnRendererData) {
  const NiPixelFormatDesc& kFormat = NiPixelFormatDesc::FMT_D24S8;
  NiPointer<Ni2DBuffer> spPlain = Ni2DBuffer::Create(4, 4);
  EXPECT_FALSE(spPlain->PrepareRendererData(kFormat, 0));
  spPlain->SetRendererData(new Ni2DBuffer::RendererData);
  EXPECT_TRUE(spPlain->PrepareRendererData(kFormat, 0));

  NiPointer<NiDepthStencilBuffer> spDepth = new NiDepthStencilBuffer;
  ASSERT_EQ(NiRenderer::GetRenderer(), nullptr);
  EXPECT_TRUE(spDepth->PrepareRendererData(kFormat, 0));

  // With a renderer, its answer decides.
  struct Accepting : scenetest::TestRenderer {
    bool CreateDepthStencilRendererData(NiDepthStencilBuffer* pkBuffer, const NiPixelFormatDesc&,
                                        uint32_t uiMSAAPref) override {
      m_pkAsked = pkBuffer;
      m_uiAskedMSAA = uiMSAAPref;
      return true;
    }
    NiDepthStencilBuffer* m_pkAsked = nullptr;
    uint32_t m_uiAskedMSAA = 0;
  };
  NiPointer<Accepting> spAccepting = new Accepting;
  EXPECT_TRUE(spDepth->PrepareRendererData(kFormat, 4));
  EXPECT_EQ(spAccepting->m_pkAsked, spDepth);
  EXPECT_EQ(spAccepting->m_uiAskedMSAA, 4u);
  spAccepting = nullptr;
  NiPointer<scenetest::TestRenderer> spRefusing = new scenetest::TestRenderer;
  EXPECT_FALSE(spDepth->PrepareRendererData(kFormat, 0));
}

}  // namespace

/*
 * Tests creating, streaming, preparing and copying 2D buffers. Stub renderers stand in for a
 * device: each overrides one or two calls, keeps the arguments it was given and returns a fixed
 * answer, so a test can tell whether a call reached the renderer and whether its result came back
 * unchanged. Constructing a stub is all a test does to make it the current renderer, so the order
 * in which stubs are created and released matters. The cases before the first stub rely on no
 * renderer being set.
 */
#include "engine/scene/Ni2DBuffer.h"

#include <gtest/gtest.h>

#include <string>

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
  // The three-argument form insists on usable data: a RendererData without a pixel format gives no
  // buffer, and neither does an explicit null. Only the two-argument form makes a buffer without
  // data.
  EXPECT_EQ(Ni2DBuffer::Create(4, 4, spData), nullptr);
  EXPECT_EQ(Ni2DBuffer::Create(4, 4, nullptr), nullptr);
  spData->SetPixelFormat(&NiPixelFormatDesc::FMT_A8R8G8B8);
  NiPointer<Ni2DBuffer> spBound = Ni2DBuffer::Create(4, 4, spData);
  ASSERT_NE(spBound, nullptr);
  EXPECT_EQ(spBound->GetRendererData(), spData);
  EXPECT_EQ(*spData->GetPixelFormat(), NiPixelFormatDesc::FMT_A8R8G8B8);
  spBound = nullptr;
  // The buffer held its own reference to the data, so dropping the buffer must bring the count
  // back to the one held by spData.
  EXPECT_EQ(spData->GetRefCount(), 1u);
}

TEST(Ni2DBuffer, StreamsOnlyTheObjectRoot) {
  pixeltest::ScopedLoader kLoader("Ni2DBuffer", &Ni2DBuffer::CreateObject);
  NiPointer<Ni2DBuffer> spBuffer = Ni2DBuffer::Create(8, 8);
  vtest::Bytes kFile = pixeltest::SaveSingle(spBuffer);
  // The block's field list is empty, so the 8x8 size never reaches the file. That is why the
  // loaded buffer reports a width of 0.
  EXPECT_EQ(kFile, pixeltest::NifFile(V20_2_0_8, {{"Ni2DBuffer", {}}}, {0}));
  NiPointer<Ni2DBuffer> spLoaded = pixeltest::RoundTrip<Ni2DBuffer>(spBuffer);
  ASSERT_NE(spLoaded, nullptr);
  EXPECT_EQ(spLoaded->GetWidth(), 0u);
  EXPECT_EQ(scenetest::DebugLines(*spBuffer).back(), "--- Ni2DBuffer ---");
}

TEST(Ni2DBuffer, OnlyDepthStencilBuffersPrepareTheirOwnRendererData) {
  const NiPixelFormatDesc& kFormat = NiPixelFormatDesc::FMT_D24S8;
  NiPointer<Ni2DBuffer> spPlain = Ni2DBuffer::Create(4, 4);
  // A plain buffer prepares nothing itself: the answer is false until renderer data is attached,
  // then true.
  EXPECT_FALSE(spPlain->PrepareRendererData(kFormat, 0));
  spPlain->SetRendererData(new Ni2DBuffer::RendererData);
  EXPECT_TRUE(spPlain->PrepareRendererData(kFormat, 0));

  NiPointer<NiDepthStencilBuffer> spDepth = new NiDepthStencilBuffer;
  // A renderer left over from another test would change the next answer, so the test stops here if
  // one is set.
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
  // Released before the next renderer is constructed, so that the refusing one is the one asked
  // below.
  spAccepting = nullptr;
  NiPointer<scenetest::TestRenderer> spRefusing = new scenetest::TestRenderer;
  EXPECT_FALSE(spDepth->PrepareRendererData(kFormat, 0));
}

// Records what the copies were asked.
class CopyingRenderer : public scenetest::TestRenderer {
 public:
  bool FastCopy(Ni2DBuffer* pkSource, Ni2DBuffer* pkDestination, const NiRect* pkSourceRect, uint32_t uiX,
                uint32_t uiY) override {
    Remember("FastCopy", pkSource, pkDestination, pkSourceRect);
    m_uiX = uiX;
    m_uiY = uiY;
    return m_bResult;
  }
  bool Copy(Ni2DBuffer* pkSource, Ni2DBuffer* pkDestination, const NiRect* pkSourceRect,
            const NiRect* pkDestinationRect, uint32_t uiFilter) override {
    Remember("Copy", pkSource, pkDestination, pkSourceRect);
    m_pkDestinationRect = pkDestinationRect;
    m_uiFilter = uiFilter;
    return m_bResult;
  }

  std::string m_kOperation;
  const Ni2DBuffer* m_pkSource = nullptr;
  const Ni2DBuffer* m_pkDestination = nullptr;
  // The rectangles are kept as pointers, not copied, so the tests can compare addresses and see
  // that the caller's own rectangle was handed on.
  const NiRect* m_pkSourceRect = nullptr;
  const NiRect* m_pkDestinationRect = nullptr;
  uint32_t m_uiX = 0, m_uiY = 0, m_uiFilter = 0;
  bool m_bResult = true;

 private:
  void Remember(const char* pcOperation, const Ni2DBuffer* pkSource, const Ni2DBuffer* pkDestination,
                const NiRect* pkSourceRect) {
    m_kOperation = pcOperation;
    m_pkSource = pkSource;
    m_pkDestination = pkDestination;
    m_pkSourceRect = pkSourceRect;
  }
};

TEST(Ni2DBuffer, CopiesGoThroughTheRendererWhenBothBuffersHaveData) {
  NiPointer<Ni2DBuffer> spSource = Ni2DBuffer::Create(64, 64);
  NiPointer<Ni2DBuffer> spDestination = Ni2DBuffer::Create(32, 32);
  const NiRect kFrom{0, 16, 0, 16};
  const NiRect kTo{8, 24, 8, 24};

  // No renderer, or a buffer without renderer data: nothing is asked.
  spSource->SetRendererData(new Ni2DBuffer::RendererData);
  spDestination->SetRendererData(new Ni2DBuffer::RendererData);
  // Both buffers have data here, so the missing renderer alone makes the copy fail.
  EXPECT_FALSE(spSource->Copy(spDestination, nullptr, nullptr, 0));
  NiPointer<CopyingRenderer> spRenderer = new CopyingRenderer;
  NiPointer<Ni2DBuffer> spBare = Ni2DBuffer::Create(32, 32);
  EXPECT_FALSE(spSource->Copy(spBare, &kFrom, &kTo, 1));
  EXPECT_FALSE(spBare->FastCopy(spDestination, &kFrom, 1, 2));
  EXPECT_FALSE(spSource->FastCopy(nullptr, &kFrom, 1, 2));
  // Still empty after three refused calls: a destination without data, a source without data and a
  // null destination are turned down before the renderer is reached.
  EXPECT_EQ(spRenderer->m_kOperation, "");

  EXPECT_TRUE(spSource->Copy(spDestination, &kFrom, &kTo, 3));
  EXPECT_EQ(spRenderer->m_kOperation, "Copy");
  EXPECT_EQ(spRenderer->m_pkSource, spSource);
  EXPECT_EQ(spRenderer->m_pkDestination, spDestination);
  EXPECT_EQ(spRenderer->m_pkSourceRect, &kFrom);
  EXPECT_EQ(spRenderer->m_pkDestinationRect, &kTo);
  EXPECT_EQ(spRenderer->m_uiFilter, 3u);

  EXPECT_TRUE(spSource->FastCopy(spDestination, nullptr, 5, 6));
  EXPECT_EQ(spRenderer->m_kOperation, "FastCopy");
  // A null source rectangle is passed on as null and not replaced by one of the buffer's full
  // size.
  EXPECT_EQ(spRenderer->m_pkSourceRect, nullptr);
  EXPECT_EQ(spRenderer->m_uiX, 5u);
  EXPECT_EQ(spRenderer->m_uiY, 6u);

  // The renderer's answer is the copy's.
  spRenderer->m_bResult = false;
  EXPECT_FALSE(spSource->Copy(spDestination, nullptr, nullptr, 0));
  EXPECT_FALSE(spSource->FastCopy(spDestination, nullptr, 0, 0));
}

}  // namespace

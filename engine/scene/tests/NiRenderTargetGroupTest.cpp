/*
 * Tests render target groups, which hold a number of colour buffer slots and an optional
 * depth-stencil buffer, and the depth-stencil buffers made for them. Each test works with a
 * TargetRenderer, whose public members set the buffer limit, the default depth buffer and the one
 * depth buffer it refuses. Buffers get their format and multisampling preference from renderer
 * data, so a buffer created without such data has neither. GroupData counts its deletions to show
 * when a group lets go of its own data.
 */
#include "engine/scene/NiRenderTargetGroup.h"

#include <gtest/gtest.h>

#include "engine/scene/NiDepthStencilBuffer.h"
#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/scene/tests/SceneTestClasses.h"

namespace {

using scenetest::ReportCapture;

// A renderer that makes depth-stencil data, offers a default depth buffer
// and refuses one chosen pairing.
class TargetRenderer : public scenetest::TestRenderer {
 public:
  bool IsDepthBufferCompatible(Ni2DBuffer*, NiDepthStencilBuffer* pkDepthBuffer) override {
    // Compares the pointer alone and ignores the colour buffer. While m_pkRefused is null, each
    // real depth buffer is accepted.
    return pkDepthBuffer != m_pkRefused;
  }
  NiDepthStencilBuffer* GetDefaultDepthStencilBuffer() override { return m_spDefaultDepth; }
  const NiPixelFormatDesc* FindClosestDepthStencilFormat(const NiPixelFormatDesc* pkColorFormat, uint32_t,
                                                         uint32_t) override {
    // Offers the same depth format for whatever colour format it is given, but none for a null
    // one, as with a buffer that has no renderer data.
    return pkColorFormat ? &NiPixelFormatDesc::FMT_D24S8 : nullptr;
  }
  using scenetest::TestRenderer::FindClosestDepthStencilFormat;
  uint32_t GetMaxBuffersPerRenderTargetGroup() const override { return m_uiMaxBuffers; }
  bool CreateDepthStencilRendererData(NiDepthStencilBuffer* pkBuffer, const NiPixelFormatDesc& kFormat,
                                      uint32_t uiMSAAPref) override {
    // The data carry the requested format and preference unchanged, so a test can read back from
    // the buffer what the renderer was asked for.
    pkBuffer->SetRendererData(BufferData(kFormat, uiMSAAPref));
    return true;
  }

  // Static, so that ColorBuffer can build data without a renderer. The result is a bare new object
  // that the caller must hand to a buffer.
  static Ni2DBuffer::RendererData* BufferData(const NiPixelFormatDesc& kFormat, uint32_t uiMSAAPref) {
    auto* pkData = new Ni2DBuffer::RendererData;
    pkData->SetPixelFormat(&kFormat);
    pkData->SetMSAAPref(uiMSAAPref);
    return pkData;
  }

  NiPointer<NiDepthStencilBuffer> m_spDefaultDepth;
  // Not an owning reference: the test has to keep the refused buffer alive through another
  // pointer.
  NiDepthStencilBuffer* m_pkRefused = nullptr;
  // Higher than the group's own limit of four, so that limit is what refuses a count of five.
  // Tests lower this value to make the renderer's limit the smaller one.
  uint32_t m_uiMaxBuffers = 8;
};

// A colour buffer with its format and multisampling.
NiPointer<Ni2DBuffer> ColorBuffer(uint32_t uiMSAAPref, uint32_t uiWidth = 256, uint32_t uiHeight = 128) {
  return Ni2DBuffer::Create(uiWidth, uiHeight, TargetRenderer::BufferData(NiPixelFormatDesc::FMT_A8R8G8B8, uiMSAAPref));
}

// Renderer data that count their deletions.
class GroupData : public NiRenderTargetGroup::RendererData {
 public:
  // The counter belongs to the test and must outlive the data, because the destructor writes to
  // it.
  explicit GroupData(int* piDeleted) : m_piDeleted(piDeleted) {}
  ~GroupData() override { ++*m_piDeleted; }
  int* m_piDeleted;
};

// Each test gets a new fixture object and with it a new renderer, so limits and refusals set in
// one test do not carry over to the next.
class NiRenderTargetGroupTest : public ::testing::Test {
 protected:
  NiPointer<TargetRenderer> m_spRenderer{new TargetRenderer};
};

TEST_F(NiRenderTargetGroupTest, CountsAreLimitedByTheRendererAndTheGroup) {
  // Five fails although the renderer allows eight; further down, three fails because the renderer
  // allows two.
  EXPECT_EQ(NiRenderTargetGroup::Create(5, m_spRenderer), nullptr);
  EXPECT_EQ(NiRenderTargetGroup::Create(1, nullptr), nullptr);
  m_spRenderer->m_uiMaxBuffers = 2;
  EXPECT_EQ(NiRenderTargetGroup::Create(3, m_spRenderer), nullptr);
  // Zero slots are allowed. Such a group gives null for slot 0 and fails the multisample check, as
  // it has no first buffer to compare with.
  NiPointer<NiRenderTargetGroup> spEmpty = NiRenderTargetGroup::Create(0u, m_spRenderer);
  ASSERT_NE(spEmpty, nullptr);
  EXPECT_EQ(spEmpty->GetBufferCount(), 0u);
  EXPECT_EQ(spEmpty->GetBuffer(0), nullptr);
  EXPECT_FALSE(spEmpty->CheckMultisampleConsistency());
}

TEST_F(NiRenderTargetGroupTest, AttachingAlwaysDropsTheRendererData) {
  NiPointer<NiRenderTargetGroup> spGroup = NiRenderTargetGroup::Create(1, m_spRenderer);
  NiPointer<Ni2DBuffer> spBuffer = ColorBuffer(0);
  int iDeleted = 0;
  spGroup->SetRendererData(new GroupData(&iDeleted));
  // SetRendererData gave the group ownership of the data, so a change of buffers deletes them. The
  // count then rises by one with each attach call below, whatever the call returns.
  EXPECT_TRUE(spGroup->AttachBuffer(spBuffer, 0));
  EXPECT_EQ(iDeleted, 1);
  EXPECT_EQ(spGroup->GetRendererData(), nullptr);

  spGroup->SetRendererData(new GroupData(&iDeleted));
  EXPECT_TRUE(spGroup->AttachBuffer(spBuffer, 0));  // the same buffer again
  EXPECT_EQ(iDeleted, 2);
  spGroup->SetRendererData(new GroupData(&iDeleted));
  // Slot 1 does not exist in a group of one. The call fails, and the data are gone all the same,
  // so a caller cannot count on them after a refused attach.
  EXPECT_FALSE(spGroup->AttachBuffer(spBuffer, 1));
  EXPECT_EQ(iDeleted, 3);
  spGroup->SetRendererData(new GroupData(&iDeleted));
  // Null is a valid argument here: it leaves the group without a depth buffer and still drops the
  // data.
  EXPECT_TRUE(spGroup->AttachDepthStencilBuffer(nullptr));
  EXPECT_EQ(iDeleted, 4);
  spGroup->SetRendererData(new GroupData(&iDeleted));
  // Releases the last reference, so the group dies and takes its data with it. It also gives up
  // its reference to the colour buffer, which leaves just the test's own.
  spGroup = nullptr;
  EXPECT_EQ(iDeleted, 5);
  EXPECT_EQ(spBuffer->GetRefCount(), 1u);
}

TEST_F(NiRenderTargetGroupTest, SizesAndFormatsOfTheBuffers) {
  NiPointer<NiRenderTargetGroup> spGroup = NiRenderTargetGroup::Create(2, m_spRenderer);
  spGroup->AttachBuffer(ColorBuffer(0, 64, 32), 0);
  spGroup->AttachBuffer(Ni2DBuffer::Create(16, 8), 1);
  // The depth buffer takes its size from the colour buffer in slot 0, which is why 64 by 32 is
  // expected below and not the 16 by 8 of slot 1.
  spGroup->AttachDepthStencilBuffer(NiDepthStencilBuffer::CreateCompatible(spGroup->GetBuffer(0), m_spRenderer));
  EXPECT_EQ(spGroup->GetWidth(0), 64u);
  EXPECT_EQ(spGroup->GetHeight(1), 8u);
  // Slot 2 is past the end; the size is then zero.
  EXPECT_EQ(spGroup->GetWidth(2), 0u);
  ASSERT_NE(spGroup->GetPixelFormat(0), nullptr);
  EXPECT_EQ(*spGroup->GetPixelFormat(0), NiPixelFormatDesc::FMT_A8R8G8B8);
  EXPECT_EQ(spGroup->GetPixelFormat(1), nullptr);  // no renderer data
  EXPECT_EQ(spGroup->GetDepthStencilWidth(), 64u);
  EXPECT_EQ(spGroup->GetDepthStencilHeight(), 32u);
  ASSERT_NE(spGroup->GetDepthStencilPixelFormat(), nullptr);
  EXPECT_EQ(*spGroup->GetDepthStencilPixelFormat(), NiPixelFormatDesc::FMT_D24S8);
  EXPECT_EQ(spGroup->GetBufferRendererData(1), nullptr);
  EXPECT_NE(spGroup->GetDepthStencilRendererData(), nullptr);
}

TEST_F(NiRenderTargetGroupTest, MultisamplingMustMatchAcrossTheBuffers) {
  // The preferences are listed by slot, and their number is also the slot count of the group. The
  // list must not be empty, since the loop below reads its first entry.
  struct Case {
    const char* pcName;
    std::vector<int> kPrefs;  // -1: an empty slot, -2: a buffer without renderer data
    bool bConsistent;
  };
  const Case akCases[] = {
      {"one buffer", {4}, true},
      {"equal", {4, 4, 4}, true},
      {"second differs", {4, 2}, false},
      {"last differs", {0, 0, 0, 8}, false},
      {"empty second slot", {4, -1}, false},
      {"no data counts as 0", {0, -2}, true},
      {"no data against 2", {2, -2}, false},
      {"empty first slot", {-1, 4}, false},
  };
  // The preference in slot 0 is what the others are measured against. For {0, 0, 0, 8} the check
  // has to go on to the last slot to find the mismatch, and for {0, -2} the buffer without data
  // counts as 0 and agrees.
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.pcName);
    // Created anew in each round, so the report count below covers this case alone.
    ReportCapture kReports;
    NiPointer<NiRenderTargetGroup> spGroup =
        NiRenderTargetGroup::Create(static_cast<uint32_t>(kCase.kPrefs.size()), m_spRenderer);
    for (uint32_t i = 0; i < kCase.kPrefs.size(); ++i) {
      int iPref = kCase.kPrefs[i];
      if (iPref == -2) spGroup->AttachBuffer(Ni2DBuffer::Create(256, 128), i);
      if (iPref >= 0) spGroup->AttachBuffer(ColorBuffer(static_cast<uint32_t>(iPref)), i);
    }
    EXPECT_EQ(spGroup->CheckMultisampleConsistency(), kCase.bConsistent);
    // An empty first slot makes the check fail without a report. The other inconsistent cases, an
    // empty later slot included, give one warning.
    bool bMismatchReported = kCase.kPrefs[0] != -1 && !kCase.bConsistent;
    ASSERT_EQ(kReports.Get().size(), bMismatchReported ? 1u : 0u);
    if (bMismatchReported) {
      EXPECT_EQ(kReports.Get()[0], "NiRenderer WARNING: Render target MSAA preferences do not match\n");
    }
  }
}

TEST_F(NiRenderTargetGroupTest, ColourAndDepthBufferMustBeCompatible) {
  NiPointer<Ni2DBuffer> spColor = ColorBuffer(2);
  NiPointer<NiDepthStencilBuffer> spDepth = NiDepthStencilBuffer::CreateCompatible(spColor, m_spRenderer);
  ASSERT_NE(spDepth, nullptr);
  // The preference of the colour buffer is carried over to the depth buffer made for it.
  EXPECT_EQ(spDepth->GetRendererData()->GetMSAAPref(), 2u);

  NiPointer<NiRenderTargetGroup> spGroup = NiRenderTargetGroup::Create(spColor, m_spRenderer, spDepth);
  ASSERT_NE(spGroup, nullptr);
  EXPECT_EQ(spGroup->GetBufferCount(), 1u);
  EXPECT_EQ(spGroup->GetBuffer(0), spColor);
  EXPECT_EQ(spGroup->GetDepthStencilBuffer(), spDepth);

  ReportCapture kReports;
  m_spRenderer->m_pkRefused = spDepth;
  // The refusal makes the whole creation fail; the group is not returned without its depth buffer.
  EXPECT_EQ(NiRenderTargetGroup::Create(spColor, m_spRenderer, spDepth), nullptr);
  EXPECT_EQ(kReports.Get(), std::vector<std::string>{"NiRenderTargetGroup::Create failed due to incompatibility "
                                                     "between color buffer and depth buffer.\n"});
  EXPECT_EQ(NiRenderTargetGroup::Create(nullptr, m_spRenderer, spDepth), nullptr);
  // With a limit of zero even a single colour buffer is too many, and no depth buffer is needed
  // for the failure.
  m_spRenderer->m_uiMaxBuffers = 0;
  EXPECT_EQ(NiRenderTargetGroup::Create(spColor, m_spRenderer, nullptr), nullptr);
}

TEST_F(NiRenderTargetGroupTest, DefaultOrNewDepthBuffer) {
  NiPointer<Ni2DBuffer> spColor = ColorBuffer(0);
  // No default and nothing to be made: no depth buffer at all.
  NiPointer<NiRenderTargetGroup> spGroup = NiRenderTargetGroup::Create(spColor, m_spRenderer, true, false);
  ASSERT_NE(spGroup, nullptr);
  EXPECT_EQ(spGroup->GetDepthStencilBuffer(), nullptr);

  // A new one compatible with the colour buffer.
  spGroup = NiRenderTargetGroup::Create(spColor, m_spRenderer, true, true);
  ASSERT_NE(spGroup->GetDepthStencilBuffer(), nullptr);
  // The group holds the only reference, so the new depth buffer dies with it.
  EXPECT_EQ(spGroup->GetDepthStencilBuffer()->GetRefCount(), 1u);

  // The renderer's default when accepted, a new one when refused.
  m_spRenderer->m_spDefaultDepth = NiDepthStencilBuffer::CreateCompatible(spColor, m_spRenderer);
  spGroup = NiRenderTargetGroup::Create(spColor, m_spRenderer, true, true);
  // The default goes first even though a new buffer is allowed.
  EXPECT_EQ(spGroup->GetDepthStencilBuffer(), m_spRenderer->m_spDefaultDepth);
  m_spRenderer->m_pkRefused = m_spRenderer->m_spDefaultDepth;
  spGroup = NiRenderTargetGroup::Create(spColor, m_spRenderer, true, true);
  ASSERT_NE(spGroup->GetDepthStencilBuffer(), nullptr);
  EXPECT_NE(spGroup->GetDepthStencilBuffer(), m_spRenderer->m_spDefaultDepth);
  // With both flags off the default is not used, although the renderer still has one.
  spGroup = NiRenderTargetGroup::Create(spColor, m_spRenderer, false, false);
  EXPECT_EQ(spGroup->GetDepthStencilBuffer(), nullptr);
}

TEST_F(NiRenderTargetGroupTest, DepthStencilBuffersNeedADepthFormat) {
  // A colour format is turned down although this renderer would make data for whatever format it
  // gets.
  EXPECT_EQ(NiDepthStencilBuffer::Create(64, 64, m_spRenderer, NiPixelFormatDesc::FMT_A8R8G8B8, 0), nullptr);
  NiPointer<NiDepthStencilBuffer> spDepth =
      NiDepthStencilBuffer::Create(64, 32, m_spRenderer, NiPixelFormatDesc::FMT_D16, 4);
  ASSERT_NE(spDepth, nullptr);
  EXPECT_EQ(spDepth->GetHeight(), 32u);
  EXPECT_EQ(*spDepth->GetRendererData()->GetPixelFormat(), NiPixelFormatDesc::FMT_D16);
  // The plain test renderer makes no depth-stencil data, and creation then returns null instead of
  // a buffer without data.
  NiPointer<scenetest::TestRenderer> spRefusing(new scenetest::TestRenderer);
  EXPECT_EQ(NiDepthStencilBuffer::Create(64, 64, spRefusing, NiPixelFormatDesc::FMT_D16, 0), nullptr);
  // No renderer data means no colour format, so there is nothing to match a depth format to.
  NiPointer<Ni2DBuffer> spWithoutFormat = Ni2DBuffer::Create(8, 8);
  EXPECT_EQ(NiDepthStencilBuffer::CreateCompatible(spWithoutFormat, m_spRenderer), nullptr);
}

TEST_F(NiRenderTargetGroupTest, TheCurrentRendererJudgesAGroup) {
  NiPointer<NiRenderTargetGroup> spGroup = NiRenderTargetGroup::Create(1, m_spRenderer);
  EXPECT_TRUE(NiRenderTargetGroup::IsValid(spGroup));
  // IsValid takes no renderer, so its answer depends on the current one. Dropping the fixture's
  // reference removes that renderer, and the same unchanged group is no longer valid.
  m_spRenderer = nullptr;
  EXPECT_FALSE(NiRenderTargetGroup::IsValid(spGroup));
}

}  // namespace

/*
 * Checks what the system description reports about adapters, modes, display formats, multisampling
 * and depth formats, and how the renderer translates its own codes into Direct3D formats and
 * device types. The description tests run on a simulated machine shared by the whole process: a
 * test first sets refusals or masks on it, then calls Describe and queries the result. The format
 * and device type tests at the end call static functions and need no machine.
 */
#include "engine/render/NiDX9SystemDesc.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/render/NiDX9Renderer.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/IDirect3D9.h"

namespace {

// The default stand-in machine, with only the given depth formats.
class SystemDescTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The machine outlives a single test, so it is reset before the interface is created and again
    // on teardown, keeping refusals from leaking into other tests.
    D3D9Machine::Get().Reset();
    m_pkD3D = Direct3DCreate9(D3D_SDK_VERSION);
  }
  void TearDown() override {
    m_pkD3D->Release();
    D3D9Machine::Get().Reset();
  }
  // Refuses every depth format the engine knows except those given. It only adds refusals, so a
  // caller using it repeatedly must clear the old ones first.
  void OnlyDepthFormats(std::set<D3DFORMAT> kKept) {
    for (D3DFORMAT eFormat : NiDX9DisplayFormatDesc::ms_aeDepthFormats) {
      if (!kKept.count(eFormat)) D3D9Machine::Get().m_kRefusedDepthFormats.insert(eFormat);
    }
  }
  NiDX9SystemDesc Describe() { return NiDX9SystemDesc(m_pkD3D, {D3DFMT_X8R8G8B8, 0, D3DFMT_R5G6B5}); }

  IDirect3D9* m_pkD3D = nullptr;
};

TEST_F(SystemDescTest, ModesCollectRefreshRatesPerFormatAndSize) {
  const NiDX9SystemDesc kDesc = Describe();
  ASSERT_EQ(kDesc.GetAdapterCount(), 1u);
  EXPECT_EQ(kDesc.GetAdapter(1), nullptr);
  const NiDX9AdapterDesc& kAdapter = *kDesc.GetAdapter(0);
  ASSERT_EQ(kAdapter.GetModes().size(), 8u);
  // Modes that differ only in refresh rate share one entry, which lists the rates in rising order.
  EXPECT_EQ(kAdapter.GetModes()[0].kRefreshRates, (std::vector<uint32_t>{60, 75, 85}));
  EXPECT_EQ(kAdapter.GetModes()[4].iBitsPerPixel, 16);

  // FindMode replaces the requested rate with the nearest one on offer. From 60, 75 and 85, a
  // request for 70 gives 75 (5 away against 10) and 67 gives 60 (7 against 8), while 1000 ends at
  // 85. Zero is left as zero.
  struct Case {
    uint32_t uiRequested, uiExpected;
  } const akCases[] = {{75, 75}, {0, 0}, {70, 75}, {67, 60}, {1000, 85}};
  for (const Case& kCase : akCases) {
    uint32_t uiRate = kCase.uiRequested;
    ASSERT_NE(kAdapter.FindMode(D3DFMT_X8R8G8B8, 800, 600, uiRate), nullptr);
    EXPECT_EQ(uiRate, kCase.uiExpected) << kCase.uiRequested;
  }
  // Only the rate is matched loosely; a width that is off by one finds no mode.
  uint32_t uiRate = 60;
  EXPECT_EQ(kAdapter.FindMode(D3DFMT_X8R8G8B8, 801, 600, uiRate), nullptr);
}

TEST_F(SystemDescTest, DeviceDescriptionsAndDisplayFormats) {
  // Takes away the only 16-bit format described, so the 16-bit lookup below has to answer 0.
  D3D9Machine::Get().m_kRefusedBackBufferFormats.insert(D3DFMT_R5G6B5);
  // A zero device type in the capabilities is what marks the reference device as unavailable.
  D3D9Machine::Get().m_kAdapters[0].kRefCaps.DeviceType = 0;
  const NiDX9SystemDesc kDesc = Describe();
  const NiDX9DeviceDesc& kHal = *kDesc.GetAdapter(0)->GetHALDevice();
  EXPECT_TRUE(kHal.IsAvailable());
  EXPECT_TRUE(kHal.CanRenderWindowed());
  // The lookup answers with the renderer's frame buffer code, not with a Direct3D format; its
  // first argument asks for windowed use.
  EXPECT_EQ(kHal.FindDisplayFormat(true, 32), NiDX9Renderer::GetFrameBufferFormat(D3DFMT_X8R8G8B8));
  EXPECT_EQ(kHal.FindDisplayFormat(true, 16), 0u);
  EXPECT_FALSE(kDesc.GetAdapter(0)->GetRefDevice()->IsAvailable());
}

// Bit n - 1 of a mask stands for multisample type n, and a type counts only if both target and
// depth format have its bit. Here 0x9 & 0x1 leaves 0x1, so type 1 is the highest and 4 is refused.
TEST_F(SystemDescTest, MultisampleMaskNeedsTargetAndDepthSupport) {
  D3D9Machine& kMachine = D3D9Machine::Get();
  kMachine.m_kMultisampleMasks[D3DFMT_X8R8G8B8] = 0x1 | 0x8;  // non-maskable and 4 samples
  kMachine.m_kMultisampleMasks[D3DFMT_D24S8] = 0x1;
  const NiDX9SystemDesc kDesc = Describe();
  const NiDX9DisplayFormatDesc& kFormat = *kDesc.GetAdapter(0)->GetHALDevice()->GetDisplayFormat(D3DFMT_X8R8G8B8);
  EXPECT_EQ(kFormat.GetMaxMultisampleType(true, D3DFMT_X8R8G8B8, D3DFMT_D24S8), 1u);
  EXPECT_FALSE(kFormat.IsMultisampleSupported(true, 4, D3DFMT_X8R8G8B8, D3DFMT_D24S8));
  // Type 0 means no multisampling, so it needs no bit in the masks.
  EXPECT_TRUE(kFormat.IsMultisampleSupported(true, 0, D3DFMT_X8R8G8B8, D3DFMT_D24S8));
  // The same target reaches type 4 with D16, so the limit above came from the mask of D24S8.
  EXPECT_EQ(kFormat.GetMaxMultisampleType(true, D3DFMT_X8R8G8B8, D3DFMT_D16), 4u);
  EXPECT_EQ(kFormat.GetQualityLevels(true, D3DFMT_X8R8G8B8, D3DFMT_D24S8), 4u);
  EXPECT_EQ(kFormat.GetMaxMultisampleType(true, D3DFMT_A8, D3DFMT_D16), 4u);
  // A compressed format cannot be a render target, so no depth format is accepted with it.
  EXPECT_FALSE(kFormat.IsDepthStencilSupported(true, D3DFMT_DXT1, D3DFMT_D16));
}

// A row asks for depth and stencil bits and names the format that should win among those left. An
// exact match beats a larger format, as with 24/0, where D24X8 wins over D32 and D24S8. With
// nothing supported the answer is D3DFMT_UNKNOWN.
TEST_F(SystemDescTest, DepthStencilChoice) {
  struct Case {
    std::set<D3DFORMAT> kSupported;
    uint32_t uiDepth, uiStencil;
    D3DFORMAT eExpected;
  } const akCases[] = {
      {{D3DFMT_D15S1, D3DFMT_D24S8, D3DFMT_D16}, 16, 1, D3DFMT_D15S1},
      // D24S8 is taken first; D16 is not farther in both depth and
      // stencil, so it replaces it.
      {{D3DFMT_D24S8, D3DFMT_D16}, 16, 1, D3DFMT_D16},
      {{D3DFMT_D32, D3DFMT_D24S8, D3DFMT_D24X8}, 24, 0, D3DFMT_D24X8},
      {{D3DFMT_D32, D3DFMT_D16}, 16, 0, D3DFMT_D16},
      {{D3DFMT_D24X4S4, D3DFMT_D24S8}, 24, 8, D3DFMT_D24S8},
      {{}, 24, 8, D3DFMT_UNKNOWN},
  };
  for (const Case& kCase : akCases) {
    // Refusals from the previous row must go first. The fourth row refuses D24S8, for instance,
    // and the fifth expects it to be chosen.
    D3D9Machine::Get().m_kRefusedDepthFormats.clear();
    OnlyDepthFormats(kCase.kSupported);
    const NiDX9SystemDesc kDesc = Describe();
    const NiDX9DeviceDesc& kHal = *kDesc.GetAdapter(0)->GetHALDevice();
    EXPECT_EQ(kHal.GetDepthStencilFormat(D3DFMT_X8R8G8B8, D3DFMT_X8R8G8B8, kCase.uiDepth, kCase.uiStencil),
              kCase.eExpected)
        << kCase.uiDepth << "/" << kCase.uiStencil;
  }
}

TEST_F(SystemDescTest, DepthChoiceReadsTheFullScreenEntries) {
  // R5G6B5 is usable full screen but not windowed on the desktop: its
  // windowed entries are unsupported, its full-screen ones decide.
  D3D9Machine::Get().m_kRefusedWindowedFormats.insert(D3DFMT_R5G6B5);
  const NiDX9SystemDesc kDesc = Describe();
  const NiDX9DeviceDesc& kHal = *kDesc.GetAdapter(0)->GetHALDevice();
  const NiDX9DisplayFormatDesc* pkFormat = kHal.GetDisplayFormat(D3DFMT_R5G6B5);
  ASSERT_NE(pkFormat, nullptr);
  EXPECT_TRUE(pkFormat->IsFullScreen());
  EXPECT_FALSE(pkFormat->IsWindowed());
  EXPECT_FALSE(pkFormat->IsDepthStencilSupported(true, D3DFMT_R5G6B5, D3DFMT_D16));
  // The windowed query just above refused this very pair, so D16 can only have come from the
  // full-screen entries.
  EXPECT_EQ(kHal.GetDepthStencilFormat(D3DFMT_R5G6B5, D3DFMT_R5G6B5, 16, 0), D3DFMT_D16);
  EXPECT_EQ(kHal.FindDisplayFormat(false, 16), NiDX9Renderer::GetFrameBufferFormat(D3DFMT_R5G6B5));
  EXPECT_EQ(kHal.FindDisplayFormat(true, 16), 0u);
}

TEST(DX9FormatTest, NamesAndSizes) {
  EXPECT_STREQ(NiDX9SystemDesc::GetD3DFormatName(D3DFMT_X8R8G8B8), "D3DFMT_X8R8G8B8");
  EXPECT_STREQ(NiDX9SystemDesc::GetD3DFormatName(D3DFMT_DXT5), "D3DFMT_DXT5");
  EXPECT_STREQ(NiDX9SystemDesc::GetD3DFormatName(999), "UNKNOWN");
  EXPECT_EQ(NiDX9SystemDesc::GetBitsPerPixel(D3DFMT_G16R16), 32);
  EXPECT_EQ(NiDX9SystemDesc::GetBitsPerPixel(D3DFMT_A32B32G32R32F), 128);
  // Zero marks a known format without a size per pixel, such as compressed or vertex data, while
  // -1 marks a number that is no known format.
  EXPECT_EQ(NiDX9SystemDesc::GetBitsPerPixel(D3DFMT_DXT1), 0);
  EXPECT_EQ(NiDX9SystemDesc::GetBitsPerPixel(D3DFMT_VERTEXDATA), 0);
  EXPECT_EQ(NiDX9SystemDesc::GetBitsPerPixel(999), -1);
  EXPECT_EQ(NiDX9SystemDesc::GetBitsPerPixel(37), -1);
  EXPECT_EQ(NiDX9Renderer::GetD3DFormatBits(D3DFMT_R8G8B8), 24u);
  EXPECT_EQ(NiDX9Renderer::GetD3DFormatBits(D3DFMT_DXT1), 0u);
}

// Starts at 1 because 0 is the answer for a format without a code. The round trip also proves that
// no two codes share a format.
TEST(DX9FormatTest, FrameBufferCodesRoundTrip) {
  for (uint32_t uiCode = 1; uiCode < NiDX9Renderer::FBFMT_COUNT; ++uiCode)
    EXPECT_EQ(NiDX9Renderer::GetFrameBufferFormat(NiDX9Renderer::GetD3DFormat(uiCode)), uiCode);
  EXPECT_EQ(NiDX9Renderer::GetFrameBufferFormat(D3DFMT_DXT1), 0u);
  EXPECT_EQ(NiDX9Renderer::GetD3DFormat(18), D3DFMT_UNKNOWN);
  EXPECT_EQ(NiDX9Renderer::DisplayFormatOf(3), D3DFMT_X8R8G8B8);
  EXPECT_EQ(NiDX9Renderer::DisplayFormatOf(11), D3DFMT_X4R4G4B4);
  EXPECT_EQ(NiDX9Renderer::DisplayFormatOf(12), D3DFMT_UNKNOWN);
}

// Codes 0 to 3 select device type 1 and codes 4 to 6 type 2, each with its own vertex processing
// bits.
TEST(DX9FormatTest, DeviceTypeCodes) {
  struct Case {
    uint32_t uiCode, uiType, uiProcessing;
  } const akCases[] = {{0, 1, 0x50}, {1, 1, 0x40}, {2, 1, 0x80}, {3, 1, 0x20}, {4, 2, 0x20}, {5, 2, 0x40}, {6, 2, 0x80}};
  for (const Case& kCase : akCases) {
    // The starting flags have the bits in 0xF0 set, which must be cleared before the chosen ones
    // go in, while the rest survive. 0x1F6 without 0xF0 is 0x106, and code 0 then adds 0x50 to
    // give 0x156.
    uint32_t uiType = 0, uiFlags = 0x1F6;
    ASSERT_TRUE(NiDX9Renderer::SelectDeviceType(kCase.uiCode, uiType, uiFlags));
    EXPECT_EQ(uiType, kCase.uiType);
    EXPECT_EQ(uiFlags, 0x106u | kCase.uiProcessing);
  }
  // An unknown code must fail without touching either output, so both start with values that would
  // show a change.
  uint32_t uiType = 9, uiFlags = 0x44;
  EXPECT_FALSE(NiDX9Renderer::SelectDeviceType(7, uiType, uiFlags));
  EXPECT_EQ(uiType, 9u);
  EXPECT_EQ(uiFlags, 0x44u);
}

}  // namespace

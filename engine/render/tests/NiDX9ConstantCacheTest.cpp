/*
 * Checks the shader constant cache, which keeps register values on the CPU, tracks a dirty range
 * for each register file and sends that range to the device on Flush. Each test builds a cache
 * from chosen device caps, writes registers and compares the calls the test device logged.
 * Log().Forget() comes before a flush so that only the calls of that flush are counted.
 */
#include "engine/render/NiDX9ConstantCache.h"

#include <vector>

#include "engine/system/NiMemory.h"
#include "platform/d3d9/D3D9Caps.h"
#include "platform/d3d9/tests/D3D9TestDevice.h"

namespace {

class ConstantCacheTest : public D3D9DeviceTest {
 protected:
  uint32_t Calls(const char* pcMethod) { return Log().Count(pcMethod); }
  // Arguments of the newest logged call. The log must not be empty, so call it only after
  // something was sent.
  const std::vector<uint32_t>& LastArgs() { return Log().Calls().back().kArgs; }
};

TEST_F(ConstantCacheTest, OneCallPerFileCoversTheDirtyRange) {
  NiDX9ConstantCache kCache(m_pkDevice, D3D9MakeCaps(D3DDEVTYPE_HAL, 0x200, 0x200), false, D3DPS_VERSION(2, 0));
  // Sixteen floats make four registers of four.
  const std::vector<float> kValues(16, 1.5f);
  ASSERT_TRUE(kCache.SetFloats(NiDX9ConstantCache::VERTEX_FLOAT, 4, kValues.data(), 4));
  ASSERT_TRUE(kCache.SetFloats(NiDX9ConstantCache::VERTEX_FLOAT, 10, kValues.data(), 1));
  Log().Forget();
  kCache.Flush(false);
  ASSERT_EQ(Calls("SetVertexShaderConstantF"), 1u);
  // Registers 4 to 7 and 10 merge into one range from 4 to 10: start 4, count 7. The untouched
  // registers 8 and 9 are sent along to save a second call.
  EXPECT_EQ(LastArgs(), (std::vector<uint32_t>{4, 7}));
  EXPECT_EQ(m_pkDevice->State().afVertexConstantsF[10][3], 1.5f);
  // Nothing changed: nothing is sent.
  kCache.Flush(false);
  // The one call is still that of the first flush.
  EXPECT_EQ(Log().Calls().size(), 1u);
}

TEST_F(ConstantCacheTest, CountsFollowTheShaderModels) {
  struct Case {
    uint32_t uiVertex, uiPixel;
    int32_t iVertexFlow, iPixelFlow;
    uint32_t auiCounts[NiDX9ConstantCache::FILE_COUNT];  // VF, PF, VB, PB, VI, PI
  } const akCases[] = {
      {0x101, 0x104, 0, 0, {96, 8, 0, 0, 0, 0}},
      {0x200, 0x200, 0, 0, {256, 32, 0, 0, 16, 16}},
      {0x200, 0x200, 24, 24, {256, 32, 16, 16, 16, 16}},
      {0x300, 0x300, 0, 0, {256, 224, 16, 16, 16, 16}},
  };
  for (const Case& kCase : akCases) {
    D3DCAPS9 kCaps = D3D9MakeCaps(D3DDEVTYPE_HAL, kCase.uiVertex, kCase.uiPixel);
    // Set after D3D9MakeCaps to override its value. Under model 2.0 a nonzero depth raises the
    // boolean registers from 0 to 16; model 3.0 has them even at depth 0.
    kCaps.VS20Caps.DynamicFlowControlDepth = kCase.iVertexFlow;
    kCaps.PS20Caps.DynamicFlowControlDepth = kCase.iPixelFlow;
    NiDX9ConstantCache kCache(m_pkDevice, kCaps, false, kCaps.PixelShaderVersion);
    for (uint32_t i = 0; i < NiDX9ConstantCache::FILE_COUNT; ++i)
      EXPECT_EQ(kCache.GetCount(static_cast<NiDX9ConstantCache::File>(i)), kCase.auiCounts[i])
          << kCase.uiVertex << " file " << i;
  }
  const int32_t aiValues[4] = {1, 2, 3, 4};
  NiDX9ConstantCache kModel1(m_pkDevice, D3D9MakeCaps(D3DDEVTYPE_HAL, 0x101, 0x104), false, D3DPS_VERSION(1, 4));
  // Pixel model 1.4 has no integer or boolean registers, so even index 0 is refused.
  EXPECT_FALSE(kModel1.SetInts(NiDX9ConstantCache::PIXEL_INT, 0, aiValues, 1));
  EXPECT_FALSE(kModel1.SetInts(NiDX9ConstantCache::PIXEL_BOOL, 0, aiValues, 1));
  // Eight pixel float registers: the last one can be cleared, none past it.
  EXPECT_FALSE(kModel1.SetFloats(NiDX9ConstantCache::PIXEL_FLOAT, 8, nullptr, 1));
  EXPECT_TRUE(kModel1.SetFloats(NiDX9ConstantCache::PIXEL_FLOAT, 7, nullptr, 1));
}

TEST_F(ConstantCacheTest, SoftwareConstantsAreDroppedUnderHardwareProcessing) {
  D3DCAPS9 kCaps = D3D9MakeCaps(D3DDEVTYPE_HAL, 0x200, 0x200);
  // With no hardware constants reported, the 8192 registers below can come only from the software
  // setting.
  kCaps.MaxVertexShaderConst = 0;
  NiDX9ConstantCache kCache(m_pkDevice, kCaps, true, D3DPS_VERSION(2, 0));
  EXPECT_TRUE(kCache.HasSoftwareConstants());
  EXPECT_EQ(kCache.GetCount(NiDX9ConstantCache::VERTEX_FLOAT), 8192u);
  const float afValues[4] = {};
  ASSERT_TRUE(kCache.SetFloats(NiDX9ConstantCache::VERTEX_FLOAT, 0, afValues, 1));
  Log().Forget();
  kCache.Flush(false);
  EXPECT_EQ(Calls("SetVertexShaderConstantF"), 0u);
  // The range is marked clean although nothing was sent, so the values are dropped and not kept
  // for a later flush.
  EXPECT_TRUE(kCache.IsClean(NiDX9ConstantCache::VERTEX_FLOAT));
}

TEST_F(ConstantCacheTest, VertexBlocksSaveFromZeroAndRestoreDirty) {
  NiDX9ConstantCache kCache(m_pkDevice, D3D9MakeCaps(D3DDEVTYPE_HAL, 0x200, 0x200), false, D3DPS_VERSION(2, 0));
  const std::vector<float> kValues(16, 2.0f);
  // Makes registers 2 to 5 dirty.
  ASSERT_TRUE(kCache.SetFloats(NiDX9ConstantCache::VERTEX_FLOAT, 2, kValues.data(), 4));
  NiDX9ConstantCache::VertexBlock kBlock;
  ASSERT_TRUE(kCache.SaveVertexBlock(kBlock, false));
  ASSERT_NE(kBlock.pfData, nullptr);
  // A block starts at register 0 whatever the dirty range starts at, so it holds 2 + 4 = 6
  // registers.
  EXPECT_EQ(kBlock.iCount, 6);
  EXPECT_EQ(kBlock.pfData[2 * 4], 2.0f);
  kCache.Flush(false);
  EXPECT_FALSE(kCache.SaveVertexBlock(kBlock, false));  // nothing dirty
  EXPECT_TRUE(kCache.RestoreVertexBlock(kBlock));
  Log().Forget();
  kCache.Flush(false);
  // Restoring marks the whole block dirty, so the flush sends registers 0 to 5.
  EXPECT_EQ(LastArgs(), (std::vector<uint32_t>{0, 6}));

  // A smaller range is written in place; a larger one needs a new block.
  float* pfFirst = kBlock.pfData;
  ASSERT_TRUE(kCache.SetFloats(NiDX9ConstantCache::VERTEX_FLOAT, 0, kValues.data(), 1));
  ASSERT_TRUE(kCache.SaveVertexBlock(kBlock, false));
  EXPECT_EQ(kBlock.pfData, pfFirst);
  EXPECT_EQ(kBlock.iCount, 1);
  ASSERT_TRUE(kCache.SetFloats(NiDX9ConstantCache::VERTEX_FLOAT, 8, kValues.data(), 1));
  ASSERT_TRUE(kCache.SaveVertexBlock(kBlock, false));
  EXPECT_NE(kBlock.pfData, pfFirst);
  // Register 8 is the ninth counted from zero, more than the memory for six can hold.
  EXPECT_EQ(kBlock.iCount, 9);
  // Saving into new memory does not free the old one; the caller owns both and must keep the first
  // pointer to free it.
  NiMemAlignedFree(pfFirst);
  // Leaves the file clean, so the IsClean check below shows that the refused restore marked
  // nothing.
  kCache.Flush(false);

  // 300 registers are more than the 256 this cache has, so the restore is refused as a whole.
  NiDX9ConstantCache::VertexBlock kTooLarge{kBlock.pfData, 300};
  EXPECT_FALSE(kCache.RestoreVertexBlock(kTooLarge));
  EXPECT_TRUE(kCache.IsClean(NiDX9ConstantCache::VERTEX_FLOAT));
  NiMemAlignedFree(kBlock.pfData);
}

}  // namespace

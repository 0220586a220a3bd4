#include "platform/d3d9/D3D9ShaderTranslation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Vertex code of model 2.0: one comment of two words, then the translation
// block written out by hand, then the end token.
std::vector<uint32_t> TranslatedCodeFixture() {
  return {
      0xFFFE0200,              // vs_2_0
      0x0002FFFE, 0x11, 0x22,  // another comment
      0x0014FFFE,              // comment of 20 words
      0x4C475856,              // "VXGL"
      5, 0x33323130, 0x34,     // GLSL "01234"
      0,                       // no failure
      48,                      // block size
      1, 2, 7, 3, 0,           // a float constant: registers 7..9 at offset 0
      1, 3, 4,                 // sampler 3 samples cubes
      1, 5, 1, 4, 0x34636576,  // one input: TEXCOORD1 of type "vec4"
      0,                       // no outputs
      0x0000FFFF,
  };
}

TEST(D3D9ShaderTranslationTest, TheBlockIsReadFieldByField) {
  const std::vector<uint32_t> kCode = TranslatedCodeFixture();
  D3D9ShaderTranslation kTranslation;
  ASSERT_TRUE(D3D9FindShaderTranslation(kCode.data(), kCode.size(), kTranslation));
  EXPECT_EQ(kTranslation.kGlsl, "01234");
  EXPECT_EQ(kTranslation.kFailure, "");
  EXPECT_EQ(kTranslation.uiBlockSize, 48u);
  ASSERT_EQ(kTranslation.kConstants.size(), 1u);
  EXPECT_EQ(kTranslation.kConstants[0].uiSet, uint32_t{D3D9ShaderTranslation::FLOAT_REGISTERS});
  EXPECT_EQ(kTranslation.kConstants[0].uiRegister, 7u);
  EXPECT_EQ(kTranslation.kConstants[0].uiCount, 3u);
  ASSERT_EQ(kTranslation.kSamplers.size(), 1u);
  EXPECT_EQ(kTranslation.kSamplers[0].uiRegister, 3u);
  EXPECT_EQ(kTranslation.kSamplers[0].uiDimension, 4u);
  ASSERT_EQ(kTranslation.kInputs.size(), 1u);
  EXPECT_EQ(kTranslation.kInputs[0].uiUsage, 5u);
  EXPECT_EQ(kTranslation.kInputs[0].uiIndex, 1u);
  EXPECT_EQ(kTranslation.kInputs[0].kType, "vec4");
  EXPECT_TRUE(kTranslation.kOutputs.empty());

  // Written back into the code without the block, the same words.
  std::vector<uint32_t> kBare = {0xFFFE0200, 0x0002FFFE, 0x11, 0x22, 0x0000FFFF};
  D3D9AddShaderTranslation(kBare, kTranslation);
  EXPECT_EQ(kBare, kCode);
  // And once more: the block is replaced, not repeated.
  D3D9AddShaderTranslation(kBare, kTranslation);
  EXPECT_EQ(kBare, kCode);
}

TEST(D3D9ShaderTranslationTest, BrokenOrMissingBlocksAreNotRead) {
  D3D9ShaderTranslation kTranslation;
  const std::vector<uint32_t> kForeign = {0xFFFF0200, 0x0001FFFE, 0x12345678, 0x0000FFFF};
  EXPECT_FALSE(D3D9FindShaderTranslation(kForeign.data(), kForeign.size(), kTranslation));
  // A text longer than its block.
  std::vector<uint32_t> kLong = TranslatedCodeFixture();
  kLong[6] = 1000;
  EXPECT_FALSE(D3D9FindShaderTranslation(kLong.data(), kLong.size(), kTranslation));
  // A count of constants past the end of the block.
  std::vector<uint32_t> kMany = TranslatedCodeFixture();
  kMany[11] = 0x10000000;
  EXPECT_FALSE(D3D9FindShaderTranslation(kMany.data(), kMany.size(), kTranslation));
  // A comment claiming more words than the code has.
  std::vector<uint32_t> kCut = TranslatedCodeFixture();
  kCut.resize(12);
  EXPECT_FALSE(D3D9FindShaderTranslation(kCut.data(), kCut.size(), kTranslation));
}

TEST(D3D9ShaderTranslationTest, ValuesBetweenStagesHaveOneLocationEach) {
  struct Case {
    uint32_t uiUsage, uiIndex;
    int32_t iLocation;
  };
  const Case akVaryingCases[] = {
      {5, 0, 0}, {5, 15, 15}, {5, 16, -1},  // TEXCOORD
      {10, 0, 16}, {10, 1, 17}, {10, 2, -1},  // COLOR
      {11, 0, 18}, {0, 0, 19}, {0, 1, -1},    // FOG, POSITION
      {9, 0, -1}, {99, 0, -1},                // POSITIONT, unknown
  };
  for (const Case& kCase : akVaryingCases)
    EXPECT_EQ(D3D9VaryingLocation(kCase.uiUsage, kCase.uiIndex), kCase.iLocation) << kCase.uiUsage << " " << kCase.uiIndex;
  EXPECT_EQ(D3D9VaryingName(true, 5, 1), "VaelornOut_TEXCOORD1");
  EXPECT_EQ(D3D9VaryingName(false, 10, 0), "VaelornIn_COLOR0");
}

}  // namespace

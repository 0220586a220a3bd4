#include "platform/d3d9/D3D9Fvf.h"

#include <gtest/gtest.h>

#include "platform/d3d9/D3D9Types.h"

namespace {

TEST(D3D9FvfTest, VertexSizesFollowTheFormatBits) {
  struct Case {
    uint32_t uiFVF, uiSize;
  };
  const Case akFvfSizeCases[] = {
      {D3DFVF_XYZ, 12},
      {D3DFVF_XYZRHW | D3DFVF_DIFFUSE, 20},
      {D3DFVF_XYZB1, 16},
      {D3DFVF_XYZB3 | D3DFVF_NORMAL, 36},
      {D3DFVF_XYZB5, 32},
      {D3DFVF_XYZB3 | (1u << D3DFVF_TEXCOUNT_SHIFT), 32},
      {D3DFVF_XYZ | (2u << D3DFVF_TEXCOUNT_SHIFT) | (1u << 18), 32},  // second set of three floats
      {0, 0},
  };
  for (const Case& kCase : akFvfSizeCases) EXPECT_EQ(D3D9FvfSize(kCase.uiFVF), kCase.uiSize) << kCase.uiFVF;
}

}  // namespace

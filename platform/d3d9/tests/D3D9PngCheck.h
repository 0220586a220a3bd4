#pragma once
// Whether a saved PNG file shows a colour surface pixel for pixel, decoded
// by libpng: a channel swap, a flip or a wrong size fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/d3d9/D3D9Format.h"
#include "platform/d3d9/D3D9PixelPacking.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "testing/PngImage.h"

inline ::testing::AssertionResult D3D9PngShowsSurface(const std::string& kPath, const IDirect3DSurface9& kSurface) {
  vtest::PngImage kImage;
  std::string kError;
  if (!vtest::ReadPng(kPath, kImage, kError)) return ::testing::AssertionFailure() << kPath << ": " << kError;
  const D3DSURFACE_DESC& kDesc = kSurface.Desc();
  if (kImage.uiWidth != kDesc.Width || kImage.uiHeight != kDesc.Height)
    return ::testing::AssertionFailure() << "the file is " << kImage.uiWidth << "x" << kImage.uiHeight;
  const uint32_t uiBytes = D3D9FormatBits(kDesc.Format) / 8;
  for (uint32_t y = 0; y < kDesc.Height; ++y) {
    for (uint32_t x = 0; x < kDesc.Width; ++x) {
      D3DCOLOR uiColour = 0;
      D3D9UnpackColour(kDesc.Format, kSurface.Bits() + y * kSurface.Pitch() + x * uiBytes, uiColour);
      if (kImage.At(x, y) == uiColour) continue;
      char acText[96];
      std::snprintf(acText, sizeof(acText), "pixel (%u, %u) is 0x%08X in the file, 0x%08X on the surface", x, y,
                    kImage.At(x, y), uiColour);
      return ::testing::AssertionFailure() << acText;
    }
  }
  return ::testing::AssertionSuccess();
}

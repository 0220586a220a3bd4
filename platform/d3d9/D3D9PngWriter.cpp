/*
 * Turns a surface's pixels into an 8-bit RGBA PNG through libpng. D3D9SavePng only unwraps a
 * surface for D3D9SavePngPixels, which converts the whole image in memory before it opens the
 * file, so an unsupported format leaves no file behind.
 */
#include "platform/d3d9/D3D9PngWriter.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/d3d9/D3D9Format.h"
#include "platform/d3d9/D3D9PixelPacking.h"
#include "platform/d3d9/IDirect3DSurface9.h"

namespace {

bool WritePng(FILE* pkFile, uint32_t uiWidth, uint32_t uiHeight, std::vector<png_bytep>& kRows) {
  png_structp pkPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!pkPng) return false;
  png_infop pkInfo = png_create_info_struct(pkPng);
  // libpng reports errors by jumping back to this point, so it has to be set before the first call
  // that writes. The rows belong to the caller, so the jump skips no destructor in this function.
  if (!pkInfo || setjmp(png_jmpbuf(pkPng))) {
    png_destroy_write_struct(&pkPng, pkInfo ? &pkInfo : nullptr);
    return false;
  }
  png_init_io(pkPng, pkFile);
  png_set_IHDR(pkPng, pkInfo, uiWidth, uiHeight, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_rows(pkPng, pkInfo, kRows.data());
  png_write_png(pkPng, pkInfo, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&pkPng, &pkInfo);
  return true;
}

}  // namespace

bool D3D9SavePng(const IDirect3DSurface9& kSurface, const std::string& kPath) {
  return D3D9SavePngPixels(kSurface.Desc(), kSurface.Bits(), kSurface.Pitch(), kPath);
}

bool D3D9SavePngPixels(const D3DSURFACE_DESC& kDesc, const uint8_t* pucBits, uint32_t uiPitch,
                       const std::string& kPath) {
  // This test also lets the loop below ignore the result of D3D9UnpackColour.
  if (!D3D9CanPackColour(kDesc.Format)) return false;
  const uint32_t uiBytes = D3D9FormatBits(kDesc.Format) / 8;
  std::vector<uint8_t> kPixels(static_cast<size_t>(kDesc.Width) * kDesc.Height * 4);
  std::vector<png_bytep> kRows(kDesc.Height);
  for (uint32_t y = 0; y < kDesc.Height; ++y) {
    uint8_t* pucOut = kPixels.data() + static_cast<size_t>(y) * kDesc.Width * 4;
    // Rows point into kPixels, which must therefore neither be resized nor freed before WritePng
    // returns.
    kRows[y] = pucOut;
    const uint8_t* pucIn = pucBits + static_cast<size_t>(y) * uiPitch;
    for (uint32_t x = 0; x < kDesc.Width; ++x, pucOut += 4) {
      D3DCOLOR uiColour = 0;
      D3D9UnpackColour(kDesc.Format, pucIn + static_cast<size_t>(x) * uiBytes, uiColour);
      pucOut[0] = static_cast<uint8_t>(uiColour >> 16);
      pucOut[1] = static_cast<uint8_t>(uiColour >> 8);
      pucOut[2] = static_cast<uint8_t>(uiColour);
      pucOut[3] = static_cast<uint8_t>(uiColour >> 24);
    }
  }
  FILE* pkFile = std::fopen(kPath.c_str(), "wb");
  if (!pkFile) return false;
  const bool bWritten = WritePng(pkFile, kDesc.Width, kDesc.Height, kRows);
  // Closing comes first so the file is closed even after a failed write, and its result counts
  // because buffered data may fail to reach the disk only then.
  return std::fclose(pkFile) == 0 && bWritten;
}

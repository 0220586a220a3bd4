#pragma once
// Fills a rectangle of a surface's pixels with what a clear writes: every
// frame clears whole targets, too many pixels for a call each.
#include <cstdint>

// The rectangle's place in pixels and a pixel's size in bytes (at most 16).
struct D3D9FillArea {
  uint8_t* pucBits;
  uint32_t uiPitch;
  uint32_t uiLeft, uiTop, uiRight, uiBottom;
  uint32_t uiBytes;
};

// Each byte i of each pixel becomes (byte & aucKeep[i]) | aucSet[i]: the
// bits the clear keeps and those it sets.
void D3D9FillPixels(const D3D9FillArea& kArea, const uint8_t* pucKeep, const uint8_t* pucSet);

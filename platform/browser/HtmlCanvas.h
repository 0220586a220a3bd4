#pragma once
// The picture a page is drawn into: pixels 0xAARRGGBB, rows top to bottom,
// always opaque. Every fill blends by the colour's alpha and keeps to the
// current clip, a stack of rectangles intersected with the picture.
#include <cstdint>
#include <vector>

class HtmlCanvas {
 public:
  struct Rect {
    int32_t iX = 0;
    int32_t iY = 0;
    int32_t iWidth = 0;
    int32_t iHeight = 0;
  };

  // Sides outside 1..kLargestSide give an empty canvas.
  static constexpr int32_t kLargestSide = 4096;
  // An empty page's colour.
  static constexpr uint32_t kWhite = 0xFFFFFFFFu;

  void Reset(int32_t iWidth, int32_t iHeight, uint32_t uiColour);
  void Fill(const Rect& kRect, uint32_t uiColour);
  // One pixel covered by the share 0..255 of the colour.
  void Blend(int32_t iX, int32_t iY, uint32_t uiColour, uint32_t uiCoverage);
  void PushClip(const Rect& kRect) { m_kClips.push_back(kRect); }
  void PopClip() {
    if (!m_kClips.empty()) m_kClips.pop_back();
  }

  int32_t Width() const { return m_iWidth; }
  int32_t Height() const { return m_iHeight; }
  const std::vector<uint32_t>& Pixels() const { return m_kPixels; }

 private:
  // The part of the rectangle inside the picture and every clip.
  Rect Clipped(const Rect& kRect) const;
  // A pixel known to be inside.
  void Put(int32_t iX, int32_t iY, uint32_t uiColour, uint32_t uiCoverage);

  int32_t m_iWidth = 0;
  int32_t m_iHeight = 0;
  std::vector<uint32_t> m_kPixels;
  std::vector<Rect> m_kClips;
};

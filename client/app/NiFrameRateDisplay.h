#pragma once
// A debug overlay: the frame rate as three digits in the top-left corner,
// drawn from a built-in 8 x 16 font through screen elements, with simple
// frame-time statistics.
#include <cstdint>
#include <vector>

#include "engine/system/NiPointer.h"

class NiMaterialProperty;
class NiRenderTargetGroup;
class NiScreenElements;

class NiFrameRateDisplay {
 public:
  static constexpr uint32_t RING_SIZE = 20;
  static constexpr uint32_t GLYPH_BLANK = 10;

  NiFrameRateDisplay();
  ~NiFrameRateDisplay();
  NiFrameRateDisplay(const NiFrameRateDisplay&) = delete;
  NiFrameRateDisplay& operator=(const NiFrameRateDisplay&) = delete;

  // Resets everything; when shown, makes the geometry for the target (the
  // renderer's default target when null).
  void Init(bool bShown, uint32_t uiHistogramSize, NiRenderTargetGroup* pkTarget);
  // Once a frame: the engine clock's time.
  void TakeSample();
  // A sample at a given time; for tests and the frame.
  void TakeSampleAt(float fTime);
  // Once a frame, after the sample: the digits follow the rate.
  void Update();
  void Release();

  NiScreenElements* GetElements() const { return m_spElements; }
  uint32_t GetFrameRate() const { return m_uiFrameRate; }
  int32_t GetLastShownRate() const { return m_iLastShownRate; }
  uint32_t GetSampleCount() const { return m_uiSampleCount; }
  float GetShortestFrame() const { return m_fShortest; }
  float GetLongestFrame() const { return m_fLongest; }
  float GetTimeSum() const { return m_fTimeSum; }
  const std::vector<uint32_t>& GetHistogram() const { return m_kHistogram; }
  // The glyph each digit shows (GLYPH_BLANK for a blank).
  uint32_t GetGlyph(uint32_t uiDigit) const { return m_auiGlyphs[uiDigit % 3]; }
  // The built-in font: 16 rows of 8 bits per glyph, digits 0-9 then blank.
  static const uint8_t* FontRows();

 private:
  void MakeGeometry();
  void TargetSize(float& fWidth, float& fHeight) const;

  NiPointer<NiScreenElements> m_spElements;
  int32_t m_aiRectangles[3] = {};
  bool m_bShown = false;
  uint32_t m_uiFrameRate = 0;
  int32_t m_iLastShownRate = -1;
  uint32_t m_uiSampleCount = 0;
  float m_fTimeSum = 0.0f;
  float m_fSquareSum = 0.0f;
  bool m_bFirstSample = true;
  float m_fFirstTime = 0.0f;
  float m_fLastTime = 0.0f;
  float m_afRing[RING_SIZE] = {};
  uint32_t m_uiRingIndex = 0;
  float m_fShortest = 100000.0f;
  float m_fLongest = -100000.0f;
  std::vector<uint32_t> m_kHistogram;
  float m_fX = 8.0f;
  float m_fY = 8.0f;
  float m_fGlyphHeight = 0.0f;
  NiRenderTargetGroup* m_pkTarget = nullptr;
  uint16_t m_usDigitGap = 3;
  NiPointer<NiMaterialProperty> m_spMaterial;
  uint32_t m_auiGlyphs[3] = {GLYPH_BLANK, GLYPH_BLANK, GLYPH_BLANK};
};

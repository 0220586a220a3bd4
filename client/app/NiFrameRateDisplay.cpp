/*
 * Measures the frame rate from timestamps and draws it as three textured digits. Init resets the
 * statistics and, when shown, builds the font texture and one rectangle per digit. After that each
 * frame takes a sample first and then calls Update, which touches the geometry only when the
 * rounded rate differs from the one last shown. Sampling does not depend on the digits being
 * shown, so the rate, the extremes and the histogram can be read without any geometry.
 */
#include "client/app/NiFrameRateDisplay.h"

#include <cstring>

#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiPoint2.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiSystemClock.h"

namespace {

constexpr uint32_t kGlyphWidth = 8;
constexpr uint32_t kGlyphRows = 16;
constexpr uint32_t kFontRowCount = 176;
// The 176 font rows (11 glyphs of 16) fill the top of a 256-row texture, a power of two; the rows
// below them stay clear.
constexpr uint32_t kFontTextureHeight = 256;

// Digits 0-9, then a blank glyph; the most significant bit is leftmost.
constexpr uint8_t kFrameRateFont[kFontRowCount] = {
    60,  126, 231, 195, 195, 195, 195, 195, 195, 195, 195, 195, 195, 231, 126, 60,   // 0
    24,  56,  120, 24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  126, 126,  // 1
    60,  126, 231, 195, 3,   7,   14,  28,  56,  112, 224, 192, 192, 192, 255, 255,  // 2
    60,  126, 231, 195, 3,   3,   14,  30,  15,  3,   3,   3,   195, 231, 126, 60,   // 3
    6,   14,  30,  54,  102, 198, 198, 255, 255, 6,   6,   6,   6,   6,   6,   6,    // 4
    255, 255, 192, 192, 192, 252, 254, 7,   3,   3,   3,   3,   195, 231, 126, 60,   // 5
    60,  126, 231, 192, 192, 192, 252, 254, 231, 195, 195, 195, 195, 231, 126, 60,   // 6
    255, 255, 3,   3,   7,   6,   14,  12,  28,  24,  24,  56,  48,  48,  48,  48,   // 7
    60,  126, 231, 195, 195, 231, 126, 60,  126, 231, 195, 195, 195, 231, 126, 60,   // 8
    60,  126, 231, 195, 195, 195, 231, 127, 63,  3,   3,   3,   195, 231, 126, 60,   // 9
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    // blank
};

}  // namespace

const uint8_t* NiFrameRateDisplay::FontRows() { return kFrameRateFont; }

// The material is made once here and attached again by each MakeGeometry, so it outlives the
// elements that Init drops.
NiFrameRateDisplay::NiFrameRateDisplay() : m_spMaterial(new NiMaterialProperty) {
  m_spMaterial->SetEmittance(NiColor(0.0f, 0.0f, 0.8f));
  m_spMaterial->SetAlpha(0.8f);
  Init(false, 0, nullptr);
}

NiFrameRateDisplay::~NiFrameRateDisplay() { Release(); }

// Falls back to 1 by 1 when there is no target, no renderer or an empty size, because the callers
// divide by both results.
void NiFrameRateDisplay::TargetSize(float& fWidth, float& fHeight) const {
  NiRenderTargetGroup* pkTarget = m_pkTarget;
  NiRenderer* pkRenderer = NiRenderer::GetRenderer();
  if (!pkTarget && pkRenderer) pkTarget = pkRenderer->GetDefaultRenderTargetGroup();
  fWidth = pkTarget ? static_cast<float>(pkTarget->GetWidth(0)) : 1.0f;
  fHeight = pkTarget ? static_cast<float>(pkTarget->GetHeight(0)) : 1.0f;
  if (fWidth <= 0.0f) fWidth = 1.0f;
  if (fHeight <= 0.0f) fHeight = 1.0f;
}

void NiFrameRateDisplay::Init(bool bShown, uint32_t uiHistogramSize, NiRenderTargetGroup* pkTarget) {
  // Stored before MakeGeometry, which reads it through TargetSize. It is a plain pointer, so the
  // target must stay alive while the digits are shown.
  m_pkTarget = pkTarget;
  if (m_bShown) m_spElements = nullptr;
  if (bShown) MakeGeometry();
  m_kHistogram.assign(uiHistogramSize, 0);
  m_bShown = bShown;
  m_uiSampleCount = 0;
  m_fTimeSum = m_fSquareSum = 0.0f;
  m_bFirstSample = true;
  m_fFirstTime = m_fLastTime = 0.0f;
  m_uiRingIndex = 0;
  // No real rate is -1, so the next Update fills in the digits even when the rate is still 0.
  m_iLastShownRate = -1;
  m_uiFrameRate = 0;
  // Both extremes start far outside normal frame times, so the first interval replaces them.
  m_fShortest = 100000.0f;
  m_fLongest = -100000.0f;
}

void NiFrameRateDisplay::MakeGeometry() {
  NiPointer<NiPixelData> spPixels =
      new NiPixelData(kGlyphWidth, kFontTextureHeight, NiPixelFormatDesc::FMT_A8B8G8R8, 1);
  uint8_t* pucPixels = spPixels->GetPixels();
  std::memset(pucPixels, 0, kGlyphWidth * kFontTextureHeight * 4);
  for (uint32_t uiRow = 0; uiRow < kFontRowCount; ++uiRow) {
    for (uint32_t uiColumn = 0; uiColumn < kGlyphWidth; ++uiColumn) {
      // The highest bit is column 0: a row byte of 24 (binary 00011000) sets columns 3 and 4.
      if (!(kFrameRateFont[uiRow] & (0x80 >> uiColumn))) continue;
      // Set pixels become opaque white, so modulation leaves the material's colour unchanged; the
      // others keep alpha 0 and blend away.
      std::memset(pucPixels + (uiRow * kGlyphWidth + uiColumn) * 4, 255, 4);
    }
  }
  m_fGlyphHeight = static_cast<float>(kGlyphRows) / static_cast<float>(kFontTextureHeight);
  float fWidth, fHeight;
  TargetSize(fWidth, fHeight);
  auto* pkData = new NiScreenElementsData(false, false, 1, 3, 1, 12, 1, 6, 1);
  m_spElements = new NiScreenElements(pkData);
  for (uint32_t j = 0; j < 3; ++j) {
    m_aiRectangles[j] = pkData->Insert(4);
    // Places and sizes are fractions of the target. With a gap of 3 the digits start at pixels 0,
    // 11 and 22, each divided by the target width.
    pkData->SetRectangle(m_aiRectangles[j], static_cast<float>(j * (kGlyphWidth + m_usDigitGap)) / fWidth, 0.0f,
                         static_cast<float>(kGlyphWidth) / fWidth, static_cast<float>(kGlyphRows) / fHeight);
    // A placeholder: Update assigns the real glyph area once it has a rate to show.
    pkData->SetTextures(m_aiRectangles[j], 0, 0.0f, 0.0f, 0.0f, 0.0f);
  }
  auto* pkTexturing = new NiTexturingProperty(spPixels);
  pkTexturing->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  pkTexturing->SetBaseClampMode(NiTexturingProperty::CLAMP_S_CLAMP_T);
  // Without filtering the glyph edges stay sharp and rows of the neighbouring glyph do not bleed
  // in.
  pkTexturing->SetBaseFilterMode(NiTexturingProperty::FILTER_NEAREST);
  auto* pkVertexColor = new NiVertexColorProperty;
  pkVertexColor->SetSourceMode(NiVertexColorProperty::SOURCE_IGNORE);
  // Only the emittance counts, so scene lights do not change the colour of the digits.
  pkVertexColor->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
  auto* pkAlpha = new NiAlphaProperty;
  pkAlpha->SetAlphaBlending(true);
  pkAlpha->SetAlphaTesting(false);
  pkAlpha->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
  pkAlpha->SetDestBlendMode(NiAlphaProperty::ALPHA_INVSRCALPHA);
  m_spElements->AttachProperty(pkTexturing);
  m_spElements->AttachProperty(pkVertexColor);
  m_spElements->AttachProperty(pkAlpha);
  m_spElements->AttachProperty(m_spMaterial);
  m_spElements->UpdateProperties();
  m_spElements->UpdateEffects();
  m_spElements->Update(0.0f);
}

void NiFrameRateDisplay::TakeSample() { TakeSampleAt(NiSystemSeconds()); }

void NiFrameRateDisplay::TakeSampleAt(float fTime) {
  // The first call only sets the starting time, since an interval needs two. It is neither counted
  // nor put in the ring.
  if (m_bFirstSample) {
    m_bFirstSample = false;
    m_fFirstTime = m_fLastTime = fTime;
    return;
  }
  ++m_uiSampleCount;
  m_afRing[m_uiRingIndex] = fTime;
  // After this step the index points at the oldest entry, which is the next one to be overwritten.
  m_uiRingIndex = (m_uiRingIndex + 1) % RING_SIZE;
  if (m_uiSampleCount >= RING_SIZE) {
    // Twenty times enclose 19 intervals. If they span 0.38 s, 19 / 0.38 + 0.5 gives 50.5, which is
    // cut to 50. Until the ring is full the rate stays 0.
    const float fSpan = fTime - m_afRing[m_uiRingIndex];
    // A ring whose times did not move keeps the rate it had.
    if (fSpan > 0.0f) m_uiFrameRate = static_cast<uint32_t>(19.0f / fSpan + 0.5f);
  }
  const float fDelta = fTime - m_fLastTime;
  m_fTimeSum += fDelta;
  m_fSquareSum += fDelta * fDelta;
  m_fLastTime = fTime;
  if (fDelta < m_fShortest) m_fShortest = fDelta;
  if (fDelta > m_fLongest) m_fLongest = fDelta;
  if (m_kHistogram.empty()) return;
  // A frame too short to count by its rate counts in the last counter.
  const uint32_t uiLast = static_cast<uint32_t>(m_kHistogram.size() - 1);
  const float fRate = fDelta > 0.0f ? 1.0f / fDelta : static_cast<float>(uiLast);
  // Each counter stands for a whole rate. With 61 counters, a frame of 0.25 s counts in counter 4,
  // while one of 0.01 s has a rate near 100 and goes to the last, 60.
  const uint32_t uiIndex = fRate >= static_cast<float>(uiLast) ? uiLast : static_cast<uint32_t>(fRate);
  ++m_kHistogram[uiIndex];
}

void NiFrameRateDisplay::Update() {
  if (!m_bShown || static_cast<int32_t>(m_uiFrameRate) == m_iLastShownRate) return;
  m_iLastShownRate = static_cast<int32_t>(m_uiFrameRate);
  const uint32_t auiDigits[3] = {m_uiFrameRate / 100 % 10, m_uiFrameRate / 10 % 10, m_uiFrameRate % 10};
  // Zeros before the first non-zero digit become blanks: 60 shows as blank, 6, 0, and a rate of 0
  // leaves all three blank.
  bool bLeading = true;
  for (uint32_t j = 0; j < 3; ++j) {
    if (auiDigits[j] != 0) bLeading = false;
    m_auiGlyphs[j] = bLeading ? GLYPH_BLANK : auiDigits[j];
  }
  // Release drops the elements but leaves m_bShown set, so the flag alone does not prove that they
  // exist.
  if (!m_spElements) return;
  auto* pkData = static_cast<NiScreenElementsData*>(m_spElements->GetModelData());
  for (uint32_t j = 0; j < 3; ++j) {
    // Glyph 6 occupies texture rows 96 to 112, so its v runs from 0.375 to 0.4375. The corners go
    // top left, bottom left, bottom right, top right.
    const float fTop = static_cast<float>(m_auiGlyphs[j]) * m_fGlyphHeight;
    const float fBottom = static_cast<float>(m_auiGlyphs[j] + 1) * m_fGlyphHeight;
    pkData->SetTextures(m_aiRectangles[j], 0, NiPoint2(0.0f, fTop), NiPoint2(0.0f, fBottom), NiPoint2(1.0f, fBottom),
                        NiPoint2(1.0f, fTop));
  }
  float fWidth, fHeight;
  TargetSize(fWidth, fHeight);
  m_spElements->SetTranslate(NiPoint3(m_fX / fWidth, m_fY / fHeight, 0.0f));
  m_spElements->Update(0.0f);
}

void NiFrameRateDisplay::Release() {
  if (m_bShown) m_spElements = nullptr;
  m_kHistogram.clear();
}

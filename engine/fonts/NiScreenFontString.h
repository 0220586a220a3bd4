#pragma once
// A font string drawn on screen: laid out glyph by glyph into textured,
// coloured rectangles of screen elements, one geometry per texture page of
// the font, at a pixel position of a render target, optionally scaled to a
// point size and centred.
#include <cstdint>
#include <vector>

#include "engine/fonts/NiFontString.h"
#include "engine/system/NiPointer.h"

class NiRenderer;
class NiRenderTargetGroup;
class NiScreenElements;

class NiScreenFontString : public NiFontString {
 public:
  // The renderer's default target when none is given.
  NiScreenFontString(NiFont* pkFont, uint32_t uiFlags, uint32_t uiBufferSize, const char* pcText,
                     const NiColorA& kColor, uint16_t usX, uint16_t usY, uint8_t ucDirection, uint16_t usPointSize,
                     NiRenderTargetGroup* pkTarget = nullptr);
  NiScreenFontString(NiFont* pkFont, uint32_t uiFlags, uint32_t uiBufferSize, const wchar_t* pwcText,
                     const NiColorA& kColor, uint16_t usX, uint16_t usY, uint8_t ucDirection, uint16_t usPointSize,
                     NiRenderTargetGroup* pkTarget = nullptr);
  ~NiScreenFontString() override;

  // Builds the geometry when it has none, lays the text out again when it
  // changed, and draws every page's geometry.
  void Draw(NiRenderer* pkRenderer);
  // The extent times the point-size scale.
  void GetScaledSize(float& fWidth, float& fHeight) const;

  uint16_t GetPointSize() const { return m_usPointSize; }
  uint32_t GetScreenElementCount() const { return static_cast<uint32_t>(m_kElements.size()); }
  NiScreenElements* GetScreenElements(uint32_t uiPage) const;

 private:
  // One geometry per texture page with its texturing, alpha blending,
  // emissive vertex colours and no depth test.
  void BuildScreenElements();
  void LayOutGlyphs(NiRenderer* pkRenderer);
  // The size of buffer 0 of the target (or the renderer's default one).
  bool ScreenSize(NiRenderer* pkRenderer, float& fWidth, float& fHeight) const;
  void AddGlyphQuad(wchar_t wcChar, int iX, int iY, uint16_t usWidth, uint16_t usHeight, const float* pfCoords,
                    const NiColorA& kColor, float fScreenWidth, float fScreenHeight);
  float Scale() const;

  uint16_t m_usPointSize;
  uint16_t m_usX;
  uint16_t m_usY;
  std::vector<NiPointer<NiScreenElements>> m_kElements;
  NiRenderTargetGroup* m_pkTarget;
};

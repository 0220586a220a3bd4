/*
 * Turns a string into textured, coloured rectangles in screen space, grouped by the font's texture
 * page, and draws them. The constructors build an empty geometry for each page. Draw fills these
 * through LayOutGlyphs when the string is marked modified, and otherwise renders what the last
 * layout left. LayOutGlyphs walks the text with a pen in whole pixels and hands each glyph to
 * AddGlyphQuad, which stores it as fractions of the target's size. The element vector is the
 * shared state: its index is the page number, and a null entry means that no geometry has been
 * built yet.
 */
#include "engine/fonts/NiScreenFontString.h"

#include <cmath>
#include <cwchar>

#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/scene/NiZBufferProperty.h"

namespace {

// Room for rectangles, their vertices and triangles, and the steps they
// grow by.
constexpr int SCREEN_TEXT_RECT_GROWTH = 20;

}  // namespace

// The target is held as a plain pointer with no reference taken, so it has to outlive the draws
// that use it.
NiScreenFontString::NiScreenFontString(NiFont* pkFont, uint32_t uiFlags, uint32_t uiBufferSize, const char* pcText,
                                       const NiColorA& kColor, uint16_t usX, uint16_t usY, uint8_t ucDirection,
                                       uint16_t usPointSize, NiRenderTargetGroup* pkTarget)
    : NiFontString(pkFont, uiFlags, uiBufferSize, pcText, kColor, ucDirection),
      m_usPointSize(usPointSize),
      m_usX(usX),
      m_usY(usY),
      m_pkTarget(pkTarget) {
  // Has to follow the base constructor: the length and buffer size it sets decide whether geometry
  // is built and how much room it gets.
  BuildScreenElements();
}

NiScreenFontString::NiScreenFontString(NiFont* pkFont, uint32_t uiFlags, uint32_t uiBufferSize, const wchar_t* pwcText,
                                       const NiColorA& kColor, uint16_t usX, uint16_t usY, uint8_t ucDirection,
                                       uint16_t usPointSize, NiRenderTargetGroup* pkTarget)
    : NiFontString(pkFont, uiFlags, uiBufferSize, pwcText, kColor, ucDirection),
      m_usPointSize(usPointSize),
      m_usX(usX),
      m_usY(usY),
      m_pkTarget(pkTarget) {
  BuildScreenElements();
}

NiScreenFontString::~NiScreenFontString() = default;

// Null both for a page past the end and for a page without geometry yet, so the result needs a
// test.
NiScreenElements* NiScreenFontString::GetScreenElements(uint32_t uiPage) const {
  return uiPage < m_kElements.size() ? m_kElements[uiPage] : nullptr;
}

// A point size of 4 over a font height of 2 gives 2. A point size of 0, no font or a height of 0
// gives 1, which also avoids dividing by zero.
float NiScreenFontString::Scale() const {
  const uint32_t uiHeight = GetFont() ? GetFont()->GetHeight() : 0;
  return m_usPointSize && uiHeight ? static_cast<float>(m_usPointSize) / static_cast<float>(uiHeight) : 1.0f;
}

// The scaled extent stays fractional, while the layout cuts each glyph to whole pixels, so drawn
// text can come out a little smaller than this.
void NiScreenFontString::GetScaledSize(float& fWidth, float& fHeight) const {
  fWidth = GetWidth() * Scale();
  fHeight = GetHeight() * Scale();
}

void NiScreenFontString::BuildScreenElements() {
  NiFont* pkFont = GetFont();
  const uint32_t uiPages = pkFont ? pkFont->GetTexturePageCount() : 0;
  // Without text there is still one null slot per page, so the element count matches the font and
  // Draw can tell that it has to build. Without a font the vector ends up empty.
  if (GetLength() == 0 || !pkFont) {
    m_kElements.assign(uiPages, nullptr);
    return;
  }
  m_kElements.clear();
  // Each page gets room for the whole buffer, since one page may hold all the glyphs. A buffer of
  // 10 gives 10 rectangles, 40 vertices and 20 triangles.
  const int iRects = static_cast<int>(GetBufferSize());
  for (uint32_t uiPage = 0; uiPage < uiPages; ++uiPage) {
    auto* pkData = new NiScreenElementsData(true, true, 1, iRects, SCREEN_TEXT_RECT_GROWTH, iRects * 4,
                                            SCREEN_TEXT_RECT_GROWTH * 4, iRects * 2, SCREEN_TEXT_RECT_GROWTH * 2);
    auto* pkElements = new NiScreenElements(pkData);
    auto* pkTexturing = new NiTexturingProperty;
    pkTexturing->SetBaseTexture(pkFont->GetTexturePage(uiPage));
    pkElements->AttachProperty(pkTexturing);
    m_kElements.emplace_back(pkElements);
  }
  // All pages share these three properties; only the texturing differs from page to page.
  auto* pkAlpha = new NiAlphaProperty;
  pkAlpha->SetAlphaBlending(true);
  // A texel with alpha 0 leaves the background as it is, and one with alpha 1 replaces it.
  pkAlpha->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
  pkAlpha->SetDestBlendMode(NiAlphaProperty::ALPHA_INVSRCALPHA);
  auto* pkVertexColor = new NiVertexColorProperty;
  pkVertexColor->SetSourceMode(NiVertexColorProperty::SOURCE_EMISSIVE);
  pkVertexColor->SetLightingMode(NiVertexColorProperty::LIGHTING_E_A_D);
  auto* pkDepth = new NiZBufferProperty;
  pkDepth->SetZBufferTest(false);
  pkDepth->SetZBufferWrite(false);
  for (const NiPointer<NiScreenElements>& spElements : m_kElements) {
    spElements->AttachProperty(pkAlpha);
    spElements->AttachProperty(pkVertexColor);
    spElements->AttachProperty(pkDepth);
    spElements->UpdateProperties();
    spElements->UpdateEffects();
  }
}

// A target given at construction wins over the renderer's default. On false the outputs are
// untouched; a zero dimension is refused because AddGlyphQuad divides by both.
bool NiScreenFontString::ScreenSize(NiRenderer* pkRenderer, float& fWidth, float& fHeight) const {
  const NiRenderTargetGroup* pkTarget = m_pkTarget;
  if (!pkTarget && pkRenderer) pkTarget = pkRenderer->GetDefaultRenderTargetGroup();
  if (!pkTarget || pkTarget->GetWidth(0) == 0 || pkTarget->GetHeight(0) == 0) return false;
  fWidth = static_cast<float>(pkTarget->GetWidth(0));
  fHeight = static_cast<float>(pkTarget->GetHeight(0));
  return true;
}

// Glyphs go left to right (0), right to left (1), top to bottom (2) or
// bottom to top (3); each line feed starts the next line or column, centred
// on the position when asked.
void NiScreenFontString::LayOutGlyphs(NiRenderer* pkRenderer) {
  float fScreenWidth = 0.0f, fScreenHeight = 0.0f;
  // Leaving before anything is removed keeps the previous rectangles, and the modified mark stays
  // set, so the next draw tries again.
  if (!ScreenSize(pkRenderer, fScreenWidth, fScreenHeight)) return;
  for (const NiPointer<NiScreenElements>& spElements : m_kElements) {
    if (spElements) static_cast<NiScreenElementsData*>(spElements->GetModelData())->RemoveAll();
  }
  NiFont* pkFont = GetFont();
  const NiColorA kColor = (GetFlags() & COLORED) ? GetColor() : NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
  const float fScale = Scale();
  // Cut to whole pixels once, so every step is equal: char height 18 at point size 12 over a font
  // height of 16 is 13.5, which becomes 13.
  const int iAdvance = static_cast<int>(static_cast<float>(pkFont->GetCharHeight()) * fScale);
  const int iTotal = iAdvance * static_cast<int>(GetLineCount());
  const bool bCentred = (GetFlags() & CENTERED) != 0;
  const uint8_t ucDirection = GetDirection();
  // Positions are read as signed, so 0xFFFE is -2 and text can begin outside the left or top edge.
  const int iX = static_cast<int16_t>(m_usX);
  const int iY = static_cast<int16_t>(m_usY);
  const int iColumns = pkFont->GetCellWidth() * static_cast<int>(GetLineCount()) / 2;
  // Where the line (or column) starting at the text begins.
  auto fnLineStart = [&](const wchar_t* pwcLine, int& iPenX, int& iPenY) {
    iPenX = iX;
    iPenY = iY;
    if (!bCentred) return;
    float fWidth = 0.0f, fHeight = 0.0f;
    // Each line is centred by its own extent: 17 pixels halve to 8, so a line centred on x 100
    // starts at 92. The two reversed directions start at the far end, because their pen steps back
    // before each glyph.
    pkFont->MeasureFirstLine(pwcLine, fWidth, fHeight, ucDirection);
    const int iHalfWidth = static_cast<int>(fWidth * fScale) / 2;
    const int iHalfHeight = static_cast<int>(fHeight * fScale) / 2;
    if (ucDirection == NiFont::NIFONT_LEFT_TO_RIGHT) iPenX = iX - iHalfWidth;
    if (ucDirection == NiFont::NIFONT_RIGHT_TO_LEFT) iPenX = iX + iHalfWidth;
    if (ucDirection == NiFont::NIFONT_TOP_TO_BOTTOM) iPenY = iY - iHalfHeight;
    if (ucDirection == NiFont::NIFONT_BOTTOM_TO_TOP) iPenY = iY + iHalfHeight;
  };
  const wchar_t* pwcText = GetText();
  int iPenX = 0, iPenY = 0;
  fnLineStart(pwcText, iPenX, iPenY);
  // The lambda centres only along the writing direction; the block is centred across it here,
  // once. Two lines of 18 around y 100 start at 82.
  if (bCentred && ucDirection <= NiFont::NIFONT_RIGHT_TO_LEFT) iPenY = iY - iTotal / 2;
  if (bCentred && ucDirection >= NiFont::NIFONT_TOP_TO_BOTTOM) iPenX = iX - iColumns;
  // The length counts the terminator, so "AB" has length 3 and the loop handles two characters.
  // Adding to i, not subtracting from the length, keeps a length of 0 from wrapping.
  for (uint32_t i = 0; i + 1 < GetLength() && pwcText[i]; ++i) {
    const wchar_t wcChar = pwcText[i];
    if (wcChar == L'\n') {
      int iNextX = 0, iNextY = 0;
      // Only the coordinate along the line is taken from this; the one across it keeps growing by
      // iAdvance.
      fnLineStart(pwcText + i + 1, iNextX, iNextY);
      if (ucDirection <= NiFont::NIFONT_RIGHT_TO_LEFT) {
        iPenY += iAdvance;
        iPenX = iNextX;
      } else {
        iPenX += iAdvance;
        iPenY = iNextY;
      }
      continue;
    }
    float afCoords[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    pkFont->GetGlyphTexCoords(wcChar, afCoords);
    // Texture coordinates are fractions of the page, so its size turns them back into pixels: (8.5
    // - 4) on a page 2 wide is 9. A missing page gives an empty rectangle.
    const NiTexture* pkPage = pkFont->GetTexturePage(pkFont->GetGlyphPage(NiFont::CodeOf(wcChar)));
    const float fPageWidth = pkPage ? static_cast<float>(pkPage->GetWidth()) : 0.0f;
    const float fPageHeight = pkPage ? static_cast<float>(pkPage->GetHeight()) : 0.0f;
    const auto usWidth = static_cast<uint16_t>(static_cast<int>((afCoords[2] - afCoords[0]) * fPageWidth * fScale));
    const auto usHeight = static_cast<uint16_t>(static_cast<int>((afCoords[3] - afCoords[1]) * fPageHeight * fScale));
    // AddGlyphQuad takes the upper left corner, so the reversed directions move the pen before
    // drawing and the others after. Horizontal text moves by the glyph's width, vertical text by
    // the line advance.
    switch (ucDirection) {
      case NiFont::NIFONT_LEFT_TO_RIGHT:
        AddGlyphQuad(wcChar, iPenX, iPenY, usWidth, usHeight, afCoords, kColor, fScreenWidth, fScreenHeight);
        iPenX += usWidth;
        break;
      case NiFont::NIFONT_RIGHT_TO_LEFT:
        iPenX -= usWidth;
        AddGlyphQuad(wcChar, iPenX, iPenY, usWidth, usHeight, afCoords, kColor, fScreenWidth, fScreenHeight);
        break;
      case NiFont::NIFONT_TOP_TO_BOTTOM:
        AddGlyphQuad(wcChar, iPenX, iPenY, usWidth, usHeight, afCoords, kColor, fScreenWidth, fScreenHeight);
        iPenY += iAdvance;
        break;
      default:
        iPenY -= iAdvance;
        AddGlyphQuad(wcChar, iPenX, iPenY, usWidth, usHeight, afCoords, kColor, fScreenWidth, fScreenHeight);
        break;
    }
  }
  for (const NiPointer<NiScreenElements>& spElements : m_kElements) {
    if (spElements) spElements->Update(0.0f);
  }
  SetModified(false);
}

void NiScreenFontString::AddGlyphQuad(wchar_t wcChar, int iX, int iY, uint16_t usWidth, uint16_t usHeight,
                                      const float* pfCoords, const NiColorA& kColor, float fScreenWidth,
                                      float fScreenHeight) {
  NiFont* pkFont = GetFont();
  const uint32_t uiPage = wcChar == 0 || !pkFont->HasGlyphPages() ? 0 : pkFont->GetGlyphPage(NiFont::CodeOf(wcChar));
  NiScreenElements* pkElements = GetScreenElements(uiPage);
  if (!pkElements) return;
  auto* pkData = static_cast<NiScreenElementsData*>(pkElements->GetModelData());
  // When no rectangle can be had, this glyph is dropped and the layout goes on with the next.
  const int32_t iPolygon = pkData->Insert(4);
  if (iPolygon == NiScreenElementsData::INVALID_POLYGON) return;
  pkData->SetRectangle(iPolygon, static_cast<float>(iX) / fScreenWidth, static_cast<float>(iY) / fScreenHeight,
                       usWidth / fScreenWidth, usHeight / fScreenHeight);
  pkData->SetNormals(iPolygon, NiPoint3(0.0f, 0.0f, -1.0f));
  pkData->SetColors(iPolygon, kColor);
  pkData->SetTextures(iPolygon, 0, pfCoords[0], pfCoords[1], pfCoords[2], pfCoords[3]);
}

// Elements made by this draw are drawn empty: the text is laid out on the
// next draw.
void NiScreenFontString::Draw(NiRenderer* pkRenderer) {
  if (!pkRenderer) return;
  // The first entry speaks for all of them, since BuildScreenElements leaves the slots either all
  // filled or all null.
  if (m_kElements.empty() || !m_kElements[0]) {
    BuildScreenElements();
  } else if (IsModified()) {
    LayOutGlyphs(pkRenderer);
  }
  for (const NiPointer<NiScreenElements>& spElements : m_kElements) {
    if (spElements) spElements->RenderImmediate(pkRenderer);
  }
}

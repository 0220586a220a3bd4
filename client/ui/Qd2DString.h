#pragma once
// The window library's drawable text: a styled text laid out into 256 x 64
// A4R4G4B4 texture pages as runs of one colour (segments), each run shown
// by its own screen texture. It measures, aligns, types out and hit-tests
// the text, and draws it on the screen or into a device context. The static
// part draws any screen texture or screen-element set through the device:
// pre-transformed strips with outline, scale, rotation, added colour and
// the grey-scale and brightening shader.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <vector>

#include "base/util/POINT2.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiScreenTexture.h"
#include "platform/win32/Rect.h"
#include "xui/text/CXUI_2DString.h"
#include "xui/text/CXUI_FontManager.h"

class NiCamera;
class NiObject;
class NiScreenElements;
class QdDynamicTexture;
class QdRenderer;

namespace win32 {
class MemoryDC;
}

class Qd2DString : public XUI::CXUI_2DString {
 public:
  static constexpr int32_t PAGE_WIDTH = 256;
  static constexpr int32_t PAGE_HEIGHT = 64;
  static constexpr float TYPING_STEP = 0.2f;
  static constexpr int32_t ALPHA_CHAR_NUM = 3;

  struct DrawInfo {
    NiColorA outlineColor{0, 0, 0, 0};
    bool outline = false;
    float scale = 1.0f;
    float scaleCenterX = 0.0f;
    float scaleCenterY = 0.0f;
    float rotation = 0.0f;
    float rotationCenterX = 0.0f;
    float rotationCenterY = 0.0f;
    NiColorA addColor{0, 0, 0, 0};

    bool operator==(const DrawInfo& o) const;
    bool operator!=(const DrawInfo& o) const { return !(*this == o); }
  };

  struct Segment {
    int32_t line = 0;
    win32::RECT pageRect;
    float drawnX = 0.0f;
    float drawnY = 0.0f;
    NiColorA color;
    QdDynamicTexture* page = nullptr;
    NiPointer<NiScreenTexture> screenTexture;
    XUI::CXUI_Style_String run;
    bool animated = false;
  };

  Qd2DString() = default;
  // Copies the text; lays it out for drawing when asked.
  Qd2DString(const XUI::CXUI_Style_String& kText, bool bLayOutNow, bool bPixelDataOnly, int32_t iWidthLimit,
             bool bWordWrap);
  Qd2DString(const XUI::tagTextStyle& kStyle, const std::wstring& kText);
  // A copy takes the text and settings and lays out afresh: pages and
  // segments are never shared.
  Qd2DString(const Qd2DString& kOther);
  Qd2DString& operator=(const Qd2DString& kOther);
  ~Qd2DString() override;

  // The window library's operations.
  void DrawToBuffer(void* pvContext, int32_t x, int32_t y, uint32_t uiColor, uint32_t uiOutline, bool bOutline,
                    uint32_t uiFlags) override;
  void SetStyledText(const XUI::CXUI_Style_String& kText, int32_t iWidthLimit, bool bWordWrap) override;
  void SetText(const XUI::tagTextStyle& kStyle, const std::wstring& kText, int32_t iWidthLimit,
               bool bWordWrap) override;
  void SetTypingEffect(bool bOn) override { m_bTypingEffect = bOn; }
  void StartTypingEffect() override;
  POINT2 GetSize() override { return m_kSize; }
  bool PickChar(int32_t x, int32_t y, XUI::tagStyleChar& kOut) override;

  // The text with its top-left at (x, y); flags 0x10 centre and 0x20 right
  // align its lines.
  void Draw(QdRenderer* pkContext, int32_t x, int32_t y, const NiColorA& kColor, const NiColorA& kOutlineColor,
            bool bOutline, uint32_t uiFlags);
  void DrawToDC(win32::MemoryDC& kDC, int32_t iClipWidth, int32_t iClipHeight, int32_t x, int32_t y,
                const NiColorA& kColor);

  // In the world: the segments as quads under a billboard that faces the
  // camera, 0.2 world units a pixel times the scale, centred on the point.
  // Built on the first drawing and again when the scale or the layout
  // changes. 0 when nothing was drawn.
  int32_t Draw3D(QdRenderer* pkRenderer, const NiPoint3& kPosition, NiCamera* pkCamera, const NiColorA& kTint,
                 float fScale, bool bNoDepthWrite, uint32_t uiFlags);
  // Centred at the point, after a black copy in the colour's alpha half a
  // unit down and right on the screen when a shadow is asked for.
  void Draw3DWithShadow(QdRenderer* pkRenderer, NiCamera* pkCamera, const NiPoint3& kAt, const NiColorA& kColor,
                        float fScale, bool bShadow);
  // A scale of 0.01 or less is refused and keeps the billboard.
  void CreateQuad(float fScale);
  NiBillboardNode* Billboard() const;
  // The render properties every text quad shares; released at shutdown.
  static void ReleaseWorldTextProperties();

  // The layout: measuring only, or into pages; the laid-out size.
  POINT2 SetResource(bool bMeasureOnly, bool bPixelDataOnly, int32_t iWidthLimit, bool bWordWrap);
  static POINT2 CalcTextSize(const XUI::CXUI_Style_String& kText, int32_t iWidthLimit, bool bWordWrap);
  POINT2 GetLinePos(int32_t iLine) const;
  void ReleaseResource();

  bool IsComplete() const { return m_bComplete; }
  void SetComplete(bool bComplete) { m_bComplete = bComplete; }
  const std::list<std::unique_ptr<Segment>>& Segments() const { return m_kSegments; }
  size_t PageCount() const { return m_kPages.size(); }
  int32_t PagesInUse() const { return m_iPagesInUse; }
  QdDynamicTexture* Page(size_t uiIndex) const;
  int32_t Revealed() const { return m_iRevealed; }

  // The font manager's callbacks: new texts laid out at once, font files
  // read through the engine's files into the block that the face reads
  // from (none in service region 3, which reads fonts from disk), and the
  // size of a laid-out text without a width limit or wrapping.
  static XUI::CXUI_2DString* CreateForFonts(const XUI::CXUI_Style_String& kText);
  static size_t LoadFontFile(const std::wstring& kPath, FT_Library pkLibrary, FT_Face* ppkFace,
                             std::vector<uint8_t>& kBlock);
  static XUI::CXUI_FontManager::LoadFontFileFn FontFileLoaderFor(int32_t iServiceRegion);
  static POINT2 MeasureForFonts(const XUI::CXUI_Style_String& kText);
  // Hands them to the font manager for the client's service region.
  static bool InstallFontCallbacks();

  // Flags: bit 0 grey scale, bit 1 brightened.
  static void DrawToRenderer(QdRenderer* pkContext, NiObject* pkObject, uint32_t uiFlags, const DrawInfo& kInfo);
  static void DrawScreenTexture(QdRenderer* pkContext, NiScreenTexture* pkScreen, const DrawInfo& kInfo);
  static void BuildScreenTextureGeometry(QdRenderer* pkContext, NiScreenTexture* pkScreen, const DrawInfo& kInfo);
  static void DrawScreenElements(QdRenderer* pkContext, NiScreenElements* pkElements);
  static void BlitToDC(win32::MemoryDC& kDC, const QdDynamicTexture* pkPage, const NiScreenTexture::ScreenRect& kRect,
                       const NiColorA& kColor);

 private:
  void LayOutForDrawing(int32_t iWidthLimit, bool bWordWrap);
  QdDynamicTexture* CreateDynamicTexture(bool bPixelDataOnly);
  // Unlocks the current page and takes and locks the next one.
  bool UnlockAndCreateNewTexturePage(QdDynamicTexture*& pkPage, uint16_t*& pusTexels, int32_t& iPitch,
                                     bool bPixelDataOnly);
  void CreateSegment(const XUI::CXUI_Style_String& kRun, QdDynamicTexture* pkPage, const win32::RECT& kRect,
                     int32_t iLine, uint32_t uiColor);
  void DrawRunGlyphs(int32_t x, int32_t y, XUI::CXUI_Style_String& kRun, uint16_t* pusTexels, int32_t iPitch);
  void RefreshAnimatedGlyphs(Segment& kSegment);
  void CalcLineOffsets(uint32_t uiFlags);
  POINT2 SizeFromSegments() const;
  float TypingNow() const;

  bool m_bComplete = false;
  int32_t m_iPagesInUse = 0;
  std::vector<QdDynamicTexture*> m_kPages;
  std::list<std::unique_ptr<Segment>> m_kSegments;
  POINT2 m_kSize;
  int32_t m_iRevealed = 0;
  float m_fTypingStart = -1.0f;
  bool m_bTypingEffect = false;
  float m_fFadeScale = 1.0f;
  std::map<int32_t, int32_t> m_kLineOffsets;
  bool m_bAnyAnimated = false;
  NiPointer<NiBillboardNode> m_spBillboard;
  float m_fBillboardScale = 0.0f;
};

#pragma once
// Text on the sign boards of the town: each board geometry registered with
// its text gets a texture of its own with the text drawn centred across
// it, all rendered in one call. Board geometry is a quad of four vertices.
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "client/world/render/RenderedTexture.h"
#include "engine/scene/NiGeometry.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiPointer.h"
#include "xui/text/CXUI_2DString.h"

class NiAVObject;
class QdRenderer;

namespace XUI {
class CXUI_Font;
}  // namespace XUI

namespace Lumvexa::Renderer {

class TextBoardTextures {
 public:
  // The interface text shown on a board given no text.
  static constexpr int32_t EMPTY_BOARD_TEXT = 201014;

  explicit TextBoardTextures(QdRenderer* pkWrapper);
  ~TextBoardTextures();
  TextBoardTextures(const TextBoardTextures&) = delete;
  TextBoardTextures& operator=(const TextBoardTextures&) = delete;

  // The first call keeps the font; every call takes the size, text top and
  // colours.
  void SetStyle(XUI::CXUI_Font* pkFont, int32_t iTextTop, uint32_t uiWidth, uint32_t uiHeight,
                const NiColorA& kTextColor, const NiColorA& kOutlineColor);
  // False for an object that is not geometry, has no data, or lacks
  // texture coordinates without being a four-vertex quad.
  bool AddBoard(NiDX9Renderer* pkRenderer, NiAVObject* pkNode, const std::wstring& kText);
  // A texture for each pending board in turn; the list is emptied.
  void RenderAll(NiDX9Renderer* pkRenderer, const NiTexture::FormatPrefs& kPrefs, bool bScreenSpaceCamera,
                 const NiColorA& kClearColor, uint32_t uiClearFlags);
  void Clear();

  size_t GetPendingCount() const { return m_kBoards.size(); }
  uint32_t GetWidth() const { return m_uiWidth; }

 private:
  class TextRenderedTexture : public RenderedTexture {
   public:
    TextRenderedTexture(QdRenderer* pkWrapper, TextBoardTextures& kOwner) : m_pkWrapper(pkWrapper), m_kOwner(kOwner) {}
    ~TextRenderedTexture() override;
    void Release() override;
    void SetTextStyle(XUI::CXUI_Font* pkFont, int32_t iTextTop, const NiColorA& kTextColor,
                      const NiColorA& kOutlineColor);
    void SetText(const std::wstring& kText);

   protected:
    void DrawContents(NiDX9Renderer* pkRenderer) override;

   private:
    QdRenderer* m_pkWrapper;
    TextBoardTextures& m_kOwner;
    std::unique_ptr<XUI::CXUI_2DString> m_spText;
    XUI::CXUI_Font* m_pkFont = nullptr;
    int32_t m_iTextTop = 0;
    NiColorA m_kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    NiColorA m_kOutlineColor{1.0f, 1.0f, 1.0f, 1.0f};
  };

  struct Board {
    std::wstring kText;
    NiPointer<NiGeometry> spGeometry;
  };

  TextRenderedTexture m_kDrawer;
  uint32_t m_uiWidth = 0;
  uint32_t m_uiHeight = 0;
  std::list<Board> m_kBoards;
};

}  // namespace Lumvexa::Renderer

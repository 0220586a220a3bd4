/*
 * Queues board geometries with their texts, then renders each text into a texture for its board.
 * SetStyle comes first: it sets the size and makes the one text string that the drawer reuses for
 * every board. AddBoard checks a board and queues it, and RenderAll puts each queued text into the
 * drawer before creating that board's texture. The drawer reads the width back from its owner to
 * centre the text.
 */
#include "client/world/render/TextBoardTextures.h"

#include "client/script/InterfaceText.h"
#include "client/world/render/DrawWorkflow.h"
#include "client/world/render/RenderStateTagExtraData.h"
#include "engine/scene/NiGeometryData.h"
#include "xui/text/CXUI_2DString.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/text/tagTextStyle.h"

namespace Lumvexa::Renderer {

namespace {

// Packs alpha, red, green, blue from the high byte down. Channels are clamped to 0..1 and rounded:
// 0.5 gives 128, or 0x80.
uint32_t BoardArgb(const NiColorA& kColor) {
  auto Channel = [](float f) { return static_cast<uint32_t>(f <= 0.0f ? 0.0f : (f >= 1.0f ? 255.0f : f * 255.0f + 0.5f)); };
  return (Channel(kColor.a) << 24) | (Channel(kColor.r) << 16) | (Channel(kColor.g) << 8) | Channel(kColor.b);
}

}  // namespace

TextBoardTextures::TextRenderedTexture::~TextRenderedTexture() = default;

void TextBoardTextures::TextRenderedTexture::Release() {
  m_spText.reset();
  m_pkFont = nullptr;
  m_iTextTop = 0;
  m_kTextColor = m_kOutlineColor = NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
  RenderedTexture::Release();
}

void TextBoardTextures::TextRenderedTexture::SetTextStyle(XUI::CXUI_Font* pkFont, int32_t iTextTop,
                                                          const NiColorA& kTextColor, const NiColorA& kOutlineColor) {
  // The string is made only while none is held, so another font takes effect only after Release;
  // the top and colours below change on each call.
  if (!m_spText) {
    m_pkFont = pkFont;
    m_spText.reset(XUI::CXUI_FontManager::Instance().Create2DString(XUI::tagTextStyle{0, 0xFFFFFFFF, pkFont}, L""));
  }
  m_iTextTop = iTextTop;
  m_kTextColor = kTextColor;
  m_kOutlineColor = kOutlineColor;
}

void TextBoardTextures::TextRenderedTexture::SetText(const std::wstring& kText) {
  if (m_spText) m_spText->SetText(XUI::tagTextStyle{0, 0xFFFFFFFF, m_pkFont}, kText, -1, false);
}

void TextBoardTextures::TextRenderedTexture::DrawContents(NiDX9Renderer*) {
  if (!m_spText) return;
  // Negative when the text is wider than the texture: it stays centred.
  const int32_t x = (static_cast<int32_t>(m_kOwner.GetWidth()) - m_spText->GetSize().x) / 2;
  // At width 256, a text 100 wide starts at x = 78 and one 300 wide at -22, overhanging equally on
  // both sides.
  m_spText->DrawToBuffer(m_pkWrapper, x, m_iTextTop, BoardArgb(m_kTextColor), BoardArgb(m_kOutlineColor), true, 8);
}

TextBoardTextures::TextBoardTextures(QdRenderer* pkWrapper) : m_kDrawer(pkWrapper, *this) {}

TextBoardTextures::~TextBoardTextures() = default;

// Nothing is stored per board, so the last style set before RenderAll applies to boards already
// queued too.
void TextBoardTextures::SetStyle(XUI::CXUI_Font* pkFont, int32_t iTextTop, uint32_t uiWidth, uint32_t uiHeight,
                                 const NiColorA& kTextColor, const NiColorA& kOutlineColor) {
  m_uiWidth = uiWidth;
  m_uiHeight = uiHeight;
  m_kDrawer.SetTextStyle(pkFont, iTextTop, kTextColor, kOutlineColor);
}

bool TextBoardTextures::AddBoard(NiDX9Renderer*, NiAVObject* pkNode, const std::wstring& kText) {
  auto* pkGeometry = NiDynamicCast<NiGeometry>(pkNode);
  NiGeometryData* pkData = pkGeometry ? pkGeometry->GetModelData() : nullptr;
  if (!pkData) return false;
  // Four corners are written: a board of another vertex count would be
  // read past them.
  const bool bNeedsCorners = !pkData->GetTextures();
  if (bNeedsCorners && pkData->GetVertexCount() != 4) return false;
  // Its texture changes: the board is grouped again.
  if (DrawWorkflow* pkWorkflow = DrawWorkflow::Instance())
    pkWorkflow->SetRenderTag(pkGeometry, Kernel::RenderStateTagExtraData::RECOMPUTE);
  // The queue's smart pointer keeps the geometry alive until RenderAll or Clear empties the list.
  m_kBoards.push_back({kText.empty() ? TTW(EMPTY_BOARD_TEXT) : kText, pkGeometry});
  if (bNeedsCorners) {
    // Relies on vertex order: vertices 0 and 1 share u = 1, vertices 0 and 2 share v = 1.
    auto* pkCorners = new NiPoint2[4]{{1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}};
    pkData->Replace(4, pkData->GetVertices(), pkData->GetNormals(), pkData->GetColors(), pkCorners, 1, 0);
    pkData->MarkAsChanged(NiGeometryData::TEXTURE_MASK);
  }
  return true;
}

void TextBoardTextures::RenderAll(NiDX9Renderer* pkRenderer, const NiTexture::FormatPrefs& kPrefs,
                                  bool bScreenSpaceCamera, const NiColorA& kClearColor, uint32_t uiClearFlags) {
  for (Board& kBoard : m_kBoards) {
    m_kDrawer.SetText(kBoard.kText);
    m_kDrawer.Create(pkRenderer, kBoard.spGeometry, m_uiWidth, m_uiHeight, kPrefs, bScreenSpaceCamera, kClearColor,
                     uiClearFlags);
  }
  m_kBoards.clear();
}

// Drops the string and font as well, so SetStyle must be called again before any text is drawn.
void TextBoardTextures::Clear() {
  m_kDrawer.Release();
  m_uiWidth = m_uiHeight = 0;
  m_kBoards.clear();
}

}  // namespace Lumvexa::Renderer

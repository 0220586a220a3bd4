/*
 * Draws a guild name into the render texture of a name plate. Draw builds the text, takes over the
 * plate's texture or makes one, renders the text centred into it and then gives up both text and
 * target, so a later call starts afresh.
 */
#include "client/world/render/GuildNameTexture.h"

#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/system/NiColorA.h"
#include "xui/text/CXUI_2DString.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/text/tagTextStyle.h"

namespace Lumvexa::Renderer {

namespace {

constexpr uint32_t kNameArgb = 0xFFFFFFFF;
constexpr uint32_t kClearAll =
    NiDX9Renderer::CLEAR_BACKBUFFER | NiDX9Renderer::CLEAR_ZBUFFER | NiDX9Renderer::CLEAR_STENCIL;

NiRenderedTexture* PlateTexture(NiGeometry& kPlate) {
  auto* pkTexturing = static_cast<NiTexturingProperty*>(kPlate.FindProperty(NiProperty::TEXTURING));
  return pkTexturing != nullptr ? NiDynamicCast<NiRenderedTexture>(pkTexturing->GetBaseTexture()) : nullptr;
}

}  // namespace

GuildNameTexture::GuildNameTexture(QdRenderer* pkWrapper) : m_pkWrapper(pkWrapper) {}

GuildNameTexture::~GuildNameTexture() = default;

GuildNameTexture::EResult GuildNameTexture::Draw(NiDX9Renderer* pkRenderer, NiGeometry& kPlate,
                                                 XUI::CXUI_Font* pkFont, const std::wstring& kName) {
  // Set before RenderTo, because DrawContents draws nothing without it.
  m_spText.reset(XUI::CXUI_FontManager::Instance().Create2DString(XUI::tagTextStyle{0, kNameArgb, pkFont}, kName));
  EResult eResult = EResult::Drawn;
  if (NiRenderedTexture* pkTexture = PlateTexture(kPlate)) {
    Adopt(pkTexture);
  } else {
    NiTexture::FormatPrefs kPrefs;
    if (!CreateTexture(pkRenderer, &kPlate, WIDTH, HEIGHT, kPrefs)) return EResult::NotDrawn;
    eResult = EResult::Made;
  }
  CreateTarget(pkRenderer);
  // The clear to transparent black removes the previous name, which a shorter new one would not
  // cover.
  RenderTo(pkRenderer, true, NiColorA(0.0f, 0.0f, 0.0f, 0.0f), kClearAll);
  // The plate keeps its texture; nothing else is held between frames.
  Release();
  m_spText.reset();
  return eResult;
}

void GuildNameTexture::DrawContents(NiDX9Renderer*) {
  if (!m_spText) return;
  // A text 100 wide starts at (256 - 100) / 2 = 78; one 300 wide starts at -22 and overhangs both
  // sides equally.
  const int32_t x = (static_cast<int32_t>(WIDTH) - m_spText->GetSize().x) / 2;
  m_spText->DrawToBuffer(m_pkWrapper, x, 0, kNameArgb, 0, false, 0);
}

}  // namespace Lumvexa::Renderer

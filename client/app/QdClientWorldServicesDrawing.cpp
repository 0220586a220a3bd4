/*
 * Draws the world's guild name plates, world texts and debug lines, and answers small questions
 * about fonts and the guild mark atlas. Fonts come from the font manager by name, and a missing
 * font ends the drawing early. World texts and debug lines keep their laid-out strings between
 * calls, while a guild name is rendered through GuildNameTexture, outside the render target in
 * use.
 */
#include "base/text/TextConvert.h"
#include "client/app/QdClientWorldServices.h"
#include "client/ui/QdGuildMark.h"
#include "client/world/render/DrawWorkflow.h"
#include "client/world/render/GuildNameTexture.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/stWorldText.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiGeometryData.h"
#include "engine/system/NiColor.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/text/tagTextStyle.h"

namespace {

constexpr uint32_t kDebugLineArgb = 0xFF320064;
// A world text's lines are centred under the widest.
constexpr uint32_t kWorldTextCentred = 0x10;
// The sort group of geometry that is never grouped with other geometry.
constexpr int32_t kUngroupedTag = -100;

// A plate without texture coordinates gets the quad's four corners; false
// for one that has none and is no quad.
bool GiveCorners(NiGeometryData& kData) {
  if (kData.GetTextures() != nullptr) return true;
  if (kData.GetVertexCount() != 4) return false;
  // Corners follow the vertex order: vertex 0 gets (1,1), vertex 1 (1,0), vertex 2 (0,1) and
  // vertex 3 (0,0). A quad with its vertices in another order would show the name turned or
  // mirrored.
  auto* pkCorners = new NiPoint2[4]{{1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}};
  // The present vertices, normals and colours are passed back in, so that just the one texture set
  // is new.
  kData.Replace(4, kData.GetVertices(), kData.GetNormals(), kData.GetColors(), pkCorners, 1, 0);
  kData.MarkAsChanged(NiGeometryData::TEXTURE_MASK);
  return true;
}

}  // namespace

void QdClientWorldServices::GetGuildMarkAtlas(float& fCellSize, int32_t& iPerRow) {
  fCellSize = QdGuildMark::EMBLEM_COLUMN_UV;
  iPerRow = QdGuildMark::EMBLEM_COLUMNS;
}

QdWorldServices::EGateName QdClientWorldServices::DrawGuildNameTag(NiAVObject* pkNameTag, const std::wstring& kName) {
  auto* pkPlate = NiDynamicCast<NiGeometry>(pkNameTag);
  NiGeometryData* pkData = pkPlate != nullptr ? pkPlate->GetModelData() : nullptr;
  // A gate without a plate has no name to show.
  if (pkData == nullptr || !GiveCorners(*pkData)) return EGateName::Drawn;
  if (auto* pkWorkflow = Lumvexa::Renderer::DrawWorkflow::Instance()) pkWorkflow->SetRenderTag(pkPlate, kUngroupedTag);
  XUI::CXUI_Font* pkFont = XUI::CXUI_FontManager::Instance().GetFont(L"Font_GuildName");
  QdRenderer* pkWrapper = QdRenderer::Instance();
  NiDX9Renderer* pkRenderer = QdRenderer::GetRenderer(pkWrapper);
  // NotNow differs from Drawn above: the plate exists, but the font or renderer it needs does not
  // yet.
  if (pkFont == nullptr || pkRenderer == nullptr) return EGateName::NotNow;
  // The plate is drawn outside the target in use, which is taken up again.
  NiRenderTargetGroup* pkInUse = pkRenderer->GetRenderTargetGroupInUse();
  // Ended here and begun again below; a return added between the two would leave the caller
  // without its target.
  if (pkInUse != nullptr) pkRenderer->EndUsingRenderTargetGroup();
  using Lumvexa::Renderer::GuildNameTexture;
  // Starts as NotDrawn, so a renderer that cannot render now ends in the default case as NotNow.
  GuildNameTexture::EResult eResult = GuildNameTexture::EResult::NotDrawn;
  if (GuildNameTexture::CanRender(pkRenderer)) eResult = GuildNameTexture(pkWrapper).Draw(pkRenderer, *pkPlate, pkFont, kName);
  // Clear mode 0 clears nothing, which keeps what the target already shows.
  if (pkInUse != nullptr) pkRenderer->BeginUsingRenderTargetGroup(pkInUse, 0);
  switch (eResult) {
    case GuildNameTexture::EResult::Drawn: return EGateName::Drawn;
    case GuildNameTexture::EResult::Made: return EGateName::TextureMade;
    default: return EGateName::NotNow;
  }
}

bool QdClientWorldServices::HasFont(const std::wstring& kFontName) {
  return XUI::CXUI_FontManager::Instance().GetFont(kFontName) != nullptr;
}

void QdClientWorldServices::DrawWorldText(QdRenderer* pkRenderer, stWorldText& kText, NiCamera* pkCamera) {
  // The layout is made once and kept in the text object; a later change to its font name or text
  // has no effect while spLaidOut is set.
  if (!kText.spLaidOut) {
    XUI::CXUI_Font* pkFont = XUI::CXUI_FontManager::Instance().GetFont(kText.kFontName);
    if (pkFont == nullptr) return;
    // Laid out in opaque white; the text's own colour is passed with each draw.
    kText.spLaidOut = std::make_shared<Qd2DString>(XUI::tagTextStyle{0, 0xFFFFFFFF, pkFont}, kText.kText);
  }
  kText.spLaidOut->Draw3D(pkRenderer, kText.kPosition, pkCamera, kText.kColor, kText.fScale, true, kWorldTextCentred);
}

bool& QdClientWorldServices::InterfaceHidden() {
  static bool s_bHidden = false;
  return s_bHidden;
}

void QdClientWorldServices::DrawDebugLine(int32_t iLine, int32_t iX, int32_t iY, const std::string& kText) {
  QdRenderer* pkRenderer = QdRenderer::Instance();
  XUI::CXUI_Font* pkFont = XUI::CXUI_FontManager::Instance().GetFont(L"Font_Text");
  // Valid lines run from 0 to the array's size less one; the sign is tested first because a
  // negative number cast to size_t would become huge.
  if (iLine < 0 || static_cast<size_t>(iLine) >= m_aspDebugLines.size() || pkRenderer == nullptr || !pkFont) return;
  std::unique_ptr<Qd2DString>& spLine = m_aspDebugLines[static_cast<size_t>(iLine)];
  if (!spLine) spLine = std::make_unique<Qd2DString>();
  spLine->SetText(XUI::tagTextStyle{0, kDebugLineArgb, pkFont}, UNI(kText), -1, false);
  // The same colour as kDebugLineArgb in floats: 0x32 is 50, 0x00 is 0 and 0x64 is 100, each over
  // 255. Change both together.
  spLine->Draw(pkRenderer, iX, iY, NiColorA(50.0f / 255.0f, 0.0f, 100.0f / 255.0f, 1.0f), NiColorA(0.0f, 0.0f, 0.0f, 1.0f),
               false, 0);
}

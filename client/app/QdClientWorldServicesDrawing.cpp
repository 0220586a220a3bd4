#include "base/text/TextConvert.h"
#include "client/app/QdClientWorldServices.h"
#include "client/ui/QdGuildMark.h"
#include "client/world/render/QdRenderer.h"
#include "engine/system/NiColor.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

constexpr uint32_t kDebugLineArgb = 0xFF320064;

}  // namespace

void QdClientWorldServices::GetGuildMarkAtlas(float& fCellSize, int32_t& iPerRow) {
  fCellSize = QdGuildMark::EMBLEM_COLUMN_UV;
  iPerRow = QdGuildMark::EMBLEM_COLUMNS;
}

bool QdClientWorldServices::HasFont(const std::wstring& kFontName) {
  return XUI::CXUI_FontManager::Instance().GetFont(kFontName) != nullptr;
}

bool& QdClientWorldServices::InterfaceHidden() {
  static bool s_bHidden = false;
  return s_bHidden;
}

void QdClientWorldServices::DrawDebugLine(int32_t iLine, int32_t iX, int32_t iY, const std::string& kText) {
  QdRenderer* pkRenderer = QdRenderer::Instance();
  XUI::CXUI_Font* pkFont = XUI::CXUI_FontManager::Instance().GetFont(L"Font_Text");
  if (iLine < 0 || static_cast<size_t>(iLine) >= m_aspDebugLines.size() || pkRenderer == nullptr || !pkFont) return;
  std::unique_ptr<Qd2DString>& spLine = m_aspDebugLines[static_cast<size_t>(iLine)];
  if (!spLine) spLine = std::make_unique<Qd2DString>();
  spLine->SetText(XUI::tagTextStyle{0, kDebugLineArgb, pkFont}, UNI(kText), -1, false);
  spLine->Draw(pkRenderer, iX, iY, NiColorA(50.0f / 255.0f, 0.0f, 100.0f / 255.0f, 1.0f), NiColorA(0.0f, 0.0f, 0.0f, 1.0f),
               false, 0);
}

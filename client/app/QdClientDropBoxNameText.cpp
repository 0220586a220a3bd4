/*
 * Supplies drop boxes with name texts through a maker function: Make builds the object around the
 * font, SetText changes its string and Draw places it in the world.
 */
#include "client/app/QdClientDropBoxNameText.h"

#include "client/world/effects/QdDropBox.h"
#include "client/world/render/QdRenderer.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/text/tagTextStyle.h"

namespace {

// Lines centred under the widest.
constexpr uint32_t kBoxNameCentred = 0x10;

}  // namespace

// Only a reference to the font is kept, so the font must outlive this object; the text starts
// empty and with all colour bits set.
QdClientDropBoxNameText::QdClientDropBoxNameText(XUI::CXUI_Font& kFont)
    : m_kFont(kFont), m_kText(XUI::tagTextStyle{0, 0xFFFFFFFF, &kFont}, std::wstring()) {}

void QdClientDropBoxNameText::SetText(const std::wstring& kText) {
  m_kText.SetText(XUI::tagTextStyle{0, 0xFFFFFFFF, &m_kFont}, kText, -1, false);
}

void QdClientDropBoxNameText::Draw(NiCamera& kCamera, const NiPoint3& kAt, const NiColorA& kColor, bool bWriteDepth) {
  // The flag is negated because Draw3D takes the opposite sense of bWriteDepth.
  m_kText.Draw3D(QdRenderer::Instance(), kAt, &kCamera, kColor, 1.0f, !bWriteDepth, kBoxNameCentred);
}

std::unique_ptr<IDropBoxNameText> QdClientDropBoxNameText::Make() {
  // The font is looked up for each new text, so one registered after the install still serves
  // later boxes.
  XUI::CXUI_Font* pkFont = XUI::CXUI_FontManager::Instance().GetFont(L"Font_Name");
  if (pkFont == nullptr) return nullptr;
  return std::make_unique<QdClientDropBoxNameText>(*pkFont);
}

void InstallClientDropBoxNameText() { QdDropBox::SetNameTextMaker(&QdClientDropBoxNameText::Make); }

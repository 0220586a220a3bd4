/*
 * Shows a control with one cell of a picture, giving an icon control its record first and setting
 * size and image name only once the texture has loaded.
 */
#include "client/features/maps/SetIconFromNpcIcon.h"

#include "base/text/TextConvert.h"
#include "client/world/render/QdNifMan.h"
#include "engine/scene/NiSourceTexture.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

constexpr int32_t kActorIconGroup = 225;

}  // namespace

bool SetIconFromNpcIcon(XUI::CXUI_Wnd& kIcon, int32_t iValue, const XUI::SUVInfo& kCells, const std::wstring& kTexture) {
  kIcon.VVisible(true);
  // A control of another kind skips the record and still gets the cell and picture.
  if (auto* pkIcon = dynamic_cast<XUI::CXUI_Icon*>(&kIcon)) {
    XUI::tagIconRecord kRecord;
    kRecord.key = static_cast<uint32_t>(iValue);
    kRecord.group = kActorIconGroup;
    kRecord.icon = kCells.Index;
    pkIcon->SetIconInfo(kRecord);
  }
  kIcon.SetUVInfo(kCells);
  const NiPointer<NiSourceTexture> spTexture = QdNifMan::Instance().GetTexture(MB(kTexture));
  // Returning here leaves the control's earlier image name and size in place.
  if (!spTexture) return false;
  kIcon.SetImgSize(POINT2(static_cast<int32_t>(spTexture->GetWidth()), static_cast<int32_t>(spTexture->GetHeight())));
  kIcon.SetDefaultImgName(kTexture);
  return true;
}

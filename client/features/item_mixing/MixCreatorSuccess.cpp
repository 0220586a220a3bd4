/*
 * Fills the success window for one made item: the item's data and picture go on the icon, and the
 * formatted text on the window itself.
 */
#include "client/features/item_mixing/MixCreatorSuccess.h"

#include "client/features/item_mixing/MixPlayer.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/UIItemUseGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/QdBase_Item.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Image.h"

namespace {

constexpr size_t kTextBuffer = 260;
constexpr float kIconScale = 1.5f;

}  // namespace

void ShowMixCreatorSuccess(const QdBase_Item& kItem, int32_t iTextNo) {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(L"FRM_MIX_CREATOR_SUCCESS", true, L"");
  XUI::CXUI_Wnd* pkIcon = pkWindow != nullptr ? pkWindow->GetControl(L"ICN_ITEM") : nullptr;
  // A missing window leaves the icon null too, so this one test also covers the use of pkWindow
  // below.
  if (pkIcon == nullptr) return;
  lwUIWnd(pkIcon).SetCustomDataAsSItem(kItem);
  // The item data is already stored by now; only the picture depends on the control being an
  // image.
  if (auto* pkImage = dynamic_cast<XUI::CXUI_Image*>(pkIcon)) {
    UIItemUseGlobals::SetItemIconImage(*pkImage, kItem.ItemNo(), kIconScale);
  }
  pkWindow->VSetText(FormatTTW(iTextNo, kTextBuffer, MixPlayer::DefString(kItem.ItemNo())));
}

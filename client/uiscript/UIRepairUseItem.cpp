/*
 * Opens the repair window for one item and leaves on the window and its material icon the data
 * that identifies the item and its repair values.
 */
#include "client/uiscript/UIRepairUseItem.h"

#include <cstdint>
#include <string>

#include "base/text/Stream.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/items/QdBase_Item.h"
#include "rules/units/CAbilObject.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Icon.h"

namespace UIRepairUseItem {

void CallRepairUseItemWnd(const QdBase_Item& item) {
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().Activate(L"SFRM_REPAIR_USE_ITEM", false, std::wstring());
  auto* material = window != nullptr ? dynamic_cast<XUI::CXUI_Icon*>(window->GetControl(L"ICN_MATERIAL")) : nullptr;
  if (material == nullptr) return;
  const CAbilObject* def = UIScriptServices().ItemDef(item.ItemNo());
  if (def == nullptr) return;
  // The push order is the layout a reader of the custom data must follow: 5020 first, then 5023.
  // The casts fix each value at 32 bits.
  Kt::Stream values;
  values.Push(static_cast<int32_t>(def->GetAbil(5020)));
  values.Push(static_cast<int32_t>(def->GetAbil(5023)));
  window->SetCustomData(values.Data().data(), values.Data().size());
  const int32_t itemNo = item.ItemNo();
  material->SetCustomData(&itemNo, sizeof itemNo);
  material->SetOwnerGuid(item.Guid());
}

}  // namespace UIRepairUseItem

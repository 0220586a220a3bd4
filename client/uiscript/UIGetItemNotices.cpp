/*
 * Fills and shows the two windows that announce a received item. Both functions call their window
 * through the manager and stop if it is not returned. The first places the window and limits its
 * lifetime, sharing a remembered default height through the script layer state; the second writes
 * the item's name into the message.
 */
#include "client/uiscript/UIGetItemNotices.h"

#include "base/text/vstring.h"
#include "client/uiscript/UIItemUseGlobals.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/QdBase_Item.h"
#include "rules/tables/DefString.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

constexpr float kGetItemIconScale = 1.5f;

std::wstring ItemNameOrNull(int32_t itemNo) {
  const wchar_t* name = nullptr;
  return ::GetDefString(itemNo, name) && name != nullptr ? std::wstring(name) : std::wstring(L"Null wszString");
}

}  // namespace

namespace UIGetItemNotices {

void CallGetItemWnd(const std::wstring& message, int32_t itemNo, uint32_t aliveTime, int32_t y) {
  XUI::CXUI_Wnd* notice = XUI::CXUI_Manager::Instance().Call(L"FRM_GET_ITEM", false, std::wstring());
  if (notice == nullptr) return;
  int32_t& defaultY = UIScriptLayer().getItemDefaultY;
  // A negative value means not recorded yet. It is taken before the move below: if the window
  // starts at 120 and the first call asks for 300, a later call with 0 goes to 120.
  if (defaultY < 0) defaultY = notice->Location().y;
  notice->VSetLocation(notice->Location().x, y != 0 ? y : defaultY, true);
  // This icon receives the bare item number as its data, whereas the second notice stores a whole
  // item.
  if (auto* icon = dynamic_cast<XUI::CXUI_Icon*>(notice->GetControl(L"ICON"))) icon->SetCustomData(&itemNo, sizeof itemNo);
  if (XUI::CXUI_Wnd* text = notice->GetControl(L"FRM_MSG")) text->VSetText(message);
  notice->SetAliveTime(aliveTime);
}

void CallGetItemWnd2(const std::wstring& message, int32_t itemNo) {
  XUI::CXUI_Wnd* notice = XUI::CXUI_Manager::Instance().Call(L"FRM_GET_ITEM2", false, std::wstring());
  XUI::CXUI_Wnd* icon = notice != nullptr ? notice->GetControl(L"ICN_ITEM") : nullptr;
  if (icon == nullptr) return;
  QdBase_Item item;
  item.SetItemNo(itemNo);
  lwUIWnd(icon).SetCustomDataAsSItem(item);
  UIItemUseGlobals::SetItemIconImage(*icon, itemNo, kGetItemIconScale);
  // The message is const, so the replacement works on a copy.
  std::wstring text = message;
  ReplaceAll(text, L"%s", Kt::vstring(ItemNameOrNull(itemNo)));
  notice->VSetText(text);
}

}  // namespace UIGetItemNotices

/*
 * Draws item icons and item tooltips from data that the market's windows carry with them. That
 * data comes in two forms: a 12-byte record that starts with an item number, and a whole item in
 * packet form, which HeldItem unpacks. For the player's own articles the parent window holds just
 * a GUID, and the article is looked up in QdMarket by the current tab. Register makes the four
 * handlers callable from Lua, and a handler given no window returns without drawing.
 */
#include "client/features/trade/lwMarketIcons.h"

#include <cstring>

#include "base/text/Stream.h"
#include "base/util/POINT2.h"
#include "client/features/tooltips/ItemToolTips.h"
#include "client/features/trade/ExperienceCard.h"
#include "client/features/trade/QdMarket.h"
#include "client/features/trade/lwMarket.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/UIItemUseGlobals.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/ToolTipSource.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Image.h"

namespace {

// The source kind of an item offered in a market line.
constexpr int32_t kMarketLineSource = 3;

// False for a window without an item record.
bool HeldItem(const XUI::CXUI_Wnd& kWnd, QdBase_Item& kItem) {
  // A window without custom data is turned away before a packet is built from it.
  if (kWnd.GetCustomDataSize() == 0) return false;
  Kt::Stream kPacked;
  kWnd.GetCustomDataAsPacket(kPacked);
  return kItem.ReadFromPacket(kPacked);
}

void ShowToolTip(const QdBase_Item& kItem, const POINT2& kAt, const ToolTipSource& kSource) {
  CallItemToolTip(&kItem, kAt, kSource, nullptr, nullptr, 0, IntKey(0), 1);
}

}  // namespace

namespace lwMarketIcons {

// Lua scripts call the handlers by these strings, so a changed string breaks the scripts that use
// it.
void Register(lua_State* L) {
  lua_tinker::def(L, "DrawIconImage", &DrawIconImage);
  lua_tinker::def(L, "DrawMarketItemIcon", &DrawMarketItemIcon);
  lua_tinker::def(L, "OnOverMarketItemToolTip", &OnOverMarketItemToolTip);
  lua_tinker::def(L, "DrawMarketItemTooltip", &DrawMarketItemTooltip);
}

void DrawIconImage(lwUIWnd kImage) {
  auto* pkImage = dynamic_cast<XUI::CXUI_Image*>(kImage.GetWnd());
  uint8_t abyRecord[12] = {};
  if (pkImage == nullptr) return;
  int32_t iItemNo = 0;
  // If the record can't be copied, the number stays 0 and the image is still set with it. The
  // bytes are copied because a byte array may not be aligned for a 32-bit read.
  if (pkImage->CopyCustomDataTo(abyRecord, sizeof(abyRecord))) std::memcpy(&iItemNo, abyRecord, sizeof(iItemNo));
  UIItemUseGlobals::SetItemIconImage(*pkImage, iItemNo, 1.0f);
}

void DrawMarketItemIcon(lwUIWnd kImage) {
  auto* pkImage = dynamic_cast<XUI::CXUI_Image*>(kImage.GetWnd());
  QdBase_Item kItem{QdBase_Item::Cleared{}};
  if (pkImage == nullptr || !HeldItem(*pkImage, kItem) || kItem.IsEmpty()) return;
  // The extra marks are drawn only over an icon that could be set.
  if (!UIItemUseGlobals::SetItemIconImage(*pkImage, kItem.ItemNo(), 1.0f)) return;
  DrawIconExtraMarks(*pkImage, kItem);
}

void OnOverMarketItemToolTip(lwUIWnd kLine) {
  XUI::CXUI_Wnd* pkLine = kLine.GetWnd();
  QdBase_Item kItem{QdBase_Item::Cleared{}};
  if (pkLine == nullptr || !HeldItem(*pkLine, kItem)) return;
  ToolTipSource kSource;
  kSource.kind = kMarketLineSource;
  const POINT3INT kAt = pkLine->TotalLocation();
  // The tooltip starts at the line's right edge: a line at x 400 that is 220 wide puts it at x
  // 620, level with the line's top.
  ShowToolTip(kItem, POINT2(kAt.x + pkLine->Width(), kAt.y), kSource);
}

// Other tabs hold no article of the player's to show.
void DrawMarketItemTooltip(lwUIWnd kWnd) {
  const XUI::CXUI_Wnd* pkWnd = kWnd.GetWnd();
  const XUI::CXUI_Wnd* pkParent = pkWnd != nullptr ? pkWnd->Parent() : nullptr;
  Kt::GUID kGuid;
  if (pkParent == nullptr || !pkParent->CopyCustomDataTo(&kGuid, sizeof(kGuid))) return;
  const QdMarket& kMarket = QdMarket::Instance();
  tagShopArticle kArticle;
  bool bFound = false;
  // The tab decides which of the two lists is searched, and at most one of these lines runs a
  // lookup.
  if (kMarket.m_byCurTab == lwMarket::TAB_SALE_REG) bFound = kMarket.FindRegArticle(kGuid, kArticle);
  if (kMarket.m_byCurTab == lwMarket::TAB_SALE_LIST) bFound = kMarket.FindSaleEntry(kGuid, kArticle);
  if (!bFound) return;
  const POINT3INT kAt = pkWnd->TotalLocation();
  ShowToolTip(kArticle.kItem, POINT2(kAt.x, kAt.y), EmptyToolTipSource());
}

}  // namespace lwMarketIcons

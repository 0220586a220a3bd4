/*
 * Handles buying room in two places. ExpandCashBox turns a button's page kind into a type of
 * expansion item, looks up the items of that type and then asks, offers a choice or calls the shop
 * script. ShowGuildInvExtendGuide compares the bought slots of a guild page with a full page and
 * shows one guide or none. The two paths share no state; each call reads the windows and services
 * afresh.
 */
#include "client/uiscript/UIBagExpansion.h"

#include <map>
#include <string>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/text/vstring.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/UIQuickSlotGlobals.h"
#include "rules/tables/DefString.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"

namespace {

constexpr int32_t kYesNoBoxType = 27;
constexpr int32_t kGuildPageSlots = 48;
// Height of an icon row without the gap below it.
constexpr int32_t kIconRowHeight = 40;
// The guide's y when no open row lies above it.
constexpr int32_t kGuideTop = 174;

struct ExpansionKind {
  int32_t customType = 0;
  int32_t questionNo = 0;
};

// The expansion items and the question of a page kind; false for a kind
// that cannot be expanded.
bool ExpansionOf(int32_t kind, ExpansionKind& out) {
  if (kind >= 12 && kind <= 14) {
    out = {15, 2907};
  } else if (kind == 16) {
    // Type 130 is preferred as soon as one such item is found; otherwise type 80 is looked up,
    // with the same question.
    out = {UIScriptServices().ItemsOfCustomType(130).empty() ? 80 : 130, 2922};
  } else if (kind >= 17 && kind <= 19) {
    out = {80, 2922};
  } else {
    return false;
  }
  return true;
}

void AskToExpand(int32_t itemNo, int32_t pageKind, int32_t questionNo) {
  SItemPos position;
  // Without the item in the inventory nothing is asked. The packet carries the position found now,
  // before the player answers, and the page kind goes in ahead of it.
  if (!UIScriptServices().FindInventoryItem(itemNo, position)) return;
  Kt::Stream packet(UIBagExpansion::kExpandPagePacket);
  packet.Push(pageKind);
  packet.Push(position);
  CallOkCancelBox(TTW(questionNo), 96, 97, &packet, true, kYesNoBoxType, nullptr, true);
}

// Text 401094 naming the item of the definition string; false without it.
bool GuideText(int32_t defStringNo, std::wstring& text) {
  const wchar_t* item = nullptr;
  // On failure the text is untouched, so the callers leave the caption their guide already has.
  if (!GetDefString(defStringNo, item) || item == nullptr) return false;
  text = TTW(401094);
  ReplaceAll(text, L"#ITEM#", Kt::vstring(item));
  return true;
}

// Covers the locked rows below the open ones of a partly bought page. A
// layout without icon columns has no rows to cover: false.
bool PlaceLineGuide(XUI::CXUI_Wnd* inventory, XUI::CXUI_Wnd* line, int32_t slots) {
  auto* icons = dynamic_cast<XUI::CXUI_Builder*>(inventory->GetControl(L"BLD_INV_ICON"));
  // Without the icon builder the guide keeps its present size, place and text and is still
  // reported as shown.
  if (icons == nullptr) return true;
  const int32_t columns = icons->CountX();
  if (columns <= 0) return false;
  // GapY counts from the top of one row to the top of the next, so the row height comes off: 42
  // leaves a gap of 2.
  const int32_t gap = icons->GapY() - kIconRowHeight;
  // With 8 columns, 32 slots and a gap of 2: 2 locked rows, 24 / 8 - 2 = 1 open row, a height of 2
  // * 40 + 2 = 82 and a y of 42 + 174 = 216.
  const int32_t locked = (kGuildPageSlots - slots) / columns;
  const int32_t open = 24 / columns - locked;
  const int32_t height = locked * kIconRowHeight + (locked - 1) * gap;
  line->VSetSize(POINT2(line->Width(), height), true);
  line->VSetLocation(line->Location().x, open * (kIconRowHeight + gap) + kGuideTop, true);
  line->SetTextPos(POINT2(line->TextPos().x, height / 2 - 16));
  std::wstring text;
  if (GuideText(49000560, text)) line->VSetText(text);
  return true;
}

}  // namespace

namespace UIBagExpansion {

void Register(lua_State* L) { lua_tinker::def(L, "ExpandCashBox", &ExpandCashBox); }

void ExpandCashBox(lwUIWnd button) {
  XUI::CXUI_Wnd* window = button.GetWnd();
  if (window == nullptr || UIScriptServices().PlayerUnit() == nullptr || !UIScriptServices().HasInventory()) return;
  // Two numbers are in play: the button's own data chooses the item type and the shop offer, while
  // the data of its parent window is the page kind sent with the request.
  const int32_t kind = button.GetCustomDataAsInt();
  ExpansionKind expansion;
  if (!ExpansionOf(kind, expansion)) return;
  const std::map<int32_t, int32_t> items = UIScriptServices().ItemsOfCustomType(expansion.customType);
  const int32_t pageKind = lwUIWnd(window->Parent()).GetCustomDataAsInt();
  if (items.empty()) {
    CallScript("OnCallStaticCashItemBuy", 14, kind);
  } else if (items.size() == 1) {
    AskToExpand(items.begin()->first, pageKind, expansion.questionNo);
  } else {
    UIScriptServices().CallUseCustomItemsSelector(items, 1, {{"INV_TYPE", pageKind}});
  }
}

void ShowGuildInvExtendGuide(uint8_t group) {
  XUI::CXUI_Wnd* inventory = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_GUILD_INVENTORY");
  XUI::CXUI_Wnd* line = inventory != nullptr ? inventory->GetControl(L"SFRM_LINE_EXTEND_GUIDE") : nullptr;
  XUI::CXUI_Wnd* page = inventory != nullptr ? inventory->GetControl(L"SFRM_TAB_EXTEND_GUIDE") : nullptr;
  int32_t slots = 0;
  // Leaving here also skips the switch to the group, so the view stays on the page it had.
  if (line == nullptr || page == nullptr || !UIScriptServices().GuildInventorySlots(group, slots)) return;
  const auto bought = static_cast<uint8_t>(slots);
  // Both stay false for a page with all 48 slots, which hides a guide left over from another
  // group.
  bool lineShown = false;
  bool pageShown = false;
  if (bought == 0) {
    std::wstring text;
    if (GuideText(98009670, text)) page->VSetText(text);
    pageShown = true;
  } else if (bought < kGuildPageSlots) {
    lineShown = PlaceLineGuide(inventory, line, bought);
  }
  line->VVisible(lineShown);
  page->VVisible(pageShown);
  UIQuickSlotGlobals::ChangeGuildInvViewGroup(group);
}

}  // namespace UIBagExpansion

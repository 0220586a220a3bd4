/*
 * Lays out the bag window for the kind held in the script layer state, and opens and closes the
 * safes. SetInvViewSize works from top to bottom: it picks the background, shows the slots, fits
 * the frames to the last slot, then places the lower panel under the background and the guide
 * lines under the panel. Each step reads the position or size that the one before it set, so their
 * order matters. Widths change by a difference that is zero unless the layout switches.
 */
#include "client/uiscript/UIInventoryViews.h"

#include <lua.hpp>

#include "base/text/ServiceRegion.h"
#include "base/text/Stream.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIInventorySlots.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"

namespace {

using UIInventorySlots::OffsetOrSetLocation;
using UIInventorySlots::ResizeOrSetSize;

// Names for the last argument of the two helpers; in absolute mode a 0 means "keep", which the
// calls here use to change one axis alone.
constexpr bool kSetAbsolute = true;
constexpr bool kAddRelative = false;
// Fixed number of numbered windows walked in the cash-shop view; slots beyond it have no window to
// show.
constexpr int32_t kCashShopSlotWindows = 36;
constexpr uint16_t kCloseSafePacket = 17181;

bool IsAlwaysBigBagRegion(int32_t region) {
  switch (region) {
    case 1: case 3: case 4: case 6: case 7: case 8: case 9: case 10: case 11: case 13: case 15: case 16: case 25:
    case 63:
      return true;
    default:
      return false;
  }
}

int32_t BottomOf(XUI::CXUI_Wnd* window) { return window->Location().y + window->Height(); }

// Widens the frame and shifts the listed children by the same amount, so they keep their distance
// from its right edge. Ids that are not found are skipped, since the helper ignores null.
void WidenWithChildren(XUI::CXUI_Wnd* frame, int32_t dx, std::initializer_list<const wchar_t*> movedRight) {
  if (frame == nullptr) return;
  ResizeOrSetSize(frame, dx, 0, kAddRelative);
  for (const wchar_t* id : movedRight) OffsetOrSetLocation(frame->GetControl(id), dx, 0, kAddRelative);
}

// The cursor buttons of the lower panel and the disassembly caption follow
// the kind: the cash bag and the miscellaneous bag have their own.
void ShowCursorButtons(XUI::CXUI_Wnd* panel, int32_t kind) {
  XUI::CXUI_Wnd* plain = panel->GetControl(L"BTN_CURSOR_STATE_CHANGE");
  XUI::CXUI_Wnd* cash = panel->GetControl(L"BTN_CURSOR_STATE_CHANGE_TO_CS_TR");
  XUI::CXUI_Wnd* etc = panel->GetControl(L"BTN_CURSOR_STATE_CHANGE_TO_EX_EL");
  XUI::CXUI_Wnd* caption = panel->GetControl(L"FRM_ITEM_DISASS");
  // The three buttons and the caption change together or not at all.
  if (plain == nullptr || cash == nullptr || etc == nullptr || caption == nullptr) return;
  cash->VVisible(kind == 4);
  etc->VVisible(kind == 3);
  plain->VVisible(kind != 3 && kind != 4);
  // Kind 4 takes text 5103, kind 3 takes 792007 and the others 60084, matching the button shown.
  caption->VSetText(TTW(kind == 4 ? 5103 : (kind == 3 ? 792007 : 60084)));
}

void PlaceLowerPanel(XUI::CXUI_Wnd* panel, XUI::CXUI_Wnd* background, int32_t dx) {
  // The 0 keeps the panel's x. The background must already have its final height: at y 40 and 400
  // high it puts the panel at 442.
  OffsetOrSetLocation(panel, 0, BottomOf(background) + 2, kSetAbsolute);
  ResizeOrSetSize(panel, dx, 0, kAddRelative);
  XUI::CXUI_Wnd* money = panel->GetControl(L"SFRM_MONEY_BG");
  WidenWithChildren(money, dx, {});
  // The coins are moved inside the inner frame, which is widened separately from its parent.
  if (money != nullptr) WidenWithChildren(money->GetControl(L"SFRM_SDW"), dx, {L"FRM_COIN1", L"FRM_COIN2", L"FRM_COIN3"});
  XUI::CXUI_Wnd* money2 = panel->GetControl(L"SFRM_MONEY_BG2");
  WidenWithChildren(money2, dx, {});
  if (money2 != nullptr) WidenWithChildren(money2->GetControl(L"SFRM_SDW"), dx, {L"FRM_COIN2", L"FRM_COIN3"});
}

// The three guide lines under the panel, by kind; other kinds keep theirs.
void PlaceGuideLines(XUI::CXUI_Wnd* window, XUI::CXUI_Wnd* panel, int32_t kind, int32_t dx) {
  XUI::CXUI_Wnd* lines[] = {window->GetControl(L"FRM_GUIDE_TEXT"), window->GetControl(L"FRM_GUIDE_TEXT_SUB"),
                            window->GetControl(L"FRM_GUIDE_TEXT_ITEMLINK")};
  // Checked before anything moves, so a missing line leaves the window's size and the other lines
  // as they were.
  for (XUI::CXUI_Wnd* line : lines) {
    if (line == nullptr) return;
  }
  // One row for each of kinds 1 to 4, one column for each line; kind 2 reads 790037, 790035 and
  // 799332.
  static const int32_t kTexts[4][3] = {
      {790039, 790038, 799332}, {790037, 790035, 799332}, {790034, 790033, 799332}, {5104, 5111, 799332}};
  static const int32_t kOffsets[3] = {7, 25, 43};
  ResizeOrSetSize(window, dx, 0, kAddRelative);
  for (int i = 0; i < 3; ++i) {
    XUI::CXUI_Wnd* line = lines[i];
    // Distances are from the panel's bottom: with that at 500 the lines lie at 507, 525 and 543.
    line->VSetLocation(line->Location().x, BottomOf(panel) + kOffsets[i], true);
    ResizeOrSetSize(line, dx, 0, kAddRelative);
    // Half of the width just set, so this has to follow the resize.
    line->SetTextPos(POINT2(line->Width() / 2, line->TextPos().y));
    if (kind >= 1 && kind <= 4) line->VSetText(TTW(kTexts[kind - 1][i]));
    // Set on each pass, and the last line's value stays: a third line at 543 makes the window 568
    // high. The 0 keeps the width.
    ResizeOrSetSize(window, 0, line->Location().y + 25, kSetAbsolute);
  }
}

// Both safes keep their NPC in this one field, so opening either replaces the NPC stored before.
// The window is registered with the scene only when the call returned one.
void CallSafe(const wchar_t* id, const lwGUID& npc) {
  UIScriptLayer().safeNpcGuid = npc.GetGUID();
  if (XUI::CXUI_Manager::Instance().Call(id, false, L"") != nullptr) TheUIScene().RegistPositionBoundWnd(id, L"CloseUI");
}

void CloseSafe(const wchar_t* id) {
  // Resets the shared NPC to the default GUID before the window closes, whichever safe it is.
  UIScriptLayer().safeNpcGuid = Kt::GUID();
  XUI::CXUI_Manager::Instance().Close(id);
}

}  // namespace

namespace UIInventoryViews {

void Register(lua_State* L) {
  lua_tinker::def(L, "ChangeInvViewGroup", &ChangeInvViewGroup);
  lua_tinker::def(L, "GetInvViewGroup", &GetInvViewGroup);
  lua_tinker::def(L, "GetReqInvWearableUpdate", &GetReqInvWearableUpdate);
  lua_tinker::def(L, "SetReqInvWearableUpdate", &SetReqInvWearableUpdate);
  lua_tinker::def(L, "SetInvViewSize", &SetInvViewSize);
  // The bag and guild scripts reach the same function under two names, so a change to it affects
  // both.
  lua_tinker::def(L, "SetGuildInvViewSize", &SetInvViewSize);
  lua_tinker::def(L, "CashShopInvViewSize", &CashShopInvViewSize);
  lua_tinker::def(L, "CallInvSafeUI", &CallInvSafeUI);
  lua_tinker::def(L, "CallInvShareSafeUI", &CallInvShareSafeUI);
  lua_tinker::def(L, "CloseInvSafeUI", &CloseInvSafeUI);
  lua_tinker::def(L, "CloseInvShareSafeUI", &CloseInvShareSafeUI);
  lua_tinker::def(L, "SendCloseSafe", &SendCloseSafe);
  lua_tinker::def(L, "SendCloseShareSafe", &SendCloseShareSafe);
}

void ChangeInvViewGroup(int32_t kind) {
  UIScriptLayer().invViewGroup = kind;
  // Raised even when the kind is the same as before. Reading the flag does not clear it; a script
  // does that through SetReqInvWearableUpdate.
  UIScriptLayer().reqInvWearableUpdate = true;
}

int32_t GetInvViewGroup() { return UIScriptLayer().invViewGroup; }
bool GetReqInvWearableUpdate() { return UIScriptLayer().reqInvWearableUpdate; }
void SetReqInvWearableUpdate(bool on) { UIScriptLayer().reqInvWearableUpdate = on; }

bool UsesBigBagLayout(int32_t kind, int32_t slots, int32_t region) {
  if (IsAlwaysBigBagRegion(region)) return true;
  if (region == 2) return kind != 5;
  // Outside the listed regions and region 2, 36 slots still use the normal layout and 37 the big
  // one.
  return slots >= 37;
}

void SetInvViewSize(lwUIWnd view) {
  const int32_t kind = GetInvViewGroup();
  int32_t slots = 0;
  if (UIScriptServices().PlayerUnit() == nullptr || !UIScriptServices().InventorySlotCount(kind, slots)) return;
  const bool big = UsesBigBagLayout(kind, slots, Kt::TextServiceRegion());
  XUI::CXUI_Wnd* window = view.GetWnd();
  XUI::CXUI_Wnd* normalBackground = window != nullptr ? window->GetControl(L"SFRM_ITEM_BG") : nullptr;
  XUI::CXUI_Wnd* bigBackground = window != nullptr ? window->GetControl(L"SFRM_ITEM_BIG") : nullptr;
  if (normalBackground == nullptr || bigBackground == nullptr) return;
  // Both visibilities are read before they are changed, because the width difference depends on
  // which layout was showing.
  const bool normalBefore = normalBackground->VIsVisible();
  const bool bigBefore = bigBackground->VIsVisible();
  normalBackground->VVisible(!big);
  bigBackground->VVisible(!normalBackground->VIsVisible());
  XUI::CXUI_Wnd* background = bigBackground->VIsVisible() ? bigBackground : normalBackground;
  const int32_t widthChange = bigBackground->Width() - normalBackground->Width();
  // With backgrounds 300 and 400 wide, going from normal to big gives 100 and going back gives
  // -100. A call that keeps the layout gives 0, so repeated calls do not widen the window further.
  const int32_t dx = normalBefore && big ? widthChange : (bigBefore && !big ? -widthChange : 0);

  XUI::CXUI_Wnd* shadow = background->GetControl(L"SFRM_SDW");
  XUI::CXUI_Wnd* icons = shadow != nullptr ? shadow->GetControl(L"FRM_ICON") : nullptr;
  auto* builder = icons != nullptr ? dynamic_cast<XUI::CXUI_Builder*>(icons->GetControl(L"BLD_ITEM_ICON")) : nullptr;
  if (builder == nullptr) return;
  const int32_t built = builder->CountX() * builder->CountY();
  // The frames in the shadow give the bottom used for sizing; the icons are shown by the same
  // count and their bottom is not used.
  const int32_t bottom = UIInventorySlots::ShowSlotWindows(shadow, L"SFRM_ICON", slots, built);
  UIInventorySlots::ShowSlotWindows(icons, L"InvIcon", slots, built);
  // A count of 0 visits no frame and hides the guide, while its button still receives the kind's
  // text and number.
  UIInventorySlots::ShowExtendInvGuide(shadow, L"SFRM_ICON", kind, slots, 0);
  WidenWithChildren(window->GetControl(L"SFRM_TITLE"), dx, {L"SFRM_CLOSE_BG", L"SFRM_SORTINV_BG"});
  // All three get the same height, 6 below the last shown slot, and keep their widths.
  for (XUI::CXUI_Wnd* frame : {icons, shadow, background}) ResizeOrSetSize(frame, 0, bottom + 6, kSetAbsolute);

  XUI::CXUI_Wnd* panel = window->GetControl(L"FRM_ETC_INFO");
  if (panel == nullptr) return;
  ShowCursorButtons(panel, kind);
  PlaceLowerPanel(panel, background, dx);
  PlaceGuideLines(window, panel, kind, dx);
}

void CashShopInvViewSize(lwUIWnd view, bool safe) {
  int32_t slots = 0;
  if (view.GetWnd() == nullptr || UIScriptServices().PlayerUnit() == nullptr ||
      !UIScriptServices().InventorySlotCount(safe ? 6 : 4, slots)) {
    return;
  }
  // Frames and icons are two numbered series that must show the same count: 20 slots show 0 to 19
  // of each and hide 20 to 35.
  UIInventorySlots::ShowSlotWindows(view.GetWnd(), L"SFRM_ICON_BG", slots, kCashShopSlotWindows);
  UIInventorySlots::ShowSlotWindows(view.GetWnd(), L"ICN_CASH_INV", slots, kCashShopSlotWindows);
}

void CallInvSafeUI(lwGUID npc) { CallSafe(L"SFRM_INV_SAFE", npc); }
void CallInvShareSafeUI(lwGUID npc) { CallSafe(L"SFRM_SHARE_SAFE", npc); }
void CloseInvSafeUI() { CloseSafe(L"SFRM_INV_SAFE"); }
void CloseInvShareSafeUI() { CloseSafe(L"SFRM_SHARE_SAFE"); }
// Both safes send the same packet type; the byte after it tells them apart, 0 here and 1 for the
// share safe. Closing the window through CloseSafe sends nothing by itself.
void SendCloseSafe() { UIScriptServices().SendPacket(Kt::Stream(kCloseSafePacket, static_cast<uint8_t>(0))); }
void SendCloseShareSafe() { UIScriptServices().SendPacket(Kt::Stream(kCloseSafePacket, static_cast<uint8_t>(1))); }
void SetGuildInvNpcGuid(const Kt::GUID& npc) { UIScriptLayer().guildInvNpcGuid = npc; }
void ClearGuildInvNpcGuid() { UIScriptLayer().guildInvNpcGuid = Kt::GUID(); }

}  // namespace UIInventoryViews

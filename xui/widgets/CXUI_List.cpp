/*
 * Stacks item windows of varying height and shows the slice that starts scrollValue_ pixels down.
 * Scroll turns wheel, thumb, button and track input into a new scrollValue_, VAdjustMiddleBtnPos
 * limits it and places the thumb, and LayOut positions the items from it when drawing and when hit
 * rects are refreshed. The scroll bar windows are found by name in VRefresh, so this must run
 * after the names are registered. Scripts run by input may change the items or remove the buttons,
 * which itemSetChanged_ and the repeated HasScrollButtons checks allow for.
 */
#include "xui/widgets/CXUI_List.h"

#include <algorithm>
#include <vector>

#include "xui/AttributeNumbers.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/WndType.h"
#include "xui/manager/CXUI_Manager.h"

namespace XUI {
namespace {

// With onlyOnChange set, a window already in the wanted state is left alone, so drawing does not
// call VVisible each time. A null window is skipped.
void Show(CXUI_Wnd* window, bool show, bool onlyOnChange) {
  if (window == nullptr || (onlyOnChange && window->VIsVisible() == show)) return;
  window->VVisible(show);
}

}  // namespace

CXUI_List::CXUI_List() { VRegistAttr(L"USE_DRAW_RECT", L"1"); }

CXUI_List::~CXUI_List() { ClearList(); }

int32_t CXUI_List::VType() const { return TYPE_LIST; }

void CXUI_List::VRegistAttr(const std::wstring& name, const std::wstring& value) {
  CXUI_Form::VRegistAttr(name, value);
  if (name == L"ITEM_X") itemPos_.x = Int(value);
  if (name == L"ITEM_Y") itemPos_.y = Int(value);
  if (name == L"ITEM_WIDTH") itemSize_.x = Int(value);
  if (name == L"ITEM_HEIGHT") itemSize_.y = Int(value);
  if (name == L"BTN_UP") upName_ = value;
  if (name == L"BTN_DOWN") downName_ = value;
  if (name == L"BTN_MIDDLE") thumbName_ = value;
  if (name == L"WND_BAR") trackName_ = value;
  if (name == L"ELEMENT_ID") elementId_ = value;
  if (name == L"SCROLL_VALUE") scrollStep_ = Int(value);
  if (name == L"IGNORE_BTN_PARENTRECT") ignoreButtonParentRect_ = Int(value) != 0;
}

// Top and Bottom bound the thumb's own y inside the list. With the up button at 0 and 16 high, the
// down button at 184 and a thumb 20 high, the thumb runs from 16 to 164.
int32_t CXUI_List::Top() { return up_->Location().y + up_->Height(); }

int32_t CXUI_List::Bottom() { return down_->Location().y - thumb_->Height(); }

// Uses the height last stored in totalHeight_, so callers refresh that first. 500 pixels of items
// in a list 200 high give 300; items that fit give 0.
int32_t CXUI_List::Overflow() {
  const int32_t overflow = static_cast<int32_t>(totalHeight_) - Height();
  return std::max(0, overflow);
}

void CXUI_List::VRefresh() {
  CXUI_Form::VRegistAttr(L"USE_OFFSCREEN", L"0");
  up_ = GetControl(upName_);
  down_ = GetControl(downName_);
  thumb_ = GetControl(thumbName_);
  track_ = GetControl(trackName_);
  if (HasScrollButtons()) {
    const std::wstring ignore = ignoreButtonParentRect_ ? L"1" : L"0";
    up_->VRegistAttr(L"IGNORE_PARENT_RECT", ignore);
    down_->VRegistAttr(L"IGNORE_PARENT_RECT", ignore);
    thumb_->VRegistAttr(L"IGNORE_PARENT_RECT", ignore);
    if (thumb_->Location().y < Top()) {
      thumb_->VSetLocation(thumb_->Location().x, Top(), true);
    } else if (thumb_->Location().y > Bottom()) {
      thumb_->VSetLocation(thumb_->Location().x, Bottom(), true);
    }
    VAdjustBarPos();
    up_->VRegistAttr(L"NO_FOCUS", L"1");
    down_->VRegistAttr(L"NO_FOCUS", L"1");
    if (track_ != nullptr) track_->VRegistAttr(L"NO_FOCUS", L"1");
  }
  nextNumber_ = 0;
}

void CXUI_List::VSetSize(POINT2 size, bool notify) {
  CXUI_Form::VSetSize(size, notify);
  // The down button moves first, as the bar is stretched to reach it.
  VAdjustDownBtnPos();
  VAdjustBarPos();
}

bool CXUI_List::VAdjustBarPos() {
  if (track_ == nullptr || up_ == nullptr || down_ == nullptr) return false;
  const POINT3INT up = up_->Location();
  const POINT2 upSize = up_->VGetSize();
  track_->VSetLocation3(up.x + (upSize.x - track_->Width()) / 2 + 1, up.y + upSize.y, -3, true);
  track_->VSetSize(POINT2(track_->Width(), std::max(0, down_->Location().y - (up.y + upSize.y))), true);
  return true;
}

bool CXUI_List::VAdjustDownBtnPos() {
  if (down_ == nullptr) return false;
  down_->VSetLocation(down_->Location().x, Height() - down_->Height(), true);
  return true;
}

int32_t CXUI_List::VGetTotalItemHeight() {
  int32_t total = 0;
  for (const auto& entry : items_.Items()) {
    if (entry.second->pWnd != nullptr) total += entry.second->pWnd->Height();
  }
  return total;
}

bool CXUI_List::VAdjustMiddleBtnPos() {
  if (!HasScrollButtons()) return false;
  totalHeight_ = static_cast<uint32_t>(VGetTotalItemHeight());
  const int32_t range = Bottom() - Top();
  if (range >= static_cast<int32_t>(totalHeight_)) scrollValue_ = 0;
  scrollValue_ = std::min(std::max(scrollValue_, 0), Overflow());
  float ratio = 0.0f;
  // The ratio is divided only when items overflow, so Overflow() is not 0 here. Scrolled 150 of
  // 300 with a thumb range of 16 to 164, the thumb goes to 16 + 148 * 0.5 = 90.
  if (Height() < static_cast<int32_t>(totalHeight_)) {
    ratio = static_cast<float>(scrollValue_) / static_cast<float>(Overflow());
  }
  thumb_->VSetLocation(thumb_->Location().x, Top() + static_cast<int32_t>(static_cast<float>(range) * ratio), true);
  return true;
}

tagListItem* CXUI_List::AddItem(const std::wstring& key, int32_t customData) {
  tagListItem* item = items_.New(nextNumber_++);
  if (item == nullptr) return nullptr;
  CXUI_Manager* manager = Globals().manager;
  CXUI_Wnd* window = manager != nullptr ? manager->Create(elementId_, true, L"") : nullptr;
  if (window != nullptr) {
    window->SetParent(this);
    // The number travels as four bytes, lowest first: 0x01020304 becomes 04 03 02 01.
    const uint8_t bytes[4] = {static_cast<uint8_t>(customData), static_cast<uint8_t>(customData >> 8),
                              static_cast<uint8_t>(customData >> 16), static_cast<uint8_t>(customData >> 24)};
    window->SetCustomData(bytes, sizeof bytes);
  }
  item->pWnd = window;
  item->kKey = key;
  // The item is inserted before the thumb is placed, so its height counts. An item whose window
  // could not be created is kept too and adds no height.
  items_.Insert(item);
  VAdjustMiddleBtnPos();
  return item;
}

tagListItem* CXUI_List::DeleteItem(tagListItem* item) {
  const size_t before = items_.Size();
  tagListItem* following = items_.Delete(item);
  // Only a real removal raises the flag that ends the item walk in VPeekEvent.
  if (items_.Size() != before) itemSetChanged_ = true;
  return following;
}

void CXUI_List::ClearList() {
  items_.Clear();
  itemSetChanged_ = true;
}

void CXUI_List::VClearAllItem() {
  ClearList();
  if (thumb_ != nullptr && up_ != nullptr) thumb_->VSetLocation(thumb_->Location().x, Top(), true);
  nextNumber_ = 0;
}

void CXUI_List::SetScrollValue(int32_t value) {
  if (value != scrollValue_) SetInvalidate(true);
  // Stored without a limit; the value is brought into range by VAdjustMiddleBtnPos.
  scrollValue_ = value;
}

void CXUI_List::LayOut(bool draw) {
  int32_t y = itemPos_.y;
  int32_t skip = scrollValue_;
  int32_t used = 0;
  const int32_t height = Height();
  for (const auto& entry : items_.Items()) {
    CXUI_Wnd* window = entry.second->pWnd;
    if (window == nullptr) continue;
    const int32_t h = window->Height();
    // With items 50 high and scrollValue_ 70, the first is hidden and leaves a skip of 20, the
    // second is placed at itemPos_.y - 20 and the third 50 below it. Once used exceeds the height
    // it never falls, so the later items are all hidden and a skip gone negative has no effect.
    if (skip >= h || height < used) {
      Show(window, false, draw);
      skip -= h;
      continue;
    }
    y -= skip;
    Show(window, true, draw);
    window->VSetLocation(itemPos_.x, y, true);
    if (draw) window->VDisplay();
    used += h - skip;
    y += h;
    skip = std::max(0, skip - h);
  }
}

bool CXUI_List::VDisplay() {
  const bool overflowing = static_cast<int32_t>(totalHeight_) > Height();
  Show(up_, overflowing, true);
  Show(down_, overflowing, true);
  Show(thumb_, overflowing, true);
  Show(track_, overflowing, true);
  if (!CXUI_Form::VDisplay()) return false;
  LayOut(true);
  return true;
}

void CXUI_List::VRefreshHitRect(POINT2 location, POINT2 size) {
  CXUI_Form::VRefreshHitRect(location, size);
  LayOut(false);
}

bool CXUI_List::Scroll(int32_t message, POINT3INT movement, int32_t code) {
  CXUI_Globals& g = Globals();
  totalHeight_ = static_cast<uint32_t>(VGetTotalItemHeight());
  const int32_t count = VGetItemCount();
  bool handled = false;
  bool dragging = false;
  // Items that fit need no scrolling: the list returns to the top and the event is left for the
  // items.
  if (Height() >= static_cast<int32_t>(totalHeight_)) {
    SetScrollValue(0);
    VAdjustMiddleBtnPos();
    return false;
  }
  // One step is the average item height, such as 500 / 10 = 50.
  const int32_t step = count != 0 ? static_cast<int32_t>(totalHeight_) / count : 0;
  const POINT3INT mouse = g.mousePos;
  const POINT3INT upAt = up_->TotalLocation();
  const POINT3INT thumbAt = thumb_->TotalLocation();
  bool pageDown = false;
  bool pageUp = false;
  if (message == MSG_BUTTON_DOWN && code == BUTTON_LEFT) {
    // The area reaches from the top of the up button to the top of the down button, so a press on
    // the up button also sets pageUp. The joined test below still makes that one step.
    const win32::RECT track{upAt.x, upAt.y, upAt.x + up_->Width(), down_->TotalLocation().y};
    const win32::POINT at{mouse.x, mouse.y};
    if (win32::PtInRect(track, at) && !win32::PtInRect(thumb_->HitRect(), at)) {
      pageDown = thumbAt.y < mouse.y;
      pageUp = !pageDown;
    }
  }
  if (count > 0 && movement.z != 0 && IsMouseOver()) {
    int32_t amount = static_cast<int32_t>(static_cast<float>(movement.z) * 3.0f);
    // A set scrollStep_ replaces the wheel distance and keeps only its direction.
    if (scrollStep_ != 0) amount = movement.z > 0 ? scrollStep_ : -scrollStep_;
    SetScrollValue(scrollValue_ - amount);
    handled = true;
  }
  // Read before the thumb sees the event, because a release clears the capture and still has to
  // count as part of the drag.
  const bool wasCaptured = g.captured == thumb_;
  int32_t thumbCode = code;
  if (wasCaptured) {
    handled = thumb_->VPeekEvent(message, movement, thumbCode);
    if (message == MSG_BUTTON_UP) g.captured = nullptr;
  } else if (g.captured == nullptr && thumb_->VPeekEvent(message, movement, thumbCode)) {
    handled = true;
    if (thumb_->IsMouseDown()) g.captured = thumb_;
  }
  // A script may have taken the buttons away.
  if (!HasScrollButtons()) return true;
  if (wasCaptured || g.captured == thumb_) {
    dragging = true;
    const int32_t listY = TotalLocation().y;
    if (mouse.y >= listY + Top() && mouse.y <= listY + Bottom() && movement.x == 0) {
      const int32_t y = std::min(std::max(thumb_->Location().y + movement.y, Top()), Bottom());
      thumb_->VSetLocation(thumb_->Location().x, y, true);
      const int32_t range = Bottom() - Top();
      // A thumb as tall as its track cannot move the list.
      if (range > 0) {
        // The reverse of VAdjustMiddleBtnPos: a thumb at 90 in the range 16 to 164 is halfway, so
        // an overflow of 300 gives 150.
        SetScrollValue(static_cast<int32_t>(static_cast<float>(Overflow()) *
                                            (static_cast<float>(y - Top()) / static_cast<float>(range))));
      }
    }
  }
  int32_t upCode = code;
  const bool upTook = up_->VPeekEvent(message, movement, upCode);
  if (!HasScrollButtons()) return true;
  if ((upTook || pageUp) && (pageUp || up_->IsMouseDown())) {
    handled = true;
    SetScrollValue(std::max(0, scrollValue_ - step));
  }
  int32_t downCode = code;
  const bool downTook = down_->VPeekEvent(message, movement, downCode);
  if (!HasScrollButtons()) return true;
  if (downTook || pageDown) {
    if (pageDown || down_->IsMouseDown()) {
      handled = true;
      SetScrollValue(scrollValue_ + step < Overflow() ? scrollValue_ + step : Overflow());
    }
  }
  // During a drag the thumb stays where the mouse put it, as placing it again from the truncated
  // scroll value could shift it.
  if (!dragging) VAdjustMiddleBtnPos();
  return handled;
}

bool CXUI_List::VPeekEvent(int32_t message, POINT3INT movement, int32_t& code) {
  // The base check is named because this class's own VIsVisible always returns true.
  if (!CXUI_Wnd::VIsVisible() || IsClosed()) return false;
  bool handled = HasScrollButtons() && Scroll(message, movement, code);
  itemSetChanged_ = false;
  if (!handled) {
    // An item's script may change the items: the walk ends there.
    handled = items_.VisitItems([&](tagListItem* item) {
      if (itemSetChanged_) return false;
      int32_t itemCode = code;
      return item->pWnd != nullptr && item->pWnd->VPeekEvent(message, movement, itemCode);
    });
  }
  if (!handled) handled = HandleInput(message, movement, code);
  return !PassEvent() && handled;
}

bool CXUI_List::VTick(uint32_t now) {
  if (!CXUI_Form::VTick(now)) return false;
  std::vector<tagListItem*> closed;
  items_.VisitItems([now, &closed](tagListItem* item) {
    CXUI_Wnd* window = item->pWnd;
    if (window == nullptr) return false;
    window->VTick(now);
    if (window->IsClosed()) closed.push_back(item);
    return false;
  });
  // Closed items are deleted after the walk, so the store does not change under it.
  for (tagListItem* item : closed) DeleteItem(item);
  return true;
}

void CXUI_List::VReleaseOffscreen() {
  CXUI_Form::VReleaseOffscreen();
  for (const auto& entry : items_.Items()) {
    if (entry.second->pWnd != nullptr) entry.second->pWnd->VReleaseOffscreen();
  }
}

void CXUI_List::VRefreshColor() {
  CXUI_Form::VRefreshColor();
  for (const auto& entry : items_.Items()) {
    if (entry.second->pWnd != nullptr) entry.second->pWnd->VRefreshColor();
  }
}

void CXUI_List::VRemoveAllChild(bool closed) {
  CXUI_Form::VRemoveAllChild(closed);
  ClearList();
  // These pointed at removed children; HasScrollButtons is false from here until VRefresh finds
  // new ones.
  up_ = down_ = thumb_ = track_ = nullptr;
}

}  // namespace XUI

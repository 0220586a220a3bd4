/*
 * Shows rows that are kept twice: items_ holds their order and owns them, index_ finds them by
 * key. Adding or removing a row and changing the offset through SetScrollPos mark dirty_, and the
 * next VDisplay runs LayOut, which rebuilds visibleRows_, the windows that are then drawn, ticked
 * and given input. Rows are laid out as equally tall, pitch_ pixels each. RemoveItem only closes a
 * row and drops its key; LayOut deletes the item later. VRefresh must have found the buttons
 * before scrolling works, and DetachItems and AttachItems move the whole set of rows through a
 * Contents.
 */
#include "xui/widgets/CXUI_List2.h"

#include <algorithm>
#include <vector>

#include "platform/crt/Integer.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/WndType.h"
#include "xui/manager/CXUI_Manager.h"

namespace XUI {

CXUI_List2::Contents::~Contents() {
  for (CXUI_List2_Item* item : items) delete item;
}

CXUI_List2::~CXUI_List2() { ClearItems(); }

int32_t CXUI_List2::VType() const { return TYPE_LIST2; }

void CXUI_List2::VRegistAttr(const std::wstring& name, const std::wstring& value) {
  CXUI_Wnd::VRegistAttr(name, value);
  const int32_t number = crt::_wtoi(value.c_str());
  if (name == L"ITEM_X") rowOrigin_.x = number;
  if (name == L"ITEM_Y") rowOrigin_.y = number;
  if (name == L"ITEM_WIDTH") itemSize_.x = number;
  if (name == L"ITEM_HEIGHT") itemSize_.y = number;
  if (name == L"BTN_UP") upId_ = value;
  if (name == L"BTN_DOWN") downId_ = value;
  if (name == L"BTN_MIDDLE") thumbId_ = value;
  if (name == L"WND_BAR") barId_ = value;
  if (name == L"ELEMENT_ID") rowTemplate_ = value;
  if (name == L"SCROLL_VALUE") wheelStep_ = number;
}

int32_t CXUI_List2::TrackTop() { return up_->Location().y + up_->Height(); }

int32_t CXUI_List2::TrackBottom() { return down_->Location().y - thumb_->Height(); }

void CXUI_List2::VRefresh() {
  CXUI_Wnd::VRegistAttr(L"USE_OFFSCREEN", L"0");
  CXUI_Wnd::VRegistAttr(L"CAN_CLIP", L"1");
  up_ = GetControl(upId_);
  down_ = GetControl(downId_);
  thumb_ = GetControl(thumbId_);
  bar_ = GetControl(barId_);
  if (!HasButtons()) return;
  for (CXUI_Wnd* button : {up_, down_, thumb_}) button->VRegistAttr(L"IGNORE_PARENT_RECT", L"1");
  if (thumb_->Location().y < TrackTop()) {
    thumb_->VSetLocation(thumb_->Location().x, TrackTop(), true);
  } else if (thumb_->Location().y > TrackBottom()) {
    thumb_->VSetLocation(thumb_->Location().x, TrackBottom(), true);
  }
  LayoutBar();
  for (CXUI_Wnd* button : {up_, down_, thumb_, bar_}) {
    if (button != nullptr) button->VRegistAttr(L"NO_FOCUS", L"1");
  }
}

bool CXUI_List2::LayoutBar() {
  if (!HasButtons()) return false;
  if (bar_ == nullptr) return true;
  const int32_t top = TrackTop();
  bar_->VSetLocation3(up_->Location().x + (up_->Width() - bar_->Width()) / 2 + 1, top, -3, true);
  const POINT2 size(bar_->Width(), std::max(down_->Location().y - top, 0));
  bar_->VSetSize(size, true);
  bar_->SetImgSize(size);
  return true;
}

void CXUI_List2::AddNew(CXUI_List2_Item* item) {
  items_.push_back(item);
  // A key added again points to the newer item, while the older one stays in items_.
  index_[item->Key()] = item;
  AttachRowWindow(item);
  UpdateThumb();
  dirty_ = true;
}

CXUI_Wnd* CXUI_List2::AttachRowWindow(CXUI_List2_Item* item) {
  if (item->Window() == nullptr) {
    CXUI_Manager* manager = Globals().manager;
    if (manager != nullptr) item->SetWindow(manager->Create(rowTemplate_, true, L""));
    if (item->Window() == nullptr) return nullptr;
  }
  CXUI_Wnd* window = item->Window();
  // Key and parent are set before ON_CREATE, so that its script finds them in place. The event
  // fires again when AttachItems brings back a window that already exists.
  window->SetOwnerGuid(item->Key());
  window->SetParent(this);
  window->FireEvent(ON_CREATE);
  // The first window fixes the height used for all rows; later heights are not looked at.
  if (pitch_ == 0) pitch_ = window->Height();
  window->VRefreshRect();
  item->Refresh();
  return window;
}

CXUI_List2_Item* CXUI_List2::FindItem(const Kt::GUID& key) const {
  const auto found = index_.find(key);
  return found != index_.end() ? found->second : nullptr;
}

bool CXUI_List2::RemoveItem(const Kt::GUID& key) {
  const auto found = index_.find(key);
  if (found == index_.end()) return false;
  CXUI_Wnd* window = found->second->Window();
  // The item stays in items_ with its closed window, which LayOut takes as the sign to delete it.
  if (window != nullptr && !window->IsClosed()) window->VClose();
  index_.erase(found);
  dirty_ = true;
  if (selected_ == key) selected_.Clear();
  return true;
}

bool CXUI_List2::SelectItem(const Kt::GUID& key) {
  CXUI_List2_Item* item = FindItem(key);
  if (item == nullptr) return false;
  CXUI_List2_Item* old = FindItem(selected_);
  // Selecting the selected key again runs OnDeselect and then OnSelect on the same item. An
  // unknown key has returned before this, leaving the selection as it was.
  if (old != nullptr) old->OnDeselect();
  item->OnSelect();
  selected_ = key;
  return true;
}

void CXUI_List2::ClearItems() {
  selected_.Clear();
  // These are bare pointers to row windows, so they go before the items are deleted.
  visibleRows_.clear();
  index_.clear();
  // Out of the list first: the rows' closing may run scripts.
  ItemList doomed;
  doomed.swap(items_);
  for (CXUI_List2_Item* item : doomed) delete item;
  if (up_ != nullptr && thumb_ != nullptr) thumb_->VSetLocation(thumb_->Location().x, TrackTop(), true);
}

bool CXUI_List2::DetachItems(Contents& out) {
  for (auto it = items_.begin(); it != items_.end();) {
    CXUI_List2_Item* item = *it;
    CXUI_Wnd* window = item->Window();
    if (window != nullptr && !window->IsClosed()) {
      window->SetParent(nullptr);
      ++it;
      continue;
    }
    if (window != nullptr && window->OwnerGuid() == selected_) selected_.Clear();
    // A row with a closed window or none is deleted here instead of handed over.
    index_.erase(item->Key());
    delete item;
    it = items_.erase(it);
  }
  // Saved before ClearItems clears the selection. Rows that out held already come here with the
  // swap, and ClearItems deletes them.
  out.selected = selected_;
  items_.swap(out.items);
  index_.swap(out.index);
  ClearItems();
  return UpdateThumb();
}

bool CXUI_List2::AttachItems(Contents& in) {
  // Clearing first means the swap hands empty lists back to in, so its destructor frees nothing
  // that is now owned here.
  ClearItems();
  selected_ = in.selected;
  items_.swap(in.items);
  index_.swap(in.index);
  for (auto it = items_.begin(); it != items_.end();) {
    CXUI_List2_Item* item = *it;
    CXUI_Wnd* window = item->Window();
    if (window != nullptr && !window->IsClosed()) {
      if (pitch_ == 0) pitch_ = window->Height();
      AttachRowWindow(item);
      ++it;
      continue;
    }
    index_.erase(item->Key());
    delete item;
    it = items_.erase(it);
  }
  const bool result = UpdateThumb();
  dirty_ = true;
  return result;
}

void CXUI_List2::SetScrollPos(int32_t offset) {
  if (offset != offset_) dirty_ = true;
  offset_ = offset;
}

bool CXUI_List2::UpdateThumb() {
  if (!HasButtons()) return false;
  const int32_t track = TrackBottom() - TrackTop();
  if (ContentHeight() <= track) offset_ = 0;
  const int32_t overflow = std::max(ContentHeight() - Height(), 0);
  // An offset stored by SetScrollPos is limited here. Halfway through the overflow puts the thumb
  // halfway: with a track from 16 to 164, offset 150 of 300 gives 16 + 148 * 0.5 = 90.
  offset_ = std::min(std::max(offset_, 0), overflow);
  const float ratio = Scrollable() ? static_cast<float>(offset_) / static_cast<float>(overflow) : 0.0f;
  thumb_->VSetLocation(thumb_->Location().x,
                       static_cast<int32_t>(static_cast<float>(TrackTop()) + static_cast<float>(track) * ratio), true);
  return true;
}

void CXUI_List2::SetDisplayStartItem(uint32_t index) {
  const uint32_t count = static_cast<uint32_t>(index_.size());
  // The empty case is apart because count - 1 would wrap round. With 5 rows, index 9 becomes 4,
  // and a pitch_ of 20 gives offset 80.
  if (index >= count) index = count == 0 ? 0 : count - 1;
  SetScrollPos(static_cast<int32_t>(index) * pitch_);
  if (!HasButtons() || !Scrollable()) return;
  const float overflow = static_cast<float>(ContentHeight() - Height());
  const float track = static_cast<float>(TrackBottom() - TrackTop());
  thumb_->VSetLocation(thumb_->Location().x,
                       static_cast<int32_t>(static_cast<float>(TrackTop()) + static_cast<float>(offset_) / overflow * track),
                       true);
}

void CXUI_List2::LayOut() {
  visibleRows_.clear();
  POINT2 pos = rowOrigin_;
  int32_t skip = offset_;
  int32_t used = 0;
  for (auto it = items_.begin(); it != items_.end();) {
    CXUI_List2_Item* item = *it;
    if (item->Window() != nullptr && item->Window()->IsClosed()) {
      // A row removed and added again under its key has a new item there.
      const auto indexed = index_.find(item->Key());
      if (indexed != index_.end() && indexed->second == item) index_.erase(indexed);
      delete item;
      it = items_.erase(it);
      continue;
    }
    ++it;
    // With a pitch_ of 50 and an offset of 70, the first row is hidden and leaves 20 to skip, the
    // second is placed 20 above the origin and the third 30 below it.
    if (skip < pitch_) {
      // Rows past the bottom are not touched: they keep their state, but stay out of visibleRows_
      // and so are not drawn. Closed rows among them wait for a later LayOut that gets this far.
      if (Height() < used) break;
      CXUI_Wnd* window = item->Window() != nullptr ? item->Window() : AttachRowWindow(item);
      if (window == nullptr) continue;
      pos.y -= skip;
      window->VVisible(true);
      window->VSetLocation(pos, true);
      visibleRows_.push_back(window);
      used += pitch_ - skip;
      pos.y += pitch_;
      skip = std::max(skip - pitch_, 0);
    } else {
      if (item->Window() != nullptr) item->Window()->VVisible(false);
      skip -= pitch_;
    }
  }
  dirty_ = false;
}

bool CXUI_List2::VDisplay() {
  const bool scrollable = Scrollable();
  for (CXUI_Wnd* control : {up_, down_, thumb_, bar_}) {
    if (control != nullptr) control->VVisible(scrollable);
  }
  if (!CXUI_Form::VDisplay()) return false;
  if (dirty_) LayOut();
  for (CXUI_Wnd* row : visibleRows_) row->VDisplay();
  return true;
}

bool CXUI_List2::Scroll(int32_t message, POINT3INT movement, int32_t code) {
  CXUI_Globals& g = Globals();
  bool handled = false;
  bool dragging = false;
  if (!Scrollable()) {
    SetScrollPos(0);
    UpdateThumb();
    return false;
  }
  const int32_t step = index_.empty() ? 0 : ContentHeight() / static_cast<int32_t>(index_.size());
  // Button and page steps count from the offset held before the wheel was applied.
  const int32_t pos = offset_;
  const POINT3INT mouse = g.mousePos;
  bool pageUp = false;
  bool pageDown = false;
  if (message == MSG_BUTTON_DOWN && code == BUTTON_LEFT) {
    const POINT3INT upAt = up_->TotalLocation();
    // The area takes in the up button as well, so a press there sets pageUp; the joined test below
    // still moves by one step.
    const win32::RECT track{upAt.x, upAt.y, upAt.x + up_->Width(), down_->TotalLocation().y};
    const win32::POINT at{mouse.x, mouse.y};
    if (win32::PtInRect(track, at) && !win32::PtInRect(thumb_->HitRect(), at)) {
      pageDown = thumb_->TotalLocation().y < mouse.y;
      pageUp = !pageDown;
    }
  }
  if (!items_.empty() && movement.z != 0 && IsMouseOver()) {
    int32_t wheel = static_cast<int32_t>(static_cast<float>(movement.z) * 3.0f);
    // Only the wheel's direction counts once wheelStep_ is set; otherwise each unit moves the rows
    // 3 pixels.
    if (wheelStep_ != 0) wheel = movement.z < 0 ? -wheelStep_ : wheelStep_;
    SetScrollPos(offset_ - wheel);
    handled = true;
  }
  int32_t thumbCode = code;
  if (g.captured == thumb_) {
    // The release ends the capture, yet this event still counts as the last part of the drag.
    if (message == MSG_BUTTON_UP) g.captured = nullptr;
    dragging = true;
  } else if (g.captured == nullptr && thumb_->VPeekEvent(message, movement, thumbCode)) {
    if (thumb_->IsMouseDown()) {
      g.captured = thumb_;
      dragging = true;
    }
    handled = true;
  }
  // A script may have taken the buttons away.
  if (!HasButtons()) return true;
  if (dragging) {
    const int32_t top = TotalLocation().y + TrackTop();
    const int32_t bottom = TotalLocation().y + TrackBottom();
    const int32_t track = TrackBottom() - TrackTop();
    if (mouse.y >= top && mouse.y <= bottom && movement.x == 0) {
      POINT3INT location = thumb_->Location() + movement;
      location.y = std::min(std::max(location.y, TrackTop()), TrackBottom());
      thumb_->VSetLocation3(location, true);
      // A track of 0 cannot move the list.
      if (track > 0) {
        // The reverse of UpdateThumb: a thumb at 90 on a track from 16 to 164 is halfway, which
        // gives 150 of a 300 overflow.
        SetScrollPos(static_cast<int32_t>(static_cast<float>(ContentHeight() - Height()) *
                                          (static_cast<float>(location.y - TrackTop()) / static_cast<float>(track))));
      }
    }
  }
  int32_t upCode = code;
  const bool upTook = up_->VPeekEvent(message, movement, upCode);
  if (!HasButtons()) return true;
  if ((upTook || pageUp) && (pageUp || up_->IsMouseDown())) {
    handled = true;
    SetScrollPos(pos - step < 1 ? 0 : pos - step);
  }
  int32_t downCode = code;
  const bool downTook = down_->VPeekEvent(message, movement, downCode);
  if (!HasButtons()) return true;
  if ((downTook || pageDown) && (pageDown || down_->IsMouseDown())) {
    handled = true;
    const int32_t overflow = ContentHeight() - Height();
    SetScrollPos(pos + step < overflow ? pos + step : overflow);
  }
  // Placing the thumb from the truncated offset in a drag could pull it away from the mouse.
  // Otherwise this call also limits the wheel's result.
  if (!dragging) UpdateThumb();
  return handled;
}

bool CXUI_List2::VPeekEvent(int32_t message, POINT3INT movement, int32_t& code) {
  if (!VIsVisible() || IsClosed()) return false;
  bool handled = HasButtons() && Scroll(message, movement, code);
  if (!handled) {
    // A row's event may lead to changes in visibleRows_, so the loop walks a copy whose iterators
    // stay valid. Each row also gets its own copy of code.
    const std::vector<CXUI_Wnd*> rows(visibleRows_.begin(), visibleRows_.end());
    for (CXUI_Wnd* row : rows) {
      int32_t rowCode = code;
      if (row->VPeekEvent(message, movement, rowCode)) {
        handled = true;
        break;
      }
    }
  }
  if (!handled) handled = HandleInput(message, movement, code);
  return !PassEvent() && handled;
}

bool CXUI_List2::VTick(uint32_t now) {
  if (!CXUI_Form::VTick(now)) return false;
  for (CXUI_Wnd* row : visibleRows_) row->VTick(now);
  return true;
}

void CXUI_List2::VReleaseOffscreen() {
  CXUI_Form::VReleaseOffscreen();
  // Goes through items_ so that hidden rows release theirs too.
  for (CXUI_List2_Item* item : items_) {
    if (item->Window() != nullptr) item->Window()->VReleaseOffscreen();
  }
}

void CXUI_List2::VRemoveAllChild(bool closed) {
  CXUI_Form::VRemoveAllChild(closed);
  // Cleared before ClearItems, which would otherwise move thumb_ after its removal.
  up_ = down_ = thumb_ = bar_ = nullptr;
  ClearItems();
}

}  // namespace XUI

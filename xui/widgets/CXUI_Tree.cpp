#include "xui/widgets/CXUI_Tree.h"

#include "platform/crt/Integer.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace XUI {

CXUI_Tree::CXUI_Tree() : button_(new CXUI_CheckButton) {
  if (!VRegistChild(button_)) {
    delete button_;
    button_ = nullptr;
  }
  CXUI_Wnd::VRegistAttr(L"USE_DRAW_RECT", L"1");
}

void CXUI_Tree::VRegistAttr(const std::wstring& name, const std::wstring& value) {
  CXUI_Wnd::VRegistAttr(name, value);
  const int32_t number = crt::_wtoi(value.c_str());
  if (name == L"ITEM_X") itemOrigin_.x = number;
  if (name == L"ITEM_Y") itemOrigin_.y = number;
  if (name == L"ELEMENT_ID") itemTemplate_ = value;
  if (button_ == nullptr) return;
  if (name == L"EXPENSION_BTN_IMG") {
    button_->VRegistAttr(L"BTN_IMG", value);
    button_->VRegistAttr(L"BTN_IMG_W", L"34");
    button_->VRegistAttr(L"BTN_IMG_H", L"34");
    button_->SetSize(17, 17, true);
    button_->VSetLocation(4, 4, true);
  } else if (name == L"EXP_BTN_X") {
    button_->VSetLocation(number, button_->Location().y, true);
  } else if (name == L"EXP_BTN_Y") {
    button_->VSetLocation(button_->Location().x, number, true);
  } else if (name == L"EXP_BTN_W") {
    button_->SetSize(number, button_->Height(), true);
  } else if (name == L"EXP_BTN_H") {
    button_->SetSize(button_->Width(), number, true);
  } else if (name == L"EXP_BTN_IMG_W") {
    button_->VRegistAttr(L"BTN_IMG_W", value);
  } else if (name == L"EXP_BTN_IMG_H") {
    button_->VRegistAttr(L"BTN_IMG_H", value);
  } else if (name == L"EXP_COLOR_CHANGE") {
    button_->VRegistAttr(L"CAN_COLOR_CHANGE", value);
  } else if (name == L"EXP_COLOR_TYPE") {
    button_->VRegistAttr(L"COLOR_TYPE", value);
  }
}

void CXUI_Tree::VRefresh() {
  CXUI_Form::VRefresh();
  CXUI_Wnd::VRegistAttr(L"USE_OFFSCREEN", L"0");
}

tagListItem* CXUI_Tree::AddItem(const std::wstring&, int32_t value) {
  tagListItem* item = items_.New(nextNumber_++);
  if (item == nullptr) return nullptr;
  CXUI_Manager* manager = Globals().manager;
  CXUI_Wnd* window = manager != nullptr ? manager->Create(itemTemplate_, true, L"") : nullptr;
  if (window == nullptr) {
    items_.Discard(item);
    return nullptr;
  }
  window->SetParent(this);
  window->SetCustomData(&value, sizeof value);
  item->pWnd = window;
  items_.Insert(item);
  return item;
}

bool CXUI_Tree::IsExpand() const { return button_ != nullptr && button_->GetCheckState(); }

void CXUI_Tree::SetExpand(bool expand) {
  if (button_ == nullptr) return;
  button_->SetCheckState(expand);
  int32_t height = itemOrigin_.y;
  for (const auto& entry : items_.Items()) height += entry.second->pWnd->Height();
  SetSize(Width(), IsExpand() ? height : itemOrigin_.y, true);
}

bool CXUI_Tree::VDisplay() {
  if (!CXUI_Form::VDisplay()) return false;
  if (button_ != nullptr) button_->VDisplay();
  if (!IsExpand()) return true;
  POINT2 pos = itemOrigin_;
  items_.VisitItems([&pos](tagListItem* item) {
    CXUI_Wnd* window = item->pWnd;
    const int32_t h = window->Height();
    window->VVisible(true);
    window->VSetLocation(pos, true);
    window->VDisplay();
    pos.y += h;
    return false;
  });
  return true;
}

bool CXUI_Tree::VPeekEvent(int32_t message, POINT3INT movement, int32_t& code) {
  if (!VIsVisible() || IsClosed()) return false;
  POINT2 pos = itemOrigin_;
  if (IsExpand() && items_.VisitItems([&](tagListItem* item) {
        int32_t itemCode = code;
        if (item->pWnd->VPeekEvent(message, movement, itemCode)) return true;
        pos.y += item->pWnd->Height();
        return false;
      })) {
    return true;
  }
  int32_t buttonCode = code;
  if (IsMouseOver() && button_ != nullptr && button_->VPeekEvent(message, movement, buttonCode)) {
    SetSize(Width(), IsExpand() ? pos.y : itemOrigin_.y, true);
    return true;
  }
  if (VisitChildren([&](CXUI_Wnd* child) {
        int32_t childCode = code;
        return child->VPeekEvent(message, movement, childCode);
      })) {
    return true;
  }
  return HandleInput(message, movement, code);
}

void CXUI_Tree::VRemoveAllChild(bool closed) {
  CXUI_Form::VRemoveAllChild(closed);
  button_ = nullptr;
}

bool CXUI_Tree::VTick(uint32_t now) {
  if (!CXUI_Form::VTick(now)) return false;
  items_.VisitItems([now](tagListItem* item) {
    item->pWnd->VTick(now);
    return false;
  });
  return true;
}

void CXUI_Tree::VReleaseOffscreen() {
  CXUI_Form::VReleaseOffscreen();
  items_.VisitItems([](tagListItem* item) {
    if (item->pWnd != nullptr) item->pWnd->VReleaseOffscreen();
    return false;
  });
}

}  // namespace XUI

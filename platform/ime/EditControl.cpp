#include "platform/ime/EditControl.h"

#include <algorithm>

#include "platform/ime/ImeApi.h"
#include "platform/ime/InputSystem.h"
#include "platform/win32/KeyboardLayout.h"
#include "platform/win32/User32.h"

namespace ime {

void EditControl::SetText(const std::wstring& text) {
  text_ = text;
  start_ = end_ = 0;
}

void EditControl::GetSelection(uint32_t& start, uint32_t& end) const {
  start = start_;
  end = end_;
}

void EditControl::SetSelection(uint32_t start, uint32_t end) {
  const uint32_t size = static_cast<uint32_t>(text_.size());
  start_ = std::min(start, size);
  end_ = std::min(end, size);
}

void EditControl::Insert(const std::wstring& text) {
  const uint32_t low = std::min(start_, end_);
  const uint32_t high = std::max(start_, end_);
  std::wstring insert;
  for (const wchar_t c : text) {
    if ((style_ & ES_NUMBER) && (c < L'0' || c > L'9')) continue;
    insert += c;
  }
  const size_t room = limit_ - std::min<size_t>(limit_, text_.size() - (high - low));
  if (insert.size() > room) insert.resize(room);
  text_.replace(low, high - low, insert);
  start_ = end_ = low + static_cast<uint32_t>(insert.size());
}

void EditControl::KeyDown(uint32_t key) {
  const uint32_t size = static_cast<uint32_t>(text_.size());
  const uint32_t low = std::min(start_, end_);
  const uint32_t high = std::max(start_, end_);
  switch (key) {
    case VK_HOME:
      start_ = end_ = 0;
      break;
    case VK_END:
      start_ = end_ = size;
      break;
    case VK_LEFT:
      start_ = end_ = low > 0 && low == high ? low - 1 : low;
      break;
    case VK_RIGHT:
      start_ = end_ = high < size && low == high ? high + 1 : high;
      break;
    case VK_DELETE:
      if (low != high) {
        Insert(L"");
      } else if (high < size) {
        text_.erase(low, 1);
      }
      break;
    default:
      break;
  }
}

intptr_t EditControl::Send(uint32_t message, uintptr_t wparam, intptr_t lparam) {
  if (message == WM_KEYDOWN) {
    KeyDown(static_cast<uint32_t>(wparam));
  } else if (message == WM_CHAR) {
    const wchar_t c = static_cast<wchar_t>(wparam);
    if (c == L'\b') {
      const uint32_t low = std::min(start_, end_);
      if (low != std::max(start_, end_)) {
        Insert(L"");
      } else if (low > 0) {
        text_.erase(low - 1, 1);
        start_ = end_ = low - 1;
      }
    } else if (c == L'\r') {
      if (Multiline()) Insert(L"\r\n");
    } else if (c >= L' ') {
      Insert(std::wstring(1, c));
    }
  } else if (message == WM_IME_COMPOSITION && (lparam & GCS_RESULTSTR)) {
    InputContext* context = InputSystem::Instance().ContextOf(Handle());
    if (context != nullptr) Insert(context->result);
  }
  return 0;
}

void EditControl::Post(uint32_t message, uintptr_t wparam, intptr_t lparam) {
  // The message loop's translation of a key into its character, made as
  // the loop hands the key over, with the keys (Shift, Caps Lock, Control)
  // as the loop has seen them so far: by the pump a Shift let go in the
  // same frame would already be up.
  wchar_t character = 0;
  uint8_t keys[256];
  if (message == WM_KEYDOWN && win32::GetKeyboardState(keys) &&
      win32::ToUnicode(static_cast<uint32_t>(wparam), 0, keys, &character, 1, 0) != 1) {
    character = 0;
  }
  queue_.push_back(Message{message, wparam, lparam, character});
}

void EditControl::Pump() {
  while (!queue_.empty()) {
    const Message m = queue_.front();
    queue_.pop_front();
    Send(m.message, m.wparam, m.lparam);
    if (m.character != 0) Send(WM_CHAR, m.character, 0);
  }
}

}  // namespace ime

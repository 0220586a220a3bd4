#pragma once
// A hidden Win32 EDIT control: text, limit, selection and styles, keys sent
// at once and messages posted to a queue that Pump works through.
#include <cstdint>
#include <deque>
#include <string>

#include "platform/win32/WindowHandle.h"

namespace ime {

class EditControl {
 public:
  explicit EditControl(uint32_t style) : style_(style) {}

  // The control's window handle, for the input-method calls.
  HWND Handle() { return reinterpret_cast<HWND>(this); }

  // SendMessage of the messages the control knows: key-down (Home, End,
  // Left, Right, Backspace, Delete, Enter), characters, and the IME result.
  // The result is an edit control's: 0 for each of them.
  intptr_t Send(uint32_t message, uintptr_t wparam, intptr_t lparam);
  void Post(uint32_t message, uintptr_t wparam, intptr_t lparam);
  // Works through the posted messages in order.
  void Pump();
  size_t Pending() const { return queue_.size(); }

  const std::wstring& Text() const { return text_; }
  void SetText(const std::wstring& text);
  void SetLimit(uint32_t limit) { limit_ = limit; }
  uint32_t Limit() const { return limit_; }
  uint32_t Style() const { return style_; }
  void SetStyle(uint32_t style) { style_ = style; }
  // EM_GETSEL / EM_SETSEL (clamped to the text).
  void GetSelection(uint32_t& start, uint32_t& end) const;
  void SetSelection(uint32_t start, uint32_t end);
  bool Visible() const { return visible_; }
  void Hide() { visible_ = false; }

 private:
  struct Message {
    uint32_t message;
    uintptr_t wparam;
    intptr_t lparam;
    wchar_t character;  // a key-down's character, 0 for none
  };

  void KeyDown(uint32_t key);
  void Insert(const std::wstring& text);
  bool Multiline() const { return (style_ & 0x0004) != 0; }

  std::wstring text_;
  uint32_t limit_ = 30000;
  uint32_t style_;
  uint32_t start_ = 0;
  uint32_t end_ = 0;
  bool visible_ = true;
  std::deque<Message> queue_;
};

}  // namespace ime

/*
 * Keeps the modifiers in one list, in registration order, with two maps pointing into it, so a
 * state set by key code or by text shows up in the same joined text.
 */
#include "xui/manager/CXUI_HotKeyModifier.h"

namespace XUI {

bool CXUI_HotKeyModifier::RegistModifier(int32_t keyCode, const std::wstring& addText) {
  if (byKey_.count(keyCode) != 0 || byText_.count(addText) != 0) return false;
  // A std::list keeps its elements in place as it grows, so the pointers in both maps stay valid;
  // a vector would break them.
  entries_.push_back(Entry{keyCode, addText, false});
  byKey_[keyCode] = &entries_.back();
  byText_[addText] = &entries_.back();
  return true;
}

bool CXUI_HotKeyModifier::SetModifierByKey(int32_t keyCode, bool pressed) {
  const auto found = byKey_.find(keyCode);
  if (found == byKey_.end()) return false;
  found->second->pressed = pressed;
  return true;
}

bool CXUI_HotKeyModifier::SetModifierByText(const std::wstring& addText, bool pressed) {
  const auto found = byText_.find(addText);
  if (found == byText_.end()) return false;
  found->second->pressed = pressed;
  return true;
}

std::wstring CXUI_HotKeyModifier::GetModifierText() const {
  std::wstring text;
  for (const Entry& entry : entries_) {
    if (entry.pressed) text += entry.addText;
  }
  return text;
}

void CXUI_HotKeyModifier::ClearModifiers() {
  for (Entry& entry : entries_) entry.pressed = false;
}

bool CXUI_HotKeyModifier::IsAnyModifierDown() const {
  for (const Entry& entry : entries_) {
    if (entry.pressed) return true;
  }
  return false;
}

}  // namespace XUI

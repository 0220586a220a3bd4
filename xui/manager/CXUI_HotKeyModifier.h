#pragma once
// The registry of modifier keys (Ctrl, Shift, ...) and their pressed state,
// from which key-combination names are built: the added texts of the pressed
// modifiers in registration order, then the key. The game's UI scene derives
// from it.
#include <cstdint>
#include <list>
#include <map>
#include <string>

namespace XUI {

class CXUI_HotKeyModifier {
 public:
  virtual ~CXUI_HotKeyModifier() = default;

  // False when the key code or the text is registered already.
  bool RegistModifier(int32_t keyCode, const std::wstring& addText);
  bool IsModifierKey(int32_t keyCode) const { return byKey_.count(keyCode) != 0; }
  bool SetModifierByKey(int32_t keyCode, bool pressed);
  bool SetModifierByText(const std::wstring& addText, bool pressed);
  std::wstring GetModifierText() const;
  void ClearModifiers();
  bool IsAnyModifierDown() const;

  // The same operations under the names the window code uses.
  bool AddModifier(int32_t keyCode, const std::wstring& name) { return RegistModifier(keyCode, name); }
  bool SetModifierState(int32_t keyCode, bool down) { return SetModifierByKey(keyCode, down); }
  bool SetModifierFlag(const std::wstring& name, bool down) { return SetModifierByText(name, down); }
  std::wstring GetModifierPrefix() const { return GetModifierText(); }
  void ClearModifierFlags() { ClearModifiers(); }
  bool AnyModifierDown() const { return IsAnyModifierDown(); }

 private:
  struct Entry {
    int32_t keyCode;
    std::wstring addText;
    bool pressed;
  };

  std::list<Entry> entries_;
  std::map<int32_t, Entry*> byKey_;
  std::map<std::wstring, Entry*> byText_;
};

}  // namespace XUI

#pragma once
// The client's keyboard, driven by the main window's key messages: a key
// message is turned into a key code through the scan code (so the key at a
// place on the keyboard is that key on every layout) and the virtual key,
// and reported at once with the application data of the first action
// mapped on that key.
#include <cstdint>

#include "client/app/NiInputKeyboard.h"
#include "platform/win32/WindowTypes.h"

class QdInputKeyboard : public NiInputKeyboard {
  NiDeclareTypeRecord

 public:
  // A description of type keyboard on port 1.
  QdInputKeyboard();

  // Nothing to read: the messages drive the keyboard.
  uint32_t UpdateActionMappedDevice(NiInputSystem*) override { return 0; }

  // Key down, key up, system key down and system key up; true when used.
  bool HandleKeyMessage(NiInputSystem* pkSystem, uint32_t uiMessage, win32::WPARAM wParam, win32::LPARAM lParam);
  // A key pressed or released by its virtual key, with its report; false
  // when no action sits on the key or it is already in that state.
  bool KeyDownByVirtualKey(NiInputSystem* pkSystem, uint32_t uiVirtualKey);
  bool KeyUpByVirtualKey(NiInputSystem* pkSystem, uint32_t uiVirtualKey);
  // The same by key code (the gamepad's emulated keys use them).
  bool KeyDownByCode(NiInputSystem* pkSystem, uint32_t uiCode);
  bool KeyUpByCode(NiInputSystem* pkSystem, uint32_t uiCode);
  // Every key that is down goes up, with its report.
  void ReleaseAllKeys(NiInputSystem* pkSystem);

  // The virtual key a message stands for, after the scan-code table.
  static uint32_t TranslateVirtualKey(win32::WPARAM wParam, win32::LPARAM lParam);
  // The first mapped action on the key code, or null.
  NiAction* FirstActionOn(uint32_t uiCode) const;
};

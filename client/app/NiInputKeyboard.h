#pragma once
// The keyboard: one bit per key code for now and for the previous update,
// the modifier bits of the keys that are down and the caps-lock toggle; it
// reports the keyboard actions of the action map.
#include <bitset>
#include <cstdint>

#include "client/app/NiInputDevice.h"

class NiInputKeyboard : public NiInputDevice {
  NiDeclareTypeRecord

 public:
  explicit NiInputKeyboard(Description* pkDescription) : NiInputDevice(pkDescription) {}

  // All false for key code 0.
  bool KeyIsDown(uint32_t uiCode) const;
  bool KeyWasPressed(uint32_t uiCode) const;
  bool KeyWasReleased(uint32_t uiCode) const;
  bool GetCapsLock() const { return m_bCapsLock; }

  // A key already down is left alone; CAPITAL flips caps lock.
  void KeyDown(uint32_t uiCode);
  void KeyUp(uint32_t uiCode);

  uint32_t UpdateDevice() override;
  uint32_t UpdateActionMappedDevice(NiInputSystem* pkSystem) override;
  void SaveLastState() override { m_kLast = m_kCurrent; }
  bool IsControlMapped(int32_t iControl, uint32_t uiSemantic, bool bUseModifiers,
                       uint32_t uiModifiers) const override;

 private:
  bool m_bCapsLock = false;
  std::bitset<256> m_kCurrent;
  std::bitset<256> m_kLast;
};

// Whether a mapped action of the same semantic class (equal outside the low
// 12 bits) with the same modifier use sits on the control; the modifiers
// compared are the action's field for the device kind.
bool IsMappedWithSameModifiers(const NiInputDevice& kDevice, int32_t iControl, uint32_t uiSemantic,
                               bool bUseModifiers, uint32_t uiModifiers, uint32_t NiAction::*puiModifiers);

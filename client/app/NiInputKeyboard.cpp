/*
 * Tracks which keys are down now and which were down at the previous update, and reports mapped
 * key actions from the difference. A subclass saves the last state first and then calls KeyDown
 * and KeyUp for what it read; the order matters, because presses and releases are found by
 * comparing the two bit sets. The same calls maintain the modifier bits and the caps-lock toggle.
 */
#include "client/app/NiInputKeyboard.h"

#include "client/app/KeyCodes.h"
#include "client/app/NiInputSystem.h"

NiImplementTypeRecord(NiInputKeyboard, NiInputDevice);

namespace {

constexpr uint32_t kSemanticClassMask = ~uint32_t{0xFFF};
constexpr int32_t kKeyDownValue = 255;

}  // namespace

// The member pointer picks which modifier field of the action is compared, so keyboard and mouse
// share this search. Semantics 0x40010001 and 0x40010003 count as one class, since they differ
// only in the low 12 bits. Modifiers are compared only if both sides use them.
bool IsMappedWithSameModifiers(const NiInputDevice& kDevice, int32_t iControl, uint32_t uiSemantic,
                               bool bUseModifiers, uint32_t uiModifiers, uint32_t NiAction::*puiModifiers) {
  for (const NiAction* pkAction : kDevice.MappedActions()) {
    if ((pkAction->m_uiSemantic & kSemanticClassMask) != (uiSemantic & kSemanticClassMask)) continue;
    if (pkAction->m_iControl != iControl) continue;
    const bool bActionUses = pkAction->HasFlag(NiAction::USE_MODIFIERS);
    if (bActionUses != bUseModifiers) continue;
    if (!bUseModifiers || pkAction->*puiModifiers == uiModifiers) return true;
  }
  return false;
}

// The range test comes before the bit set is indexed; a negative control cast to unsigned fails it
// too.
bool NiInputKeyboard::KeyIsDown(uint32_t uiCode) const { return uiCode != 0 && uiCode < 256 && m_kCurrent[uiCode]; }

bool NiInputKeyboard::KeyWasPressed(uint32_t uiCode) const {
  return uiCode != 0 && uiCode < 256 && m_kCurrent[uiCode] && !m_kLast[uiCode];
}

bool NiInputKeyboard::KeyWasReleased(uint32_t uiCode) const {
  return uiCode != 0 && uiCode < 256 && !m_kCurrent[uiCode] && m_kLast[uiCode];
}

void NiInputKeyboard::KeyDown(uint32_t uiCode) {
  // A polling reader calls this at every update while the key is held. Without the early return,
  // caps lock would flip each time.
  if (uiCode >= 256 || m_kCurrent[uiCode]) return;
  m_kCurrent[uiCode] = true;
  m_uiModifiers |= ModifierOfKeyCode(uiCode);
  if (uiCode == KEY_CAPITAL) m_bCapsLock = !m_bCapsLock;
}

void NiInputKeyboard::KeyUp(uint32_t uiCode) {
  if (uiCode >= 256 || !m_kCurrent[uiCode]) return;
  m_kCurrent[uiCode] = false;
  m_uiModifiers &= ~ModifierOfKeyCode(uiCode);
}

uint32_t NiInputKeyboard::UpdateDevice() {
  SaveLastState();
  return 0;
}

uint32_t NiInputKeyboard::UpdateActionMappedDevice(NiInputSystem* pkSystem) {
  const uint32_t uiResult = UpdateDevice();
  if (uiResult != 0) return uiResult;
  for (NiAction* pkAction : MappedActions()) {
    if (!ActionMatches(*pkAction, pkAction->m_uiKeyboardModifiers)) continue;
    const auto uiCode = static_cast<uint32_t>(pkAction->m_iControl);
    const bool bDown = KeyIsDown(uiCode);
    int32_t iValue = bDown ? kKeyDownValue : 0;
    if (bDown && pkAction->HasFlag(NiAction::RETURN_BOOLEAN)) iValue = 1;
    const bool bChanged = KeyWasPressed(uiCode) || KeyWasReleased(uiCode);
    // A release is a change too and is reported with the value 0. With CONTINUOUS the action
    // reports at every update, even while the key is up.
    if (!bChanged && !pkAction->HasFlag(NiAction::CONTINUOUS)) continue;
    // Sequence 0 asks ReportAction to assign the next number.
    pkSystem->ReportAction(this, pkAction->m_uiAppData, 0, iValue, pkAction->m_uiContext);
  }
  return 0;
}

bool NiInputKeyboard::IsControlMapped(int32_t iControl, uint32_t uiSemantic, bool bUseModifiers,
                                      uint32_t uiModifiers) const {
  return IsMappedWithSameModifiers(*this, iControl, uiSemantic, bUseModifiers, uiModifiers,
                                   &NiAction::m_uiKeyboardModifiers);
}

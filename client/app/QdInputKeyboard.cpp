#include "client/app/QdInputKeyboard.h"

#include "client/app/KeyCodes.h"
#include "client/app/NiInputSystem.h"
#include "client/app/ServiceRegionOf.h"
#include "platform/win32/User32.h"
#include "xui/manager/CXUI_Manager.h"

NiImplementTypeRecord(QdInputKeyboard, NiInputKeyboard);

namespace {

constexpr uint32_t kLastTableScanCode = 87;
constexpr int32_t kRegionKeepingScanCode50 = 10;
constexpr uint32_t kRefreshedModifierKeys[] = {0xA4, 0xA5, 0xA0, 0xA1, 0xA2, 0xA3};
constexpr win32::WPARAM kNumpadMultiplyKey = 0x6A;

}  // namespace

QdInputKeyboard::QdInputKeyboard() : NiInputKeyboard(new Description(NIID_KEYBOARD, 1, 0, nullptr, nullptr)) {}

uint32_t QdInputKeyboard::TranslateVirtualKey(win32::WPARAM wParam, win32::LPARAM lParam) {
  const auto uiVirtualKey = static_cast<uint32_t>(wParam);
  const uint32_t uiScan = (static_cast<uint32_t>(lParam) >> 16) & 0xFF;
  if (uiScan == 0 || uiScan > kLastTableScanCode) return uiVirtualKey;
  if (uiVirtualKey >= 0x60 && uiVirtualKey <= 0x6F) return uiVirtualKey;
  if (uiScan == 50 && CurrentServiceRegion() == kRegionKeepingScanCode50) return uiVirtualKey;
  const uint32_t uiTable = VirtualKeyOfScanCode(uiScan);
  return uiTable != 0 ? uiTable : uiVirtualKey;
}

NiAction* QdInputKeyboard::FirstActionOn(uint32_t uiCode) const {
  for (NiAction* pkAction : MappedActions()) {
    if (static_cast<uint32_t>(pkAction->m_iControl) == uiCode) return pkAction;
  }
  return nullptr;
}

bool QdInputKeyboard::KeyDownByCode(NiInputSystem* pkSystem, uint32_t uiCode) {
  // The key's state first: the search of the actions is the dearer test.
  if (uiCode == 0 || KeyIsDown(uiCode)) return false;
  NiAction* pkAction = FirstActionOn(uiCode);
  if (!pkAction) return false;
  KeyDown(uiCode);
  pkSystem->ReportAction(this, pkAction->m_uiAppData, 0, 1, pkAction->m_uiContext);
  return true;
}

bool QdInputKeyboard::KeyUpByCode(NiInputSystem* pkSystem, uint32_t uiCode) {
  if (uiCode == 0 || !KeyIsDown(uiCode)) return false;
  NiAction* pkAction = FirstActionOn(uiCode);
  if (!pkAction) return false;
  KeyUp(uiCode);
  pkSystem->ReportAction(this, pkAction->m_uiAppData, 0, 0, pkAction->m_uiContext);
  return true;
}

bool QdInputKeyboard::KeyDownByVirtualKey(NiInputSystem* pkSystem, uint32_t uiVirtualKey) {
  return uiVirtualKey < 256 && KeyDownByCode(pkSystem, KeyCodeOfVirtualKey(uiVirtualKey));
}

bool QdInputKeyboard::KeyUpByVirtualKey(NiInputSystem* pkSystem, uint32_t uiVirtualKey) {
  return uiVirtualKey < 256 && KeyUpByCode(pkSystem, KeyCodeOfVirtualKey(uiVirtualKey));
}

bool QdInputKeyboard::HandleKeyMessage(NiInputSystem* pkSystem, uint32_t uiMessage, win32::WPARAM wParam,
                                       win32::LPARAM lParam) {
  const uint32_t uiVirtualKey = TranslateVirtualKey(wParam, lParam);
  const bool bSystemKey = uiMessage == win32::WM_SYSKEYDOWN || uiMessage == win32::WM_SYSKEYUP;
  // Alt+F4 is the window's to handle.
  if (bSystemKey && wParam == win32::VK_F4) return false;
  for (uint32_t uiModifier : kRefreshedModifierKeys) {
    if (win32::GetAsyncKeyState(static_cast<int32_t>(uiModifier)) & 0x8000) {
      KeyDownByVirtualKey(pkSystem, uiModifier);
    } else {
      KeyUpByVirtualKey(pkSystem, uiModifier);
    }
  }
  const bool bDown = uiMessage == win32::WM_KEYDOWN || uiMessage == win32::WM_SYSKEYDOWN;
  // A key typed into an edit is not the game's: the line it sent or the
  // edit it moved to must not also act on the map when the frame reads it.
  if (XUI::CXUI_Manager::Instance().TakeEditKey(static_cast<uint32_t>(wParam), bDown)) return false;
  if (bDown) return KeyDownByVirtualKey(pkSystem, uiVirtualKey);
  // The print-screen key's release is the window's (it takes a screenshot);
  // the numeric-pad multiply key's release is not taken either: that key
  // stays down until all input is released.
  if (wParam == win32::VK_SNAPSHOT || wParam == kNumpadMultiplyKey) return false;
  return KeyUpByVirtualKey(pkSystem, uiVirtualKey);
}

void QdInputKeyboard::ReleaseAllKeys(NiInputSystem* pkSystem) {
  for (uint32_t uiVirtualKey = 0; uiVirtualKey < 256; ++uiVirtualKey) KeyUpByVirtualKey(pkSystem, uiVirtualKey);
}

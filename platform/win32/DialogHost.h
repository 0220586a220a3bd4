#pragma once
// Modal dialogs from templates in memory, without a display: the dialog and
// its controls (static texts, buttons and check boxes, drop-down combo
// boxes) are made as windows from the template, the dialog procedure gets
// WM_INITDIALOG, and then the preset choices are played in place of a user:
// a function that picks items, checks boxes and presses buttons through the
// helpers below, as the user's clicks would (each sends the WM_COMMAND the
// control would send). A dialog still open after the choices is answered
// with its OK button. The same dialog shown again right after (its caller
// repeating because the answer did not work) is answered with CANCEL:
// nobody is there to choose otherwise. Every template shown is kept.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/win32/DialogTemplate.h"
#include "platform/win32/WindowTypes.h"

namespace win32 {

constexpr int32_t IDOK_BUTTON = 1;
constexpr int32_t IDCANCEL_BUTTON = 2;
constexpr uint32_t BN_CLICKED = 0;
constexpr uint32_t CBN_SELCHANGE = 1;
constexpr uint32_t BM_GETCHECK = 0x00F0;
constexpr uint32_t BM_SETCHECK = 0x00F1;
constexpr uint32_t BST_UNCHECKED = 0;
constexpr uint32_t BST_CHECKED = 1;
constexpr uint32_t CB_ADDSTRING = 0x0143;
constexpr uint32_t CB_GETCOUNT = 0x0146;
constexpr uint32_t CB_GETCURSEL = 0x0147;
constexpr uint32_t CB_RESETCONTENT = 0x014B;
constexpr uint32_t CB_SETCURSEL = 0x014E;
constexpr uint32_t CB_GETITEMDATA = 0x0150;
constexpr uint32_t CB_SETITEMDATA = 0x0151;
constexpr intptr_t CB_ERR = -1;

class DialogHost {
 public:
  using Choices = std::function<void(HWND dialog)>;

  // The choices every later dialog is answered with; empty: press OK.
  static void SetChoices(Choices choices);
  // The templates of the dialogs shown since the last clear.
  static std::vector<DialogTemplate> Shown();
  static void ClearShown();

  // What a user does in a dialog.
  static void Click(HWND dialog, int32_t id);
  static void Choose(HWND dialog, int32_t comboId, int32_t index);
  static void SetChecked(HWND dialog, int32_t id, bool checked);
};

// The result given to EndDialog; -1 when the template cannot be read or the
// dialog did not end.
intptr_t DialogBoxIndirectParamW(HINSTANCE instance, const void* dialogTemplate, size_t templateSize, HWND owner,
                                 DLGPROC procedure, LPARAM param);
bool EndDialog(HWND dialog, intptr_t result);
HWND GetDlgItem(HWND dialog, int32_t id);
LRESULT SendDlgItemMessageW(HWND dialog, int32_t id, uint32_t message, WPARAM wParam, LPARAM lParam);
bool CheckDlgButton(HWND dialog, int32_t id, uint32_t check);
uint32_t IsDlgButtonChecked(HWND dialog, int32_t id);

}  // namespace win32

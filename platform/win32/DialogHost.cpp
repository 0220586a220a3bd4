#include "platform/win32/DialogHost.h"

#include <mutex>
#include <utility>

#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"

namespace win32 {
namespace {

constexpr wchar_t kDialogClass[] = L"#32770";

struct DialogRecord {
  std::mutex lock;
  DialogHost::Choices choices;
  std::vector<DialogTemplate> shown;
  // The title of the dialog last answered with OK: shown again, the caller
  // is repeating because OK did not work, and nobody is there to try
  // something else.
  std::u16string lastAccepted;
  bool accepted = false;
};

DialogRecord& Dialogs() {
  static DialogRecord record;
  return record;
}

LRESULT DialogWindowProc(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
  WindowState* state = WindowManager::Get().Find(window);
  if (state && state->dialogProc && state->dialogProc(window, message, wParam, lParam) != 0) return 1;
  return DefWindowProcW(window, message, wParam, lParam);
}

void RegisterDialogClass() {
  WNDCLASSEXW windowClass;
  windowClass.lpszClassName = kDialogClass;
  windowClass.lpfnWndProc = DialogWindowProc;
  RegisterClassExW(windowClass);
}

void Command(HWND dialog, int32_t id, uint32_t code) {
  SendMessageW(dialog, WM_COMMAND, (static_cast<WPARAM>(code) << 16) | static_cast<uint16_t>(id),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

bool DialogEnded(HWND dialog) {
  WindowState* state = WindowManager::Get().Find(dialog);
  return !state || state->dialogEnded;
}

HWND MakeDialog(const DialogTemplate& layout, HINSTANCE instance, DLGPROC procedure) {
  HWND dialog = CreateWindowExW(layout.exStyle, kDialogClass, std::wstring(layout.title.begin(), layout.title.end()),
                                layout.style & ~WS_CHILD, layout.x, layout.y, layout.cx, layout.cy, nullptr, 0,
                                instance, nullptr);
  if (!dialog) return nullptr;
  WindowState* state = WindowManager::Get().Find(dialog);
  state->dialogProc = procedure;
  for (const DialogItem& item : layout.items) {
    CreateWindowExW(item.exStyle, DialogClassName(item.className),
                    item.title.isOrdinal ? std::wstring() : std::wstring(item.title.text.begin(), item.title.text.end()),
                    item.style | WS_CHILD, item.x, item.y, item.cx, item.cy, dialog,
                    static_cast<uintptr_t>(static_cast<int16_t>(item.id)), instance, nullptr);
  }
  return dialog;
}

}  // namespace

void DialogHost::SetChoices(Choices choices) {
  std::lock_guard<std::mutex> guard(Dialogs().lock);
  Dialogs().choices = std::move(choices);
  Dialogs().accepted = false;
}

std::vector<DialogTemplate> DialogHost::Shown() {
  std::lock_guard<std::mutex> guard(Dialogs().lock);
  return Dialogs().shown;
}

void DialogHost::ClearShown() {
  std::lock_guard<std::mutex> guard(Dialogs().lock);
  Dialogs().shown.clear();
}

void DialogHost::Click(HWND dialog, int32_t id) {
  HWND button = GetDlgItem(dialog, id);
  WindowState* state = WindowManager::Get().Find(button);
  if (!state) return;
  // Auto check boxes (style 3) change their state before they tell.
  if ((state->style & 0x0F) == 3) state->check = state->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
  Command(dialog, id, BN_CLICKED);
}

void DialogHost::Choose(HWND dialog, int32_t comboId, int32_t index) {
  if (SendDlgItemMessageW(dialog, comboId, CB_SETCURSEL, static_cast<WPARAM>(index), 0) == CB_ERR) return;
  Command(dialog, comboId, CBN_SELCHANGE);
}

void DialogHost::SetChecked(HWND dialog, int32_t id, bool checked) {
  if ((IsDlgButtonChecked(dialog, id) == BST_CHECKED) != checked) Click(dialog, id);
}

intptr_t DialogBoxIndirectParamW(HINSTANCE instance, const void* dialogTemplate, size_t templateSize, HWND,
                                 DLGPROC procedure, LPARAM param) {
  DialogTemplate layout;
  if (!ParseDialogTemplate(static_cast<const uint8_t*>(dialogTemplate), templateSize, layout)) return -1;
  DialogHost::Choices choices;
  bool repeated = false;
  {
    std::lock_guard<std::mutex> guard(Dialogs().lock);
    Dialogs().shown.push_back(layout);
    choices = Dialogs().choices;
    repeated = Dialogs().accepted && Dialogs().lastAccepted == layout.title;
  }
  RegisterDialogClass();
  HWND dialog = MakeDialog(layout, instance, procedure);
  if (!dialog) return -1;
  SendMessageW(dialog, WM_INITDIALOG, 0, param);
  if (repeated) {
    DialogHost::Click(dialog, IDCANCEL_BUTTON);
  } else {
    if (!DialogEnded(dialog) && choices) choices(dialog);
    if (!DialogEnded(dialog)) DialogHost::Click(dialog, IDOK_BUTTON);
  }
  WindowState* state = WindowManager::Get().Find(dialog);
  const intptr_t result = state && state->dialogEnded ? state->dialogResult : -1;
  {
    std::lock_guard<std::mutex> guard(Dialogs().lock);
    Dialogs().accepted = !repeated;
    Dialogs().lastAccepted = layout.title;
  }
  DestroyWindow(dialog);
  return result;
}

bool EndDialog(HWND dialog, intptr_t result) {
  WindowState* state = WindowManager::Get().Find(dialog);
  if (!state || !state->dialogProc) return false;
  state->dialogEnded = true;
  state->dialogResult = result;
  return true;
}

HWND GetDlgItem(HWND dialog, int32_t id) {
  for (HWND child : WindowManager::Get().Children(dialog)) {
    WindowState* state = WindowManager::Get().Find(child);
    if (state && state->id == id) return child;
  }
  return nullptr;
}

LRESULT SendDlgItemMessageW(HWND dialog, int32_t id, uint32_t message, WPARAM wParam, LPARAM lParam) {
  return SendMessageW(GetDlgItem(dialog, id), message, wParam, lParam);
}

bool CheckDlgButton(HWND dialog, int32_t id, uint32_t check) {
  HWND button = GetDlgItem(dialog, id);
  if (!button) return false;
  SendMessageW(button, BM_SETCHECK, check, 0);
  return true;
}

uint32_t IsDlgButtonChecked(HWND dialog, int32_t id) {
  return static_cast<uint32_t>(SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0));
}

}  // namespace win32

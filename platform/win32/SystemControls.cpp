/*
 * Window procedures for the built-in control classes, which SystemControlClasses bundles with
 * their names for registration. A message reaches a procedure, which finds the control's
 * WindowState by handle, acts on the items, caret, check or text held there, and hands what it
 * does not handle to DefWindowProcW. List boxes keep a height for each item beside the items
 * themselves, and adding an item may call out to the parent window to get it.
 */
#include "platform/win32/SystemControls.h"

#include <string>

#include "platform/win32/DialogHost.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"

namespace win32 {
namespace {

constexpr wchar_t kBackspace = 0x08;

// An index of -1 arrives as a huge unsigned number, so this one test refuses it as well.
bool IsItem(const WindowState& control, WPARAM index) { return index < control.items.size(); }

bool IsFontMessage(uint32_t message) { return message == WM_SETFONT || message == WM_GETFONT; }

// WM_SETFONT keeps the font, WM_GETFONT gives it back.
LRESULT FontMessage(WindowState& control, uint32_t message, WPARAM wParam) {
  if (message == WM_GETFONT) return static_cast<LRESULT>(control.font);
  control.font = wParam;
  return 0;
}

LRESULT ComboProc(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
  WindowState* combo = WindowManager::Get().Find(window);
  if (!combo) return 0;
  // The narrowed index is used only where valid is true; for messages whose wParam is no index,
  // both values are ignored.
  const auto index = static_cast<int32_t>(wParam);
  const bool valid = IsItem(*combo, wParam);
  switch (message) {
    case CB_ADDSTRING:
      // The text is copied, so the caller's buffer may go after the call; the item's data starts
      // at 0 until CB_SETITEMDATA.
      combo->items.emplace_back(lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"", 0);
      return static_cast<LRESULT>(combo->items.size() - 1);
    case CB_GETCOUNT: return static_cast<LRESULT>(combo->items.size());
    case CB_GETCURSEL: return combo->current;
    case CB_RESETCONTENT:
      combo->items.clear();
      combo->current = -1;
      return 0;
    case CB_SETCURSEL:
      // An index out of range clears the selection and still returns CB_ERR, so passing -1 is the
      // way to deselect.
      combo->current = valid ? index : -1;
      return valid ? index : CB_ERR;
    case CB_GETITEMDATA: return valid ? combo->items[index].second : CB_ERR;
    case CB_SETITEMDATA:
      if (!valid) return CB_ERR;
      combo->items[index].second = lParam;
      return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

LRESULT ButtonProc(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
  WindowState* button = WindowManager::Get().Find(window);
  if (!button) return 0;
  if (IsFontMessage(message)) return FontMessage(*button, message, wParam);
  if (message == BM_GETCHECK) return button->check;
  if (message == BM_SETCHECK) {
    button->check = static_cast<uint32_t>(wParam);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

int32_t ListHeight(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return client.bottom - client.top;
}

// An owner-drawn list of varying heights asks its parent for the item's.
int32_t MeasureItem(const WindowState& list, size_t index) {
  // Lists without the variable style use a fixed 16 for each item and send the parent nothing.
  if (!(list.style & LBS_OWNERDRAWVARIABLE)) return 16;
  MEASUREITEMSTRUCT measure;
  measure.CtlType = ODT_LISTBOX;
  measure.CtlID = static_cast<uint32_t>(list.id);
  measure.itemID = static_cast<uint32_t>(index);
  // This height stands if the parent leaves the field alone.
  measure.itemHeight = 16;
  measure.itemData = static_cast<uintptr_t>(list.items[index].second);
  // The parent fills in measure during the call and may run code that alters or destroys the list,
  // so list must not be used after it.
  SendMessageW(list.parent, WM_MEASUREITEM, static_cast<WPARAM>(list.id), reinterpret_cast<LPARAM>(&measure));
  return static_cast<int32_t>(measure.itemHeight);
}

// The caret's item scrolls into view: to the top when above it, else as the
// last item that shows whole.
void ScrollCaretIntoView(HWND window, WindowState& list) {
  if (list.caret < list.topIndex) {
    list.topIndex = list.caret;
    return;
  }
  const int32_t height = ListHeight(window);
  // Walks up from the caret, adding heights while they fit. With heights of 16, a client height of
  // 50, the top at 0 and the caret at 5, items 5, 4 and 3 come to 48 and a fourth would make 64,
  // so item 3 becomes the top.
  int32_t top = list.caret;
  int32_t shown = list.itemHeights[static_cast<size_t>(list.caret)];
  while (top > list.topIndex && shown + list.itemHeights[static_cast<size_t>(top - 1)] <= height) {
    --top;
    shown += list.itemHeights[static_cast<size_t>(top)];
  }
  // If the walk got back to the current top, the caret's item was already in view and nothing
  // scrolls.
  if (top > list.topIndex) list.topIndex = top;
}

LRESULT AddListItem(HWND window, WindowState& list, LPARAM lParam) {
  // A variable-height list without LBS_HASSTRINGS holds no text: lParam is then the item's data
  // and must not be read as a string pointer.
  const bool strings = !(list.style & LBS_OWNERDRAWVARIABLE) || (list.style & LBS_HASSTRINGS);
  if (strings) {
    list.items.emplace_back(lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"", 0);
  } else {
    list.items.emplace_back(std::wstring(), lParam);
  }
  const size_t index = list.items.size() - 1;
  // A placeholder keeps itemHeights as long as items while the parent is asked, since it may send
  // this list messages that index both.
  list.itemHeights.push_back(0);
  const int32_t height = MeasureItem(list, index);
  // The parent may have changed the list while measuring.
  WindowState* after = WindowManager::Get().Find(window);
  // The state is looked up again because the window may be gone, and the index is checked because
  // the list may have shrunk.
  if (after && index < after->itemHeights.size()) after->itemHeights[index] = height;
  return static_cast<LRESULT>(index);
}

LRESULT DeleteListItem(WindowState& list, WPARAM index) {
  if (!IsItem(list, index)) return LB_ERR;
  list.items.erase(list.items.begin() + static_cast<std::ptrdiff_t>(index));
  // Erased together with the item, or later heights would belong to the wrong items.
  list.itemHeights.erase(list.itemHeights.begin() + static_cast<std::ptrdiff_t>(index));
  const auto count = static_cast<int32_t>(list.items.size());
  // Both positions are pulled back to the last item: deleting from three items with both at 2
  // leaves them at 1. An emptied list ends with the top at 0 and the caret at -1, as after
  // LB_RESETCONTENT.
  if (list.topIndex >= count) list.topIndex = count > 0 ? count - 1 : 0;
  if (list.caret >= count) list.caret = count - 1;
  return count;
}

LRESULT ListBoxProc(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
  WindowState* list = WindowManager::Get().Find(window);
  if (!list) return 0;
  const bool valid = IsItem(*list, wParam);
  switch (message) {
    case LB_ADDSTRING: return AddListItem(window, *list, lParam);
    case LB_DELETESTRING: return DeleteListItem(*list, wParam);
    case LB_RESETCONTENT:
      list->items.clear();
      list->itemHeights.clear();
      list->topIndex = 0;
      list->caret = -1;
      return 0;
    case LB_GETCOUNT: return static_cast<LRESULT>(list->items.size());
    case LB_GETTOPINDEX: return list->topIndex;
    case LB_SETTOPINDEX:
      if (!valid) return LB_ERR;
      list->topIndex = static_cast<int32_t>(wParam);
      return 0;
    case LB_GETITEMDATA: return valid ? list->items[wParam].second : LB_ERR;
    case LB_GETITEMHEIGHT: return valid ? list->itemHeights[wParam] : LB_ERR;
    case LB_GETCARETINDEX: return list->caret;
    case LB_SETCARETINDEX:
      if (!valid) return LB_ERR;
      list->caret = static_cast<int32_t>(wParam);
      // Needs a valid caret, which the check above ensures, because it indexes itemHeights with
      // it.
      ScrollCaretIntoView(window, *list);
      return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

// Typed characters join the text up to its limit; backspace takes the last.
LRESULT EditProc(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
  WindowState* edit = WindowManager::Get().Find(window);
  if (!edit) return 0;
  if (IsFontMessage(message)) return FontMessage(*edit, message, wParam);
  switch (message) {
    case EM_LIMITTEXT:
      // Zero means no limit when characters are typed; text already longer than a new limit is not
      // cut.
      edit->textLimit = static_cast<size_t>(wParam);
      return 0;
    case WM_CHAR: {
      const auto c = static_cast<wchar_t>(wParam);
      if (c == kBackspace) {
        if (!edit->text.empty()) edit->text.pop_back();
      } else if (c >= L' ' && (edit->textLimit == 0 || edit->text.size() < edit->textLimit)) {
        edit->text += c;
      }
      // Other control characters, and characters beyond the limit, are dropped but still count as
      // handled.
      return 0;
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(edit->text.size());
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

WNDCLASSEXW ControlClass(const wchar_t* name, WNDPROC proc) {
  WNDCLASSEXW control;
  control.lpszClassName = name;
  control.lpfnWndProc = proc;
  return control;
}

}  // namespace

std::vector<WNDCLASSEXW> SystemControlClasses() {
  return {ControlClass(L"BUTTON", ButtonProc), ControlClass(L"STATIC", nullptr), ControlClass(L"COMBOBOX", ComboProc),
          ControlClass(L"LISTBOX", ListBoxProc), ControlClass(L"EDIT", EditProc)};
}

}  // namespace win32

#pragma once
// The game's functions the library calls: scripts, cursor clicks, text
// links, key translation, refused unique windows, logging and window calls.
#include <cstdint>
#include <string>

#include "base/util/POINT2.h"
#include "xui/text/tagStyleProperty.h"

namespace XUI {

class CXUI_Cursor;
class CXUI_Wnd;
struct tagIconRecord;

// Runs a script with the window as its environment; the "handled" answer.
using ScriptHook = bool (*)(const std::string& script, CXUI_Wnd* window);
// States: 1 pressed, 2 released.
using CursorClickHook = bool (*)(CXUI_Cursor* cursor, POINT2* mouse, tagIconRecord* icon, int32_t left,
                                 int32_t right);
using TextLinkHook = bool (*)(CXUI_Wnd* window, int32_t button, const std::wstring& text,
                              const StylePropertyList& properties, bool doubleClick);
using TranslateKeyHook = int32_t (*)(int32_t keyCode);
using UniqueWindowErrorHook = void (*)(CXUI_Wnd* window, const std::wstring& kind);
using LogSink = void (*)(const std::wstring& text);
using WindowCalledHook = void (*)(CXUI_Wnd* window, int32_t kind);
// Told as a window is destroyed, so holders of borrowed pointers can let go.
using WindowDestroyedHook = void (*)(CXUI_Wnd* window);
// Told as a list or tree item is given back, for the same reason.
struct tagListItem;
using ListItemReleasedHook = void (*)(tagListItem* item);

}  // namespace XUI

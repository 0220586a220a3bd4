#pragma once
// How windows of the window library travel between native code and
// scripts. The library of the window script class installs the two
// functions; until then a window travels as a bare handle (a userdata
// without methods, nil for null).
struct lua_State;

namespace XUI {
class CXUI_Wnd;
}

namespace ScriptWindows {

using PushFn = void (*)(lua_State* L, XUI::CXUI_Wnd* window);
// The window of the script value at the index; null for nil. With raise,
// any other value that is no window value raises the binding layer's "no
// class" error; without, it reads null.
using ReadFn = XUI::CXUI_Wnd* (*)(lua_State* L, int index, bool raise);

void Install(PushFn push, ReadFn read);
void Push(lua_State* L, XUI::CXUI_Wnd* window);
XUI::CXUI_Wnd* Read(lua_State* L, int index, bool raise);

}  // namespace ScriptWindows

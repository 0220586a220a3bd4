#pragma once
// State the whole window library shares, on the main thread: focus, mouse,
// screen, unique window types, the back-ends and hooks set by Init, and the
// manager's settings that every window reads.
#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "base/util/POINT2.h"
#include "platform/win32/Rect.h"
#include "base/util/POINT3INT.h"
#include "xui/base/tagIconRecord.h"
#include "xui/manager/XUIHooks.h"

namespace XUI {

class CXUI_Config;
class CXUI_Edit;
class CXUI_HotKeyModifier;
class CXUI_MediaPlayer_Base;
class CXUI_Renderer_Base;
class CXUI_Resource_Manager_Base;
class CXUI_TextTable_Base;
class CXUI_Wnd;
class CXUI_Manager;

struct CXUI_Globals {
  CXUI_Wnd* focused = nullptr;
  CXUI_Wnd* mouseOver = nullptr;
  bool mouseClaimed = false;
  POINT3INT mousePos;
  POINT2 screenSize{1024, 768};
  // Game window pixels to screen pixels: above 1 while the window shows the
  // screen shrunk into a smaller client area (the application's cursor
  // scaling), so that a window point reads as the place the picture shows.
  float cursorScaleX = 1.0f, cursorScaleY = 1.0f;
  // A game window point as the screen point it shows, truncated.
  POINT2 ScaledCursor(int32_t x, int32_t y) const {
    return POINT2{static_cast<int32_t>(static_cast<float>(x) * cursorScaleX),
                  static_cast<int32_t>(static_cast<float>(y) * cursorScaleY)};
  }
  bool fixedResolution = true;
  uint32_t lastClickTime = 0;
  std::list<std::wstring> uniqueTypes;
  CXUI_Wnd* captured = nullptr;
  CXUI_Edit* editingEdit = nullptr;  // the edit that receives typed text
  CXUI_Config* config = nullptr;     // the skin made from the CONFIG template
  tagIconRecord pickedIcon;          // the icon last pressed, until a release

  CXUI_Resource_Manager_Base* resourceManager = nullptr;
  CXUI_Renderer_Base* renderer = nullptr;
  CXUI_MediaPlayer_Base* mediaPlayer = nullptr;
  CXUI_HotKeyModifier* hotKeyModifier = nullptr;
  CXUI_TextTable_Base* textTable = nullptr;
  ScriptHook scriptHook = nullptr;
  CursorClickHook cursorClickHook = nullptr;
  TextLinkHook textLinkHook = nullptr;
  TranslateKeyHook translateKeyHook = nullptr;
  UniqueWindowErrorHook uniqueWindowErrorHook = nullptr;
  LogSink logSink = nullptr;
  void* gameWindow = nullptr;

  // Settings kept for the manager.
  uint32_t doubleClickTime = 500;
  POINT3INT doubleClickDistance{2, 2, 0};
  // The Windows mouse speed (1 to 20), read back by the game's input.
  int32_t mouseSensitivity = 10;
  // The locale tag: the client's region name (several may stand, separated
  // by "/"). It chooses the LOCAL sections of the layouts and the faces of
  // the fonts of the UI description.
  std::wstring serviceRegion = L"DEVELOP";
  WindowCalledHook windowCalledHook = nullptr;
  WindowDestroyedHook windowDestroyedHook = nullptr;
  ListItemReleasedHook listItemReleasedHook = nullptr;
  std::map<int32_t, uint32_t> uiColors;
  CXUI_Manager* manager = nullptr;  // set while the manager exists

  // (0,0)-(1024,768) in the fixed resolution, else (0,0)-screen size.
  win32::RECT ScreenRect() const;
  POINT2 ScreenExtent() const;
  // A second left press at the mouse position is a double click when the
  // first (at `press`, time `lastPress`, 0 = none) was close enough in place
  // and time. The dummy tests x and y only.
  bool IsDoubleClick(uint32_t lastPress, const POINT3INT& press, uint32_t now, bool withDepth = true) const;
  // The colour of a colour number; white when none is registered.
  uint32_t UIColor(int32_t number) const;
};

CXUI_Globals& Globals();

// The application hands the library its configured region, upper-cased.
void SetServiceRegionText(std::wstring text);

}  // namespace XUI

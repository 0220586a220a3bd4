#pragma once
// The back-ends and hooks the window manager's Init receives, in order.
#include "xui/manager/XUIHooks.h"

namespace XUI {

class CXUI_HotKeyModifier;
class CXUI_MediaPlayer_Base;
class CXUI_Renderer_Base;
class CXUI_Resource_Manager_Base;
class CXUI_TextTable_Base;

struct tagXUIInitDesc {
  CXUI_Resource_Manager_Base* resourceManager = nullptr;  // required
  CXUI_Renderer_Base* renderer = nullptr;                 // required
  CXUI_MediaPlayer_Base* mediaPlayer = nullptr;           // required
  CXUI_HotKeyModifier* hotKeyModifier = nullptr;          // required
  CXUI_TextTable_Base* textTable = nullptr;
  ScriptHook scriptHook = nullptr;  // required
  CursorClickHook cursorClickHook = nullptr;
  TextLinkHook textLinkHook = nullptr;
  TranslateKeyHook translateKeyHook = nullptr;
  UniqueWindowErrorHook uniqueWindowErrorHook = nullptr;
  LogSink logSink = nullptr;
  void* gameWindow = nullptr;  // required
  void* instance = nullptr;    // required
};

}  // namespace XUI

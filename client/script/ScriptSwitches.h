#pragma once
// Debug switches scripts may change at run time; the client sets them from
// its configuration at start-up.
#include <cstdint>

struct ScriptSwitches {
  int32_t debugLevel = 0;
  int32_t consoleState = 0;
  bool showTriangle = false;
  // The application's flags; "appExists" false before the application object.
  bool appExists = false;
  bool singleMode = false;
  bool eraseBackground = true;
  int32_t fpsMethod = 0;
  int32_t updatesPerSecond = 0;
  bool memStatusActive = false;
  // The configuration key "ShowMessageBox" of section "DEBUG".
  int32_t showMessageBox = 1;
  // Writes an error report with a dump; null when the client has none.
  void (*writeDump)() = nullptr;
  // Rebuilds every window so texts are shown again.
  void (*resetUI)() = nullptr;
  // The function the Escape key calls once; empty for none.
  char escapeFunction[128] = {};
};

ScriptSwitches& Switches();

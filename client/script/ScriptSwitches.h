#pragma once
// Switches of the script runtime's own that scripts change at run time;
// the client's configured debug switches are the application's.
#include <cstdint>

struct ScriptSwitches {
  bool showTriangle = false;
  // The configuration key "ShowMessageBox" of section "DEBUG", for the
  // window layer's reports.
  int32_t showMessageBox = 1;
  // The function the Escape key calls once; empty for none.
  char escapeFunction[128] = {};
};

ScriptSwitches& Switches();

#pragma once
// Where the scene-graph core reports misuse (the engine's debug output). A
// hook replaces the default, which writes to standard error.

class SceneDiagnostics {
 public:
  using Hook = void (*)(const char* pcText);

  static void Report(const char* pcText);
  // Null restores the default; returns the hook it replaced.
  static Hook SetHook(Hook pfnHook);
};

#pragma once
// Base globals over the client's own debug switches and outputs: the debug
// level and console the configuration sets at start-up, the message box
// with its report question, the application's single-mode, background-erase
// and frame-pacing values, the text-number display and the memory-status
// records. Without the application object the application's values are not
// there to change (single mode then reads on).
#include <cstdint>

class lwGUID;
struct lua_State;

struct DebugSwitchGlobals {
  static void MessageBox(const char* pcText, const char* pcCaption);
  static void ODS(const char* pcText, bool bAssert, int32_t iLevel);
  static void InfoLog(int32_t iLevel, const char* pcText);
  // The text is written as it is, never read as a format.
  static void WriteToConsole(const char* pcText);
  static void UseDebugConsole(bool bOn);
  static void SetDebugLevel(int32_t iLevel);
  static int32_t GetCurrentDebugLevel();
  // A change of either flag rebuilds the windows, so they show their texts
  // again.
  static void SetTextDebug(bool bText, bool bQuestText);
  static void SetSingleMode(bool bOn);
  static bool IsSingleMode();
  static void ActivateMemStatusMan(bool bOn);
  static void ClearMemStatus();
  static void SetEraseBackground(bool bOn);
  static void FPSMethod(int32_t iValue);
  static void UPS(int32_t iValue);
  // The GUID's "ODS": its text to the client's debug output.
  static void GuidOds(const lwGUID& kGuid);

  static void Install();
  static void RegisterGuidOds(lua_State* L);
};

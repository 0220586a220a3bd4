#pragma once
// Script class "GamePadUI": the gamepad set-up window's reach into the input
// system's pad table (which pad button stands for which action key and UI
// button), with the window's scratch state of the binding in progress. A
// value from "GetGamePadUI" or the scripts' own constructor reaches the
// program's input system at each call; without one every method does
// nothing.
#include <cstdint>
#include <string>

#include "client/script/lwWString.h"

struct lua_State;
class QdInputSystem;

class lwGamePadUI {
 public:
  lwGamePadUI() = default;
  // Over a given input system instead of the program's.
  explicit lwGamePadUI(QdInputSystem* pkSystem) : m_pkSystem(pkSystem) {}

  static bool RegisterWrapper(lua_State* L);
  static lwGamePadUI GetGamePadUI();

  bool IsPadExist() const;
  void SetAxisSensitivityThreshold(float fThreshold);
  // Binds the first pressed pad button to the recorded action key and UI
  // button; a button that served another UI button reports that one as
  // unbound, and the pad button that served the recorded UI button is freed.
  lwWString GetPadButtonNameOnTextTableAndBindPadButton();
  int32_t GetUIButtonIndexByPressedPadButton() const;
  lwWString GetPadButtonBindWithUIButton(int32_t iUIButton) const;
  void BackupSetting();
  void RestoreSetting();
  void UnbindButton(int32_t iUIButton);
  void EraseUnbindButtonInfo();
  int32_t GetUnbindedUIButtonIndex() const;
  void RecordPressedButtonIndex(int32_t iIndex);
  int32_t GetPressedButtonIndex() const;
  void RecordPressedUkey(int32_t iUKey);
  int32_t GetPressedUkey() const;
  void RecordPressedButtonName(lwWString kName);
  lwWString GetPressedButtonName() const;

 private:
  // The first pressed pad button of pad 0, or -1.
  int32_t FirstPressedPadButton() const;
  // The given input system, else the program's; null without one.
  QdInputSystem* System() const;

  QdInputSystem* m_pkSystem = nullptr;
};

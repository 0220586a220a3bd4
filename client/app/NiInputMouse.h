#pragma once
// The mouse: three axes (X, Y, wheel) and eight buttons. Its modifier bits
// are the pressed buttons (bits 0-7) and the keyboard's modifiers shifted
// left by 8.
#include <cstdint>

#include "client/app/NiInputButton.h"
#include "client/app/NiInputDevice.h"

class NiInputMouse : public NiInputDevice {
  NiDeclareTypeRecord

 public:
  static constexpr uint32_t AXIS_COUNT = 3;
  static constexpr uint32_t BUTTON_COUNT = 8;

  explicit NiInputMouse(Description* pkDescription) : NiInputDevice(pkDescription) {}

  void ButtonDown(uint32_t uiButton);
  void ButtonUp(uint32_t uiButton);
  const NiInputButton& GetButton(uint32_t uiButton) const { return m_akButtons[uiButton % BUTTON_COUNT]; }
  const NiInputAxis& GetAxis(uint32_t uiAxis) const { return m_akAxes[uiAxis % AXIS_COUNT]; }

  uint32_t UpdateActionMappedDevice(NiInputSystem* pkSystem) override;
  void SaveLastState() override;
  bool IsControlMapped(int32_t iControl, uint32_t uiSemantic, bool bUseModifiers,
                       uint32_t uiModifiers) const override;
  virtual uint32_t ReportButtonActions(NiInputSystem* pkSystem);
  virtual uint32_t ReportAxisActions(NiInputSystem* pkSystem);

 protected:
  NiInputAxis m_akAxes[AXIS_COUNT];
  NiInputButton m_akButtons[BUTTON_COUNT];
};

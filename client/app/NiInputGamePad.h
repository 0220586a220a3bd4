#pragma once
// A gamepad: 16 buttons and 8 stick axes (four sticks) with a software dead
// zone on the sticks; it reports the gamepad actions of the action map.
// Its modifier bits are the pressed buttons.
#include <cstdint>
#include <string>

#include "client/app/NiInputButton.h"
#include "client/app/NiInputDevice.h"

class NiInputGamePad : public NiInputDevice {
  NiDeclareTypeRecord

 public:
  static constexpr uint32_t BUTTON_COUNT = 16;
  static constexpr uint32_t AXIS_COUNT = 8;
  // A button value at or above this counts as pressed.
  static constexpr uint8_t PRESS_THRESHOLD = 32;
  static constexpr float DEAD_ZONE = 0.2f;

  // Every axis gets the raw and output range.
  NiInputGamePad(Description* pkDescription, int32_t iAxisLow, int32_t iAxisHigh);

  void SetButton(uint32_t uiButton, uint8_t ucValue);
  void ReleaseButton(uint32_t uiButton);
  void SetStickAxis(uint32_t uiAxis, int32_t iRaw);
  const NiInputButton& GetButton(uint32_t uiButton) const { return m_akButtons[uiButton % BUTTON_COUNT]; }
  const NiInputAxis& GetAxis(uint32_t uiAxis) const { return m_akAxes[uiAxis % AXIS_COUNT]; }
  uint32_t GetButtonCount() const { return BUTTON_COUNT; }
  uint32_t GetAxisCount() const { return AXIS_COUNT; }
  uint32_t GetButtonsDown() const { return m_uiButtonsDown; }
  uint32_t GetButtonsWentDown() const { return m_uiButtonsWentDown; }
  void SetInvertedAxes(uint32_t uiMask) { m_uiInvertedAxes = uiMask; }
  int32_t GetSlotIndex() const { return m_iSlotIndex; }
  void SetSlotIndex(int32_t iSlot) { m_iSlotIndex = iSlot; }

  uint32_t UpdateDevice() override;
  uint32_t UpdateActionMappedDevice(NiInputSystem* pkSystem) override;
  void SaveLastState() override;
  virtual uint32_t ReportButtonActions(NiInputSystem* pkSystem);
  virtual uint32_t ReportAxisActions(NiInputSystem* pkSystem);

  // The axis of a stick control (0x10001 ... 0x80002); -1 for others.
  static int32_t AxisOfControl(int32_t iControl);

 protected:
  // A button or axis that did not change copies its state into its
  // previous state.
  void KeepButton(uint32_t uiButton) { m_akButtons[uiButton % BUTTON_COUNT].SaveLast(); }
  void KeepAxis(uint32_t uiAxis) { m_akAxes[uiAxis % AXIS_COUNT].SaveLast(); }

  uint32_t m_uiButtonsWentDown = 0;

 private:
  int32_t m_iSlotIndex = 0;
  uint32_t m_uiButtonsDown = 0;
  NiInputButton m_akButtons[BUTTON_COUNT];
  NiInputAxis m_akAxes[AXIS_COUNT];
  std::string m_kName;
  uint32_t m_uiInvertedAxes = 0;
};

#pragma once
// A gamepad read from an action-mapped DirectInput 8 device in buffered
// mode: each item carries the application data of the default action
// format (axes 0-7, the D-pad 8, buttons 9-20).
#include "client/app/NiInputGamePad.h"

class IDirectInputDevice8A;

class NiInputDI8GamePad : public NiInputGamePad {
  NiDeclareTypeRecord

 public:
  static constexpr uint32_t MAX_ITEMS = 17;
  static constexpr uint32_t DEAD_ZONE_PROPERTY = 2500;

  // Sets the dead zone and acquires (a refused dead zone leaves the device
  // unacquired until its first update).
  NiInputDI8GamePad(Description* pkDescription, IDirectInputDevice8A* pkDevice, int32_t iAxisLow, int32_t iAxisHigh);
  ~NiInputDI8GamePad() override;

  uint32_t UpdateDevice() override;
  uint32_t Unacquire() override;
  uint32_t Reacquire() override;

  IDirectInputDevice8A* GetDIDevice() const { return m_pkDevice; }
  // One buffered item by its application data.
  void ApplyItem(uint32_t uiAppData, int32_t iValue);

 private:
  void PressDPad(bool bUp, bool bDown, bool bLeft, bool bRight);
  void ChangeButton(uint32_t uiButton, bool bDown);

  IDirectInputDevice8A* m_pkDevice;
  uint32_t m_uiChangedButtons = 0;
  uint32_t m_uiChangedAxes = 0;
};

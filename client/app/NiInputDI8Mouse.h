#pragma once
// The mouse read from a DirectInput 8 mouse's buffered relative data: each
// update sums the motion of the items read since the last one. A release
// read in the same update as its press is held to the next update, so that
// a click quicker than a frame is seen down for one frame, then up.
#include "client/app/NiInputMouse.h"

class IDirectInputDevice8A;

class NiInputDI8Mouse : public NiInputMouse {
  NiDeclareTypeRecord

 public:
  static constexpr uint32_t BUFFER_SIZE = 64;

  NiInputDI8Mouse(Description* pkDescription, IDirectInputDevice8A* pkDevice, uint32_t uiUsage);
  ~NiInputDI8Mouse() override;

  uint32_t UpdateDevice() override;
  uint32_t Unacquire() override;
  uint32_t Reacquire() override;

 private:
  IDirectInputDevice8A* m_pkDevice;
  uint32_t m_uiChangedButtons = 0;
  uint32_t m_uiHeldReleases = 0;

  void ReadButton(uint32_t uiButton, bool bDown, uint32_t& uiPressedNow);
  void ApplyHeldReleases();
};

#pragma once
// A DirectInput 8 device interface over an attached device. It checks each
// call as DirectInput does (data format or action map before acquiring, no
// format change while acquired, cooperative-level flags, property ranges,
// action-format sizes) and buffers the device's changes while acquired, up
// to its buffer size (the oldest item is dropped on overflow and the next
// read says so). Reads after the device was lost fail with INPUTLOST once,
// then NOTACQUIRED, until it is acquired again; an unplugged device fails
// with UNPLUGGED. A key pressed since the last state read shows pressed in
// the next one even when it was let go before it: the events of a frame
// come in a batch, and a short tap would otherwise fall between two reads.
//
// Action maps: BuildActionMap puts the format's axis actions on the device's
// axes in the order the actions come, the button actions on its buttons and
// the point-of-view actions on its points of view; actions beyond the
// device's objects stay unmapped. Mapped axes are scaled from the device's
// raw range into the format's axis range after the dead zone.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/dinput/DInputDevice.h"
#include "platform/dinput/DInputTypes.h"

class IDirectInputDevice8A {
 public:
  using EnumObjectsCallback = int (*)(const DIDEVICEOBJECTINSTANCEA* pkObject, void* pvRef);

  explicit IDirectInputDevice8A(std::shared_ptr<DInputDevice> spDevice);
  IDirectInputDevice8A(const IDirectInputDevice8A&) = delete;
  IDirectInputDevice8A& operator=(const IDirectInputDevice8A&) = delete;

  uint32_t AddRef();
  uint32_t Release();

  DIHRESULT GetDeviceInfo(DIDEVICEINSTANCEA* pkInstance) const;
  DIHRESULT EnumObjects(EnumObjectsCallback pfnCallback, void* pvRef, uint32_t uiFlags) const;
  DIHRESULT SetDataFormat(DIDATAFORMAT eFormat);
  DIHRESULT SetCooperativeLevel(HWND hWindow, uint32_t uiFlags);
  DIHRESULT SetProperty(DIPROPERTY eProperty, const DIPROPDWORD* pkValue);
  DIHRESULT Acquire();
  DIHRESULT Unacquire();
  DIHRESULT Poll();
  DIHRESULT GetDeviceState(uint32_t uiSize, void* pvData);
  // uiItemSize must be 20; *puiCount items at most, fewer read are told
  // back through it. Null items drop that many.
  DIHRESULT GetDeviceData(uint32_t uiItemSize, DIDEVICEOBJECTDATA* pkItems, uint32_t* puiCount, uint32_t uiFlags);
  DIHRESULT BuildActionMap(DIACTIONFORMATA* pkFormat, const char* pcUser, uint32_t uiFlags);
  DIHRESULT SetActionMap(DIACTIONFORMATA* pkFormat, const char* pcUser, uint32_t uiFlags);

  // From the device.
  void Queue(const DInputEvent& kEvent);
  void LoseAcquisition();

  bool IsAcquired() const;
  uint32_t BufferSize() const;

 private:
  ~IDirectInputDevice8A();

  // An object's identity: its type bits and its instance number.
  uint32_t ObjectId(DInputEvent::Kind eKind, uint32_t uiIndex) const;
  uint32_t Offset(DInputEvent::Kind eKind, uint32_t uiIndex) const;
  int32_t ScaledAxis(int32_t iRaw) const;
  DIHRESULT ReadBlocked() const;
  static bool IsValidFormat(const DIACTIONFORMATA* pkFormat);

  std::shared_ptr<DInputDevice> m_spDevice;
  mutable std::mutex m_kLock;
  uint32_t m_uiRefCount = 1;
  bool m_bHasFormat = false;
  bool m_bAcquired = false;
  bool m_bLost = false;
  bool m_bOverflow = false;
  uint32_t m_uiCooperativeLevel = 0;
  uint32_t m_uiBufferSize = 0;
  uint32_t m_uiDeadZone = 0;
  uint32_t m_uiSequence = 0;
  std::deque<DIDEVICEOBJECTDATA> m_kBuffer;
  // Keys pressed since the last state read.
  std::array<bool, 256> m_kUnreadPresses{};
  // With an action map: application data of each axis, button and point of
  // view (index), or none.
  bool m_bActionMapped = false;
  std::vector<int64_t> m_kAxisData;
  std::vector<int64_t> m_kButtonData;
  std::vector<int64_t> m_kPovData;
  int32_t m_iAxisMin = 0;
  int32_t m_iAxisMax = 0;
};

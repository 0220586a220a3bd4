/*
 * Moves input from an attached device to the program: the device pushes changes in through Queue,
 * and the program pulls them out through GetDeviceState or GetDeviceData. Both sides meet in the
 * acquisition flags, the buffer and the press marks, which m_kLock guards. A data format or an
 * action map has to be set first, then Acquire starts a clean session, and only then do reads
 * succeed. BuildActionMap only writes into the caller's format; SetActionMap turns that format
 * into slots, which Queue looks up by object index to tag or drop a change.
 */
#include "platform/dinput/IDirectInputDevice8A.h"

#include <cstdio>
#include <cstring>

#include "platform/win32/Clock.h"

namespace {

// Marks a slot without an action. Slots are 64 bits wide, so an unsigned 32-bit application value,
// even 0xFFFFFFFF, stays distinct from it.
constexpr int64_t kUnmapped = -1;
// Pad layout: axes take 4 bytes each from offset 0, so eight fit below 32; points of view take 4
// bytes each from 32, so four fit below 48; buttons take one byte each from there.
constexpr uint32_t kPovOffset = 32;
constexpr uint32_t kButtonOffset = 48;
// The dead zone counts in ten-thousandths of the half range: 2500 is a quarter.
constexpr uint32_t kDeadZoneWhole = 10000;

// The first six axes have types of their own; from index 6 on an axis is reported as a slider.
const GUID& AxisGuid(uint32_t uiAxis) {
  const GUID* const apkAxes[] = {&GUID_XAxis, &GUID_YAxis, &GUID_ZAxis, &GUID_RxAxis, &GUID_RyAxis, &GUID_RzAxis};
  return uiAxis < 6 ? *apkAxes[uiAxis] : GUID_Slider;
}

// Keys, mouse buttons and pad buttons share the push-button bits, so an identifier tells these
// apart only together with the device it belongs to.
uint32_t KindBits(DInputEvent::Kind eKind) {
  switch (eKind) {
    case DInputEvent::Kind::MouseAxis: return DIDFT_RELAXIS;
    case DInputEvent::Kind::Axis: return DIDFT_ABSAXIS;
    case DInputEvent::Kind::Pov: return DIDFT_POV;
    default: return DIDFT_PSHBUTTON;
  }
}

}  // namespace

// Registers this object with the device, and the destructor takes it off again. The shared pointer
// keeps the device alive for as long as the interface exists.
IDirectInputDevice8A::IDirectInputDevice8A(std::shared_ptr<DInputDevice> spDevice) : m_spDevice(std::move(spDevice)) {
  m_spDevice->Attach(this);
}

IDirectInputDevice8A::~IDirectInputDevice8A() { m_spDevice->Detach(this); }

uint32_t IDirectInputDevice8A::AddRef() {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  return ++m_uiRefCount;
}

uint32_t IDirectInputDevice8A::Release() {
  uint32_t uiLeft;
  {
    std::lock_guard<std::mutex> kGuard(m_kLock);
    uiLeft = --m_uiRefCount;
  }
  // Deleting waits until the guard's scope has ended, because the mutex is a member and must not
  // be destroyed while locked. The count is returned from a local, as no member may be touched
  // after this.
  if (uiLeft == 0) delete this;
  return uiLeft;
}

bool IDirectInputDevice8A::IsAcquired() const {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  return m_bAcquired;
}

uint32_t IDirectInputDevice8A::BufferSize() const {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  return m_uiBufferSize;
}

DIHRESULT IDirectInputDevice8A::GetDeviceInfo(DIDEVICEINSTANCEA* pkInstance) const {
  if (!pkInstance) return DIERR_INVALIDPARAM;
  m_spDevice->Describe(*pkInstance);
  return DI_OK;
}

// The type bits sit in the low byte and the index above it: button 2 gives DIDFT_PSHBUTTON |
// 0x200. SetActionMap takes this apart again, so both must change together.
uint32_t IDirectInputDevice8A::ObjectId(DInputEvent::Kind eKind, uint32_t uiIndex) const {
  return KindBits(eKind) | (uiIndex << 8);
}

// Gives the byte position reported as dwOfs, by the layout of the device's kind. Pad button 3 is
// at 48 + 3 = 51 and the second point of view at 32 + 4 = 36; a key's offset is its own code.
uint32_t IDirectInputDevice8A::Offset(DInputEvent::Kind eKind, uint32_t uiIndex) const {
  switch (eKind) {
    case DInputEvent::Kind::Key: return uiIndex;
    case DInputEvent::Kind::MouseAxis: return DIMOFS_X + 4 * uiIndex;
    case DInputEvent::Kind::MouseButton: return DIMOFS_BUTTON0 + uiIndex;
    case DInputEvent::Kind::Axis: return 4 * uiIndex;
    case DInputEvent::Kind::Pov: return kPovOffset + 4 * uiIndex;
    case DInputEvent::Kind::Button: return kButtonOffset + uiIndex;
  }
  return 0;
}

// Builds the whole list before the first callback. The callback runs without m_kLock held, so it
// may call methods that take it; the pointer it gets is good only during that call.
DIHRESULT IDirectInputDevice8A::EnumObjects(EnumObjectsCallback pfnCallback, void* pvRef, uint32_t) const {
  if (!pfnCallback) return DIERR_INVALIDPARAM;
  if (m_spDevice->IsUnplugged()) return DIERR_UNPLUGGED;
  std::vector<DIDEVICEOBJECTINSTANCEA> kObjects;
  auto kAdd = [&](const GUID& kType, DInputEvent::Kind eKind, uint32_t uiIndex, const char* pcName) {
    DIDEVICEOBJECTINSTANCEA kObject;
    kObject.guidType = kType;
    kObject.dwOfs = Offset(eKind, uiIndex);
    kObject.dwType = ObjectId(eKind, uiIndex);
    std::snprintf(kObject.tszName, sizeof kObject.tszName, "%s %u", pcName, uiIndex);
    kObjects.push_back(kObject);
  };
  if (m_spDevice->IsKeyboard()) {
    // Index 0 is not offered as a key, so a keyboard lists 255 objects.
    for (uint32_t i = 1; i < 256; ++i) kAdd(GUID_Key, DInputEvent::Kind::Key, i, "Key");
  } else {
    const DInputEvent::Kind eAxis = m_spDevice->IsMouse() ? DInputEvent::Kind::MouseAxis : DInputEvent::Kind::Axis;
    const DInputEvent::Kind eButton =
        m_spDevice->IsMouse() ? DInputEvent::Kind::MouseButton : DInputEvent::Kind::Button;
    for (uint32_t i = 0; i < m_spDevice->AxisCount(); ++i) kAdd(AxisGuid(i), eAxis, i, "Axis");
    for (uint32_t i = 0; i < m_spDevice->ButtonCount(); ++i) kAdd(GUID_Button, eButton, i, "Button");
    for (uint32_t i = 0; i < m_spDevice->PovCount(); ++i) kAdd(GUID_POV, DInputEvent::Kind::Pov, i, "POV");
  }
  for (const DIDEVICEOBJECTINSTANCEA& kObject : kObjects) {
    if (pfnCallback(&kObject, pvRef) == DIENUM_STOP) break;
  }
  return DI_OK;
}

DIHRESULT IDirectInputDevice8A::SetDataFormat(DIDATAFORMAT eFormat) {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  if (m_bAcquired) return DIERR_INVALIDPARAM;
  // Any format other than the keyboard one is taken to be a mouse format, so a pad is refused here
  // and has to go through SetActionMap.
  const bool bFits = eFormat == c_dfDIKeyboard ? m_spDevice->IsKeyboard() : m_spDevice->IsMouse();
  if (!bFits) return DIERR_INVALIDPARAM;
  m_bHasFormat = true;
  return DI_OK;
}

DIHRESULT IDirectInputDevice8A::SetCooperativeLevel(HWND hWindow, uint32_t uiFlags) {
  // Comparing the two tests with != demands exactly one flag of each pair: both set and neither
  // set are refused alike.
  const bool bOneSharing = ((uiFlags & DISCL_EXCLUSIVE) != 0) != ((uiFlags & DISCL_NONEXCLUSIVE) != 0);
  const bool bOnePlace = ((uiFlags & DISCL_FOREGROUND) != 0) != ((uiFlags & DISCL_BACKGROUND) != 0);
  if (!bOneSharing || !bOnePlace) return DIERR_INVALIDPARAM;
  // Only the background, nonexclusive combination does without a window.
  if ((uiFlags & (DISCL_FOREGROUND | DISCL_EXCLUSIVE)) && !hWindow) return DIERR_INVALIDPARAM;
  if (m_spDevice->m_bRefuseCooperativeLevel) return DIERR_GENERIC;
  std::lock_guard<std::mutex> kGuard(m_kLock);
  m_uiCooperativeLevel = uiFlags;
  return DI_OK;
}

DIHRESULT IDirectInputDevice8A::SetProperty(DIPROPERTY eProperty, const DIPROPDWORD* pkValue) {
  if (!pkValue) return DIERR_INVALIDPARAM;
  std::lock_guard<std::mutex> kGuard(m_kLock);
  if (eProperty == DIPROPERTY::BufferSize) {
    // The buffer size is fixed while acquired; the dead zone below may change at any time and
    // applies to axis changes queued afterwards.
    if (m_bAcquired) return DIERR_INVALIDPARAM;
    m_uiBufferSize = pkValue->dwData;
    return DI_OK;
  }
  // Every property other than BufferSize is handled as the dead zone. The upper bound keeps the
  // share ScaledAxis computes within 0 to 1.
  if (pkValue->dwData > kDeadZoneWhole) return DIERR_INVALIDPARAM;
  if (m_spDevice->m_bRefuseDeadZone) return DIERR_UNSUPPORTED;
  m_uiDeadZone = pkValue->dwData;
  return DI_OK;
}

DIHRESULT IDirectInputDevice8A::Acquire() {
  if (m_spDevice->IsUnplugged()) return DIERR_UNPLUGGED;
  std::lock_guard<std::mutex> kGuard(m_kLock);
  if (!m_bHasFormat && !m_bActionMapped) return DIERR_INVALIDPARAM;
  // A second Acquire leaves the buffer and the press marks alone, so nothing waiting to be read is
  // lost.
  if (m_bAcquired) return DI_NOEFFECT;
  m_bAcquired = true;
  // Whatever an earlier session left behind is cleared here, so the first read reports only
  // changes made from now on.
  m_bLost = false;
  m_bOverflow = false;
  m_kBuffer.clear();
  m_kUnreadPresses.fill(false);
  return DI_OK;
}

DIHRESULT IDirectInputDevice8A::Unacquire() {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  const bool bWas = m_bAcquired;
  m_bAcquired = false;
  // Giving up the device also withdraws a pending loss report: the next read says NOTACQUIRED, not
  // INPUTLOST. Buffered items stay but cannot be read, and Acquire drops them.
  m_bLost = false;
  return bWas ? DI_OK : DI_NOEFFECT;
}

// The shared gate of Poll and both reads; the caller holds m_kLock. The loss is tested before
// m_bAcquired because LoseAcquisition clears that flag too, and the other order would hide the
// loss behind NOTACQUIRED. Callers reset m_bLost themselves, since this method is const.
DIHRESULT IDirectInputDevice8A::ReadBlocked() const {
  if (m_spDevice->IsUnplugged()) return DIERR_UNPLUGGED;
  if (m_bLost) return DIERR_INPUTLOST;
  return m_bAcquired ? DI_OK : DIERR_NOTACQUIRED;
}

DIHRESULT IDirectInputDevice8A::Poll() {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  const DIHRESULT hr = ReadBlocked();
  // Polling uses up the single loss report, so a state read right after it gets NOTACQUIRED.
  if (hr == DIERR_INPUTLOST) m_bLost = false;
  return hr;
}

DIHRESULT IDirectInputDevice8A::GetDeviceState(uint32_t uiSize, void* pvData) {
  if (!pvData) return DIERR_INVALIDPARAM;
  // The snapshot is taken before the lock. A press queued in between still shows, because the
  // press marks are read under the lock.
  const std::array<uint8_t, 256> kKeys = m_spDevice->Keys();
  std::lock_guard<std::mutex> kGuard(m_kLock);
  const DIHRESULT hr = ReadBlocked();
  if (hr == DIERR_INPUTLOST) m_bLost = false;
  if (hr != DI_OK) return hr;
  // Only keyboards have a state to read here; mouse and pad changes come through GetDeviceData.
  if (!m_spDevice->IsKeyboard() || uiSize != 256) return DIERR_INVALIDPARAM;
  std::memcpy(pvData, kKeys.data(), kKeys.size());
  uint8_t* pucKeys = static_cast<uint8_t*>(pvData);
  for (size_t i = 0; i < m_kUnreadPresses.size(); ++i) {
    // A marked key is forced to pressed over the snapshot, which may already show it released. The
    // marks are then cleared, so the next read shows the plain state.
    if (m_kUnreadPresses[i]) pucKeys[i] = 0x80;
  }
  m_kUnreadPresses.fill(false);
  return DI_OK;
}

// The count goes in as room for items and comes out as items taken. With 3 buffered and room for
// 2, it returns 2 and leaves the newest for the next call. On failure it is set to 0, so a caller
// looping over it does nothing.
DIHRESULT IDirectInputDevice8A::GetDeviceData(uint32_t uiItemSize, DIDEVICEOBJECTDATA* pkItems, uint32_t* puiCount,
                                              uint32_t) {
  if (uiItemSize != sizeof(DIDEVICEOBJECTDATA) || !puiCount) return DIERR_INVALIDPARAM;
  std::lock_guard<std::mutex> kGuard(m_kLock);
  const DIHRESULT hr = ReadBlocked();
  if (hr == DIERR_INPUTLOST) m_bLost = false;
  if (hr != DI_OK) {
    *puiCount = 0;
    return hr;
  }
  if (m_uiBufferSize == 0) {
    *puiCount = 0;
    return DIERR_NOTBUFFERED;
  }
  uint32_t uiRead = 0;
  while (uiRead < *puiCount && !m_kBuffer.empty()) {
    if (pkItems) pkItems[uiRead] = m_kBuffer.front();
    m_kBuffer.pop_front();
    ++uiRead;
  }
  *puiCount = uiRead;
  // The overflow is reported by one read and then forgotten, even if items remain.
  const bool bOverflow = m_bOverflow;
  m_bOverflow = false;
  return bOverflow ? DI_BUFFEROVERFLOW : DI_OK;
}

// Sizes must match exactly: five actions need a dwDataSize of 20. The action array may be null
// only when there are no actions.
bool IDirectInputDevice8A::IsValidFormat(const DIACTIONFORMATA* pkFormat) {
  return pkFormat && pkFormat->dwSize == DIACTIONFORMAT_SIZE && pkFormat->dwActionSize == DIACTION_SIZE &&
         pkFormat->dwDataSize == 4 * pkFormat->dwNumActions && (pkFormat->rgoAction || pkFormat->dwNumActions == 0);
}

DIHRESULT IDirectInputDevice8A::BuildActionMap(DIACTIONFORMATA* pkFormat, const char*, uint32_t) {
  if (!IsValidFormat(pkFormat)) return DIERR_INVALIDPARAM;
  if (m_spDevice->IsUnplugged()) return DIERR_UNPLUGGED;
  if (m_spDevice->m_bRefuseActionMap) return DIERR_MAPFILEFAIL;
  uint32_t uiAxis = 0, uiButton = 0, uiPov = 0;
  for (uint32_t i = 0; i < pkFormat->dwNumActions; ++i) {
    DIACTIONA& kAction = pkFormat->rgoAction[i];
    // Each action is reset first, so a mapping from an earlier build does not survive. DI_OK is
    // returned even if nothing could be mapped; the caller has to look at dwHow.
    kAction.dwHow = DIAH_UNMAPPED;
    const uint32_t uiType = kAction.dwSemantic & DISEM_TYPE_MASK;
    DInputEvent::Kind eKind;
    uint32_t uiIndex;
    // Each kind has its own counter, so a button action between two axis actions does not shift
    // the axes. Mouse axes and buttons are not mapped.
    if (uiType == DISEM_TYPE_AXIS && uiAxis < m_spDevice->AxisCount() && !m_spDevice->IsMouse()) {
      eKind = DInputEvent::Kind::Axis;
      uiIndex = uiAxis++;
    } else if (uiType == DISEM_TYPE_BUTTON && uiButton < m_spDevice->ButtonCount() && !m_spDevice->IsMouse()) {
      eKind = DInputEvent::Kind::Button;
      uiIndex = uiButton++;
    } else if (uiType == DISEM_TYPE_POV && uiPov < m_spDevice->PovCount()) {
      eKind = DInputEvent::Kind::Pov;
      uiIndex = uiPov++;
    } else {
      continue;
    }
    // The instance ties the action to this device; SetActionMap skips actions that carry another
    // one.
    kAction.guidInstance = m_spDevice->Setup().kInstance;
    kAction.dwObjID = ObjectId(eKind, uiIndex);
    kAction.dwHow = DIAH_DEFAULT;
  }
  return DI_OK;
}

DIHRESULT IDirectInputDevice8A::SetActionMap(DIACTIONFORMATA* pkFormat, const char*, uint32_t) {
  if (!IsValidFormat(pkFormat)) return DIERR_INVALIDPARAM;
  if (m_spDevice->IsUnplugged()) return DIERR_UNPLUGGED;
  if (m_spDevice->m_bRefuseActionMap) return DIERR_MAPFILEFAIL;
  std::lock_guard<std::mutex> kGuard(m_kLock);
  if (m_bAcquired) return DIERR_INVALIDPARAM;
  // All slots start unmapped, so a new map replaces the old one completely instead of adding to
  // it.
  m_kAxisData.assign(m_spDevice->AxisCount(), kUnmapped);
  m_kButtonData.assign(m_spDevice->ButtonCount(), kUnmapped);
  m_kPovData.assign(m_spDevice->PovCount(), kUnmapped);
  for (uint32_t i = 0; i < pkFormat->dwNumActions; ++i) {
    const DIACTIONA& kAction = pkFormat->rgoAction[i];
    if (kAction.dwHow == DIAH_UNMAPPED || kAction.guidInstance != m_spDevice->Setup().kInstance) continue;
    // The identifier comes from the caller's format, so the index is checked against the slots
    // before use. If two actions name the same object, the later one wins.
    const uint32_t uiIndex = kAction.dwObjID >> 8;
    std::vector<int64_t>* pkSlots = (kAction.dwObjID & DIDFT_POV)    ? &m_kPovData
                                    : (kAction.dwObjID & DIDFT_AXIS) ? &m_kAxisData
                                                                     : &m_kButtonData;
    if (uiIndex < pkSlots->size()) (*pkSlots)[uiIndex] = kAction.uAppData;
  }
  m_iAxisMin = pkFormat->lAxisMin;
  m_iAxisMax = pkFormat->lAxisMax;
  // The format's buffer size replaces one set through SetProperty.
  m_uiBufferSize = pkFormat->dwBufferSize;
  m_bActionMapped = true;
  return DI_OK;
}

// Called from Queue with m_kLock held. With raw 875 in 0..1000, dead zone 2500 and format range
// -100..100: the position is 0.75, past the dead zone (0.75 - 0.25) / 0.75 = 0.667, which gives
// 66.7, rounded to 67.
int32_t IDirectInputDevice8A::ScaledAxis(int32_t iRaw) const {
  const DInputDeviceSetup& kSetup = m_spDevice->Setup();
  // Working in double keeps the difference of two extreme limits from overflowing an int. An empty
  // or reversed range would divide by zero or flip the axis, so it yields the minimum.
  const double dSpan = static_cast<double>(kSetup.iAxisMax) - kSetup.iAxisMin;
  if (dSpan <= 0.0) return m_iAxisMin;
  // -1 .. 1 around the centre, then the dead zone, then the format's range.
  double dAt = (2.0 * (static_cast<double>(iRaw) - kSetup.iAxisMin) / dSpan) - 1.0;
  const double dDead = static_cast<double>(m_uiDeadZone) / kDeadZoneWhole;
  const double dSize = dAt < 0.0 ? -dAt : dAt;
  if (dSize <= dDead) {
    // Past the dead zone the value grows from 0 instead of jumping to the zone's edge, and full
    // deflection still reaches 1. The test against 1.0 avoids dividing by zero.
    dAt = 0.0;
  } else if (dDead < 1.0) {
    dAt = (dAt < 0.0 ? -1.0 : 1.0) * (dSize - dDead) / (1.0 - dDead);
  }
  const double dHalf = (static_cast<double>(m_iAxisMax) - m_iAxisMin) / 2.0;
  const double dMid = (static_cast<double>(m_iAxisMax) + m_iAxisMin) / 2.0;
  const double dValue = dMid + dAt * dHalf;
  // The cast cuts towards zero, so half is added away from zero first: -66.7 becomes -67.2 and
  // then -67.
  return static_cast<int32_t>(dValue < 0.0 ? dValue - 0.5 : dValue + 0.5);
}

void IDirectInputDevice8A::Queue(const DInputEvent& kEvent) {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  if (!m_bAcquired) return;
  // Presses are marked before the buffer size is looked at, so a keyboard without a buffer still
  // reports short taps.
  if (kEvent.eKind == DInputEvent::Kind::Key && kEvent.iValue != 0 && kEvent.uiIndex < m_kUnreadPresses.size()) {
    m_kUnreadPresses[kEvent.uiIndex] = true;
  }
  if (m_uiBufferSize == 0) return;
  // The sequence number advances even for changes dropped below, so a reader may see gaps. A
  // centred point of view, -1, is stored as 0xFFFFFFFF.
  DIDEVICEOBJECTDATA kItem{Offset(kEvent.eKind, kEvent.uiIndex), static_cast<uint32_t>(kEvent.iValue),
                           win32::timeGetTime(), ++m_uiSequence, 0};
  // An action map takes precedence over a data format: changes without an action, and keys and
  // mouse input altogether, are not buffered.
  if (m_bActionMapped) {
    const std::vector<int64_t>* pkSlots = kEvent.eKind == DInputEvent::Kind::Axis  ? &m_kAxisData
                                          : kEvent.eKind == DInputEvent::Kind::Pov ? &m_kPovData
                                          : kEvent.eKind == DInputEvent::Kind::Button ? &m_kButtonData
                                                                                      : nullptr;
    if (!pkSlots || kEvent.uiIndex >= pkSlots->size() || (*pkSlots)[kEvent.uiIndex] == kUnmapped) return;
    kItem.uAppData = static_cast<uint32_t>((*pkSlots)[kEvent.uiIndex]);
    if (kEvent.eKind == DInputEvent::Kind::Axis) kItem.dwData = static_cast<uint32_t>(ScaledAxis(kEvent.iValue));
  } else if (!m_bHasFormat) {
    return;
  }
  if (m_kBuffer.size() >= m_uiBufferSize) {
    m_kBuffer.pop_front();
    m_bOverflow = true;
  }
  m_kBuffer.push_back(kItem);
}

void IDirectInputDevice8A::LoseAcquisition() {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  // A device that was not acquired has nothing to lose, so its next read says NOTACQUIRED and not
  // INPUTLOST.
  if (!m_bAcquired) return;
  m_bAcquired = false;
  m_bLost = true;
  m_kBuffer.clear();
}

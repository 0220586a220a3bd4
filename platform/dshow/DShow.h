#pragma once
// The DirectShow interfaces the movie player calls, in the shapes it calls
// them: COM initialisation, the filter graph and its control, event,
// seeking, video-window and audio interfaces. Behind them stands a fake
// graph (DShowMachine.h).
#include <cstdint>

#include "platform/win32/ComTypes.h"
#include "platform/win32/Guid.h"

using IID = GUID;
using CLSID = GUID;
using REFIID = const IID&;
using REFCLSID = const CLSID&;
using LONG_PTR = intptr_t;
using OAHWND = intptr_t;
using REFTIME = double;
using REFERENCE_TIME = int64_t;

constexpr int32_t OATRUE = -1;
constexpr int32_t OAFALSE = 0;
constexpr uint32_t CLSCTX_INPROC_SERVER = 0x1;
// Event codes.
constexpr int32_t EC_COMPLETE = 0x01;
// Positioning flags of IMediaSeeking::SetPositions.
constexpr uint32_t AM_SEEKING_NoPositioning = 0x0;
constexpr uint32_t AM_SEEKING_AbsolutePositioning = 0x1;
// Failures besides the plain COM ones.
constexpr HRESULT E_ABORT = static_cast<HRESULT>(0x80004004);
constexpr HRESULT CO_E_NOTINITIALIZED = static_cast<HRESULT>(0x800401F0);
constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154);
constexpr HRESULT VFW_E_NOT_FOUND = static_cast<HRESULT>(0x80040216);

extern const CLSID CLSID_FilterGraph;
extern const IID IID_IUnknown;
extern const IID IID_IGraphBuilder;
extern const IID IID_IMediaControl;
extern const IID IID_IMediaEvent;
extern const IID IID_IMediaSeeking;
extern const IID IID_IVideoWindow;
extern const IID IID_IBasicAudio;

class IUnknown {
 public:
  virtual HRESULT QueryInterface(REFIID riid, void** ppvObject) = 0;
  virtual uint32_t AddRef() = 0;
  virtual uint32_t Release() = 0;

 protected:
  ~IUnknown() = default;
};

class IGraphBuilder : public IUnknown {
 public:
  virtual HRESULT RenderFile(const wchar_t* pcFile, const wchar_t* pcPlayList) = 0;

 protected:
  ~IGraphBuilder() = default;
};

class IMediaControl : public IUnknown {
 public:
  virtual HRESULT Run() = 0;
  virtual HRESULT Stop() = 0;

 protected:
  ~IMediaControl() = default;
};

class IMediaEvent : public IUnknown {
 public:
  // E_ABORT when no event came within the time-out.
  virtual HRESULT GetEvent(int32_t* plEventCode, LONG_PTR* plParam1, LONG_PTR* plParam2, int32_t lTimeoutMs) = 0;
  virtual HRESULT FreeEventParams(int32_t lEventCode, LONG_PTR lParam1, LONG_PTR lParam2) = 0;

 protected:
  ~IMediaEvent() = default;
};

class IMediaSeeking : public IUnknown {
 public:
  // Times in 100-nanosecond units.
  virtual HRESULT SetPositions(REFERENCE_TIME* pCurrent, uint32_t dwCurrentFlags, REFERENCE_TIME* pStop,
                               uint32_t dwStopFlags) = 0;
  virtual HRESULT GetCurrentPosition(REFERENCE_TIME* pCurrent) = 0;
  virtual HRESULT GetStopPosition(REFERENCE_TIME* pStop) = 0;

 protected:
  ~IMediaSeeking() = default;
};

class IVideoWindow : public IUnknown {
 public:
  virtual HRESULT put_Owner(OAHWND hOwner) = 0;
  virtual HRESULT put_MessageDrain(OAHWND hDrain) = 0;
  virtual HRESULT put_WindowStyle(int32_t lStyle) = 0;
  virtual HRESULT put_FullScreenMode(int32_t lMode) = 0;
  virtual HRESULT SetWindowPosition(int32_t lLeft, int32_t lTop, int32_t lWidth, int32_t lHeight) = 0;
  virtual HRESULT put_Visible(int32_t lVisible) = 0;
  virtual HRESULT HideCursor(int32_t lHide) = 0;

 protected:
  ~IVideoWindow() = default;
};

class IBasicAudio : public IUnknown {
 public:
  // Hundredths of a decibel, -10000 (silence) to 0.
  virtual HRESULT put_Volume(int32_t lVolume) = 0;

 protected:
  ~IBasicAudio() = default;
};

HRESULT CoInitialize(void* pvReserved);
void CoUninitialize();
HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown* pkOuter, uint32_t dwClsContext, REFIID riid, void** ppv);

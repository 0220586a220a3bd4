#pragma once
// The DirectShow interfaces the movie players call, in the shapes they
// call them: COM initialisation, the filter graph and its control, event,
// seeking, video-window and audio interfaces, filters and their pins, the
// VMR-9 renderer in windowless mode, the running object table and error
// texts. Behind them stands a fake graph (DShowMachine.h).
#include <cstdint>

#include "platform/win32/ComTypes.h"
#include "platform/win32/Guid.h"
#include "platform/win32/Rect.h"
#include "platform/win32/WindowHandle.h"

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
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
constexpr HRESULT CO_E_NOTINITIALIZED = static_cast<HRESULT>(0x800401F0);
constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154);
constexpr HRESULT VFW_E_NOT_CONNECTED = static_cast<HRESULT>(0x80040209);
constexpr HRESULT VFW_E_NOT_FOUND = static_cast<HRESULT>(0x80040216);
constexpr HRESULT VFW_E_CANNOT_RENDER = static_cast<HRESULT>(0x80040218);
constexpr HRESULT VFW_E_WRONG_STATE = static_cast<HRESULT>(0x80040227);
constexpr HRESULT VFW_E_DUPLICATE_NAME = static_cast<HRESULT>(0x8004023A);
// Graph states of IMediaControl::GetState.
constexpr int32_t State_Stopped = 0;
constexpr int32_t State_Running = 2;
// IFilterGraph2::RenderEx: only renderers already in the graph.
constexpr uint32_t AM_RENDEREX_RENDERTOEXISTINGRENDERERS = 0x1;
// VMR-9 rendering and aspect-ratio modes.
constexpr uint32_t VMR9Mode_Windowless = 0x2;
constexpr uint32_t VMR9ARMode_None = 0;
constexpr uint32_t VMR9ARMode_LetterBox = 1;

// A stream's place in the mixer's output: fractions of the output, 0 to 1.
struct VMR9NormalizedRect {
  float left = 0.0f;
  float top = 0.0f;
  float right = 1.0f;
  float bottom = 1.0f;
};

enum PIN_DIRECTION { PINDIR_INPUT = 0, PINDIR_OUTPUT = 1 };

extern const CLSID CLSID_FilterGraph;
extern const CLSID CLSID_DSoundRender;
extern const CLSID CLSID_VideoMixingRenderer9;
extern const IID IID_IUnknown;
extern const IID IID_IGraphBuilder;
extern const IID IID_IMediaControl;
extern const IID IID_IMediaEvent;
extern const IID IID_IMediaSeeking;
extern const IID IID_IVideoWindow;
extern const IID IID_IBasicAudio;
extern const IID IID_IFilterGraph;
extern const IID IID_IFilterGraph2;
extern const IID IID_IMediaEventEx;
extern const IID IID_IBaseFilter;
extern const IID IID_IPin;
extern const IID IID_IVMRFilterConfig9;
extern const IID IID_IVMRWindowlessControl9;
extern const IID IID_IVMRMixerControl9;

class IUnknown {
 public:
  virtual HRESULT QueryInterface(REFIID riid, void** ppvObject) = 0;
  virtual uint32_t AddRef() = 0;
  virtual uint32_t Release() = 0;

 protected:
  ~IUnknown() = default;
};

class IBaseFilter;
class IEnumPins;

struct PIN_INFO {
  // Holds a reference when set.
  IBaseFilter* pFilter = nullptr;
  PIN_DIRECTION dir = PINDIR_INPUT;
};

class IPin : public IUnknown {
 public:
  // VFW_E_NOT_CONNECTED when no pin is connected to this one.
  virtual HRESULT ConnectedTo(IPin** ppPin) = 0;
  virtual HRESULT QueryDirection(PIN_DIRECTION* pPinDir) = 0;
  virtual HRESULT QueryPinInfo(PIN_INFO* pInfo) = 0;

 protected:
  ~IPin() = default;
};

class IEnumPins : public IUnknown {
 public:
  // S_FALSE when fewer than asked were left.
  virtual HRESULT Next(uint32_t cPins, IPin** ppPins, uint32_t* pcFetched) = 0;

 protected:
  ~IEnumPins() = default;
};

class IBaseFilter : public IUnknown {
 public:
  virtual HRESULT EnumPins(IEnumPins** ppEnum) = 0;

 protected:
  ~IBaseFilter() = default;
};

class IFilterGraph : public IUnknown {
 public:
  // The graph holds a reference to each filter it holds.
  virtual HRESULT AddFilter(IBaseFilter* pFilter, const wchar_t* pcName) = 0;
  virtual HRESULT RemoveFilter(IBaseFilter* pFilter) = 0;

 protected:
  ~IFilterGraph() = default;
};

class IGraphBuilder : public IFilterGraph {
 public:
  virtual HRESULT RenderFile(const wchar_t* pcFile, const wchar_t* pcPlayList) = 0;
  // A source filter of the file, added to the graph under the name.
  virtual HRESULT AddSourceFilter(const wchar_t* pcFile, const wchar_t* pcName, IBaseFilter** ppFilter) = 0;

 protected:
  ~IGraphBuilder() = default;
};

class IFilterGraph2 : public IGraphBuilder {
 public:
  virtual HRESULT RenderEx(IPin* pPinOut, uint32_t dwFlags, uint32_t* pvContext) = 0;

 protected:
  ~IFilterGraph2() = default;
};

class IMediaControl : public IUnknown {
 public:
  virtual HRESULT Run() = 0;
  virtual HRESULT Stop() = 0;
  virtual HRESULT GetState(int32_t lTimeoutMs, int32_t* pState) = 0;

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

class IMediaEventEx : public IMediaEvent {
 public:
  // The window gets the message when an event waits; a null window stops it.
  virtual HRESULT SetNotifyWindow(OAHWND hWindow, int32_t lMessage, LONG_PTR lInstanceData) = 0;

 protected:
  ~IMediaEventEx() = default;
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

class IVMRFilterConfig9 : public IUnknown {
 public:
  virtual HRESULT SetRenderingMode(uint32_t dwMode) = 0;
  // 1 to 16 input streams, before any is connected.
  virtual HRESULT SetNumberOfStreams(uint32_t dwStreams) = 0;

 protected:
  ~IVMRFilterConfig9() = default;
};

// Only in the windowless rendering mode.
class IVMRWindowlessControl9 : public IUnknown {
 public:
  virtual HRESULT SetVideoClippingWindow(HWND hWindow) = 0;
  virtual HRESULT SetAspectRatioMode(uint32_t dwMode) = 0;
  virtual HRESULT DisplayModeChanged() = 0;
  // The video of the first connected stream.
  virtual HRESULT GetNativeVideoSize(int32_t* plWidth, int32_t* plHeight, int32_t* plArWidth,
                                     int32_t* plArHeight) = 0;
  virtual HRESULT SetVideoPosition(const win32::RECT* pSource, const win32::RECT* pDestination) = 0;
  // Paints the current picture into the window's device context.
  virtual HRESULT RepaintVideo(HWND hWindow) = 0;

 protected:
  ~IVMRWindowlessControl9() = default;
};

// Offered once the number of streams is set.
class IVMRMixerControl9 : public IUnknown {
 public:
  virtual HRESULT SetZOrder(uint32_t dwStream, uint32_t dwZ) = 0;
  virtual HRESULT GetZOrder(uint32_t dwStream, uint32_t* pdwZ) = 0;
  // 0 (transparent) to 1 (opaque).
  virtual HRESULT SetAlpha(uint32_t dwStream, float fAlpha) = 0;
  virtual HRESULT GetAlpha(uint32_t dwStream, float* pfAlpha) = 0;
  virtual HRESULT SetOutputRect(uint32_t dwStream, const VMR9NormalizedRect* pRect) = 0;

 protected:
  ~IVMRMixerControl9() = default;
};

class IMoniker : public IUnknown {
 protected:
  ~IMoniker() = default;
};

class IRunningObjectTable : public IUnknown {
 public:
  // The table holds a reference to the object until the entry is revoked.
  virtual HRESULT Register(uint32_t grfFlags, IUnknown* pkObject, IMoniker* pkName, uint32_t* pdwRegister) = 0;
  virtual HRESULT Revoke(uint32_t dwRegister) = 0;

 protected:
  ~IRunningObjectTable() = default;
};

HRESULT CoInitialize(void* pvReserved);
void CoUninitialize();
HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown* pkOuter, uint32_t dwClsContext, REFIID riid, void** ppv);
HRESULT GetRunningObjectTable(uint32_t dwReserved, IRunningObjectTable** ppTable);
HRESULT CreateItemMoniker(const wchar_t* pcDelimiter, const wchar_t* pcItem, IMoniker** ppMoniker);
// The description of a DirectShow result code, cut to the buffer; its
// length, 0 for a code without one.
uint32_t AMGetErrorTextW(HRESULT hr, wchar_t* pcBuffer, uint32_t uiMaxLen);

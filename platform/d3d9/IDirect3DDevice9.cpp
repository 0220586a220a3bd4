/*
 * Keeps the state of a Direct3D 9 device in m_kState and does clears and copies in ordinary
 * memory, while a replaceable backend is told what was done. The usual path of a call is to take
 * the call lock, check its arguments, consult the armed faults, change the state and report to
 * m_spBackend. Bound objects are held by reference, and the tracked resources decide whether a
 * Reset may go ahead. LoseDevice starts a loss, TestCooperativeLevel counts it down and a
 * successful Reset ends it. Draws need an open scene and pass all their checks before the backend
 * sees them.
 */
#include "platform/d3d9/IDirect3DDevice9.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>
#include <mutex>

#include "platform/d3d9/D3D9AreaFill.h"
#include "platform/d3d9/D3D9Backend.h"
#include "platform/d3d9/D3D9Defaults.h"
#include "platform/d3d9/D3D9Format.h"
#include "platform/d3d9/D3D9Fvf.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/D3D9PixelPacking.h"
#include "platform/d3d9/D3D9PngWriter.h"
#include "platform/d3d9/D3D9RecordingBackend.h"
#include "platform/d3d9/IDirect3DCubeTexture9.h"
#include "platform/d3d9/IDirect3DVolume9.h"
#include "platform/d3d9/IDirect3DVolumeTexture9.h"
#include "platform/d3d9/IDirect3DIndexBuffer9.h"
#include "platform/d3d9/IDirect3DPixelShader9.h"
#include "platform/d3d9/IDirect3DQuery9.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/d3d9/IDirect3DSwapChain9.h"
#include "platform/d3d9/IDirect3DTexture9.h"
#include "platform/d3d9/IDirect3DVertexBuffer9.h"
#include "platform/d3d9/IDirect3DVertexDeclaration9.h"
#include "platform/d3d9/IDirect3DVertexShader9.h"

namespace {

// The backend's call log takes integers, so a float goes in as its raw bits: 1.0f is logged as
// 0x3F800000. Copying the bytes avoids reading a float through an integer pointer.
uint32_t Bits(float fValue) {
  uint32_t uiBits;
  std::memcpy(&uiBits, &fValue, 4);
  return uiBits;
}

D3D9Faults& Faults() { return D3D9Machine::Get().m_kFaults; }

// A power of two has one bit set, which subtracting 1 clears: 8 & 7 is 0, but 12 & 11 is 8. Zero
// would pass that test, so it is excluded by name.
bool IsPowerOfTwo(uint32_t uiValue) { return uiValue != 0 && (uiValue & (uiValue - 1)) == 0; }

// Clear refuses a stencil clear when this gives 0, which is also the answer for formats not
// listed.
uint32_t StencilBits(D3DFORMAT eFormat) {
  switch (eFormat) {
    case D3DFMT_D15S1:
      return 1;
    case D3DFMT_D24X4S4:
      return 4;
    case D3DFMT_D24S8:
    case D3DFMT_D24FS8:
      return 8;
    default:
      return 0;
  }
}

// The part of a surface a rectangle covers, clipped; false when empty.
bool Clip(const RECT& kRect, uint32_t uiWidth, uint32_t uiHeight, RECT& kOut) {
  // On a 256x32 surface {-5, 10, 300, 40} becomes {0, 10, 256, 32}. A rectangle that is inverted
  // or wholly outside ends with an edge at or past its opposite and gives false; kOut is written
  // even then.
  kOut.left = std::max(kRect.left, 0);
  kOut.top = std::max(kRect.top, 0);
  kOut.right = std::min(kRect.right, static_cast<int32_t>(uiWidth));
  kOut.bottom = std::min(kRect.bottom, static_cast<int32_t>(uiHeight));
  return kOut.left < kOut.right && kOut.top < kOut.bottom;
}

}  // namespace

IDirect3DDevice9* IDirect3DDevice9::Create(const D3DCAPS9& kCaps, uint32_t uiBehaviour,
                                           const D3DPRESENT_PARAMETERS& kParams) {
  auto* pkDevice = new IDirect3DDevice9(kCaps, uiBehaviour);
  // The surfaces must exist before ResetState, which binds them and takes the viewport from their
  // size.
  if (!pkDevice->BuildSurfaces(kParams)) {
    pkDevice->Release();
    return nullptr;
  }
  pkDevice->ResetState();
  return pkDevice;
}

// A recording backend is in place from the start, so calls can report before SetBackend is used.
IDirect3DDevice9::IDirect3DDevice9(const D3DCAPS9& kCaps, uint32_t uiBehaviour)
    : m_kCaps(kCaps), m_uiBehaviour(uiBehaviour), m_spBackend(std::make_unique<D3D9RecordingBackend>()) {
  // A mixed device does not carry the software flag, so it starts with hardware processing until
  // SetSoftwareVertexProcessing changes it.
  m_kState.bSoftwareVertexProcessing = (uiBehaviour & D3DCREATE_SOFTWARE_VERTEXPROCESSING) != 0;
}

// The bindings give up their references first, then the device gives up its own surfaces.
// Resources still tracked after that belong to callers and outlive the device, so they are told to
// forget it.
IDirect3DDevice9::~IDirect3DDevice9() {
  UnbindAll();
  ReleaseSurfaces();
  for (IDirect3DResource9* pkResource : m_kResources) pkResource->ForgetDevice();
}

// Takes ownership and destroys the former backend. It must not be null, since the other methods
// use m_spBackend without a test.
void IDirect3DDevice9::SetBackend(std::unique_ptr<D3D9Backend> spBackend) { m_spBackend = std::move(spBackend); }

// Without D3DCREATE_MULTITHREADED the returned lock owns no mutex and costs nothing. The mutex is
// recursive because locked methods call each other, as Present calls PresentSurface. Callers must
// keep the result in a named local: a discarded one would unlock at once.
std::unique_lock<std::recursive_mutex> IDirect3DDevice9::CallLock() const {
  if (!(m_uiBehaviour & D3DCREATE_MULTITHREADED)) return std::unique_lock<std::recursive_mutex>();
  return std::unique_lock<std::recursive_mutex>(m_kCallLock);
}

void IDirect3DDevice9::Track(IDirect3DResource9* pkResource) {
  const auto kCall = CallLock();
  // The set is what ResetBlocked searches and what the destructor notifies.
  m_kResources.insert(pkResource);
}

void IDirect3DDevice9::Untrack(IDirect3DResource9* pkResource) {
  const auto kCall = CallLock();
  m_kResources.erase(pkResource);
  // A buffer that goes away between a draw and the next present must leave this list too, or
  // PresentSurface would call ForgetDrawn on a dead object.
  m_kDrawnBuffers.erase(std::remove(m_kDrawnBuffers.begin(), m_kDrawnBuffers.end(), pkResource),
                        m_kDrawnBuffers.end());
}

// Puts an object or null into a binding slot and moves the slot's reference with it. AddRef comes
// before Release because both may be the same object: released first, one held by this slot alone
// would be destroyed before it was bound again.
template <typename T>
void IDirect3DDevice9::Rebind(T*& rpkSlot, T* pkObject) {
  if (pkObject) pkObject->AddRef();
  if (rpkSlot) rpkSlot->Release();
  rpkSlot = pkObject;
}

// Settles the parameters in m_kParams and creates the back buffer and, if asked for, the depth
// surface. On failure it leaves behind what it has made, and the caller must release it, as Reset
// does with ReleaseSurfaces and Create by giving up the device.
bool IDirect3DDevice9::BuildSurfaces(const D3DPRESENT_PARAMETERS& kParams) {
  m_kParams = kParams;
  // If either side of a window's back buffer is 0, the machine is asked for the window's size.
  // Full-screen sizes are taken as given.
  if (m_kParams.Windowed && (m_kParams.BackBufferWidth == 0 || m_kParams.BackBufferHeight == 0)) {
    D3D9Machine::Get().WindowSize(m_kParams.hDeviceWindow, m_kParams.BackBufferWidth, m_kParams.BackBufferHeight);
  }
  // Zero means one back buffer. Whatever the count, a single surface is made and stands for all of
  // them.
  if (m_kParams.BackBufferCount == 0) m_kParams.BackBufferCount = 1;
  const D3DSURFACE_DESC kBack = {m_kParams.BackBufferFormat, D3DRTYPE_SURFACE, D3DUSAGE_RENDERTARGET,
                                 D3DPOOL_DEFAULT, m_kParams.MultiSampleType, m_kParams.MultiSampleQuality,
                                 m_kParams.BackBufferWidth, m_kParams.BackBufferHeight};
  m_pkBackBuffer =
      IDirect3DSurface9::Create(this, nullptr, kBack, (m_kParams.Flags & D3DPRESENTFLAG_LOCKABLE_BACKBUFFER) != 0);
  if (!m_pkBackBuffer) return false;
  m_pkBackBuffer->MarkImplicit();
  if (m_kParams.EnableAutoDepthStencil) {
    // Copying the back buffer's description gives the depth surface the same size and
    // multisampling, so the two can be used together.
    D3DSURFACE_DESC kDepth = kBack;
    kDepth.Format = m_kParams.AutoDepthStencilFormat;
    kDepth.Usage = D3DUSAGE_DEPTHSTENCIL;
    if (!D3D9IsDepthFormat(kDepth.Format)) return false;
    m_pkAutoDepth = IDirect3DSurface9::Create(this, nullptr, kDepth, false);
    if (!m_pkAutoDepth) return false;
    m_pkAutoDepth->MarkImplicit();
  }
  return true;
}

void IDirect3DDevice9::ReleaseSurfaces() {
  if (m_pkBackBuffer) m_pkBackBuffer->Release();
  if (m_pkAutoDepth) m_pkAutoDepth->Release();
  // Cleared so that a second call does nothing, as happens when Reset releases the surfaces again
  // after a failed build.
  m_pkBackBuffer = nullptr;
  m_pkAutoDepth = nullptr;
}

// Gives up each object reference held in m_kState and leaves plain values such as render states
// alone. The backend is not told.
void IDirect3DDevice9::UnbindAll() {
  for (auto& pkTexture : m_kState.apkTextures) Rebind<IDirect3DBaseTexture9>(pkTexture, nullptr);
  for (D3D9StreamSource& kStream : m_kState.akStreams) {
    Rebind<IDirect3DVertexBuffer9>(kStream.pkBuffer, nullptr);
    // Offset and stride go as well, but after the buffer has been released: assigning first would
    // lose the pointer with its reference still counted.
    kStream = D3D9StreamSource();
  }
  Rebind<IDirect3DIndexBuffer9>(m_kState.pkIndices, nullptr);
  Rebind<IDirect3DVertexDeclaration9>(m_kState.pkDeclaration, nullptr);
  Rebind<IDirect3DVertexShader9>(m_kState.pkVertexShader, nullptr);
  Rebind<IDirect3DPixelShader9>(m_kState.pkPixelShader, nullptr);
  for (auto& pkTarget : m_kState.apkRenderTargets) Rebind<IDirect3DSurface9>(pkTarget, nullptr);
  Rebind<IDirect3DSurface9>(m_kState.pkDepthStencil, nullptr);
}

// Puts the state back to its defaults, for a new device and after a successful Reset. It needs the
// surfaces and m_kParams that BuildSurfaces has settled.
void IDirect3DDevice9::ResetState() {
  // The assignment below overwrites the pointers without releasing them, so the references must be
  // given up first.
  UnbindAll();
  // The choice of vertex processing is carried over the wipe, since it is no default but follows
  // from how the device was created or last switched.
  const bool bSoftware = m_kState.bSoftwareVertexProcessing;
  m_kState = D3D9DeviceState();
  m_kState.bSoftwareVertexProcessing = bSoftware;
  uint32_t uiCount = 0;
  // States outside this list keep the value that D3D9DeviceState starts with. Some defaults may
  // depend on whether there is an automatic depth surface, so that is passed along.
  const uint32_t* puiStates = D3D9RenderStateList(uiCount);
  for (uint32_t i = 0; i < uiCount; ++i)
    m_kState.auiRenderStates[puiStates[i]] = D3D9DefaultRenderState(puiStates[i], m_pkAutoDepth != nullptr);
  for (uint32_t uiStage = 0; uiStage < D3D9DeviceState::kStages; ++uiStage) {
    for (uint32_t uiType = 0; uiType < D3DTSS_COUNT; ++uiType)
      m_kState.auiStageStates[uiStage][uiType] = D3D9DefaultStageState(uiStage, uiType);
    for (uint32_t uiType = 0; uiType < D3DSAMP_COUNT; ++uiType)
      m_kState.auiSamplerStates[uiStage][uiType] = D3D9DefaultSamplerState(uiType);
  }
  // The starting material is white in its diffuse colour, with an alpha of 0.
  m_kState.kMaterial.Diffuse = {1.0f, 1.0f, 1.0f, 0.0f};
  // The binding takes a reference of its own beside the one m_pkBackBuffer holds, so binding
  // another target later does not destroy the back buffer.
  Rebind(m_kState.apkRenderTargets[0], m_pkBackBuffer);
  Rebind(m_kState.pkDepthStencil, m_pkAutoDepth);
  m_kState.kViewport = {0, 0, m_kParams.BackBufferWidth, m_kParams.BackBufferHeight, 0.0f, 1.0f};
  m_kState.kScissor = {0, 0, static_cast<int32_t>(m_kParams.BackBufferWidth),
                       static_cast<int32_t>(m_kParams.BackBufferHeight)};
  m_bInScene = false;
}

// ---- Life cycle ----

void IDirect3DDevice9::LoseDevice(uint32_t uiLostAnswers) {
  const auto kCall = CallLock();
  // With 2, the next two calls to TestCooperativeLevel answer lost and later ones answer not
  // reset. With 0 the device can be reset at once.
  m_uiLostAnswers = uiLostAnswers;
  m_eCondition = uiLostAnswers > 0 ? Condition::Lost : Condition::NotReset;
}

void IDirect3DDevice9::ScriptQueryAnswers(std::initializer_list<QueryAnswer> kAnswers) {
  const auto kCall = CallLock();
  // Answers are added behind those still waiting, and NextQueryAnswer takes them in that order.
  m_kQueryAnswers.insert(m_kQueryAnswers.end(), kAnswers);
}

HRESULT IDirect3DDevice9::NextQueryAnswer(uint32_t& uiPixels) {
  const auto kCall = CallLock();
  // The count is 0 on every path that takes no scripted answer.
  uiPixels = 0;
  // A lost device answers before the queue is touched, so the scripted answers wait for its
  // return.
  if (!IsOperational()) return D3DERR_DEVICELOST;
  // With nothing scripted, a query succeeds and reports no pixels.
  if (m_kQueryAnswers.empty()) return D3D_OK;
  const QueryAnswer kAnswer = m_kQueryAnswers.front();
  m_kQueryAnswers.pop_front();
  uiPixels = kAnswer.uiPixels;
  return kAnswer.hr;
}

HRESULT IDirect3DDevice9::CreateQuery(uint32_t uiType, IDirect3DQuery9** ppkQuery) {
  const auto kCall = CallLock();
  if (uiType != D3DQUERYTYPE_OCCLUSION) return D3DERR_NOTAVAILABLE;
  // A null pointer just asks whether the query type is supported. It creates nothing, consults no
  // fault and is not reported.
  if (!ppkQuery) return D3D_OK;
  *ppkQuery = nullptr;
  const HRESULT hr = Faults().Check(D3D9Call::CreateQuery);
  if (FAILED(hr)) return hr;
  *ppkQuery = new IDirect3DQuery9(*this, uiType);
  m_spBackend->OnCall("CreateQuery", {uiType});
  return D3D_OK;
}

// Scripted answers override the device's real condition without changing it.
void IDirect3DDevice9::ScriptCooperativeLevel(std::initializer_list<HRESULT> kAnswers) {
  const auto kCall = CallLock();
  m_kScriptedAnswers.insert(m_kScriptedAnswers.end(), kAnswers);
}

HRESULT IDirect3DDevice9::TestCooperativeLevel() {
  const auto kCall = CallLock();
  m_spBackend->OnCall("TestCooperativeLevel", {});
  // A scripted answer returns before the switch, so it does not use up one of the counted lost
  // answers.
  if (!m_kScriptedAnswers.empty()) {
    const HRESULT hr = m_kScriptedAnswers.front();
    m_kScriptedAnswers.pop_front();
    return hr;
  }
  switch (m_eCondition) {
    case Condition::Operational:
      return D3D_OK;
    case Condition::Lost:
      // The last counted call still answers lost. From a count of 2, the first call lowers it to 1
      // and the second to 0, changing the condition, and the third is the first to answer not
      // reset.
      if (--m_uiLostAnswers == 0) m_eCondition = Condition::NotReset;
      return D3DERR_DEVICELOST;
    case Condition::NotReset:
      break;
  }
  return D3DERR_DEVICENOTRESET;
}

// Run it after UnbindAll: before that, the device's own bindings would still be keeping resources
// alive and could block the reset.
bool IDirect3DDevice9::ResetBlocked() const {
  for (IDirect3DResource9* pkResource : m_kResources) {
    if (pkResource->BlocksReset()) return true;
  }
  // The device owns these two surfaces itself, so what matters is references held outside it, for
  // instance from a GetBackBuffer that was not released.
  return (m_pkBackBuffer && m_pkBackBuffer->ExternalReferences() > 0) ||
         (m_pkAutoDepth && m_pkAutoDepth->ExternalReferences() > 0);
}

// Replaces the surfaces and returns the state to its defaults. A lost device is refused before
// anything changes. Refusals after UnbindAll leave the device not reset and without its bindings,
// so the caller has to reset again before going on.
HRESULT IDirect3DDevice9::Reset(D3DPRESENT_PARAMETERS* pkParams) {
  const auto kCall = CallLock();
  if (!pkParams) return D3DERR_INVALIDCALL;
  if (m_eCondition == Condition::Lost) return D3DERR_DEVICELOST;
  // The device's own bindings go first; whatever still lives is the caller's.
  UnbindAll();
  if (ResetBlocked()) {
    std::fprintf(stderr, "d3d9: Reset refused: default-pool resources or extra swap chains still live\n");
    m_eCondition = Condition::NotReset;
    return D3DERR_INVALIDCALL;
  }
  const D3D9Machine& kMachine = D3D9Machine::Get();
  // Looks up the size as the caller gave it, before zeros are replaced by the window's size.
  if (kMachine.m_kRefusedResetSizes.count({pkParams->BackBufferWidth, pkParams->BackBufferHeight})) {
    m_eCondition = Condition::NotReset;
    return D3DERR_INVALIDCALL;
  }
  ReleaseSurfaces();
  if (!BuildSurfaces(*pkParams)) {
    // A failed build may have made the back buffer but not the depth surface, so what exists is
    // released. m_pkBackBuffer is null from here until a Reset succeeds.
    ReleaseSurfaces();
    m_eCondition = Condition::NotReset;
    return D3DERR_INVALIDCALL;
  }
  // Just the values that BuildSurfaces may have filled in go back. A request for 0x0 in a window
  // returns with the window's size and at least one back buffer.
  pkParams->BackBufferWidth = m_kParams.BackBufferWidth;
  pkParams->BackBufferHeight = m_kParams.BackBufferHeight;
  pkParams->BackBufferCount = m_kParams.BackBufferCount;
  // This also closes a scene that was open when Reset was called.
  ResetState();
  m_eCondition = Condition::Operational;
  m_spBackend->OnCall("Reset", {m_kParams.BackBufferWidth, m_kParams.BackBufferHeight});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::BeginScene() {
  const auto kCall = CallLock();
  // Scenes do not nest: a second BeginScene fails until EndScene has succeeded.
  if (m_bInScene) return D3DERR_INVALIDCALL;
  const HRESULT hr = Faults().Check(D3D9Call::BeginScene);
  if (FAILED(hr)) return hr;
  m_bInScene = true;
  m_spBackend->OnCall("BeginScene", {});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::EndScene() {
  const auto kCall = CallLock();
  if (!m_bInScene) return D3DERR_INVALIDCALL;
  const HRESULT hr = Faults().Check(D3D9Call::EndScene);
  // A failed EndScene leaves the scene open, so Present keeps refusing and drawing stays allowed.
  if (FAILED(hr)) return hr;
  m_bInScene = false;
  m_spBackend->OnCall("EndScene", {});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::Present(const RECT*, const RECT*, HWND hOverride, const void*) {
  const auto kCall = CallLock();
  // There is no back buffer after a Reset that failed while building.
  if (!m_pkBackBuffer) return D3DERR_INVALIDCALL;
  // A window given with the call wins over the device window. The rectangles and the region are
  // not used: the whole surface is presented.
  return PresentSurface(*m_pkBackBuffer, hOverride ? hOverride : m_kParams.hDeviceWindow);
}

// Presents one surface to one window and ends the frame. The order matters: the backend gets the
// surface, the frame is saved, and then the record of what was drawn is dropped. A refusal returns
// before all three, so that record survives it.
HRESULT IDirect3DDevice9::PresentSurface(const IDirect3DSurface9& kSurface, HWND hWindow) {
  const auto kCall = CallLock();
  // An open scene is refused before the loss of the device is looked at.
  if (m_bInScene) return D3DERR_INVALIDCALL;
  if (!IsOperational()) return D3DERR_DEVICELOST;
  const HRESULT hr = Faults().Check(D3D9Call::Present);
  if (FAILED(hr)) return hr;
  m_spBackend->OnCall("Present", {});
  m_spBackend->OnPresentTo(hWindow, kSurface);
  SaveFrame(kSurface);
  // A new frame: what was drawn may be overwritten without a discard.
  for (D3D9Buffer* pkBuffer : m_kDrawnBuffers) pkBuffer->ForgetDrawn();
  // The list is emptied together with the marks. MarkDrawn adds a buffer just when it has no mark,
  // so a mark left behind would keep that buffer off the list.
  m_kDrawnBuffers.clear();
  return D3D_OK;
}

// Keeps the last frame in memory, writes it to a folder as a PNG, or does both, as the machine is
// set. An empty folder name turns the writing off. A failed save is printed and does not fail the
// present.
void IDirect3DDevice9::SaveFrame(const IDirect3DSurface9& kSurface) {
  D3D9Machine& kMachine = D3D9Machine::Get();
  if (kMachine.m_bKeepLastFrame) kMachine.KeepFrame(kSurface.Desc(), kSurface.Bits(), kSurface.Pitch());
  const std::string& kFolder = kMachine.m_kFrameFolder;
  if (kFolder.empty()) return;
  char acName[32];
  // The number belongs to the machine, so devices and swap chains share one sequence. Frame 7
  // becomes /frame-00007.png, and a save that fails still uses up its number.
  std::snprintf(acName, sizeof(acName), "/frame-%05u.png", kMachine.m_uiNextFrame++);
  if (!D3D9SavePng(kSurface, kFolder + acName))
    std::fprintf(stderr, "d3d9: could not save the frame to %s%s\n", kFolder.c_str(), acName);
}

HRESULT IDirect3DDevice9::Clear(uint32_t uiCount, const D3DRECT* pkRects, uint32_t uiFlags, D3DCOLOR uiColour,
                                float fZ, uint32_t uiStencil) {
  const auto kCall = CallLock();
  // A count and a list of rectangles must come together or not at all. The mask 7 covers the
  // target, depth and stencil flags; other bits are refused.
  if ((uiCount > 0) != (pkRects != nullptr) || uiFlags == 0 || (uiFlags & ~7u)) return D3DERR_INVALIDCALL;
  IDirect3DSurface9* pkDepth = m_kState.pkDepthStencil;
  if ((uiFlags & (D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL)) && !pkDepth) return D3DERR_INVALIDCALL;
  if ((uiFlags & D3DCLEAR_STENCIL) && StencilBits(pkDepth->Desc().Format) == 0) return D3DERR_INVALIDCALL;
  // The formats of all bound targets are checked before the first pixel is written, so a refused
  // clear changes nothing.
  if ((uiFlags & D3DCLEAR_TARGET)) {
    for (IDirect3DSurface9* pkTarget : m_kState.apkRenderTargets) {
      if (pkTarget && !D3D9CanPackColour(pkTarget->Desc().Format)) {
        std::fprintf(stderr, "d3d9: Clear of a target in format %u is not supported by this stand-in\n",
                     pkTarget->Desc().Format);
        return D3DERR_INVALIDCALL;
      }
    }
  }
  // A lost device accepts a valid clear but writes nothing and reports nothing.
  if (!IsOperational()) return D3D_OK;
  const D3DVIEWPORT9& kPort = m_kState.kViewport;
  const RECT kViewport = {static_cast<int32_t>(kPort.X), static_cast<int32_t>(kPort.Y),
                          static_cast<int32_t>(kPort.X + kPort.Width), static_cast<int32_t>(kPort.Y + kPort.Height)};
  // Without rectangles the loop still runs once, over the whole viewport.
  const uint32_t uiRects = uiCount == 0 ? 1 : uiCount;
  for (uint32_t i = 0; i < uiRects; ++i) {
    RECT kArea = kViewport;
    if (uiCount > 0) {
      // A clear does not reach outside the viewport. With a viewport 640 wide, a rectangle from
      // 600 to 700 clears 600 to 640.
      kArea.left = std::max(kArea.left, pkRects[i].left);
      kArea.top = std::max(kArea.top, pkRects[i].top);
      kArea.right = std::min(kArea.right, pkRects[i].right);
      kArea.bottom = std::min(kArea.bottom, pkRects[i].bottom);
    }
    // A write sets some bits of a pixel and keeps the others: written on a
    // clear and on a set pixel, it shows which and to what.
    auto fill = [&](IDirect3DSurface9& kSurface, auto&& write) {
      RECT kClip;
      // The viewport was set against target 0, and other targets or the depth surface may be
      // smaller, so the area is clipped again for each surface.
      if (!Clip(kArea, kSurface.Desc().Width, kSurface.Desc().Height, kClip)) return;
      const uint32_t uiBytes = D3D9FormatBits(kSurface.Desc().Format) / 8;
      uint8_t aucSet[16] = {}, aucKeep[16];
      // Pixels that do not fit the pattern buffers are written one at a time.
      if (uiBytes == 0 || uiBytes > sizeof(aucSet)) {
        for (int32_t y = kClip.top; y < kClip.bottom; ++y) {
          uint8_t* pucRow = kSurface.Bits() + static_cast<size_t>(y) * kSurface.Pitch();
          for (int32_t x = kClip.left; x < kClip.right; ++x) write(pucRow + static_cast<size_t>(x) * uiBytes);
        }
        return;
      }
      std::memset(aucKeep, 0xFF, sizeof(aucKeep));
      write(aucSet);
      write(aucKeep);
      // Bits that come out alike from both writes were set, so XOR gives 0 there; bits that differ
      // were kept and give 1. Clearing just stencil to 5 yields 0x05 twice in the stencil byte, so
      // keep is 0x00 and set 0x05. An untouched depth byte yields 0x00 and 0xFF, so keep is 0xFF.
      // This holds while a write does not derive new bits from old ones.
      for (uint32_t i = 0; i < uiBytes; ++i) aucKeep[i] ^= aucSet[i];
      D3D9FillPixels({kSurface.Bits(), kSurface.Pitch(), static_cast<uint32_t>(kClip.left),
                      static_cast<uint32_t>(kClip.top), static_cast<uint32_t>(kClip.right),
                      static_cast<uint32_t>(kClip.bottom), uiBytes},
                     aucKeep, aucSet);
    };
    if (uiFlags & D3DCLEAR_TARGET) {
      for (IDirect3DSurface9* pkTarget : m_kState.apkRenderTargets) {
        if (pkTarget)
          fill(*pkTarget, [&](uint8_t* pucPixel) { D3D9PackColour(pkTarget->Desc().Format, uiColour, pucPixel); });
      }
    }
    if (uiFlags & (D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL)) {
      // Depth and stencil can share a pixel, so one write handles both and leaves the part whose
      // flag is missing.
      fill(*pkDepth, [&](uint8_t* pucPixel) {
        D3D9PackDepth(pkDepth->Desc().Format, (uiFlags & D3DCLEAR_ZBUFFER) != 0, fZ,
                      (uiFlags & D3DCLEAR_STENCIL) != 0, uiStencil, pucPixel);
      });
    }
  }
  m_spBackend->OnCall("Clear", {uiCount, uiFlags, uiColour, Bits(fZ), uiStencil});
  m_spBackend->OnClear(m_kState, uiCount, pkRects, uiFlags, uiColour, fZ, uiStencil);
  return D3D_OK;
}

HRESULT IDirect3DDevice9::GetDeviceCaps(D3DCAPS9* pkCaps) const {
  const auto kCall = CallLock();
  if (!pkCaps) return D3DERR_INVALIDCALL;
  *pkCaps = m_kCaps;
  return D3D_OK;
}

HRESULT IDirect3DDevice9::SetSoftwareVertexProcessing(int32_t bSoftware) {
  const auto kCall = CallLock();
  // A device created for pure software or hardware processing cannot switch. On a mixed one the
  // choice also sets how many float constants SetVertexShaderConstantF accepts.
  if (!(m_uiBehaviour & D3DCREATE_MIXED_VERTEXPROCESSING)) return D3DERR_INVALIDCALL;
  m_kState.bSoftwareVertexProcessing = bSoftware != 0;
  m_spBackend->OnCall("SetSoftwareVertexProcessing", {static_cast<uint32_t>(bSoftware)});
  return D3D_OK;
}

// ---- Targets and copies ----

HRESULT IDirect3DDevice9::GetBackBuffer(uint32_t uiSwapChain, uint32_t uiIndex, uint32_t,
                                        IDirect3DSurface9** ppkSurface) {
  const auto kCall = CallLock();
  // The device has one swap chain of its own, number 0. Each index below the count yields the same
  // surface, since just one is made.
  if (!ppkSurface || uiSwapChain != 0 || uiIndex >= m_kParams.BackBufferCount || !m_pkBackBuffer)
    return D3DERR_INVALIDCALL;
  m_pkBackBuffer->AddRef();
  *ppkSurface = m_pkBackBuffer;
  return D3D_OK;
}

HRESULT IDirect3DDevice9::GetRenderTarget(uint32_t uiIndex, IDirect3DSurface9** ppkSurface) {
  const auto kCall = CallLock();
  if (!ppkSurface || uiIndex >= D3D9DeviceState::kTargets) return D3DERR_INVALIDCALL;
  IDirect3DSurface9* pkTarget = m_kState.apkRenderTargets[uiIndex];
  *ppkSurface = pkTarget;
  if (!pkTarget) return D3DERR_NOTFOUND;
  pkTarget->AddRef();
  return D3D_OK;
}

HRESULT IDirect3DDevice9::SetRenderTarget(uint32_t uiIndex, IDirect3DSurface9* pkSurface) {
  const auto kCall = CallLock();
  // At least one target is allowed even if the capabilities say 0, and no more than the state has
  // slots for.
  const uint32_t uiTargets = std::max(1u, std::min(m_kCaps.NumSimultaneousRTs, D3D9DeviceState::kTargets));
  // Target 0 can be replaced but not removed. The viewport code below relies on that when it reads
  // pkSurface without a test.
  if (uiIndex >= uiTargets || (uiIndex == 0 && !pkSurface)) return D3DERR_INVALIDCALL;
  // The surface must have been created as a render target.
  if (pkSurface && !(pkSurface->Desc().Usage & D3DUSAGE_RENDERTARGET)) return D3DERR_INVALIDCALL;
  Rebind(m_kState.apkRenderTargets[uiIndex], pkSurface);
  if (uiIndex == 0) {
    // As Direct3D does: the viewport becomes the whole new target.
    m_kState.kViewport = {0, 0, pkSurface->Desc().Width, pkSurface->Desc().Height, 0.0f, 1.0f};
  }
  m_spBackend->OnCall("SetRenderTarget", {uiIndex});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::GetDepthStencilSurface(IDirect3DSurface9** ppkSurface) {
  const auto kCall = CallLock();
  if (!ppkSurface) return D3DERR_INVALIDCALL;
  *ppkSurface = m_kState.pkDepthStencil;
  if (!m_kState.pkDepthStencil) return D3DERR_NOTFOUND;
  m_kState.pkDepthStencil->AddRef();
  return D3D_OK;
}

HRESULT IDirect3DDevice9::SetDepthStencilSurface(IDirect3DSurface9* pkSurface) {
  const auto kCall = CallLock();
  // Null is accepted and leaves the device without a depth surface. Clear then refuses the depth
  // and stencil flags.
  if (pkSurface && !(pkSurface->Desc().Usage & D3DUSAGE_DEPTHSTENCIL)) return D3DERR_INVALIDCALL;
  Rebind(m_kState.pkDepthStencil, pkSurface);
  m_spBackend->OnCall("SetDepthStencilSurface", {pkSurface ? 1u : 0u});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::CreateDepthStencilSurface(uint32_t uiWidth, uint32_t uiHeight, D3DFORMAT eFormat,
                                                    uint32_t uiMultiSample, uint32_t uiQuality, int32_t,
                                                    IDirect3DSurface9** ppkSurface, void*) {
  const auto kCall = CallLock();
  if (!ppkSurface) return D3DERR_INVALIDCALL;
  *ppkSurface = nullptr;
  // A depth format that the machine refuses fails here too, in line with what IDirect3D9 answers
  // when asked about it.
  if (!D3D9IsDepthFormat(eFormat) || D3D9Machine::Get().m_kRefusedDepthFormats.count(eFormat))
    return D3DERR_INVALIDCALL;
  const HRESULT hr = Faults().Check(D3D9Call::CreateDepthStencilSurface);
  if (FAILED(hr)) return hr;
  const D3DSURFACE_DESC kDesc = {eFormat, D3DRTYPE_SURFACE, D3DUSAGE_DEPTHSTENCIL, D3DPOOL_DEFAULT,
                                 uiMultiSample, uiQuality, uiWidth, uiHeight};
  // Just these two depth formats are made to be locked by the caller.
  const bool bLockable = eFormat == D3DFMT_D16_LOCKABLE || eFormat == D3DFMT_D32F_LOCKABLE;
  *ppkSurface = IDirect3DSurface9::Create(this, nullptr, kDesc, bLockable);
  if (!*ppkSurface) return D3DERR_INVALIDCALL;
  m_spBackend->OnCall("CreateDepthStencilSurface", {uiWidth, uiHeight, eFormat});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::CreateRenderTarget(uint32_t uiWidth, uint32_t uiHeight, D3DFORMAT eFormat,
                                             uint32_t uiMultiSample, uint32_t uiQuality, int32_t bLockable,
                                             IDirect3DSurface9** ppkSurface, void*) {
  const auto kCall = CallLock();
  if (!ppkSurface) return D3DERR_INVALIDCALL;
  *ppkSurface = nullptr;
  // The format must be one that colours can be packed into, because Clear writes such pixels. A
  // multisampled target cannot be lockable, and sample types end at 16.
  if (uiWidth == 0 || uiHeight == 0 || D3D9IsDepthFormat(eFormat) || !D3D9CanPackColour(eFormat) ||
      (bLockable && uiMultiSample != D3DMULTISAMPLE_NONE) || uiMultiSample > 16)
    return D3DERR_INVALIDCALL;
  const HRESULT hr = Faults().Check(D3D9Call::CreateRenderTarget);
  if (FAILED(hr)) return hr;
  const D3DSURFACE_DESC kDesc = {eFormat, D3DRTYPE_SURFACE, D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT,
                                 uiMultiSample, uiQuality, uiWidth, uiHeight};
  *ppkSurface = IDirect3DSurface9::Create(this, nullptr, kDesc, bLockable != 0);
  if (!*ppkSurface) return D3DERR_INVALIDCALL;
  m_spBackend->OnCall("CreateRenderTarget", {uiWidth, uiHeight, eFormat, uiMultiSample, uiQuality});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::CreateAdditionalSwapChain(D3DPRESENT_PARAMETERS* pkParams, IDirect3DSwapChain9** ppkChain) {
  const auto kCall = CallLock();
  if (!pkParams || !ppkChain) return D3DERR_INVALIDCALL;
  *ppkChain = nullptr;
  const HRESULT hr = Faults().Check(D3D9Call::CreateAdditionalSwapChain);
  if (FAILED(hr)) return hr;
  // Work goes on in a copy, and the caller's parameters are written just when the chain exists.
  D3DPRESENT_PARAMETERS kParams = *pkParams;
  if (kParams.Windowed && (kParams.BackBufferWidth == 0 || kParams.BackBufferHeight == 0))
    D3D9Machine::Get().WindowSize(kParams.hDeviceWindow, kParams.BackBufferWidth, kParams.BackBufferHeight);
  // A chain that names no format takes that of the device's back buffer.
  if (kParams.BackBufferFormat == D3DFMT_UNKNOWN) kParams.BackBufferFormat = m_kParams.BackBufferFormat;
  if (kParams.BackBufferCount == 0) kParams.BackBufferCount = 1;
  *ppkChain = IDirect3DSwapChain9::Create(this, kParams);
  if (!*ppkChain) return D3DERR_INVALIDCALL;
  *pkParams = kParams;
  m_spBackend->OnCall("CreateAdditionalSwapChain", {kParams.BackBufferWidth, kParams.BackBufferHeight});
  return D3D_OK;
}

// Copies a rectangle between two surfaces in memory, scaling it to fit and converting the format
// pixel by pixel. The filter is checked and reported but does not change the result.
HRESULT IDirect3DDevice9::StretchRect(IDirect3DSurface9* pkSource, const RECT* pkSourceRect, IDirect3DSurface9* pkDest,
                                      const RECT* pkDestRect, uint32_t uiFilter) {
  const auto kCall = CallLock();
  if (!pkSource || !pkDest || uiFilter > D3DTEXF_LINEAR || pkDest->GetPool() != D3DPOOL_DEFAULT)
    return D3DERR_INVALIDCALL;
  const D3DSURFACE_DESC& kFrom = pkSource->Desc();
  const D3DSURFACE_DESC& kTo = pkDest->Desc();
  const RECT kWholeFrom = {0, 0, static_cast<int32_t>(kFrom.Width), static_cast<int32_t>(kFrom.Height)};
  const RECT kWholeTo = {0, 0, static_cast<int32_t>(kTo.Width), static_cast<int32_t>(kTo.Height)};
  const RECT kA = pkSourceRect ? *pkSourceRect : kWholeFrom;
  const RECT kB = pkDestRect ? *pkDestRect : kWholeTo;
  RECT kClipA, kClipB;
  // Clipping must leave both rectangles as they were, so one that is empty or sticks out is
  // refused and not trimmed. This also keeps the divisions below from dividing by zero.
  if (!Clip(kA, kFrom.Width, kFrom.Height, kClipA) || !Clip(kB, kTo.Width, kTo.Height, kClipB) ||
      std::memcmp(&kClipA, &kA, sizeof(RECT)) != 0 || std::memcmp(&kClipB, &kB, sizeof(RECT)) != 0)
    return D3DERR_INVALIDCALL;
  if (!D3D9CanPackColour(kFrom.Format) || !D3D9CanPackColour(kTo.Format)) {
    std::fprintf(stderr, "d3d9: StretchRect between formats %u and %u is not supported by this stand-in\n",
                 kFrom.Format, kTo.Format);
    return D3DERR_INVALIDCALL;
  }
  const uint32_t uiFromBytes = D3D9FormatBits(kFrom.Format) / 8;
  const uint32_t uiToBytes = D3D9FormatBits(kTo.Format) / 8;
  const int32_t iWidthA = kA.right - kA.left, iHeightA = kA.bottom - kA.top;
  const int32_t iWidthB = kB.right - kB.left, iHeightB = kB.bottom - kB.top;
  // Nearest sampling stands for every filter.
  for (int32_t y = 0; y < iHeightB; ++y) {
    // Scaling 4 rows to 8, row 5 reads 5 * 4 / 8 = 2. Since y stays below iHeightB, the result
    // stays below iHeightA. The product is taken in 64 bits so large surfaces do not overflow it.
    const int32_t iSourceY = kA.top + static_cast<int32_t>(static_cast<int64_t>(y) * iHeightA / iHeightB);
    for (int32_t x = 0; x < iWidthB; ++x) {
      const int32_t iSourceX = kA.left + static_cast<int32_t>(static_cast<int64_t>(x) * iWidthA / iWidthB);
      // Colours pass through a D3DCOLOR, so each channel is carried at 8 bits even between formats
      // with more.
      D3DCOLOR uiColour = 0;
      D3D9UnpackColour(kFrom.Format,
                       pkSource->Bits() + static_cast<size_t>(iSourceY) * pkSource->Pitch() +
                           static_cast<size_t>(iSourceX) * uiFromBytes,
                       uiColour);
      D3D9PackColour(kTo.Format, uiColour,
                     pkDest->Bits() + static_cast<size_t>(kB.top + y) * pkDest->Pitch() +
                         static_cast<size_t>(kB.left + x) * uiToBytes);
    }
  }
  m_spBackend->OnCall("StretchRect", {uiFilter});
  return D3D_OK;
}

// Copies a system-memory texture into a default-pool one of the same type, level by level without
// scaling. Matching levels must agree in format and size.
HRESULT IDirect3DDevice9::UpdateTexture(IDirect3DBaseTexture9* pkSource, IDirect3DBaseTexture9* pkDest) {
  const auto kCall = CallLock();
  if (!pkSource || !pkDest || pkSource->GetPool() != D3DPOOL_SYSTEMMEM || pkDest->GetPool() != D3DPOOL_DEFAULT ||
      pkSource->GetType() != pkDest->GetType())
    return D3DERR_INVALIDCALL;
  // The armed fault is consulted after the arguments but before the levels are compared.
  if (const HRESULT hr = D3D9Machine::Get().m_kFaults.Check(D3D9Call::UpdateTexture); FAILED(hr)) return hr;
  if (pkSource->GetType() == D3DRTYPE_VOLUMETEXTURE) {
    const HRESULT hr = UpdateVolumeTexture(*pkSource, *pkDest);
    if (SUCCEEDED(hr)) m_spBackend->OnCall("UpdateTexture", {});
    return hr;
  }
  const uint32_t uiFaces = pkSource->GetType() == D3DRTYPE_CUBETEXTURE ? 6 : 1;
  // The source's top level may be larger: its levels are matched by size.
  uint32_t uiSkip = 0;
  // A source 256 wide for a destination 64 wide skips two levels: 256 and 128. If no level is
  // narrow enough, the loop stops at the end of the chain and the missing level is refused below.
  while (pkSource->Surface(0, uiSkip) && pkSource->Surface(0, uiSkip)->Desc().Width > pkDest->Surface(0, 0)->Desc().Width)
    ++uiSkip;
  for (uint32_t uiFace = 0; uiFace < uiFaces; ++uiFace) {
    for (uint32_t uiLevel = 0; uiLevel < pkDest->GetLevelCount(); ++uiLevel) {
      IDirect3DSurface9* pkFrom = pkSource->Surface(uiFace, uiLevel + uiSkip);
      IDirect3DSurface9* pkTo = pkDest->Surface(uiFace, uiLevel);
      if (!pkFrom || pkFrom->Desc().Format != pkTo->Desc().Format || pkFrom->Desc().Width != pkTo->Desc().Width ||
          pkFrom->Desc().Height != pkTo->Desc().Height)
        return D3DERR_INVALIDCALL;
      uint32_t uiPitch = 0, uiBytes = 0;
      // The byte count comes from the format's layout and not from width times pixel size, which
      // would be wrong for block-compressed formats.
      D3D9SurfaceLayout(pkTo->Desc().Format, pkTo->Desc().Width, pkTo->Desc().Height, uiPitch, uiBytes);
      std::memcpy(pkTo->Bits(), pkFrom->Bits(), uiBytes);
    }
  }
  m_spBackend->OnCall("UpdateTexture", {});
  return D3D_OK;
}

// Both textures must be volume textures, as the casts are not checked here. UpdateTexture makes
// sure of it by comparing the types first.
HRESULT IDirect3DDevice9::UpdateVolumeTexture(const IDirect3DBaseTexture9& kSource, IDirect3DBaseTexture9& kDest) {
  const auto& kFrom = static_cast<const IDirect3DVolumeTexture9&>(kSource);
  auto& kTo = static_cast<IDirect3DVolumeTexture9&>(kDest);
  // The source's top level may be larger: its levels are matched by size.
  uint32_t uiSkip = 0;
  while (kFrom.Volume(uiSkip) && kFrom.Volume(uiSkip)->Desc().Width > kTo.Volume(0)->Desc().Width) ++uiSkip;
  for (uint32_t uiLevel = 0; uiLevel < kTo.GetLevelCount(); ++uiLevel) {
    const IDirect3DVolume9* pkFrom = kFrom.Volume(uiLevel + uiSkip);
    IDirect3DVolume9* pkTo = kTo.Volume(uiLevel);
    // All levels are compared before the first is copied, so a mismatch or a source with too few
    // levels leaves the destination as it was.
    if (!pkFrom || pkFrom->Desc().Format != pkTo->Desc().Format || pkFrom->Desc().Width != pkTo->Desc().Width ||
        pkFrom->Desc().Height != pkTo->Desc().Height || pkFrom->Desc().Depth != pkTo->Desc().Depth)
      return D3DERR_INVALIDCALL;
  }
  for (uint32_t uiLevel = 0; uiLevel < kTo.GetLevelCount(); ++uiLevel)
    std::memcpy(kTo.Volume(uiLevel)->Bits(), kFrom.Volume(uiLevel + uiSkip)->Bits(), kTo.Volume(uiLevel)->ByteSize());
  return D3D_OK;
}

// ---- Resources ----

bool IDirect3DDevice9::CheckTextureRequest(uint32_t uiWidth, uint32_t uiHeight, uint32_t uiUsage, uint32_t uiPool,
                                           D3DFORMAT eFormat, bool bCube) const {
  const D3D9Machine& kMachine = D3D9Machine::Get();
  // Pools after system memory in the enumeration, such as scratch, are not offered.
  if (uiPool > D3DPOOL_SYSTEMMEM) return false;
  // Managed textures can be neither render targets nor dynamic, and render targets live in the
  // default pool alone.
  if ((uiUsage & (D3DUSAGE_RENDERTARGET | D3DUSAGE_DYNAMIC)) && uiPool == D3DPOOL_MANAGED) return false;
  if ((uiUsage & D3DUSAGE_RENDERTARGET) && uiPool != D3DPOOL_DEFAULT) return false;
  if ((uiUsage & D3DUSAGE_DYNAMIC) && !(m_kCaps.Caps2 & D3DCAPS2_DYNAMICTEXTURES)) return false;
  // The machine's refused formats apply here as well, so creation agrees with what
  // CheckDeviceFormat answers for them.
  if ((uiUsage & D3DUSAGE_RENDERTARGET) && kMachine.m_kRefusedRenderTargetFormats.count(eFormat)) return false;
  if ((bCube ? kMachine.m_kRefusedCubeFormats : kMachine.m_kRefusedTextureFormats).count(eFormat)) return false;
  if (uiWidth > m_kCaps.MaxTextureWidth || uiHeight > m_kCaps.MaxTextureHeight) return false;
  // Hardware with conditional support for other sizes is treated as accepting them. Without it,
  // 640x480 is refused and 512x256 passes.
  const bool bPow2Only =
      (m_kCaps.TextureCaps & D3DPTEXTURECAPS_POW2) && !(m_kCaps.TextureCaps & D3DPTEXTURECAPS_NONPOW2CONDITIONAL);
  if (bPow2Only && (!IsPowerOfTwo(uiWidth) || !IsPowerOfTwo(uiHeight))) return false;
  return true;
}

HRESULT IDirect3DDevice9::CreateTexture(uint32_t uiWidth, uint32_t uiHeight, uint32_t uiLevels, uint32_t uiUsage,
                                        D3DFORMAT eFormat, uint32_t uiPool, IDirect3DTexture9** ppkTexture, void*) {
  const auto kCall = CallLock();
  if (!ppkTexture) return D3DERR_INVALIDCALL;
  *ppkTexture = nullptr;
  // The request is judged before the fault is consulted, so an invalid one gets its own error and
  // not the armed one.
  if (!CheckTextureRequest(uiWidth, uiHeight, uiUsage, uiPool, eFormat, false)) return D3DERR_INVALIDCALL;
  const HRESULT hr = Faults().Check(D3D9Call::CreateTexture);
  if (FAILED(hr)) return hr;
  // The two zeros are multisample type and quality: textures are not multisampled.
  const D3DSURFACE_DESC kTop = {eFormat, D3DRTYPE_TEXTURE, uiUsage, uiPool, 0, 0, uiWidth, uiHeight};
  *ppkTexture = IDirect3DTexture9::Create(this, kTop, uiLevels);
  if (!*ppkTexture) return D3DERR_INVALIDCALL;
  m_spBackend->OnCall("CreateTexture", {uiWidth, uiHeight, uiLevels, uiUsage, eFormat, uiPool});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::CreateCubeTexture(uint32_t uiEdge, uint32_t uiLevels, uint32_t uiUsage, D3DFORMAT eFormat,
                                            uint32_t uiPool, IDirect3DCubeTexture9** ppkTexture, void*) {
  const auto kCall = CallLock();
  if (!ppkTexture) return D3DERR_INVALIDCALL;
  *ppkTexture = nullptr;
  if (!CheckTextureRequest(uiEdge, uiEdge, uiUsage, uiPool, eFormat, true)) return D3DERR_INVALIDCALL;
  // Zero levels asks for the full chain, so it needs mipmapped cube support just as a count above
  // 1 does.
  if (uiLevels != 1 && !(m_kCaps.TextureCaps & D3DPTEXTURECAPS_MIPCUBEMAP)) return D3DERR_INVALIDCALL;
  const HRESULT hr = Faults().Check(D3D9Call::CreateCubeTexture);
  if (FAILED(hr)) return hr;
  const D3DSURFACE_DESC kTop = {eFormat, D3DRTYPE_CUBETEXTURE, uiUsage, uiPool, 0, 0, uiEdge, uiEdge};
  *ppkTexture = IDirect3DCubeTexture9::Create(this, kTop, uiLevels);
  // A level count beyond the full chain for this edge shows up here, when the texture's Build
  // refuses it.
  if (!*ppkTexture) return D3DERR_INVALIDCALL;
  m_spBackend->OnCall("CreateCubeTexture", {uiEdge, uiLevels, uiUsage, eFormat, uiPool});
  return D3D_OK;
}

bool IDirect3DDevice9::CheckVolumeRequest(uint32_t uiWidth, uint32_t uiHeight, uint32_t uiDepth, uint32_t uiLevels,
                                          uint32_t uiUsage, uint32_t uiPool, D3DFORMAT eFormat) const {
  const uint32_t uiCaps = m_kCaps.TextureCaps;
  // Volume textures need the capability itself, whatever the size asked for.
  if (!(uiCaps & D3DPTEXTURECAPS_VOLUMEMAP) || uiPool > D3DPOOL_SYSTEMMEM) return false;
  // A volume texture can be neither a colour nor a depth target.
  if (uiUsage & (D3DUSAGE_RENDERTARGET | D3DUSAGE_DEPTHSTENCIL)) return false;
  if ((uiUsage & D3DUSAGE_DYNAMIC) && (uiPool == D3DPOOL_MANAGED || !(m_kCaps.Caps2 & D3DCAPS2_DYNAMICTEXTURES)))
    return false;
  if (D3D9Machine::Get().m_kRefusedVolumeFormats.count(eFormat) || D3D9IsDepthFormat(eFormat)) return false;
  const uint32_t uiExtent = m_kCaps.MaxVolumeExtent;
  // One limit applies to all three sides.
  if (uiWidth > uiExtent || uiHeight > uiExtent || uiDepth > uiExtent) return false;
  if ((uiCaps & D3DPTEXTURECAPS_VOLUMEMAP_POW2) &&
      (!IsPowerOfTwo(uiWidth) || !IsPowerOfTwo(uiHeight) || !IsPowerOfTwo(uiDepth)))
    return false;
  // Zero levels means the full chain, which can itself be a single level. Such a request needs no
  // mipmap support, so the chain is counted before the capability is asked for.
  const bool bOneLevel =
      uiLevels == 1 || (uiLevels == 0 && IDirect3DVolumeTexture9::FullVolumeChain(uiWidth, uiHeight, uiDepth) == 1);
  return bOneLevel || (uiCaps & D3DPTEXTURECAPS_MIPVOLUMEMAP);
}

HRESULT IDirect3DDevice9::CreateVolumeTexture(uint32_t uiWidth, uint32_t uiHeight, uint32_t uiDepth, uint32_t uiLevels,
                                              uint32_t uiUsage, D3DFORMAT eFormat, uint32_t uiPool,
                                              IDirect3DVolumeTexture9** ppkTexture, void*) {
  const auto kCall = CallLock();
  if (!ppkTexture) return D3DERR_INVALIDCALL;
  *ppkTexture = nullptr;
  if (!CheckVolumeRequest(uiWidth, uiHeight, uiDepth, uiLevels, uiUsage, uiPool, eFormat)) return D3DERR_INVALIDCALL;
  const HRESULT hr = Faults().Check(D3D9Call::CreateVolumeTexture);
  if (FAILED(hr)) return hr;
  const D3DVOLUME_DESC kTop = {eFormat, D3DRTYPE_VOLUMETEXTURE, uiUsage, uiPool, uiWidth, uiHeight, uiDepth};
  *ppkTexture = IDirect3DVolumeTexture9::Create(this, kTop, uiLevels);
  if (!*ppkTexture) return D3DERR_INVALIDCALL;
  m_spBackend->OnCall("CreateVolumeTexture", {uiWidth, uiHeight, uiDepth, uiLevels, uiUsage, eFormat, uiPool});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::CreateVertexBuffer(uint32_t uiLength, uint32_t uiUsage, uint32_t uiFVF, uint32_t uiPool,
                                             IDirect3DVertexBuffer9** ppkBuffer, void*) {
  const auto kCall = CallLock();
  if (!ppkBuffer) return D3DERR_INVALIDCALL;
  *ppkBuffer = nullptr;
  // Empty buffers are refused, and dynamic ones cannot be managed.
  if (uiLength == 0 || uiPool > D3DPOOL_SYSTEMMEM || ((uiUsage & D3DUSAGE_DYNAMIC) && uiPool == D3DPOOL_MANAGED))
    return D3DERR_INVALIDCALL;
  const HRESULT hr = Faults().Check(D3D9Call::CreateVertexBuffer);
  if (FAILED(hr)) return hr;
  *ppkBuffer = new IDirect3DVertexBuffer9(this, uiLength, uiUsage, uiFVF, uiPool);
  m_spBackend->OnCall("CreateVertexBuffer", {uiLength, uiUsage, uiFVF, uiPool});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::CreateIndexBuffer(uint32_t uiLength, uint32_t uiUsage, D3DFORMAT eFormat, uint32_t uiPool,
                                            IDirect3DIndexBuffer9** ppkBuffer, void*) {
  const auto kCall = CallLock();
  if (!ppkBuffer) return D3DERR_INVALIDCALL;
  *ppkBuffer = nullptr;
  // Indices are 16 or 32 bits wide. IndexRange relies on this when it takes whatever is not 32
  // bits as 16.
  if (uiLength == 0 || uiPool > D3DPOOL_SYSTEMMEM || (eFormat != D3DFMT_INDEX16 && eFormat != D3DFMT_INDEX32) ||
      ((uiUsage & D3DUSAGE_DYNAMIC) && uiPool == D3DPOOL_MANAGED))
    return D3DERR_INVALIDCALL;
  const HRESULT hr = Faults().Check(D3D9Call::CreateIndexBuffer);
  if (FAILED(hr)) return hr;
  *ppkBuffer = new IDirect3DIndexBuffer9(this, uiLength, uiUsage, eFormat, uiPool);
  m_spBackend->OnCall("CreateIndexBuffer", {uiLength, uiUsage, eFormat, uiPool});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::CreateVertexDeclaration(const D3DVERTEXELEMENT9* pkElements,
                                                  IDirect3DVertexDeclaration9** ppkDeclaration) {
  const auto kCall = CallLock();
  if (!ppkDeclaration) return D3DERR_INVALIDCALL;
  *ppkDeclaration = nullptr;
  const HRESULT hr = Faults().Check(D3D9Call::CreateVertexDeclaration);
  if (FAILED(hr)) return hr;
  *ppkDeclaration = IDirect3DVertexDeclaration9::Create(pkElements, m_kCaps.MaxStreams);
  if (!*ppkDeclaration) return D3DERR_INVALIDCALL;
  m_spBackend->OnCall("CreateVertexDeclaration", {static_cast<uint32_t>((*ppkDeclaration)->Elements().size())});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::CreateVertexShader(const uint32_t* puiCode, IDirect3DVertexShader9** ppkShader,
                                             uint32_t uiTokenLimit) {
  const auto kCall = CallLock();
  if (!ppkShader) return D3DERR_INVALIDCALL;
  *ppkShader = nullptr;
  std::vector<uint32_t> kTokens;
  // The first token carries kind and version, so newer shaders compare greater: 0xFFFE0200 for
  // version 2.0 is refused on hardware reporting 0xFFFE0101. It is read only once the reader has
  // succeeded.
  if (!D3D9ReadShaderCode(puiCode, uiTokenLimit, 0xFFFE0000, kTokens) || kTokens[0] > m_kCaps.VertexShaderVersion)
    return D3DERR_INVALIDCALL;
  const HRESULT hr = Faults().Check(D3D9Call::CreateVertexShader);
  if (FAILED(hr)) return hr;
  *ppkShader = new IDirect3DVertexShader9(std::move(kTokens));
  m_spBackend->OnCall("CreateVertexShader", {(*ppkShader)->Tokens()[0]});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::CreatePixelShader(const uint32_t* puiCode, IDirect3DPixelShader9** ppkShader,
                                            uint32_t uiTokenLimit) {
  const auto kCall = CallLock();
  if (!ppkShader) return D3DERR_INVALIDCALL;
  *ppkShader = nullptr;
  std::vector<uint32_t> kTokens;
  // As for vertex shaders, but pixel shader tokens start with 0xFFFF, so the comparison is with
  // the pixel shader version.
  if (!D3D9ReadShaderCode(puiCode, uiTokenLimit, 0xFFFF0000, kTokens) || kTokens[0] > m_kCaps.PixelShaderVersion)
    return D3DERR_INVALIDCALL;
  const HRESULT hr = Faults().Check(D3D9Call::CreatePixelShader);
  if (FAILED(hr)) return hr;
  *ppkShader = new IDirect3DPixelShader9(std::move(kTokens));
  m_spBackend->OnCall("CreatePixelShader", {(*ppkShader)->Tokens()[0]});
  return D3D_OK;
}

// ---- States ----

HRESULT IDirect3DDevice9::SetRenderState(uint32_t uiState, uint32_t uiValue) {
  const auto kCall = CallLock();
  // Just the index is checked, to stay inside the array. The value is stored as given.
  if (uiState >= D3DRS_COUNT) return D3DERR_INVALIDCALL;
  m_kState.auiRenderStates[uiState] = uiValue;
  m_spBackend->OnCall("SetRenderState", {uiState, uiValue});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::GetRenderState(uint32_t uiState, uint32_t* puiValue) const {
  const auto kCall = CallLock();
  if (uiState >= D3DRS_COUNT || !puiValue) return D3DERR_INVALIDCALL;
  *puiValue = m_kState.auiRenderStates[uiState];
  return D3D_OK;
}

HRESULT IDirect3DDevice9::SetTextureStageState(uint32_t uiStage, uint32_t uiType, uint32_t uiValue) {
  const auto kCall = CallLock();
  // Type 0 is refused because stage state types count from 1; slot 0 of the array exists but
  // cannot be set.
  if (uiStage >= D3D9DeviceState::kStages || uiType == 0 || uiType >= D3DTSS_COUNT) return D3DERR_INVALIDCALL;
  m_kState.auiStageStates[uiStage][uiType] = uiValue;
  m_spBackend->OnCall("SetTextureStageState", {uiStage, uiType, uiValue});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::SetSamplerState(uint32_t uiSampler, uint32_t uiType, uint32_t uiValue) {
  const auto kCall = CallLock();
  // Samplers share the stage limit, since ResetState and SetTexture use kStages for both.
  if (uiSampler >= D3D9DeviceState::kStages || uiType == 0 || uiType >= D3DSAMP_COUNT) return D3DERR_INVALIDCALL;
  m_kState.auiSamplerStates[uiSampler][uiType] = uiValue;
  m_spBackend->OnCall("SetSamplerState", {uiSampler, uiType, uiValue});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::SetTexture(uint32_t uiStage, IDirect3DBaseTexture9* pkTexture) {
  const auto kCall = CallLock();
  if (uiStage >= D3D9DeviceState::kStages) return D3DERR_INVALIDCALL;
  // The slot holds a reference, so the caller may release its own while the texture is bound. Null
  // unbinds.
  Rebind(m_kState.apkTextures[uiStage], pkTexture);
  m_spBackend->OnCall("SetTexture", {uiStage, pkTexture ? 1u : 0u});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::SetTransform(uint32_t uiType, const D3DMATRIX* pkMatrix) {
  const auto kCall = CallLock();
  // Accepted are view, projection, eight texture matrices and 256 world matrices. The matrices are
  // kept in a map, so the wide gaps between these numbers take no room.
  const bool bKnown = uiType == D3DTS_VIEW || uiType == D3DTS_PROJECTION ||
                      (uiType >= D3DTS_TEXTURE0 && uiType < D3DTS_TEXTURE0 + 8) ||
                      (uiType >= D3DTS_WORLD && uiType < D3DTS_WORLD + 256);
  if (!pkMatrix || !bKnown) return D3DERR_INVALIDCALL;
  m_kState.kTransforms[uiType] = *pkMatrix;
  m_spBackend->OnCall("SetTransform", {uiType});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::GetTransform(uint32_t uiType, D3DMATRIX* pkMatrix) const {
  const auto kCall = CallLock();
  if (!pkMatrix) return D3DERR_INVALIDCALL;
  auto kIt = m_kState.kTransforms.find(uiType);
  if (kIt != m_kState.kTransforms.end()) {
    *pkMatrix = kIt->second;
  } else {
    *pkMatrix = D3DMATRIX{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
  }
  return D3D_OK;
}

HRESULT IDirect3DDevice9::SetMaterial(const D3DMATERIAL9* pkMaterial) {
  const auto kCall = CallLock();
  if (!pkMaterial) return D3DERR_INVALIDCALL;
  m_kState.kMaterial = *pkMaterial;
  m_spBackend->OnCall("SetMaterial", {});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::SetLight(uint32_t uiIndex, const D3DLIGHT9* pkLight) {
  const auto kCall = CallLock();
  constexpr uint32_t kPoint = 1, kSpot = 2, kDirectional = 3;
  if (!pkLight || pkLight->Type < kPoint || pkLight->Type > kDirectional) return D3DERR_INVALIDCALL;
  const float fPi = 3.14159265f;
  // A directional light has no range, so the value is ignored for it. For the others it must be
  // finite and not negative.
  if (pkLight->Type != kDirectional && (pkLight->Range < 0.0f || !std::isfinite(pkLight->Range)))
    return D3DERR_INVALIDCALL;
  // The inner cone must lie within the outer one: 0 <= Theta <= Phi <= pi. Point and directional
  // lights skip this test.
  if (pkLight->Type == kSpot && (pkLight->Phi < 0.0f || pkLight->Phi > fPi || pkLight->Theta < 0.0f ||
                                 pkLight->Theta > pkLight->Phi))
    return D3DERR_INVALIDCALL;
  const D3DVECTOR& kDir = pkLight->Direction;
  // Spot and directional lights need a direction that is not zero.
  if (pkLight->Type != kPoint && kDir.x == 0.0f && kDir.y == 0.0f && kDir.z == 0.0f) return D3DERR_INVALIDCALL;
  // Lights are kept in a map, so the index can be any number and need not follow the others.
  m_kState.kLights[uiIndex] = *pkLight;
  m_spBackend->OnCall("SetLight", {uiIndex, pkLight->Type});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::LightEnable(uint32_t uiIndex, int32_t bEnable) {
  const auto kCall = CallLock();
  if (bEnable) {
    // Enabling a light never set gives it the default light, as Direct3D does.
    if (!m_kState.kLights.count(uiIndex)) {
      D3DLIGHT9 kLight = {};
      // Type 3 is the directional light, shining along positive z.
      kLight.Type = 3;
      kLight.Diffuse = {1.0f, 1.0f, 1.0f, 0.0f};
      kLight.Direction = {0.0f, 0.0f, 1.0f};
      m_kState.kLights[uiIndex] = kLight;
    }
    m_kState.kEnabledLights.insert(uiIndex);
  } else {
    // Disabling keeps the light's values, so enabling it again brings the same light back.
    m_kState.kEnabledLights.erase(uiIndex);
  }
  m_spBackend->OnCall("LightEnable", {uiIndex, static_cast<uint32_t>(bEnable)});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::SetViewport(const D3DVIEWPORT9* pkViewport) {
  const auto kCall = CallLock();
  IDirect3DSurface9* pkTarget = m_kState.apkRenderTargets[0];
  // The limits come from target 0, so one must be bound.
  if (!pkViewport || !pkTarget) return D3DERR_INVALIDCALL;
  const D3DVIEWPORT9& kPort = *pkViewport;
  // The sums are taken in 64 bits: an X of 0xFFFFFFFF with a width of 2 would wrap to 1 in 32 bits
  // and pass. Depth must run upwards within 0 to 1.
  if (static_cast<uint64_t>(kPort.X) + kPort.Width > pkTarget->Desc().Width ||
      static_cast<uint64_t>(kPort.Y) + kPort.Height > pkTarget->Desc().Height || kPort.MinZ < 0.0f ||
      kPort.MaxZ > 1.0f || kPort.MinZ > kPort.MaxZ)
    return D3DERR_INVALIDCALL;
  m_kState.kViewport = kPort;
  m_spBackend->OnCall("SetViewport", {kPort.X, kPort.Y, kPort.Width, kPort.Height});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::GetViewport(D3DVIEWPORT9* pkViewport) const {
  const auto kCall = CallLock();
  if (!pkViewport) return D3DERR_INVALIDCALL;
  *pkViewport = m_kState.kViewport;
  return D3D_OK;
}

HRESULT IDirect3DDevice9::SetScissorRect(const RECT* pkRect) {
  const auto kCall = CallLock();
  // An empty rectangle is valid but an inverted one is not. The size of the target is not
  // considered.
  if (!pkRect || pkRect->left > pkRect->right || pkRect->top > pkRect->bottom) return D3DERR_INVALIDCALL;
  m_kState.kScissor = *pkRect;
  m_spBackend->OnCall("SetScissorRect", {static_cast<uint32_t>(pkRect->left), static_cast<uint32_t>(pkRect->top),
                                         static_cast<uint32_t>(pkRect->right),
                                         static_cast<uint32_t>(pkRect->bottom)});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::SetFVF(uint32_t uiFVF) {
  const auto kCall = CallLock();
  // At most one of vertex format and declaration is in force: this call drops the declaration, and
  // SetVertexDeclaration sets the format to 0. The checks before a draw ask for the declaration
  // first.
  m_kState.uiFVF = uiFVF;
  // A vertex format replaces the declaration, as in Direct3D.
  Rebind<IDirect3DVertexDeclaration9>(m_kState.pkDeclaration, nullptr);
  m_spBackend->OnCall("SetFVF", {uiFVF});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::SetVertexDeclaration(IDirect3DVertexDeclaration9* pkDeclaration) {
  const auto kCall = CallLock();
  Rebind(m_kState.pkDeclaration, pkDeclaration);
  // The format goes even when the declaration is null, so after such a call draws are refused
  // until one of the two is set.
  m_kState.uiFVF = 0;
  m_spBackend->OnCall("SetVertexDeclaration", {pkDeclaration ? 1u : 0u});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::SetVertexShader(IDirect3DVertexShader9* pkShader) {
  const auto kCall = CallLock();
  // The shader is held by reference while bound, and null unbinds it. Whether it suits the pixel
  // shader is not checked.
  Rebind(m_kState.pkVertexShader, pkShader);
  m_spBackend->OnCall("SetVertexShader", {pkShader ? 1u : 0u});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::SetPixelShader(IDirect3DPixelShader9* pkShader) {
  const auto kCall = CallLock();
  Rebind(m_kState.pkPixelShader, pkShader);
  m_spBackend->OnCall("SetPixelShader", {pkShader ? 1u : 0u});
  return D3D_OK;
}

namespace {

// Copies uiCount registers from uiStart when they fit below uiLimit.
template <typename T, size_t N>
HRESULT SetRegisters(T (*pkRegisters)[N], uint32_t uiLimit, uint32_t uiStart, const T* pkData, uint32_t uiCount) {
  // Written without uiStart + uiCount, which could wrap. With a limit of 256 and a start of 250, 6
  // registers pass and 7 do not; a start equal to the limit passes with a count of 0.
  if (!pkData || uiStart > uiLimit || uiCount > uiLimit - uiStart) return D3DERR_INVALIDCALL;
  // uiStart counts whole registers of N values and so does uiCount: two registers of four floats
  // are 32 bytes.
  std::memcpy(pkRegisters[uiStart], pkData, sizeof(T) * N * uiCount);
  return D3D_OK;
}

// The same range rule as SetRegisters, but a flag takes a single integer for each register.
HRESULT SetFlags(int32_t* pkFlags, uint32_t uiLimit, uint32_t uiStart, const int32_t* pkData, uint32_t uiCount) {
  if (!pkData || uiStart > uiLimit || uiCount > uiLimit - uiStart) return D3DERR_INVALIDCALL;
  std::memcpy(pkFlags + uiStart, pkData, sizeof(int32_t) * uiCount);
  return D3D_OK;
}

}  // namespace

HRESULT IDirect3DDevice9::SetVertexShaderConstantF(uint32_t uiStart, const float* pfData, uint32_t uiCount) {
  const auto kCall = CallLock();
  // Software processing may use the whole array. Hardware gets what the capabilities report, but
  // at least 96 and no more than the array holds, so a reported 0 gives 96 and a huge value cannot
  // pass the end.
  const uint32_t uiLimit = m_kState.bSoftwareVertexProcessing
                               ? D3D9DeviceState::kVertexFloatConstants
                               : std::min<uint32_t>(std::max(m_kCaps.MaxVertexShaderConst, 96u),
                                                    D3D9DeviceState::kVertexFloatConstants);
  const HRESULT hr = SetRegisters(m_kState.afVertexConstantsF, uiLimit, uiStart, pfData, uiCount);
  // A refused range is not reported, and the registers keep their values.
  if (SUCCEEDED(hr)) m_spBackend->OnCall("SetVertexShaderConstantF", {uiStart, uiCount});
  return hr;
}

HRESULT IDirect3DDevice9::SetVertexShaderConstantI(uint32_t uiStart, const int32_t* piData, uint32_t uiCount) {
  const auto kCall = CallLock();
  // An integer register holds several values, so the start and count are in registers, not in
  // integers.
  const HRESULT hr = SetRegisters(m_kState.aiVertexConstantsI, D3D9DeviceState::kIntConstants, uiStart, piData, uiCount);
  if (SUCCEEDED(hr)) m_spBackend->OnCall("SetVertexShaderConstantI", {uiStart, uiCount});
  return hr;
}

HRESULT IDirect3DDevice9::SetVertexShaderConstantB(uint32_t uiStart, const int32_t* pbData, uint32_t uiCount) {
  const auto kCall = CallLock();
  // Flags have the same number of registers as the integer constants.
  const HRESULT hr = SetFlags(m_kState.abVertexConstantsB, D3D9DeviceState::kIntConstants, uiStart, pbData, uiCount);
  if (SUCCEEDED(hr)) m_spBackend->OnCall("SetVertexShaderConstantB", {uiStart, uiCount});
  return hr;
}

HRESULT IDirect3DDevice9::SetPixelShaderConstantF(uint32_t uiStart, const float* pfData, uint32_t uiCount) {
  const auto kCall = CallLock();
  // Model 3 has 224 registers, earlier models 32.
  const uint32_t uiLimit = m_kCaps.PixelShaderVersion >= D3DPS_VERSION(3, 0) ? 224 : 32;
  // The limit follows the device's shader version, not that of the shader bound at the moment.
  const HRESULT hr = SetRegisters(m_kState.afPixelConstantsF, uiLimit, uiStart, pfData, uiCount);
  if (SUCCEEDED(hr)) m_spBackend->OnCall("SetPixelShaderConstantF", {uiStart, uiCount});
  return hr;
}

HRESULT IDirect3DDevice9::SetPixelShaderConstantI(uint32_t uiStart, const int32_t* piData, uint32_t uiCount) {
  const auto kCall = CallLock();
  const HRESULT hr = SetRegisters(m_kState.aiPixelConstantsI, D3D9DeviceState::kIntConstants, uiStart, piData, uiCount);
  if (SUCCEEDED(hr)) m_spBackend->OnCall("SetPixelShaderConstantI", {uiStart, uiCount});
  return hr;
}

HRESULT IDirect3DDevice9::SetPixelShaderConstantB(uint32_t uiStart, const int32_t* pbData, uint32_t uiCount) {
  const auto kCall = CallLock();
  // Pixel shader flags are kept apart from those of the vertex shader, with the same limit.
  const HRESULT hr = SetFlags(m_kState.abPixelConstantsB, D3D9DeviceState::kIntConstants, uiStart, pbData, uiCount);
  if (SUCCEEDED(hr)) m_spBackend->OnCall("SetPixelShaderConstantB", {uiStart, uiCount});
  return hr;
}

HRESULT IDirect3DDevice9::SetStreamSource(uint32_t uiStream, IDirect3DVertexBuffer9* pkBuffer, uint32_t uiOffset,
                                          uint32_t uiStride) {
  const auto kCall = CallLock();
  // Bounded by both the capabilities and the state's array, as uiStream indexes that array
  // directly.
  if (uiStream >= std::min(m_kCaps.MaxStreams, D3D9DeviceState::kStreams)) return D3DERR_INVALIDCALL;
  D3D9StreamSource& kStream = m_kState.akStreams[uiStream];
  Rebind(kStream.pkBuffer, pkBuffer);
  // Offset and stride are stored unchecked, even without a buffer. CheckStreams judges them at the
  // draw, when the vertex size is known.
  kStream.uiOffset = uiOffset;
  kStream.uiStride = uiStride;
  m_spBackend->OnCall("SetStreamSource", {uiStream, uiOffset, uiStride});
  return D3D_OK;
}

HRESULT IDirect3DDevice9::SetIndices(IDirect3DIndexBuffer9* pkBuffer) {
  const auto kCall = CallLock();
  // Whether the buffer is locked or long enough is decided at the draw, by IndexRange.
  Rebind(m_kState.pkIndices, pkBuffer);
  m_spBackend->OnCall("SetIndices", {pkBuffer ? 1u : 0u});
  return D3D_OK;
}

// ---- Drawing ----

HRESULT IDirect3DDevice9::CheckDraw(const D3D9DrawCall& kDraw, uint32_t uiVertexCount) const {
  // Draws need an open scene and something to draw. Refusing a vertex count of 0 also protects
  // DrawPrimitive, which computes the last vertex as the count minus 1.
  if (!m_bInScene || kDraw.uiPrimitiveCount == 0 || uiVertexCount == 0 ||
      kDraw.uiPrimitiveCount > m_kCaps.MaxPrimitiveCount)
    return D3DERR_INVALIDCALL;
  // The vertex layout must come from somewhere: a declaration, or a format with a size.
  if (!m_kState.pkDeclaration && D3D9FvfSize(m_kState.uiFVF) == 0) {
    std::fprintf(stderr, "d3d9: draw without a vertex declaration or vertex format\n");
    return D3DERR_INVALIDCALL;
  }
  return D3D_OK;
}

// Makes sure that vertices up to uiLast can be read from the streams the layout uses. uiFirst
// appears just in the message, since the highest vertex decides the reach.
HRESULT IDirect3DDevice9::CheckStreams(uint32_t uiFirst, uint32_t uiLast) const {
  auto check = [&](uint32_t uiStream, uint32_t uiVertexSize) {
    const D3D9StreamSource& kStream = m_kState.akStreams[uiStream];
    // A locked buffer may be in the middle of being written, so it cannot be drawn from. A stride
    // below the vertex size would make vertices overlap.
    if (!kStream.pkBuffer || kStream.pkBuffer->IsLocked() || kStream.uiStride < uiVertexSize) {
      std::fprintf(stderr, "d3d9: stream %u is unbound, locked or its stride is below %u bytes\n", uiStream,
                   uiVertexSize);
      return false;
    }
    // The last vertex needs its own size, not a full stride. With offset 16, stride 32, last
    // vertex 9 and size 24, the end is 16 + 288 + 24 = 328 bytes. The sum is taken in 64 bits so
    // that it does not wrap.
    const uint64_t uiEnd =
        static_cast<uint64_t>(kStream.uiOffset) + static_cast<uint64_t>(uiLast) * kStream.uiStride + uiVertexSize;
    if (uiEnd > kStream.pkBuffer->Size()) {
      std::fprintf(stderr, "d3d9: vertices %u..%u lie past the end of stream %u\n", uiFirst, uiLast, uiStream);
      return false;
    }
    return true;
  };
  if (m_kState.pkDeclaration) {
    for (uint32_t uiStream = 0; uiStream < D3D9DeviceState::kStreams; ++uiStream) {
      const uint32_t uiSize = m_kState.pkDeclaration->StreamSize(uiStream);
      // Streams that the declaration does not read have size 0 and may stay unbound.
      if (uiSize > 0 && !check(uiStream, uiSize)) return D3DERR_INVALIDCALL;
    }
    return D3D_OK;
  }
  // A vertex format describes one stream, so only stream 0 is looked at.
  return check(0, D3D9FvfSize(m_kState.uiFVF)) ? D3D_OK : D3DERR_INVALIDCALL;
}

void IDirect3DDevice9::MarkDrawn(uint32_t uiFirst, uint32_t uiLast) {
  for (const D3D9StreamSource& kStream : m_kState.akStreams) {
    if (!kStream.pkBuffer) continue;
    // Turns a vertex range into bytes, with the end not included: at offset 0 and stride 32,
    // vertices 4 to 7 become bytes 128 to 256. Bound streams are marked whether or not the layout
    // reads them.
    MarkDrawn(*kStream.pkBuffer, kStream.uiOffset + uiFirst * kStream.uiStride,
              kStream.uiOffset + (uiLast + 1) * kStream.uiStride);
  }
}

void IDirect3DDevice9::MarkDrawn(D3D9Buffer& kBuffer, uint32_t uiBegin, uint32_t uiEnd) {
  // The test must come before the mark is made. It puts a buffer on the list once a frame, however
  // many draws or streams use it.
  if (!kBuffer.HasDrawn()) m_kDrawnBuffers.push_back(&kBuffer);
  kBuffer.MarkDrawn(uiBegin, uiEnd);
}

namespace {

// Every index of a draw checked against its vertex range, and the lowest and
// highest vertex it reaches; read at the index size known when compiled, as
// a draw of a skinned model has thousands.
template <typename Index>
bool RangeOfIndices(const uint8_t* pucIndices, uint32_t uiIndexCount, const D3D9DrawCall& kDraw, uint32_t& uiLowest,
                    uint32_t& uiHighest) {
  // Start values that the first index replaces. They stay as they are when there are no indices.
  uiLowest = UINT32_MAX;
  uiHighest = 0;
  for (uint32_t i = 0; i < uiIndexCount; ++i) {
    Index uiRead = 0;
    // Copied byte by byte, so the data need not be aligned to the index size.
    std::memcpy(&uiRead, pucIndices + static_cast<size_t>(i) * sizeof(Index), sizeof(Index));
    const uint32_t uiIndex = uiRead;
    // The base is added in 64 bits and may be negative: index 10 with base -4 reaches vertex 6,
    // while index 2 would reach -2 and is refused below.
    const int64_t iVertex = static_cast<int64_t>(kDraw.iBaseVertex) + uiIndex;
    // The first comparison keeps the subtraction from wrapping, and subtracting avoids the sum
    // uiMinIndex + uiNumVertices, which could overflow. With a minimum of 100 and 50 vertices,
    // indices 100 to 149 pass.
    if (uiIndex < kDraw.uiMinIndex || uiIndex - kDraw.uiMinIndex >= kDraw.uiNumVertices || iVertex < 0 ||
        iVertex > UINT32_MAX) {
      std::fprintf(stderr, "d3d9: index %u outside the %u vertices from %u (base %d)\n", uiIndex,
                   kDraw.uiNumVertices, kDraw.uiMinIndex, kDraw.iBaseVertex);
      return false;
    }
    uiLowest = std::min(uiLowest, static_cast<uint32_t>(iVertex));
    uiHighest = std::max(uiHighest, static_cast<uint32_t>(iVertex));
  }
  return true;
}

}  // namespace

// Finds the lowest and highest vertex that an indexed draw reaches, base included, and refuses
// indices outside the range the caller promised. DrawIndexedPrimitive needs both numbers to check
// and mark the streams.
HRESULT IDirect3DDevice9::IndexRange(const D3D9DrawCall& kDraw, uint32_t uiIndexCount, uint32_t& uiLowest,
                                     uint32_t& uiHighest) const {
  const IDirect3DIndexBuffer9* pkIndices = m_kState.pkIndices;
  if (!pkIndices || pkIndices->IsLocked()) return D3DERR_INVALIDCALL;
  const bool bWide = pkIndices->Format() == D3DFMT_INDEX32;
  const uint32_t uiIndexBytes = bWide ? 4 : 2;
  // Compared in indices, not bytes: 600 bytes of 16-bit indices hold 300, so a start of 297 with 3
  // indices just fits.
  if (static_cast<uint64_t>(kDraw.uiStartIndex) + uiIndexCount > pkIndices->Size() / uiIndexBytes) {
    std::fprintf(stderr, "d3d9: indices %u..+%u lie past the end of the index buffer\n", kDraw.uiStartIndex,
                 uiIndexCount);
    return D3DERR_INVALIDCALL;
  }
  // The range's lowest and highest index decide it; only a refused draw
  // walks its indices, to name the first outside.
  if (uiIndexCount > 0) {
    const auto [uiMin, uiMax] = pkIndices->Bounds(kDraw.uiStartIndex, uiIndexCount);
    const int64_t iLowest = static_cast<int64_t>(kDraw.iBaseVertex) + uiMin;
    const int64_t iHighest = static_cast<int64_t>(kDraw.iBaseVertex) + uiMax;
    // The same conditions as in RangeOfIndices, applied to the two extremes. If both pass, each
    // index between them passes too, so the two tests must be changed together.
    if (uiMin >= kDraw.uiMinIndex && uiMax - kDraw.uiMinIndex < kDraw.uiNumVertices && iLowest >= 0 &&
        iHighest <= UINT32_MAX) {
      uiLowest = static_cast<uint32_t>(iLowest);
      uiHighest = static_cast<uint32_t>(iHighest);
      return D3D_OK;
    }
  }
  // The start is counted in indices, so it is scaled by the index size to reach the first byte.
  const uint8_t* pucIndices = pkIndices->Data() + static_cast<size_t>(kDraw.uiStartIndex) * uiIndexBytes;
  const bool bInRange = bWide ? RangeOfIndices<uint32_t>(pucIndices, uiIndexCount, kDraw, uiLowest, uiHighest)
                              : RangeOfIndices<uint16_t>(pucIndices, uiIndexCount, kDraw, uiLowest, uiHighest);
  return bInRange ? D3D_OK : D3DERR_INVALIDCALL;
}

HRESULT IDirect3DDevice9::DrawPrimitive(uint32_t uiType, uint32_t uiStartVertex, uint32_t uiCount) {
  const auto kCall = CallLock();
  D3D9DrawCall kDraw;
  kDraw.uiPrimitiveType = uiType;
  kDraw.uiPrimitiveCount = uiCount;
  kDraw.uiStartVertex = uiStartVertex;
  // The draw points at the live state and does not copy it, so a backend that keeps the draw after
  // OnDraw would see later changes.
  kDraw.pkState = &m_kState;
  const uint32_t uiVertices = D3D9PrimitiveVertexCount(uiType, uiCount);
  HRESULT hr = CheckDraw(kDraw, uiVertices);
  // The last vertex is included: two triangles of a list starting at vertex 30 use 6 vertices, 30
  // to 35.
  if (SUCCEEDED(hr)) hr = CheckStreams(uiStartVertex, uiStartVertex + uiVertices - 1);
  // The checks run on a lost device as well, so an invalid draw still fails. A valid one succeeds
  // without being marked or reported.
  if (FAILED(hr) || !IsOperational()) return hr;
  MarkDrawn(uiStartVertex, uiStartVertex + uiVertices - 1);
  m_spBackend->OnCall("DrawPrimitive", {uiType, uiStartVertex, uiCount});
  m_spBackend->OnDraw(kDraw);
  return D3D_OK;
}

HRESULT IDirect3DDevice9::DrawIndexedPrimitive(uint32_t uiType, int32_t iBaseVertex, uint32_t uiMinIndex,
                                               uint32_t uiNumVertices, uint32_t uiStartIndex, uint32_t uiCount) {
  const auto kCall = CallLock();
  D3D9DrawCall kDraw;
  kDraw.uiPrimitiveType = uiType;
  kDraw.uiPrimitiveCount = uiCount;
  kDraw.bIndexed = true;
  kDraw.iBaseVertex = iBaseVertex;
  kDraw.uiMinIndex = uiMinIndex;
  kDraw.uiNumVertices = uiNumVertices;
  kDraw.uiStartIndex = uiStartIndex;
  kDraw.pkState = &m_kState;
  // For an indexed draw this is the number of indices to read, not the number of vertices in the
  // buffer.
  const uint32_t uiIndexCount = D3D9PrimitiveVertexCount(uiType, uiCount);
  uint32_t uiLowest = 0, uiHighest = 0;
  HRESULT hr = CheckDraw(kDraw, uiIndexCount);
  // The order is fixed: CheckDraw rules out a count of 0, IndexRange finds the vertices reached,
  // and CheckStreams needs those to test the buffers.
  if (SUCCEEDED(hr)) hr = IndexRange(kDraw, uiIndexCount, uiLowest, uiHighest);
  if (SUCCEEDED(hr)) hr = CheckStreams(uiLowest, uiHighest);
  if (FAILED(hr) || !IsOperational()) return hr;
  MarkDrawn(uiLowest, uiHighest);
  // The index buffer is known to be bound here, since IndexRange refuses a draw without one.
  const uint32_t uiIndexBytes = m_kState.pkIndices->Format() == D3DFMT_INDEX32 ? 4 : 2;
  // Start 6 with 36 indices of 2 bytes marks bytes 12 to 84, the end not included.
  MarkDrawn(*m_kState.pkIndices, uiStartIndex * uiIndexBytes, (uiStartIndex + uiIndexCount) * uiIndexBytes);
  // The base may be negative and is logged as its unsigned bit pattern, so -1 appears as
  // 0xFFFFFFFF.
  m_spBackend->OnCall("DrawIndexedPrimitive", {uiType, static_cast<uint32_t>(iBaseVertex), uiMinIndex,
                                                uiNumVertices, uiStartIndex, uiCount});
  m_spBackend->OnDraw(kDraw);
  return D3D_OK;
}

// Draws from the caller's memory, so no bound buffer is checked or marked as drawn. The length of
// that memory is not known here, and the caller must supply enough vertices.
HRESULT IDirect3DDevice9::DrawPrimitiveUP(uint32_t uiType, uint32_t uiCount, const void* pvVertices,
                                          uint32_t uiStride) {
  const auto kCall = CallLock();
  D3D9DrawCall kDraw;
  kDraw.uiPrimitiveType = uiType;
  kDraw.uiPrimitiveCount = uiCount;
  kDraw.pvUserVertices = pvVertices;
  kDraw.uiUserStride = uiStride;
  kDraw.pkState = &m_kState;
  HRESULT hr = CheckDraw(kDraw, D3D9PrimitiveVertexCount(uiType, uiCount));
  // User memory takes the place of stream 0, so the size of that stream is the least stride
  // allowed.
  const uint32_t uiVertexSize =
      m_kState.pkDeclaration ? m_kState.pkDeclaration->StreamSize(0) : D3D9FvfSize(m_kState.uiFVF);
  if (SUCCEEDED(hr) && (!pvVertices || uiStride < uiVertexSize)) hr = D3DERR_INVALIDCALL;
  // A refused draw returns here and leaves stream 0 bound.
  if (FAILED(hr)) return hr;
  // Loss skips just the backend. The unbinding below still happens, so the state ends up the same
  // as on a working device.
  if (IsOperational()) {
    m_spBackend->OnCall("DrawPrimitiveUP", {uiType, uiCount, uiStride});
    m_spBackend->OnDraw(kDraw);
  }
  // Direct3D leaves stream 0 unbound after a draw from user memory.
  D3D9StreamSource& kStream = m_kState.akStreams[0];
  // Released through Rebind before the slot is overwritten, so the buffer's reference is not lost.
  Rebind<IDirect3DVertexBuffer9>(kStream.pkBuffer, nullptr);
  kStream = D3D9StreamSource();
  return D3D_OK;
}

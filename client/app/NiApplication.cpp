/*
 * Runs the application: it owns the window, renderer, input system, scene and camera, and drives
 * the frames. MainLoop repeats Process, which handles one message or, when none waits, calls
 * OnIdle. OnIdle asks MeasureTime whether a frame is due and, if so, updates, culls, renders and
 * displays in that order. The window must exist before CreateRenderer, and the renderer before
 * CreateInputSystem, because each passes the earlier one on. A message queue of its own keeps keys
 * behind mouse clicks that still wait for a frame.
 */
#include "client/app/NiApplication.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "client/app/DeviceSelection.h"
#include "client/app/NiAppCommandLine.h"
#include "client/app/NiDI8InputSystem.h"
#include "client/app/NiFrameRateDisplay.h"
#include "client/app/NiInputStatus.h"
#include "client/app/QdError.h"
#include "client/world/camera/CameraSeams.h"
#include "base/log/ElapsedTimeLog.h"
#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/memory/TSingleton.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiDevImageConverter.h"
#include "engine/scene/NiDrawScene.h"
#include "engine/scene/NiMaterial.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiPath.h"
#include "engine/system/NiSystemClock.h"
#include "platform/ime/EditControl.h"
#include "platform/win32/Clock.h"
#include "platform/win32/ThreadControl.h"
#include "platform/win32/User32.h"
#include "xui/manager/CCSIME.h"

NiApplication* NiApplication::ms_pkApplication = nullptr;
HINSTANCE NiApplication::ms_hInstance = nullptr;

namespace {

constexpr int kApplicationAssertChannel = 16;
constexpr int64_t kTicksPerSecond = 1000000;
constexpr size_t kMediaNameSize = 260;
constexpr uint32_t kApplicationWindowStyle = 0x10C00000;

// Null means the system's performance counter; SetClock puts another source in its place.
NiApplication::ClockFunction& ApplicationClock() {
  static NiApplication::ClockFunction pfnClock = nullptr;
  return pfnClock;
}

int64_t SystemMicroseconds() {
  static const int64_t llFrequency = win32::QueryPerformanceFrequency();
  const int64_t llCounter = win32::QueryPerformanceCounter();
  // Whole seconds and the remainder are converted apart, because the counter times 1000000 would
  // overflow 64 bits after about eleven days at 10 MHz. At that frequency a counter of 25000007
  // gives 2000000 + 500000 = 2500000.
  return llCounter / llFrequency * kTicksPerSecond + llCounter % llFrequency * kTicksPerSecond / llFrequency;
}

char* MediaFolder() {
  static char acFolder[kMediaNameSize] = "./../../Data/";
  return acFolder;
}

bool IsMouseButtonMessage(uint32_t uiMessage) {
  switch (uiMessage) {
    case win32::WM_LBUTTONDOWN:
    case win32::WM_LBUTTONUP:
    case win32::WM_RBUTTONDOWN:
    case win32::WM_RBUTTONUP:
    case win32::WM_MBUTTONDOWN:
    case win32::WM_MBUTTONUP:
      return true;
    default:
      return false;
  }
}

bool IsKeyboardMessage(uint32_t uiMessage) {
  switch (uiMessage) {
    case win32::WM_KEYDOWN:
    case win32::WM_KEYUP:
    case win32::WM_CHAR:
    case win32::WM_SYSKEYDOWN:
    case win32::WM_SYSKEYUP:
    case win32::WM_SYSCHAR:
      return true;
    default:
      return false;
  }
}

}  // namespace

// A bit depth of 0 means windowed, any other full screen. The culler receives the visible array's
// raw pointer, so the array must be built first and outlive it. No window or renderer is created
// yet.
NiApplication::NiApplication(const char* pcCaption, uint32_t uiWidth, uint32_t uiHeight, uint32_t uiMenuID,
                             uint32_t uiStatusPanes, uint32_t uiBitDepth)
    : m_pkAppWindow(std::make_unique<NiAppWindow>(pcCaption, uiWidth, uiHeight, uiStatusPanes, kApplicationWindowStyle)),
      m_uiMenuID(uiMenuID),
      m_bFullscreen(uiBitDepth != 0),
      m_uiBitDepth(uiBitDepth),
      m_spVisible(std::make_unique<NiVisibleArray>(1024, 1024)),
      m_spCuller(std::make_unique<NiCullingProcess>(m_spVisible.get())) {
  NiBaseImageConverter::SetImageConverter(new NiDevImageConverter);
  // From here on the window procedure forwards messages to this object.
  ms_pkApplication = this;
}

NiApplication::~NiApplication() {
  // Puts the base converter back in place of the one the constructor installed.
  NiBaseImageConverter::SetImageConverter(new NiBaseImageConverter);
  NiAppCommandLine::DestroyCommand();
  m_pkAppWindow.reset();
  ms_pkApplication = nullptr;
  delete m_pkFrameRate;
}

void NiApplication::SetClock(ClockFunction pfnClock) { ApplicationClock() = pfnClock; }

int64_t NiApplication::Now() { return ApplicationClock() ? ApplicationClock()() : SystemMicroseconds(); }

// Takes ownership of the display. The same pointer again is ignored, since deleting the old one
// would delete the new one too.
void NiApplication::SetFrameRateDisplay(NiFrameRateDisplay* pkDisplay) {
  if (m_pkFrameRate == pkDisplay) return;
  // Takes the old display's elements off the screen list while the display can still name them.
  // The new one starts disabled.
  EnableFrameRate(false);
  delete m_pkFrameRate;
  m_pkFrameRate = pkDisplay;
}

// Without a display nothing changes, not even the flag. The comparison with the current flag keeps
// the elements from being listed twice.
void NiApplication::EnableFrameRate(bool bEnable) {
  if (!m_pkFrameRate) return;
  if (bEnable != m_bFrameRateEnabled) {
    NiScreenElements* pkElement = m_pkFrameRate->GetElements();
    if (bEnable && pkElement) {
      m_kScreenElements.emplace_back(pkElement);
    } else {
      for (auto kIt = m_kScreenElements.begin(); kIt != m_kScreenElements.end(); ++kIt) {
        if (*kIt == pkElement) {
          m_kScreenElements.erase(kIt);
          break;
        }
      }
    }
  }
  m_bFrameRateEnabled = bEnable;
}

bool NiApplication::Initialize() { return CreateRenderer(); }

// The renderer is released last, after the screen items, input system, scene and camera that were
// used with it.
void NiApplication::Terminate() {
  if (m_pkFrameRate) {
    m_pkFrameRate->Release();
    delete m_pkFrameRate;
    m_pkFrameRate = nullptr;
  }
  m_kScreenElements.clear();
  m_kScreenTextures.clear();
  m_spInputSystem = nullptr;
  m_spScene = nullptr;
  m_spCamera = nullptr;
  m_spRenderer = nullptr;
}

uint32_t NiApplication::UpdateInput() {
  if (!m_spInputSystem) return 0;
  const uint32_t uiResult = m_spInputSystem->GetMode() == NiInputSystem::MAPPED ? m_spInputSystem->UpdateActionMap()
                                                                                 : m_spInputSystem->UpdateAllDevices();
  // A lost device is handled at once, but the caller still gets the lost status for this update.
  if (uiResult == NiInputStatus::DEVICE_LOST) m_spInputSystem->HandleDeviceChanges();
  return uiResult;
}

void NiApplication::OnIdle() {
  // No frame is due yet, so nothing is touched and Process sees that no frame ran.
  if (!MeasureTime()) return;
  ResetFrameTimings();
  BeginUpdate();
  UpdateFrame();
  EndUpdate();
  BeginFrame();
  RenderFrame();
  EndFrame();
  DisplayFrame();
  OnFrameEnd();
  ++m_iFrameCount;
}

// The End methods add to these sums, so they must start at zero for each frame.
void NiApplication::ResetFrameTimings() {
  m_fUpdateTime = 0.0f;
  m_fCullTime = 0.0f;
  m_fRenderTime = 0.0f;
}

void NiApplication::BeginFrame() {
  if (m_spRenderer) m_spRenderer->BeginFrame();
}

void NiApplication::EndFrame() {
  if (m_spRenderer) m_spRenderer->EndFrame();
}

void NiApplication::DisplayFrame() {
  if (m_spRenderer) m_spRenderer->DisplayFrame();
}

// A phase starts only when none is open; the failed check is logged.
#define NI_APPLICATION_BEGIN_PHASE(stamp, function)                                                              \
  if ((stamp) != 0.0f)                                                                                           \
    NiLogger(kApplicationAssertChannel, "[ASSERT](%s-%d) " #stamp " == 0.0f\n", function, __LINE__);             \
  (stamp) = NiSystemSeconds()

// A stamp of 0 marks a closed phase. Beginning one that is still open logs the failed check and
// restarts its time, so every Begin needs its End.
void NiApplication::BeginUpdate() { NI_APPLICATION_BEGIN_PHASE(m_fBeginUpdate, "NiApplication::BeginUpdate"); }
void NiApplication::BeginCull() { NI_APPLICATION_BEGIN_PHASE(m_fBeginCull, "NiApplication::BeginCull"); }
void NiApplication::BeginRender() { NI_APPLICATION_BEGIN_PHASE(m_fBeginRender, "NiApplication::BeginRender"); }

#undef NI_APPLICATION_BEGIN_PHASE

void NiApplication::EndUpdate() {
  // Adds rather than assigns, so a phase opened several times in one frame is counted in full.
  m_fUpdateTime += NiSystemSeconds() - m_fBeginUpdate;
  m_fBeginUpdate = 0.0f;
}

void NiApplication::EndCull() {
  m_fCullTime += NiSystemSeconds() - m_fBeginCull;
  m_fBeginCull = 0.0f;
}

void NiApplication::EndRender() {
  m_fRenderTime += NiSystemSeconds() - m_fBeginRender;
  m_fBeginRender = 0.0f;
}

void NiApplication::UpdateFrame() {
  // Devices are read first so that ProcessInput works on this frame's state.
  UpdateInput();
  ProcessInput();
  if (m_pkFrameRate && m_bFrameRateEnabled) {
    m_pkFrameRate->TakeSample();
    m_pkFrameRate->Update();
  }
  // Without a measured frame the time would be zero, and the division is skipped.
  if (m_llFrameTicks != 0) m_fFrameRate = 1.0f / GetFrameTime();
}

// Fills the visible array that RenderFrame draws right afterwards; its time is counted as culling,
// not rendering.
void NiApplication::CullFrame() {
  BeginCull();
  NiCullIntoVisibleSet(m_spCamera, m_spScene, *m_spCuller, *m_spVisible, true);
  EndCull();
}

// Everything is drawn between the opening and closing of the default target group, which is
// cleared on opening. The scene comes first, then the screen items, then the user interface, each
// over the one before. The user interface is drawn after EndRender, so its time is not part of the
// render time.
void NiApplication::RenderFrame() {
  if (m_spRenderer)
    m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderer->GetDefaultRenderTargetGroup(),
                                              NiDX9Renderer::CLEAR_BACKBUFFER | NiDX9Renderer::CLEAR_STENCIL |
                                                  NiDX9Renderer::CLEAR_ZBUFFER);
  CullFrame();
  BeginRender();
  if (m_spCamera) NiDrawVisibleSet(m_spCamera, *m_spVisible);
  RenderScreenItems();
  EndRender();
  RenderUserInterface();
  if (m_spRenderer) m_spRenderer->EndUsingRenderTargetGroup();
}

void NiApplication::RenderScreenItems() {
  if (!m_spRenderer) return;
  m_spRenderer->SetScreenSpaceCameraData(nullptr);
  // Elements are drawn before textures, so a texture covers an element at the same place.
  for (const NiPointer<NiScreenElements>& spElement : m_kScreenElements) {
    if (spElement) spElement->RenderImmediate(m_spRenderer);
  }
  for (const NiPointer<NiScreenTexture>& spTexture : m_kScreenTextures) {
    if (spTexture) spTexture->Draw(m_spRenderer);
  }
}

bool NiApplication::OnResize(int32_t iWidth, int32_t iHeight, uint32_t uiSizeType, HWND) {
  m_pkAppWindow->SetWidth(static_cast<uint32_t>(iWidth));
  m_pkAppWindow->SetHeight(static_cast<uint32_t>(iHeight));
  // WM_SIZE gives 1 for minimized, 0 for restored and 2 for maximized, so the lowest bit separates
  // the first. While it is set, FramePeriodTicks slows the frames to one a second.
  m_bMinimized = (uiSizeType & 1) != 0;
  return true;
}

bool NiApplication::OnWindowDestroy(HWND, bool) { return false; }

bool NiApplication::OnDefault(const EventRecord* pkRecord) {
  if (pkRecord && pkRecord->uiMessage == win32::WM_NCACTIVATE) OnActivate(pkRecord->wParam != 0);
  // False even after an activation change, so that default processing still follows.
  return false;
}

bool NiApplication::CreateScene() {
  m_spScene = new NiNode;
  return true;
}

bool NiApplication::CreateCamera() {
  m_spCamera = new NiCamera;
  if (!m_spCamera) NiLogger(kApplicationAssertChannel, "[ASSERT](%s-%d) m_spCamera\n", "NiApplication::CreateCamera", __LINE__);
  // Half of a 20 degree vertical angle: tan(10°) is about 0.176, and the 4:3 shape makes the right
  // edge about 0.235. AdjustCameraAspectRatio can fit this to the real target later.
  const float fTop = std::tan(20.0f * 3.14159265f / 180.0f / 2.0f);
  const float fRight = fTop * 4.0f / 3.0f;
  const NiViewFrustum kFrustum(-fRight, fRight, fTop, -fTop, 1.0f, 5000.0f, false);
  m_spCamera->SetViewFrustum(kFrustum);
  m_spCamera->SetViewPort(NiViewport(0.0f, 1.0f, 1.0f, 0.0f));
  // Camera code outside this class reads the same starting frustum from here.
  CameraFrustum() = kFrustum;
  return true;
}

// Uses the window's handle and the client size recorded while fitting it, so the main window has
// to be created first. The command-line switches must be applied before this too, because their
// flags are passed on here.
bool NiApplication::CreateRenderer() {
  NiMaterial::SetDefaultWorkingDirectory(ConvertMediaFilename("Shader\\Generated"));
  HWND hDeviceWindow = GetDeviceWindowReference();
  bool bVerticalSync = true;
  m_spRenderer = SelectAndCreateRenderer(GetWindowReference(), hDeviceWindow, m_bShowAllDevices, m_uiBitDepth,
                                         m_pkAppWindow->GetParentWidth(), m_pkAppWindow->GetParentHeight(), 0,
                                         m_bStencil, m_bMultiThread, m_bRefRast, m_bSWVertex, m_bNVPerfHUD,
                                         m_bFullscreen, bVerticalSync);
  if (!m_spRenderer) return false;
  m_spRenderer->SetBackgroundColor(NiColor(0.5f, 0.5f, 0.5f));
  return true;
}

// The caller owns the returned object; CreateInputSystem holds it in a unique_ptr until the system
// is made.
NiInputSystem::CreateParams* NiApplication::GetInputSystemCreateParams() {
  auto* pkParams = new NiDI8InputSystem::DI8CreateParams;
  pkParams->SetRenderer(m_spRenderer);
  pkParams->SetKeyboardUsage(0x90000000);
  pkParams->SetMouseUsage(m_bAlternateMouse ? 0x50000000 : 0x90000000);
  pkParams->SetGamePadUsage(2);
  pkParams->SetAxisRange(-100, 100);
  pkParams->SetInstance(GetInstanceHandle());
  pkParams->SetWindow(GetWindowReference());
  return pkParams;
}

// A mouse and a keyboard are required, and failing to open either fails the call. Enumeration must
// have finished before any device is opened.
bool NiApplication::CreateInputSystem() {
  std::unique_ptr<NiInputSystem::CreateParams> spParams(GetInputSystemCreateParams());
  m_spInputSystem = NiInputSystem::Create(spParams.get());
  if (!m_spInputSystem) {
    QdError("NiApplication::CreateInputSystem", "CreateInputSystem: Creation failed.");
    return false;
  }
  const uint32_t uiStatus = m_spInputSystem->CheckEnumerationStatus();
  if (uiStatus == NiInputStatus::ENUMERATION_NOT_DONE) {
    NiLogger(kApplicationAssertChannel, "[ASSERT](%s-%d) !\"EnumerateDevices failed?\"\n",
             "NiApplication::CreateInputSystem", __LINE__);
    return false;
  }
  if (uiStatus == NiInputStatus::ENUMERATION_CHECK_FAILED) {
    NiLogger(kApplicationAssertChannel, "[ASSERT](%s-%d) !\"CheckEnumerationStatus> FAILED!\"\n",
             "NiApplication::CreateInputSystem", __LINE__);
    return false;
  }
  if (!m_spInputSystem->OpenMouse() || !m_spInputSystem->OpenKeyboard()) {
    QdError("NiApplication::CreateInputSystem", "CreateInputSystem: Mouse or keyboard failed to open.");
    return false;
  }
  Kt::ElapsedTimeLog kTimer(&Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance(), 3,
                            L"NiApplication::CreateInputSystem", __LINE__, 0);
  // Game pads are optional: the result of opening each place is ignored.
  for (uint32_t i = 0; i < NiInputSystem::MAX_GAMEPADS; ++i) m_spInputSystem->OpenGamePad(i, 0);
  return true;
}

uint32_t NiApplication::ConfigureInputDevices() {
  return m_spInputSystem ? m_spInputSystem->ConfigureDevices() : 0;
}

// Converts the shortest frame period to microsecond ticks, rounded to the nearest: a limit of 60
// frames gives 16667.
int64_t NiApplication::FramePeriodTicks() const {
  if (m_bMinimized) return kTicksPerSecond;
  return static_cast<int64_t>(std::llround(static_cast<double>(m_fMinFramePeriod) * kTicksPerSecond));
}

// Adds the time since the last call and tells whether a frame is due. A negative last reading
// means that the clock has not started, so the first call only sets the starting point.
bool NiApplication::MeasureTime() {
  const int64_t llNow = Now();
  if (m_llLastTicks < 0) {
    m_llLastTicks = llNow;
    m_llAccumTicks = 0;
    m_iFrameCount = 0;
  }
  m_llCurrentTicks = llNow;
  int64_t llDelta = m_llCurrentTicks - m_llLastTicks;
  // A frame that is due takes the input that waits: the keys held behind a
  // mouse button go on after it.
  if (m_bNVPerfHUD && llDelta == 0) {
    // With this switch on, a clock that stands still does not stop the frames; the tick counts
    // keep their values.
    m_bButtonWaits = false;
    m_bFrameRan = true;
    return true;
  }
  // A clock that went back counts as no time, and measuring goes on from the lower reading.
  if (llDelta < 0) llDelta = 0;
  m_llLastTicks = m_llCurrentTicks;
  m_llAccumTicks += llDelta;
  // With a period of 16667 and the last frame at 100000, a sum of 110000 is too early. At 117000
  // the frame runs with 17000 frame ticks, and the next is due at 133667: the overrun is not
  // carried over.
  if (m_llAccumTicks < m_llLastFrameTicks + FramePeriodTicks()) return false;
  m_llFrameTicks = m_llAccumTicks - m_llLastFrameTicks;
  m_llLastFrameTicks = m_llAccumTicks;
  m_bButtonWaits = false;
  m_bFrameRan = true;
  return true;
}

// Averages the rate over a whole interval of calls: 30 frames in 500000 ticks give 60. If no time
// has passed since the interval began, the old rate stays.
void NiApplication::UpdateMetrics() {
  if (--m_iMetricsCountdown != 0) return;
  if (m_llAccumTicks <= 0) {
    m_fFrameRate = 0.0f;
  } else if (m_llAccumTicks > m_llMetricsStartTicks) {
    m_fFrameRate = static_cast<float>(m_iFrameCount - m_iMetricsStartFrame) / Seconds(m_llAccumTicks - m_llMetricsStartTicks);
  }
  m_iMetricsCountdown = m_iMetricsInterval;
  m_llMetricsStartTicks = m_llAccumTicks;
  m_iMetricsStartFrame = m_iFrameCount;
}

// One turn of the loop; it returns false only for WM_QUIT.
bool NiApplication::Process() {
  win32::MSG kMessage;
  if (!NextMessage(kMessage)) {
    // The pump never blocks: between frames the loop spins. A turn that ran
    // no frame lets another ready thread have the processor first.
    NiApplication* pkIdle = ms_pkApplication;
    if (pkIdle) {
      // Cleared first so that the flag afterwards tells whether this very turn ran a frame.
      pkIdle->m_bFrameRan = false;
      pkIdle->OnIdle();
    }
    if (!pkIdle || !pkIdle->m_bFrameRan) win32::SwitchToThread();
    return true;
  }
  // Tested before the holding below, so a quit message just taken from the system is never put
  // aside.
  if (kMessage.message == win32::WM_QUIT) return false;
  // The mouse reaches the window library only in the frame, the keys as
  // they are dispatched: a key typed behind the click that gives an edit the
  // keyboard would overtake the click. It waits for the frame, and so does
  // all that came after it, to keep the order.
  if (m_bButtonWaits && (IsKeyboardMessage(kMessage.message) || !m_kHeldMessages.empty())) {
    // After a click, a mouse move still passes while nothing is held. Once a key is held, a later
    // move queues behind it, and both come out in that order after the frame.
    m_kHeldMessages.push_back(kMessage);
    return true;
  }
  // Set for the release as well as the press; MeasureTime clears it when a frame is due.
  if (IsMouseButtonMessage(kMessage.message)) m_bButtonWaits = true;
  win32::TranslateMessage(&kMessage);
  win32::DispatchMessageW(&kMessage);
  PumpHiddenEdits();
  return true;
}

bool NiApplication::NextMessage(win32::MSG& kMessage) {
  // Held messages come before new ones, but only while no click waits. A held click sets the flag
  // again when dispatched, so the messages behind it wait for another frame.
  if (!m_bButtonWaits && !m_kHeldMessages.empty()) {
    kMessage = m_kHeldMessages.front();
    m_kHeldMessages.pop_front();
    return true;
  }
  return win32::PeekMessageW(&kMessage, nullptr, 0, 0, win32::PM_REMOVE);
}

// The text input's hidden edit controls are windows of this loop too: the
// keys the main window routed to them become their characters here.
void NiApplication::PumpHiddenEdits() {
  // Either input object may have no control yet, and is then passed over.
  for (CS::CCSIME* pkIme : {&CS::CCSIME::SingleLine(), &CS::CCSIME::MultiLine()}) {
    if (ime::EditControl* pkControl = pkIme->Control()) pkControl->Pump();
  }
}

void NiApplication::MainLoop() {
  while (Process()) {
  }
}

// Posts the message directly, so the question asked on WM_CLOSE is bypassed; the window procedure
// answers it with the quit message.
void NiApplication::QuitApplication() { win32::PostMessageW(GetWindowReference(), win32::WM_DESTROY, 0, 0); }

void NiApplication::SetMaxFrameRate(float fRate) { m_fMinFramePeriod = fRate < 0.00001f ? 0.00001f : 1.0f / fRate; }

void NiApplication::AdjustCameraAspectRatio(NiCamera* pkCamera) {
  if (!m_spRenderer) {
    NiLogger(kApplicationAssertChannel, "[ASSERT](%s-%d) m_spRenderer\n", "NiApplication::AdjustCameraAspectRatio",
             __LINE__);
    return;
  }
  NiRenderTargetGroup* pkGroup = m_spRenderer->GetDefaultRenderTargetGroup();
  // A target without height has no aspect ratio; the camera then keeps the one it has.
  if (!pkCamera || !pkGroup || pkGroup->GetHeight(0) == 0) return;
  pkCamera->AdjustAspectRatio(static_cast<float>(pkGroup->GetWidth(0)) / static_cast<float>(pkGroup->GetHeight(0)),
                              false);
}

// Returns one static buffer, so the next call overwrites the result: copy it to keep it. A null
// name gives the media folder alone, and a path longer than 259 characters is cut.
const char* NiApplication::ConvertMediaFilename(const char* pcName) {
  static char acConverted[kMediaNameSize];
  const std::string kPath = std::string(MediaFolder()) + (pcName ? pcName : "");
  const size_t uiLength = std::min(kPath.size(), sizeof acConverted - 1);
  std::memcpy(acConverted, kPath.data(), uiLength);
  acConverted[uiLength] = '\0';
  NiPath::UnifySeparators(acConverted);
  return acConverted;
}

void NiApplication::HideCursor() { win32::SetCursor(0); }

void NiApplication::ShowCursor() { win32::ShowCursor(true); }

// Does nothing unless the command line object was created before. Each switch found is marked
// used, so a second call finds none of them again.
void NiApplication::ApplyCommandLineSwitches() {
  NiAppCommandLine* pkCommand = NiAppCommandLine::GetCommand();
  if (!pkCommand) return;
  if (pkCommand->FindSwitch("full")) {
    m_bFullscreen = true;
    m_bShowAllDevices = false;
  }
  if (pkCommand->FindSwitch("refrast")) {
    // When this switch is present the other is not looked up and stays unused.
    m_bRefRast = true;
  } else if (pkCommand->FindSwitch("swvertex")) {
    m_bSWVertex = true;
  }
  if (pkCommand->FindSwitch("nvperf")) m_bNVPerfHUD = true;
}

#pragma once
// The engine's application frame: the main window, the renderer, camera,
// scene and input system, the frame clock and the message pump. The pump
// handles every waiting message before it runs a frame; between frames it
// waits for a message at most until the next frame is due, so an idle
// client does not spin a processor. A key that comes behind a mouse
// button's press or release waits, with all after it, for the frame that
// takes the button. The clock keeps 64-bit microseconds behind its float
// seconds, so frame times stay exact in long sessions.
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "client/app/NiAppWindow.h"
#include "client/app/NiInputSystem.h"
#include "engine/scene/NiViewFrustum.h"
#include "engine/system/NiPointer.h"
#include "platform/win32/WindowTypes.h"

class NiCamera;
class NiCullingProcess;
class NiDX9Renderer;
class NiFrameRateDisplay;
class NiNode;
class NiScreenElements;
class NiScreenTexture;
class NiVisibleArray;

class NiApplication {
 public:
  // The message record of OnDefault.
  struct EventRecord {
    HWND hWindow;
    uint32_t uiMessage;
    win32::WPARAM wParam;
    win32::LPARAM lParam;
  };
  // Monotonic microseconds; the frame clock reads it.
  using ClockFunction = int64_t (*)();

  NiApplication(const char* pcCaption, uint32_t uiWidth, uint32_t uiHeight, uint32_t uiMenuID = 0,
                uint32_t uiStatusPanes = 0, uint32_t uiBitDepth = 0);
  virtual ~NiApplication();
  NiApplication(const NiApplication&) = delete;
  NiApplication& operator=(const NiApplication&) = delete;

  virtual void EnableFrameRate(bool bEnable);
  virtual bool Initialize();
  virtual void Terminate();
  virtual void ReservedA() {}
  virtual uint32_t UpdateInput();
  virtual void ProcessInput() {}
  virtual void ReservedB() {}
  virtual void OnIdle();
  virtual void ResetFrameTimings();
  virtual void BeginFrame();
  virtual void BeginUpdate();
  virtual void EndUpdate();
  virtual void BeginCull();
  virtual void EndCull();
  virtual void BeginRender();
  virtual void EndRender();
  virtual void UpdateFrame();
  virtual void CullFrame();
  virtual void RenderFrame();
  virtual void RenderScreenItems();
  virtual void RenderUserInterface() {}
  virtual void EndFrame();
  virtual void DisplayFrame();
  virtual void ReservedC() {}
  virtual void OnFrameEnd() {}
  virtual bool OnResize(int32_t iWidth, int32_t iHeight, uint32_t uiSizeType, HWND hWindow);
  virtual bool OnWindowDestroy(HWND hWindow, bool bFlag);
  virtual bool OnDefault(const EventRecord* pkRecord);
  virtual bool IsAlternateMouse() { return m_bAlternateMouse; }
  virtual void OnActivate(bool) {}
  virtual bool CreateScene();
  virtual bool CreateCamera();
  virtual bool CreateRenderer();
  virtual bool CreateInputSystem();
  // The caller owns the parameters.
  virtual NiInputSystem::CreateParams* GetInputSystemCreateParams();
  virtual uint32_t ConfigureInputDevices();
  // Whether a frame is due now.
  virtual bool MeasureTime();
  virtual void UpdateMetrics();
  // False when the loop is to end.
  virtual bool Process();

  void MainLoop();
  // Posts WM_DESTROY to the main window; any thread.
  void QuitApplication();
  void SetMaxFrameRate(float fRate);
  void AdjustCameraAspectRatio(NiCamera* pkCamera);
  // The media folder followed by the name, separators unified; the text
  // lives in one buffer that the next call overwrites.
  static const char* ConvertMediaFilename(const char* pcName);
  static void HideCursor();
  static void ShowCursor();
  void ApplyCommandLineSwitches();

  static NiApplication* ms_pkApplication;
  // The application factory, the program's own: the new application, or
  // null when it cannot be made.
  static NiApplication* Create();
  static HINSTANCE GetInstanceHandle() { return ms_hInstance; }
  static void SetInstanceHandle(HINSTANCE hInstance) { ms_hInstance = hInstance; }
  // The frame clock's source (microseconds); null puts the system clock
  // back. For tests.
  static void SetClock(ClockFunction pfnClock);

  NiAppWindow* GetAppWindow() const { return m_pkAppWindow.get(); }
  HWND GetWindowReference() const { return m_pkAppWindow->GetWindowReference(); }
  HWND GetRenderWindowReference() const { return m_pkAppWindow->GetRenderWindowReference(); }
  // The window the devices draw or sound through: the top-level window in
  // full screen, the render window otherwise.
  HWND GetDeviceWindowReference() const {
    return m_bFullscreen ? GetWindowReference() : GetRenderWindowReference();
  }
  NiDX9Renderer* GetRenderer() const { return m_spRenderer; }
  NiInputSystem* GetInputSystem() const { return m_spInputSystem; }
  NiCamera* GetCamera() const { return m_spCamera; }
  NiNode* GetScene() const { return m_spScene; }
  NiFrameRateDisplay* GetFrameRateDisplay() const { return m_pkFrameRate; }
  void SetFrameRateDisplay(NiFrameRateDisplay* pkDisplay);
  bool GetFrameRateEnabled() const { return m_bFrameRateEnabled; }
  void SetFrameRateEnabled(bool bEnabled) { m_bFrameRateEnabled = bEnabled; }
  const std::vector<NiPointer<NiScreenElements>>& GetScreenElements() const { return m_kScreenElements; }

  float GetCurrentTime() const { return Seconds(m_llCurrentTicks); }
  float GetLastTime() const { return m_llLastTicks < 0 ? -1.0f : Seconds(m_llLastTicks); }
  float GetAccumTime() const { return Seconds(m_llAccumTicks); }
  float GetFrameTime() const { return Seconds(m_llFrameTicks); }
  float GetLastFrameTime() const { return Seconds(m_llLastFrameTicks); }
  int32_t GetFrameCount() const { return m_iFrameCount; }
  float GetFrameRate() const { return m_fFrameRate; }
  float GetMinFramePeriod() const { return m_fMinFramePeriod; }
  float GetUpdateTime() const { return m_fUpdateTime; }
  float GetCullTime() const { return m_fCullTime; }
  float GetRenderTime() const { return m_fRenderTime; }

  bool GetFullscreen() const { return m_bFullscreen; }
  void SetFullscreen(bool bOn) { m_bFullscreen = bOn; }
  bool GetPopupWindow() const { return m_bPopupWindow; }
  void SetPopupWindow(bool bOn) { m_bPopupWindow = bOn; }
  bool GetStencil() const { return m_bStencil; }
  void SetStencil(bool bOn) { m_bStencil = bOn; }
  bool GetShowAllDevices() const { return m_bShowAllDevices; }
  void SetShowAllDevices(bool bOn) { m_bShowAllDevices = bOn; }
  bool GetMultiThread() const { return m_bMultiThread; }
  void SetMultiThread(bool bOn) { m_bMultiThread = bOn; }
  uint32_t GetBitDepth() const { return m_uiBitDepth; }
  bool GetRefRast() const { return m_bRefRast; }
  bool GetSWVertex() const { return m_bSWVertex; }
  bool GetNVPerfHUD() const { return m_bNVPerfHUD; }
  void SetNVPerfHUD(bool bOn) { m_bNVPerfHUD = bOn; }
  bool GetMinimized() const { return m_bMinimized; }
  bool GetQuitting() const { return m_bQuitting; }
  void SetQuitting(bool bOn) { m_bQuitting = bOn; }
  void SetAlternateMouse(bool bOn) { m_bAlternateMouse = bOn; }
  // Set once the start-up work has run, cleared when shut-down begins.
  bool IsInitialized() const { return m_bInitialized; }
  void SetInitialized(bool bDone) { m_bInitialized = bDone; }

 protected:
  NiPointer<NiNode> m_spScene;
  NiPointer<NiCamera> m_spCamera;
  NiPointer<NiDX9Renderer> m_spRenderer;
  NiInputSystemPtr m_spInputSystem;
  std::vector<NiPointer<NiScreenElements>> m_kScreenElements;
  std::vector<NiPointer<NiScreenTexture>> m_kScreenTextures;
  std::unique_ptr<NiAppWindow> m_pkAppWindow;
  uint32_t m_uiMenuID;
  bool m_bFullscreen;
  std::atomic<bool> m_bInitialized{false};
  bool m_bPopupWindow = false;
  bool m_bStencil = false;
  bool m_bShowAllDevices = false;
  bool m_bMultiThread = true;
  uint32_t m_uiBitDepth;
  NiFrameRateDisplay* m_pkFrameRate = nullptr;
  bool m_bFrameRateEnabled = false;
  int32_t m_iMetricsInterval = 30;
  int32_t m_iMetricsCountdown = 1;
  int32_t m_iFrameCount = 0;
  float m_fFrameRate = 0.0f;
  int64_t m_llMetricsStartTicks = 0;
  int32_t m_iMetricsStartFrame = 0;
  float m_fCullTime = 0.0f;
  float m_fRenderTime = 0.0f;
  float m_fUpdateTime = 0.0f;
  float m_fBeginUpdate = 0.0f;
  float m_fBeginCull = 0.0f;
  float m_fBeginRender = 0.0f;
  float m_fMinFramePeriod = 0.01f;
  bool m_bRefRast = false;
  bool m_bSWVertex = false;
  bool m_bNVPerfHUD = false;
  bool m_bAlternateMouse = false;
  bool m_bMinimized = false;
  bool m_bQuitting = false;
  std::unique_ptr<NiVisibleArray> m_spVisible;
  std::unique_ptr<NiCullingProcess> m_spCuller;

 private:
  static float Seconds(int64_t llTicks) { return static_cast<float>(static_cast<double>(llTicks) / 1e6); }
  static int64_t Now();
  static void PumpHiddenEdits();
  // A message held behind a mouse button once a frame has taken the button,
  // else the queue's; false when none waits.
  bool NextMessage(win32::MSG& kMessage);
  int64_t FramePeriodTicks() const;

  static HINSTANCE ms_hInstance;
  int64_t m_llCurrentTicks = 0;
  int64_t m_llLastTicks = -1;
  int64_t m_llAccumTicks = 0;
  int64_t m_llFrameTicks = 0;
  int64_t m_llLastFrameTicks = 0;
  // A mouse button message was dispatched and no frame has taken it yet.
  bool m_bButtonWaits = false;
  // Set when MeasureTime finds a frame due: the pump yields after a turn
  // without one.
  bool m_bFrameRan = false;
  std::deque<win32::MSG> m_kHeldMessages;
};

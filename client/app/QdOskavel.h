#pragma once
// The client's application object: the one NiApplication of the program.
// Its construction reads the client configuration ("../Config.ini", or the
// file of the command-line option "config") into its members and the
// program-wide switches (QdClientSwitches.h); start-up, the frame and
// shut-down are its operations too.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "client/app/NiApplication.h"
#include "platform/win32/Rect.h"
#include "platform/win32/WindowTypes.h"
#include "rules/tables/DecoratedTexts.h"

class QdRenderer;

class QdOskavel : public NiApplication {
 public:
  static constexpr int32_t CAPTION_PARTS = 8;
  static constexpr size_t CAPTION_PART_SIZE = 260;

  QdOskavel();
  ~QdOskavel() override;

  // Start-up, the frame and shut-down.
  bool Initialize() override;
  void Terminate() override;
  void OnIdle() override;
  void OnActivate(bool bActive) override;
  bool OnResize(int32_t iWidth, int32_t iHeight, uint32_t uiSizeType, HWND hWindow) override;
  bool OnWindowDestroy(HWND hWindow, bool bFlag) override;
  bool OnDefault(const EventRecord* pkRecord) override;
  bool CreateRenderer() override;

  // The start-up steps: 0 on the main thread, 1 to 17 on the loader's
  // threads; above 17 nothing (true).
  bool doInitializeWork(uint32_t uiStep);
  bool doInitScript();
  bool LoadAllDefStringXML(const char* pcPath);
  // True once a step failed in a way that stops start-up (the tables).
  bool IsStartUpFailed() const { return m_bStartUpFailed; }

  // Window placement and display modes.
  void PlaceStartWindow(int32_t iWidth, int32_t iHeight);
  void ApplyDisplayOptions();
  void ApplySiteAddresses();
  void DisableStickyKeys();
  void RestoreStickyKeys();
  bool CheckComputer();
  void LogDisplayAdapters();
  void ChangeDisplayMode(bool bFullScreen, bool bBorderless, uint32_t uiWidth, uint32_t uiHeight, uint32_t uiRefresh,
                         bool bVerticalSync);
  void ApplyGraphicOptions();
  void SwitchFullScreen(bool bFullScreen, uint32_t uiPresentationInterval);
  void ApplyWindowStyle(bool bPopup, int32_t iWidth, int32_t iHeight, bool bCentre);
  void AdjustWindowRectForFullScreenToWindowMode(win32::RECT& kWindow, win32::RECT& kClient, uint32_t uiWidth,
                                                 uint32_t uiHeight);
  static bool OnDeviceReset(bool bBeforeReset, uint32_t uiData);
  // The client's window size, kept at start-up: 1024 x 768 unless the
  // configuration sets another. The post effects size their blur by it.
  struct ClientSize {
    int32_t iWidth;
    int32_t iHeight;
  };
  static ClientSize GetClientSize();
  static void SetClientSize(int32_t iWidth, int32_t iHeight);
  // The count of vertex-shader constants actors use (4 to 30).
  static int32_t& ActorShaderConstants();
  bool IsBorderless() const { return m_bBorderless; }
  const int32_t* GetDisplaySize() const { return m_aiDisplaySize; }
  const win32::RECT& GetWindowRectangle() const { return m_akPlacement[0]; }
  const win32::RECT& GetClientRectangle() const { return m_akPlacement[1]; }

  // The frame's stamp: the frame counter (modulo 10000) and the frame's
  // start time, which it returns.
  uint32_t NextFrameStamp();
  int SaveScreenShot();
  std::wstring GetScreenShotFolder();
  void ToggleFrameRate();
  // Ends the program through the normal path after that many frames; 0
  // never.
  void SetFrameLimit(uint32_t uiFrames) { m_uiFrameLimit = uiFrames; }
  uint32_t GetFramesRun() const { return m_uiFramesRun; }

  // Stops the loading screen and every worker group's work, then the
  // loader; the second form writes the groups' statistics.
  void StopAllWork();
  void TerminateAllThreads();
  // Waits until every worker group's threads and the loader's have left.
  void JoinAllThreads();
  // The finish link: only a web address, handed to the desktop's opener.
  using LinkOpener = bool (*)(const std::string& kUrl);
  static bool IsWebLink(const std::wstring& kLink);
  static bool OpenFinishLink(const std::wstring& kLink);
  // Who opens it; null is the desktop's opener. Tests.
  static void SetLinkOpener(LinkOpener pfnOpener);
  // The emergency stop after a failure on any thread: report, threads
  // stopped (the calling one excepted), window told to close.
  static void EmergencyStop(const char* pcReason);
  const std::wstring& GetRankingPageAddress() const { return m_kRankingPage; }

  // The key read as an integer with the default text's value; 0 when the
  // read fails. The scratch text is emptied.
  int GetConfigFromFileInt(const wchar_t* pcSection, const wchar_t* pcKey, std::wstring& kScratch,
                           const wchar_t* pcDefault) const;
  // The key read as text into the buffer (at most size characters with the
  // terminator); the number of characters copied, 0 when the read fails.
  int GetConfigFromFileStr(const wchar_t* pcSection, const wchar_t* pcKey, const wchar_t* pcDefault,
                           wchar_t* pcBuffer, size_t uiSize) const;
  void LoadConfig();

  // Logs (the "Log" section): channels, files under "./Log/", levels.
  void ConfigureLogs();
  // Priorities, placement and names of the client's threads.
  void SetMainThreadPriority(int iPriority);
  void SetThreadSetPriority(int iPriority, int iSet);
  void NameThreads();
  // The window caption: eight parts shown one after the other.
  void SetCaptionPart(const wchar_t* pcText, int iIndex);
  const std::wstring& GetCaptionPart(int iIndex) const;
  void UpdateCaptionInfo();
  uint64_t ReadPatchID();
  void ReloadServerAddress();

  const std::wstring& GetConfigPath() const { return m_kConfigPath; }
  bool IsSingleMode() const { return m_bSingleMode; }
  void SetSingleMode(bool bOn) { m_bSingleMode = bOn; }
  // The text-number switches live with the texts they decorate.
  bool IsVisibleClassNo() const { return TextNumberDisplay().VisibleClassNo(); }
  void SetVisibleClassNo(bool bOn) { TextNumberDisplay().SetVisibleClassNo(bOn); }
  bool IsTextDebug() const { return TextNumberDisplay().TextDebug(); }
  bool IsQuestTextDebug() const { return TextNumberDisplay().QuestTextDebug(); }
  void SetTextDebug(bool bOn) { TextNumberDisplay().SetTextDebug(bOn); }
  void SetQuestTextDebug(bool bOn) { TextNumberDisplay().SetQuestTextDebug(bOn); }
  const std::wstring& GetServerAddress() const { return m_kServerAddress; }
  uint16_t GetServerPort() const { return m_usServerPort; }
  bool IsUseGSM() const { return m_bUseGSM; }
  void SetUseGSM(bool bOn) { m_bUseGSM = bOn; }
  bool IsUseWebLinkage() const { return m_bUseWebLinkage; }
  void SetUseWebLinkage(bool bOn) { m_bUseWebLinkage = bOn; }
  const std::wstring& GetCashChargeAddress() const { return m_kCashChargeAddress; }
  // The payment portal's shared secret that signs the charge page's query;
  // empty unless configured. Never logged.
  const std::string& GetCashChargeSecret() const { return m_kCashChargeSecret; }
  uint64_t GetPatchID() const { return m_ulPatchID; }
  void SetPatchID(uint64_t ulPatchID) { m_ulPatchID = ulPatchID; }
  uint32_t GetFrameCount() const { return m_uiFrameCounter; }
  uint32_t GetFrameDelta() const { return m_uiGameFrameDelta; }
  bool IsActive() const { return m_bActive; }
  bool IsStartUpComplete() const { return IsInitialized(); }
  void SetStartUpComplete(bool bComplete) { SetInitialized(bComplete); }
  uint32_t GetMaxFrameRate() const { return m_uiMaxFrameRate; }
  uint32_t GetAddUnitThreadCount() const { return m_uiAddUnitThreads; }
  uint32_t GetMemoryThreadCount() const { return m_uiMemoryThreads; }
  int32_t GetFullScreenRequest() const { return m_iFullScreenRequest; }
  const std::map<int32_t, std::wstring>& GetSiteRankAddresses() const { return m_kSiteRankAddresses; }
  const std::map<int32_t, std::wstring>& GetSiteCashChargeAddresses() const { return m_kSiteCashChargeAddresses; }
  const std::wstring& GetServiceRegionText() const { return m_kServiceRegionText; }
  bool IsCursorScaling() const { return m_bCursorScaling; }
  // The scale lives with the window library, whose cursor reads it too.
  float GetCursorScaleX() const;
  float GetCursorScaleY() const;
  void SetCursorScaling(bool bOn, float fScaleX, float fScaleY);
  // Frame pacing (scripts set it), the background-erase switch, the frame's
  // start time and the display mode's vertical sync and refresh.
  int32_t GetFpsMethod() const { return m_iFpsMethod; }
  int32_t GetUpdatesPerSecond() const { return m_iUpdatesPerSecond; }
  void SetFramePacing(int32_t iMethod, int32_t iUpdatesPerSecond) {
    m_iFpsMethod = iMethod;
    m_iUpdatesPerSecond = iUpdatesPerSecond;
  }
  bool IsEraseBackground() const { return m_bEraseBackground; }
  void SetEraseBackground(bool bOn) { m_bEraseBackground = bOn; }
  uint32_t GetFrameStartTime() const { return m_uiFrameStartTime; }
  bool IsVerticalSync() const { return m_bVerticalSync; }
  int32_t GetDisplayRefresh() const { return m_iDisplayRefresh; }
  void SetDisplayMode(bool bVerticalSync, int32_t iRefresh) {
    m_bVerticalSync = bVerticalSync;
    m_iDisplayRefresh = iRefresh;
  }
  // Hands the clone switch to the actor-manager pool.
  static void SetUseNewClone(bool bOn);

 private:
  // The data packs tested and mounted; false (the player told) when one is
  // missing or damaged.
  bool MountPacks();
  void FinishStartUp();
  void LoadGameSection();
  void LoadServerSection();
  void LoadDebugSection();
  bool ReadBool(const wchar_t* pcSection, const wchar_t* pcKey, const wchar_t* pcDefault) const;
  int ReadInt(const wchar_t* pcSection, const wchar_t* pcKey, const wchar_t* pcDefault) const;
  std::wstring ReadText(const wchar_t* pcSection, const wchar_t* pcKey, size_t uiMaxLength,
                        const wchar_t* pcDefault = L"") const;
  void ReadSiteAddresses(const wchar_t* pcSection, const wchar_t* pcPrefix, std::map<int32_t, std::wstring>& kOut);

  int32_t m_iFpsMethod = 1;
  int32_t m_iUpdatesPerSecond = 60;
  bool m_bEraseBackground = true;
  std::wstring m_kConfigPath;
  bool m_bSingleMode = false;
  std::atomic<uint32_t> m_uiFrameCounter{0};
  uint32_t m_uiMaxFrameRate = 60;
  uint32_t m_uiFrameStartTime = 0;
  uint32_t m_uiGameFrameDelta = 0;
  uint32_t m_uiAddUnitThreads = 1;
  uint32_t m_uiMemoryThreads = 1;
  int32_t m_iFullScreenRequest = -1;
  std::atomic<bool> m_bActive{false};
  std::atomic<bool> m_bStartUpFailed{false};
  bool m_bBorderless = false;
  win32::STICKYKEYS m_kStickyKeys{};
  bool m_bStickyKeysChanged = false;
  win32::MONITORINFO m_kMonitor{};
  std::wstring m_kRankingPage;
  uint32_t m_uiPreviousGameTime = 0;
  bool m_bGameTimeStarted = false;
  int32_t m_iUpdateMs = 0;
  int32_t m_iRenderMs = 0;
  int32_t m_iFrameMs = 0;
  uint32_t m_uiTimerPeriod = 0;
  uint32_t m_uiFrameLimit = 0;
  uint32_t m_uiFramesRun = 0;
  win32::RECT m_akPlacement[2];
  win32::POINT m_kWindowPosition;
  bool m_bCursorScaling = false;
  bool m_bVerticalSync = false;
  int32_t m_iDisplayRefresh = 0;
  std::map<int32_t, std::wstring> m_kSiteRankAddresses;
  std::map<int32_t, std::wstring> m_kSiteCashChargeAddresses;
  bool m_bUseGSM = false;
  bool m_bUseWebLinkage = false;
  uint64_t m_ulPatchID = 0;
  std::wstring m_kCashChargeAddress;
  std::string m_kCashChargeSecret;
  std::wstring m_kServerAddress;
  uint16_t m_usServerPort = 0;
  int32_t m_aiDisplaySize[2] = {0, 0};
  // The size the last carried-out display mode change was asked for.
  int32_t m_aiAskedSize[2] = {0, 0};
  std::wstring m_kServiceRegionText;
  std::wstring m_akCaptionParts[CAPTION_PARTS];
};

// The application object, while it exists.
extern QdOskavel* g_pkApp;

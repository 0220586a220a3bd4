#pragma once
// The client's application object: the one NiApplication of the program.
// Its construction reads the client configuration ("../Config.ini", or the
// file of the command-line option "config") into its members and the
// program-wide switches (QdClientSwitches.h); start-up, the frame and
// shut-down are its operations too.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "client/app/NiApplication.h"
#include "platform/win32/Rect.h"

class QdOskavel : public NiApplication {
 public:
  static constexpr int32_t CAPTION_PARTS = 8;
  static constexpr size_t CAPTION_PART_SIZE = 260;

  QdOskavel();
  ~QdOskavel() override;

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
  bool IsVisibleClassNo() const { return m_bVisibleClassNo; }
  void SetVisibleClassNo(bool bOn) { m_bVisibleClassNo = bOn; }
  bool IsTextDebug() const { return m_bTextDebug; }
  bool IsQuestTextDebug() const { return m_bQuestTextDebug; }
  void SetTextDebug(bool bOn) { m_bTextDebug = bOn; }
  void SetQuestTextDebug(bool bOn) { m_bQuestTextDebug = bOn; }
  const std::wstring& GetServerAddress() const { return m_kServerAddress; }
  uint16_t GetServerPort() const { return m_usServerPort; }
  bool IsUseGSM() const { return m_bUseGSM; }
  void SetUseGSM(bool bOn) { m_bUseGSM = bOn; }
  bool IsUseWebLinkage() const { return m_bUseWebLinkage; }
  void SetUseWebLinkage(bool bOn) { m_bUseWebLinkage = bOn; }
  const std::wstring& GetCashChargeAddress() const { return m_kCashChargeAddress; }
  uint64_t GetPatchID() const { return m_ulPatchID; }
  void SetPatchID(uint64_t ulPatchID) { m_ulPatchID = ulPatchID; }
  uint32_t GetFrameCount() const { return m_uiFrameCounter; }
  uint32_t GetFrameDelta() const { return m_uiGameFrameDelta; }
  bool IsActive() const { return m_bActive; }
  bool IsStartUpComplete() const { return m_bStartUpComplete; }
  uint32_t GetMaxFrameRate() const { return m_uiMaxFrameRate; }
  uint32_t GetAddUnitThreadCount() const { return m_uiAddUnitThreads; }
  uint32_t GetMemoryThreadCount() const { return m_uiMemoryThreads; }
  int32_t GetFullScreenRequest() const { return m_iFullScreenRequest; }
  const std::map<int32_t, std::wstring>& GetSiteRankAddresses() const { return m_kSiteRankAddresses; }
  const std::map<int32_t, std::wstring>& GetSiteCashChargeAddresses() const { return m_kSiteCashChargeAddresses; }
  const std::wstring& GetServiceRegionText() const { return m_kServiceRegionText; }
  bool IsCursorScaling() const { return m_bCursorScaling; }
  float GetCursorScaleX() const { return m_fCursorScaleX; }
  float GetCursorScaleY() const { return m_fCursorScaleY; }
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
  uint32_t m_uiFrameCounter = 0;
  uint32_t m_uiMaxFrameRate = 60;
  uint32_t m_uiFrameStartTime = 0;
  uint32_t m_uiGameFrameDelta = 0;
  uint32_t m_uiAddUnitThreads = 1;
  uint32_t m_uiMemoryThreads = 1;
  int32_t m_iFullScreenRequest = -1;
  bool m_bActive = false;
  bool m_bStartUpComplete = false;
  win32::RECT m_akPlacement[2];
  win32::POINT m_kWindowPosition;
  bool m_bCursorScaling = false;
  float m_fCursorScaleX = 0.0f;
  float m_fCursorScaleY = 0.0f;
  bool m_bVerticalSync = false;
  int32_t m_iDisplayRefresh = 0;
  std::map<int32_t, std::wstring> m_kSiteRankAddresses;
  std::map<int32_t, std::wstring> m_kSiteCashChargeAddresses;
  bool m_bUseGSM = false;
  bool m_bUseWebLinkage = false;
  uint64_t m_ulPatchID = 0;
  std::wstring m_kCashChargeAddress;
  std::wstring m_kServerAddress;
  uint16_t m_usServerPort = 0;
  bool m_bVisibleClassNo = false;
  bool m_bTextDebug = false;
  bool m_bQuestTextDebug = false;
  int32_t m_aiDisplaySize[2] = {0, 0};
  std::wstring m_kServiceRegionText;
  std::wstring m_akCaptionParts[CAPTION_PARTS];
};

// The application object, while it exists.
extern QdOskavel* g_pkApp;

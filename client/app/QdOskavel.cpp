/*
 * Sets up the application object and spreads the settings of the configuration file over the
 * client. The constructor fixes the file path first, because both the locale and LoadConfig read
 * from it. LoadConfig then goes through the game, server and debug sections, storing values in
 * members, in the shared client switches and in other classes. The small Read helpers all end in
 * the same cached profile, and a missing key takes the default given at the call.
 */
#include "client/app/QdOskavel.h"

#include <algorithm>
#include <cwctype>

#include "base/files/CachedProfile.h"
#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "base/util/ClockService.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorManager.h"
#include "client/actor/QdActorUtil.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/GameTitle.h"
#include "client/app/NiAppCommandLine.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdError.h"
#include "client/world/actions/QdActionTargetList.h"
#include "client/world/camera/CameraSeams.h"
#include "engine/system/NiLogger.h"
#include "platform/crt/Integer.h"
#include "platform/win32/Utf8.h"
#include "rules/time/QdGameClock.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

// Set by the constructor and cleared by the destructor, so it is null outside the application's
// lifetime.
QdOskavel* g_pkApp = nullptr;

namespace {

constexpr int kConfigAssertChannel = 16;
constexpr size_t kConfigPathSize = 260;
// Sites are numbered 0 to 49.
constexpr int32_t kSiteCount = 50;
// Counts characters without the terminator, which ReadText adds itself.
constexpr size_t kUrlLength = 1023;
// The portal's secret is 28 Base64 characters.
constexpr size_t kChargeSecretLength = 28;

// The window manager exists before the application frame does.
const char* TitleAfterWindowManager() {
  XUI::CXUI_Manager::Instance();
  return GetInternalTitle();
}

}  // namespace

QdOskavel::QdOskavel()
    : NiApplication(TitleAfterWindowManager(),
                    static_cast<uint32_t>(XUI::Globals().screenSize.x), static_cast<uint32_t>(XUI::Globals().screenSize.y),
                    0, 0, 0) {
  // Set before anything else in the body, so code called from here on can already reach the
  // application.
  g_pkApp = this;
  // The path used when there is no command line; otherwise the "config" option is read into this
  // same buffer.
  char acPath[kConfigPathSize] = "../Config.ini";
  NiAppCommandLine* pkCommand = NiAppCommandLine::GetCommand();
  if (!pkCommand) {
    NiLogger(kConfigAssertChannel, "[ASSERT](%s-%d) ms_pkCommand\n", "QdOskavel::QdOskavel", __LINE__);
  } else {
    pkCommand->GetStringOption("config", acPath, sizeof acPath);
  }
  m_kConfigPath = win32::FromUtf8(acPath);
  // A first setting only: LoadDebugSection sets it again from DXMultiThread, which defaults to on.
  SetMultiThread(true);
  if (!Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().Init(m_kConfigPath, L"kor"))
    QdError("QdOskavel::QdOskavel", "NiApplication::Initialize Locale Failed");
  m_aiDisplaySize[0] = m_aiDisplaySize[1] = 0;
  // Needs m_kConfigPath, so it must stay below the assignment of the path.
  LoadConfig();
  const win32::SYSTEMTIME kNow = Kt::ClockService::Current().LocalTime();
  Kt::TSingleton<QdGameClock>::Instance().Begin(&kNow, &kNow);
}

QdOskavel::~QdOskavel() {
  NiLogger(12, "QdOskavel Destructor");
  NiLogger::FlushAllLogFiles();
  // Leaves the pointer alone if it already names another application object.
  if (g_pkApp == this) g_pkApp = nullptr;
}

// The scratch text is only emptied and never carries the value. The default arrives as text and is
// converted first; a null default counts as 0.
int QdOskavel::GetConfigFromFileInt(const wchar_t* pcSection, const wchar_t* pcKey, std::wstring& kScratch,
                                    const wchar_t* pcDefault) const {
  if (!kScratch.empty()) kScratch.clear();
  const int32_t iDefault = crt::_wtoi(pcDefault ? pcDefault : L"");
  return Kt::CachedProfile::Instance().ReadInt(m_kConfigPath, pcSection, pcKey, iDefault);
}

// The size includes the terminator, so a buffer of 40 takes 39 characters and a longer value is
// cut. The result is the number of characters copied, and the buffer is terminated whenever it has
// room for anything.
int QdOskavel::GetConfigFromFileStr(const wchar_t* pcSection, const wchar_t* pcKey, const wchar_t* pcDefault,
                                    wchar_t* pcBuffer, size_t uiSize) const {
  if (!pcBuffer || uiSize == 0) return 0;
  const std::wstring kValue =
      Kt::CachedProfile::Instance().ReadString(m_kConfigPath, pcSection, pcKey, pcDefault ? pcDefault : L"", uiSize);
  const size_t uiCopied = std::min(kValue.size(), uiSize - 1);
  std::copy_n(kValue.begin(), uiCopied, pcBuffer);
  pcBuffer[uiCopied] = L'\0';
  return static_cast<int>(uiCopied);
}

int QdOskavel::ReadInt(const wchar_t* pcSection, const wchar_t* pcKey, const wchar_t* pcDefault) const {
  std::wstring kScratch;
  return GetConfigFromFileInt(pcSection, pcKey, kScratch, pcDefault);
}

bool QdOskavel::ReadBool(const wchar_t* pcSection, const wchar_t* pcKey, const wchar_t* pcDefault) const {
  return ReadInt(pcSection, pcKey, pcDefault) != 0;
}

std::wstring QdOskavel::ReadText(const wchar_t* pcSection, const wchar_t* pcKey, size_t uiMaxLength,
                                 const wchar_t* pcDefault) const {
  // One more than the limit for the terminator; the resize below then cuts the text to the
  // characters really read.
  std::wstring kBuffer(uiMaxLength + 1, L'\0');
  const int iLength = GetConfigFromFileStr(pcSection, pcKey, pcDefault, kBuffer.data(), kBuffer.size());
  kBuffer.resize(static_cast<size_t>(iLength));
  return kBuffer;
}

// Builds keys such as CashChargeURL_7 and stores only sites that have an address, so a missing
// entry means the site has none of its own.
void QdOskavel::ReadSiteAddresses(const wchar_t* pcSection, const wchar_t* pcPrefix,
                                  std::map<int32_t, std::wstring>& kOut) {
  for (int32_t iSite = 0; iSite < kSiteCount; ++iSite) {
    const std::wstring kKey = pcPrefix + std::to_wstring(iSite);
    const std::wstring kValue = ReadText(pcSection, kKey.c_str(), kUrlLength);
    // emplace keeps an address already in the map. The rank addresses are read by both the game
    // and the server section, and the second pass changes nothing the first one stored.
    if (!kValue.empty()) kOut.emplace(iSite, kValue);
  }
}

void QdOskavel::LoadGameSection() {
  QdClientSwitches& kSwitches = ClientSwitches();
  // The default of -1 keeps an absent key apart from an explicit 0 or 1.
  m_iFullScreenRequest = ReadInt(L"GAME", L"FullScreen", L"-1");
  SetShowAllDevices(ReadBool(L"GAME", L"SelectDialog", L"0"));
  SetStencil(ReadBool(L"GAME", L"Stencil", L"1"));
  kSwitches.bUseFindFirstLocal = ReadBool(L"GAME", L"UseFindFirstLocal", L"0");
  kSwitches.bUsePack = ReadBool(L"GAME", L"UsePack", L"0");
  kSwitches.bUseExtraPack = ReadBool(L"GAME", L"UseExtraPack", L"0");
  QdActor::VariableActorUpdate() = ReadBool(L"GAME", L"UseVariableActorUpdate", L"0");
  kSwitches.bSound = ReadBool(L"GAME", L"Sound", L"1");
  g_iUseAddUnitThread = ReadInt(L"GAME", L"UseAddUnitThread", L"1");
  m_uiMaxFrameRate = static_cast<uint32_t>(ReadInt(L"GAME", L"MaxFrameRate", L"60"));
  kSwitches.bUseDirectInput = ReadBool(L"GAME", L"UseDirectInput", L"0");
  // The camera code has its own copy of this switch, which must be set along with it.
  CameraSeams::Get().useDirectInput = kSwitches.bUseDirectInput;
  kSwitches.bUseNewClone = ReadBool(L"GAME", L"UseNewClone", L"1");
  kSwitches.bSendSmallArea = ReadBool(L"GAME", L"SendSmallArea", L"1");
  kSwitches.bDrawCircleShadow = ReadBool(L"GAME", L"DrawCircleShadow", L"1");
  kSwitches.bUseBatchRender = ReadBool(L"GAME", L"UseBatchRender", L"1");
  kSwitches.bUseMTSGU = ReadBool(L"GAME", L"UseMTSGU", L"0");
  // The file names the off state and the switch the on state, so ColorShadowOff=1 gives false.
  kSwitches.bColorShadow = !ReadBool(L"GAME", L"ColorShadowOff", L"0");
  kSwitches.bUseActorControllerUpdateOptimize = ReadBool(L"GAME", L"UseActorControllerUpdateOptimize", L"1");
  kSwitches.bUseProjectionShadow = ReadBool(L"GAME", L"UseProjectionShadow", L"0");
  QdActor::UseProjectionShadow() = kSwitches.bUseProjectionShadow;
  kSwitches.bUseUIOffscreenRendering = ReadBool(L"Game", L"UseUIOffscreenRendering", L"1");
  kSwitches.bUseCoupleUI = ReadBool(L"Game", L"UseCoupleUI", L"1");
  kSwitches.iSideJobBoardMoveCost = ReadInt(L"Game", L"SideJobBoardMoveCost", L"50");
  kSwitches.bUseLoginFailExit = ReadBool(L"Game", L"UseLoginFailExit", L"1");
  const int iHideStage = ReadInt(L"Game", L"F7DamageHideStage", L"0");
  // The file counts stages from 1 and the switch from 0: a 3 is stored as 2. With 0 or less the
  // switch keeps the value it had.
  if (iHideStage > 0) kSwitches.iHiddenDamageStage = iHideStage - 1;
  kSwitches.bUseImportActionData = ReadBool(L"Game", L"UseImportActionData", L"0");
  kSwitches.kFinishLinkURL = ReadText(L"GAME", L"FinishLinkURL", kUrlLength);
  m_kCashChargeAddress = ReadText(L"GAME", L"CashChargeURL", kUrlLength);
  // Converted to narrow text, unlike the addresses around it, which stay wide.
  m_kCashChargeSecret = MB(ReadText(L"GAME", L"CashChargeSecret", kChargeSecretLength));
  ReadSiteAddresses(L"GAME", L"CashChargeURL_", m_kSiteCashChargeAddresses);
  ReadSiteAddresses(L"SERVER", L"SITE_RANK_URL_", m_kSiteRankAddresses);
  kSwitches.iUseBugTrap = ReadInt(L"GAME", L"UseBugTrap", L"0");
  SetUseGSM(ReadBool(L"Game", L"UseGSM", L"0"));
  SetUseWebLinkage(ReadBool(L"Game", L"UseWebLinkage", L"0"));
  kSwitches.fWeaponSize = static_cast<float>(ReadInt(L"GAME", L"WeaponSize", L"10000"));
}

void QdOskavel::LoadServerSection() {
  QdClientSwitches& kSwitches = ClientSwitches();
  m_kServerAddress = ReadText(L"SERVER", L"IP", 39);
  m_usServerPort = static_cast<uint16_t>(ReadInt(L"SERVER", L"PORT", L"0"));
  kSwitches.kRankingURL = ReadText(L"SERVER", L"RANK_URL", 258);
  kSwitches.kPromotionURL = ReadText(L"SERVER", L"SUPERGIRL_URL", 510);
  kSwitches.kPassportURL = ReadText(L"SERVER", L"PASSPORT_URL", 258);
  m_kServiceRegionText = ReadText(L"LOCAL_INFO", L"SERVICE_REGION", kUrlLength);
  // Upper-cased before it is handed on, so "kor" and "KOR" in the file select the same region.
  for (wchar_t& c : m_kServiceRegionText) c = static_cast<wchar_t>(std::towupper(c));
  // The window library's locale tag: it chooses the layouts' LOCAL sections
  // and the fonts' faces.
  XUI::SetServiceRegionText(m_kServiceRegionText);
  ReadSiteAddresses(L"SERVER", L"SITE_RANK_URL_", m_kSiteRankAddresses);
}

void QdOskavel::LoadDebugSection() {
  QdClientSwitches& kSwitches = ClientSwitches();
  SetFrameRateEnabled(ReadBool(L"DEBUG", L"FrameRate", L"0"));
  SetNVPerfHUD(ReadBool(L"DEBUG", L"NVPerfHUD", L"0"));
  SetVisibleClassNo(ReadBool(L"Debug", L"VisibleClassNo", L"0"));
  kSwitches.iOutPutDebugLevel = ReadInt(L"Debug", L"OutPutDebugLevel", L"0");
  SetTextDebug(ReadBool(L"Debug", L"TextDebug", L"0"));
  SetQuestTextDebug(ReadBool(L"Debug", L"QuestTextDebug", L"0"));
  // Runs last of the sections, so this is the value that stands after the constructor's early
  // call.
  SetMultiThread(ReadBool(L"DEBUG", L"DXMultiThread", L"1"));
  m_bSingleMode = ReadBool(L"Debug", L"SingleMode", L"0");
  kSwitches.bPhysXDebug = ReadBool(L"Debug", L"PhysXDebug", L"0");
  kSwitches.bShowCharacterPosition = ReadBool(L"Debug", L"ShowCharacterPosition", L"0");
  kSwitches.bShowChannel = ReadBool(L"Debug", L"ShowChannel", L"0");
  m_uiAddUnitThreads = static_cast<uint32_t>(ReadInt(L"Debug", L"WorkerThreadCount", L"1"));
  m_uiMemoryThreads = static_cast<uint32_t>(ReadInt(L"Debug", L"MemoryWorkerThreadCount", L"1"));
  kSwitches.iUseDebugConsole = ReadInt(L"Debug", L"UseDebugConsole", L"0");
  kSwitches.bAllowTestPackets = ReadBool(L"Debug", L"AllowTestPackets", L"0");
  kSwitches.bDebugEnabled = ReadBool(L"Debug", L"Enabled", L"0");
}

// The sections must be read first, since the calls after them copy finished switches into classes
// that do not look at the switches themselves. A later change of a switch alone would not reach
// those copies.
void QdOskavel::LoadConfig() {
  LoadGameSection();
  LoadServerSection();
  LoadDebugSection();
  SetUseNewClone(ClientSwitches().bUseNewClone);
  // The actors and the hit displays keep their own copies of these two.
  QdActorUtil::SetColorShadowOff(ClientSwitches().bColorShadow ? 0 : 1);
  QdActionTargetList::SetDamageHideStage(ClientSwitches().iHiddenDamageStage);
}

// Keeps the pool's switch and the actor manager in step. The configured bUseNewClone is not
// changed by it.
void QdOskavel::SetUseNewClone(bool bOn) {
  ClientSwitches().bUseNewCloneForPool = bOn;
  QdActorManager::SetUseNewClone(bOn);
}

// Read from the window library's globals, the only place the scale is kept, so both sides always
// agree on it.
float QdOskavel::GetCursorScaleX() const { return XUI::Globals().cursorScaleX; }

float QdOskavel::GetCursorScaleY() const { return XUI::Globals().cursorScaleY; }

// Switching off resets both scales to 1 whatever was passed in, so readers can multiply by them
// without asking whether scaling is on.
void QdOskavel::SetCursorScaling(bool bOn, float fScaleX, float fScaleY) {
  m_bCursorScaling = bOn;
  // Kept where the window library's cursor, reading the system cursor when
  // it shows, finds it too.
  XUI::Globals().cursorScaleX = bOn ? fScaleX : 1.0f;
  XUI::Globals().cursorScaleY = bOn ? fScaleY : 1.0f;
}

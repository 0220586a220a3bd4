/*
 * Runs the play-time display: a timer button with an animated hourglass, warnings as play time
 * passes, and a tooltip with the hours. Install hooks Update into the frame loop, and CallPlayTime
 * reads the player's record, decides whether the display is shown and opens the form. While the
 * button is open, Update checks for a due notice, takes over the current rate and moves the
 * hourglass. The stored rate is shared by the hourglass image, the tooltip's grade and several
 * warnings, so it is changed through SetRate, which keeps the image path in step.
 */
#include "client/features/playtime/QdPlayTimeUI.h"

#include <algorithm>

#include "base/text/TextConvert.h"
#include "base/text/vstring.h"
#include "base/util/Clock.h"
#include "base/util/POINT2.h"
#include "base/util/Saturate.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdFrameRegistry.h"
#include "client/app/QdOskavel.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/actions/IPilotRegistry.h"
#include "engine/system/NiLogger.h"
#include "rules/player/QdPlayer.h"
#include "rules/quest/QdDefPlayerPlayTime.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Limit for the built texts; FormatTime counts a terminator in it and keeps 259 characters at
// most.
constexpr size_t kTextUnits = 260;
constexpr uint8_t kChatModeNotice = 11;
constexpr int32_t kLogChannel = 9;

CUnit* PlayerUnit() {
  return IPilotRegistry::CurrentPlayerUnit();
}

// The player's play-time record; null without a player.
QdPlayerPlayTime* PlayerRecord() { return dynamic_cast<QdPlayer*>(PlayerUnit()); }

// Tests one bit, so other bits in the play flag don't affect the result.
bool IsShowUI(const QdPlayerPlayTime& kRecord) { return (kRecord.GetPlayFlag() & QdPlayerPlayTime::kDefFlag) != 0; }
int64_t SessionSeconds(const QdPlayerPlayTime& kRecord) { return std::max<int64_t>(0, kRecord.GetConnectTime()); }
// Negative time becomes 0 before the cast; cast directly, -1 would turn into 4294967295 seconds.
uint32_t TotalPlaySeconds(const QdPlayerPlayTime& kRecord) {
  return static_cast<uint32_t>(std::max(0, kRecord.GetPlayTime()));
}

XUI::CXUI_Manager* Windows() { return XUI::Globals().manager; }

// The open window of an upper-case ID (window IDs are kept upper-case), as
// the manager finds it but without copying and upper-casing the ID: it is
// asked every frame.
XUI::CXUI_Wnd* FindActiveUpper(const wchar_t* pcID) {
  // The comparison is exact, so an ID passed in lower case would not be found. Without a manager
  // the answer is the same as for a closed window.
  XUI::CXUI_Manager* pkManager = Windows();
  if (pkManager == nullptr) return nullptr;
  for (XUI::CXUI_Wnd* pkWindow : pkManager->GetActiveList()) {
    if (pkWindow->ID() == pcID) return pkWindow;
  }
  return nullptr;
}

void Replace(std::wstring& kText, const wchar_t* pcPlaceholder, const std::wstring& kValue) {
  ReplaceAll(kText, pcPlaceholder, Kt::vstring(kValue));
}

void AddWarning(const std::wstring& kText, int32_t iLevel) { AddWarnData(kText, iLevel, false); }

}  // namespace

QdPlayTimeUI& QdPlayTimeUI::Instance() {
  static QdPlayTimeUI s_kInstance;
  return s_kInstance;
}

// Changes the amount in place. CallPlayTime passes 100, so what comes back can be read as a
// percentage.
void QdPlayTimeUI::ApplyRate(const QdPlayerPlayTime& kRecord, int32_t& iAmount) { kRecord.ApplyMoneyRate(iAmount); }

// Three ranges: 51 and more, 1 to 50, and 0 or less. GradeTextOf uses the same bounds, and both
// must change together or the image and the tooltip's grade would disagree.
const wchar_t* QdPlayTimeUI::ImagePathOf(int32_t iRate) {
  if (iRate > 50) return L"../Data/6_ui/main/mnTimeG.tga";
  return iRate >= 1 ? L"../Data/6_ui/main/mnTimeY.tga" : L"../Data/6_ui/main/mnTimeR.tga";
}

int32_t QdPlayTimeUI::GradeTextOf(int32_t iRate) {
  if (iRate > 50) return 991;
  return iRate >= 1 ? 992 : 993;
}

// Returns true just when the rate really changed. ShowHourlyMessage picks its text by that answer.
bool QdPlayTimeUI::SetRate(int32_t iRate) {
  if (iRate == m_iRate) return false;
  m_iRate = iRate;
  m_kImagePath = ImagePathOf(iRate);
  return true;
}

void QdPlayTimeUI::ResetNotice(uint32_t uiNextNoticeSecs) {
  m_kNotice = SPlayTimeNotice();
  m_uiNextNoticeSecs = uiNextNoticeSecs;
}

// The show flag and the notice are reset before the early return, so for a hidden display the next
// Update closes an open button. A null form ID refreshes the state without opening a form.
void QdPlayTimeUI::CallPlayTime(const char* pcFormID) {
  const QdPlayerPlayTime* pkRecord = PlayerRecord();
  if (pkRecord == nullptr) return;
  m_bShow = IsShowUI(*pkRecord);
  // With 0 as the next time, the next check for a record in use is due at once.
  ResetNotice(0);
  int32_t iRate = 100;
  ApplyRate(*pkRecord, iRate);
  if (!m_bShow) return;
  SetRate(iRate);
  XUI::CXUI_Manager* pkManager = Windows();
  if (pcFormID != nullptr && pkManager != nullptr && pkManager->Call(UNI(pcFormID), false, L"") == nullptr)
    NiLogger(kLogChannel, "[QdPlayTimeUI] Can't find ID=%s\n", pcFormID);
}

bool QdPlayTimeUI::CallFatigueWnd() {
  XUI::CXUI_Manager* pkManager = Windows();
  return pkManager != nullptr && pkManager->Activate(L"SFRM_FATIGUE", false, L"") != nullptr;
}

void QdPlayTimeUI::Update() {
  XUI::CXUI_Wnd* pkButton = FindActiveUpper(L"BTN_TIMER");
  // Without an open button no notices are checked either.
  if (pkButton == nullptr) return;
  if (!m_bShow) {
    pkButton->Close(false);
    return;
  }
  const uint32_t uiNow = Kt::TimeGetTime();
  // Must run before the rate is taken over below. ShowHourlyMessage detects a new rate through
  // SetRate, and a rate already stored here would look unchanged and lose its text.
  CheckNotice();
  if (const QdPlayerPlayTime* pkRecord = PlayerRecord(); pkRecord != nullptr && pkRecord->IsUse())
    SetRate(pkRecord->GetRate1());
  if (uiNow < m_uiNextFrameTick) return;
  StepHourglass(*pkButton);
  // Counted from now and not from the missed due time, so after a slow frame the hourglass moves
  // one cell and does not catch up.
  m_uiNextFrameTick = uiNow + FRAME_INTERVAL_MS;
}

void QdPlayTimeUI::StepHourglass(XUI::CXUI_Wnd& kButton) {
  XUI::CXUI_Wnd* pkGlass = kButton.GetControl(L"FRM_HOURGLASS");
  if (pkGlass == nullptr) return;
  XUI::SUVInfo kCells = pkGlass->UVInfo();
  const int64_t llCells = static_cast<int64_t>(kCells.U) * kCells.V;
  const int64_t llNext = static_cast<int64_t>(kCells.Index) + 1;
  // Cells are numbered from 1. On a sheet of 4 x 2 cells, index 7 moves to 8, and 8 gives 9, which
  // is past the end and returns to 1. The 64-bit values keep the product and the + 1 from
  // overflowing.
  kCells.Index = llNext > llCells ? 1 : static_cast<int32_t>(llNext);
  // SetRate sets the path just on a change, so it can still be empty while the rate has its first
  // value.
  if (m_kImagePath.empty()) m_kImagePath = ImagePathOf(m_iRate);
  pkGlass->SetDefaultImgName(m_kImagePath);
  pkGlass->SetUVInfo(kCells);
}

bool QdPlayTimeUI::CheckNotice() {
  CUnit* pkUnit = PlayerUnit();
  const QdPlayerPlayTime* pkRecord = dynamic_cast<QdPlayer*>(pkUnit);
  if (pkRecord == nullptr || !pkRecord->IsUse()) return false;
  const uint32_t uiSecs = TotalPlaySeconds(*pkRecord);
  // The times are total play seconds: with 3600 stored, 3599 returns false and 3600 shows the
  // notice.
  if (m_uiNextNoticeSecs > uiSecs) return false;
  // Shows the notice stored by the previous check. It has to come before the reset below, which
  // makes room for the following one.
  ShowNoticeMessage(*pkRecord, pkUnit->GetName(), uiSecs);
  m_kNotice = SPlayTimeNotice();
  const int32_t iNext = GetDefPlayerPlayTime().GetNextNotice(static_cast<int32_t>(uiSecs), m_kNotice);
  m_uiNextNoticeSecs = static_cast<uint32_t>(std::max(0, iNext));
  return true;
}

void QdPlayTimeUI::ShowNoticeMessage(const QdPlayerPlayTime& kRecord, const std::wstring& kName, uint32_t uiSecs) {
  const int32_t iMinutes = static_cast<int32_t>(uiSecs / 60);
  std::wstring kText = TTW(m_kNotice.iTextNo);
  const int32_t iLimitSecs = GetDefPlayerPlayTime().GetLimitTimeSec();
  // Built on demand, because just the kinds 100 to 102 use this line.
  auto kConnection = [&] {
    std::wstring kLine = TTW(80);
    Replace(kLine, L"#Name#", kName);
    Replace(kLine, L"#ConnTime#", FormatTime(uiSecs));
    return kLine;
  };
  switch (m_kNotice.iDisplayKind) {
    case 0:
      break;
    case 1:
      // Minutes left until the limit: with a limit of 180 and 10500 seconds played, 180 - 175 = 5.
      Replace(kText, L"#Min#", std::to_wstring(static_cast<int64_t>(GetDefPlayerPlayTime().GetLimitTime()) - iMinutes));
      ShowWarning(kText, 0);
      break;
    case 2:
      Replace(kText, L"#Per#", std::to_wstring(m_iRate));
      ShowWarning(kText, 1);
      break;
    case 3:
      ShowWarning(kText, 0);
      break;
    case 4:
      ShowWarning(kText, 1);
      break;
    case 100: {
      AddWarning(kConnection(), 0);
      // Subtracted in 64 bits so that time past the limit gives a negative number and no
      // remaining-time line. A limit of 10800 with 9000 played leaves 1800 seconds, shown as 30
      // minutes.
      const int64_t llRemain = static_cast<int64_t>(iLimitSecs) - uiSecs;
      if (llRemain > 0) {
        std::wstring kRemain = TTW(799007);
        Replace(kRemain, L"#RemainTime#", FormatTime(static_cast<uint32_t>(llRemain)));
        AddWarning(kRemain, 0);
      }
      break;
    }
    case 101:
    // Both kinds write the same four lines in the same order; they differ in the level and in the
    // second text.
    case 102: {
      const int32_t iLevel = m_kNotice.iDisplayKind == 101 ? 0 : 1;
      std::wstring kRate = TTW(87);
      Replace(kRate, L"#Name#", kName);
      Replace(kRate, L"#Per#", std::to_wstring(m_iRate));
      AddWarning(kConnection(), iLevel);
      AddWarning(TTW(m_kNotice.iDisplayKind == 101 ? 799008 : 799009), iLevel);
      AddWarning(kRate, iLevel);
      AddWarning(TTW(799010), iLevel);
      break;
    }
    default:
      ShowHourlyMessage(kRecord, uiSecs);
      break;
  }
}

void QdPlayTimeUI::ShowHourlyMessage(const QdPlayerPlayTime& kRecord, uint32_t uiSecs) {
  // Whole hours, rounded down: 7300 seconds are 2. Below one hour no branch applies, the text
  // stays empty and no warning is added.
  const uint32_t uiHours = uiSecs / 3600;
  const int32_t iRate = kRecord.GetRate1();
  std::wstring kText;
  if (uiHours > 4) {
    SetRate(iRate);
    kText = TTW(83);
  } else if (uiHours == 1 || uiHours == 2) {
    // SetRate stores the rate and decides the text in one step: a changed rate is announced,
    // otherwise the hours are.
    kText = SetRate(iRate) ? FormatTTW(82, kTextUnits, iRate)
                           : FormatTTW(80, kTextUnits, static_cast<int32_t>(uiHours));
  } else if (uiHours >= 3) {
    kText = SetRate(iRate) ? FormatTTW(82, kTextUnits, iRate) : TTW(81);
  }
  if (!kText.empty()) AddWarning(kText, 1);
}

void QdPlayTimeUI::ShowWarning(const std::wstring& kText, int32_t iKind) {
  const bool bSecond = iKind == 1;
  const uint32_t uiFont = bSecond ? 0xFFFF2A2Fu : 0xFFFFF954u;
  const uint32_t uiOutline = 0xFF000000u;
  // Written before the form is looked up, so the chat line appears even when there is no manager
  // or form.
  AddChatLine(kChatModeNotice, kText);
  XUI::CXUI_Manager* pkManager = Windows();
  XUI::CXUI_Wnd* pkForm = pkManager != nullptr ? pkManager->Call(L"WarnOut_PlayerPlayTime", false, L"") : nullptr;
  if (pkForm == nullptr) return;
  pkForm->RefreshCalledTime();
  pkForm->VSetText(kText);
  // The height follows the text, so the text has to be set first. A text 14 high gives a form of
  // 16, and the background gets the same height.
  const int32_t iHeight = pkForm->StyleTextSize().y + 2;
  pkForm->SetSize(pkForm->Width(), iHeight, true);
  pkForm->SetFontColor(uiFont);
  pkForm->SetOutlineColor(uiOutline);
  if (XUI::CXUI_Wnd* pkBack = pkForm->GetControl(L"IMG_BG")) pkBack->SetSize(pkBack->Width(), iHeight, true);
}

std::wstring QdPlayTimeUI::FormatTime(uint32_t uiSeconds) {
  const int32_t iHours = static_cast<int32_t>(uiSeconds / 3600);
  const int32_t iMinutes = static_cast<int32_t>((uiSeconds / 60) % 60);
  std::wstring kText;
  // The hour word depends on what follows: 3600 seconds use text 5026, while 5400 use 175 and then
  // add 30 with text 176. Under a minute neither part applies, and the next step writes 0 minutes.
  if (iHours > 0) kText += crt::Format(L"%d%s ", iHours, TTW(iMinutes == 0 ? 5026 : 175));
  if (iMinutes > 0) kText += crt::Format(L"%d%s ", iMinutes, TTW(176));
  if (kText.empty()) kText = L"0" + TTW(176);
  if (kText.size() >= kTextUnits) kText.resize(kTextUnits - 1);
  return kText;
}

void QdPlayTimeUI::CallTimerToolTip(XUI::CXUI_Wnd* pkWindow) {
  const QdPlayerPlayTime* pkRecord = PlayerRecord();
  XUI::CXUI_Manager* pkManager = Windows();
  if (pkRecord == nullptr || pkWindow == nullptr || pkManager == nullptr) return;
  const POINT3INT kAt = pkWindow->Location();
  // Connection seconds of this session and of the earlier ones.
  const int64_t llKept = std::max<int64_t>(0, g_kNetwork.GetPlayTimeTotal());
  // The sum and the conversion to minutes stop at the type's limits instead of wrapping. For
  // example, 7500 seconds become 125 minutes, shown as 2 hours and 5 minutes.
  const int64_t llSeconds = Kt::SaturatingAdd(SessionSeconds(*pkRecord), llKept);
  const int32_t iConn = Kt::SaturateToInt32(llSeconds / 60);
  const int32_t iPlay = static_cast<int32_t>(TotalPlaySeconds(*pkRecord) / 60);
  const int32_t iOther = std::max(0, pkRecord->GetRestTimeBase()) / 60;
  const std::wstring& kGrade = TTW(GradeTextOf(m_iRate));
  std::wstring kText;
  // A record not in use shows the connection time alone. The rest time is added just for reset
  // type 1, whose text takes two more numbers.
  if (!pkRecord->IsUse()) {
    kText = FormatTTW(990, kTextUnits, iConn / 60, iConn % 60);
  } else if (GetDefPlayerPlayTime().GetResetType() == 1) {
    kText = FormatTTW(90, kTextUnits, iConn / 60, iConn % 60, iPlay / 60, iPlay % 60, kGrade, m_iRate, iOther / 60,
                      iOther % 60);
  } else {
    kText = FormatTTW(799012, kTextUnits, iConn / 60, iConn % 60, iPlay / 60, iPlay % 60, kGrade, m_iRate);
  }
  // Placed 215 to the left of the window's position and 20 below it: a button at x 800 puts the
  // tooltip at 585.
  CallToolTipText(0, kText, POINT2(kAt.x - 215, kAt.y + 20), "ToolTip_Timer", 0, nullptr);
}

bool QdPlayTimeUI::IsGroundItemBoxPickup() const {
  const QdPlayerPlayTime* pkRecord = PlayerRecord();
  // Bit 01 of the deny flag forbids the pickup, and without a player record it is refused as well.
  return pkRecord != nullptr && (pkRecord->GetDenyFlag() & 0x01) == 0;
}

void QdPlayTimeUI::OpenPassportAndQuit() {
  const std::wstring& kAddress = ClientSwitches().kPassportURL;
  // An address that fails this check is not opened, and the client keeps running. The log line
  // leaves the address out.
  if (!QdOskavel::IsWebLink(kAddress)) {
    NiLogger(kLogChannel, "[QdPlayTimeUI] refused a passport address that is not a web address\n");
    return;
  }
  // The client stays when the shell could not open the page.
  if (UIScriptServices().OpenWebAddress(kAddress)) UIScriptServices().PostQuit();
}

void QdPlayTimeUI::Install() {
  static bool s_bInstalled = false;
  // The flag keeps a second call from adding Update to the frame loop again.
  if (s_bInstalled) return;
  s_bInstalled = true;
  // The frame's two float values are ignored, because Update reads the clock itself.
  QdFrameRegistry::Instance().Add(QdFrameRegistry::PLAY_TIME, [](float, float) { Instance().Update(); });
}

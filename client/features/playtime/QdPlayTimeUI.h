#pragma once
// The play-time and fatigue display: the hourglass button whose image shows
// the current reward rate and steps one cell every five seconds, its
// tooltip, the timed warning lines of the play-time notices, the fatigue
// form the server asks for, the server's date for the selection stage, and
// the passport page. One program-wide object on the main thread; it reads
// the local player's play-time record and the play-time definitions.
#include <cstdint>
#include <string>

#include "base/text/TimeStamp.h"
#include "rules/quest/PlayTimeRecords.h"

class QdPlayerPlayTime;

namespace XUI {
class CXUI_Wnd;
}

class QdPlayTimeUI {
 public:
  static constexpr uint32_t FRAME_INTERVAL_MS = 5000;

  static QdPlayTimeUI& Instance();

  // Starts the display for the player and opens the form when the
  // player's record asks for it.
  void CallPlayTime(const char* pcFormID);
  // True when the form "SFRM_FATIGUE" was made.
  bool CallFatigueWnd();
  // Every frame: the hourglass's rate and cell, and the notices due.
  void Update();
  // Shows the notice due at the player's play seconds; false when none was.
  bool CheckNotice();
  void CallTimerToolTip(XUI::CXUI_Wnd* pkWindow);
  // False without a player; otherwise whether the record allows picking up
  // dropped item boxes.
  bool IsGroundItemBoxPickup() const;
  // Hands the configured passport address to the desktop's opener and
  // quits; an address that is not http(s) is refused (logged) and the
  // client stays.
  void OpenPassportAndQuit();

  void SetServerInfoTime(const Kt::TimeStamp& kTime) { m_kServerInfoTime = kTime; }
  Kt::TimeStamp GetServerInfoTime() const { return m_kServerInfoTime; }
  void ResetNotice(uint32_t uiNextNoticeSecs);
  uint32_t GetNextNoticeSecs() const { return m_uiNextNoticeSecs; }
  // False when the rate is the one shown already.
  bool SetRate(int32_t iRate);
  int32_t GetRate() const { return m_iRate; }
  bool IsShow() const { return m_bShow; }
  const std::wstring& GetImagePath() const { return m_kImagePath; }

  static std::wstring FormatTime(uint32_t uiSeconds);
  static void ShowWarning(const std::wstring& kText, int32_t iKind);
  // The amount cut to the record's rate when the play-time rule applies to
  // the player: a share below 1 rounds up to 1, others are truncated.
  static void ApplyRate(const QdPlayerPlayTime& kRecord, int32_t& iAmount);
  static const wchar_t* ImagePathOf(int32_t iRate);
  static int32_t GradeTextOf(int32_t iRate);

  // The frame's turn; installing again changes nothing.
  static void Install();

 private:
  void ShowNoticeMessage(const QdPlayerPlayTime& kRecord, const std::wstring& kName, uint32_t uiSecs);
  void ShowHourlyMessage(const QdPlayerPlayTime& kRecord, uint32_t uiSecs);
  void StepHourglass(XUI::CXUI_Wnd& kButton);

  int32_t m_iRate = 0;
  bool m_bShow = false;
  uint32_t m_uiNextNoticeSecs = 0;
  uint32_t m_uiNextFrameTick = 0;
  std::wstring m_kImagePath;
  SPlayTimeNotice m_kNotice;
  Kt::TimeStamp m_kServerInfoTime;
};

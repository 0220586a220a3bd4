/*
 * Runs one movie at a time as a small state machine. Play picks the row and either starts its
 * player at once or first fades the world out; Update, called every frame, then polls the player
 * and moves m_iPhase on, and Finish leads to End, which gives sound and input back. Rows with a
 * fade-in take the phases FADING_IN, PLAYING_FADED and FADING_OUT, the others stay in PLAYING.
 * m_iCurrentType tells which player is polled and stopped, and is 0 once it has been stopped.
 */
#include "client/features/sound/QdMovieMgr.h"

#include <cmath>
#include <limits>

#include "base/text/TextConvert.h"
#include "base/util/Clock.h"
#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/NiApplication.h"
#include "client/app/QdNiFile.h"
#include "client/app/QdOskavel.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/world/QdWorld.h"
#include "platform/win32/User32.h"

namespace {

constexpr int32_t kMovieInputLock = 10;
// HasPassed reads the clock difference as a signed number, so a deadline more than 2147483647 ms
// (about 24.8 days) ahead would count as passed at once.
constexpr uint32_t kLongestWaitMs = static_cast<uint32_t>(std::numeric_limits<int32_t>::max());

constexpr int32_t kVmrType = 1;
constexpr int32_t kBrowserType = 2;

// Both types use the one DirectShow player; StartPlayerOf passes true for 4 to fill the client
// area.
bool IsDshowType(int32_t iType) { return iType == 3 || iType == 4; }

// Whole milliseconds, at most as far ahead as a wrap-safe comparison sees.
uint32_t WaitMs(double dMs) {
  // Written as a negated test so that NaN gives 0 too: converting NaN or a negative number to
  // unsigned is undefined.
  if (!(dMs > 0.0)) return 0;
  return dMs >= kLongestWaitMs ? kLongestWaitMs : static_cast<uint32_t>(dMs);
}

}  // namespace

QdMovieMgr& QdMovieMgr::Instance() {
  static QdMovieMgr s_kInstance;
  return s_kInstance;
}

// The sum may wrap: 4294967000 plus one second gives 704, which HasPassed still compares rightly.
uint32_t QdMovieMgr::DeadlineIn(float fSeconds) {
  return Kt::TimeGetTime() + WaitMs(static_cast<double>(fSeconds) * 1000.0);
}

bool QdMovieMgr::HasPassed(uint32_t uiDeadline) {
  // With a deadline of 704, a clock of 4294967000 gives -1000, not passed, and 705 gives 1,
  // passed. At 704 itself it has not passed yet.
  return static_cast<int32_t>(Kt::TimeGetTime() - uiDeadline) > 0;
}

// The row is copied before the file and the player are checked, and an
// active movie is neither stopped nor asked: callers that must not
// interrupt one ask IsPlay first.
bool QdMovieMgr::Play(std::string kID) {
  // ReadRow stores its keys through the same UpperKey, so both sides must keep using it or lookups
  // miss.
  const auto kFound = m_kMovies.find(QdSoundMan::UpperKey(kID));
  if (kFound == m_kMovies.end()) return false;
  m_kCurrent = kFound->second;
  if (!QdNiFile::FileExists(m_kCurrent.kPath.c_str())) return false;
  // This alone decides whether the movie fades at both ends: a row with only a fade-out time goes
  // to PLAYING and never uses it. A negative time counts as a fade-in with no wait.
  const bool bFadeIn = m_kCurrent.fFadeInTime != 0.0f;
  if (bFadeIn) {
    m_uiFadeDeadline = DeadlineIn(m_kCurrent.fFadeInTime);
    ShowFocusFilter(true);
    m_iPhase = FADING_IN;
  } else {
    // Without a fade a failed start is reported here, before sound is touched. With one, Play has
    // already returned true when Update starts the player.
    if (!StartPlayer()) return false;
    m_iPhase = PLAYING;
  }
  m_bPlaying = true;
  QdSoundMan& kSound = QdSoundMan::Instance();
  kSound.StopBgSound(true);
  kSound.SetBgSoundLock(true);
  kSound.SetEffectVolume(0.0f);
  m_iCurrentType = m_kCurrent.byType;
  // Counted from the request, so the fade-in uses it up too: with 60 s and a fade-in of 2 s the
  // player has at most about 58 s. A row left at 0 is over as soon as the clock moves on.
  m_uiTimeLimit = Kt::TimeGetTime() + WaitMs(static_cast<double>(m_kCurrent.iTime) * 1000.0);
  m_kCurrentName = UNI(m_kCurrent.kID);
  return true;
}

// A full-screen display is set up again (presentation option 1) so that the
// player can show on it.
bool QdMovieMgr::StartPlayer() {
  if (g_pkApp != nullptr && g_pkApp->GetFullscreen()) g_pkApp->SwitchFullScreen(true, 1);
  if (!StartPlayerOf(m_kCurrent)) return false;
  // Locked only once the player runs, so input stays free during the fade-in.
  LockInput(true);
  return true;
}

bool QdMovieMgr::StartPlayerOf(const SMovieInfo& kRow) {
  if (kRow.byType == kVmrType) {
    m_kVmr.Initialize();
    return m_kVmr.Play(kRow.kPath);
  }
  if (kRow.byType == kBrowserType) return m_kBrowser.Init() && m_kBrowser.Play(kRow.kPath);
  return IsDshowType(kRow.byType) && m_kDshow.Init() &&
         m_kDshow.Play(kRow.kPath, kRow.fStartTime, kRow.fEndTime, kRow.fVolumeDecTime, kRow.byType == 4);
}

void QdMovieMgr::Update() {
  if (!m_bPlaying) return;
  switch (m_iPhase) {
    case PLAYING:
      KeepFocus();
      // Asking also drives the browser and DirectShow players, so it belongs in every frame of
      // both playing phases.
      if (!IsPlayerPlaying(m_iCurrentType)) Finish();
      break;
    case FADING_IN:
      if (HasPassed(m_uiFadeDeadline)) {
        // A failed start finishes the movie and moves the phase on all
        // the same.
        if (!StartPlayer()) Finish();
        m_iPhase = PLAYING_FADED;
      }
      break;
    case PLAYING_FADED:
      KeepFocus();
      if (!IsPlayerPlaying(m_iCurrentType)) FadeOut();
      break;
    case FADING_OUT:
      if (HasPassed(m_uiFadeDeadline)) Finish();
      break;
    default:
      break;
  }
  // Also right after a finish above: that end and the limit in one frame
  // finish twice.
  if (HasPassed(m_uiTimeLimit)) Finish();
}

// Sound and input stay locked through the fade; End gives them back when the deadline has passed.
void QdMovieMgr::FadeOut() {
  m_uiFadeDeadline = DeadlineIn(m_kCurrent.fFadeOutTime);
  StopPlayer();
  ShowFocusFilter(false);
  m_iPhase = FADING_OUT;
}

bool QdMovieMgr::Finish() {
  // From this phase the first call only begins the fade-out; since FadeOut changes the phase, a
  // further call reaches End.
  if (m_iPhase == PLAYING_FADED) {
    FadeOut();
    return true;
  }
  End();
  // Last, once the movie is over: the dialog may go on to a movie of its own.
  if (m_kAdvanceQuestDialog) m_kAdvanceQuestDialog();
  return true;
}

void QdMovieMgr::End() {
  StopPlayer();
  m_bPlaying = false;
  LockInput(false);
  QdSoundMan& kSound = QdSoundMan::Instance();
  kSound.SetBgSoundLock(false);
  kSound.PlayBgSound(0, false);
  // Taken from the player's option, not from a value saved in Play, so a change made during the
  // movie counts.
  kSound.SetEffectVolume(QdSoundMan::GetOptionVolume("EFFECT_VOLUME"));
  RunEndCallback();
}

void QdMovieMgr::RunEndCallback() {
  if (m_pfnEndCallback == nullptr) return;
  const EndCallback pfnCallback = m_pfnEndCallback;
  // Cleared before the call, so each callback runs once and may itself set the next one.
  m_pfnEndCallback = nullptr;
  pfnCallback(m_kCurrentName);
  m_kCurrentName.clear();
}

bool QdMovieMgr::IsPlayerPlaying(int32_t iType) {
  if (iType == kVmrType) return m_kVmr.CheckStatus();
  if (iType == kBrowserType) {
    m_kBrowser.Update();
    return m_kBrowser.IsPlaying();
  }
  return IsDshowType(iType) && m_kDshow.Update();
}

void QdMovieMgr::StopPlayerOf(int32_t iType) {
  if (iType == kVmrType && m_kVmr.IsPlaying()) m_kVmr.Stop();
  if (iType == kBrowserType) m_kBrowser.Close();
  if (IsDshowType(iType)) m_kDshow.Stop();
}

bool QdMovieMgr::StopPlayer() {
  StopPlayerOf(m_iCurrentType);
  // Type 0 matches no player, so a repeated stop, as in End after FadeOut, does nothing.
  m_iCurrentType = 0;
  return true;
}

QdMovieMgr::~QdMovieMgr() { ReleasePlayer(); }

// Acts only on the current type's player; between movies the type is 0 and ReleaseAllPlayers is
// the one that reaches them. The callback is dropped without being run.
void QdMovieMgr::ReleasePlayer() {
  if (m_iCurrentType == kVmrType) {
    if (m_kVmr.IsPlaying()) m_kVmr.Stop();
    m_kVmr.ReleaseAll();
  } else if (m_iCurrentType == kBrowserType) {
    if (m_kBrowser.IsPlaying()) m_kBrowser.Close();
    m_kBrowser.Shutdown();
  } else if (IsDshowType(m_iCurrentType)) {
    if (m_kDshow.IsPlaying()) m_kDshow.Stop();
    m_kDshow.Close();
  }
  m_pfnEndCallback = nullptr;
}

void QdMovieMgr::ReleaseAllPlayers() {
  m_kVmr.ReleaseAll();
  m_kBrowser.Shutdown();
  if (m_kDshow.IsPlaying()) m_kDshow.Stop();
  m_kDshow.Close();
  m_pfnEndCallback = nullptr;
}

void QdMovieMgr::ShowFocusFilter(bool bFadeIn) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  // Without a world there is nothing to darken, but the phases still wait out their deadlines.
  if (pkWorld == nullptr) return;
  if (bFadeIn) {
    pkWorld->SetShowWorldFocusFilter(0u, 0.0f, 1.0f, m_kCurrent.fFadeInTime, true, false, false);
  } else {
    pkWorld->SetShowWorldFocusFilter(0u, 1.0f, 0.0f, m_kCurrent.fFadeOutTime, false, false, false);
  }
}

void QdMovieMgr::KeepFocus() {
  NiApplication* pkApp = NiApplication::ms_pkApplication;
  HWND hApp = pkApp != nullptr && pkApp->GetAppWindow() != nullptr ? pkApp->GetWindowReference() : nullptr;
  if (hApp != nullptr && win32::GetFocus() != hApp) win32::SetFocus(hApp);
}

void QdMovieMgr::LockInput(bool bLock) {
  QdPilotMan& kPilots = QdPilotMan::Get();
  const SPlayerInputLock kLock{kMovieInputLock, false};
  if (bLock) {
    kPilots.LockPlayerInput(kLock);
  } else {
    kPilots.UnlockPlayerInput(kLock);
  }
}

std::string QdMovieMgr::GetScenarioMovieName(int32_t iNumber) const {
  const auto kFound = m_kScenarios.find(iNumber);
  return kFound != m_kScenarios.end() ? kFound->second : std::string();
}

std::string QdMovieMgr::GetQuestMovieName(int32_t iNumber) const {
  const auto kFound = m_kQuests.find(iNumber);
  return kFound != m_kQuests.end() ? kFound->second : std::string();
}

std::vector<std::string> QdMovieMgr::NeutralEntries() const {
  return neutral::Defaulted({{"SetQuestDialogAdvance", !m_kAdvanceQuestDialog}});
}

NEUTRAL_TABLE(QdMovieMgr, "QdMovieMgr", [] { return QdMovieMgr::Instance().NeutralEntries(); });

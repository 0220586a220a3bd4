#pragma once
// The game's movies, each a row of "movie.xml" addressed by its ID, with the
// scenario and quest numbers of "ScenarioMovie.xml" and "QuestMovie.xml".
// While a movie is active the manager owns the screen and the sound: it
// can fade the world to black before and back after it, stops and locks
// the music, mutes the effects, locks the player's input and keeps the
// keyboard focus on the main window, until the player reports the end, the
// time limit passes or Finish is asked (Escape). Row TYPE 1 plays through
// the VMR-9 into the main window, 2 is a local page in the browser window
// (ended by the page's navigation to "about:blank"), 3 and 4 play in a
// DirectShow window (centred 428 x 320, or the whole client area). Deadlines are milliseconds of
// Kt::TimeGetTime compared across the wrap. Main thread, but for the table
// readers of the loader task.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "client/features/sound/QdDshowPlay.h"
#include "client/features/sound/QdVmr.h"
#include "client/features/webplayer/QdWebBrowser.h"

struct SMovieInfo {
  std::string kID;
  uint8_t byType = 0;
  // Whole seconds the movie may stay active, from the play request.
  int32_t iTime = 0;
  std::string kPath;
  float fStartTime = -1.0f;
  float fEndTime = -1.0f;
  float fFadeInTime = 0.0f;
  float fFadeOutTime = 0.0f;
  float fVolumeDecTime = 0.0f;
};

class QdPlayer;
class TiXmlElement;

class QdMovieMgr {
 public:
  enum Phase { PLAYING = 0, FADING_IN = 1, PLAYING_FADED = 2, FADING_OUT = 3 };
  using EndCallback = void (*)(std::wstring kMovie);

  static QdMovieMgr& Instance();
  // A movie still playing at exit has its player stopped and released.
  ~QdMovieMgr();

  bool ParseXml(const char* pcFile);
  bool ParseScenarioXml(const char* pcFile);
  bool ParseQuestXml(const char* pcFile);

  // True when the movie became active.
  bool Play(std::string kID);
  bool IsPlay() const { return m_bPlaying; }
  // One frame of the active movie.
  void Update();
  // Ends the active movie, after a fade-out when it was faded in, and then
  // lets the quest dialog go on. Without a movie the sound and the input
  // are given back and the dialog goes on all the same. True.
  bool Finish();
  void SetEndCallback(EndCallback pfnCallback) { m_pfnEndCallback = pfnCallback; }
  std::string GetScenarioMovieName(int32_t iNumber) const;
  std::string GetQuestMovieName(int32_t iNumber) const;
  // Stops the current movie's player when it plays, releases it and drops
  // the callback.
  void ReleasePlayer();
  // Stops the playing player, releases the players and drops the callback.
  void ReleaseAllPlayers();

  // A character's intro, once per character: shown when its play record
  // says it was not, else the end callback runs at once. Outside six
  // service regions the record is written and the subtitles carry the
  // character's name before it plays.
  void PlayIntro(Kt::GUID kCharacter);
  // Clears the kept flag and reads the character's play record into it.
  bool IsIntroPlayed(const Kt::GUID& kCharacter);
  void ReadPlayInfo(const Kt::GUID& kCharacter);
  void WritePlayInfo(const Kt::GUID& kCharacter);
  // The movie's companion subtitles ("xml") made from their template
  // ("bak") with the name in place of each "***" of the sTitle attributes;
  // the text form replaces it on every line.
  void PersonaliseSubtitle(const std::string& kID, const std::wstring& kName);
  void PersonaliseSubtitleText(const std::string& kID, const std::wstring& kName);
  void BackupSubtitle(const std::string& kID);
  void RestoreSubtitle(const std::string& kID);

  // Goes on with the quest dialog shown full screen when a movie has
  // finished; the quest feature sets it.
  void SetQuestDialogAdvance(std::function<void()> kAdvance) { m_kAdvanceQuestDialog = std::move(kAdvance); }
  // The hooks nobody set, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;

 private:
  // The tests' way back to a manager with no tables and no movie, and
  // their view of the movie in play.
  friend class MovieManagerReset;

  using NumberTable = std::map<int32_t, std::string>;
  // The folder of the character's play record, "" when it cannot be had.
  static std::string PlayInfoFolder(const Kt::GUID& kCharacter);
  // The movie's subtitle file in use and its template; false when the ID
  // or the dot of its path is missing.
  bool SubtitleNames(const std::string& kID, std::string& kXml, std::string& kBak) const;
  static std::string IntroMovieID(const QdPlayer& kPlayer);
  void RunEndCallback();
  static bool ParseNumbers(const char* pcFile, const char* pcCaller, NumberTable& kTable);
  static void ReadRow(const TiXmlElement& kItem, std::map<std::string, SMovieInfo>& kTable);

  // The full finish: the player stopped, the flag cleared, sound and input
  // given back, the end callback run.
  void End();
  bool StartPlayer();
  // Starts the player of the row's TYPE; false for a TYPE without one.
  bool StartPlayerOf(const SMovieInfo& kRow);
  bool StopPlayer();
  bool IsPlayerPlaying(int32_t iType);
  void StopPlayerOf(int32_t iType);
  void ShowFocusFilter(bool bFadeIn);
  void KeepFocus();
  void LockInput(bool bLock);
  // now + the seconds, in whole milliseconds.
  static uint32_t DeadlineIn(float fSeconds);
  static bool HasPassed(uint32_t uiDeadline);
  void FadeOut();

  QdVmr m_kVmr;
  QdWebBrowser m_kBrowser;
  QdDshowPlay m_kDshow;
  EndCallback m_pfnEndCallback = nullptr;
  std::wstring m_kCurrentName;
  bool m_bPlaying = false;
  int32_t m_iCurrentType = 0;
  uint32_t m_uiTimeLimit = 0;
  uint32_t m_uiFadeDeadline = 0;
  int32_t m_iPhase = PLAYING;
  SMovieInfo m_kCurrent;
  std::map<std::string, SMovieInfo> m_kMovies;
  NumberTable m_kScenarios;
  NumberTable m_kQuests;
  std::function<void()> m_kAdvanceQuestDialog;
  // The intro-played flag read last, and the ID whose subtitles were
  // backed up last.
  uint8_t m_byIntroPlayed = 0;
  std::string m_kBackupID;
};

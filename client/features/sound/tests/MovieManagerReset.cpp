/*
 * Resets the one shared QdMovieMgr member by member, so state added to the manager needs a line in
 * Run as well, or it carries over from test to test.
 */
#include "client/features/sound/tests/MovieManagerReset.h"

void MovieManagerReset::Run() {
  QdMovieMgr& kMovies = QdMovieMgr::Instance();
  // Ends the movie first, while the players and the current movie's state still exist.
  if (kMovies.m_bPlaying) kMovies.End();
  kMovies.ReleaseAllPlayers();
  kMovies.m_kCurrentName.clear();
  kMovies.m_bPlaying = false;
  kMovies.m_iCurrentType = 0;
  kMovies.m_uiTimeLimit = 0;
  kMovies.m_uiFadeDeadline = 0;
  kMovies.m_iPhase = QdMovieMgr::PLAYING;
  kMovies.m_kCurrent = SMovieInfo();
  kMovies.m_kMovies.clear();
  kMovies.m_byIntroPlayed = 0;
  kMovies.m_kBackupID.clear();
  kMovies.m_kScenarios.clear();
  kMovies.m_kQuests.clear();
  kMovies.m_kAdvanceQuestDialog = nullptr;
}

int32_t MovieManagerReset::Phase() { return QdMovieMgr::Instance().m_iPhase; }

int32_t MovieManagerReset::CurrentType() { return QdMovieMgr::Instance().m_iCurrentType; }

const std::wstring& MovieManagerReset::CurrentName() { return QdMovieMgr::Instance().m_kCurrentName; }

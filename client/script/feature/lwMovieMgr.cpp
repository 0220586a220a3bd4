/*
 * Passes script requests for movies to the movie manager, either by ID or by a number that the
 * manager first turns into a name.
 */
#include "client/script/feature/lwMovieMgr.h"

#include <string>

#include "client/features/sound/QdMovieMgr.h"
#include "client/script/LuaClass.h"

bool RegisterMovieMgrScript(lua_State* L) {
  lua_tinker::ClassChain<lwMovieMgr>(L, "MovieMgr")
      .SetConstructor<lua_tinker::Handle<QdMovieMgr>>()
      .AddMethod("Play", &lwMovieMgr::Play)
      .AddMethod("IsPlay", &lwMovieMgr::IsPlay)
      .AddMethod("ScenarioMovie", &lwMovieMgr::ScenarioMovie);
  return true;
}

lwMovieMgr lwMovieMgr::GetMovieMgr() { return lwMovieMgr(&QdMovieMgr::Instance()); }

void lwMovieMgr::Play(const char* pcID) {
  if (m_pkMan != nullptr && pcID != nullptr) m_pkMan->Play(pcID);
}

bool lwMovieMgr::IsPlay() const { return m_pkMan != nullptr && m_pkMan->IsPlay(); }

// The test for a manager must stay on the left: PlayNamed uses m_pkMan without a test of its own.
bool lwMovieMgr::ScenarioMovie(int32_t iNumber) {
  return m_pkMan != nullptr && PlayNamed(m_pkMan->GetScenarioMovieName(iNumber));
}

bool lwMovieMgr::QuestMovie(int32_t iNumber) {
  return m_pkMan != nullptr && PlayNamed(m_pkMan->GetQuestMovieName(iNumber));
}

// An empty name means the number has no movie, so nothing is played and false is returned.
bool lwMovieMgr::PlayNamed(const std::string& kID) {
  if (kID.empty()) return false;
  m_pkMan->Play(kID);
  return true;
}

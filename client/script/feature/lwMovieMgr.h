#pragma once
// Script class "MovieMgr": the movie manager as scripts reach it, to play a
// movie by ID or a scenario's movie by number and to ask whether one plays.
// The global "GetMovieMgr" gives the program's manager.
#include <cstdint>
#include <string>

#include "client/script/LuaValue.h"

struct lua_State;
class QdMovieMgr;

// Publishes the class once the script state starts.
bool RegisterMovieMgrScript(lua_State* L);

class lwMovieMgr {
 public:
  lwMovieMgr() = default;
  explicit lwMovieMgr(lua_tinker::Handle<QdMovieMgr> kHandle) : m_pkMan(kHandle.pointer) {}
  explicit lwMovieMgr(QdMovieMgr* pkMan) : m_pkMan(pkMan) {}

  static lwMovieMgr GetMovieMgr();

  // The play's result stays with the manager.
  void Play(const char* pcID);
  bool IsPlay() const;
  // True when the number names a movie, whether or not it plays.
  bool ScenarioMovie(int32_t iNumber);
  // The same for a quest's movie; not published to scripts.
  bool QuestMovie(int32_t iNumber);

 private:
  bool PlayNamed(const std::string& kID);

  QdMovieMgr* m_pkMan = nullptr;
};

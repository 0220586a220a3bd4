#pragma once
// Script class "MovieMgr": the movie manager as scripts reach it, to play a
// movie by ID or a scenario's movie by number and to ask whether one plays.
// The global "GetMovieMgr" gives the program's manager.
#include <cstdint>

#include "client/script/LuaValue.h"

struct lua_State;
class QdMovieMgr;

class lwMovieMgr {
 public:
  lwMovieMgr() = default;
  explicit lwMovieMgr(lua_tinker::Handle<QdMovieMgr> kHandle) : m_pkMan(kHandle.pointer) {}
  explicit lwMovieMgr(QdMovieMgr* pkMan) : m_pkMan(pkMan) {}

  static bool RegisterWrapper(lua_State* L);
  static lwMovieMgr GetMovieMgr();

  // The play's result stays with the manager.
  void Play(const char* pcID);
  bool IsPlay() const;
  // True when the number names a movie, whether or not it plays.
  bool ScenarioMovie(int32_t iNumber);

 private:
  QdMovieMgr* m_pkMan = nullptr;
};

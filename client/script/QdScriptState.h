#pragma once
// The program's one Lua state behind one re-entrant lock.
#include <cstdint>
#include <mutex>

#include "client/script/ScriptLimits.h"

struct lua_State;

class QdScriptState {
 public:
  static constexpr int32_t E_FAIL = static_cast<int32_t>(0x80004005u);

  class Lock {
   public:
    explicit Lock(QdScriptState& holder) : holder_(holder) { holder_.lock_.lock(); }
    ~Lock() { holder_.lock_.unlock(); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    lua_State* GetState() const { return holder_.state_; }

   private:
    QdScriptState& holder_;
  };

  static QdScriptState& Instance();

  // Creates the state with the safe libraries, "bit", the 64-bit metatables
  // and the limits of every run. 0, or E_FAIL when no state can be made.
  int32_t Open();
  void Close();

  // Set before Open; used under the lock.
  ScriptLimits& Limits() { return limits_; }

 private:
  std::recursive_mutex lock_;
  lua_State* state_ = nullptr;
  ScriptLimits limits_;
};

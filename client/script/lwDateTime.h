#pragma once
// Script class "DATETIME": one time stamp scripts pass between native calls.
#include "base/text/TimeStamp.h"

struct lua_State;

class lwDateTime {
 public:
  lwDateTime() = default;
  explicit lwDateTime(const Kt::TimeStamp& time) : time_(time) {}

  static bool RegisterWrapper(lua_State* L);

  const Kt::TimeStamp& GetDateTime() const { return time_; }

 private:
  Kt::TimeStamp time_;
};

#pragma once
// Script class "INT64": one signed 64-bit integer scripts can set from two
// 32-bit halves and compare.
#include <cstdint>

struct lua_State;

class lwInt64 {
 public:
  lwInt64() = default;
  explicit lwInt64(int64_t value) : value_(value) {}

  static void RegisterWrapper(lua_State* L);

  // high x 2^32 + low, the low half taken with its sign.
  void Set(int32_t low, int32_t high);
  // True when other is greater than this value.
  bool IsBig(lwInt64 other) const;

  int64_t GetValue() const { return value_; }
  void SetValue(int64_t value) { value_ = value; }

 private:
  int64_t value_ = 0;
};

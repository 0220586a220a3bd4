#include "client/script/lwInt64.h"

#include "client/script/LuaClass.h"

void lwInt64::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwInt64>(L, "INT64")
      .SetConstructor<>()
      .AddMethod("Set", &lwInt64::Set)
      .AddMethod("IsBig", &lwInt64::IsBig);
}

void lwInt64::Set(int32_t low, int32_t high) {
  uint64_t bits = (static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) + static_cast<uint64_t>(int64_t{low});
  value_ = static_cast<int64_t>(bits);
}

bool lwInt64::IsBig(lwInt64 other) const { return other.value_ > value_; }

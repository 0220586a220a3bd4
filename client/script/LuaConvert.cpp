/*
 * Converts numbers, booleans, strings and 64-bit integers between Lua and C++. Lua numbers are
 * doubles and cannot hold every 64-bit value, so those travel as 8-byte userdata marked by a
 * signed or an unsigned metatable. Init64 must register both metatables in a state before such
 * values are pushed there, since pushing and reading both look them up in the registry. The double
 * conversions give a fixed result for NaN and out-of-range input, where a bare cast would be
 * undefined.
 */
#include "client/script/LuaConvert.h"

#include <lua.hpp>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "client/script/LuaClass.h"

namespace lua_tinker {
namespace {

constexpr const char* S64 = "__s64";
constexpr const char* U64 = "__u64";

// The 8 bytes of a raw 64-bit value at the index, or false. The metatables
// are compared with the registry's: scripts cannot reach or replace those.
bool Read64Bytes(lua_State* L, int index, uint64_t& bits) {
  // Type and size are tested first, so the memcpy below never reads past a smaller userdata.
  if (lua_type(L, index) != LUA_TUSERDATA || lua_objlen(L, index) != sizeof(uint64_t)) return false;
  if (!lua_getmetatable(L, index)) return false;
  lua_getfield(L, LUA_REGISTRYINDEX, S64);
  bool known = lua_rawequal(L, -1, -2) != 0;
  lua_pop(L, 1);
  lua_getfield(L, LUA_REGISTRYINDEX, U64);
  known = known || lua_rawequal(L, -1, -2) != 0;
  // Removes the last registry value and the metatable; the stack is as before, so a negative index
  // still names the same slot below.
  lua_pop(L, 2);
  if (known) std::memcpy(&bits, lua_touserdata(L, index), sizeof bits);
  return known;
}

void Push64Bytes(lua_State* L, uint64_t bits, const char* metatable) {
  std::memcpy(lua_newuserdata(L, sizeof bits), &bits, sizeof bits);
  lua_getfield(L, LUA_REGISTRYINDEX, metatable);
  lua_setmetatable(L, -2);
}

// An operand of the metamethods; scripts can call them with anything.
uint64_t Bits(lua_State* L, int index) {
  uint64_t bits = 0;
  // luaL_error does not return, so the initial 0 never reaches a metamethod.
  if (!Read64Bytes(L, index, bits)) luaL_error(L, "no class at first argument. (forgot ':' expression ?)");
  return bits;
}

template <bool Signed>
int ToText(lua_State* L) {
  char text[64];
  uint64_t bits = Bits(L, 1);
  if (Signed) {
    std::snprintf(text, sizeof text, "%" PRId64, static_cast<int64_t>(bits));
  } else {
    std::snprintf(text, sizeof text, "%" PRIu64, bits);
  }
  lua_pushstring(L, text);
  return 1;
}

int Equal(lua_State* L) {
  lua_pushboolean(L, Bits(L, 1) == Bits(L, 2));
  return 1;
}

template <bool Signed, bool OrEqual>
int Compare(lua_State* L) {
  uint64_t a = Bits(L, 1);
  uint64_t b = Bits(L, 2);
  // The same bits order differently: all ones is -1 and less than 1 when signed, but the largest
  // value when unsigned.
  bool less = Signed ? static_cast<int64_t>(a) < static_cast<int64_t>(b) : a < b;
  lua_pushboolean(L, less || (OrEqual && a == b));
  return 1;
}

template <bool Signed>
void MakeMetatable(lua_State* L, const char* name) {
  lua_newtable(L);
  lua_pushstring(L, name);
  lua_setfield(L, -2, "__name");
  lua_pushcfunction(L, ToText<Signed>);
  lua_setfield(L, -2, "__tostring");
  lua_pushcfunction(L, Equal);
  lua_setfield(L, -2, "__eq");
  lua_pushcfunction(L, (Compare<Signed, false>));
  lua_setfield(L, -2, "__lt");
  lua_pushcfunction(L, (Compare<Signed, true>));
  lua_setfield(L, -2, "__le");
  // The copy puts the real metatable in the registry before MakePublicTable replaces the one on
  // top; the global then holds only the public table.
  lua_pushvalue(L, -1);
  lua_setfield(L, LUA_REGISTRYINDEX, name);
  MakePublicTable(L);
  lua_setglobal(L, name);
}

}  // namespace

int32_t ToInt32(double value) {
  // The cast truncates toward zero, so -2147483648.5 still fits. NaN fails both comparisons and,
  // through the negation, gives the minimum too.
  if (!(value > -2147483649.0 && value < 2147483648.0)) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

uint32_t ToUInt32(double value) {
  // NaN and anything from -1 down give 4294967295, while -0.5 passes and becomes 0 below.
  if (!(value > -1.0)) return std::numeric_limits<uint32_t>::max();
  if (value >= 4294967296.0) return std::numeric_limits<uint32_t>::max();
  return value <= 0.0 ? 0u : static_cast<uint32_t>(value);
}

int64_t ToInt64(double value) {
  // The upper bound is 2^63 and excluded, because the largest int64_t has no exact double.
  if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0)) {
    return std::numeric_limits<int64_t>::min();
  }
  return static_cast<int64_t>(value);
}

// lua_tonumber also accepts numeric strings, so "12" reads as 12; nil or a table reads as 0.
int32_t ReadInt(lua_State* L, int index) { return ToInt32(lua_tonumber(L, index)); }

uint32_t ReadUInt(lua_State* L, int index) { return ToUInt32(lua_tonumber(L, index)); }

bool ReadBool(lua_State* L, int index) {
  if (lua_isboolean(L, index)) return lua_toboolean(L, index) != 0;
  // Unlike in Lua itself, the number 0 is false here, and so is a string that is not a number.
  return lua_tonumber(L, index) != 0;
}

// Null for anything but a string or number. A number is turned into a string in its stack slot,
// and the pointer holds only while Lua keeps that string alive.
const char* ReadString(lua_State* L, int index) { return lua_tolstring(L, index, nullptr); }

int64_t ReadInt64(lua_State* L, int index) {
  // Tests the exact type, so the string "12" gives 0 here although ReadInt would give 12.
  if (lua_type(L, index) == LUA_TNUMBER) return ToInt64(lua_tonumber(L, index));
  uint64_t bits = 0;
  // Either kind is accepted and its bits reinterpreted: an unsigned 18446744073709551615 reads as
  // -1.
  return Read64Bytes(L, index, bits) ? static_cast<int64_t>(bits) : 0;
}

uint64_t ReadUInt64(lua_State* L, int index) {
  if (lua_type(L, index) == LUA_TNUMBER) {
    double value = lua_tonumber(L, index);
    if (value >= 18446744073709551616.0) return std::numeric_limits<uint64_t>::max();
    // Negative numbers go through int64_t and wrap, so -1 becomes 18446744073709551615.
    return value >= 0.0 ? static_cast<uint64_t>(value) : static_cast<uint64_t>(ToInt64(value));
  }
  uint64_t bits = 0;
  return Read64Bytes(L, index, bits) ? bits : 0;
}

void PushInt(lua_State* L, int32_t value) { lua_pushinteger(L, value); }

// Values from 2147483648 up reach Lua as negative numbers: 4294967295 arrives as -1.
void PushUInt(lua_State* L, uint32_t value) { lua_pushinteger(L, static_cast<int32_t>(value)); }

void PushString(lua_State* L, const char* text) {
  if (text == nullptr) {
    lua_pushnil(L);
  } else {
    lua_pushstring(L, text);
  }
}

void PushInt64(lua_State* L, int64_t value) { Push64Bytes(L, static_cast<uint64_t>(value), S64); }

void PushUInt64(lua_State* L, uint64_t value) { Push64Bytes(L, value, U64); }

void Init64(lua_State* L) {
  MakeMetatable<true>(L, S64);
  MakeMetatable<false>(L, U64);
}

}  // namespace lua_tinker

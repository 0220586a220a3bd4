/*
 * Fills a Lua table with 32-bit operations. Arguments pass through S or U, which raise a Lua error
 * for a missing or non-numeric one and convert the rest. Results go back as signed numbers, except
 * those of the logical right shift.
 */
#include "client/script/BitLibrary.h"

#include <lua.hpp>

#include <climits>

#include "client/script/LuaConvert.h"

namespace BitLibrary {
namespace {

int32_t S(lua_State* L, int index) { return lua_tinker::ToInt32(luaL_checknumber(L, index)); }
uint32_t U(lua_State* L, int index) { return lua_tinker::ToUInt32(luaL_checknumber(L, index)); }

int PushSigned(lua_State* L, int32_t value) {
  lua_pushnumber(L, value);
  return 1;
}

// Takes in every argument from the left: band(12, 10, 8) is 8. A single argument comes back merely
// converted.
template <typename Op>
int Fold(lua_State* L, Op op) {
  uint32_t value = static_cast<uint32_t>(S(L, 1));
  for (int i = 2, n = lua_gettop(L); i <= n; ++i) value = op(value, static_cast<uint32_t>(S(L, i)));
  return PushSigned(L, static_cast<int32_t>(value));
}

int Not(lua_State* L) { return PushSigned(L, static_cast<int32_t>(~static_cast<uint32_t>(S(L, 1)))); }
int And(lua_State* L) { return Fold(L, [](uint32_t a, uint32_t b) { return a & b; }); }
int Or(lua_State* L) { return Fold(L, [](uint32_t a, uint32_t b) { return a | b; }); }
int Xor(lua_State* L) { return Fold(L, [](uint32_t a, uint32_t b) { return a ^ b; }); }

int LeftShift(lua_State* L) {
  uint32_t value = static_cast<uint32_t>(S(L, 1));
  // Only the low five bits of the count are used, so 33 shifts by 1; C++ leaves shifts by 32 or
  // more undefined.
  return PushSigned(L, static_cast<int32_t>(value << (U(L, 2) & 31)));
}

int RightShift(lua_State* L) {
  uint32_t value = U(L, 1);
  // Pushed unsigned, so a result with its top bit set stays positive.
  lua_pushnumber(L, value >> (U(L, 2) & 31));
  return 1;
}

int ArithmeticRightShift(lua_State* L) {
  int32_t value = S(L, 1);
  return PushSigned(L, value >> (U(L, 2) & 31));
}

// Division by 0 and INT_MIN / -1 have no 32-bit result: a Lua error instead
// of a processor fault.
int Mod(lua_State* L) {
  int32_t a = S(L, 1);
  int32_t b = S(L, 2);
  if (b == 0) return luaL_error(L, "bit.mod: division by zero");
  if (a == INT_MIN && b == -1) return luaL_error(L, "bit.mod: result out of range");
  // The sign follows a: -7 and 3 give -1, where Lua's own % gives 2.
  return PushSigned(L, a % b);
}

const luaL_Reg FUNCTIONS[] = {{"bnot", Not},       {"band", And},        {"bor", Or},
                              {"bxor", Xor},       {"lshift", LeftShift}, {"rshift", RightShift},
                              {"arshift", ArithmeticRightShift},          {"mod", Mod},
                              {nullptr, nullptr}};

}  // namespace

void Open(lua_State* L) {
  luaL_register(L, "bit", FUNCTIONS);
  // luaL_register leaves the table on the stack.
  lua_pop(L, 1);
}

}  // namespace BitLibrary

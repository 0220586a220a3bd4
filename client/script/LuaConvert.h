#pragma once
// Conversions between Lua values and native numbers, truths and texts.
// Numbers out of a type's range saturate explicitly instead of relying on
// undefined casts.
#include <cstdint>

struct lua_State;

namespace lua_tinker {

// Truncation toward zero; NaN and values outside the signed range give INT32_MIN.
int32_t ToInt32(double value);
// Truncation toward zero; -1 and below, 2^32 and above and NaN give UINT32_MAX;
// values between -1 and 0 give 0.
uint32_t ToUInt32(double value);
// Truncation toward zero; NaN and values outside the range give INT64_MIN.
int64_t ToInt64(double value);

int32_t ReadInt(lua_State* L, int index);
uint32_t ReadUInt(lua_State* L, int index);
// A boolean gives its value; anything else is true when its number is not 0.
bool ReadBool(lua_State* L, int index);
// The string (numbers converted in place); null for every other value.
const char* ReadString(lua_State* L, int index);
// A number by truncation; an 8-byte "__s64"/"__u64" value by its bytes; 0 otherwise.
int64_t ReadInt64(lua_State* L, int index);
uint64_t ReadUInt64(lua_State* L, int index);

void PushInt(lua_State* L, int32_t value);
// Reinterpreted as signed: 2^31 and above arrive negative.
void PushUInt(lua_State* L, uint32_t value);
void PushString(lua_State* L, const char* text);
void PushInt64(lua_State* L, int64_t value);
void PushUInt64(lua_State* L, uint64_t value);

// Installs the "__s64" and "__u64" metatables.
void Init64(lua_State* L);

}  // namespace lua_tinker

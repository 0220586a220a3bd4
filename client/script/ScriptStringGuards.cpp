/*
 * Replaces functions in a state's string table with versions whose work is charged. The pattern
 * functions check their arguments, build a ScriptPattern over the subject and ask it for a match
 * at one start after another, flushing it before they return. Repeat and the pass-through for
 * upper, lower and reverse use no matcher: they spend directly on the ScriptLimits found for the
 * state, and run uncharged where there is none.
 */
#include "client/script/ScriptStringGuards.h"

#include <lua.hpp>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "client/script/ScriptLibraries.h"
#include "client/script/ScriptLimits.h"
#include "client/script/ScriptPattern.h"

namespace ScriptStringGuards {
namespace {

// Characters that make a find a pattern search.
constexpr std::string_view SPECIALS = "^$*+?.([%-";

const char* CheckPattern(lua_State* L, int index, size_t* length) {
  const char* pattern = luaL_checklstring(L, index, length);
  // A pattern of exactly MAX_PATTERN characters still passes.
  if (*length > MAX_PATTERN) {
    luaL_error(L, "pattern too long (at most %d characters)", static_cast<int>(MAX_PATTERN));
  }
  return pattern;
}

// The offset a 1-based start argument names; negative counts from the end.
size_t StartOffset(lua_State* L, int index, size_t length) {
  // For a length of 5, -2 becomes 4 and gives offset 3; 0, 1 and -9 give 0; 9 is cut to 5, the
  // end, where an empty match is still possible.
  lua_Integer start = luaL_optinteger(L, index, 1);
  if (start < 0) start += static_cast<lua_Integer>(length) + 1;
  if (start <= 1) return 0;
  return static_cast<size_t>(start - 1) > length ? length : static_cast<size_t>(start - 1);
}

// Needs from <= length, or the unsigned subtraction wraps; StartOffset keeps to that. A text of 3
// characters found at offset 2 returns 3 and 5. An empty text is found at from itself, so its end
// is one below its start.
int PlainFind(lua_State* L, const char* s, size_t length, size_t from, const char* text, size_t textLength) {
  const void* at = memmem(s + from, length - from, text, textLength);
  if (at == nullptr) {
    lua_pushnil(L);
    return 1;
  }
  const lua_Integer start = static_cast<const char*>(at) - s;
  lua_pushinteger(L, start + 1);
  lua_pushinteger(L, start + static_cast<lua_Integer>(textLength));
  return 2;
}

// string.find (positions, then captures) and string.match (captures).
int FindOrMatch(lua_State* L, bool find) {
  size_t length = 0;
  size_t patternLength = 0;
  const char* s = luaL_checklstring(L, 1, &length);
  const char* p = luaL_checklstring(L, 2, &patternLength);
  const size_t from = StartOffset(L, 3, length);
  if (find && (lua_toboolean(L, 4) || std::string_view(p, patternLength).find_first_of(SPECIALS) ==
                                          std::string_view::npos)) {
    return PlainFind(L, s, length, from, p, patternLength);
  }
  // Checked only after the plain branch has returned, so that a long literal text can still be
  // searched for.
  CheckPattern(L, 2, &patternLength);
  ScriptPattern pattern(L, s, length, p, patternLength);
  const char* start = s + from;
  // The condition compares the old start before stepping, so the end of the subject is tried as
  // well and "x*" can match the empty rest there. An anchored pattern gets a single try.
  do {
    if (const char* end = pattern.MatchAt(start, pattern.Unanchored())) {
      int results = 0;
      if (find) {
        // Offsets count from 0 with an exclusive end, Lua positions from 1 with an inclusive one:
        // a match from offset 2 to 5 gives 3 and 5, so only the start needs the added one.
        lua_pushinteger(L, start - s + 1);
        lua_pushinteger(L, end - s);
        results = 2 + pattern.PushCaptures(nullptr, nullptr);
      } else {
        results = pattern.PushCaptures(start, end);
      }
      pattern.Flush();
      return results;
    }
  } while (start++ < pattern.SubjectEnd() && !pattern.Anchored());
  pattern.Flush();
  lua_pushnil(L);
  return 1;
}

int Find(lua_State* L) { return FindOrMatch(L, true); }

int Match(lua_State* L) { return FindOrMatch(L, false); }

// Upvalues: the subject, the pattern and the offset the next search starts
// at. A '^' is an ordinary character here.
int NextMatch(lua_State* L) {
  size_t length = 0;
  size_t patternLength = 0;
  const char* s = lua_tolstring(L, lua_upvalueindex(1), &length);
  const char* p = lua_tolstring(L, lua_upvalueindex(2), &patternLength);
  ScriptPattern pattern(L, s, length, p, patternLength);
  // The stored offset can be one past the end after an empty match there; the loop is then skipped
  // and the iteration ends.
  for (const char* start = s + lua_tointeger(L, lua_upvalueindex(3)); start <= pattern.SubjectEnd(); ++start) {
    // Passing p itself, not Unanchored(), is what leaves a leading '^' in the pattern to be
    // matched.
    const char* end = pattern.MatchAt(start, p);
    if (end == nullptr) continue;
    // An empty match moves the next search on by one.
    lua_pushinteger(L, end - s + (end == start ? 1 : 0));
    // Takes the new offset off the stack again, so that only the captures are left as results.
    lua_replace(L, lua_upvalueindex(3));
    const int results = pattern.PushCaptures(start, end);
    pattern.Flush();
    return results;
  }
  pattern.Flush();
  return 0;
}

int Gmatch(lua_State* L) {
  size_t patternLength = 0;
  luaL_checkstring(L, 1);
  CheckPattern(L, 2, &patternLength);
  // Extra arguments are dropped so that exactly subject, pattern and offset become the closure's
  // upvalues. As upvalues the two strings stay alive between calls.
  lua_settop(L, 2);
  lua_pushinteger(L, 0);
  lua_pushcclosure(L, NextMatch, 3);
  return 1;
}

// A replacement text: "%0" to "%9" name the match and its captures, "%"
// before anything else gives that character (a final "%" gives the zero
// byte that ends the text, as Lua 5.1's gsub does).
void AddReplacementText(lua_State* L, ScriptPattern& pattern, luaL_Buffer* buffer, const char* s, const char* e) {
  size_t length = 0;
  const char* text = lua_tolstring(L, 3, &length);
  // The text is walked again for each match, so its length is counted each time and not once per
  // gsub.
  pattern.Step(length);
  for (size_t i = 0; i < length; ++i) {
    if (text[i] != '%') {
      luaL_addchar(buffer, text[i]);
      continue;
    }
    // After a final '%' this reads the zero byte Lua keeps behind every string, so it stays in
    // bounds. The cast matters because isdigit is undefined for negative values.
    const unsigned char c = static_cast<unsigned char>(text[++i]);
    if (!std::isdigit(c)) {
      luaL_addchar(buffer, static_cast<char>(c));
    } else if (c == '0') {
      luaL_addlstring(buffer, s, static_cast<size_t>(e - s));
    } else {
      pattern.PushCapture(c - '1', s, e);
      luaL_addvalue(buffer);
    }
  }
}

// The replacement of one match: a false or nil answer keeps the match.
void AddReplacement(lua_State* L, ScriptPattern& pattern, luaL_Buffer* buffer, const char* s, const char* e) {
  // Index 3 is counted from the bottom, since the buffer may keep pieces of its own on top of the
  // stack. A function gets the captures as arguments, a table is looked up by capture 0; both
  // leave one value for the checks below, while a text goes straight into the buffer.
  switch (lua_type(L, 3)) {
    case LUA_TFUNCTION: {
      lua_pushvalue(L, 3);
      const int captures = pattern.PushCaptures(s, e);
      lua_call(L, captures, 1);
      break;
    }
    case LUA_TTABLE:
      pattern.PushCapture(0, s, e);
      lua_gettable(L, 3);
      break;
    default:
      AddReplacementText(L, pattern, buffer, s, e);
      return;
  }
  if (!lua_toboolean(L, -1)) {
    lua_pop(L, 1);
    // lua_isstring also accepts numbers, so a numeric answer is added as its text.
    lua_pushlstring(L, s, static_cast<size_t>(e - s));
  } else if (!lua_isstring(L, -1)) {
    luaL_error(L, "invalid replacement value (a %s)", luaL_typename(L, -1));
  }
  luaL_addvalue(buffer);
}

int Gsub(lua_State* L) {
  size_t length = 0;
  size_t patternLength = 0;
  const char* s = luaL_checklstring(L, 1, &length);
  const char* p = CheckPattern(L, 2, &patternLength);
  const int type = lua_type(L, 3);
  // The default is the most matches a subject can have: an empty pattern matches "abc" before each
  // character and at the end, 4 times.
  const lua_Integer most = luaL_optinteger(L, 4, static_cast<lua_Integer>(length) + 1);
  luaL_argcheck(L, type == LUA_TNUMBER || type == LUA_TSTRING || type == LUA_TFUNCTION || type == LUA_TTABLE, 3,
                "string/function/table expected");
  luaL_Buffer buffer;
  luaL_buffinit(L, &buffer);
  ScriptPattern pattern(L, s, length, p, patternLength);
  const char* start = s;
  lua_Integer replaced = 0;
  while (replaced < most) {
    const char* end = pattern.MatchAt(start, pattern.Unanchored());
    if (end != nullptr) {
      ++replaced;
      AddReplacement(L, pattern, &buffer, start, end);
    }
    // An empty match must still move on, or the loop would stay in place: one character is copied
    // and the search steps past it. Replacing "x*" by "-" in "abc" so gives "-a-b-c-" and 4.
    if (end != nullptr && end > start) {
      start = end;
    } else if (start < pattern.SubjectEnd()) {
      luaL_addchar(&buffer, *start++);
    } else {
      break;
    }
    if (pattern.Anchored()) break;
  }
  // Copies what is left when the count is reached or an anchored pattern has had its one try; with
  // a count of 0 that is the whole subject.
  luaL_addlstring(&buffer, start, static_cast<size_t>(pattern.SubjectEnd() - start));
  luaL_pushresult(&buffer);
  lua_pushinteger(L, replaced);
  pattern.Flush();
  return 2;
}

// The text doubles in place, so a repeat costs a few large copies.
int Repeat(lua_State* L) {
  size_t length = 0;
  const char* text = luaL_checklstring(L, 1, &length);
  const lua_Number count = luaL_checknumber(L, 2);
  // Written as a negation so that NaN also gives the empty string. The length test keeps zero out
  // of the division below.
  if (length == 0 || !(count >= 1)) {
    lua_pushliteral(L, "");
    return 1;
  }
  // Capping the repeats keeps the product from overflowing and a huge or infinite count from being
  // cast to an integer that cannot hold it.
  const size_t mostRepeats = SIZE_MAX / 2 / length;
  const size_t repeats = count >= static_cast<lua_Number>(mostRepeats) ? mostRepeats : static_cast<size_t>(count);
  const size_t bytes = repeats * length;
  ScriptLimits* limits = ScriptLimits::Find(L);
  // The work and the result are asked of the allocator: one past the cap
  // ends the run with the memory error of every other allocation past it.
  if (limits != nullptr && limits->WouldRefuse(bytes)) lua_newuserdata(L, bytes);
  if (limits != nullptr) limits->CheckString(L, bytes);
  // The work area is a userdata, so the collector frees it even if an error leaves this function
  // during the copying.
  char* out = static_cast<char*>(lua_newuserdata(L, bytes));
  std::memcpy(out, text, length);
  for (size_t done = length; done < bytes;) {
    // Never more than is already written, so source and target do not overlap, as memcpy demands.
    // For 3 characters repeated 5 times, done goes 3, 6, 12, 15.
    const size_t copied = done < bytes - done ? done : bytes - done;
    std::memcpy(out + done, out, copied);
    done += copied;
    if (limits != nullptr) limits->Spend(L, copied / ScriptLimits::BYTES_PER_INSTRUCTION);
  }
  lua_pushlstring(L, out, bytes);
  return 1;
}

// Upvalue: the library's function, whose work is one pass over the subject.
int ChargedPass(lua_State* L) {
  size_t length = 0;
  luaL_checklstring(L, 1, &length);
  if (ScriptLimits* limits = ScriptLimits::Find(L)) limits->Spend(L, length / CHARACTERS_PER_INSTRUCTION);
  lua_pushvalue(L, lua_upvalueindex(1));
  // Puts the library's function below the arguments, where lua_call expects it.
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, 1);
  return 1;
}

// Expects the table on top of the stack and leaves it there for the next call.
void Replace(lua_State* L, const char* name, lua_CFunction function) {
  lua_pushcfunction(L, function);
  lua_setfield(L, -2, name);
}

}  // namespace

// The string library must already be open in L. The first five are replaced outright; the last
// three go through ReplaceWithGuard because ChargedPass still calls the library's function.
void Install(lua_State* L) {
  lua_getglobal(L, LUA_STRLIBNAME);
  Replace(L, "find", Find);
  Replace(L, "match", Match);
  Replace(L, "gmatch", Gmatch);
  Replace(L, "gsub", Gsub);
  Replace(L, "rep", Repeat);
  lua_pop(L, 1);
  ScriptLibraries::ReplaceWithGuard(L, LUA_STRLIBNAME, "upper", ChargedPass);
  ScriptLibraries::ReplaceWithGuard(L, LUA_STRLIBNAME, "lower", ChargedPass);
  ScriptLibraries::ReplaceWithGuard(L, LUA_STRLIBNAME, "reverse", ChargedPass);
}

}  // namespace ScriptStringGuards

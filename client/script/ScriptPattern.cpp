/*
 * Matches Lua patterns by backtracking. MatchAt drops the old captures and enters Match, which
 * walks the pattern and hands captures and repeats to helpers that call Match again for the rest.
 * A null result means that this way failed: the helper undoes its capture and the caller tries the
 * next way, so after a success captures_ describes exactly that match, ready for PushCaptures.
 * Step gathers the work and Flush charges it to the run, which may leave any of these methods by a
 * Lua error.
 */
#include "client/script/ScriptPattern.h"

#include <lua.hpp>

#include <cctype>
#include <cstring>

#include "client/script/ScriptLimits.h"

namespace {

constexpr char ESCAPE = '%';

// The ctype functions take no negative char, and set ranges must compare bytes above 127 as
// unsigned.
unsigned char Byte(const char* p) { return static_cast<unsigned char>(*p); }

}  // namespace

ScriptPattern::ScriptPattern(lua_State* L, const char* subject, size_t subjectLength, const char* pattern,
                             size_t patternLength)
    : L_(L),
      limits_(ScriptLimits::Find(L)),
      subject_(subject),
      subjectEnd_(subject + subjectLength),
      pattern_(pattern),
      patternEnd_(pattern + patternLength) {}

const char* ScriptPattern::MatchAt(const char* s, const char* p) {
  // Entries of captures_ from level_ on are stale and not read, so they need no clearing.
  level_ = 0;
  return Match(s, p);
}

void ScriptPattern::Step(uint64_t steps) {
  steps_ += steps;
  // Charged in batches because Spend reads the clock on each call.
  if (steps_ >= CHARGE_STEPS) Flush();
}

void ScriptPattern::Flush() {
  const uint64_t steps = steps_;
  // Cleared first, since Spend may raise and not return.
  steps_ = 0;
  if (limits_ != nullptr && steps > 0) limits_->Spend(L_, steps);
}

// The message goes through "%s" because some messages hold a '%' themselves. It does not return,
// and callers rely on that to guard the array accesses that follow.
void ScriptPattern::Raise(const char* message) { luaL_error(L_, "%s", message); }

// Every recursion moves on in the pattern, so the depth stays below its length.
const char* ScriptPattern::Match(const char* s, const char* p) {
  while (true) {
    Step();
    if (p == patternEnd_) return s;
    switch (*p) {
      case '(':
        if (p + 1 < patternEnd_ && p[1] == ')') return StartCapture(s, p + 2, POSITION);
        return StartCapture(s, p + 1, UNFINISHED);
      case ')':
        return EndCapture(s, p + 1);
      case '$':
        // '$' is an anchor only as the last character; elsewhere it is matched as a plain one.
        if (p + 1 == patternEnd_) return s == subjectEnd_ ? s : nullptr;
        break;
      case ESCAPE:
        // A '%' that ends the pattern goes on to ItemEnd, which raises the error.
        if (p + 1 == patternEnd_) break;
        if (p[1] == 'b') {
          s = MatchBalance(s, p + 2);
          if (s == nullptr) return nullptr;
          // Skips "%bxy"; MatchBalance has already checked that both characters are there.
          p += 4;
          continue;
        }
        if (p[1] == 'f') {
          // A frontier takes no text: only p moves, and s stays.
          p = MatchFrontier(s, p + 2);
          if (p == nullptr) return nullptr;
          continue;
        }
        if (std::isdigit(Byte(p + 1))) {
          s = MatchBackReference(s, p[1]);
          if (s == nullptr) return nullptr;
          p += 2;
          continue;
        }
        break;
      default:
        break;
    }
    const char* itemEnd = ItemEnd(p);
    const bool matched = s < subjectEnd_ && SingleMatch(s, p, itemEnd);
    // At the pattern's end '\0' picks the default case, a single item without a repeat.
    switch (itemEnd < patternEnd_ ? *itemEnd : '\0') {
      case '?':
        if (matched) {
          if (const char* end = Match(s + 1, itemEnd + 1)) return end;
        }
        // The way without the character goes on in this loop and needs no recursion.
        p = itemEnd + 1;
        continue;
      case '*':
        return MaxExpand(s, p, itemEnd);
      case '+':
        return matched ? MaxExpand(s + 1, p, itemEnd) : nullptr;
      case '-':
        return MinExpand(s, p, itemEnd);
      default:
        if (!matched) return nullptr;
        ++s;
        p = itemEnd;
    }
  }
}

// Takes as many as it can, then gives back one at a time. For "a*ab" on "aaab" count is 3; the
// rest "ab" fails at 'b', and with count 2 it matches to the end.
const char* ScriptPattern::MaxExpand(const char* s, const char* p, const char* itemEnd) {
  size_t count = 0;
  while (s + count < subjectEnd_ && SingleMatch(s + count, p, itemEnd)) ++count;
  while (true) {
    if (const char* end = Match(s + count, itemEnd + 1)) return end;
    if (count == 0) return nullptr;
    --count;
  }
}

// Tries the rest first and takes one more character only when it fails: "a-b" on "aab" tries "b"
// at offsets 0 and 1 and matches at 2.
const char* ScriptPattern::MinExpand(const char* s, const char* p, const char* itemEnd) {
  while (true) {
    if (const char* end = Match(s, itemEnd + 1)) return end;
    if (s == subjectEnd_ || !SingleMatch(s, p, itemEnd)) return nullptr;
    ++s;
  }
}

const char* ScriptPattern::StartCapture(const char* s, const char* p, ptrdiff_t what) {
  if (level_ >= MAX_CAPTURES) Raise("too many captures");
  captures_[level_] = {s, what};
  ++level_;
  const char* end = Match(s, p);
  // Deeper captures have undone themselves by now, so one step down restores level_.
  if (end == nullptr) --level_;
  return end;
}

const char* ScriptPattern::EndCapture(const char* s, const char* p) {
  // Finds the innermost open capture: in "((a)b)" the first ')' closes capture 1, the second
  // capture 0. Position captures are never open.
  int open = level_ - 1;
  while (open >= 0 && captures_[open].length != UNFINISHED) --open;
  if (open < 0) Raise("invalid pattern capture");
  captures_[open].length = s - captures_[open].start;
  const char* end = Match(s, p);
  // Opened again so that another try can close it at a different place.
  if (end == nullptr) captures_[open].length = UNFINISHED;
  return end;
}

const char* ScriptPattern::MatchBalance(const char* s, const char* p) {
  if (patternEnd_ - p < 2) Raise("unbalanced pattern");
  if (s == subjectEnd_ || *s != p[0]) return nullptr;
  int depth = 1;
  while (++s < subjectEnd_) {
    Step();
    // The closing character is tested first, so a pair of equal characters closes at its second
    // one. On "(a(b)c)" with "%b()" depth goes 1, 2, 1, 0.
    if (*s == p[1]) {
      if (--depth == 0) return s + 1;
    } else if (*s == p[0]) {
      ++depth;
    }
  }
  return nullptr;
}

const char* ScriptPattern::MatchFrontier(const char* s, const char* p) {
  if (p == patternEnd_ || *p != '[') Raise("missing '[' after '%f' in pattern");
  const char* setEnd = ItemEnd(p);
  // Both edges of the subject count as '\0', so "%f[%a]" matches before a word at the very start
  // and "%f[%A]" after one at the very end.
  const unsigned char before = s == subject_ ? '\0' : Byte(s - 1);
  const unsigned char at = s == subjectEnd_ ? '\0' : Byte(s);
  if (MatchSet(before, p, setEnd - 1) || !MatchSet(at, p, setEnd - 1)) return nullptr;
  return setEnd;
}

const char* ScriptPattern::MatchBackReference(const char* s, char digit) {
  // '1' is index 0; "%0" gives -1 and is refused.
  const int index = digit - '1';
  if (index < 0 || index >= level_ || captures_[index].length == UNFINISHED) Raise("invalid capture index");
  const Capture& capture = captures_[index];
  // A position capture stands for no text: nothing matches it.
  if (capture.length < 0) return nullptr;
  const size_t length = static_cast<size_t>(capture.length);
  // The comparison is charged one step for 16 bytes, so 160 bytes cost 10.
  Step(length / 16);
  if (static_cast<size_t>(subjectEnd_ - s) < length || std::memcmp(capture.start, s, length) != 0) return nullptr;
  return s + length;
}

const char* ScriptPattern::ItemEnd(const char* p) {
  const char first = *p++;
  if (first == ESCAPE) {
    if (p == patternEnd_) Raise("malformed pattern (ends with '%')");
    return p + 1;
  }
  if (first != '[') return p;
  if (p < patternEnd_ && *p == '^') ++p;
  // The first character of a set is a member even when it is ']'.
  do {
    // The loop comes round again at the pattern's end, so a missing ']' is raised here and not
    // read past. An escaped "%]" does not close the set.
    if (p == patternEnd_) Raise("malformed pattern (missing ']')");
    if (*p++ == ESCAPE && p < patternEnd_) ++p;
  } while (p == patternEnd_ || *p != ']');
  return p + 1;
}

// Reads *s, so callers first check that s is before subjectEnd_.
bool ScriptPattern::SingleMatch(const char* s, const char* p, const char* itemEnd) {
  Step();
  const unsigned char c = Byte(s);
  switch (*p) {
    case '.':
      return true;
    case ESCAPE:
      return MatchClass(c, Byte(p + 1));
    case '[':
      return MatchSet(c, p, itemEnd - 1);
    default:
      return Byte(p) == c;
  }
}

bool ScriptPattern::MatchSet(unsigned char c, const char* p, const char* last) {
  // The answer for a hit: for "[^a-c]" it is false, so 'b' returns false in the range and 'x'
  // falls through to true.
  bool inSet = true;
  ++p;
  if (*p == '^') {
    inSet = false;
    ++p;
  }
  for (; p < last; ++p) {
    if (*p == ESCAPE) {
      ++p;
      if (MatchClass(c, Byte(p))) return inSet;
    } else if (p + 2 < last && p[1] == '-') {
      if (Byte(p) <= c && c <= Byte(p + 2)) return inSet;
      p += 2;
    } else if (Byte(p) == c) {
      return inSet;
    }
  }
  return !inSet;
}

bool ScriptPattern::MatchClass(unsigned char c, unsigned char cls) {
  bool member = false;
  switch (std::tolower(cls)) {
    case 'a': member = std::isalpha(c); break;
    case 'c': member = std::iscntrl(c); break;
    case 'd': member = std::isdigit(c); break;
    case 'l': member = std::islower(c); break;
    case 'p': member = std::ispunct(c); break;
    case 's': member = std::isspace(c); break;
    case 'u': member = std::isupper(c); break;
    case 'w': member = std::isalnum(c); break;
    case 'x': member = std::isxdigit(c); break;
    case 'z': member = c == '\0'; break;
    // Any other escaped character stands for itself.
    default: return cls == c;
  }
  // An upper-case letter is the complement: '7' is a digit, so "%D" turns true into false.
  return std::isupper(cls) ? !member : member;
}

int ScriptPattern::PushCaptures(const char* s, const char* e) {
  // With no captures and a null s nothing is pushed and the count is 0.
  const int count = level_ == 0 && s != nullptr ? 1 : level_;
  luaL_checkstack(L_, count, "too many captures");
  for (int i = 0; i < count; ++i) PushCapture(i, s, e);
  return count;
}

void ScriptPattern::PushCapture(int i, const char* s, const char* e) {
  if (i >= level_) {
    if (i != 0) Raise("invalid capture index");
    lua_pushlstring(L_, s, static_cast<size_t>(e - s));
    return;
  }
  const Capture& capture = captures_[i];
  // The negative markers must be sorted out before the cast to size_t below.
  if (capture.length == UNFINISHED) Raise("unfinished capture");
  if (capture.length == POSITION) {
    // Positions count from 1, so "()" at the subject's start pushes 1.
    lua_pushinteger(L_, capture.start - subject_ + 1);
  } else {
    lua_pushlstring(L_, capture.start, static_cast<size_t>(capture.length));
  }
}

#pragma once
// Lua 5.1's patterns, matched with the work counted against the run: every
// step of the matcher is charged to the script limits of the state, so a
// pattern that backtracks without end stops with the run's error instead of
// holding the main thread. Script errors (a malformed pattern, the end of the
// run) are raised with lua_error: the matcher holds nothing that needs a
// destructor.
#include <cstddef>
#include <cstdint>

struct lua_State;
class ScriptLimits;

class ScriptPattern {
 public:
  static constexpr int MAX_CAPTURES = 32;

  // The subject and the pattern stay owned by the caller (on the Lua stack).
  ScriptPattern(lua_State* L, const char* subject, size_t subjectLength, const char* pattern, size_t patternLength);
  ScriptPattern(const ScriptPattern&) = delete;
  ScriptPattern& operator=(const ScriptPattern&) = delete;

  const char* Subject() const { return subject_; }
  const char* SubjectEnd() const { return subjectEnd_; }
  // The pattern after a leading '^', when there is one.
  const char* Unanchored() const { return pattern_ + (Anchored() ? 1 : 0); }
  bool Anchored() const { return pattern_ != patternEnd_ && *pattern_ == '^'; }

  // The end of a match of the pattern from `p` that starts at `s`, or null;
  // the captures are those of the match.
  const char* MatchAt(const char* s, const char* p);
  // Pushes the captures of the last match, or the whole match [s, e) when the
  // pattern has none and s is given; the count pushed.
  int PushCaptures(const char* s, const char* e);
  // Pushes capture i (0 is the whole match when the pattern has none).
  void PushCapture(int i, const char* s, const char* e);
  // Work of the caller on the match (copying a replacement), in steps.
  void Step(uint64_t steps = 1);
  // Work done since the last charge, charged now; each function ends with it.
  void Flush();

 private:
  static constexpr ptrdiff_t UNFINISHED = -1;
  static constexpr ptrdiff_t POSITION = -2;
  // Steps charged at once.
  static constexpr uint64_t CHARGE_STEPS = 4096;

  struct Capture {
    const char* start;
    ptrdiff_t length;
  };

  const char* Match(const char* s, const char* p);
  const char* MatchDefault(const char* s, const char* p);
  const char* MaxExpand(const char* s, const char* p, const char* itemEnd);
  const char* MinExpand(const char* s, const char* p, const char* itemEnd);
  const char* StartCapture(const char* s, const char* p, ptrdiff_t what);
  const char* EndCapture(const char* s, const char* p);
  const char* MatchBalance(const char* s, const char* p);
  // The pattern after the frontier at p (past "%f"), or null.
  const char* MatchFrontier(const char* s, const char* p);
  const char* MatchBackReference(const char* s, char digit);
  // The end of the single-character class at p.
  const char* ItemEnd(const char* p);
  bool SingleMatch(const char* s, const char* p, const char* itemEnd);
  // The set from '[' at p to its ']' at last.
  static bool MatchSet(unsigned char c, const char* p, const char* last);
  static bool MatchClass(unsigned char c, unsigned char cls);
  void Raise(const char* message);

  lua_State* L_;
  ScriptLimits* limits_;
  const char* subject_;
  const char* subjectEnd_;
  const char* pattern_;
  const char* patternEnd_;
  int level_ = 0;
  uint64_t steps_ = 0;
  Capture captures_[MAX_CAPTURES] = {};
};

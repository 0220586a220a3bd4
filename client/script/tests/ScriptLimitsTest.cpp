/*
 * Drives script chunks into the runtime's limits on instructions, working time, memory and string
 * size, and checks that they end with the right report and leave the runtime usable. The fixtures
 * choose small limits in Adjust, before the runtime starts. Buffer runs a chunk and gives its
 * truth, Reported searches the alerts collected by the base fixture, and ExpectStopped joins both
 * with a check that later runs still work. Other tests check that the table, pattern and coroutine
 * functions keep Lua 5.1's results and errors while being limited.
 */
#include <lua.hpp>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "client/script/LuaRun.h"
#include "client/script/QdScriptState.h"
#include "client/script/ScriptCall.h"
#include "client/script/ScriptLimits.h"
#include "client/script/tests/ScriptFixture.h"

namespace {

// Small limits, so that runaway scripts end quickly.
class ScriptLimitsTest : public ScriptFixture {
 protected:
  void Adjust(QdScriptSettings& settings) override {
    // An ordinary run gets one million instructions and start-up twenty times that. The memory cap
    // is 64 << 20 = 67108864 bytes.
    settings.limits.instructions = 1'000'000;
    settings.limits.startUpInstructions = 20'000'000;
    settings.limits.memoryBytes = 64u << 20;
    // These runs are stopped by what they count, never first by the clock
    // of a loaded machine.
    settings.limits.milliseconds = settings.limits.startUpMilliseconds = 600'000;
  }
  // False covers a chunk that failed as well as one that gave no true value. A "return true" at
  // the end of a chunk is what tells a run that finished from one that was stopped.
  bool Buffer(const std::string& chunk) {
    return QdScripting::DoBuffer(chunk.c_str(), chunk.size(), EScriptSource::Pack);
  }
  // Searches all alerts since the table was last emptied, so a caller that looks for the report of
  // one particular run has to clear "alerts" before that run.
  bool Reported(const std::string& text) { return Alerts().find(text) != std::string::npos; }
  // The runtime still works after a run was stopped.
  void ExpectStillRunning(const std::string& after) {
    // Tries what a stop could have spoiled: building a string in memory, raising and catching an
    // error, and the stack, which must be empty because an interrupted run may leave nothing
    // behind.
    EXPECT_TRUE(Is("#string.rep('x', 1000) == 1000")) << after << "\n" << Alerts();
    EXPECT_TRUE(Is("select(2, pcall(error, 'e')) == 'e'")) << after << "\n" << Alerts();
    EXPECT_EQ(StackHeight(), 0) << after;
  }
  // The chunk is stopped with the report, and the runtime goes on.
  void ExpectStopped(const std::string& chunk, const std::string& report) {
    // Emptied first, so that the report found below can only come from this chunk or the checks on
    // it.
    Run("alerts = {}");
    EXPECT_FALSE(Buffer(chunk)) << chunk;
    EXPECT_TRUE(Reported(report)) << chunk << "\n" << Alerts();
    ExpectStillRunning(chunk);
  }
};

// Runs stopped by the clock: instructions hardly count.
class ScriptTimeLimitTest : public ScriptLimitsTest {
 protected:
  // Does not call the base version, so the memory cap keeps its default here. The instruction
  // limits are set so high that 200 ms of work is met long before them.
  void Adjust(QdScriptSettings& settings) override {
    settings.limits.instructions = settings.limits.startUpInstructions = 1'000'000'000'000'000;
    settings.limits.milliseconds = settings.limits.startUpMilliseconds = 200;
  }
};

// Long strings the same but for characters their hash never reads: each new
// one is compared with all before it.
constexpr const char* SAME_HASH_STRINGS =
    "local base = string.rep('x', 16384 - 9) local t = {} "
    "for i = 1, 3000 do t[i] = base .. (i + 10000000) .. 'x' end ";

TEST_F(ScriptTimeLimitTest, RunsThatTakeTooLongStopWithAnErrorNamingThem) {
  // The second chunk catches the stop with pcall and loops again, so it ends only if the stop is
  // raised again outside the pcall. The later ones spend their time inside native string work, for
  // instance 10000 copies of 2^20 bytes, where very few instructions pass. One of them does so in
  // a coroutine, which has a Lua state of its own.
  const std::string chunks[] = {
      "while true do end",
      "while true do pcall(function() while true do end end) end",
      std::string(SAME_HASH_STRINGS) + "return true",
      std::string("coroutine.wrap(function() ") + SAME_HASH_STRINGS + "end)() return true",
      "for i = 1, 10000 do local s = string.rep('x', 2^20) end return true",
      "for i = 1, 1000 do local s = ('x'):rep(2^20):gsub('y', '') end return true",
  };
  for (const std::string& chunk : chunks) {
    Run("alerts = {}");
    EXPECT_FALSE(Buffer(chunk)) << chunk;
    EXPECT_TRUE(Reported("ran past its time limit of 200 ms")) << chunk << "\n" << Alerts();
    ExpectStillRunning(chunk);
  }
}

// Time the script's thread spends not working (waiting in native code, or
// for a core on a busy machine) is not the script's: only its own work
// meets the time limit.
int WaitElsewhere(lua_State*) {
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  return 0;
}

TEST_F(ScriptTimeLimitTest, WaitingThatIsNotTheScriptsOwnWorkDoesNotStopIt) {
  {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_register(guard.GetState(), "wait_elsewhere", &WaitElsewhere);
  }
  Run("alerts = {}");
  // 600 ms of waiting, far past the 200 ms limit, with work between waits
  // so that the counting hook looks at the clock after each.
  EXPECT_TRUE(Buffer("local n = 0 for i = 1, 4 do wait_elsewhere() for j = 1, 10000 do n = n + j end end "
                     "finished = n return true"))
      << Alerts();
  // The numbers 1 to 10000 add up to 50005000, so four rounds give this value only if no loop was
  // cut short.
  EXPECT_TRUE(Is("finished == 4 * 50005000")) << Alerts();
  EXPECT_FALSE(Reported("time limit")) << Alerts();
  // A loop after the waits still stops at the limit.
  ExpectStopped("wait_elsewhere() while true do end", "ran past its time limit of 200 ms");
}

// The limits of a state no settings reached are the program's: nothing
// stops a short run or its report.
TEST(ScriptLimitsDefaultTest, AStateNeverConfiguredHasTheProgramsLimits) {
  // The allocator is handed the address of limits, so the object must be declared before the state
  // and outlive lua_close. No fixture is used, which keeps any configured settings away from it.
  ScriptLimits limits;
  lua_State* L = lua_newstate(&ScriptLimits::Allocate, &limits);
  ASSERT_NE(L, nullptr);
  luaL_openlibs(L);
  ScriptLimits::SetHook(L, nullptr, 0);
  // The chunk defines the _ALERT that print_error calls below, and its 10000 empty rounds make the
  // report itself do some counted work. The main loop adds 1 to 100000, which is 100000 * 100001 /
  // 2 = 5000050000.
  luaL_loadstring(L, "reported = '' function _ALERT(text) for i = 1, 10000 do end reported = text end "
                     "local n = 0 for i = 1, 100000 do n = n + i end return n");
  ASSERT_EQ(lua_tinker::ProtectedCall(L, 0, 1, 0, "probe"), 0) << lua_tostring(L, -1);
  EXPECT_EQ(lua_tonumber(L, -1), 5000050000.0);
  lua_tinker::print_error(L, "probe line");
  lua_getglobal(L, "reported");
  EXPECT_STREQ(lua_tostring(L, -1), "probe line");
  lua_close(L);
}

TEST_F(ScriptLimitsTest, RunawayChunksStopWithAnErrorNamingThem) {
  // The endless work sits in a different place each time: under pcall, in the handler of xpcall,
  // in freshly made coroutines, in tail calls that never deepen the stack, and in a __tostring
  // called from native code. If one of these got a new budget, or if pcall could absorb the stop
  // for good, the chunk would not end.
  const char* chunks[] = {
      "while true do end",
      "while true do pcall(function() while true do end end) end",
      "while true do pcall(error, 'x') end",
      "xpcall(function() while true do end end, function() while true do end end) return true",
      "while true do coroutine.resume(coroutine.create(function() while true do end end)) end",
      "coroutine.wrap(function() while true do end end)() return true",
      "local function f() return f() end return f()",
      "while true do tostring(setmetatable({}, {__tostring = function() while true do end end})) end",
  };
  for (const char* chunk : chunks) {
    Run("alerts = {}");
    EXPECT_FALSE(Buffer(chunk)) << chunk;
    EXPECT_TRUE(Reported("ran past its budget of 1000000 instructions")) << chunk << "\n" << Alerts();
    // A chunk run from a buffer is named by its own text, so the whole chunk has to appear in the
    // report.
    EXPECT_TRUE(Reported(chunk)) << chunk << "\n" << Alerts();
    ExpectStillRunning(chunk);
  }
}

TEST_F(ScriptLimitsTest, FilesAndCallsByNameAreNamedInTheReport) {
  WriteScript("loop.lua", "\n\nwhile true do end\n");
  QdScripting::DoFile("loop.lua");
  EXPECT_TRUE(Reported("loop.lua:3:")) << Alerts();
  EXPECT_TRUE(Reported("script \"loop.lua\" ran past its budget")) << Alerts();
  Run("function Spin(n) while true do n = n + 1 end end");
  CallScript("Spin", 1);
  EXPECT_TRUE(Reported("script \"Spin\" ran past its budget")) << Alerts();
  // Answer runs after Spin has used up a whole budget and still returns true, so a call by name
  // starts with a fresh one.
  Run("function Answer() for i = 1, 100000 do end return true end");
  EXPECT_TRUE(CallLuaFuncBool("Answer"));
  ExpectStillRunning("Spin");
}

TEST_F(ScriptLimitsTest, ACallStackReportIsCut) {
  // These are tail calls, which keep no frames, but Lua 5.1 still lists them in a call stack. A
  // depth of 1000 therefore gives far more lines than the report may hold, and its last line must
  // be the mark of the cut.
  EXPECT_FALSE(Buffer("local function f(n) if n == 0 then error('deep') end return f(n - 1) end f(1000)"));
  EXPECT_TRUE(Is("#alerts <= 3 + 64 and alerts[#alerts] == '\\t...'")) << Alerts();
}

TEST_F(ScriptLimitsTest, EachRunHasItsOwnBudget) {
  // Half the budget each: together they would pass it.
  const std::string half = "local n = 0 for i = 1, 100000 do n = n + i end return n > 0";
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Buffer(half));
  EXPECT_EQ(Alerts(), "");
}

TEST_F(ScriptLimitsTest, StartUpScriptsHaveTheLargerBudget) {
  // Two million rounds of an addition and a loop step make about 4 million instructions: past the
  // ordinary 1 million, yet within the 20 million of start-up even when done twice. LoadingChecker
  // is true only if init_basic.lua has already set "started". The same work through Buffer is
  // stopped, so the larger budget does not reach ordinary runs.
  const std::string work = "local n = 0 for i = 1, 2000000 do n = n + 1 end ";
  WriteScript("init_basic.lua", work + "started = n");
  Run("function LoadingChecker() " + work + "return started == n end");
  EXPECT_TRUE(QdScripting::RunStartScript(false, nullptr)) << Alerts();
  EXPECT_FALSE(Buffer(work + "return true"));
  EXPECT_TRUE(Reported("ran past its budget"));
}

TEST_F(ScriptLimitsTest, AnAlertThatRunsAwayIsCutShort) {
  // Replaces the fixture's _ALERT, so nothing reaches the "alerts" table and the original report
  // is looked for on the error stream instead.
  Run("function _ALERT(text) while true do end end");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Buffer("while true do end"));
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_NE(printed.find("ran past its budget"), std::string::npos) << printed;
  EXPECT_EQ(StackHeight(), 0);
}

TEST_F(ScriptLimitsTest, MemoryPastTheCapEndsTheRun) {
  // Doubling a string of one byte reaches the 2^26 bytes of the cap after 26 rounds at the latest.
  // The second chunk appends i because Lua keeps equal strings once, and identical ones would take
  // no new memory. The last two ask for far too much in a single call, so the size must be refused
  // before anything is filled.
  const char* chunks[] = {
      "local s = 'x' while true do s = s .. s end",
      "local t = {} for i = 1, 1e9 do t[i] = string.rep('x', 10000) .. i end",
      "local s = string.rep('x', 2^29)",
      "local s = ('xy'):rep(2^40)",
  };
  for (const char* chunk : chunks) {
    Run("alerts = {}");
    EXPECT_FALSE(Buffer(chunk)) << chunk;
    EXPECT_TRUE(Reported("memory")) << chunk << "\n" << Alerts();
    EXPECT_TRUE(Reported(chunk)) << chunk << "\n" << Alerts();
    ExpectStillRunning(chunk);
  }
}

TEST_F(ScriptLimitsTest, LongPatternsAreRefused) {
  Run("s = string.rep('a', 2e5) p = string.rep('a?', 2e5)");
  const char* calls[] = {
      "string.find(s, p)", "s:match(p)", "string.gmatch(s, p)()", "s:gsub(p, '')",
  };
  for (const char* call : calls) {
    Run("alerts = {}");
    EXPECT_FALSE(Buffer(std::string(call) + " return true")) << call;
    EXPECT_TRUE(Reported("pattern too long")) << call << "\n" << Alerts();
  }
  // The same long text is accepted when the search is plain, since it is then compared as it
  // stands. The subject has no "?", so nothing is found.
  EXPECT_TRUE(Is("string.find(s, p, 1, true) == nil"));
  EXPECT_TRUE(Is("('a+b'):find('+', 1, true) == 2 and ('aab'):match('a+b') == 'aab'"));
  EXPECT_TRUE(Is("('x=1, y=2'):gsub('(%w+)=(%w+)', '%2=%1') == '1=x, 2=y'"));
}

// A short pattern that backtracks through every way of splitting the
// subject among its items.
std::string Backtracking(int items) {
  std::string pattern;
  for (int i = 0; i < items; ++i) pattern += "a*";
  // Gives the subject and the pattern as argument text: for 2 items, string.rep('a', 40), 'a*a*b'.
  // The subject has no "b", so the matcher tries all the splits in vain. From the first position
  // that is 41 * 42 / 2 = 861 ways for 2 items, but about 63 million for 7.
  return "string.rep('a', 40), '" + pattern + "b'";
}

TEST_F(ScriptLimitsTest, PatternsThatBacktrackWithoutEndStopAtTheBudget) {
  const std::string calls[] = {
      "string.find(" + Backtracking(8) + ")",
      "string.match(" + Backtracking(7) + ")",
      "string.gmatch(" + Backtracking(7) + ")()",
      "string.gsub(" + Backtracking(7) + ", '')",
  };
  for (const std::string& call : calls) {
    Run("alerts = {}");
    EXPECT_FALSE(Buffer(call + " return true")) << call;
    EXPECT_TRUE(Reported("ran past its budget of 1000000 instructions")) << call << "\n" << Alerts();
    ExpectStillRunning(call);
  }
  // Each call pays for its own work: many small ones add up to the budget.
  EXPECT_FALSE(Buffer("for i = 1, 1e9 do string.find(" + Backtracking(2) + ") end return true"));
  EXPECT_TRUE(Reported("ran past its budget"));
}

TEST_F(ScriptLimitsTest, WorkOnLongStringsCountsAgainstTheBudget) {
  // One call handles 2^20 = 1048576 bytes, while a thousand rounds of the loop are only some
  // thousands of instructions. The budget is met only because the native functions charge for the
  // length they work on.
  Run("s = string.rep('x', 2^20)");
  const char* calls[] = {"string.rep(s, 4)", "s:upper()", "s:lower()", "s:reverse()", "s:gsub('y', '')",
                         "s:find('y+')"};
  for (const char* call : calls) {
    Run("alerts = {}");
    const std::string chunk = std::string("for i = 1, 1000 do local r = ") + call + " end return true";
    EXPECT_FALSE(Buffer(chunk)) << call;
    EXPECT_TRUE(Reported("ran past its budget of 1000000 instructions")) << call << "\n" << Alerts();
    ExpectStillRunning(call);
  }
  EXPECT_TRUE(Is("('aBc'):upper() == 'ABC' and ('aBc'):lower() == 'abc' and ('abc'):reverse() == 'cba'"));
}

// One long copy is one instruction: the allocator charges its block before
// it is filled, so a few hundred concatenations cannot run past the budget
// before the hook looks.
TEST_F(ScriptLimitsTest, LongConcatenationsCountAgainstTheBudget) {
  // A thousand results of 2^20 bytes are about 1 GB of copying. In the second chunk every
  // concatenation has its own pcall, so the stop must also get past the loop around it; in the
  // third the work is done by a coroutine.
  const std::string chunks[] = {
      "local s = string.rep('x', 2^20) for i = 1, 1000 do local r = s .. i end return true",
      "local s = string.rep('x', 2^20) for i = 1, 1000 do pcall(function() local r = s .. i end) end return true",
      "coroutine.wrap(function() local s = string.rep('x', 2^20) for i = 1, 1000 do local r = s .. i end end)() "
      "return true",
  };
  for (const std::string& chunk : chunks) ExpectStopped(chunk, "ran past its budget of 1000000 instructions");
}

// Native loops over many elements count as the run's instructions.
TEST_F(ScriptLimitsTest, TableWorkOnManyElementsCountsAgainstTheBudget) {
  // Fifty joins, or fifty shifts at position 1, touch 100000 elements each, 5 million in all. The
  // insert at -1e6 is a single call, but it moves positions from the end of the list down to
  // there, about 1.1 million steps.
  const char* chunks[] = {
      "table.sort(t) return true",
      "table.sort(t, function(a, b) return a > b end) return true",
      "for i = 1, 50 do local s = table.concat(t, ',') end return true",
      "for i = 1, 50 do table.insert(t, 1, i) end return true",
      "for i = 1, 50 do table.remove(t, 1) end return true",
      "table.insert(t, -1e6, 0) return true",
  };
  for (const char* chunk : chunks) {
    // Rebuilt for each chunk because the chunks change it, and in a separate run so that the
    // building takes nothing from the chunk's budget. The remainders are all different and out of
    // order, which gives the sort real work.
    Run("t = {} for i = 1, 1e5 do t[i] = (i * 7919) % 100003 end");
    ExpectStopped(chunk, "ran past its budget of 1000000 instructions");
  }
}

// The guarded table functions keep the library's results and errors.
TEST_F(ScriptLimitsTest, TableFunctionsKeepTheirResults) {
  // Edge cases included: a comparator that is not a function is an error even for an empty table,
  // removing past the end or from an empty table gives nil, and joining a range whose start lies
  // after its end gives an empty text.
  const char* truths[] = {
      "(function() local t = {3, 1, 2} table.sort(t) return table.concat(t, ',') == '1,2,3' end)()",
      "(function() local t = {'b', 'c', 'a'} table.sort(t, function(a, b) return a > b end) "
      "return table.concat(t) == 'cba' end)()",
      "not pcall(table.sort, {1, 'x'}) and not pcall(table.sort, {}, 1)",
      "(function() local t = {1, 2, 3} table.insert(t, 2, 9) table.insert(t, 4) "
      "return table.concat(t, ',') == '1,9,2,3,4' end)()",
      "(function() local t = {1, 2, 3} return table.remove(t, 1) == 1 and table.remove(t) == 3 and #t == 1 "
      "and table.remove(t, 5) == nil and table.remove({}) == nil end)()",
      "table.concat({1, 2, 'a'}, '-', 2, 3) == '2-a' and table.concat({}, 'x') == '' and "
      "table.concat({1, 2, 3}, ',', 3, 2) == '' and table.concat({1, 2}, ', ') == '1, 2'",
      "select(2, pcall(table.concat, {1, {}})):find(\"invalid value (table) at index 2 in table for 'concat'\", 1, true)",
      "not pcall(table.insert, {}, 1, 2, 3) and not pcall(table.insert, nil, 1)",
  };
  for (const char* truth : truths) EXPECT_TRUE(Is(truth)) << truth << "\n" << Alerts();
}

// The library reads a position as an int: one past an int's range would wrap
// (2^31 to -2^31) and move some 2^31 elements where no hook looks, so it is
// refused at once, the table untouched. Positions an int holds keep working.
TEST_F(ScriptLimitsTest, TablePositionsPastAnIntAreRefused) {
  Run("t = {1, 2, 3}");
  // 2^32 + 2 would wrap to 2, a valid position, and the insert would quietly land in the wrong
  // place. The divisions give values that are not numbers or are infinite and have no int at all.
  const char* refused[] = {"table.insert(t, 2^31, 9)", "table.insert(t, 2^32 + 2, 9)", "table.insert(t, -2^31 - 1, 9)",
                           "table.insert(t, 0/0, 9)",  "table.insert(t, 1/0, 9)",      "table.remove(t, 2^32 + 1)",
                           "table.remove(t, -1/0)"};
  for (const char* call : refused) {
    Run(std::string("ok, message = pcall(function() return ") + call + " end)");
    EXPECT_TRUE(Is("ok == false and message:find('position out of range', 1, true) ~= nil")) << call << "\n"
                                                                                            << Alerts();
    // All the calls share one t, so checking it after each of them shows which call changed it.
    EXPECT_TRUE(Is("#t == 3 and table.concat(t, ',') == '1,2,3'")) << call;
  }
  // 2^31 - 1 is the largest int. It lies past the end, so nothing has to move. The position 1.5 is
  // cut to 1, which pushes the old first element to u[2].
  EXPECT_TRUE(Is("(function() local u = {1} table.insert(u, 2^31 - 1, 9) table.insert(u, 1.5, 7) "
                 "return u[2^31 - 1] == 9 and u[1] == 7 and u[2] == 1 end)()"))
      << Alerts();
}

// A small cap on one value, so that strings past it are cheap to build.
class ScriptValueCapTest : public ScriptLimitsTest {
 protected:
  // Takes over the base limits first and then lowers only the size of a single value, to 1 << 20 =
  // 1048576 bytes.
  void Adjust(QdScriptSettings& settings) override {
    ScriptLimitsTest::Adjust(settings);
    settings.limits.valueBytes = 1u << 20;
  }
};

TEST_F(ScriptValueCapTest, StringsPastTheLongestAScriptMayBuildAreRefused) {
  // Two halves make exactly 2^20 bytes. The refused calls go just past that: a comma or a "y"
  // gives 1048577, and 2^19 + 1 repeats of "ab" give 1048578.
  Run("half = string.rep('x', 2^19)");
  const char* refused[] = {
      "string.rep('x', 2^20 + 1)",
      "string.rep('ab', 2^19 + 1)",
      "table.concat({half, half}, ',')",
      "table.concat({half, half, 'y'})",
  };
  for (const char* call : refused) {
    Run(std::string("ok, message = pcall(function() return ") + call + " end)");
    EXPECT_TRUE(Is("ok == false and message:find('string too long (a script\\'s strings hold at most 1048576 "
                   "bytes)', 1, true) ~= nil"))
        << call << "\n" << Alerts();
  }
  // The limit itself is still allowed. Lua's block for a string also holds a header and a closing
  // zero, so the block for 2^20 characters is larger than 2^20 bytes and must be granted all the
  // same.
  EXPECT_TRUE(Is("#string.rep('x', 2^20) == 2^20 and #table.concat({half, half}) == 2^20"));
  // Concatenation is refused its block: a script may catch that and go on.
  EXPECT_TRUE(Is("not pcall(function() return half .. half .. string.rep('y', 100) end) and #(half .. half) == 2^20"));
  const char* chunks[] = {
      "local s = 'x' while true do s = s .. s end",
      "local s = half .. half .. string.rep('y', 100)",
  };
  for (const char* chunk : chunks) {
    ExpectStopped(chunk, "asked for a block of");
    EXPECT_TRUE(Reported("holds at most 1048576")) << chunk << "\n" << Alerts();
  }
}

// Lua 5.1's pattern rules, with results worked out from its manual.
TEST_F(ScriptLimitsTest, PatternFunctionsFollowLuaPatternRules) {
  // gsub and find return several values; a comparison uses the first, and select reads the others.
  // Some results are particular to 5.1. A start past the end is moved to just behind the text, so
  // an empty pattern in "abc" is found at 4 with end 3. A lone "%" ending a replacement copies the
  // closing zero. Replacing 'b*' in "abc" gives '-a--c-': an empty match before "a", then the "b",
  // an empty match before "c" and one at the end.
  const char* truths[] = {
      // find: positions, plain searches, starts, anchors and captures.
      "select('#', ('hello world'):find('o w')) == 2 and ('hello world'):find('o w') == 5",
      "select(2, ('hello'):find('l+')) == 4 and ('hello'):find('l+') == 3",
      "('a+b'):find('+', 1, true) == 2 and ('a.b'):find('.', 2, true) == 2 and ('a.b'):find('%.') == 2",
      "('hello'):find('l', -2) == 4 and ('hello'):find('h', -100) == 1 and ('hello'):find('l', 5) == nil",
      "('abc'):find('', 10) == 4 and select(2, ('abc'):find('', 10)) == 3",
      "('hello'):find('^h') == 1 and ('hello'):find('^e') == nil and ('hello'):find('o$') == 5",
      "('a$b'):find('$b') == 2 and ('a^b'):find('a^') == 1",
      "select(3, ('key=val'):find('(%w+)=(%w+)')) == 'key' and select(4, ('key=val'):find('(%w+)=(%w+)')) == 'val'",
      // match: captures, position captures, classes and sets.
      "('key = val'):match('(%w+)%s*=%s*(%w+)') == 'key' and select(2, ('key = val'):match('(%w+)%s*=%s*(%w+)')) == 'val'",
      "('hello'):match('()ll()') == 3 and select(2, ('hello'):match('()ll()')) == 5",
      "('x(a(b)c)y'):match('%b()') == '(a(b)c)' and ('x(a'):match('%b()') == nil",
      "('<a><b>'):match('<(.-)>') == 'a' and ('<a><b>'):match('<(.*)>') == 'a><b'",
      "('say \"hi\" now'):match('([\"\\'])(.-)%1') == '\"' and select(2, ('say \"hi\" now'):match('([\"\\'])(.-)%1')) == 'hi'",
      "('abc123'):match('[^%d]+') == 'abc' and ('x]y'):match('[]]') == ']' and ('a1'):match('%D') == 'a'",
      "('a-b'):match('[a-]+') == 'a-' and ('Hello'):match('[A-Z]') == 'H' and ('a\\0b'):find('%z') == 2",
      "('  x'):match('^%s*(.-)%s*$') == 'x' and ('abc'):match('b', 3) == nil and ('abc'):match('.', -1) == 'c'",
      "('%'):match('%%') == '%' and ('q'):match('%q') == 'q' and ('ab'):match('%a%a') == 'ab'",
      // gmatch: every match, empty ones moving on by one; '^' is a character.
      "(function() local t = {} for d in ('a1b22c333'):gmatch('%d+') do t[#t + 1] = d end "
      "return table.concat(t, ',') == '1,22,333' end)()",
      "(function() local n = 0 for _ in ('abc'):gmatch('x*') do n = n + 1 end return n == 4 end)()",
      "(function() local t = {} for k, v in ('a=1, b=2'):gmatch('(%w+)=(%w+)') do t[#t + 1] = v .. k end "
      "return table.concat(t) == '1a2b' end)()",
      "(function() local t = {} for w in ('^a^b'):gmatch('^%a') do t[#t + 1] = w end "
      "return table.concat(t, ',') == '^a,^b' end)()",
      // gsub: texts, tables, functions, counts, anchors and frontiers.
      "select(2, ('color colour'):gsub('colou?r', 'c')) == 2 and ('color colour'):gsub('colou?r', 'c') == 'c c'",
      "('x=1, y=2'):gsub('(%w+)=(%w+)', '%2=%1') == '1=x, 2=y' and ('ab'):gsub('%w', '%0%0') == 'aabb'",
      "('a'):gsub('a', '%%') == '%' and ('a'):gsub('a', '%x') == 'x' and ('a'):gsub('a', 'b%') == 'b\\0'",
      "('$x $y'):gsub('%$(%w+)', {x = 1}) == '1 $y' and select(2, ('$x $y'):gsub('%$(%w+)', {x = 1})) == 2",
      "('abc'):gsub('%w', function(c) return c:upper() .. '.' end) == 'A.B.C.'",
      "('abc'):gsub('%w', function(c) if c == 'b' then return false end return 'x' end) == 'xbx'",
      "('aaa'):gsub('a', 'b', 2) == 'bba' and ('aaa'):gsub('^a', 'b') == 'baa' and ('abc'):gsub('', '-') == '-a-b-c-'",
      "('THE (quick) fox'):gsub('%f[%a]%a+', 'W') == 'W (W) W' and ('hello'):gsub('()l', '%1') == 'he34o'",
      "('abc'):gsub('b*', '-') == '-a--c-' and ('abc'):gsub('.', {a = 1, b = false}) == '1bc'",
  };
  for (const char* truth : truths) EXPECT_TRUE(Is(truth)) << truth << "\n" << Alerts();
}

TEST_F(ScriptLimitsTest, MalformedPatternsAreScriptErrors) {
  struct Case {
    const char* call;
    const char* error;
  };
  // A pattern may hold 32 captures, so 33 are one too many. '%2' fails because the pattern has a
  // single capture. A replacement value of true is refused, although false is accepted elsewhere
  // and keeps the matched text.
  const Case cases[] = {
      {"string.find('a', '(')", "unfinished capture"},
      {"string.match('a', 'a)')", "invalid pattern capture"},
      {"string.find('a', 'a%')", "malformed pattern (ends with '%')"},
      {"string.find('a', '[a')", "malformed pattern (missing ']')"},
      {"string.match('a', '%1')", "invalid capture index"},
      {"string.match('a', '%b')", "unbalanced pattern"},
      {"string.match('a', '%fa')", "missing '[' after '%f' in pattern"},
      {"string.match('a', string.rep('()', 33))", "too many captures"},
      {"string.gsub('a', '(a)', '%2')", "invalid capture index"},
      {"string.gsub('a', 'a', true)", "string/function/table expected"},
      {"string.gsub('a', 'a', {a = {}})", "invalid replacement value (a table)"},
      {"string.gsub('a', 'a', {a = true})", "invalid replacement value (a boolean)"},
  };
  for (const Case& c : cases) {
    Run(std::string("ok, message = pcall(function() return ") + c.call + " end)");
    EXPECT_TRUE(Is("ok == false")) << c.call;
    // A plain search, because the expected messages contain "%", "[" and "(", which a pattern
    // would interpret.
    EXPECT_TRUE(Is(std::string("message:find(\"") + c.error + "\", 1, true) ~= nil")) << c.call << " -> " << c.error;
  }
  ExpectStillRunning("malformed patterns");
}

TEST_F(ScriptLimitsTest, WrappedCoroutinesPassValuesAndErrorsOn) {
  // The coroutine lives in a global and is resumed by later runs than the one that made it. f(1)
  // yields 1 + 1 = 2; f(5) makes b 5 and returns 10 and 'done', two values; the third call finds
  // it finished.
  Run("f = coroutine.wrap(function(a) local b = coroutine.yield(a + 1) return b * 2, 'done' end)");
  EXPECT_TRUE(Is("f(1) == 2"));
  EXPECT_TRUE(Is("select('#', f(5)) == 2"));
  Run("ok, message = pcall(f)");
  EXPECT_TRUE(Is("ok == false and message:find('cannot resume dead coroutine', 1, true) ~= nil")) << Alerts();
  // Level 0 keeps Lua from adding a position to the message, and the check asks only that the text
  // end in "inner", whatever stands before it.
  Run("g = coroutine.wrap(function() error('inner', 0) end) ok, message = pcall(g)");
  EXPECT_TRUE(Is("ok == false and message:find('inner$') ~= nil")) << Alerts();
  EXPECT_TRUE(Is("not pcall(coroutine.wrap, print) and not pcall(coroutine.wrap)"));
}

TEST_F(ScriptLimitsTest, RepeatsOfNothingAndEmptyReadersEndAtOnce) {
  // Repeating an empty string 1e15 times must neither loop nor be charged per repeat. string.char
  // called without arguments returns an empty string, which tells load that the source has ended,
  // so the result is an empty function.
  EXPECT_TRUE(Is("string.rep('', 1e15) == '' and string.rep('ab', 0) == '' and string.rep('ab', 3) == 'ababab'"));
  EXPECT_TRUE(Is("type(load(string.char)) == 'function'"));
}

}  // namespace

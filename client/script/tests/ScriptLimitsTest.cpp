#include <cstring>
#include <string>

#include "client/script/ScriptCall.h"
#include "client/script/tests/ScriptFixture.h"

namespace {

// Small limits, so that runaway scripts end quickly.
class ScriptLimitsTest : public ScriptFixture {
 protected:
  void Adjust(QdScriptSettings& settings) override {
    settings.instructionBudget = 1'000'000;
    settings.startUpInstructionBudget = 20'000'000;
    settings.memoryCap = 64u << 20;
  }
  bool Buffer(const std::string& chunk) {
    return QdScripting::DoBuffer(chunk.c_str(), chunk.size(), EScriptSource::Pack);
  }
  bool Reported(const std::string& text) { return Alerts().find(text) != std::string::npos; }
  // The runtime still works after a run was stopped.
  void ExpectStillRunning(const std::string& after) {
    EXPECT_TRUE(Is("#string.rep('x', 1000) == 1000")) << after << "\n" << Alerts();
    EXPECT_TRUE(Is("select(2, pcall(error, 'e')) == 'e'")) << after << "\n" << Alerts();
    EXPECT_EQ(StackHeight(), 0) << after;
  }
};

TEST_F(ScriptLimitsTest, RunawayChunksStopWithAnErrorNamingThem) {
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
  Run("function Answer() for i = 1, 100000 do end return true end");
  EXPECT_TRUE(CallLuaFuncBool("Answer"));
  ExpectStillRunning("Spin");
}

TEST_F(ScriptLimitsTest, ACallStackReportIsCut) {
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
  const std::string work = "local n = 0 for i = 1, 2000000 do n = n + 1 end ";
  WriteScript("init_basic.lua", work + "started = n");
  Run("function LoadingChecker() " + work + "return started == n end");
  EXPECT_TRUE(QdScripting::RunStartScript(false, nullptr)) << Alerts();
  EXPECT_FALSE(Buffer(work + "return true"));
  EXPECT_TRUE(Reported("ran past its budget"));
}

TEST_F(ScriptLimitsTest, AnAlertThatRunsAwayIsCutShort) {
  Run("function _ALERT(text) while true do end end");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Buffer("while true do end"));
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_NE(printed.find("ran past its budget"), std::string::npos) << printed;
  EXPECT_EQ(StackHeight(), 0);
}

TEST_F(ScriptLimitsTest, MemoryPastTheCapEndsTheRun) {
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
  EXPECT_TRUE(Is("string.find(s, p, 1, true) == nil"));
  EXPECT_TRUE(Is("('a+b'):find('+', 1, true) == 2 and ('aab'):match('a+b') == 'aab'"));
  EXPECT_TRUE(Is("('x=1, y=2'):gsub('(%w+)=(%w+)', '%2=%1') == '1=x, 2=y'"));
}

TEST_F(ScriptLimitsTest, RepeatsOfNothingAndEmptyReadersEndAtOnce) {
  EXPECT_TRUE(Is("string.rep('', 1e15) == '' and string.rep('ab', 0) == '' and string.rep('ab', 3) == 'ababab'"));
  EXPECT_TRUE(Is("type(load(string.char)) == 'function'"));
}

}  // namespace

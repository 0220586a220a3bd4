/*
 * Runs Lua chunks, files and named functions through QdScripting and checks what comes back:
 * results, globals, stack height and reports. A test prepares code with Run or WriteScript, makes
 * the call under test, then asks Is to evaluate a Lua expression over the globals the script left.
 * Files named on a worker thread wait in a queue until Update runs them on the main thread.
 * Reports are read from Alerts, or from the captured standard streams once a test has replaced or
 * removed _ALERT. The timing test shuts the runtime down to get its statistics and must start it
 * again.
 */
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "client/script/ScriptCall.h"
#include "client/script/tests/ScriptFixture.h"
#include "engine/system/NiLogger.h"

using ScriptRuntimeTest = ScriptFixture;

// The truth is not Lua's own: 0, 'yes' and {} count as true in Lua but give false here, while 2
// gives true. A chunk with no result, one that does not compile and one that raises an error give
// false too, so false alone does not tell a failure from a false result.
TEST_F(ScriptRuntimeTest, DoBufferGivesTheTruthOfTheFirstResult) {
  struct Case {
    const char* chunk;
    bool expected;
  } cases[] = {
      {"return true", true},       {"return false", false},    {"return nil", false},
      {"return 'yes'", false},     {"local x = 1", false},      {"return (", false},
      {"error('boom')", false},    {"return 0", false},         {"return 2", true},
      {"return {}", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QdScripting::DoBuffer(c.chunk, std::strlen(c.chunk), EScriptSource::Layout), c.expected) << c.chunk;
  }
  EXPECT_NE(Alerts().find("boom"), std::string::npos);
  EXPECT_NE(Alerts().find("\t<call stack>"), std::string::npos);
  // A null chunk with a length and a good chunk with length 0 both give false. The second would
  // give true if the length were measured from the text instead of taken from the argument.
  EXPECT_FALSE(QdScripting::DoBuffer(nullptr, 4, EScriptSource::Literal));
  EXPECT_FALSE(QdScripting::DoBuffer("return true", 0, EScriptSource::Literal));
}

// The chunk sets ran before it returns, so the global shows whether any of it was executed. That
// check is what covers DoString, whose call here yields nothing to compare.
TEST_F(ScriptRuntimeTest, OnlyKnownSourcesRun) {
  const char chunk[] = "ran = true return true";
  EXPECT_FALSE(QdScripting::DoBuffer(chunk, sizeof chunk - 1, static_cast<EScriptSource>(7)));
  QdScripting::DoString(chunk, static_cast<EScriptSource>(0));
  EXPECT_FALSE(Is("ran == true"));
}

// dofile and loadfile come with Lua's base library, as do pcall and loadstring, so leaving out
// whole libraries is not enough and each name is checked by itself.
TEST_F(ScriptRuntimeTest, UnsafeLibrariesAreAbsent) {
  for (const char* name : {"io", "os", "debug", "package", "dofile", "loadfile", "require"}) {
    EXPECT_TRUE(Is(std::string(name) + " == nil")) << name;
  }
  for (const char* name : {"coroutine", "string", "table", "math", "bit", "loadstring", "pcall"}) {
    EXPECT_TRUE(Is(std::string(name) + " ~= nil")) << name;
  }
}

TEST_F(ScriptRuntimeTest, PrecompiledChunksAreRefusedEverywhere) {
  // The literal contains zero bytes, so its length is sizeof less the terminator; strlen would
  // stop after the five bytes ESC, L, u, a, Q.
  const char bytecode[] = "\x1bLuaQ\0\1\4\x08\4\x08\0";
  EXPECT_FALSE(QdScripting::DoBuffer(bytecode, sizeof bytecode - 1, EScriptSource::Pack));
  EXPECT_TRUE(Is("loadstring(string.dump(function() return 1 end)) == nil"));
  Run("dumped = string.dump(function() end)");
  // load fetches its chunk piece by piece from a function: the first call hands over dumped and
  // clears it, the second returns nil, which ends the chunk.
  EXPECT_TRUE(Is("load(function() local s = dumped dumped = nil return s end) == nil"));
  EXPECT_TRUE(Is("loadstring('return 5')() == 5"));
  WriteScript("compiled.lua", std::string(bytecode, sizeof bytecode - 1));
  QdScripting::DoFile("compiled.lua");
  EXPECT_NE(Alerts().find("precompiled"), std::string::npos);
}

// The file x holds runnable Lua, so a name that reached it would set escaped. The names try a step
// up after a folder, a step up at once, backslashes and an absolute path; a plain subfolder must
// still work.
TEST_F(ScriptRuntimeTest, FilesStayInsideTheScriptRoot) {
  std::filesystem::create_directories(folder_ / "sub");
  std::ofstream(folder_ / "x") << "escaped = true";
  WriteScript("sub/inner.lua", "inner = true");
  for (const char* name : {"sub/../x", "../x", "sub\\..\\x", "/etc/passwd"}) QdScripting::DoFile(name);
  EXPECT_TRUE(Is("escaped == nil"));
  QdScripting::DoFile("sub/inner.lua");
  EXPECT_TRUE(Is("inner == true"));
}

TEST_F(ScriptRuntimeTest, AFileRunOnTheMainThreadSaysWhetherItRanThrough) {
  WriteScript("whole.lua", "whole = true");
  WriteScript("stops.lua", "before = true\nmissing_global()\nafter = true");
  WriteScript("broken.lua", "if then");
  struct Case {
    const char* name;
    bool ran;
  } cases[] = {{"whole.lua", true}, {"stops.lua", false}, {"broken.lua", false}, {"absent.lua", false},
               {"../x", false}};
  for (const Case& c : cases) EXPECT_EQ(QdScripting::DoFile(c.name), c.ran) << c.name;
  // A failing file is not undone: stops.lua set before, then the call of a nil global ended it
  // ahead of after.
  EXPECT_TRUE(Is("before == true and after == nil"));
  bool queued = false;
  // On a worker thread true means queued, not run: stops.lua gave false above and gives true here.
  // The join has to come before queued is read, since the worker writes it.
  std::thread worker([&queued] { queued = QdScripting::DoFile("stops.lua"); });
  worker.join();
  EXPECT_TRUE(queued) << "a queued file has not run yet";
  QdScripting::Update();
}

// Queuing one name twice runs it twice. The first run makes runs 1 and order '1', the second makes
// runs 2 and order '12'. The later Update changes nothing, so a file leaves the queue once it has
// run.
TEST_F(ScriptRuntimeTest, WorkerFilesRunAtTheNextUpdateInOrder) {
  WriteScript("count.lua", "runs = (runs or 0) + 1 order = (order or '') .. runs");
  std::thread worker([] {
    QdScripting::DoFile("count.lua");
    QdScripting::DoFile("count.lua");
  });
  worker.join();
  EXPECT_TRUE(Is("runs == nil"));
  QdScripting::Update();
  EXPECT_TRUE(Is("runs == 2 and order == '12'"));
  QdScripting::Update();
  EXPECT_TRUE(Is("runs == 2"));
}

// Update on the main thread may meet a worker that holds the state lock and is queuing. If the two
// waited for each other, the test would hang instead of failing an expectation. The first Update
// may come too early to see the file, so another follows the join.
TEST_F(ScriptRuntimeTest, AWorkerMayQueueWhileHoldingTheStateLock) {
  WriteScript("a.lua", "a = true");
  std::thread worker([] {
    QdScriptState::Lock guard(QdScriptState::Instance());
    QdScripting::DoFile("a.lua");
  });
  QdScripting::Update();
  worker.join();
  QdScripting::Update();
  EXPECT_TRUE(Is("a == true"));
}

// LoadingChecker need not be a function; the value true is enough, and nil fails. The state is
// kept between the three scripts, so the last one must clear the global that the others set.
TEST_F(ScriptRuntimeTest, StartScriptNeedsLoadingChecker) {
  WriteScript("start_ok.lua", "function LoadingChecker() return true end");
  EXPECT_TRUE(QdScripting::RunStartScript(false, "start_ok.lua"));
  WriteScript("start_value.lua", "LoadingChecker = true");
  EXPECT_TRUE(QdScripting::RunStartScript(false, "start_value.lua"));
  WriteScript("start_none.lua", "LoadingChecker = nil");
  EXPECT_FALSE(QdScripting::RunStartScript(false, "start_none.lua"));
  EXPECT_NE(Alerts().find("attempt to call global `LoadingChecker' (not a function)"), std::string::npos);
}

TEST_F(ScriptRuntimeTest, CallsByNameLeaveTheStackAsItWas) {
  Run("function Raise() error('bad') end function Two() return 2 end");
  // Taken after Run and compared after a missing function, a raised error and a normal result, so
  // a leftover result or error message on any of these paths shows as a different height.
  int height = StackHeight();
  EXPECT_FALSE(CallLuaFuncBool("Missing"));
  EXPECT_FALSE(CallLuaFuncBool("Raise"));
  EXPECT_TRUE(CallLuaFuncBool("Two"));
  CallScript("Raise", 1, true);
  EXPECT_EQ(StackHeight(), height);
  EXPECT_NE(Alerts().find("bad"), std::string::npos);
}

TEST_F(ScriptRuntimeTest, ANumberCallGivesTheFunctionsFractionalResultOrZero) {
  Run("function Scaled(a, b) return a * b end function Raise() error('bad') end Held = 1.5");
  int height = StackHeight();
  EXPECT_FLOAT_EQ(CallScriptFloat("Scaled", 1.25f, 2), 2.5f);
  EXPECT_FLOAT_EQ(CallScriptFloat("Missing"), 0.0f);
  EXPECT_FLOAT_EQ(CallScriptFloat("Raise"), 0.0f);
  // A name holding a value calls nothing and gives the value's reading.
  EXPECT_FLOAT_EQ(CallScriptFloat("Held"), 1.5f);
  EXPECT_NE(Alerts().find("attempt to call global `Held' (not a function)"), std::string::npos);
  EXPECT_EQ(StackHeight(), height);
}

TEST_F(ScriptRuntimeTest, ATextCallGivesTheFunctionsTextOrEmpty) {
  Run("function Named(m) return 'mark' .. m .. '.dds' end function Number() return 7 end "
      "function Table() return {} end function Nothing() end function Raise() error('bad') end "
      "function Zeroed() return 'a\\0b' end");
  int height = StackHeight();
  // A number result is turned into text, while a table or no result gives empty text, as a missing
  // function and a raised error do.
  EXPECT_EQ(CallScriptString("Named", 7), "mark7.dds");
  EXPECT_EQ(CallScriptString("Number"), "7");
  EXPECT_EQ(CallScriptString("Zeroed"), std::string("a\0b", 3)) << "the whole text, past a zero byte";
  EXPECT_EQ(CallScriptString("Table"), "");
  EXPECT_EQ(CallScriptString("Nothing"), "");
  EXPECT_EQ(CallScriptString("Missing"), "");
  EXPECT_EQ(CallScriptString("Raise"), "");
  EXPECT_EQ(StackHeight(), height);
}

// The text is split at spaces: the first word names the function and the others arrive as plain
// strings, so os.exit() is joined into greeted and not run. Hidden exists but was not allowed, and
// Greet=nil is taken as one unknown name.
TEST_F(ScriptRuntimeTest, OutsideTextCallsOnlyAllowedFunctions) {
  Run("function Greet(a, b) greeted = a .. '+' .. b end function Hidden() hidden = true end");
  QdScripting::AllowOutsideCall("Greet");
  EXPECT_TRUE(QdScripting::CallOutsideText("Greet os.exit() x"));
  EXPECT_TRUE(Is("greeted == 'os.exit()+x'"));
  EXPECT_FALSE(QdScripting::CallOutsideText("Hidden"));
  EXPECT_FALSE(QdScripting::CallOutsideText("Greet=nil"));
  EXPECT_TRUE(Is("hidden == nil"));
}

TEST_F(ScriptRuntimeTest, AFailingAlertGoesToStandardError) {
  Run("function _ALERT() error('alert broke') end");
  ::testing::internal::CaptureStderr();
  Run("error('first')");
  std::string text = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(text.find("first"), std::string::npos);
}

// Without a script's _ALERT a report is the text and a line break on
// standard output, each call-stack line as its own.
TEST_F(ScriptRuntimeTest, AReportNoAlertTakesGoesToStandardOutput) {
  Run("_ALERT = nil");
  ::testing::internal::CaptureStdout();
  Run("Demo_Missing(1)");
  const std::string printed = ::testing::internal::GetCapturedStdout();
  // rfind with position 0 can match only at the start, so the report must begin with the chunk's
  // name.
  EXPECT_EQ(printed.rfind("[string ", 0), 0u) << printed;
  EXPECT_NE(printed.find("]:1: attempt to call global 'Demo_Missing' (a nil value)\n\t<call stack>\n"),
            std::string::npos)
      << printed;
}

uint32_t g_uiScriptFrame = 0;

// At shut-down the chunks' timings are printed: DoBuffer's per call and per
// frame of the application, in the frame statistics' line.
TEST_F(ScriptRuntimeTest, DoBufferTimingsAreKeptPerFrame) {
  QdScripting::SetFrameCounter([] { return g_uiScriptFrame; });
  for (uint32_t uiFrame : {7u, 7u, 8u}) {
    g_uiScriptFrame = uiFrame;
    EXPECT_TRUE(QdScripting::DoBuffer("return true", 11, EScriptSource::Literal));
  }
  g_uiScriptFrame = 9;
  // A chunk that does not compile is counted as well: three calls in the loop and this one make
  // the total of 4.
  EXPECT_FALSE(QdScripting::DoBuffer("return (", 8, EScriptSource::Literal));
  const std::string path = (folder_ / "statistics.txt").string();
  // Terminate writes the timings on channel 15, so the channel is turned to a file first. Its
  // former target is put back and the file closed before the text is read.
  const int previous = NiLogger::GetOutputToLogFile(15);
  const int file = NiLogger::OpenLogFile(path.c_str(), NiLogger::OPEN_OVERWRITE, true, false);
  ASSERT_GE(file, 0);
  NiLogger::SetOutputToLogFile(15, file);
  QdScripting::Terminate();
  NiLogger::SetOutputToLogFile(15, previous);
  NiLogger::CloseLogFile(file);
  QdScripting::SetFrameCounter(nullptr);
  std::ifstream in(path);
  const std::string logged((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Four calls; frames 7 and 8 are over, frame 9 is the one still counting.
  EXPECT_NE(logged.find("\t[QdScripting] DoBuffer  Total(4 times called, "), std::string::npos) << logged;
  EXPECT_NE(logged.find(" Frame(2 times called, "), std::string::npos) << logged;
  EXPECT_NE(logged.find("\t[QdScripting] DoString "), std::string::npos) << logged;
  // Terminate shut the runtime down, so it is started again before the fixture's teardown.
  ASSERT_TRUE(QdScripting::Init());
}

#pragma once
// What one script run may take: an instruction budget and a time limit,
// both looked at by a counting hook, and a cap on the state's memory. A run
// is script code entered from native code (a chunk, a call by name, a report
// to "_ALERT"); the outermost run starts a fresh budget and clock. The time
// limit is on the running thread's CPU time: a starved machine or a wait in
// native code does not count against a script, its own work does. A run past
// either raises an error naming it and stays exhausted until it ends, so that
// a script's own pcall cannot keep it going. A large block is charged as the
// work of filling it before it is handed out, and the clock read: one slow
// instruction (a long concatenation) cannot run far past the limits, and
// meets them as a refused block. No block may pass the size of one value.
// Native code between runs, or inside a NativeSection, is never refused
// memory, so it never meets a memory error it would not expect.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "client/script/ThreadCpuClock.h"

struct lua_State;
struct lua_Debug;

class ScriptLimits {
 public:
  using Clock = std::chrono::steady_clock;

  // Instructions between two looks at the budget and the clock.
  static constexpr int HOOK_STEP = 1000;
  // A stretch of HOOK_STEP instructions that took longer is made of slow
  // instructions (a string table walk, a large copy): from there on the run
  // is looked at after every instruction, so it ends close to its time
  // limit, until HOOK_STEP instructions in a row take less again.
  static constexpr std::chrono::milliseconds SLOW_STEP{2};
  // What a report to "_ALERT" may take on top of an exhausted run.
  static constexpr uint64_t REPORT_INSTRUCTIONS = 1'000'000;
  static constexpr uint32_t REPORT_MILLISECONDS = 1000;
  static constexpr size_t REPORT_BYTES = 1u << 20;
  // How much of a chunk's text names its run.
  static constexpr size_t NAME_LENGTH = 120;
  // Bytes copied for the cost of one instruction: a copy of that many takes
  // about as long as an instruction.
  static constexpr size_t BYTES_PER_INSTRUCTION = 128;
  // Blocks from this size on are charged and make the allocator read the
  // clock; filling a smaller one is quick.
  static constexpr size_t CHARGED_BLOCK = 64u << 10;
  // Room for a string's header in the block of the longest string.
  static constexpr size_t BLOCK_HEADER = 64;

  using DebugHook = void (*)(lua_State*, lua_Debug*);

  // The program's limits, also those of a state never configured.
  struct Budgets {
    uint64_t instructions = 100'000'000;
    uint64_t startUpInstructions = 2'000'000'000;
    uint32_t milliseconds = 3000;
    uint32_t startUpMilliseconds = 60'000;
    size_t memoryBytes = size_t{512} << 20;
    // The longest string a script may build; also the largest array or hash
    // part of one table.
    size_t valueBytes = size_t{64} << 20;
  };

  // The limits of a state made with Allocate; null for any other state.
  static ScriptLimits* Find(lua_State* L);
  // The allocator of the state; `ud` is the limits.
  static void* Allocate(void* ud, void* block, size_t oldSize, size_t newSize);

  void Configure(const Budgets& budgets) { budgets_ = budgets; }
  // Forgets every run; for a new state.
  void Reset();
  // The debugger's hook (null for none): on a state with limits it rides
  // along with the counting hook, which stays.
  static void SetHook(lua_State* L, DebugHook debugHook, int debugMask);

  bool Exhausted() const { return exhausted_; }
  // Work of native code inside a run (pattern matching, copying), counted as
  // that many instructions: past the budget or the time limit it raises the
  // run's error, as the hook does.
  void Spend(lua_State* L, uint64_t instructions);
  // A coroutine about to run, or its resumer running again, is looked at as
  // often as the run's other code.
  void Follow(lua_State* thread) const;
  // True when an allocation of that many more bytes would be refused now.
  bool WouldRefuse(size_t bytes) const;
  // Raises a script error for a string of that many bytes when it is longer
  // than a script may build.
  void CheckString(lua_State* L, size_t bytes) const;
  // Where a script caught an error of an exhausted run: raises the end of the
  // run unless that error was it (a block refused at the end is not).
  void PassEnd(lua_State* L);
  // What to report of a run that ended on a refused block.
  std::string RefusalReport(const char* runName) const;
  const std::string& RunName() const { return name_; }

  // Report lines of an error raised by the hook: Lua calls message handlers
  // there with hooks off, so the lines wait for the run's end.
  bool Deferring() const { return deferring_; }
  void Defer(const char* line) { deferred_.emplace_back(line); }
  std::vector<std::string> TakeDeferred();

  // One run: the outermost starts a fresh budget under its name.
  class Run {
   public:
    Run(ScriptLimits& limits, const char* name);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

   private:
    ScriptLimits& limits_;
    bool native_;
  };

  // Native code inside a run that must not meet a memory error (it holds a
  // lock or owns objects a Lua error would skip).
  class NativeSection {
   public:
    explicit NativeSection(lua_State* L);
    ~NativeSection();
    NativeSection(const NativeSection&) = delete;
    NativeSection& operator=(const NativeSection&) = delete;

   private:
    ScriptLimits* limits_;
    bool native_ = false;
  };

  // A report of the run's error: a fresh allowance, even when exhausted.
  class Reporting {
   public:
    explicit Reporting(lua_State* L);
    ~Reporting();
    Reporting(const Reporting&) = delete;
    Reporting& operator=(const Reporting&) = delete;

   private:
    ScriptLimits* limits_;
    bool exhausted_ = false;
    bool endRaised_ = false;
    bool outOfTime_ = false;
    uint64_t limit_ = 0;
    uint32_t milliseconds_ = 0;
    Clock::time_point deadline_;
    ThreadCpuClock::time_point cpuDeadline_;
  };

  // Runs started inside take the start-up budget.
  class StartUp {
   public:
    explicit StartUp(ScriptLimits& limits) : limits_(limits) { ++limits_.startUp_; }
    ~StartUp() { --limits_.startUp_; }
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

   private:
    ScriptLimits& limits_;
  };

 private:
  static void Hook(lua_State* L, lua_Debug* ar);
  // Whether a block may grow from oldSize to newSize (see CHARGED_BLOCK).
  bool Grant(size_t oldSize, size_t newSize);
  void Count(lua_State* L);
  // Whether the instructions since the last look were slow (see SLOW_STEP).
  void Pace(int step, Clock::time_point now);
  // Past the budget or the time limit, raises the run's error placed at the
  // luaL_where level (0 in the hook, 1 in a library function).
  void Charge(lua_State* L, uint64_t instructions, Clock::time_point now, int level);
  // Counts the instructions; true when the run is exhausted.
  bool Over(uint64_t instructions, Clock::time_point now);
  // Past the wall clock's deadline: true when the thread spent its time
  // limit, else the deadline moves to the earliest it could have.
  bool OutOfTime(Clock::time_point now);
  void Exhaust(lua_State* L, int level);
  std::string EndMessage() const;
  bool Armed() const { return depth_ > 0 && !native_; }
  int Step() const { return slow_ ? 1 : HOOK_STEP; }

  Budgets budgets_;
  // Changed by the debugger's receive thread when its connection ends.
  std::atomic<DebugHook> debugHook_{nullptr};
  size_t bytes_ = 0;
  int depth_ = 0;
  int startUp_ = 0;
  int reporting_ = 0;
  bool native_ = false;
  bool exhausted_ = false;
  // Whether the end of the exhausted run was raised as its error.
  bool endRaised_ = false;
  bool deferring_ = false;
  bool slow_ = false;
  bool outOfTime_ = false;
  // The size of the block last refused as larger than a value, else 0.
  size_t refusedBlock_ = 0;
  uint64_t used_ = 0;
  uint64_t limit_ = 0;
  uint32_t milliseconds_ = 0;
  // The thread's CPU time cannot run ahead of the wall clock: the CPU clock,
  // costly to read, is read only once the wall clock passed deadline_.
  Clock::time_point deadline_;
  ThreadCpuClock::time_point cpuDeadline_;
  Clock::time_point lastLook_;
  // Instructions since quietSince_, while slow.
  int quiet_ = 0;
  Clock::time_point quietSince_;
  std::string name_;
  std::vector<std::string> deferred_;
};

/*
 * Holds a state's scripts to an instruction budget, a time limit and a memory cap. Two paths lead
 * to Over, which counts the work and marks the run exhausted: the counting hook by way of Count
 * and Charge, and a large growing block by way of Allocate and Grant. Charge raises the end as a
 * Lua error, while the allocator can only refuse the block; endRaised_ tells the two apart, so
 * that PassEnd can raise the end later. Run, NativeSection and Reporting save and restore shared
 * fields, so they must be destroyed in reverse order of their making.
 */
#include "client/script/ScriptLimits.h"

#include <lua.hpp>

#include <cstdio>
#include <cstdlib>

ScriptLimits* ScriptLimits::Find(lua_State* L) {
  void* ud = nullptr;
  return lua_getallocf(L, &ud) == &ScriptLimits::Allocate ? static_cast<ScriptLimits*>(ud) : nullptr;
}

void* ScriptLimits::Allocate(void* ud, void* block, size_t oldSize, size_t newSize) {
  auto* self = static_cast<ScriptLimits*>(ud);
  if (newSize == 0) {
    std::free(block);
    self->bytes_ -= oldSize;
    return nullptr;
  }
  // Lua expects a block that shrinks never to fail.
  if (newSize > oldSize && !self->Grant(oldSize, newSize)) return nullptr;
  void* moved = std::realloc(block, newSize);
  if (moved == nullptr) return nullptr;
  // Counted only once realloc succeeded: after a failure the old block is still there at its old
  // size.
  self->bytes_ = self->bytes_ - oldSize + newSize;
  return moved;
}

// bytes_ is left alone: it counts live blocks and falls only as Allocate frees them.
void ScriptLimits::Reset() {
  debugHook_ = nullptr;
  depth_ = 0;
  reporting_ = 0;
  native_ = false;
  exhausted_ = false;
  deferring_ = false;
  deferred_.clear();
}

void ScriptLimits::SetHook(lua_State* L, DebugHook debugHook, int debugMask) {
  ScriptLimits* self = Find(L);
  if (self == nullptr) {
    lua_sethook(L, debugHook, debugHook != nullptr ? debugMask : 0, 0);
    return;
  }
  self->debugHook_ = debugHook;
  // The count restarts at HOOK_STEP even in a slow stretch; the next Count brings it back in line
  // with Step().
  lua_sethook(L, &ScriptLimits::Hook, LUA_MASKCOUNT | (debugHook != nullptr ? debugMask : 0), HOOK_STEP);
}

bool ScriptLimits::WouldRefuse(size_t bytes) const {
  if (!Armed() || budgets_.memoryBytes == 0) return false;
  const size_t cap = budgets_.memoryBytes + (exhausted_ || reporting_ > 0 ? REPORT_BYTES : 0);
  // The first test keeps cap - bytes from wrapping, and no sum can overflow: with a cap of 1000
  // and 800 held, 300 more is refused since 800 > 700.
  return bytes > cap || bytes_ > cap - bytes;
}

bool ScriptLimits::Grant(size_t oldSize, size_t newSize) {
  const size_t grown = newSize - oldSize;
  if (WouldRefuse(grown)) {
    refusedBlock_ = 0;
    return false;
  }
  if (!Armed()) return true;
  if (newSize > budgets_.valueBytes + BLOCK_HEADER) {
    refusedBlock_ = newSize;
    return false;
  }
  // Growth alone is charged: from 1 MiB to 2 MiB costs 1048576 / 128 = 8192 instructions. Over
  // only marks the end here, as no error may be raised from an allocator.
  return grown < CHARGED_BLOCK || !Over(grown / BYTES_PER_INSTRUCTION, Clock::now());
}

void ScriptLimits::CheckString(lua_State* L, size_t bytes) const {
  if (bytes <= budgets_.valueBytes) return;
  // No object with a destructor may live across the error.
  char most[32];
  // Formatted here because Lua's own formatting knows no %zu.
  std::snprintf(most, sizeof most, "%zu", budgets_.valueBytes);
  luaL_error(L, "string too long (a script's strings hold at most %s bytes)", most);
}

// Tests endRaised_ alone, so it may be called only for an exhausted run.
void ScriptLimits::PassEnd(lua_State* L) {
  if (!endRaised_) Exhaust(L, 1);
}

std::string ScriptLimits::RefusalReport(const char* runName) const {
  // Comes first, since a block refused by Over leaves refusedBlock_ as it was. Ask before the
  // outermost Run ends, which clears exhausted_.
  if (exhausted_) return EndMessage();
  const std::string script = std::string("script \"") + (runName != nullptr ? runName : "") + "\" ";
  if (refusedBlock_ != 0) {
    return script + "asked for a block of " + std::to_string(refusedBlock_) + " bytes: a string, or a table's part, " +
           "holds at most " + std::to_string(budgets_.valueBytes);
  }
  return script + "ran out of memory: scripts may hold " + std::to_string(budgets_.memoryBytes) + " bytes";
}

std::vector<std::string> ScriptLimits::TakeDeferred() {
  deferring_ = false;
  std::vector<std::string> lines;
  lines.swap(deferred_);
  return lines;
}

void ScriptLimits::Hook(lua_State* L, lua_Debug* ar) {
  ScriptLimits* self = Find(L);
  if (self == nullptr) return;
  if (ar->event == LUA_HOOKCOUNT) {
    // Read once into a local: another thread may clear debugHook_ between the test and the call.
    self->Count(L);
  } else if (DebugHook debugHook = self->debugHook_; debugHook != nullptr) {
    // Time stopped at a breakpoint is the developer's, not the run's (the
    // thread waits there: its CPU time hardly moves).
    const Clock::time_point start = Clock::now();
    debugHook(L, ar);
    const Clock::duration stopped = Clock::now() - start;
    self->deadline_ += stopped;
    // Without this, Pace would take the stop for a stretch of slow instructions.
    self->lastLook_ += stopped;
  }
}

void ScriptLimits::Count(lua_State* L) {
  if (depth_ == 0) return;
  const Clock::time_point now = Clock::now();
  const int step = lua_gethookcount(L);
  Pace(step, now);
  Charge(L, static_cast<uint64_t>(step), now, 0);
  if (step != Step()) lua_sethook(L, &ScriptLimits::Hook, lua_gethookmask(L), Step());
}

// 1000 instructions in 3 ms turn slow_ on, and the hook then comes after each one. It turns off
// once 1000 are counted within 2 ms of quietSince_; when the 2 ms run out first, the count starts
// again from 0.
void ScriptLimits::Pace(int step, Clock::time_point now) {
  if (!slow_) {
    slow_ = now - lastLook_ > SLOW_STEP;
    quietSince_ = now;
    quiet_ = 0;
  } else if (now - quietSince_ > SLOW_STEP) {
    quietSince_ = now;
    quiet_ = 0;
  } else {
    quiet_ += step;
    slow_ = quiet_ < HOOK_STEP;
  }
  lastLook_ = now;
}

void ScriptLimits::Spend(lua_State* L, uint64_t instructions) {
  if (depth_ > 0) Charge(L, instructions, Clock::now(), 1);
}

// Only tightens the hook; a thread left at 1 after the slow stretch returns to HOOK_STEP in its
// own next Count.
void ScriptLimits::Follow(lua_State* thread) const {
  if (slow_ && lua_gethook(thread) == &ScriptLimits::Hook && lua_gethookcount(thread) != 1) {
    lua_sethook(thread, &ScriptLimits::Hook, lua_gethookmask(thread), 1);
  }
}

void ScriptLimits::Charge(lua_State* L, uint64_t instructions, Clock::time_point now, int level) {
  if (Over(instructions, now)) Exhaust(L, level);
}

bool ScriptLimits::Over(uint64_t instructions, Clock::time_point now) {
  used_ += instructions;
  if (exhausted_) return true;
  if (used_ <= limit_ && (now <= deadline_ || !OutOfTime(now))) return false;
  // A budget overrun wins over the clock: the time limit is named only when the instructions were
  // still within limit_.
  outOfTime_ = used_ <= limit_;
  exhausted_ = true;
  endRaised_ = false;
  return true;
}

// Must run on the script's thread, whose CPU time it reads. With a 3000 ms limit and 1000 ms spent
// waiting, the look at 3000 ms finds 1000 ms left and moves deadline_ to 4000 ms.
bool ScriptLimits::OutOfTime(Clock::time_point now) {
  const ThreadCpuClock::duration left = cpuDeadline_ - ThreadCpuClock::now();
  if (left < ThreadCpuClock::duration::zero()) return true;
  deadline_ = now + std::chrono::duration_cast<Clock::duration>(left);
  return false;
}

void ScriptLimits::Exhaust(lua_State* L, int level) {
  // Set before the message is built: it raises the memory cap by REPORT_BYTES, which leaves room
  // for the strings below.
  exhausted_ = true;
  endRaised_ = true;
  deferring_ = true;
  luaL_where(L, level);
  lua_pushstring(L, EndMessage().c_str());
  lua_concat(L, 2);
  lua_error(L);
}

std::string ScriptLimits::EndMessage() const {
  if (outOfTime_) return "script \"" + name_ + "\" ran past its time limit of " + std::to_string(milliseconds_) + " ms";
  return "script \"" + name_ + "\" ran past its budget of " + std::to_string(limit_) + " instructions";
}

ScriptLimits::Run::Run(ScriptLimits& limits, const char* name) : limits_(limits), native_(limits.native_) {
  // A nested run shares the outermost one's budget, clock and name; only the step from depth 0
  // sets them.
  if (limits_.depth_++ == 0) {
    const bool startUp = limits_.startUp_ > 0;
    const Budgets& budgets = limits_.budgets_;
    limits_.used_ = 0;
    limits_.limit_ = startUp ? budgets.startUpInstructions : budgets.instructions;
    limits_.milliseconds_ = startUp ? budgets.startUpMilliseconds : budgets.milliseconds;
    limits_.lastLook_ = Clock::now();
    limits_.deadline_ = limits_.lastLook_ + std::chrono::milliseconds(limits_.milliseconds_);
    limits_.cpuDeadline_ = ThreadCpuClock::now() + std::chrono::milliseconds(limits_.milliseconds_);
    limits_.slow_ = false;
    limits_.exhausted_ = false;
    limits_.deferring_ = false;
    limits_.refusedBlock_ = 0;
    limits_.name_ = name != nullptr ? name : "";
  }
  // Script code called from inside a NativeSection is under the memory cap again until this run
  // ends.
  limits_.native_ = false;
}

ScriptLimits::Run::~Run() {
  limits_.native_ = native_;
  if (--limits_.depth_ == 0) limits_.exhausted_ = false;
}

ScriptLimits::NativeSection::NativeSection(lua_State* L) : limits_(Find(L)) {
  if (limits_ == nullptr) return;
  native_ = limits_->native_;
  // Lifts only the allocator's checks; Spend and Count look at depth_ and go on charging.
  limits_->native_ = true;
}

ScriptLimits::NativeSection::~NativeSection() {
  if (limits_ != nullptr) limits_->native_ = native_;
}

ScriptLimits::Reporting::Reporting(lua_State* L) : limits_(Find(L)) {
  if (limits_ == nullptr) return;
  exhausted_ = limits_->exhausted_;
  endRaised_ = limits_->endRaised_;
  outOfTime_ = limits_->outOfTime_;
  limit_ = limits_->limit_;
  milliseconds_ = limits_->milliseconds_;
  deadline_ = limits_->deadline_;
  cpuDeadline_ = limits_->cpuDeadline_;
  // While this is set, Over refuses at once, whatever limit_ says. reporting_ keeps the extra
  // memory in its place.
  limits_->exhausted_ = false;
  limits_->limit_ = limits_->used_ + REPORT_INSTRUCTIONS;
  limits_->milliseconds_ = REPORT_MILLISECONDS;
  limits_->deadline_ = Clock::now() + std::chrono::milliseconds(REPORT_MILLISECONDS);
  limits_->cpuDeadline_ = ThreadCpuClock::now() + std::chrono::milliseconds(REPORT_MILLISECONDS);
  ++limits_->reporting_;
}

// used_ is not set back, so the report's instructions stay counted against the run.
ScriptLimits::Reporting::~Reporting() {
  if (limits_ == nullptr) return;
  --limits_->reporting_;
  limits_->exhausted_ = exhausted_;
  limits_->endRaised_ = endRaised_;
  limits_->outOfTime_ = outOfTime_;
  limits_->limit_ = limit_;
  limits_->milliseconds_ = milliseconds_;
  limits_->deadline_ = deadline_;
  limits_->cpuDeadline_ = cpuDeadline_;
}

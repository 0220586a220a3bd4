// The script limits' allocator, which refuses a block past the size of one
// value and charges and reads the clock for every block of CHARGED_BLOCK or
// more, against a plain realloc and free (what a state without limits uses),
// inside a run, on two workloads: many small strings and tables, and strings
// just past CHARGED_BLOCK, the smallest blocks that read the clock.
#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <cstdlib>

#include "bench/BenchRatio.h"
#include "client/script/ScriptLimits.h"

namespace {

constexpr const char* SMALL_BLOCKS =
    "function Work() local units = {} for i = 1, 2000 do "
    "units[i] = { id = i, name = 'unit' .. i, at = { x = i, y = -i } } end return #units end";

constexpr const char* LARGE_BLOCKS =
    "local part = string.rep('x', 65536) "
    "function Work() local n = 0 for i = 1, 200 do n = n + #(part .. i) end return n end";

void* PlainAllocate(void*, void* block, size_t, size_t newSize) {
  if (newSize == 0) {
    std::free(block);
    return nullptr;
  }
  return std::realloc(block, newSize);
}

struct AllocatorBenchState {
  AllocatorBenchState(lua_Alloc allocate, const char* chunk) {
    L = lua_newstate(allocate, &limits);
    luaL_openlibs(L);
    luaL_dostring(L, chunk);
  }
  ~AllocatorBenchState() { lua_close(L); }
  AllocatorBenchState(const AllocatorBenchState&) = delete;
  AllocatorBenchState& operator=(const AllocatorBenchState&) = delete;

  // The same run around both allocators: only the limits' one looks at it.
  // A refused block would end the work early: the loop stops at the first.
  bool Call() {
    ScriptLimits::Run run(limits, "Work");
    lua_getglobal(L, "Work");
    const bool ran = lua_pcall(L, 0, 1, 0) == 0;
    benchmark::DoNotOptimize(lua_tonumber(L, -1));
    lua_pop(L, 1);
    return ran;
  }

  ScriptLimits limits;
  lua_State* L;
};

// The plain allocator's runs are the baseline of the limits' ones.
void RunWork(benchmark::State& state, lua_Alloc allocate, const char* chunk, const char* baseline) {
  AllocatorBenchState s(allocate, chunk);
  bench::LoopTimer timer;
  for (auto _ : state) {
    if (!s.Call()) state.SkipWithError("the work failed");
  }
  if (allocate == &PlainAllocate) {
    bench::RecordBaseline(baseline, state, timer);
  } else {
    bench::ReportRatio(baseline, state, timer);
  }
}

void BM_SmallBlocksPlainAllocator(benchmark::State& state) {
  RunWork(state, &PlainAllocate, SMALL_BLOCKS, "BM_SmallBlocksPlainAllocator");
}
BENCHMARK(BM_SmallBlocksPlainAllocator);

void BM_SmallBlocksLimitsAllocator(benchmark::State& state) {
  RunWork(state, &ScriptLimits::Allocate, SMALL_BLOCKS, "BM_SmallBlocksPlainAllocator");
}
BENCHMARK(BM_SmallBlocksLimitsAllocator);

void BM_LargeBlocksPlainAllocator(benchmark::State& state) {
  RunWork(state, &PlainAllocate, LARGE_BLOCKS, "BM_LargeBlocksPlainAllocator");
}
BENCHMARK(BM_LargeBlocksPlainAllocator);

void BM_LargeBlocksLimitsAllocator(benchmark::State& state) {
  RunWork(state, &ScriptLimits::Allocate, LARGE_BLOCKS, "BM_LargeBlocksPlainAllocator");
}
BENCHMARK(BM_LargeBlocksLimitsAllocator);

}  // namespace

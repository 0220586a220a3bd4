#pragma once
// One period panel of the emporia status board: 1 running, 2 coming, 3
// over or nothing, with the first start and the end (100-nanosecond units;
// kNone when unknown).
#include <cstdint>

struct SEmporiaMatch;

struct tagEmporiaPeriod {
  static constexpr int64_t kNone = 0x7FFFFFFFFFFFFFFFLL;

  int32_t iState = 3;
  int64_t i64Start = kNone;
  int64_t i64End = kNone;

  // A scheduled battle: running makes the panel running; an undecided one
  // makes an over panel coming, except while the board only announces
  // (board state 1). The earliest battle gives the start.
  void Merge(const SEmporiaMatch& battle, int32_t boardState);
  uint32_t GetTitleColor() const;
  uint32_t GetStateColor() const;
};

// The panel of a battle index; -1 for the battles no panel shows.
int32_t EmporiaPeriodOfBattle(uint32_t index);

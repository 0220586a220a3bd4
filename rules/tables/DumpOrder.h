#pragma once
// The tables of the two dump files in their order: "TB.BIN" holds 145 tables
// one after the other, "TB2.BIN" the monster bag table alone.
#include <array>

#include "base/text/Stream.h"
#include "rules/tables/DefTableSlots.h"

struct DumpTable {
  bool (*pop)(DefTableSlots& tables, Kt::Stream& stream) = nullptr;
  void (*push)(const DefTableSlots& tables, Kt::Stream& stream) = nullptr;
};

constexpr int kMainDumpTableCount = 145;

// Indexed by the position in "TB.BIN" less one.
const std::array<DumpTable, kMainDumpTableCount>& MainDumpTables();
const DumpTable& SecondDumpTable();

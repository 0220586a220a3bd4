#pragma once
// The tables of the two dump files in their order: "TB.BIN" holds 145 tables
// one after the other, "TB2.BIN" the monster bag table alone.
#include <array>

#include "rules/tables/DefTables.h"

constexpr int kMainDumpTableCount = 145;

// The slot of each table of "TB.BIN", in the file's order.
const std::array<int, kMainDumpTableCount>& MainDumpSlots();
// The slot of the table of "TB2.BIN".
int SecondDumpSlot();

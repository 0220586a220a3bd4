#pragma once
// The tables of the table data packet in their order, one after the other
// from the stream's positions. The job-skill result table travels twice and
// is read twice into the one table.
#include "base/text/Stream.h"
#include "rules/tables/DefTables.h"

void PushPacketTables(const DefTables& tables, Kt::Stream& stream);
// Every table is read from where the one before it stopped, whether that
// one read whole or not, and keeps what it read; true when all of them read
// whole.
bool PopPacketTables(DefTables& tables, Kt::Stream& stream);

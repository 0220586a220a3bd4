#pragma once
// The tables of the table data packet in their order, one after the other
// from the stream's positions. The job-skill result table travels twice and
// is read twice into the one table.
#include "base/text/Stream.h"
#include "rules/tables/DefTables.h"

void PushPacketTables(const DefTables& tables, Kt::Stream& stream);
// False at the first table that cannot be read; the tables before it stay
// read, those after it untouched.
bool PopPacketTables(DefTables& tables, Kt::Stream& stream);

#pragma once
// The event mission's entry window: the progress and the six level cards
// with their stars and marks.
struct SMissionEntryInfo;

void FillEventEntry(const SMissionEntryInfo& kInfo);

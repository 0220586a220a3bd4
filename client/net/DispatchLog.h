#pragma once
// The handlers' debug lines: formatted and written to the engine's general
// log channel. Formats are the handlers' own; texts from packets only ever
// travel as arguments.
void DispatchDebugLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

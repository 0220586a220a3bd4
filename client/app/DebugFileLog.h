#pragma once
// A one-call trace into "debug.log" in the working folder: the formatted
// text is appended as it is, and the file is closed again at once so that
// the line survives a crash. True when the line was written.
bool DebugFileLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

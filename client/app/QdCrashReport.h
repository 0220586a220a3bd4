#pragma once
// Reports of a failing client under "./Log/Exception/": the program's file
// name, "_", the local date and time as 14 digits and ".log"; UTF-16LE text
// with a byte-order mark, in sections (the process, the failure, the
// registers, the call stack). No memory dump is written: it would carry the
// player's credentials.
//
// A fatal signal (SEGV, BUS, FPE, ILL, ABRT) is handled on an alternate
// stack with async-signal-safe calls only; the report is written and the
// process ends with a non-zero code. Signals never become exceptions. A
// failed allocation or terminate writes a report and runs the emergency
// stop.
#include <cstdint>
#include <string>

class QdCrashReport {
 public:
  static constexpr int kCrashExitCode = 3;

  // With the signal handlers (unless the external crash reporter is
  // chosen) and always the C++ failure handlers.
  static void InstallExceptionHandlers(bool bWithSignals);
  // Puts every replaced handler back.
  static void RestoreExceptionHandlers();
  // A report of a failure outside a signal (a work that threw, a failed
  // start-up step): its description and the calling thread; the file's
  // path, empty when it could not be written.
  static std::string WriteReport(const char* pcDescription);
  // The folder of the reports ("./Log/Exception").
  static const char* Folder() { return "./Log/Exception"; }
  // Set by the C++ failure handlers: the emergency stop then tells the
  // player.
  static bool IsCrashFlagged();
};

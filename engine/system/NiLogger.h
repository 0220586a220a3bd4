#pragma once
// The engine's 32 numbered log channels. Each channel may copy a message to
// the debugger output and to one of 16 shared log files, optionally prefixed
// by the engine clock. Constructing an NiLogger formats and emits one
// message; channels that send nowhere cost one table lookup.
class NiLogger {
 public:
  static constexpr int MAX_CHANNELS = 32;
  static constexpr int MAX_LOG_FILES = 16;
  static constexpr int MESSAGE_SIZE = 1024;
  // The channel of the file-index form.
  static constexpr int FILE_CHANNEL = 7;

  // Fixed underlying type: a caller's unknown mode reaches the mode check.
  enum OpenMode : int { OPEN_APPEND = 0, OPEN_OVERWRITE = 1 };

  // Names a log file slot for the file-index form.
  struct LogFile {
    int index;
  };

  NiLogger(int channel, const char* format, ...) __attribute__((format(printf, 3, 4)));
  // The engine's general diagnostics: channel 0.
  explicit NiLogger(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Makes the slot channel 7's file and emits there whatever channel 7's
  // switches say.
  NiLogger(LogFile file, const char* format, ...) __attribute__((format(printf, 3, 4)));

  static bool IsChannelEnabled(int channel);
  static void SetOutputToDebugger(int channel, bool on);
  static void SetOutputToLogFile(int channel, int fileIndex);
  static int GetOutputToLogFile(int channel);
  static void SetTimestamp(int channel, bool on);

  // The slot index, or -1 when every slot is taken, the mode is unknown or
  // the file cannot be opened.
  static int OpenLogFile(const char* path, OpenMode mode, bool flushEachWrite, bool commit);
  static void CloseLogFile(int index);
  static void CloseAllLogFiles();
  static void FlushAllLogFiles();
  static int GetOpenLogFileCount();
};

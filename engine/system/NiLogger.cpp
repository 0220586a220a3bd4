/*
 * Routes formatted messages from numbered channels to the debugger output and to a table of shared
 * log files. The constructors check their arguments and pass them to Emit, which builds the text
 * in one static buffer and writes it out under g_lock. Channel switches are atomics used without
 * relying on that lock, while the file slots and the open count are touched only with it held. A
 * channel holds just a slot index, which Emit checks again for each message.
 */
#include "engine/system/NiLogger.h"

#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiDiskPath.h"
#include "engine/system/NiSystemClock.h"
#include "platform/win32/CriticalSection.h"
#include "platform/win32/CriticalSectionLock.h"

namespace {

// A fileIndex of -1 means no file; with the debugger switch off as well, the channel counts as
// disabled.
struct Channel {
  std::atomic<bool> debugger{false};
  std::atomic<int> fileIndex{-1};
  std::atomic<bool> timestamp{false};
};

// A non-empty path marks the slot as taken, and its stream is then open.
struct LogFileSlot {
  char path[256] = "";
  FILE* stream = nullptr;
  bool flushEachWrite = false;
  bool commit = false;
};

Channel g_channels[NiLogger::MAX_CHANNELS];
LogFileSlot g_files[NiLogger::MAX_LOG_FILES];
int g_openFiles = 0;
char g_message[NiLogger::MESSAGE_SIZE];
// Guards the message buffer and the file slots.
win32::CriticalSection g_lock;

bool IsValidChannel(int channel) { return static_cast<unsigned int>(channel) < NiLogger::MAX_CHANNELS; }

// The unsigned cast turns a negative index, such as the -1 of a channel without a file, into a
// huge one, so a single comparison rejects both ends of the range.
bool IsOpenSlot(int index) {
  return static_cast<unsigned int>(index) < NiLogger::MAX_LOG_FILES && g_files[index].path[0] != 0;
}

// A committed file reaches the disk at each flush, as Windows' "c" mode does.
void FlushSlot(LogFileSlot& slot) {
  // fflush comes first: fsync writes out only what stdio has already handed to the system.
  std::fflush(slot.stream);
  if (slot.commit) fsync(fileno(slot.stream));
}

// Callers hold g_lock. The reset empties the path, which frees the slot for OpenLogFile.
void CloseSlot(LogFileSlot& slot) {
  std::fclose(slot.stream);
  slot = LogFileSlot();
  --g_openFiles;
}

void Emit(int channel, const char* format, va_list args) {
  Channel& settings = g_channels[channel];
  win32::CriticalSectionLock guard(g_lock);
  size_t used = 0;
  if (settings.timestamp.load(std::memory_order_relaxed)) {
    int prefix = std::snprintf(g_message, sizeof(g_message), "%f: ", static_cast<double>(NiSystemSeconds()));
    used = prefix > 0 ? static_cast<size_t>(prefix) : 0;
  }
  // The prefix uses up part of the buffer: after "12.500000: " used is 11 and 1013 bytes remain,
  // so the message is cut at 1012 characters. snprintf reports the length it wanted, not what it
  // wrote, hence the test before subtracting.
  if (used < sizeof(g_message)) std::vsnprintf(g_message + used, sizeof(g_message) - used, format, args);
  g_message[sizeof(g_message) - 1] = 0;
  if (settings.debugger.load(std::memory_order_relaxed)) NiOutputDebugString(g_message);
  int file = settings.fileIndex.load(std::memory_order_relaxed);
  if (!IsOpenSlot(file)) return;
  LogFileSlot& slot = g_files[file];
  std::fwrite(g_message, 1, std::strlen(g_message), slot.stream);
  if (slot.flushEachWrite) FlushSlot(slot);
}

}  // namespace

NiLogger::NiLogger(int channel, const char* format, ...) {
  if (format == nullptr || !IsChannelEnabled(channel)) return;
  va_list args;
  va_start(args, format);
  Emit(channel, format, args);
  va_end(args);
}

NiLogger::NiLogger(const char* format, ...) {
  if (format == nullptr || !IsChannelEnabled(0)) return;
  va_list args;
  va_start(args, format);
  Emit(0, format, args);
  va_end(args);
}

NiLogger::NiLogger(LogFile file, const char* format, ...) {
  // Runs before the format check, so even a null format redirects channel 7, and the routing stays
  // in force after this message.
  SetOutputToLogFile(FILE_CHANNEL, file.index);
  if (format == nullptr) return;
  va_list args;
  va_start(args, format);
  Emit(FILE_CHANNEL, format, args);
  va_end(args);
}

bool NiLogger::IsChannelEnabled(int channel) {
  if (!IsValidChannel(channel)) return false;
  const Channel& settings = g_channels[channel];
  return settings.debugger.load(std::memory_order_relaxed) ||
         settings.fileIndex.load(std::memory_order_relaxed) != -1;
}

void NiLogger::SetOutputToDebugger(int channel, bool on) {
  if (IsValidChannel(channel)) g_channels[channel].debugger.store(on, std::memory_order_relaxed);
}

void NiLogger::SetOutputToLogFile(int channel, int fileIndex) {
  if (IsValidChannel(channel)) g_channels[channel].fileIndex.store(fileIndex, std::memory_order_relaxed);
}

int NiLogger::GetOutputToLogFile(int channel) {
  return IsValidChannel(channel) ? g_channels[channel].fileIndex.load(std::memory_order_relaxed) : -1;
}

void NiLogger::SetTimestamp(int channel, bool on) {
  if (IsValidChannel(channel)) g_channels[channel].timestamp.store(on, std::memory_order_relaxed);
}

int NiLogger::OpenLogFile(const char* path, OpenMode mode, bool flushEachWrite, bool commit) {
  if (mode != OPEN_APPEND && mode != OPEN_OVERWRITE) return -1;
  win32::CriticalSectionLock guard(g_lock);
  int index = 0;
  while (index < MAX_LOG_FILES && g_files[index].path[0] != 0) ++index;
  if (index == MAX_LOG_FILES || path == nullptr) return -1;
  LogFileSlot& slot = g_files[index];
  // An empty path is never opened: the stream stays null and the failure branch below returns -1.
  if (path[0] != 0) slot.stream = std::fopen(NiDiskPath(path, true).c_str(), mode == OPEN_APPEND ? "a+" : "w");
  if (slot.stream == nullptr) {
    NiDebugOutput("NiLogger::NiLogFile::Init Error - Failed to open the following file:");
    NiDebugOutput(path);
    return -1;
  }
  // Filled in only after the open succeeded, because a non-empty path claims the slot; a failed
  // open thus leaves it free. The copy may be cut at 255 characters, but the file was opened by
  // the full path.
  std::snprintf(slot.path, sizeof(slot.path), "%s", path);
  slot.flushEachWrite = flushEachWrite;
  slot.commit = commit;
  ++g_openFiles;
  return index;
}

void NiLogger::CloseLogFile(int index) {
  win32::CriticalSectionLock guard(g_lock);
  if (IsOpenSlot(index)) CloseSlot(g_files[index]);
}

void NiLogger::CloseAllLogFiles() {
  win32::CriticalSectionLock guard(g_lock);
  for (LogFileSlot& slot : g_files) {
    if (slot.path[0] != 0) CloseSlot(slot);
  }
  g_openFiles = 0;
}

void NiLogger::FlushAllLogFiles() {
  win32::CriticalSectionLock guard(g_lock);
  for (LogFileSlot& slot : g_files) {
    if (slot.path[0] != 0) FlushSlot(slot);
  }
}

int NiLogger::GetOpenLogFileCount() {
  win32::CriticalSectionLock guard(g_lock);
  return g_openFiles;
}

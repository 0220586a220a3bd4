/*
 * Formats a line into a fixed buffer, cutting what is too long, and logs it as an argument, so
 * percent signs in it are not interpreted.
 */
#include "client/net/DispatchLog.h"

#include <cstdarg>
#include <cstdio>

#include "engine/system/NiLogger.h"

void DispatchDebugLine(const char* format, ...) {
  char line[NiLogger::MESSAGE_SIZE];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof(line), format, args);
  va_end(args);
  NiLogger(0, "%s", line);
}

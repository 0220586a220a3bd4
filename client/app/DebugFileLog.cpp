/*
 * Formats into a 4096-byte buffer, so longer text is cut to 4095 characters, and adds no line end.
 */
#include "client/app/DebugFileLog.h"

#include <cstdarg>
#include <cstdio>

bool DebugFileLog(const char* format, ...) {
  FILE* file = std::fopen("debug.log", "a");
  if (!file) return false;
  char text[4096] = {};
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  std::fputs(text, file);
  std::fclose(file);
  return true;
}

/*
 * Builds "name = value" texts, each in a new NiMemAlloc block that is returned to the caller, or
 * null when the allocation fails. The overloads work out an upper bound for their text and let
 * NiMakeDebugText allocate and format it. That bound is the name's length plus a constant for the
 * fixed characters, the longest value and the terminator, so a changed format needs its constant
 * changed too.
 */
#include "engine/system/NiMakeDebugString.h"

#include <cstdarg>
#include <cstring>

#include "engine/system/NiMemory.h"
#include "engine/system/NiSprintf.h"

char* NiMakeDebugText(size_t stSize, const char* pcFormat, ...) {
  char* pcText = static_cast<char*>(NiMemAlloc(stSize));
  if (!pcText) return nullptr;
  va_list kArgs;
  va_start(kArgs, pcFormat);
  NiVsprintf(pcText, stSize, pcFormat, kArgs);
  va_end(kArgs);
  return pcText;
}

char* NiMakeDebugHeaderString(const char* pcName) {
  // Four characters on each side of the name and the terminator make 9.
  return NiMakeDebugText(std::strlen(pcName) + 9, "--- %s ---", pcName);
}

char* NiMakeDebugString(const char* pcName, const char* pcText) {
  size_t stName = std::strlen(pcName);
  if (!pcText) return NiMakeDebugText(stName + 8, "%s = NULL", pcName);
  return NiMakeDebugText(stName + std::strlen(pcText) + 4, "%s = %s", pcName, pcText);
}

char* NiMakeDebugString(const char* pcName, char cValue) {
  return NiMakeDebugText(std::strlen(pcName) + 5, "%s = %c", pcName, cValue);
}

char* NiMakeDebugString(const char* pcName, unsigned char ucValue) {
  return NiMakeDebugText(std::strlen(pcName) + 7, "%s = %u", pcName, ucValue);
}

char* NiMakeDebugString(const char* pcName, short sValue) {
  // The longest value is -32768: 3 for " = ", 6 for the number and 1 for the terminator make 10.
  return NiMakeDebugText(std::strlen(pcName) + 10, "%s = %hd", pcName, sValue);
}

char* NiMakeDebugString(const char* pcName, unsigned short usValue) {
  return NiMakeDebugText(std::strlen(pcName) + 9, "%s = %hu", pcName, usValue);
}

char* NiMakeDebugString(const char* pcName, int iValue) {
  // Sized for -2147483648: 3 + 11 + 1 = 15.
  return NiMakeDebugText(std::strlen(pcName) + 15, "%s = %d", pcName, iValue);
}

char* NiMakeDebugString(const char* pcName, unsigned int uiValue) {
  return NiMakeDebugText(std::strlen(pcName) + 14, "%s = %u", pcName, uiValue);
}

// long is 64 bits here: room for 20 digits and a sign.
char* NiMakeDebugString(const char* pcName, long lValue) {
  return NiMakeDebugText(std::strlen(pcName) + 25, "%s = %ld", pcName, lValue);
}

char* NiMakeDebugString(const char* pcName, unsigned long ulValue) {
  return NiMakeDebugText(std::strlen(pcName) + 24, "%s = %lu", pcName, ulValue);
}

char* NiMakeDebugString(const char* pcName, float fValue) {
  return NiMakeDebugString(pcName, static_cast<double>(fValue));
}

char* NiMakeDebugString(const char* pcName, double dValue) {
  // %g prints six significant digits, at most 13 characters as in -1.23457e-308; with " = " and
  // the terminator that takes 17 of the 20.
  return NiMakeDebugText(std::strlen(pcName) + 20, "%s = %g", pcName, dValue);
}

// Room for a 64-bit address ("0x" and 16 digits).
char* NiMakeDebugString(const char* pcName, const void* pvValue) {
  return NiMakeDebugText(std::strlen(pcName) + 24, "%s = %p", pcName, pvValue);
}

char* NiMakeDebugString(const char* pcName, bool bValue) {
  // 9 fits the longer case, " = false" and its terminator; "true" leaves one byte unused.
  return NiMakeDebugText(std::strlen(pcName) + 9, bValue ? "%s = true" : "%s = false", pcName);
}

char* NiMakeEnumDebugString(const char* pcName, const char* pcValueName) {
  // Without the substitute, the text overload would print NULL for a value that has no name.
  return NiMakeDebugString(pcName, pcValueName ? pcValueName : "UNKNOWN!!!");
}

#pragma once
// Debug lines of engine objects: each call returns a new engine buffer
// (NiMemFree releases it), which a debug-string list takes over; null when
// the allocator refuses.
#include <cstddef>
#include <cstdint>

// "--- name ---"
char* NiMakeDebugHeaderString(const char* pcName);
// "name = text", or "name = NULL" for a null text.
char* NiMakeDebugString(const char* pcName, const char* pcText);
char* NiMakeDebugString(const char* pcName, char cValue);
char* NiMakeDebugString(const char* pcName, unsigned char ucValue);
char* NiMakeDebugString(const char* pcName, short sValue);
char* NiMakeDebugString(const char* pcName, unsigned short usValue);
char* NiMakeDebugString(const char* pcName, int iValue);
char* NiMakeDebugString(const char* pcName, unsigned int uiValue);
char* NiMakeDebugString(const char* pcName, long lValue);
char* NiMakeDebugString(const char* pcName, unsigned long ulValue);
char* NiMakeDebugString(const char* pcName, float fValue);
char* NiMakeDebugString(const char* pcName, double dValue);
char* NiMakeDebugString(const char* pcName, const void* pvValue);
// "name = true" or "name = false".
char* NiMakeDebugString(const char* pcName, bool bValue);
// An enumerated field by the name of its value: "name = VALUE", or
// "name = UNKNOWN!!!" for a value without a name (null).
char* NiMakeEnumDebugString(const char* pcName, const char* pcValueName);

// Formats into a new text of the given size, cut to fit.
char* NiMakeDebugText(size_t stSize, const char* pcFormat, ...) __attribute__((format(printf, 2, 3)));

// "name = NAME" with the value's name from the table; "name = UNKNOWN!!!"
// for a value past it.
template <size_t N>
char* NiMakeDebugEnumString(const char* pcName, uint32_t uiValue, const char* const (&apcNames)[N]) {
  return NiMakeDebugString(pcName, uiValue < N ? apcNames[uiValue] : "UNKNOWN!!!");
}

#pragma once
// Bounded formatting of engine texts. Formats are the engine's own, never
// texts from data.
#include <cstdarg>
#include <cstddef>

// Always terminates the buffer at size - 1 and cuts what does not fit.
// Returns the characters written, or -1 when the text was cut; size 0 returns
// 1 without touching the buffer.
int NiSprintf(char* buffer, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
int NiVsprintf(char* buffer, size_t size, const char* format, va_list args) __attribute__((format(printf, 3, 0)));

// Turns every "\n" not preceded by "\r" into "\r\n", within 1024 characters
// and the buffer's size; returns the new length.
size_t NiConvertLineEnds(char* buffer, size_t size);

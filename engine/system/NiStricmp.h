#pragma once
// Case-insensitive comparisons of C strings, as the C library does them.
#include <cstddef>

int NiStricmp(const char* pcA, const char* pcB);
int NiStrnicmp(const char* pcA, const char* pcB, size_t stCount);

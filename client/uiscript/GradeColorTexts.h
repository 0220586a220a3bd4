#pragma once
// The colour tags of item grades: text 4000 formatted with a colour text,
// the colour text read as a hexadecimal ARGB value.
#include <cstdint>
#include <string>

// Appends the colour tag of a grade (the colour text 4097 when special,
// else 4100 + grade) and returns the colour.
uint32_t AppendGradeColor(int32_t grade, bool special, std::wstring& text);
// Appends the colour tag of text 4203 + index and returns its colour.
uint32_t GetGradeColorValue(int32_t index, std::wstring& out);

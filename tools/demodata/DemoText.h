#pragma once
// The line form every readable demo source shares: one statement a line,
// words separated by blanks, "#" to the end of a line a comment, and texts
// with blanks in double quotes (\" and \\ inside them).
#include <cstdint>
#include <string>
#include <vector>

namespace demodata {

class DemoFaults;

struct DemoWord {
  std::string text;
  bool quoted = false;
};

struct DemoLine {
  int number = 0;  // 1-based
  std::vector<DemoWord> words;
};

// The lines that hold words; false with the number of a line whose quote
// does not end.
bool SplitDemoText(const std::string& text, std::vector<DemoLine>& lines, int& badLine);

bool HasSuffix(const std::string& text, const std::string& suffix);

// SplitDemoText for a source file: the fault of a quote that does not end,
// with its line, goes to the list.
bool SplitDemoSource(const std::string& file, const std::string& text, std::vector<DemoLine>& lines,
                     DemoFaults& faults);

// A whole decimal or 0x-hexadecimal number within [low, high].
bool ParseDemoInteger(const DemoWord& word, int64_t low, int64_t high, int64_t& value);
// A whole decimal number with or without a fraction.
bool ParseDemoFloat(const DemoWord& word, float& value);
// The count numbers after the option word at the index, which then points
// at the last of them; false when one is missing or no number.
bool ReadDemoFloats(const DemoLine& line, size_t& index, float* out, size_t count);

}  // namespace demodata

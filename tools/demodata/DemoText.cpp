/*
 * Cuts demo source text into numbered lines of words and reads numbers out of those words.
 * SplitDemoSource wraps SplitDemoText, which hands each line to SplitDemoLine; the parsers then
 * take single words. The quoted flag stays with a word, so "12" in quotes is text and is refused
 * as a number.
 */
#include "tools/demodata/DemoText.h"

#include <cerrno>
#include <cstdlib>

#include "tools/demodata/DemoFaults.h"

namespace demodata {

namespace {

// Splits one line; false when a quote does not end.
bool SplitDemoLine(const std::string& line, std::vector<DemoWord>& words) {
  size_t at = 0;
  while (at < line.size()) {
    const char c = line[at];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++at;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      DemoWord word{"", true};
      // A backslash takes the next character as it stands, so \" does not close the text. Running
      // into the line's end means the closing quote is missing.
      for (++at; at < line.size() && line[at] != '"'; ++at) {
        if (line[at] == '\\' && at + 1 < line.size()) ++at;
        word.text += line[at];
      }
      if (at >= line.size()) return false;
      ++at;
      words.push_back(word);
    } else {
      // A bare word also ends at # or a quote without a blank between: ab"c d"#x gives ab, then
      // the quoted c d.
      const size_t end = line.find_first_of(" \t\r#\"", at);
      words.push_back({line.substr(at, end == std::string::npos ? std::string::npos : end - at), false});
      at = end == std::string::npos ? line.size() : end;
    }
  }
  return true;
}

}  // namespace

bool SplitDemoText(const std::string& text, std::vector<DemoLine>& lines, int& badLine) {
  size_t start = 0;
  // Blank and comment lines are counted though not stored, so a fault's number matches the file.
  for (int number = 1; start <= text.size(); ++number) {
    const size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    DemoLine split{number, {}};
    if (!SplitDemoLine(line, split.words)) {
      badLine = number;
      return false;
    }
    if (!split.words.empty()) lines.push_back(split);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return true;
}

bool SplitDemoSource(const std::string& file, const std::string& text, std::vector<DemoLine>& lines,
                     DemoFaults& faults) {
  int badLine = 0;
  if (SplitDemoText(text, lines, badLine)) return true;
  faults.Add(file, badLine, "a quote does not end");
  return false;
}

bool HasSuffix(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool ParseDemoInteger(const DemoWord& word, int64_t low, int64_t high, int64_t& value) {
  if (word.quoted || word.text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long long read = std::strtoll(word.text.c_str(), &end, 0);
  // Base 0 would take a leading zero for octal: only decimal and 0x are meant.
  const bool octal = word.text.size() > 1 && word.text[0] == '0' && word.text[1] != 'x' && word.text[1] != 'X';
  // errno catches values strtoll had to clamp, *end catches leftovers as in 12x.
  if (errno != 0 || *end != '\0' || octal || read < low || read > high) return false;
  value = read;
  return true;
}

bool ParseDemoFloat(const DemoWord& word, float& value) {
  if (word.quoted || word.text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const float read = std::strtof(word.text.c_str(), &end);
  if (errno != 0 || *end != '\0') return false;
  value = read;
  return true;
}

bool ReadDemoFloats(const DemoLine& line, size_t& index, float* out, size_t count) {
  // The last word read is index + count: index 1 and count 3 need at least five words. On failure
  // index stays, but out may be partly filled.
  if (index + count >= line.words.size()) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!ParseDemoFloat(line.words[index + 1 + i], out[i])) return false;
  }
  index += count;
  return true;
}

}  // namespace demodata

/*
 * Packs the effect lines one after another into a run of entries, reporting each broken line, and
 * puts the header before them only when none was broken.
 */
#include "tools/demodata/DemoFxBank.h"

#include <cstring>
#include <vector>

#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoText.h"

namespace demodata {

namespace {

// The place in this list is the stored kind byte, so the order is part of the format, and the
// tests against 3 below must follow its length.
constexpr const char* kKinds[] = {"node", "quad", "text"};
constexpr size_t kLongestName = 0xFFFF;

void PutLittle(Bytes& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// One effect line added to the entries; false with the reason.
bool AddEffect(const DemoLine& line, Bytes& entries, std::string& why) {
  float seconds = 0.0f;
  if (line.words.size() != 4 || line.words[0].text != "effect" || !ParseDemoFloat(line.words[2], seconds) ||
      seconds < 0.0f) {
    why = "an effect line is \"effect NAME SECONDS KIND\" (seconds 0 or more)";
    return false;
  }
  const std::string& name = line.words[1].text;
  size_t kind = 0;
  while (kind < 3 && line.words[3].text != kKinds[kind]) ++kind;
  if (kind == 3 || name.empty() || name.size() > kLongestName) {
    why = "an effect has a name of 1 to 65535 bytes and the kind node, quad or text";
    return false;
  }
  // "effect spark 1.5 quad" becomes 05 00, the five letters, 00 00 C0 3F and 01: 12 bytes.
  PutLittle(entries, static_cast<uint32_t>(name.size()), 2);
  entries.insert(entries.end(), name.begin(), name.end());
  uint32_t bits = 0;
  std::memcpy(&bits, &seconds, sizeof(bits));
  PutLittle(entries, bits, 4);
  entries.push_back(static_cast<uint8_t>(kind));
  return true;
}

}  // namespace

bool BuildDemoFxBank(const std::string& file, const std::string& text, Bytes& bank, DemoFaults& faults) {
  std::vector<DemoLine> lines;
  if (!SplitDemoSource(file, text, lines, faults)) return false;
  Bytes entries;
  bool whole = true;
  for (const DemoLine& line : lines) {
    std::string why;
    if (!AddEffect(line, entries, why)) {
      faults.Add(file, line.number, why);
      whole = false;
    }
  }
  // The caller's bank is first touched below, so it stays as it was when a line is broken.
  if (!whole) return false;
  bank = {'F', 'X', 'S', 'B'};
  PutLittle(bank, 1, 4);
  PutLittle(bank, static_cast<uint32_t>(lines.size()), 4);
  bank.insert(bank.end(), entries.begin(), entries.end());
  return true;
}

}  // namespace demodata

/*
 * Reads one RESULT element and its RANK children into a DemoResultFile, range-checking the numbers
 * as 64-bit values before narrowing them. LoadDemoResult takes the root's attributes first, then
 * LoadRanks walks the children and LoadRank fills one entry each. The first fault ends the load
 * with its reason in error, and the caller's result is assigned only once everything has passed.
 */
#include "tools/testserver/DemoResultFile.h"

#include <tinyxml.h>

#include <utility>

#include "tools/testserver/ServerXml.h"

namespace testserver {

namespace {

// Bounds both AT and OPEN_MS, so neither delay can exceed one minute.
constexpr int64_t kMaxWaitMs = 60000;
// TIME_MS allows 1000 times this value; the product, 1000000000, still fits the int32_t it is
// stored in.
constexpr int64_t kMaxValue = 1000000;
// The demo's item numbers of the result screens.
constexpr int64_t kFirstResultItem = 30601;
constexpr int64_t kLastResultItem = 30609;
constexpr int64_t kMaxRanks = 10;
constexpr int64_t kLastClass = 4;
constexpr int64_t kMaxLevel = 99;
// Counted in bytes, so a name with multi-byte UTF-8 characters reaches the limit with fewer than
// 20 characters.
constexpr size_t kMaxNameBytes = 20;
constexpr size_t kMaxMemoBytes = 15;

bool LoadRank(const std::string& path, const TiXmlElement& node, DemoRankEntry& entry, std::string& error) {
  const ServerXmlElement element(path, node);
  int64_t classNo = 0, level = 0, time = 0, points = 0;
  // MEMO may be absent, which leaves the memo empty; the other five attributes are required. The
  // chain stops at the first failure, so error describes that one.
  if (!element.OnlyAttributes({"NAME", "CLASS", "LEVEL", "TIME_MS", "POINTS", "MEMO"}, error) ||
      !element.Text("NAME", entry.name, error) || !element.Number("CLASS", 1, kLastClass, classNo, error) ||
      !element.Number("LEVEL", 1, kMaxLevel, level, error) ||
      !element.Number("TIME_MS", 0, kMaxValue * 1000, time, error) ||
      !element.Number("POINTS", 0, kMaxValue, points, error) ||
      (element.Has("MEMO") && !element.Text("MEMO", entry.memo, error))) {
    return false;
  }
  if (entry.name.size() > kMaxNameBytes || entry.memo.size() > kMaxMemoBytes) {
    error = element.Fault("the name or memo is too long");
    return false;
  }
  entry.classNo = static_cast<int32_t>(classNo);
  entry.level = static_cast<int32_t>(level);
  entry.timeMs = static_cast<int32_t>(time);
  entry.points = static_cast<int32_t>(points);
  return true;
}

// Appends the entries in file order without comparing times or points, so the file itself must
// list them in rank order. A RESULT without RANK children is accepted and gives an empty ranking.
bool LoadRanks(const std::string& path, const TiXmlElement& root, std::vector<DemoRankEntry>& ranks,
               std::string& error) {
  for (const TiXmlElement* node = root.FirstChildElement(); node != nullptr; node = node->NextSiblingElement()) {
    if (std::string(node->Value()) != "RANK") {
      error = ServerXmlElement(path, *node).Fault("only RANK elements are allowed here");
      return false;
    }
    // Checked before the append: with ten ranks read, an eleventh element fails the file instead
    // of being dropped.
    if (static_cast<int64_t>(ranks.size()) == kMaxRanks) {
      error = ServerXmlElement(path, *node).Fault("more than " + std::to_string(kMaxRanks) + " ranks");
      return false;
    }
    // The new element is filled in place. On a failure it stays behind partly filled, which does
    // no harm because LoadDemoResult then gives up its local vector.
    if (!LoadRank(path, *node, ranks.emplace_back(), error)) return false;
  }
  return true;
}

}  // namespace

bool LoadDemoResult(const std::string& path, DemoResultFile& result, std::string& error) {
  TiXmlDocument document;
  if (!LoadServerXml(path, document, error)) return false;
  const TiXmlElement* root = document.RootElement();
  if (root == nullptr || std::string(root->Value()) != "RESULT") {
    error = path + ": the root element is not RESULT";
    return false;
  }
  const ServerXmlElement element(path, *root);
  int64_t at = 0, normal = 0, strength = 0, crack = 0, experience = 0, clear = 0, item = 0, percent = 0, open = 0;
  if (!element.OnlyAttributes({"AT", "NORMAL", "STRENGTH", "CRACK", "EXPERIENCE", "CLEAR_EXPERIENCE", "BONUS_ITEM",
                               "BONUS_PERCENT", "OPEN_MS", "COMPANION", "COMPANION_LEVEL"},
                              error) ||
      !element.Number("AT", 0, kMaxWaitMs, at, error) || !element.Number("NORMAL", 0, kMaxValue, normal, error) ||
      !element.Number("STRENGTH", 0, kMaxValue, strength, error) ||
      !element.Number("CRACK", 0, kMaxValue, crack, error) ||
      !element.Number("EXPERIENCE", 0, kMaxValue, experience, error) ||
      !element.Number("CLEAR_EXPERIENCE", 0, kMaxValue, clear, error) ||
      !element.Number("BONUS_ITEM", kFirstResultItem, kLastResultItem, item, error) ||
      !element.Number("BONUS_PERCENT", 0, 100, percent, error) ||
      !element.Number("OPEN_MS", 0, kMaxWaitMs, open, error)) {
    return false;
  }
  std::string companion;
  int64_t companionLevel = 0;
  // COMPANION_LEVEL is required once COMPANION is given. Without a companion it is not read and
  // the level stays 0.
  if (element.Has("COMPANION") &&
      (!element.Text("COMPANION", companion, error) ||
       !element.Number("COMPANION_LEVEL", 1, kMaxLevel, companionLevel, error))) {
    return false;
  }
  if (companion.size() > kMaxNameBytes) {
    error = element.Fault("the companion's name is too long");
    return false;
  }
  std::vector<DemoRankEntry> ranks;
  if (!LoadRanks(path, *root, ranks, error)) return false;
  // The values follow the field order of DemoResultFile. Many neighbours share the type int32_t,
  // so swapping two would compile and silently mix them up; a new field must go in at the same
  // place in both.
  result = DemoResultFile{static_cast<uint32_t>(at),      static_cast<int32_t>(normal),     static_cast<int32_t>(strength),
                          static_cast<int32_t>(crack),    static_cast<int32_t>(experience), static_cast<int32_t>(clear),
                          static_cast<int32_t>(item),     static_cast<int32_t>(percent),    static_cast<uint32_t>(open),
                          std::move(ranks),               std::move(companion),            static_cast<int32_t>(companionLevel)};
  return true;
}

}  // namespace testserver

/*
 * Parses the ranking XML top down, LoadDemoRanking handing each LIST to ReadList and each ENTRY in
 * it to ReadEntry, and stops at the first fault with the reason in error. Entries keep their file
 * order, so the rank is the position in the vector and is not checked against VALUE. The caller's
 * lists change only after the whole file has passed.
 */
#include "tools/testserver/DemoRankingFile.h"

#include <tinyxml.h>

#include <utility>

#include "tools/testserver/ServerXml.h"

namespace testserver {

namespace {

constexpr int64_t kMaxRankingType = 100000;
constexpr int64_t kMaxRankingLevel = 1000;
constexpr int64_t kMaxRankingValue = 1000000000000;
constexpr int64_t kMaxRankingClass = 100;
// A page of the client's window is 18 rows; a few pages are plenty.
constexpr size_t kMaxRankingEntries = 100;

bool ReadEntry(const std::string& path, const TiXmlElement& node, DemoRankingEntry& entry, std::string& error) {
  const ServerXmlElement element(path, node);
  int64_t level = 0, classNo = 0;
  if (!element.OnlyAttributes({"ID", "NAME", "GUILD", "LV", "VALUE", "CLASS"}, error) ||
      !element.Text("ID", entry.id, error) || !element.Text("NAME", entry.name, error) ||
      !element.Number("LV", 1, kMaxRankingLevel, level, error) || !element.Number("VALUE", 0, kMaxRankingValue, entry.value, error) ||
      !element.Number("CLASS", 1, kMaxRankingClass, classNo, error)) {
    return false;
  }
  // GUILD may be left out, which leaves the guild empty; when present it has to pass the same Text
  // check as the name.
  if (element.Has("GUILD") && !element.Text("GUILD", entry.guild, error)) return false;
  // The limits of 1000 and 100 keep both narrowings lossless.
  entry.level = static_cast<int32_t>(level);
  entry.classNo = static_cast<int32_t>(classNo);
  return true;
}

bool ReadList(const std::string& path, const TiXmlElement& node, DemoRankingLists& lists, std::string& error) {
  const ServerXmlElement element(path, node);
  int64_t type = 0;
  if (!element.OnlyAttributes({"TYPE"}, error) || !element.Number("TYPE", 1, kMaxRankingType, type, error)) return false;
  // The repeat test has to come before operator[] below, which creates the key.
  if (lists.count(static_cast<int32_t>(type)) != 0) {
    error = element.Fault("ranking type " + std::to_string(type) + " listed twice");
    return false;
  }
  // A LIST without entries still gets its key, with an empty vector.
  std::vector<DemoRankingEntry>& list = lists[static_cast<int32_t>(type)];
  for (const TiXmlElement* child = node.FirstChildElement(); child; child = child->NextSiblingElement()) {
    if (std::string(child->Value()) != "ENTRY") {
      error = ServerXmlElement(path, *child).Fault("an element other than ENTRY in a LIST");
      return false;
    }
    // Tested before the push, so the 100th entry is accepted and the 101st fails the file.
    if (list.size() == kMaxRankingEntries) {
      error = element.Fault("more than " + std::to_string(kMaxRankingEntries) + " entries");
      return false;
    }
    DemoRankingEntry entry;
    if (!ReadEntry(path, *child, entry, error)) return false;
    list.push_back(entry);
  }
  return true;
}

}  // namespace

bool LoadDemoRanking(const std::string& path, DemoRankingLists& lists, std::string& error) {
  TiXmlDocument document;
  if (!LoadServerXml(path, document, error)) return false;
  const TiXmlElement* root = document.RootElement();
  if (root == nullptr || std::string(root->Value()) != "RANKINGS") {
    error = path + ": the root element is not RANKINGS";
    return false;
  }
  DemoRankingLists read;
  // Only elements are visited, so XML comments between the lists do no harm.
  for (const TiXmlElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
    if (std::string(child->Value()) != "LIST") {
      error = ServerXmlElement(path, *child).Fault("an element other than LIST in RANKINGS");
      return false;
    }
    if (!ReadList(path, *child, read, error)) return false;
  }
  lists = std::move(read);
  return true;
}

}  // namespace testserver

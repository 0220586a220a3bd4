#pragma once
// The ranking lists the test server's web endpoint serves, from
// ranking.xml: LIST elements of a TYPE, each of ENTRY elements in rank
// order (ID, NAME, GUILD, LV, VALUE, CLASS).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace testserver {

struct DemoRankingEntry {
  std::string id;  // the character's GUID as text
  std::string name;
  std::string guild;
  int32_t level = 0;
  int64_t value = 0;
  int32_t classNo = 0;
};

using DemoRankingLists = std::map<int32_t, std::vector<DemoRankingEntry>>;

// False with the error (file and line) when the file is broken.
bool LoadDemoRanking(const std::string& path, DemoRankingLists& lists, std::string& error);

}  // namespace testserver

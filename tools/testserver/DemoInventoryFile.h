#pragma once
// What the demo's server hands over beside the map, read from
// inventory.xml: the items of the system inventory a player finds after
// entering the map, and the cash shop's catalogue sent at the switch
// log-in (its categories and the articles sold in them).
#include <cstdint>
#include <string>
#include <vector>

namespace testserver {

struct DemoCategory {
  int32_t key = 0;
  std::wstring name;
};

struct DemoArticle {
  int32_t key = 0;
  int32_t category = 0;  // the key of a category of the file
  std::wstring name;
};

struct DemoInventoryFile {
  std::vector<int32_t> items;  // item numbers, in the order handed over
  std::vector<DemoCategory> categories;
  std::vector<DemoArticle> articles;
};

// False with "path:line: reason" when the file is broken, a number is out
// of range, a key comes twice or an article names no category of the file.
bool LoadDemoInventory(const std::string& path, DemoInventoryFile& file, std::string& error);

}  // namespace testserver

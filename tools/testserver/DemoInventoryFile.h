#pragma once
// What the demo's server hands over beside the map, read from
// inventory.xml: the items of the system inventory a player finds after
// entering the map, and the cash shop's catalogue sent at the switch
// log-in (its categories and the articles sold in them, with the item
// each delivers and its price).
#include <cstdint>
#include <string>
#include <vector>

namespace testserver {

struct DemoCategory {
  int32_t key = 0;
  std::wstring name;
};

// Every article of the catalogue sells for seven of time unit 1: hours.
constexpr uint8_t kArticleTimeUnit = 1;
constexpr int32_t kArticleDays = 7;

struct DemoArticle {
  int32_t key = 0;
  int32_t category = 0;  // the key of a category of the file
  std::wstring name;
  int32_t item = 0;   // the item it delivers; 0: none, not for sale
  int32_t price = 0;  // in cash, for the article's period
  int32_t renew = 0;  // in cash, for one period more; the price unless given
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

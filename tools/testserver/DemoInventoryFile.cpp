/*
 * Reads inventory.xml into a DemoInventoryFile. LoadDemoInventory walks the root's children in
 * file order and gives each to ReadRow, which picks the reader by element name. The readers append
 * to one shared result, so their checks for limits, repeated keys and known categories see just
 * the rows above the current one. The first fault ends the load with its message, and the caller's
 * structure is replaced once every row has passed.
 */
#include "tools/testserver/DemoInventoryFile.h"

#include <tinyxml.h>

#include <algorithm>
#include <utility>

#include "base/text/TextConvert.h"
#include "tools/testserver/ServerXml.h"

namespace testserver {

namespace {

// A system inventory window shows twelve items.
constexpr size_t kMostItems = 12;
// Categories and articles share this limit; items are counted apart.
constexpr size_t kMostRows = 100;
// The largest int32_t: numbers are read as int64_t and narrowed later, and this bound keeps those
// casts from changing a value.
constexpr int64_t kMaxNumber = 0x7FFFFFFF;
constexpr size_t kMostNameUnits = 40;

bool ReadName(const ServerXmlElement& element, std::wstring& name, std::string& error) {
  std::string text;
  if (!element.Text("NAME", text, error)) return false;
  // The length is measured after the conversion, in wide units and not in UTF-8 bytes, so an
  // accented letter of two bytes counts once.
  name = UTF8ToUNI(text);
  if (name.size() <= kMostNameUnits) return true;
  error = element.Fault("NAME is longer than " + std::to_string(kMostNameUnits) + " characters");
  return false;
}

template <class Row>
bool KeyIsNew(const std::vector<Row>& rows, int32_t key, const ServerXmlElement& element, std::string& error) {
  // The rows are searched one list at a time, so a category and an article may both have key 5,
  // but two articles may not.
  if (std::none_of(rows.begin(), rows.end(), [key](const Row& row) { return row.key == key; })) return true;
  error = element.Fault("KEY " + std::to_string(key) + " comes twice");
  return false;
}

bool ReadItem(const ServerXmlElement& element, DemoInventoryFile& file, std::string& error) {
  int64_t number = 0;
  if (!element.OnlyAttributes({"NO"}, error) || !element.Number("NO", 1, kMaxNumber, number, error)) return false;
  // Tested before the push: the twelfth item finds eleven and goes in, the thirteenth finds twelve
  // and is refused. The same item number may come more than once.
  if (file.items.size() == kMostItems) {
    error = element.Fault("more than " + std::to_string(kMostItems) + " items");
    return false;
  }
  file.items.push_back(static_cast<int32_t>(number));
  return true;
}

bool ReadCategory(const ServerXmlElement& element, DemoInventoryFile& file, std::string& error) {
  int64_t key = 0;
  DemoCategory category;
  // The order matters: KeyIsNew needs the key that Number has just read, and the chain stops at
  // the first fault so that its message is kept.
  if (!element.OnlyAttributes({"KEY", "NAME"}, error) || !element.Number("KEY", 1, kMaxNumber, key, error) ||
      !ReadName(element, category.name, error) || !KeyIsNew(file.categories, static_cast<int32_t>(key), element, error)) {
    return false;
  }
  category.key = static_cast<int32_t>(key);
  file.categories.push_back(category);
  return true;
}

bool ReadArticle(const ServerXmlElement& element, DemoInventoryFile& file, std::string& error) {
  int64_t key = 0, category = 0;
  DemoArticle article;
  int64_t item = 0, price = 0;
  if (!element.OnlyAttributes({"KEY", "CATEGORY", "NAME", "ITEM", "PRICE", "RENEW"}, error) ||
      !element.Number("KEY", 1, kMaxNumber, key, error) || !element.Number("CATEGORY", 1, kMaxNumber, category, error) ||
      !ReadName(element, article.name, error) || !KeyIsNew(file.articles, static_cast<int32_t>(key), element, error)) {
    return false;
  }
  // An item and its price come together.
  if (element.Has("ITEM") || element.Has("PRICE")) {
    // Either attribute alone brings both reads. With neither, item and price stay 0 and the
    // article is not for sale.
    if (!element.Number("ITEM", 1, kMaxNumber, item, error) || !element.Number("PRICE", 0, kMaxNumber, price, error)) {
      return false;
    }
  }
  // Renewing costs the price unless RENEW is given: PRICE 300 alone gives 300, and with RENEW 250
  // it gives 250. RENEW 0 is accepted too.
  int64_t renew = price;
  // Without this check a RENEW on an article with neither ITEM nor PRICE would be stored beside
  // item 0.
  if (element.Has("RENEW") && !element.Has("ITEM")) {
    error = element.Fault("RENEW needs ITEM");
    return false;
  }
  if (element.Has("RENEW") && !element.Number("RENEW", 0, kMaxNumber, renew, error)) return false;
  article.item = static_cast<int32_t>(item);
  article.price = static_cast<int32_t>(price);
  article.renew = static_cast<int32_t>(renew);
  article.key = static_cast<int32_t>(key);
  article.category = static_cast<int32_t>(category);
  // Just the categories read so far are known here, so a CATEGORY element must stand above the
  // articles that name it.
  if (std::none_of(file.categories.begin(), file.categories.end(),
                   [&article](const DemoCategory& known) { return known.key == article.category; })) {
    error = element.Fault("CATEGORY " + std::to_string(category) + " is no CATEGORY before it");
    return false;
  }
  file.articles.push_back(article);
  return true;
}

bool ReadRow(const ServerXmlElement& element, const std::string& name, DemoInventoryFile& file, std::string& error) {
  // Items are handled ahead of the row limit, so a full catalogue still lets further ITEM elements
  // in.
  if (name == "ITEM") return ReadItem(element, file, error);
  // With 60 categories and 40 articles read, the next of either kind is refused. An unknown
  // element at that point gets this message too, as its name is looked at later.
  if (file.categories.size() + file.articles.size() == kMostRows) {
    error = element.Fault("more than " + std::to_string(kMostRows) + " categories and articles");
    return false;
  }
  if (name == "CATEGORY") return ReadCategory(element, file, error);
  if (name == "ARTICLE") return ReadArticle(element, file, error);
  error = element.Fault("unknown element " + name + " in INVENTORY");
  return false;
}

}  // namespace

bool LoadDemoInventory(const std::string& path, DemoInventoryFile& file, std::string& error) {
  TiXmlDocument document;
  if (!LoadServerXml(path, document, error)) return false;
  const TiXmlElement* root = document.RootElement();
  if (root == nullptr || std::string(root->Value()) != "INVENTORY") {
    error = path + ": the root element is not INVENTORY";
    return false;
  }
  // Filled apart from the caller's structure, so a fault in a late row leaves that one as it was.
  DemoInventoryFile read;
  for (const TiXmlElement* node = root->FirstChildElement(); node != nullptr; node = node->NextSiblingElement()) {
    if (!ReadRow(ServerXmlElement(path, *node), node->Value(), read, error)) return false;
  }
  file = std::move(read);
  return true;
}

}  // namespace testserver

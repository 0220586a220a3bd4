#include "tools/testserver/DemoResultFile.h"

#include <tinyxml.h>

#include "tools/testserver/ServerXml.h"

namespace testserver {

namespace {

constexpr int64_t kMaxWaitMs = 60000;
constexpr int64_t kMaxValue = 1000000;
// The demo's item numbers of the result screens.
constexpr int64_t kFirstResultItem = 30601;
constexpr int64_t kLastResultItem = 30609;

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
                               "BONUS_PERCENT", "OPEN_MS"},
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
  result = DemoResultFile{static_cast<uint32_t>(at), static_cast<int32_t>(normal), static_cast<int32_t>(strength),
                          static_cast<int32_t>(crack), static_cast<int32_t>(experience), static_cast<int32_t>(clear),
                          static_cast<int32_t>(item), static_cast<int32_t>(percent), static_cast<uint32_t>(open)};
  return true;
}

}  // namespace testserver

#include "rules/quest/QdTextReplacer.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Definitions and texts held by the test.
class TableTextReplacer : public QdQuestInfoUtil::QdTextReplacer {
 public:
  explicit TableTextReplacer(const std::wstring& text) : QdTextReplacer(text) {}

  std::vector<std::wstring> errors;

 protected:
  void OnError(const std::wstring&, const std::wstring& message) override { errors.push_back(message); }
  bool FindNameNo(const std::wstring& kind, int32_t number, int32_t& nameNo) const override {
    if (kind == L"ITEM" && number == 100) nameNo = 1;
    if (kind == L"MON" && number == 200) nameNo = 2;
    if (kind == L"MISSION" && number == 300) nameNo = 9;
    return nameNo != 0;
  }
  bool FindDefString(int32_t number, std::wstring& out) const override {
    static const std::map<int32_t, std::wstring> kStrings = {{1, L"Sword"}, {2, L"Wolf"}, {5, L"Old\r\nMan"}};
    const auto found = kStrings.find(number);
    if (found == kStrings.end()) return false;
    out = found->second;
    return true;
  }
};

TEST(TextReplacerTest, PlaceholderTable) {
  struct Case {
    const wchar_t* text;
    const wchar_t* expanded;
    size_t errors;
  };
  const Case cases[] = {
      {L"Take {ITEM=100} to {MON=200}.", L"Take Sword to Wolf.", 0},
      {L"{NPC=5}", L"OldMan", 0},
      {L"{ITEM=100/C=0xFF0000}!", L"Sword{C=0xFF0000/}!", 0},
      {L"a{}b{/}c", L"abc", 0},
      {L"{ITEM}", L"wrong Replacer Argument Count [ITEM]", 1},
      {L"{GOLD=1}", L"wrong Replacer Type[GOLD]", 1},
      {L"{ITEM=101}", L"Can't Find Def[ITEM=101]", 1},
      {L"{MISSION=300}", L"Can't Find DefStr[MISSION=300]", 1},
      {L"{TEXT=7}x", L"x", 0},
      {L"{DEFSTR=1} {ITEM=100", L"Sword {ITEM=100", 1},
  };
  for (const Case& c : cases) {
    TableTextReplacer replacer(c.text);
    replacer.Replace();
    EXPECT_EQ(replacer.GetText(), c.expanded) << c.text;
    EXPECT_EQ(replacer.errors.size(), c.errors) << c.text;
  }
}

}  // namespace

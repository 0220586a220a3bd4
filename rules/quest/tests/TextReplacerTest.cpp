/*
 * Checks how placeholders of the form {TYPE=number} in quest texts are expanded. The fixture fills
 * the table manager with definition strings and with rows that refer to them by number, so most
 * names need two lookups: the row first, then its string. Each case builds a replacer, calls
 * Replace and compares the final text and the number of errors reported through OnError.
 */
#include "rules/quest/QdTextReplacer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TablePositions.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

// Errors kept by the test.
class RecordingTextReplacer : public QdQuestInfoUtil::QdTextReplacer {
 public:
  explicit RecordingTextReplacer(const std::wstring& text) : QdTextReplacer(text) {}

  std::vector<std::wstring> errors;

 protected:
  // Replace calls this for each problem. Only the message is kept; the first argument is not
  // needed here.
  void OnError(const std::wstring&, const std::wstring& message) override { errors.push_back(message); }
};

// Definition strings kName + 1 to 6; item 100, monster 200, map 300 and missions
// 400 (two rows: the later one names it) and 401 (its name has no string)
// in the table manager's tables.
class TextReplacerTest : public ::testing::Test {
 protected:
  // Definition strings the manager keeps across tests: numbers no other test uses.
  static constexpr int32_t kName = 810000;

  TextReplacerTest() {
    DefTables tables;
    auto& strings = tabletest::At<tablepos::kDefStrings>(tables);
    const std::pair<int32_t, std::wstring> texts[] = {{kName + 1, L"Sword"},      {kName + 2, L"Wolf"},
                                                      {kName + 3, L"Old Forest"}, {kName + 4, L"First Trial"},
                                                      {kName + 5, L"Old\r\nMan"}, {kName + 6, L"Second Trial"}};
    for (const auto& [number, text] : texts) {
      tagTblDefStrings row;
      row.textNo = number;
      row.text = text;
      strings.emplace(tagTBL_KEY<int>(number), row);
    }
    tagTblDefItem item;
    item.m0[0] = 100;
    // The row holds no text, only the number of its name string. Monster, map and mission rows
    // below work the same way.
    item.m0[1] = kName + 1;
    tabletest::At<11>(tables)[tagTBL_KEY<int>(100)] = item;
    tagTblDefMonster monster;
    monster.monsterNo = 200;
    monster.nameNo = kName + 2;
    tabletest::At<20>(tables)[tagTBL_KEY<int>(200)] = monster;
    tagTblDefMap map;
    map.mapNo = 300;
    map.f2[2] = kName + 3;
    tabletest::At<16>(tables)[tagTBL_KEY<int>(300)] = map;
    // Columns are table key, mission number and name string. Keys 1 and 2 both describe mission
    // 400 and the higher key wins, giving "Second Trial". The string for 401 is deliberately
    // absent.
    const int32_t missions[][3] = {{1, 400, kName + 4}, {2, 400, kName + 6}, {3, 401, kName + 99}};
    for (const auto& [key, missionNo, nameNo] : missions) {
      tagTblDefTable057 root;
      root.m96[0] = missionNo;
      root.m96[1] = nameNo;
      tabletest::At<57>(tables)[tagTBL_KEY<int>(key)] = root;
    }
    // A constructor cannot use ASSERT_TRUE, so a failed filling is recorded and the test goes on.
    EXPECT_TRUE(tabletest::Fill(Tables(), tables));
  }
  ~TextReplacerTest() override { Tables().Clear(); }

  static CTableDataManager& Tables() { return Kt::TSingleton<CTableDataManager>::Instance(); }
};

TEST_F(TextReplacerTest, PlaceholderTable) {
  struct Case {
    const wchar_t* text;
    const wchar_t* expanded;
    // How many times OnError must have been called.
    size_t errors;
  };
  // NPC and DEFSTR both take a string number directly, but NPC drops the line break while DEFSTR
  // keeps it. A failed placeholder is replaced by its error message. Mission 402 has no row (Def),
  // mission 401 has a row without a string (DefStr). TEXT and empty braces vanish without an
  // error, and a brace that is never closed stays in the text and counts as one error.
  const Case cases[] = {
      {L"Take {ITEM=100} to {MON=200}.", L"Take Sword to Wolf.", 0},
      {L"Go to {MAP=300} for {MISSION=400}.", L"Go to Old Forest for Second Trial.", 0},
      {L"{NPC=810005}", L"OldMan", 0},
      {L"{DEFSTR=810005}", L"Old\r\nMan", 0},
      {L"{ITEM=100/C=0xFF0000}!", L"Sword{C=0xFF0000/}!", 0},
      {L"a{}b{/}c", L"abc", 0},
      {L"{ITEM}", L"wrong Replacer Argument Count [ITEM]", 1},
      {L"{GOLD=1}", L"wrong Replacer Type[GOLD]", 1},
      {L"{ITEM=101}", L"Can't Find Def[ITEM=101]", 1},
      {L"{MON=201}{MAP=301}", L"Can't Find Def[MON=201]Can't Find Def[MAP=301]", 2},
      {L"{MISSION=402}", L"Can't Find Def[MISSION=402]", 1},
      {L"{MISSION=401}", L"Can't Find DefStr[MISSION=401]", 1},
      {L"{NPC=7}", L"Can't Find Def[NPC=7]", 1},
      {L"{TEXT=7}x", L"x", 0},
      {L"{DEFSTR=810001} {ITEM=100", L"Sword {ITEM=100", 1},
  };
  for (const Case& c : cases) {
    // A new replacer per case keeps the errors of one case out of the next count.
    RecordingTextReplacer replacer(c.text);
    replacer.Replace();
    EXPECT_EQ(replacer.GetText(), c.expanded) << c.text;
    EXPECT_EQ(replacer.errors.size(), c.errors) << c.text;
  }
}

}  // namespace

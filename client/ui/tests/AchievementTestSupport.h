/*
 * Gives the achievement tests a fixture in which each outside answer is a plain field.
 * AchievementServices answers the interface code from those fields and records timers and chat as
 * strings, and AchievementTest installs it with a player and a text table, undoing the shared
 * parts in TearDown. A test calls Define first and only then builds the index or opens windows,
 * since both read the tables that Define fills.
 */
#pragma once
// Achievement definitions for the notifier's tests, put into the game
// tables through the table packet, with the reward items' grades and a
// local player whose achievement flags the test sets.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/PackedTime.h"
#include "client/ui/AchievementLookups.h"
#include "client/ui/QdAchieveNfyMgr.h"
#include "client/ui/tests/OverlayTestSupport.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/premium/QdAchievements.h"
#include "rules/tables/CTableDataManager.h"
#include "client/script/QdTextLookup.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace uitest {

// One achievement: filed under its check type with the target as key.
struct AchievementRow {
  // Tests write rows by position, so the field order is part of each Define call: {1, 61002, 10,
  // 9003, 1, 5, 0} is number 1 of type 61002 with target 10, reward 9003, save index 1, level 5
  // and no group.
  int32_t number = 0;
  int32_t checkType = 0;
  int32_t target = 0;
  int32_t reward = 0;
  int32_t saveIndex = 0;
  int32_t level = 0;
  int32_t group = 0;
};

class AchievementServices : public RecordingOverlayServices {
 public:
  // Without a player there are no achievements either.
  const QdAchievements* PlayerAchievements() override { return player ? &achievements : nullptr; }
  int32_t ServiceRegion() override { return region; }
  bool IsClassPromotionActing() override { return promoting; }
  int32_t OptionValue(const std::string& section, const std::string& key) override {
    // Any other option reads as 0.
    return section == "ETC" && key == "DISPLAY_ACHIEVE_STATUS" ? hideStatus : 0;
  }
  void AddTimer(const std::string& name, float seconds, const std::string& script) override {
    // Seconds are cut to a whole number, so 6.0 is recorded as "6".
    timers.push_back(name + " " + std::to_string(static_cast<int>(seconds)) + " " + script);
  }
  // Item 9003 is made, with two option lines; no other item.
  bool MakeRewardItem(int32_t itemNo, std::vector<uint8_t>& iconData, std::wstring& optionText) override {
    // A refused item leaves both outputs as the caller passed them.
    if (itemNo != 9003) return false;
    iconData = {0x2B, 0x23};
    optionText = L"Str +5\nDex +3\n";
    return true;
  }
  Kt::PackedTime GameNow() override { return now; }
  bool PlayerCreationTime(Kt::PackedTime& out) override {
    out = created;
    // A null time means that none is known; out is assigned all the same.
    return !created.IsNull();
  }
  int32_t ChatWindowMode() override { return chatMode; }
  bool IsForbiddenChat(const std::wstring& text) override { return text.find(L"darn") != std::wstring::npos; }
  bool PassesUnicodeFilter(const std::wstring& text, int32_t type) override {
    // Accepts one filter type only, so a caller that asks with another type has its text refused.
    return type == 2048 && text.find(L'\x7F') == std::wstring::npos;
  }
  void AddChatLog(const std::wstring& text, int32_t logType) override {
    // Log lines and whispers share one vector, so a test sees their order; a log line starts with
    // its type, as in "11 Refused".
    chat.push_back(std::to_wstring(logType) + L" " + text);
  }
  void SendWhisper(const std::wstring& player, const std::wstring& message) override {
    chat.push_back(L"to " + player + L": " + message);
  }
  QdAchievements achievements;
  Kt::PackedTime now;
  Kt::PackedTime created;
  int32_t chatMode = 0;
  std::vector<std::wstring> chat;
  int32_t region = 63;
  bool promoting = false;
  int32_t hideStatus = 0;
  std::vector<std::string> timers;
};

class AchievementTest : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    SetOverlayServices(&achievements_);
    achievements_.player = &player_;
    // The news code fills the placeholders: Ann and the name Gold Rush give "Ann won Gold Rush".
    texts_.SetText(2802, L"#NAME# won #ACHIEVE#");
    texts_.SetText(2804, L"Greet ");
    texts_.SetText(10014, L"Refused");
    texts_.SetText(5000, L"#NAME# found it");
    // Kept for TearDown, because texts_ goes with the fixture and the global pointer must not
    // still point at it.
    previousTexts_ = g_pkTT;
    g_pkTT = &texts_;
    // Notifier and list are program-wide and would carry one test's requests and pop-ups into the
    // next, so they are emptied here and again in TearDown.
    QdAchieveNfyMgr::Instance().Reset();
    NewAchievements().clear();
  }
  void TearDown() override {
    // Definition strings outlive this: a test's numbers mean the same text
    // in every test.
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear();
    QdAchieveNfyMgr::Instance().Reset();
    NewAchievements().clear();
    g_pkTT = previousTexts_;
    OverlayTest::TearDown();
  }
  // Rewards 9003 (grade 3) and 9001 (grade 1); definition strings 500 +
  // number for names and 600 + number for descriptions.
  void Define(std::initializer_list<AchievementRow> rows) {
    DefTables tables;
    for (const AchievementRow& row : rows) {
      SAchievementDef def;
      def.m0[0] = row.number;
      // Only string ids are stored; the test has to parse the texts itself.
      def.m0[2] = 500 + row.number;
      def.m0[3] = 600 + row.number;
      def.m0[4] = row.checkType;
      def.m0[5] = row.target;
      def.m0[6] = row.reward;
      def.m0[7] = row.saveIndex;
      def.m0[9] = row.level;
      def.m0[11] = row.group;
      tabletest::At<103>(tables)[tagTBL_KEY<int>(row.number)] = def;
      tabletest::At<104>(tables)[tagTBL_KEY<int>(row.saveIndex)] = def;
      // The definition goes into three tables: by number, by save index, and by check type and
      // target. Two rows of one type and target share a key in the last, where the later row
      // replaces the earlier, while the first two keep both.
      tabletest::At<102>(tables)[tagTBL_KEY<int>(row.checkType)].elems[tagTBL_KEY<int>(row.target)] = def;
    }
    // A failure here leaves Define only; the calling test goes on.
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    CItemDefMgr::CONT_ROW items;
    CItemDefMgr::CONT_ABIL_ROW abils;
    for (auto [itemNo, grade] : {std::pair{9003, 3}, std::pair{9001, 1}}) {
      tagTblDefItem item;
      item.m0[0] = itemNo;
      // The item names its ability row by its own number, the key under which the row is stored
      // below.
      item.abilRows[0] = itemNo;
      items[tagTBL_KEY<int>(itemNo)] = item;
      // The grade is held as ability 4007.
      abils[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, {{4007, grade}});
    }
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(items, abils);
  }

  AchievementServices achievements_;
  OverlayPlayer player_;
  QdTextLookup texts_;
  QdTextLookup* previousTexts_ = nullptr;
};

}  // namespace uitest

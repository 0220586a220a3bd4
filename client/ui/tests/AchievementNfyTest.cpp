/*
 * Checks the notifier's rules apart from most of its windows: which settings are accepted, how
 * progress is counted per check type, which goal comes next, how candidates are collected and when
 * pop-ups and status checks may run. Most tests fill the tables with Define and set counters on
 * the player, then ask the manager or a QdAchieveProgress. Time is a plain number passed to Update
 * or a date set in the services, so no test waits.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstring>

#include "client/ui/QdAchieveProgress.h"
#include "client/ui/tests/AchievementTestSupport.h"
#include "client/world/objects/ClientServices.h"
#include "testing/LogCapture.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using uitest::AchievementTest;

class AchievementNfyTest : public AchievementTest {
 protected:
  void SetUp() override {
    AchievementTest::SetUp();
    // The loader answers only for Setting.xml. An empty settings_ acts as a file that cannot be
    // opened, and text that does not parse fails too.
    Kt::TSingleton<ClientServices>::Instance().loadXmlFile = [this](TiXmlDocument& document, const std::string& name) {
      if (name != "Setting.xml" || settings_.empty()) return false;
      document.Parse(settings_.c_str());
      return !document.Error();
    };
  }
  void TearDown() override {
    // The function holds a pointer to this fixture, so it must be gone from the program-wide
    // services before the fixture is.
    Kt::TSingleton<ClientServices>::Instance().loadXmlFile = nullptr;
    AchievementTest::TearDown();
  }
  std::string settings_;
};

TEST_F(AchievementNfyTest, SettingsOutsideTheirRangesKeepTheirValues) {
  QdAchieveNfyMgr& manager = QdAchieveNfyMgr::Instance();
  vtest::LogCapture caution({3});
  EXPECT_FALSE(manager.ParseXml("Setting.xml"));
  EXPECT_TRUE(caution.Saw(L"Can't open file: Setting.xml"));
  // Both ACHIEVEMENT_STATUS elements are read and the unknown OTHER is passed over. A progress of
  // 0 is accepted, while the alive time of -2 is refused and leaves 30000. Alive times are written
  // in seconds and returned in milliseconds, so 7 becomes 7000; the check time stays in seconds.
  settings_ =
      "<ACHIEVEMENT_STATUS><CHECK_TIME>0</CHECK_TIME><CHECK_PROGRESS>0</CHECK_PROGRESS>"
      "<STATUS_ALIVE_TIME>-2</STATUS_ALIVE_TIME><ICON_ALIVE_TIME>7</ICON_ALIVE_TIME><OTHER>9</OTHER>"
      "</ACHIEVEMENT_STATUS><ACHIEVEMENT_STATUS><CHECK_TIME>60</CHECK_TIME></ACHIEVEMENT_STATUS>";
  ASSERT_TRUE(manager.ParseXml("Setting.xml"));
  EXPECT_EQ(manager.GetCheckTime(), 60.0f);
  EXPECT_EQ(manager.GetCheckProgress(), 0.0f);
  EXPECT_EQ(manager.GetStatusAliveTime(), 30000);
  EXPECT_EQ(manager.GetIconAliveTime(), 7000);
  // Refused values are no parse error: the call succeeds and the values of the parse before stay.
  settings_ = "<ACHIEVEMENT_STATUS><CHECK_TIME>-5</CHECK_TIME><CHECK_PROGRESS>-1</CHECK_PROGRESS></ACHIEVEMENT_STATUS>";
  ASSERT_TRUE(manager.ParseXml("Setting.xml"));
  EXPECT_EQ(manager.GetCheckTime(), 60.0f);
  EXPECT_EQ(manager.GetCheckProgress(), 0.0f);
}

TEST_F(AchievementNfyTest, ProgressFollowsTheCounterOfItsCheckType) {
  // Rows 7, 8 and 9 form group 88 and row 3 is alone in group 77. A group achievement counts its
  // peers without itself, so 7 has a target of 2 and row 3 a target of 0.
  Define({{1, 61002, 10, 9003, 1, 5, 0},
          {2, 64356, 999, 9003, 2, 5, 0},
          {3, 64614, 1, 9003, 3, 5, 77},
          {4, 70000, 0, 9003, 4, 5, 0},
          {5, 64335, 10, 9003, 5, 5, 0},
          {6, 64615, 5, 9003, 6, 5, 0},
          {7, 64614, 1, 9003, 7, 5, 88},
          {8, 64614, 1, 9003, 8, 5, 88},
          {9, 64614, 1, 9003, 9, 5, 88}});
  player_.CAbilObject::SetAbil(1, 4);
  // Three days and five seconds, to show that the rest of a day is not counted.
  player_.SetAbil(64335, 86400 * 3 + 5, false, false);
  // Marks save index 8 as done, which makes it one of the two finished peers of 7 and puts 8
  // itself at its full target.
  achievements_.achievements.SetComplete(8);
  struct Case {
    int32_t saveIndex, target, current, percent;
  } cases[] = {
      {1, 10, 4, 40},  // the level
      {2, 0, 0, 0},    // 999 / 1000: a target of 0 gives 0 percent
      {3, 0, 0, 0},    // the only achievement of its group
      {4, 1, 0, 0},    // a target value of 0 counts as 1
      {5, 10, 3, 30},  // whole days of seconds
      {6, 1, 0, 0},
      {7, 2, 1, 50},   // one of its two group peers is done
      {8, 2, 2, 100},  // done: at its target
  };
  for (const Case& c : cases) {
    const QdAchieveProgress progress(c.saveIndex, &player_);
    EXPECT_EQ(progress.GetTarget(), c.target) << c.saveIndex;
    EXPECT_EQ(progress.GetCurrent(), c.current) << c.saveIndex;
    EXPECT_EQ(progress.GetPercent(), c.percent) << c.saveIndex;
  }
  // 40 is counted as 10, the target, so a percentage cannot pass 100.
  player_.CAbilObject::SetAbil(1, 40);
  EXPECT_EQ(QdAchieveProgress(1, &player_).GetCurrent(), 10) << "never above the target";
}

// Two counters are clocks: minutes since the character was made, overdue
// past the target, and whole days since the date-time an ability holds.
TEST_F(AchievementNfyTest, ClockCountersCountFromTheirDateTimes) {
  // The first target is 90 minutes; the second achievement counts days.
  Define({{1, 61070, 90, 9003, 1, 5, 0}, {2, 64334, 10, 9003, 2, 5, 0}});
  auto at = [](uint32_t day, uint32_t hour, uint32_t minute) {
    Kt::PackedTime time;
    time.SetYear(27);
    time.SetMonth(1);
    time.SetDay(day);
    time.SetHour(hour);
    time.SetMinute(minute);
    return time;
  };
  achievements_.now = at(3, 12, 30);
  // The creation time is still null, which PlayerCreationTime reports as false.
  EXPECT_EQ(QdAchieveProgress(1, &player_).GetCurrent(), 0) << "no creation time";
  achievements_.created = at(3, 11, 30);
  // 11:30 to 12:30 is 60 minutes, and 60 of 90 is 66.7, cut to 66 percent.
  EXPECT_EQ(QdAchieveProgress(1, &player_).GetCurrent(), 60);
  EXPECT_EQ(QdAchieveProgress(1, &player_).GetPercent(), 66);
  // 10:59 to 12:30 is 91 minutes, one past the target: the count falls to 0 and is not held at 90.
  achievements_.created = at(3, 10, 59);
  EXPECT_EQ(QdAchieveProgress(1, &player_).GetCurrent(), 0) << "91 minutes: overdue";

  EXPECT_EQ(QdAchieveProgress(2, &player_).GetCurrent(), 0) << "the ability holds no date-time";
  const Kt::PackedTime then = at(1, 13, 0);
  int32_t bits = 0;
  // An ability holds an int32_t, so the date-time travels as its packed bits, copied without
  // conversion.
  std::memcpy(&bits, static_cast<const void*>(&then), sizeof(bits));
  player_.SetAbil(64334, bits, false, false);
  // From day 1, 13:00 to day 3, 12:30 two midnights pass but only 47.5 hours, so the count is of
  // full 24-hour spans.
  EXPECT_EQ(QdAchieveProgress(2, &player_).GetCurrent(), 1) << "47 and a half hours: one whole day";
}

TEST_F(AchievementNfyTest, TheNextGoalIsTheFirstKeyAtOrAboveTheValue) {
  std::map<tagTBL_KEY<int>, SAchievementDef> entries;
  for (int key : {10, 20, 30}) entries[tagTBL_KEY<int>(key)].m0[0] = key;
  SAchievementDef out;
  // A value of 0 has no next goal here, although 10 lies above it.
  EXPECT_FALSE(SelectNextAchievement(0, entries, out, false));
  ASSERT_TRUE(SelectNextAchievement(15, entries, out, false));
  EXPECT_EQ(achievement::Number(out), 20);
  // 31 lies past the last key, 30, so nothing is left to reach.
  EXPECT_FALSE(SelectNextAchievement(31, entries, out, false));
  ASSERT_TRUE(SelectNextAchievement(21, entries, out, true)) << "20 just reached: the goal after it";
  EXPECT_EQ(achievement::Number(out), 30);
  EXPECT_FALSE(SelectNextAchievement(31, entries, out, true));
  std::map<tagTBL_KEY<int>, SAchievementDef> single;
  single[tagTBL_KEY<int>(5)].m0[0] = 5;
  // With one entry the value is not compared: 50 is far past the key 5 and the entry is still the
  // answer.
  ASSERT_TRUE(SelectNextAchievement(50, single, out, false)) << "a category of one answers its entry";
  EXPECT_EQ(achievement::Number(out), 5);
}

TEST_F(AchievementNfyTest, EqualRatiosCollideOnlyInTheNewLevelList) {
  Define({{1, 61002, 10, 9003, 1, 5, 0},
          {2, 61002, 20, 9003, 2, 5, 0},
          {3, 61002, 40, 9003, 3, 9, 0},
          {4, 61002, 8, 9001, 4, 5, 0}});
  player_.CAbilObject::SetAbil(1, 5);
  // 1: 5/10 and 2: 5/20, 3: 5/40, 4: 5/8 with a poor reward.
  QdAchieveNfyMgr::Instance().Reset();
  std::vector<SAchievementDef> levelList;
  CONT_ACHIEVE_NEAR nearList;
  // Achievement 3 belongs to level 9, so the level list has 1, 2 and 4. Of the nearly done, 4 has
  // the higher ratio, 0.625, but its reward of grade 1 keeps it out and only 1, at 0.5, remains.
  CollectAchieveStatusCandidates(levelList, nearList);
  EXPECT_EQ(levelList.size(), 3u);
  ASSERT_EQ(nearList.size(), 1u) << "0.5 done and more";
  EXPECT_EQ(achievement::Number(nearList.begin()->second), 1);

  // Two achievements of the level with one ratio: the first in key order
  // stays, the other is logged with its number.
  Define({{1, 61002, 10, 9003, 1, 5, 0}, {2, 61002, 10, 9003, 2, 5, 0}, {3, 61002, 20, 9003, 3, 5, 0}});
  player_.CAbilObject::SetAbil(1, 5);
  vtest::LogCapture caution({3});
  // The list is keyed by ratio: 1 and 2 both have 0.5 and share a place, 3 has 0.25, so two
  // entries are left. Achievement 4 of the first Define is gone; its 0.625 would have made a
  // third.
  CheckNewAchieveNfy();
  ASSERT_EQ(NewAchievements().size(), 2u);
  EXPECT_EQ(achievement::Number(NewAchievements().begin()->second), 1);
  EXPECT_TRUE(caution.Saw(L"Overlapping Achievement: [1]"));
  // nearList still held one entry from the call above. It comes back with two, so the function
  // starts it afresh and does not append.
  CollectAchieveStatusCandidates(levelList, nearList);
  EXPECT_EQ(nearList.size(), 2u) << "the nearly done list keeps both";
}

TEST_F(AchievementNfyTest, APopUpWithoutDefinitionGivesWayToTheNext) {
  Define({{1, 61002, 10, 9003, 1, 5, 0}});
  QdAchieveNfyMgr& manager = QdAchieveNfyMgr::Instance();
  manager.BuildAchievementIndex();
  int32_t category = 0, number = 0;
  // The index leads from a save index to the check type as category and to the number; an unknown
  // save index has category 0.
  ASSERT_TRUE(manager.FindBySaveIndex(1, category, number));
  EXPECT_EQ(category, 61002);
  EXPECT_EQ(number, 1);
  EXPECT_EQ(manager.GetCategory(99), 0);
  manager.PushPopup(42);
  manager.PushPopup(1);
  achievements_.region = 0;
  vtest::LogCapture caution({3});
  // 42 has no definition: it is logged and taken off the queue, which leaves 1 waiting.
  manager.Update(1.0f);
  EXPECT_TRUE(caution.Saw(L"No achievement of save index: 42"));
  ASSERT_EQ(manager.Popups().size(), 1u);
  achievements_.promoting = true;
  manager.Update(2.0f);
  EXPECT_EQ(manager.Popups().size(), 1u) << "waits while the class promotion plays";
  // A shown pop-up would have set its closing timer.
  EXPECT_TRUE(achievements_.timers.empty());
}

TEST_F(AchievementNfyTest, OnePopUpAtATimeWithNameDescriptionMedalAndCloseTimer) {
  // Achievement 4 has a name string, 504, but no description string 604.
  Define({{1, 61002, 10, 9003, 1, 5, 0}, {4, 61002, 20, 9001, 4, 5, 0}});
  TiXmlDocument strings;
  strings.Parse(R"(<STRING_TABLE_LOCAL><TEXT ID="501" Text="First"/><TEXT ID="601" Text="Reach ten"/>
    <TEXT ID="504" Text="Fourth"/></STRING_TABLE_LOCAL>)");
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(strings.FirstChild()));
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(
      R"(<XUI><FORM ID="FRM_ACHIEVEMENT_POPUP" W="200" H="64"><ICON ID="ICON_MEDAL" W="32" H="32"/>
      <FORM ID="FRM_TEXT" W="150" H="64" FONT="Font_Text"/></FORM></XUI>)"));
  QdAchieveNfyMgr& manager = QdAchieveNfyMgr::Instance();
  manager.BuildAchievementIndex();
  achievements_.region = 0;
  manager.PushPopup(1);
  manager.PushPopup(4);
  manager.Update(1.0f);
  XUI::CXUI_Wnd* popup = XUI::CXUI_Manager::Instance().FindActive(L"FRM_ACHIEVEMENT_POPUP");
  ASSERT_NE(popup, nullptr);
  int32_t medal = 0;
  ASSERT_TRUE(popup->GetControl(L"ICON_MEDAL")->CopyCustomDataTo(&medal, sizeof(medal)));
  EXPECT_EQ(medal, 9003);
  XUI::CXUI_Wnd* text = popup->GetControl(L"FRM_TEXT");
  // The description follows in a font and colour of its own. The line break comes after the tag,
  // with the description, so without one the text ends at the tag.
  EXPECT_EQ(text->Text(), L"First{T=FTcts_13/C=0xFFFFE9AF/}\nReach ten");
  ASSERT_GT(text->StyleTextSize().y, 0);
  // 32 is half the form's height of 64. A text 20 high would start at 32 - 10 = 22.
  EXPECT_EQ(text->TextPos().y, 32 - text->StyleTextSize().y / 2) << "centred on 32";
  ASSERT_EQ(achievements_.timers.size(), 1u);
  EXPECT_EQ(achievements_.timers[0], "CloseAchieve 6 Close_FRM_ACHIEVEMENT_POPUP()");
  manager.Update(2.0f);
  // A shown pop-up keeps its place at the front of the queue until PopPopup, so both are still
  // counted.
  EXPECT_EQ(manager.Popups().size(), 2u) << "the open pop-up holds the next back";
  EXPECT_EQ(achievements_.timers.size(), 1u);
  // The timer's script is only recorded here, so the test closes the window by hand. VDisplay has
  // to take it away and PopPopup has to remove the first entry, or the next Update would not go on
  // to achievement 4.
  XUI::CXUI_Manager::Instance().Close(L"FRM_ACHIEVEMENT_POPUP");
  XUI::CXUI_Manager::Instance().VDisplay();
  manager.PopPopup();
  manager.Update(3.0f);
  popup = XUI::CXUI_Manager::Instance().FindActive(L"FRM_ACHIEVEMENT_POPUP");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetControl(L"FRM_TEXT")->Text(), L"Fourth{T=FTcts_13/C=0xFFFFE9AF/}") << "no description";
}

// The request stays until the status window opens and clears it: without
// a candidate every allowed frame checks again.
TEST_F(AchievementNfyTest, TheStatusCheckRepeatsUntilItsWindowOpens) {
  int checks = 0;
  bool opens = false;
  QdAchieveNfyMgr& manager = QdAchieveNfyMgr::Instance();
  // Replaces the real check with a counter. Clearing the request is what an opened window does, so
  // the flag decides whether the check counts as successful.
  manager.SetStatusCheck([&checks, &opens, &manager] {
    ++checks;
    if (opens) manager.ClearStatusRequest();
  });
  manager.Update(100.0f);
  EXPECT_EQ(checks, 1) << "the first allowed frame checks at once";
  // Nine frames, 101 to 109, each of which checks again.
  for (float t = 101.0f; t < 110.0f; t += 1.0f) manager.Update(t);
  EXPECT_EQ(checks, 10) << "no window opened: the request stands";
  opens = true;
  manager.Update(110.0f);
  EXPECT_EQ(checks, 11);
  for (float t = 111.0f; t < 120.0f; t += 1.0f) manager.Update(t);
  EXPECT_EQ(checks, 11) << "the window opened: the next check waits its interval";
  // 1800 seconds after the check at 110, which cleared the request.
  manager.Update(1910.0f);
  EXPECT_EQ(checks, 12);
  // An explicit request does not wait for the interval: one second later the check runs.
  manager.RequestStatusCheck();
  manager.Update(1911.0f);
  EXPECT_EQ(checks, 13);
  // The option and the ground's attribute are tried separately, the option being switched off
  // before the second frame, so each has to hold back the standing request alone.
  achievements_.hideStatus = 1;
  manager.RequestStatusCheck();
  manager.Update(1912.0f);
  world_.attr = 0x20;
  achievements_.hideStatus = 0;
  manager.Update(1913.0f);
  EXPECT_EQ(checks, 13) << "the option and the ground keep the window away";
}

}  // namespace

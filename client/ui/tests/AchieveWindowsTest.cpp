/*
 * Opens the achievement windows from small definitions and checks the texts, icons, sizes and
 * custom data they are filled with. Each test defines achievements and their strings, sets the
 * player's counters, then calls the function that opens the window and looks the window up by its
 * id. The managers behind them keep their state between calls, which the tests use to check that
 * an open window is left alone and that a request stands or is cleared.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "client/ui/AchieveWindows.h"
#include "client/ui/QdMoveAnimateWnd.h"
#include "client/ui/tests/AchievementTestSupport.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/text/CXUI_Style_String.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using Bytes = std::vector<uint8_t>;

class AchieveWindowsTest : public uitest::AchievementTest {
 protected:
  void SetUp() override {
    AchievementTest::SetUp();
    // The program's moving window, as the UI scene registers it.
    QdMoveAnimateWnd moving;
    // Has to come before ParseText, whose XML uses elements of this type.
    XUI::CXUI_Manager::Instance().RegistCustomType(L"FORM_MOVE_ANIMATE_WND", moving);
    // The sizes are chosen for the tests. The title is 30 wide so that its text is cut, and the
    // frame round the options is 1 wide so that they slide. The heights of 40 and 100 tell the
    // small form from the big one. The BUILD element makes 2 x 2 = 4 icon forms, numbered 0 to 3
    // after their id.
    ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(R"(<XUI>
      <FORM_MOVE_ANIMATE_WND ID="FMA_ACHIEVEMENT_STATUS" W="200" H="100">
        <FORM ID="FRM_TITLE" W="30" H="16" FONT="Font_Text" T_BOLD="1"/><ANI_BAR ID="ANB_PERCENT" W="100" H="8"/>
        <FORM ID="FRM_DISCRIPT" W="1" H="16">
          <FORM_MOVE_ANIMATE_WND ID="FMA_ABILS" W="100" H="16" FONT="Font_Text" T_BOLD="1"/></FORM>
        <ICON ID="IMG_ITEM" W="32" H="32"/>
        <BUTTON ID="BTN_SWITCH_OPEN" W="8" H="8"/><BUTTON ID="BTN_SWITCH_CLOSE" W="8" H="8"/>
        <FORM ID="FRM_SMALL" W="200" H="40"/>
        <FORM ID="FRM_BIG" W="200" H="100">
          <FORM ID="FRM_ICON_SOON" W="32" H="40"><ICON ID="IMG_ITEM" W="32" H="32"/>
            <FORM ID="FRM_PERCENT" W="32" H="8"/></FORM>
          <BUILD ID="BLD_ICON_SOON" TARGET_ID="FRM_ICON_SOON" X_COUNT="2" Y_COUNT="2" X_GAB="40" Y_GAB="40"/>
        </FORM>
      </FORM_MOVE_ANIMATE_WND>
      <FORM ID="ROW_ACHIEVEMENT" W="200" H="40"><FORM ID="SFRM_TITLE" W="200" H="16"/>
        <FORM ID="FRM_DISCRIPT" W="400" H="16" FONT="Font_Text"/><ICON ID="IMG_ITEM" W="32" H="32"/>
        <ANI_BAR ID="ANB_PERCENT" W="100" H="8"/></FORM>
      <FORM ID="SFRM_NEW_ACHIEVEMENTS" W="200" H="200">
        <LIST ID="ACHIEVEMENT_LIST" W="200" H="200" ELEMENT_ID="ROW_ACHIEVEMENT"/></FORM>
      <FORM ID="ROW_ALERT" W="200" H="20"><FORM ID="FRM_ALERT" W="5" H="5"/><FORM ID="FRM_TEXT" W="100" H="16"/>
        <FORM ID="FRM_INTERSEPT" W="200" H="20"/></FORM>
      <LIST ID="LST_ACHIEVEMENT" W="200" H="100" ELEMENT_ID="ROW_ALERT"/>
      <BUTTON ID="BTN_ACHIEVEMENT_MINI" W="20" H="20"/>
      <FORM ID="FRM_ACHIEVEMENT_INFO" W="200" H="60"><ICON ID="ICON_MEDAL" W="32" H="32"/>
        <FORM ID="FRM_TEXT" W="150" H="32"/></FORM>
    </XUI>)"));
  }
  // The ids follow Define: 500 + number for the name and 600 + number for the description.
  void Strings() {
    TiXmlDocument strings;
    strings.Parse(R"(<STRING_TABLE_LOCAL><TEXT ID="501" Text="First"/><TEXT ID="601" Text="Reach ten"/>
      <TEXT ID="502" Text="Second"/><TEXT ID="602" Text="Reach eight"/><TEXT ID="503" Text="Third"/>
      </STRING_TABLE_LOCAL>)");
    ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(strings.FirstChild()));
  }
  static XUI::CXUI_Wnd* Active(const wchar_t* id) { return XUI::CXUI_Manager::Instance().FindActive(id); }
  static Bytes Custom(XUI::CXUI_Wnd* window) {
    Bytes bytes;
    window->GetCustomDataVector(bytes);
    return bytes;
  }
};

TEST_F(AchieveWindowsTest, TheStatusWindowSuggestsAGoalAndListsTheNearlyDone) {
  // Level 5: the first is the only one of the level; all three are half
  // done or more (5 of 10, 8 and 6).
  Define({{1, 61002, 10, 9003, 1, 5, 0}, {2, 61002, 8, 9003, 2, 20, 0}, {3, 61002, 6, 9003, 3, 20, 0}});
  Strings();
  // Ability 1 is the level, which check type 61002 counts, so one value moves all three
  // achievements.
  player_.CAbilObject::SetAbil(1, 5);
  // Opened once only to reach the sliding control and give it an end point. The window is then
  // closed and flushed, and the check below opens the same window object again.
  XUI::CXUI_Wnd* status = XUI::CXUI_Manager::Instance().Activate(L"FMA_ACHIEVEMENT_STATUS", false, L"");
  ASSERT_NE(status, nullptr);
  auto* slide = dynamic_cast<QdMoveAnimateWnd*>(status->GetControl(L"FRM_DISCRIPT")->GetControl(L"FMA_ABILS"));
  ASSERT_NE(slide, nullptr);
  // Only x is computed anew from the text. The fractions of y and z are there to be lost: 7.75
  // comes back as 7 and -2.5 as -2, both cut toward zero.
  slide->SetEndPoint(POINT3(5.0f, 7.75f, -2.5f));
  status->VClose();
  XUI::CXUI_Manager::Instance().VDisplay();
  CheckAchieveStatusNfy();
  ASSERT_EQ(Active(L"FMA_ACHIEVEMENT_STATUS"), status);
  // Opening the window clears the request, otherwise the check would be run again.
  EXPECT_FALSE(QdAchieveNfyMgr::Instance().IsStatusRequested());
  ASSERT_NE(dynamic_cast<QdMoveAnimateWnd*>(status), nullptr);
  EXPECT_EQ(dynamic_cast<QdMoveAnimateWnd*>(status)->GetPauseTime(), 30.0f);
  // Both texts are measured in their windows' style, bold here.
  const int32_t optionsWidth =
      XUI::CXUI_Style_String(XUI::tagTextStyle{1, 0xFFFFFFFF, XUI::CXUI_FontManager::Instance().GetFont(L"Font_Text")},
                             L"Str +5, Dex +3")
          .GetSize()
          .x;
  // Text slides only when it is wider than its frame, which is 1 pixel here.
  ASSERT_GT(optionsWidth, 1);
  const POINT3 end = slide->GetEndPoint();
  EXPECT_EQ(end.x, static_cast<float>(-optionsWidth)) << "wider than its frame: it slides its whole width";
  EXPECT_EQ(end.y, 7.0f);
  EXPECT_EQ(end.z, -2.0f);
  // "Reach ten" is wider than its 30 pixels: cut, with ".." at the end.
  XUI::CXUI_Wnd* title = status->GetControl(L"FRM_TITLE");
  // The goal's description, shortened. "Reach ten" has 9 characters and 11 with the two dots, so a
  // size below 11 proves that at least one character was cut; what stands before the dots must be
  // the start of the text.
  const std::wstring fitted = title->Text();
  ASSERT_GT(fitted.size(), 2u);
  EXPECT_LT(fitted.size(), 11u);
  EXPECT_EQ(fitted.substr(fitted.size() - 2), L"..");
  EXPECT_EQ(std::wstring(L"Reach ten").substr(0, fitted.size() - 2), fitted.substr(0, fitted.size() - 2));
  EXPECT_LT(XUI::CXUI_Style_String(XUI::tagTextStyle{1, 0xFFFFFFFF, XUI::CXUI_FontManager::Instance().GetFont(L"Font_Text")},
                                    fitted)
                .GetSize()
                .x,
            30) << "narrower than the control";
  auto* bar = dynamic_cast<XUI::CXUI_AniBar*>(status->GetControl(L"ANB_PERCENT"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Max(), 10);
  EXPECT_EQ(bar->Now(), 5);
  EXPECT_EQ(bar->Text(), L"5{C=0xFFFFFFFF/}/10");
  // The service gives the options as "Str +5\nDex +3\n": the break between them becomes a comma
  // and a space, and the last one is dropped.
  EXPECT_EQ(status->GetControl(L"FRM_DISCRIPT")->GetControl(L"FMA_ABILS")->Text(), L"Str +5, Dex +3");
  // The bytes MakeRewardItem hands out for item 9003.
  EXPECT_EQ(Custom(status->GetControl(L"IMG_ITEM")), (Bytes{0x2B, 0x23}));
  XUI::CXUI_Wnd* big = status->GetControl(L"FRM_BIG");
  // The highest share comes first: 5 of 6 is 83, 5 of 8 is 62.5 and cut to 62, 5 of 10 is 50. The
  // goal suggested above is listed as well, and the fourth slot has neither a percentage nor icon
  // data.
  const wchar_t* percents[] = {L"83%", L"62%", L"50%", L""};
  for (int slot = 0; slot < 4; ++slot) {
    XUI::CXUI_Wnd* icon = big->GetControl(L"FRM_ICON_SOON" + std::to_wstring(slot));
    ASSERT_NE(icon, nullptr) << slot;
    EXPECT_EQ(icon->GetControl(L"FRM_PERCENT")->Text(), percents[slot]) << slot;
    EXPECT_EQ(icon->GetControl(L"IMG_ITEM")->GetCustomDataSize(), slot < 3 ? 2u : 0u) << slot;
  }
  EXPECT_TRUE(big->VIsVisible());
  EXPECT_FALSE(status->GetControl(L"FRM_SMALL")->VIsVisible());
  EXPECT_EQ(status->VGetSize().y, 100);

  // Emptied by hand, so that a second check which filled the window again would show.
  title->VSetText(L"");
  CheckAchieveStatusNfy();
  EXPECT_EQ(title->Text(), L"") << "an open window is left alone";
}

TEST_F(AchieveWindowsTest, WithoutNearlyDoneAchievementsTheStatusWindowIsSmall) {
  // At level 5 this is 5 of 20, a quarter done: enough to be suggested as a goal of the level, too
  // little for the nearly done list.
  Define({{1, 61002, 20, 9003, 1, 5, 0}});
  Strings();
  player_.CAbilObject::SetAbil(1, 5);
  CheckAchieveStatusNfy();
  XUI::CXUI_Wnd* status = Active(L"FMA_ACHIEVEMENT_STATUS");
  ASSERT_NE(status, nullptr);
  EXPECT_FALSE(status->GetControl(L"BTN_SWITCH_OPEN")->VIsVisible());
  EXPECT_TRUE(status->GetControl(L"FRM_SMALL")->VIsVisible());
  // The window takes the height of the small form, 40, in place of its own 100.
  EXPECT_EQ(status->VGetSize().y, 40);
  status->VClose();
  XUI::CXUI_Manager::Instance().VDisplay();

  // With its one achievement complete there is no candidate left.
  achievements_.achievements.SetComplete(1);
  // The window opened above and cleared the request, so it is made again; it must then still stand
  // after a check that opens nothing.
  QdAchieveNfyMgr::Instance().RequestStatusCheck();
  CheckAchieveStatusNfy();
  EXPECT_EQ(Active(L"FMA_ACHIEVEMENT_STATUS"), nullptr) << "nothing to suggest";
  EXPECT_TRUE(QdAchieveNfyMgr::Instance().IsStatusRequested());
}

TEST_F(AchieveWindowsTest, TheNewLevelListShowsEachOpenAchievementOfTheLevel) {
  // Reward 9001 is one that MakeRewardItem refuses. Its achievement is still listed, only without
  // an icon.
  Define({{1, 61002, 10, 9003, 1, 5, 0}, {2, 61002, 8, 9001, 2, 5, 0}});
  Strings();
  player_.CAbilObject::SetAbil(1, 5);
  // The ground holds the button back; the call after it is lifted shows that the refused one
  // spoiled nothing.
  world_.attr = 0x80;
  CheckNewAchieveNfy();
  EXPECT_EQ(Active(L"BTN_ACHIEVEMENT_MINI"), nullptr) << "not on this ground";
  world_.attr = 0;
  CheckNewAchieveNfy();
  XUI::CXUI_Wnd* mini = Active(L"BTN_ACHIEVEMENT_MINI");
  ASSERT_NE(mini, nullptr);
  EXPECT_EQ(mini->AliveTime(), 60000u);
  // Fills the window from the list that CheckNewAchieveNfy left in NewAchievements().
  OpenRecommandAchieveInfo();
  XUI::CXUI_Wnd* window = Active(L"SFRM_NEW_ACHIEVEMENTS");
  ASSERT_NE(window, nullptr);
  auto* list = dynamic_cast<XUI::CXUI_List*>(window->GetControl(L"ACHIEVEMENT_LIST"));
  ASSERT_NE(list, nullptr);
  // 5 of 8 before 5 of 10.
  XUI::tagListItem* first = list->FirstItem();
  ASSERT_NE(first, nullptr);
  // Number and save index are equal in these rows, so the key alone does not tell which of them it
  // is.
  EXPECT_EQ(first->kKey, L"2");
  EXPECT_EQ(first->pWnd->GetControl(L"SFRM_TITLE")->Text(), L"Second");
  EXPECT_TRUE(first->pWnd->GetControl(L"SFRM_TITLE")->GrayScale());
  EXPECT_EQ(first->pWnd->GetControl(L"FRM_DISCRIPT")->Text(), L"Reach eight");
  EXPECT_EQ(first->pWnd->Location().z, 2);
  EXPECT_FALSE(first->pWnd->GetControl(L"IMG_ITEM")->VIsVisible()) << "its reward cannot be made";
  XUI::tagListItem* second = list->NextItem(first);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->kKey, L"1");
  int32_t number = 0;
  ASSERT_TRUE(second->pWnd->CopyCustomDataTo(&number, sizeof(number)));
  EXPECT_EQ(number, 1);
  EXPECT_EQ(Custom(second->pWnd->GetControl(L"IMG_ITEM")), (Bytes{0x2B, 0x23}));
  EXPECT_EQ(list->NextItem(second), nullptr);

  // The list is shared with the window code, so emptying it here is what the next call sees.
  NewAchievements().clear();
  OpenRecommandAchieveInfo();
  EXPECT_TRUE(window->IsClosed()) << "an empty list closes the window";
}

TEST_F(AchieveWindowsTest, AnAlertNamesTheNextGoalAndOpensItsInfo) {
  Define({{1, 61002, 10, 9003, 1, 5, 0}, {2, 61002, 20, 9003, 2, 5, 0}});
  Strings();
  // The alert's counter is set under its check type itself, while the progress tests of this type
  // set ability 1.
  player_.CAbilObject::SetAbil(61002, 11);
  achievements_.appTime = 12.5f;
  // Two types that must be refused before the accepted one, or the list would already be open.
  AddAchieveAlert(61000);
  AddAchieveAlert(65001);
  EXPECT_EQ(Active(L"LST_ACHIEVEMENT"), nullptr) << "outside the counters";
  AddAchieveAlert(61002);
  auto* list = dynamic_cast<XUI::CXUI_List*>(Active(L"LST_ACHIEVEMENT"));
  ASSERT_NE(list, nullptr);
  XUI::tagListItem* item = list->FirstItem();
  ASSERT_NE(item, nullptr);
  XUI::CXUI_Wnd* text = item->pWnd->GetControl(L"FRM_TEXT");
  EXPECT_EQ(text->Text(), L"Second") << "10 just reached: the goal of 20 is next";
  // The time of showing is kept as a raw float in the text control's custom data. 12.5 has an
  // exact binary form, so it can be compared for equality.
  float shownAt = 0;
  ASSERT_TRUE(text->CopyCustomDataTo(&shownAt, sizeof(shownAt)));
  EXPECT_EQ(shownAt, 12.5f);

  // The click arrives with a child of the row, not the row itself, and the achievement has to be
  // found from there.
  XUI::CXUI_Wnd* click = item->pWnd->GetControl(L"FRM_INTERSEPT");
  OpenAchievementInfo(click);
  XUI::CXUI_Wnd* info = Active(L"FRM_ACHIEVEMENT_INFO");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Text(), L"Second") << "the goal at or above 11";
  int32_t medal = 0;
  ASSERT_TRUE(info->GetControl(L"ICON_MEDAL")->CopyCustomDataTo(&medal, sizeof(medal)));
  // The medal control receives the reward's item number.
  EXPECT_EQ(medal, 9003);
  ASSERT_EQ(achievements_.timers.size(), 1u);
  // AddTimer records name, whole seconds and script in one string; the script is not run, so the
  // window stays open here.
  EXPECT_EQ(achievements_.timers[0], "CloseAchievementInfo 6 CloseUI(\"FRM_ACHIEVEMENT_INFO\")");
}

}  // namespace

// The feed result: whole days of the added use time, one more above
// 86,000 s of a day, shown in the feed result window with the pet's name.
#include "client/features/quest/PetFeedResult.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>

#include "base/text/PackedTime.h"
#include "base/text/SYSTEMTIME.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaRun.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdTextLookup.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItem_PetInfo.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

constexpr const char* kFeedResultLayout = R"(<XUI>
  <FORM ID="SFRM_PET_FEED_RESULT" W="200" H="100"><FORM ID="SFR_SDW" W="200" H="60"/></FORM>
</XUI>)";

// The rows sit on both sides of each limit. 172799 leaves a remainder of 86,399, so it is divided
// by 86,401 and gives 1, while 259203 leaves only 3, so it is divided by 86,400 and gives 3.
// Negative spans round toward zero: -86399 gives 0, not -1.
TEST(PetFeedDaysTest, ARemainderAbove86000SecondsDividesBy86401) {
  const struct {
    int64_t seconds;
    int64_t days;
  } cases[] = {{0, 0},      {86000, 0},  {86001, 0},  {86340, 0},  {86399, 0},   {86400, 1},
               {172799, 1}, {172800, 2}, {259199, 2}, {259203, 3}, {-86399, 0}, {-172800, -2}};
  for (const auto& c : cases) EXPECT_EQ(PetFeedResult::FeedDays(c.seconds), c.days) << c.seconds;
}

class PetFeedResultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    // The static parses the layout once per process, so later tests rely on the first load, and a
    // failed parse fails them all.
    static const bool s_bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kFeedResultLayout);
    ASSERT_TRUE(s_bLoaded);
    texts.SetText(133, L"%s ate: %I64d days");
    savedTexts = g_pkTT;
    // The global points into this fixture, so TearDown must put the former lookup back before the
    // fixture is destroyed.
    g_pkTT = &texts;
    ASSERT_EQ(QdScriptState::Instance().Open(), 0);
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_tinker::RunScriptString(guard.GetState(), "centred = 0 function UI_T_Y_ToCenter(w) centred = centred + 1 end");
  }
  void TearDown() override {
    QdScriptState::Instance().Close();
    g_pkTT = savedTexts;
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
  }
  // A pet item whose use time, from one start, lasts the period in the
  // unit (0 minutes, 1 hours, 2 days).
  static QdBase_Item Pet(uint32_t unit, uint32_t period) {
    QdBase_Item item;
    item.SetItemNo(4001);
    // The state is set before GetExtInfo, whose pointer is then used without a null check.
    item.State(QdBase_Item::kStatePet);
    QdItem_PetInfo* pet = nullptr;
    item.GetExtInfo(pet);
    pet->SetName(L"Rex");
    item.EnchantInfo().SetTimeLimit(true);
    item.SetUseTime(unit, period);
    // Both pets of a test start on 1 March 2024, so the gain is simply the difference of their
    // periods.
    win32::SYSTEMTIME start{2024, 3, 0, 1, 0, 0, 0, 0};
    item.SetCreateDate(Kt::PackedTime(start));
    return item;
  }
  std::wstring Shown() {
    XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_PET_FEED_RESULT");
    return window ? window->GetControl(L"SFR_SDW")->Text() : L"(closed)";
  }

  QdTextLookup texts;
  QdTextLookup* savedTexts = nullptr;
};

// 23 h 59 min more shows no day: above 86,000 s of remainder the division
// is by 86,401.
TEST_F(PetFeedResultTest, TheAddedDaysAreShownWithThePetsName) {
  // 24 hours less 1 minute is 86,340 s: a gain, so the window opens although it counts 0 days.
  PetFeedResult::ShowPetFeedResult(Pet(1, 24), Pet(0, 1));
  EXPECT_EQ(Shown(), L"Rex ate: 0 days");
  {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_State* L = guard.GetState();
    lua_getglobal(L, "centred");
    EXPECT_EQ(lua_tointeger(L, -1), 1);
    lua_pop(L, 1);
  }
  PetFeedResult::ShowPetFeedResult(Pet(2, 3), Pet(2, 1));
  EXPECT_EQ(Shown(), L"Rex ate: 2 days");
}

TEST_F(PetFeedResultTest, NoTimeGainedOrNoPetShowsNothing) {
  // 60 minutes equal 1 hour, a gain of 0; the next call loses 30 minutes.
  PetFeedResult::ShowPetFeedResult(Pet(0, 60), Pet(1, 1));
  PetFeedResult::ShowPetFeedResult(Pet(0, 30), Pet(0, 60));
  QdBase_Item plain;
  plain.SetItemNo(4002);
  PetFeedResult::ShowPetFeedResult(plain, Pet(0, 60));
  EXPECT_EQ(Shown(), L"(closed)");
}

}  // namespace

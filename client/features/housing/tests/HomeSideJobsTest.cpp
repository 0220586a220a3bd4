#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/app/QdClientWorldServices.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/features/housing/tests/HousingTestSupport.h"
#include "client/features/item_processing/plus_upgrade/ServiceBenefit.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/home/QdHome.h"
#include "testing/Fixture.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

using housingtest::HouseBytes;

const char kSettingLayout[] = R"(<XUI><FORM ID="SFRM_HOME_SIDE_JOB" W="200" H="200"><FORM ID="SFRM_COMMENT" W="200" H="9"/>
  <FORM ID="SFRM_BODY_BG_SD" W="200" H="180">
  <CHECK_BUTTON ID="CBTN_REPAIR" W="9" H="9"/><CHECK_BUTTON ID="CBTN_ENCHANT" W="9" H="9"/>
  <CHECK_BUTTON ID="CBTN_RADIO1" W="9" H="9"><FORM ID="FRM_TEXT" W="40" H="9"/></CHECK_BUTTON>
  <CHECK_BUTTON ID="CBTN_RADIO2" W="9" H="9"><FORM ID="FRM_TEXT" W="40" H="9"/></CHECK_BUTTON>
  <CHECK_BUTTON ID="CBTN_RADIO3" W="9" H="9"><FORM ID="FRM_TEXT" W="40" H="9"/></CHECK_BUTTON>
  <CHECK_BUTTON ID="CBTN_RADIO4" W="9" H="9"><FORM ID="FRM_TEXT" W="40" H="9"/></CHECK_BUTTON>
  <CHECK_BUTTON ID="CBTN_RADIO5" W="9" H="9"><FORM ID="FRM_TEXT" W="40" H="9"/></CHECK_BUTTON>
</FORM></FORM></XUI>)";

class HomeSideJobsTest : public housingtest::HouseMapTest {
 protected:
  void SetUp() override {
    HouseMapTest::SetUp();
    ASSERT_TRUE(Load(kSettingLayout));
    SHomeAddr address;
    address.Town = 2;
    address.House = 7;
    house.SetHomeAddress(address);
    texts.SetText(201601, L"comment #MARK1#");
    texts.SetText(201608, L"#MARK1# days");
    texts.SetText(201609, L"base #MARK1#, price #MARK2#");
    texts.SetText(201614, L"repair for #MARK1#");
    texts.SetText(201619, L"soul #MARK1#");
    texts.SetText(201620, L"then #MARK1#");
    texts.SetText(201621, L"end");
  }
  XUI::CXUI_Wnd* Panel() const { return Child(Window(L"SFRM_HOME_SIDE_JOB"), L"SFRM_BODY_BG_SD"); }
  void SetTick(const wchar_t* id, bool ticked) {
    dynamic_cast<XUI::CXUI_CheckButton*>(Child(Panel(), id))->SetCheckState(ticked);
  }
  // A record running repair (1, 1) at a rate of 25 hundredths of a base
  // of 40.
  static HouseBytes RepairHouse() {
    HouseBytes record;
    record.sideJobBase = "28 00 00 00";
    record.sideJobs = "01 00 00 00 " + housingtest::SideJob("01", "01", "19 00");
    return record;
  }
  static std::string Asked(const char* kind) { return std::string("39 43 02 00 07 00 00 00 ") + kind; }
};

TEST_F(HomeSideJobsTest, TheMaidsMenusAskForTheRecordOfAHouseNotForSale) {
  const struct {
    const char* call;
    const char* kind;
  } menus[] = {{"OnClickMyHomeSideJobOnMaid()", "06"}, {"OnClickRepairService()", "0E"}, {"OnClickEnchantService()", "0D"}};
  for (const auto& menu : menus) {
    SCOPED_TRACE(menu.call);
    friendtest::Sent().clear();
    ASSERT_EQ(Run(menu.call), "");
    ASSERT_EQ(friendtest::Sent().size(), 1u);
    EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes(Asked(menu.kind)));
  }
  friendtest::Sent().clear();
  house.SetAbil(6106, 1);
  ASSERT_EQ(Run("OnClickMyHomeSideJobOnMaid()"), "");
  EXPECT_EQ(Boxes(), "70097,1 ") << "a house in auction";
  EXPECT_TRUE(friendtest::Sent().empty());
}

// Grade 0 shows no period button; OK then sends the one-day period, repair
// before enchant; nothing ticked asks for a service.
TEST_F(HomeSideJobsTest, TheSettingWindowStartsTheTickedServicesForThePeriod) {
  ASSERT_TRUE(Answer("06", RepairHouse()));
  ASSERT_NE(Panel(), nullptr);
  for (int i = 1; i <= 5; ++i) {
    XUI::CXUI_Wnd* button = Child(Panel(), (L"CBTN_RADIO" + std::to_wstring(i)).c_str());
    EXPECT_FALSE(button->VIsVisible()) << i;
  }
  EXPECT_EQ(Child(Child(Panel(), L"CBTN_RADIO5"), L"FRM_TEXT")->Text(), L"30 days");
  friendtest::Sent().clear();
  CallScript("OnClickMyHomeSideJobOK", lwUIWnd(Window(L"SFRM_HOME_SIDE_JOB")));
  EXPECT_EQ(Boxes(), "201648,1 ");
  EXPECT_TRUE(friendtest::Sent().empty());

  SetTick(L"CBTN_REPAIR", true);
  SetTick(L"CBTN_ENCHANT", true);
  CallScript("OnClickMyHomeSideJobOK", lwUIWnd(Window(L"SFRM_HOME_SIDE_JOB")));
  ASSERT_EQ(friendtest::Sent().size(), 2u);
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("83 43 01 00 00 00 80 51 01 00"));
  EXPECT_EQ(friendtest::Sent()[1], vtest::HexBytes("83 43 02 00 00 00 80 51 01 00"));
  friendtest::Sent().clear();
  SetTick(L"CBTN_RADIO5", true);
  SetTick(L"CBTN_ENCHANT", false);
  CallScript("OnClickMyHomeSideJobOK", lwUIWnd(Window(L"SFRM_HOME_SIDE_JOB")));
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("83 43 01 00 00 00 00 8D 27 00")) << "30 days";

  // Started: the window closes and the record is asked for again.
  friendtest::Sent().clear();
  ResetBoxes();
  texts.SetText(201611, L"started");
  ASSERT_TRUE(Dispatch(17285, "00 00 00 00"));
  EXPECT_EQ(Window(L"SFRM_HOME_SIDE_JOB"), nullptr);
  EXPECT_EQ(Boxes(), "201611,1 ");
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes(Asked("07")));
}

// The setting window's comment and a service's price line: the house's
// base value; without a side-job table no rate applies.
TEST_F(HomeSideJobsTest, TheSettingWindowNamesTheHousesBaseValue) {
  ASSERT_TRUE(Answer("06", RepairHouse()));
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Child(Window(L"SFRM_HOME_SIDE_JOB"), L"SFRM_COMMENT")->Text(), L"comment #MARK1#");
  EXPECT_TRUE(CallScriptBool("OnCheckSideJobList", lwUIWnd(Window(L"SFRM_HOME_SIDE_JOB")), 1));
  EXPECT_EQ(Panel()->Text(), L"base 40, price 0.0");
  EXPECT_FALSE(CallScriptBool("OnCheckSideJobList", lwUIWnd(Panel()), 1)) << "a window without the panel";
}

// Cancelling a service the house does not run sends nothing.
TEST_F(HomeSideJobsTest, OnlyRunningServicesAreCancelled) {
  ASSERT_TRUE(Answer("06", RepairHouse()));
  SetTick(L"CBTN_REPAIR", true);
  SetTick(L"CBTN_ENCHANT", true);
  friendtest::Sent().clear();
  CallScript("OnClickMyHomeSideJobSettingCancel", lwUIWnd(Window(L"SFRM_HOME_SIDE_JOB")));
  EXPECT_EQ(Boxes(), "201653,1 ");
  EXPECT_TRUE(friendtest::Sent().empty());
  SetTick(L"CBTN_ENCHANT", false);
  CallScript("OnClickMyHomeSideJobSettingCancel", lwUIWnd(Window(L"SFRM_HOME_SIDE_JOB")));
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("86 43 01 00 00 00"));
  ASSERT_EQ(Run("repair = tostring(IsRepairService()) enchant = tostring(IsEnchantService())"), "");
  EXPECT_EQ(friendtest::ScriptGlobal("repair"), "true");
  EXPECT_EQ(friendtest::ScriptGlobal("enchant"), "false");
}

// The price of a service is its rate of the house's base, "%.1f"; the soul
// box marks only its first line, the others the whole text.
TEST_F(HomeSideJobsTest, APriceBoxShowsTheServicesShareOfTheBase) {
  ASSERT_TRUE(Answer("0E", RepairHouse()));
  XUI::CXUI_Wnd* repair = YesNoBox(43);
  ASSERT_NE(repair, nullptr);
  EXPECT_EQ(Child(repair, L"FRM_MESSAGE")->Text(), L"repair for 10.0");
  ASSERT_TRUE(Answer("08", RepairHouse()));
  XUI::CXUI_Wnd* soul = YesNoBox(46);
  ASSERT_NE(soul, nullptr);
  EXPECT_EQ(Child(soul, L"FRM_MESSAGE")->Text(), L"soul 0.0\nthen #MARK1#\nend") << "no soul job: 0.0";
}

// Once the interior holds its unit the program asks for the house's
// record, so that the maid's services know what the house runs.
TEST_F(HomeSideJobsTest, AnInteriorHoldingItsUnitAsksForTheHousesRecord) {
  friendtest::Sent().clear();
  QdClientWorldServices program;
  program.RefreshHouseUI();
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes(Asked("07")));
  home->SetMyHome(nullptr);
  program.RefreshHouseUI();
  EXPECT_EQ(friendtest::Sent().size(), 1u) << "no house unit";
}

// Inside a house the record's services lower the prices by their value:
// plus upgrades (2, 1), repairs (1, 1), the rarity upgrade's material
// (4, 2); a service of another sub-kind or a map that is no house's
// interior lowers nothing.
TEST_F(HomeSideJobsTest, TheHousesServicesLowerPricesInsideTheHouse) {
  HouseBytes record;
  record.sideJobBase = "28 00 00 00";
  // Rates of 25, 50 and 75 hundredths of 40: 10, 20 and 30 percent.
  record.sideJobs = "03 00 00 00 " + housingtest::SideJob("01", "01", "19 00") +
                    housingtest::SideJob("02", "01", "32 00") + housingtest::SideJob("04", "02", "4B 00");
  ASSERT_TRUE(Answer("07", record));
  const struct {
    int64_t iPrice;
    uint32_t uKind;
    int32_t iLevel;
    int64_t iInside;
  } kCases[] = {
      {38000, 2, 1, 30400}, {35, 1, 1, 31}, {50, 4, 2, 35}, {11694, 4, 1, 11694}, {38000, 2, 2, 38000},
  };
  for (const int32_t iAttr : {0x81, 0x80, 0x01, 0x800, 0}) {
    world->SetAttr(iAttr);
    const bool bInside = (iAttr & 0x81) != 0;
    for (const auto& kCase : kCases) {
      EXPECT_EQ(ServiceBenefit::Discounted(kCase.iPrice, kCase.uKind, kCase.iLevel),
                bInside ? kCase.iInside : kCase.iPrice)
          << iAttr << ": " << kCase.uKind << "/" << kCase.iLevel;
    }
  }
  world->SetAttr(0x81);
  home->SetMyHome(nullptr);
  home = nullptr;
  world.reset();
  EXPECT_EQ(ServiceBenefit::Discounted(38000, 2, 1), 38000) << "no world";
}

}  // namespace

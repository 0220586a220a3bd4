// The house tax and the visit options as the program runs them: the weeks
// and the amount owed by the game clock, the payment window from the
// house's record and the payment, the server's tax notices, and who may
// enter.
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/features/housing/HomeTax.h"
#include "client/features/housing/HomeWindows.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/features/housing/tests/HousingTestSupport.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/QdInventory.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/time/QdGameClock.h"
#include "testing/Fixture.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

using housingtest::HouseBytes;

// Checks the house tax from bare week counting up to the windows and messages that collect it.
// Records built by Taxed go in through Answer, whose first argument tells what the record was
// asked for: 01 the payment, 04 the options, 07 the house the player is in, 10 the relive window.
// HomeTaxTest fixes the game clock, and the expected amounts follow from the distance between that
// time and the packed tax date. AptReliveTest adds the apartment layout; there kind 07 has to be
// answered before 01 for the relive window to replace the payment.
TEST(HomeTaxRules, WeeksCountWholeOrStarted) {
  const struct {
    int64_t seconds;
    bool started;
    int64_t weeks;
  } cases[] = {{0, true, 0},      {259200, true, 1},  {259200, false, 0},  {604800, true, 1},
               {604801, true, 2}, {604801, false, 1}, {2419199, false, 3}, {2419200, false, 4}};
  // A week is 604800 seconds. Three days, 259200, are one started week but no whole one. Exactly
  // one week counts once either way, and a single second more starts the second. One second short
  // of four weeks, 2419199, is still three whole ones.
  for (const auto& c : cases) EXPECT_EQ(HomeTax::CountWeeks(c.seconds, c.started), c.weeks) << c.seconds;
}

// A packed date of 2026 at 9:00.
std::string Date(int month, int day) {
  // From the low end: six bits of year, four of month, five of day, then the hour from bit 15. 7
  // March gives 26 + 192 + 7168 + 294912 = 302298 = 0x49CDA, written low byte first as "DA 9C 04
  // 00".
  const uint32_t bits = 26u | static_cast<uint32_t>(month) << 6 | static_cast<uint32_t>(day) << 10 | 9u << 15;
  char hex[16];
  std::snprintf(hex, sizeof(hex), "%02X %02X %02X %02X", bits & 0xFF, bits >> 8 & 0xFF, bits >> 16 & 0xFF, bits >> 24);
  return hex;
}

class HomeTaxTest : public housingtest::HouseMapTest {
 protected:
  void SetUp() override {
    HouseMapTest::SetUp();
    // Now is 7 March 2026, 9:00.
    win32::SYSTEMTIME now{};
    now.wYear = 2026;
    now.wMonth = 3;
    now.wDay = 7;
    now.wHour = 9;
    // The amounts below depend on this exact time: 7 February is 28 days earlier to the hour,
    // right on the four-week border, and 8 February is one day short of it.
    ASSERT_TRUE(Kt::TSingleton<QdGameClock>::Instance().Begin(&now, &now));
    // Replaces the script function for the option check buttons with one that notes its arguments,
    // as in "1false 2true ". The buttons themselves are then not ticked by an answer.
    ASSERT_EQ(Run("options = '' function MyHome_Option_ChkBtn_OnOff(w, i, on) options = options .. i .. "
                  "tostring(on) .. ' ' end"),
              "");
  }
  // A house of 1,000,000 copper: 50,000 a week.
  static HouseBytes Taxed(const char* town, const std::string& taxDate) {
    HouseBytes house;
    house.town = town;
    house.owner = partytest::GuidHex("11");
    // Low byte first this is 0x0F4240 = 1,000,000, and a week's tax is a twentieth of the price.
    house.housePrice = "40 42 0F 00 00 00 00 00";
    house.taxDate = taxDate;
    return house;
  }
  static int64_t Owed(const HouseBytes& bytes) {
    SHouseInfo house;
    Kt::Stream record = friendtest::Packet(bytes.Record());
    // EXPECT and not ASSERT, because an ASSERT returns without a value and would not compile in a
    // function that returns an amount.
    EXPECT_TRUE(house.ReadFrom(record));
    return HomeTax::AmountOwed(house);
  }
  std::vector<std::wstring> Coins(XUI::CXUI_Wnd* window) const {
    return {Child(window, L"FRM_COIN1")->Text(), Child(window, L"FRM_COIN2")->Text(),
            Child(window, L"FRM_COIN3")->Text()};
  }
};

TEST_F(HomeTaxTest, AHouseOwesByTheWeeksStartedPastItsTaxDate) {
  const struct {
    const char* town;
    std::string taxDate;
    int64_t owed;
  } cases[] = {
      {"01 00", Date(3, 21), 0},      // two weeks ahead
      {"01 00", Date(3, 13), 50000},  // less than a week ahead
      {"01 00", Date(3, 4), 50000},   // three days late
      {"01 00", Date(2, 7), 250000},  // four weeks late, the most counted
      {"09 00", Date(2, 7), 750000},  // an apartment four weeks late adds half its price
      {"09 00", Date(2, 8), 200000},  // an apartment not yet four weeks late
  };
  // Once the date has passed, the amount is the whole weeks late plus one, times 50,000: 27 days
  // give 3 + 1 = 4 weeks, 200,000, and 28 days give 4 + 1 = 5 weeks, 250,000. For the apartment,
  // 28 days also add 500,000, which makes 750,000.
  for (const auto& c : cases) EXPECT_EQ(Owed(Taxed(c.town, c.taxDate)), c.owed) << c.taxDate;
  // Without the town table the weeks short of four are owed; at four weeks
  // the fee needs the table and is 0.
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
  // These checks must follow the loop, whose apartment surcharge needs the table that is now
  // cleared.
  EXPECT_EQ(Owed(Taxed("09 00", Date(2, 8))), 200000) << "not yet four weeks late without the town table";
  EXPECT_EQ(Owed(Taxed("09 00", Date(2, 7))), 0) << "four weeks late without the town table";
}

TEST_F(HomeTaxTest, ThePaymentWindowShowsTheDelayAndTakesAFullPurse) {
  ASSERT_TRUE(Answer("01", Taxed("01 00", Date(3, 4))));
  XUI::CXUI_Wnd* payment = Window(L"SFRM_HOME_TAX_PAYMENT");
  ASSERT_NE(payment, nullptr);
  EXPECT_EQ(Child(Child(payment, L"FRM_UI"), L"FRM_NOTICE2")->Text(), L"T405108");
  EXPECT_EQ(Child(payment, L"FRM_DAY_PAYMENT_VALUE")->Text(), L"3/4 9:0");
  EXPECT_EQ(Child(payment, L"FRM_DELAY_VALUE")->Text(), L"late 1") << "a started week";
  // 50,000 copper is 5 gold, at 10,000 copper to the gold.
  EXPECT_EQ(Coins(payment), (std::vector<std::wstring>{L"5", L"0", L"0"}));
  EXPECT_EQ(Child(payment, L"FRM_LIMIT_PAYMENT_VALUE")->Text(), L"4/1 9:0") << "four weeks after the tax date";
  // One copper short is refused on the client with a box and no message, while the exact amount
  // below is enough.
  me->unit.GetInven()->SetMoney(49999);
  ASSERT_EQ(Run("assert(not SendMyHomeTaxPay_Packet())"), "");
  EXPECT_EQ(Boxes(), "405115,1 ");
  EXPECT_TRUE(friendtest::Sent().empty());
  me->unit.GetInven()->SetMoney(50000);
  ASSERT_EQ(Run("assert(SendMyHomeTaxPay_Packet())"), "");
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  // The request is a bare message number. It carries no amount, so the amount shown in the window
  // serves the check of the purse alone.
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("66 43"));
  ASSERT_TRUE(Dispatch(17256, "00 00 00 00"));
  EXPECT_EQ(Boxes(), "405115,1 790601,1 ");
}

TEST_F(HomeTaxTest, TheTaxEventAsksForTheHouseOnlyWhenTheAddressDoesNotSumToZero) {
  const struct {
    int16_t town;
    int32_t house;
    const char* sent;  // the house-record request, or none
  } cases[] = {
      {0, 0, nullptr},
      {1, -1, nullptr},  // sums to 0: no house
      {-1, 1, nullptr},
      {0, 5, "39 43 00 00 05 00 00 00 01"},
      {2, 7, "39 43 02 00 07 00 00 00 01"},
  };
  for (const auto& c : cases) {
    SHomeAddr home;
    // The casts keep the bit patterns, so -1 is stored as 65535 for the town and 0xFFFFFFFF for
    // the house. The sum is 0 only if the town is read back as a signed 16-bit number. Town 0 by
    // itself does not mean homeless: 0/5 still sends a request.
    home.Town = static_cast<uint16_t>(c.town);
    home.House = static_cast<uint32_t>(c.house);
    me->unit.SetHomeAddress(home);
    friendtest::Sent().clear();
    ASSERT_EQ(ResetBoxes(), "");
    ASSERT_EQ(Run("reserved = tostring(ReserveMyHomeTaxPayEvent())"), "");
    EXPECT_EQ(friendtest::ScriptGlobal("reserved"), c.sent != nullptr ? "true" : "false") << c.town << "/" << c.house;
    if (c.sent == nullptr) {
      EXPECT_EQ(Boxes(), "201055,1 ") << c.town << "/" << c.house;
      EXPECT_TRUE(friendtest::Sent().empty()) << c.town << "/" << c.house;
    } else {
      EXPECT_EQ(Boxes(), "") << c.town << "/" << c.house;
      ASSERT_EQ(friendtest::Sent().size(), 1u) << c.town << "/" << c.house;
      EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes(c.sent)) << c.town << "/" << c.house;
    }
  }
}

// The three coin rows use the same child names, so a coin can be found only through its own row.
const char kReliveLayout[] = R"(<XUI><FORM ID="SFRM_MYHOME_APT_RELIVE" W="200" H="100">
  <FORM ID="SFRM_BODY_SHD" W="200" H="90">
    <FORM ID="SFRM_GOLD_BG1" W="90" H="9"><FORM ID="FRM_GOLD_NUM" W="9" H="9"/><FORM ID="FRM_SILVER_NUM" W="9" H="9"/>
      <FORM ID="FRM_BRONZE_NUM" W="9" H="9"/></FORM>
    <FORM ID="SFRM_GOLD_BG2" Y="20" W="90" H="9"><FORM ID="FRM_GOLD_NUM" W="9" H="9"/>
      <FORM ID="FRM_SILVER_NUM" W="9" H="9"/><FORM ID="FRM_BRONZE_NUM" W="9" H="9"/></FORM>
    <FORM ID="SFRM_GOLD_BG3" Y="40" W="90" H="9"><FORM ID="FRM_GOLD_NUM" W="9" H="9"/>
      <FORM ID="FRM_SILVER_NUM" W="9" H="9"/><FORM ID="FRM_BRONZE_NUM" W="9" H="9"/></FORM></FORM></FORM></XUI>)";

// Runs on the clock and records of HomeTaxTest and adds the layout of the relive window, whose
// three rows show the tax, the surcharge and their sum.
class AptReliveTest : public HomeTaxTest {
 protected:
  void SetUp() override {
    HomeTaxTest::SetUp();
    ASSERT_TRUE(Load(kReliveLayout));
  }
  XUI::CXUI_Wnd* Relive() const { return Window(L"SFRM_MYHOME_APT_RELIVE"); }
  // Goes down through the body and the named row, since a search from the window would not tell
  // which row's coins it found.
  std::vector<std::wstring> Row(const wchar_t* id) const {
    XUI::CXUI_Wnd* row = Child(Child(Relive(), L"SFRM_BODY_SHD"), id);
    return {Child(row, L"FRM_GOLD_NUM")->Text(), Child(row, L"FRM_SILVER_NUM")->Text(),
            Child(row, L"FRM_BRONZE_NUM")->Text()};
  }
};

// Whether the house is an apartment is read from the current house record,
// the one the house the player stands in last stored (kind 7).
TEST_F(AptReliveTest, AnApartmentFourWeeksLateGetsItsReliveWindowInsteadOfThePayment) {
  ASSERT_TRUE(Answer("01", Taxed("09 00", Date(2, 7))));
  EXPECT_EQ(Relive(), nullptr) << "no current apartment";
  EXPECT_EQ(Child(Child(Window(L"SFRM_HOME_TAX_PAYMENT"), L"FRM_UI"), L"FRM_NOTICE2")->Text(), L"T405108");
  // Closed by hand so that the next check sees a window opened by the next answer and not this one
  // left over.
  manager->Close(L"SFRM_HOME_TAX_PAYMENT");
  ASSERT_TRUE(Answer("07", Taxed("09 00", Date(2, 8))));
  ASSERT_TRUE(Answer("01", Taxed("09 00", Date(2, 8))));
  EXPECT_NE(Window(L"SFRM_HOME_TAX_PAYMENT"), nullptr) << "three weeks and six days";
  EXPECT_EQ(Child(Child(Window(L"SFRM_HOME_TAX_PAYMENT"), L"FRM_UI"), L"FRM_NOTICE2")->Text(), L"T201810");
  EXPECT_EQ(Relive(), nullptr);
  manager->Close(L"SFRM_HOME_TAX_PAYMENT");
  // The current record still has the date of 8 February. It only says that the house is an
  // apartment; how late it is comes from the record answered here, now a full 28 days.
  ASSERT_TRUE(Answer("01", Taxed("09 00", Date(2, 7))));
  EXPECT_EQ(Window(L"SFRM_HOME_TAX_PAYMENT"), nullptr);
  ASSERT_NE(Relive(), nullptr);
  // 250,000 of tax and half the price, 500,000, on top.
  EXPECT_EQ(Row(L"SFRM_GOLD_BG1"), (std::vector<std::wstring>{L"25", L"0", L"0"}));
  EXPECT_EQ(Row(L"SFRM_GOLD_BG2"), (std::vector<std::wstring>{L"50", L"0", L"0"}));
  EXPECT_EQ(Row(L"SFRM_GOLD_BG3"), (std::vector<std::wstring>{L"75", L"0", L"0"}));
  // Measured against the sum in the third row, so one copper below 750,000 is refused even though
  // the tax alone could be paid.
  me->unit.GetInven()->SetMoney(749999);
  ASSERT_EQ(Run("assert(not SendMyhomeAptRelive_Packet())"), "");
  EXPECT_EQ(Boxes(), "405115,1 ");
  EXPECT_TRUE(friendtest::Sent().empty());
  me->unit.GetInven()->SetMoney(750000);
  ASSERT_EQ(Run("assert(SendMyhomeAptRelive_Packet())"), "");
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  // The same bare message as the normal payment.
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("66 43"));
}

TEST_F(AptReliveTest, TheReliveAnswerShowsCoinsOnlyOnceTheTaxDateHasPassed) {
  HouseBytes cheap = Taxed("09 00", Date(3, 21));
  cheap.housePrice = "10 27 00 00 00 00 00 00";  // 10,000 copper
  // Kind 10 opens the relive window whatever the tax date. Two weeks ahead of it nothing is owed,
  // so no coins are filled in and no amount is stored with the window.
  ASSERT_TRUE(Answer("10", cheap));
  ASSERT_NE(Relive(), nullptr);
  EXPECT_EQ(Row(L"SFRM_GOLD_BG3"), (std::vector<std::wstring>{L"", L"", L""})) << "not due: the layout's texts";
  EXPECT_EQ(Relive()->GetCustomDataSize(), 0u);
  // Without a stored amount this window refuses to send, unlike the payment window, which then
  // pays without checking the purse.
  ASSERT_EQ(Run("assert(not SendMyhomeAptRelive_Packet())"), "") << "no amount held";
  EXPECT_TRUE(friendtest::Sent().empty());
  cheap.taxDate = Date(2, 7);
  ASSERT_TRUE(Answer("10", cheap));
  // Five weeks of 500 and the half price of 5,000: the surcharge 50 silver.
  EXPECT_EQ(Row(L"SFRM_GOLD_BG1"), (std::vector<std::wstring>{L"0", L"25", L"0"}));
  EXPECT_EQ(Row(L"SFRM_GOLD_BG2"), (std::vector<std::wstring>{L"0", L"50", L"0"}));
  EXPECT_EQ(Row(L"SFRM_GOLD_BG3"), (std::vector<std::wstring>{L"0", L"75", L"0"}));
  CallScript("OnMyhomeAptRelive", lwUIWnd(Child(Relive(), L"SFRM_BODY_SHD")));
  EXPECT_EQ(Child(Child(Relive(), L"SFRM_BODY_SHD"), L"SFRM_GOLD_BG2")->Text(), L"100");
}

TEST_F(HomeTaxTest, CoinsSplitCopperIntoGoldSilverAndCopper) {
  XUI::CXUI_Wnd* info = manager->Activate(L"SFRM_HOME_TAX_INFO", false, L"");
  HomeTax::ShowCoins(info, 12345);
  // 12345 = 1 * 10000 + 23 * 100 + 45. An empty coin is written as 0 and not left blank, as the
  // second amount shows.
  EXPECT_EQ(Coins(info), (std::vector<std::wstring>{L"1", L"23", L"45"}));
  HomeTax::ShowCoins(info, 100);
  EXPECT_EQ(Coins(info), (std::vector<std::wstring>{L"0", L"1", L"0"}));
}

TEST_F(HomeTaxTest, TaxNoticesNameTheHouseOrTheApartmentsWeeks) {
  // Town 1, house 1, 12,345 copper.
  ASSERT_TRUE(Dispatch(17276, "01 00 01 00 00 00 39 30 00 00 00 00 00 00"));
  EXPECT_EQ(Window(L"SFRM_HOME_TAX_INFO"), nullptr) << "a house the list does not hold";
  ASSERT_TRUE(Dispatch(17222, housingtest::HouseList({HouseBytes()}, "05")));
  // The same notice as before the list came in: town in two bytes, house in four and 0x3039 =
  // 12345 copper in eight. It opens the window now because the list holds house 1/1.
  ASSERT_TRUE(Dispatch(17276, "01 00 01 00 00 00 39 30 00 00 00 00 00 00"));
  XUI::CXUI_Wnd* info = Window(L"SFRM_HOME_TAX_INFO");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(Child(Child(info, L"FRM_UI"), L"FRM_NOTICE")->Text(), L"tax T201695 1");
  EXPECT_EQ(Coins(info), (std::vector<std::wstring>{L"1", L"23", L"45"}));
  // An apartment of town 9, three days late.
  ASSERT_TRUE(Dispatch(17277, "09 00 02 00 00 00 39 30 00 00 00 00 00 00 " + Date(3, 4)));
  // House 9/2 is not in the list, yet this notice is shown, so the apartment notice does not
  // depend on it. It reuses the open window, and three days late count as one started week.
  EXPECT_EQ(Child(Child(info, L"FRM_UI"), L"FRM_NOTICE")->Text(), L"apt late 1");
}

// A record a script holds opens the windows its answer would.
TEST_F(HomeTaxTest, AScriptsHomeRecordOpensTheTaxAndOptionWindows) {
  SHouseInfo house;
  Kt::Stream record = friendtest::Packet(Taxed("01 00", Date(3, 4)).Record());
  ASSERT_TRUE(house.ReadFrom(record));
  EXPECT_FALSE(CallScriptBool("OnCallUIHomePayTax", nullptr)) << "a nil record";
  EXPECT_EQ(Window(L"SFRM_HOME_TAX_PAYMENT"), nullptr);
  // The handle holds a plain pointer to the local record, which therefore has to outlive the call.
  EXPECT_TRUE(CallScriptBool("OnCallUIHomePayTax", lua_tinker::Handle<SHouseInfo>{&house}));
  XUI::CXUI_Wnd* payment = Window(L"SFRM_HOME_TAX_PAYMENT");
  ASSERT_NE(payment, nullptr);
  EXPECT_EQ(Coins(payment), (std::vector<std::wstring>{L"5", L"0", L"0"}));
  EXPECT_TRUE(CallScriptBool("OnCallUIHomeOption", lua_tinker::Handle<SHouseInfo>{&house}));
  EXPECT_EQ(friendtest::ScriptGlobal("options"), "1false 2false 3false 4false ");
  EXPECT_FALSE(CallScriptBool("OnCallUIUseDecoUI", lua_tinker::Handle<SHouseInfo>{&house})) << "no house unit";
  EXPECT_FALSE(CallScriptBool("OnCallUIHomeAuctionInfo", nullptr));
}

// A payment window opened without an amount pays what the server asks.
TEST_F(HomeTaxTest, APaymentWindowWithoutAnAmountStillPays) {
  ASSERT_NE(ActivateHomeWindow(L"SFRM_HOME_TAX_PAYMENT"), nullptr);
  // An empty purse shows that no check takes place: with no amount held there is nothing to
  // compare the money with.
  me->unit.GetInven()->SetMoney(0);
  ASSERT_EQ(Run("assert(SendMyHomeTaxPay_Packet())"), "");
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("66 43"));
}

TEST_F(HomeTaxTest, TheOptionWindowShowsWhoMayEnterAndSendsItsChecks) {
  ASSERT_EQ(Run("assert(ReserveMyHomeOptionEvent())"), "");
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  // Town 2, house 7 is the player's home address from the fixture, followed by kind 04 for the
  // options.
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("39 43 02 00 07 00 00 00 04"));
  HouseBytes apartment;
  apartment.town = "09 00";
  apartment.visit = "0F";
  apartment.houseGuid = partytest::GuidHex("AB");
  ASSERT_TRUE(Answer("04", apartment));
  EXPECT_EQ(friendtest::ScriptGlobal("options"), "1false 2true 3true 4true ") << "apartments are never open to all";
  // The guid in the message sent below is AB, the one in this record.
  ASSERT_TRUE(Answer("07", apartment)) << "the record of the house the player is in";
  XUI::CXUI_Wnd* options = Window(L"SFRM_HOME_MAN_OPTION");
  ASSERT_NE(options, nullptr);
  // Ticked by hand, since the replaced script function only notes its arguments. Friend and guild
  // together make the 06 at the end of the message, although the record itself says 0F: the boxes
  // decide, not the record.
  for (const wchar_t* id : {L"CBTN_PUBLIC_FRIEND_ON", L"CBTN_PUBLIC_GUILD_ON"}) {
    dynamic_cast<XUI::CXUI_CheckButton*>(Child(options, id))->SetCheckState(true);
  }
  CallScript("SendMyHomeOption_Packet", lwUIWnd(nullptr));
  EXPECT_EQ(friendtest::Sent().size(), 1u) << "no window, nothing sent";
  CallScript("SendMyHomeOption_Packet", lwUIWnd(options));
  ASSERT_EQ(friendtest::Sent().size(), 2u);
  EXPECT_EQ(friendtest::Sent()[1], vtest::HexBytes("5E 43 " + partytest::GuidHex("AB") + "06"));
}

}  // namespace

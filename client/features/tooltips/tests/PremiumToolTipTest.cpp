/*
 * Checks the tooltip that shows the player's running premium service: its name, the time left and
 * its benefits. The fixture defines one service with five benefit types, sets the game clock to a
 * fixed moment and lets the test player take the service at that moment. Each case then moves the
 * clock and opens the tooltip again. The clock, the effect-name hook, the definitions and the UI
 * services are shared, so the order of setup matters and the destructor undoes what would outlive
 * a test.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "client/features/tooltips/PremiumToolTip.h"
#include "client/features/tooltips/tests/TooltipTestForms.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/premium/QdPremiumService.h"
#include "rules/premium/tests/PremiumTestRows.h"
#include "rules/tables/TableDataSeams.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

class PremiumPlayer : public FakeUnit {
 public:
  // The tooltip asks the player for its service through this override, so tests can change the
  // public member and see the result at once.
  const QdPremiumService* GetPremiumService() const override { return &premium; }
  QdPremiumService premium;
};

// Service 3 lasts two days and grants experience at 1.5%, two rental safes,
// 70 more exhaustion, remote quest acceptance and effects 900 ("Power") and
// 901 (no name); the player took it on 2024-03-05 at 10:00:45.
class PremiumToolTipTest : public TooltipFormsTest {
 protected:
  PremiumToolTipTest()
      : clock_(),
        texts_({64008, 64010, 64006, 174, 175, 176, 177}),
        names_(Kt::TSingleton<TableDataSeams>::Instance().effectNameNo) {
    texts_.Set(64009, L"left #TIME#");
    texts_.Set(64011, L"exp #VALUE#%");
    texts_.Set(64016, L"safes #VALUE#");
    texts_.Set(64018, L"max #VALUE#");
    texts_.Set(64024, L"remote#VALUE#");
    texts_.Set(64027, L"effect #TITLE#");
    EXPECT_TRUE(LoadTooltipDefStrings());
    // The hook sets a name number for every effect but returns true for 900 alone. Effect 901
    // therefore has to be dropped because of the result, not because the number is missing.
    Kt::TSingleton<TableDataSeams>::Instance().effectNameNo = [](int effectNo, int& nameNo) {
      nameNo = 600;
      return effectNo == 900;
    };
    CONT_DEF_PREMIUM_SERVICE services;
    CONT_DEF_PREMIUM_TYPE types;
    // The map key is 1 while the service number in the row is 3; the player takes the service by
    // 3.
    services[1] = PremiumServiceRowOf(3, 2, {11, 12, 13, 14, 15});
    // Each type row has its number, its kind and its values: 150 is shown as 1.5%, and kind 16
    // without values turns "remote#VALUE#" into plain "remote".
    types[11] = PremiumTypeRowOf(11, 1, {{1, 150}});
    types[12] = PremiumTypeRowOf(12, 6, {{4, 2}});
    types[13] = PremiumTypeRowOf(13, 8, {{2, 70}});
    types[14] = PremiumTypeRowOf(14, 16, {});
    types[15] = PremiumTypeRowOf(15, 14, {{10, 900}, {11, 901}});
    EXPECT_TRUE(Defs().Build(services, types));
    // Has to come before Set, since the two days are counted from the clock's time at that call.
    StartAt(5, 10, 0, 45);
    Kt::Stream none;
    EXPECT_EQ(player_.premium.Set(3, none), 0);
    services_.player = &player_;
    SetUIScriptServices(&services_);
  }
  ~PremiumToolTipTest() override {
    SetUIScriptServices(nullptr);
    Defs().Clear();
    // Puts back the function saved in names_; the hook is global and would otherwise answer for
    // later tests.
    Kt::TSingleton<TableDataSeams>::Instance().effectNameNo = names_;
  }

  static QdDefPremiumServiceMgr& Defs() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetPremiumServiceMgr(); }
  static void StartAt(uint16_t day, uint16_t hour, uint16_t minute, uint16_t second) {
    // SYSTEMTIME has the day of the week between month and day, which is the 0 here.
    const win32::SYSTEMTIME now{2024, 3, 0, day, hour, minute, second, 0};
    Kt::TSingleton<QdGameClock>::Instance().Begin(&now, &now);
  }
  static std::wstring ShownText() {
    // A missing window gives a fixed text, so a case can compare strings without testing for null.
    XUI::CXUI_Wnd* form = FindShownToolTip(L"ToolTip_Premium");
    return form != nullptr ? form->Text() : L"(closed)";
  }

  Kt::ManualClock clock_;  // the game clock stands still while a case runs
  TooltipTestTexts texts_;
  std::function<bool(int, int&)> names_;
  PremiumPlayer player_;
  TooltipTestPlayer services_;
};

TEST_F(PremiumToolTipTest, TheServiceItsTimeLeftInWholeMinutesAndItsBenefits) {
  const std::wstring benefits = L"\n\ntt64010\nexp 1.5%\nsafes 2\nmax 70\nremote\neffect Power\n";
  // The end is 2024-03-07 10:00, with the 45 seconds cut off. From 11:06 on the 5th that leaves 1
  // day, 22 hours and 54 minutes. At exactly 10:00:00 on the 7th the service already counts as
  // over.
  const struct {
    uint16_t day, hour, minute, second;
    std::wstring left;
  } cases[] = {
      {5, 10, 0, 45, L"2tt174 "},
      {5, 11, 6, 35, L"1tt174 22tt175 54tt176 "},  // no seconds: both ends are whole minutes
      {7, 10, 0, 0, L"tt64006"},
      {9, 0, 0, 0, L"tt64006"},
  };
  for (const auto& c : cases) {
    StartAt(c.day, c.hour, c.minute, c.second);
    CallPremiumToolTip(POINT2(3, 4));
    EXPECT_EQ(ShownText(), L"tt64008Service 3\n\nleft " + c.left + benefits) << c.day << " " << c.hour;
  }
}

TEST_F(PremiumToolTipTest, NothingOpensWithoutAPlayerOrADefinedService) {
  Kt::Stream none;
  // Taken while the definition still exists; clearing the definitions afterwards leaves a player
  // whose service can no longer be looked up.
  player_.premium.Set(3, none);
  Defs().Clear();
  CallPremiumToolTip(POINT2(3, 4));
  services_.player = nullptr;
  CallPremiumToolTip(POINT2(3, 4));
  // One check covers both calls, since a window opened by either of them would still be found.
  EXPECT_EQ(ShownText(), L"(closed)");
}

}  // namespace

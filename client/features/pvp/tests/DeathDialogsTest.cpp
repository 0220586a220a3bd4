// The death dialog that fits the ground, chosen on the whole ground
// attribute, and what the revival closes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/features/events/CommunityEvents.h"
#include "client/features/pvp/DeathDialogs.h"
#include "client/features/pvp/PvPInstall.h"
#include "client/net/ports/QdContentsBase.h"
#include "client/features/pvp/tests/PvPInstallScope.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/Records164To208.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

// The penalty window as the battle square's tests lay it out: layouts are
// kept per ID for the whole test program.
constexpr const char* kDeathLayouts = R"(<XUI>
<FORM ID="DeadDlg" W="10" H="10"/><FORM ID="FRM_DEAD_MISSION" W="10" H="10"/>
<FORM ID="FRM_BS_BATTLE_REBIRTHTIME" W="10" H="10"/><FORM ID="FRM_BS_DEATH_PENALTY" W="200" H="20"><ICON ID="BS_BuffIcon0" W="10" H="10"/>
  <ICON ID="BS_BuffIcon1" W="10" H="10"/><ICON ID="BS_BuffIcon3" W="10" H="10"/>
  <ICON ID="BS_BuffIcon7" W="10" H="10"/></FORM>
<FORM ID="FRM_DEAD_SG" W="10" H="10"/><FORM ID="FRM_SUPERGROUND_TIME_FAILED" W="10" H="10"/>
<FORM ID="FRM_PVP_RESPONSE" W="10" H="10"><ANI_BAR ID="BAR_TIMER" W="10" H="2"/></FORM>
<FORM ID="DeadDlg_NoRevive" W="100" H="50"><BUTTON ID="BTN_USE_COIN" W="20" H="10"/>
  <FORM ID="SFRM_COLOR" W="50" H="20"><FORM ID="SFR_SDW" W="50" H="20"/></FORM></FORM>
</XUI>)";

// Open and OpenAll both walk this array, so expected lists must name windows in this order for the
// vectors to compare equal. A window missing here goes unnoticed by the tests even if it is open.
const wchar_t* const kDeathWindows[] = {L"DeadDlg",          L"FRM_DEAD_MISSION", L"FRM_BS_BATTLE_REBIRTHTIME",
                                        L"FRM_BS_DEATH_PENALTY", L"FRM_DEAD_SG",  L"FRM_SUPERGROUND_TIME_FAILED",
                                        L"FRM_PVP_RESPONSE", L"DeadDlg_NoRevive"};

// Records what the dialogs ask of the running content. Constructing it is enough to make it the
// running one; no test registers it by hand.
class RebirthContent : public QdContentsBase {
 public:
  bool Update(float, float) override { return true; }
  bool CallRebirthUI() override {
    heard.push_back("rebirth window");
    return true;
  }
  // Keeps the value in the text, so a test sees both the call and its argument.
  void OnRebirth(int32_t iValue) override { heard.push_back("reborn " + std::to_string(iValue)); }
  std::vector<std::string> heard;
};

class DeathDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    static const bool bLoaded = Manager().Reader().ParseText(kDeathLayouts);
    ASSERT_TRUE(bLoaded);
  }
  // The window manager outlives the fixture, so windows left open here would appear in the next
  // test's Open.
  void TearDown() override {
    Manager().CloseAll();
    Manager().VDisplay();
  }
  static XUI::CXUI_Manager& Manager() { return XUI::CXUI_Manager::Instance(); }
  // The death windows open, in the layout's order.
  static std::vector<std::wstring> Open() {
    std::vector<std::wstring> kOpen;
    for (const wchar_t* pcId : kDeathWindows) {
      if (Manager().FindActive(pcId) != nullptr) kOpen.push_back(pcId);
    }
    return kOpen;
  }
  static void OpenAll() {
    for (const wchar_t* pcId : kDeathWindows) Manager().Call(pcId, false, L"");
  }
  // Closing is followed by a VDisplay pass, as after the other closes in these tests, so that the
  // next Open sees the result.
  static void CloseAll() {
    Manager().CloseAll();
    Manager().VDisplay();
  }

  // Held by pointer so that a test can drop the world midway. Tests choose the ground by writing
  // its attr.
  std::unique_ptr<FakeWorld> world = std::make_unique<FakeWorld>();
};

using Windows = std::vector<std::wstring>;

TEST_F(DeathDialogsTest, TheDeathDialogIsTheOneOfTheWholeGroundAttribute) {
  struct Case {
    int32_t ground;
    Windows opened;
  };
  // The value is compared as a whole and not bit by bit: 8192 opens the rebirth time window, yet
  // 8193, which is 8192 + 1, opens the ordinary DeadDlg. Grounds 3 and 35 open nothing because no
  // content is running, and 524288 opens nothing without a known event.
  const Case kCases[] = {
      {0, {L"DeadDlg"}},
      {1, {L"DeadDlg"}},
      {8193, {L"DeadDlg"}},
      {5, {L"FRM_DEAD_MISSION"}},
      {8192, {L"FRM_BS_BATTLE_REBIRTHTIME"}},
      {32769, {L"FRM_DEAD_SG"}},
      {32777, {L"FRM_DEAD_SG"}},
      {294913, {L"FRM_DEAD_SG"}},
      {294921, {L"FRM_DEAD_SG"}},
      {3, {}},
      {35, {}},
      {524288, {}},
  };
  for (const Case& c : kCases) {
    world->attr = (c.ground);
    OpenDeathDialog();
    EXPECT_EQ(Open(), c.opened) << c.ground;
    // Each case must start with no window open, or the previous dialog would be counted again.
    CloseAll();
  }
}

TEST_F(DeathDialogsTest, ASuperGroundsTimeOutLeavesNoDeathDialogUntilItCloses) {
  world->attr = (32769);
  // The failure window is already up when the death is handled, and while it is active the
  // ground's own dialog is held back.
  Manager().Call(L"FRM_SUPERGROUND_TIME_FAILED", false, L"");
  OpenDeathDialog();
  EXPECT_EQ(Open(), Windows{L"FRM_SUPERGROUND_TIME_FAILED"});
  Manager().Close(L"FRM_SUPERGROUND_TIME_FAILED");
  Manager().VDisplay();
  // The same ground and the same call now give FRM_DEAD_SG, so the open window alone made the
  // difference.
  OpenDeathDialog();
  EXPECT_EQ(Open(), Windows{L"FRM_DEAD_SG"});
}

TEST_F(DeathDialogsTest, TheContentGroundsAskTheRunningContent) {
  // Goes through opening and closing once with no running content, which both calls must tolerate.
  world->attr = (3);
  OpenDeathDialog();
  CloseDeathDialogs();
  RebirthContent kContent;
  for (int32_t iGround : {3, 35}) {
    world->attr = (iGround);
    OpenDeathDialog();
    CloseDeathDialogs();
  }
  // The order tells the two grounds apart. Ground 3 adds only a request for the window; ground 35
  // adds the second request and then the revival with value 0. Had closing on ground 3 reported a
  // revival, it would stand between the two requests.
  EXPECT_EQ(kContent.heard, (std::vector<std::string>{"rebirth window", "rebirth window", "reborn 0"}));
  EXPECT_TRUE(Open().empty());
}

// The event's own dialog opens only while the running event is in the
// table; the revival's general close takes it away.
TEST_F(DeathDialogsTest, ACommunityEventsGroundOpensItsDialogOnlyForAKnownEvent) {
  // The event number is a global shared with other tests. Only non-fatal checks run between
  // changing and restoring it, so a failed case still reaches the restore.
  const int32_t iSavedEvent = g_iCommunityEventNo;
  DefTables kTables;
  tagTblDefTable204 kRow;
  // The event number is both the row's key and the content of this field.
  kRow.f12[2] = 7;
  tabletest::At<204>(kTables).emplace(7, kRow);
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
  world->attr = (524288);
  const struct {
    int32_t event;
    Windows opened;
  } kCases[] = {{0, {}}, {8, {}}, {7, {L"DeadDlg_NoRevive"}}};
  // Event 0 and event 8 have no row in the table and open nothing; event 7 has one and gets the
  // dialog.
  for (const auto& c : kCases) {
    g_iCommunityEventNo = c.event;
    OpenDeathDialog();
    EXPECT_EQ(Open(), c.opened) << c.event;
    CloseAll();
  }
  g_iCommunityEventNo = iSavedEvent;
  // Empties the shared tables so that the event row does not reach later tests.
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
}

TEST_F(DeathDialogsTest, TheRevivalClosesWhatTheGroundsDeathOpened) {
  struct Case {
    int32_t ground;
    Windows left;
  };
  const Windows kAll(std::begin(kDeathWindows), std::end(kDeathWindows));
  // Lists what remains, so the windows closed are those absent from each row: none on 0,
  // FRM_PVP_RESPONSE on 3, FRM_DEAD_MISSION on 5, the rebirth time and the penalty on 8192, and
  // FRM_DEAD_SG with the time-out window on 294921.
  const Case kCases[] = {
      {0, kAll},
      {3, {L"DeadDlg", L"FRM_DEAD_MISSION", L"FRM_BS_BATTLE_REBIRTHTIME", L"FRM_BS_DEATH_PENALTY", L"FRM_DEAD_SG",
           L"FRM_SUPERGROUND_TIME_FAILED", L"DeadDlg_NoRevive"}},
      {5, {L"DeadDlg", L"FRM_BS_BATTLE_REBIRTHTIME", L"FRM_BS_DEATH_PENALTY", L"FRM_DEAD_SG",
           L"FRM_SUPERGROUND_TIME_FAILED", L"FRM_PVP_RESPONSE", L"DeadDlg_NoRevive"}},
      {8192, {L"DeadDlg", L"FRM_DEAD_MISSION", L"FRM_DEAD_SG", L"FRM_SUPERGROUND_TIME_FAILED", L"FRM_PVP_RESPONSE",
              L"DeadDlg_NoRevive"}},
      {294921, {L"DeadDlg", L"FRM_DEAD_MISSION", L"FRM_BS_BATTLE_REBIRTHTIME", L"FRM_BS_DEATH_PENALTY",
                L"FRM_PVP_RESPONSE", L"DeadDlg_NoRevive"}},
  };
  for (const Case& c : kCases) {
    world->attr = (c.ground);
    // Every window is opened regardless of the ground, so closing one too many shows up as clearly
    // as closing one too few.
    OpenAll();
    CloseDeathDialogs();
    Manager().VDisplay();
    EXPECT_EQ(Open(), c.left) << c.ground;
    CloseAll();
  }
}

TEST_F(DeathDialogsTest, WithoutAWorldNothingOpensOrCloses) {
  // Without a world there is no ground attribute to choose by, so both calls must return without
  // touching any window.
  world.reset();
  OpenDeathDialog();
  EXPECT_TRUE(Open().empty());
  // Opened directly, since OpenDeathDialog does nothing here; it must survive the close below.
  Manager().Call(L"FRM_DEAD_MISSION", false, L"");
  CloseDeathDialogs();
  Manager().VDisplay();
  EXPECT_EQ(Open(), Windows{L"FRM_DEAD_MISSION"});
}

// The program's pilot opens the dialog through the installed hook.
TEST_F(DeathDialogsTest, ThePilotsDeathDialogIsTheGroundsDeathDialog) {
  // Must be constructed before InstallPvP sets the hooks, and it stays alive until the test ends.
  const PvPInstallScope kScope;
  InstallPvP();
  // Stops the test if the hook is unset, because the next line calls it.
  ASSERT_TRUE(ActorServices::Get().openDeadDialog);
  ActorServices::Get().openDeadDialog();
  // No ground is set here; the fresh FakeWorld's own attribute leads to the ordinary dialog.
  EXPECT_EQ(Open(), Windows{L"DeadDlg"});
}

}  // namespace

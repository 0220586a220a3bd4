/*
 * Runs the clean-up after a lost connection against the program's own singletons and checks what
 * is left behind. The fixture registers the network's script functions, then puts recorders in
 * place of the message-box scripts, so a test reads what the player would have seen from one
 * string of calls. The reset registry gets callbacks that note their slot's name, which shows the
 * order the parts are cleared in. The network object carries a log-in that a real loss empties and
 * a channel change keeps. All of this state is global, so TearDown has to undo it before the next
 * test. The last test needs no fixture and checks only the date and time text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdFollowTarget.h"
#include "client/app/QdResetRegistry.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/features/gamewindows/lwNet.h"
#include "base/util/Clock.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/world/QdWorld.h"
#include "client/world/camera/QdCameraMan.h"
#include "engine/scene/NiCamera.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

class DisconnectFlushTest : public friendtest::FriendTest {
 protected:
  void SetUp() override {
    FriendTest::SetUp();
    QdScripting::Configure(QdScriptSettings());
    ASSERT_TRUE(QdScripting::Init());
    {
      // The guard lives only for this block, so the script state is released before the scripts
      // below run.
      QdScriptState::Lock kGuard(QdScriptState::Instance());
      lwNet::RegisterNetScriptFunctions(kGuard.GetState());
    }
    // From here on a call to one of these four names is only written down with its arguments in
    // the script global "calls", for example "CommonMsgBox(Bye,true)".
    ASSERT_EQ(friendtest::RunScript(friendtest::RecordCallsChunk(
                  {"OnDisconnectFlush", "CommonMsgBoxByTextTable", "CommonMsgBox", "QuitMsgBox_ZV"})),
              "");
    texts.SetText(lwNet::kLostConnectionText, L"Lost");
    g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH);
    // Planted so that a test can tell a cleared log-in from a kept one: a lost connection must
    // leave the account empty, a channel change must leave both values as they are.
    g_kNetwork.SetAccountID(L"acct");
    g_kNetwork.SetPassword(L"s3cret");
  }
  void TearDown() override {
    // The slot callbacks hold the fixture's this pointer, so they must leave the registry before
    // the fixture is destroyed.
    QdResetRegistry::Instance().Clear();
    g_kDisconnectMessage.clear();
    g_bQuietDisconnect = false;
    g_kNowGroundKey.Clear();
    // A re-login still waiting runs now, so none is left for the next test.
    lwNet::UpdateRelogin(Kt::TimeGetTime() + 1000);
    // Comes after the forced re-login above, which still works from the account and password kept
    // here.
    g_kNetwork.Clear();
    QdScripting::Terminate();
    FriendTest::TearDown();
  }

  static std::string Calls() { return friendtest::ScriptGlobal("calls"); }

  // The local player's pilot and unit, GUID 1...
  static QdPlayer* AddLocalPlayer() {
    auto* pkPilot = new QdPilot;
    pkPilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_PLAYER, friendtest::GuidOf(L'1')));
    // The global is set to 1 for the insert alone and put back at once, so code that runs later
    // sees the value it had before.
    const int32_t iThreads = g_iUseAddUnitThread;
    g_iUseAddUnitThread = 1;
    const bool bInserted = QdPilotMan::Get().InsertPilot(friendtest::GuidOf(L'1'), pkPilot);
    g_iUseAddUnitThread = iThreads;
    // Null tells the caller that the pilot was not inserted or not accepted as the player's; the
    // cast below also gives null when the unit is not a QdPlayer. The test asserts on the result
    // before using it.
    if (!bInserted || !QdPilotMan::Get().SetPlayerPilot(friendtest::GuidOf(L'1'))) return nullptr;
    return dynamic_cast<QdPlayer*>(pkPilot->GetUnit());
  }
  // Undoes AddLocalPlayer in reverse: first nobody is the player any more, then the pilot goes,
  // then the object manager flushes what was released. A test that added the player has to call
  // this itself, as TearDown does not.
  static void RemoveLocalPlayer() {
    QdPilotMan::Get().ClearPlayer();
    QdPilotMan::Get().RemovePilot(friendtest::GuidOf(L'1'));
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
  }

  // Each slot writes its name into the order when it runs.
  void RecordEverySlot() {
    for (int32_t i = 0; i < QdResetRegistry::SLOT_COUNT; ++i) {
      const auto eSlot = static_cast<QdResetRegistry::Slot>(i);
      // The slot is captured by value, so each callback keeps its own; by reference they would all
      // refer to a loop variable that is gone when they run.
      QdResetRegistry::Instance().Add(eSlot, [this, eSlot] { order.emplace_back(QdResetRegistry::NameOf(eSlot)); });
    }
  }

  std::vector<std::string> order;
};

TEST_F(DisconnectFlushTest, ThePartsForgetInOrderAndTheLostConnectionIsShown) {
  RecordEverySlot();
  QdFollowTarget::Set(friendtest::GuidOf(L'5'));
  // True because 7 differs from the 0 of a cleared key; the flush must bring the number back to 0.
  ASSERT_TRUE(lwNet::SetNowGroundkey(7, friendtest::GuidOf(L'6')));
  g_bSwitchDisconnected = true;
  lwNet::OnDisconnectFlush();
  // The expected order is simply the enum's order, so a slot added to the enum is covered without
  // a change here.
  std::vector<std::string> kExpected;
  for (int32_t i = 0; i < QdResetRegistry::SLOT_COUNT; ++i)
    kExpected.emplace_back(QdResetRegistry::NameOf(static_cast<QdResetRegistry::Slot>(i)));
  EXPECT_EQ(order, kExpected);
  EXPECT_FALSE(g_bSwitchDisconnected);
  EXPECT_FALSE(QdFollowTarget::IsSet());
  EXPECT_EQ(g_kNowGroundKey.iIndex, 0);
  EXPECT_EQ(g_kNetwork.GetAccountID(), L"") << "the log-in state is cleared";
  // The script hook gets true for a real loss; the channel change further down passes false and
  // shows no box.
  EXPECT_EQ(Calls(), "OnDisconnectFlush(true)CommonMsgBoxByTextTable(18996,true)");
  EXPECT_FALSE(lwNet::IsReloginPending());
}

TEST_F(DisconnectFlushTest, AQuietDisconnectShowsOnlyAPendingMessage) {
  EXPECT_TRUE(lwNet::DisconnectFromServer(true));
  g_kDisconnectMessage = L"Bye";
  // The quiet flag holds back the generic box 18996, yet the pending message is still shown. Both
  // are used up by this one flush.
  lwNet::OnDisconnectFlush();
  EXPECT_EQ(Calls(), "OnDisconnectFlush(true)CommonMsgBox(Bye,true)");
  EXPECT_TRUE(g_kDisconnectMessage.empty());
  EXPECT_FALSE(g_bQuietDisconnect);
  // Empties the log so that the second flush is seen alone; with the flag and the message gone it
  // takes the generic path.
  ASSERT_EQ(friendtest::RunScript("calls = ''"), "");
  lwNet::OnDisconnectFlush();
  EXPECT_EQ(Calls(), "OnDisconnectFlush(true)CommonMsgBoxByTextTable(18996,true)") << "quiet once";
}

// A channel change keeps the log-in state: no box, and 100 ms later the
// client logs in again with what the network kept.
TEST_F(DisconnectFlushTest, AChannelChangeLogsInAgainAfterAHundredMilliseconds) {
  RecordEverySlot();
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_CHANNEL_CHANGE);
  g_kNetwork.SetLoginServerAddress(L"");
  lwNet::OnDisconnectFlush();
  EXPECT_EQ(Calls(), "OnDisconnectFlush(false)");
  // The first test sees every slot run to the end of the enum; here the run stops after this one.
  EXPECT_EQ(order.back(), "INVENTORY_UTILITIES") << "the realm list stays";
  ASSERT_TRUE(lwNet::IsReloginPending());
  EXPECT_EQ(g_kNetwork.GetAccountID(), L"acct");
  EXPECT_EQ(g_kNetwork.GetPassword(), L"s3cret");
}

TEST_F(DisconnectFlushTest, TheReloginWaitsItsHundredMilliseconds) {
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_CHANNEL_CHANGE);
  lwNet::OnDisconnectFlush();
  ASSERT_TRUE(lwNet::IsReloginPending());
  // Half of the 100 ms delay, so the re-login must still wait.
  lwNet::UpdateRelogin(Kt::TimeGetTime() + 50);
  EXPECT_TRUE(lwNet::IsReloginPending());
  // The clock is read again and is not earlier than at the flush, so adding the full delay reaches
  // the due time even if no millisecond has passed. Exactly 100 ms therefore already counts as
  // due.
  lwNet::UpdateRelogin(Kt::TimeGetTime() + lwNet::kReloginDelayMs);
  EXPECT_FALSE(lwNet::IsReloginPending());
  EXPECT_EQ(g_kNetwork.GetPassword(), L"s3cret") << "the log-in took the network's own";
}

TEST_F(DisconnectFlushTest, TheGroundKeyTakesTheGuidAlwaysAndTheNumberOnChange) {
  EXPECT_TRUE(lwNet::SetNowGroundkey(5, friendtest::GuidOf(L'1')));
  // The same number 5 again gives false, but the new GUID is stored all the same.
  EXPECT_FALSE(lwNet::SetNowGroundkey(5, friendtest::GuidOf(L'2')));
  EXPECT_EQ(g_kNowGroundKey.kGuid, friendtest::GuidOf(L'2'));
  // The number is read before it is changed, so "no" holds the old 5 while the key ends at 6.
  ASSERT_EQ(friendtest::RunScript("no = GetNowGroundNo() changed = tostring(SetNowGroundkey(0, 6, GetNowGroundGuid()))"), "");
  EXPECT_EQ(friendtest::ScriptGlobal("no"), "5");
  EXPECT_EQ(friendtest::ScriptGlobal("changed"), "true");
  EXPECT_EQ(g_kNowGroundKey.iIndex, 6);
}

// Back to the character selection: nothing without a world; the realm
// the player is on becomes the selected one, and with the map's definition
// the switch session gets the request on the player's channel, from an
// instanced ground (any bit of 0x10001, 0x20000, 0x80000) on the channel the
// player's unit keeps of its recent map, with no character to take up
// again. The camera's shake stops.
TEST_F(DisconnectFlushTest, ViewSelectCharacterAsksTheSwitchForTheSelection) {
  g_kNetwork.SetConnectedRealm(2);
  g_kNetwork.SetConnectedChannel(3);
  // The selected values differ from the connected ones, so a copy shows: the realm goes from 9 to
  // 2, while the selected channel stays 9.
  g_kNetwork.SetSelectedRealm(9);
  g_kNetwork.SetSelectedChannel(9);
  ASSERT_EQ(friendtest::RunScript("ViewSelectCharacter()"), "");
  EXPECT_TRUE(friendtest::Sent().empty());
  EXPECT_EQ(g_kNetwork.GetSelectedRealm(), 9) << "no world";
  QdWorld kWorld;
  kWorld.SetMapNo(12);
  ASSERT_EQ(friendtest::RunScript("ViewSelectCharacter()"), "");
  EXPECT_TRUE(friendtest::Sent().empty()) << "the map has no definition";
  EXPECT_EQ(g_kNetwork.GetSelectedRealm(), 2);
  EXPECT_EQ(g_kNetwork.GetSelectedChannel(), 9);
  NiPointer<NiCamera> spCamera = new NiCamera;
  kWorld.GetCameraMan().SetCamera(spCamera);
  QdPlayer* pkPlayer = AddLocalPlayer();
  ASSERT_NE(pkPlayer, nullptr);
  // Unlike the connected channel 3, so the request's bytes show which of the two was taken.
  pkPlayer->SetRecentChannel(5);
  // The request is 3, realm 2 and the channel, each as two bytes with the low one first, then a
  // zero byte. 0x1 and 0x10000 stand alone because either bit of 0x10001 is enough; 0x2 and
  // 0x40000 lie outside the masks and keep channel 3 and the character.
  const struct {
    int32_t iAttr;
    const char* pcRequest;
    bool bKeepsCharacter;
  } kCases[] = {
      {0x2, "03 00 02 00 03 00 00", true},       {0x1, "03 00 02 00 05 00 00", false},
      {0x10000, "03 00 02 00 05 00 00", false},
      {0x20000, "03 00 02 00 05 00 00", false},  {0x80000, "03 00 02 00 05 00 00", false},
      {0x40000, "03 00 02 00 03 00 00", true},
  };
  for (const auto& kCase : kCases) {
    DefTables kTables;
    tagTblDefMap kRow;
    kRow.mapNo = 12;
    // The attribute bits the function tests; the row is found through map number 12, the one set
    // on the world.
    kRow.f2[1] = kCase.iAttr;
    tabletest::At<16>(kTables).emplace(tagTBL_KEY<int>(12), kRow);
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
    // Emptied each round, so the comparison below also proves that exactly one request was sent.
    friendtest::Sent().clear();
    g_kNetwork.SetCharacterGuid(friendtest::GuidOf(L'4'));
    kWorld.GetCameraMan().StartQuake(1.0f, 2.0f);
    kWorld.GetCameraMan().Update(0.1f);
    ASSERT_EQ(friendtest::RunScript("ViewSelectCharacter()"), "");
    EXPECT_EQ(friendtest::Sent(), std::vector<vtest::Bytes>{vtest::HexBytes(kCase.pcRequest)}) << kCase.iAttr;
    EXPECT_EQ(g_kNetwork.GetCharacterGuid().IsNotNull(), kCase.bKeepsCharacter) << kCase.iAttr;
    EXPECT_FALSE(kWorld.GetCameraMan().IsQuakeActive()) << kCase.iAttr;
  }
  RemoveLocalPlayer();
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
}

}  // namespace

namespace {

// One-digit values are chosen on purpose: month 12 and day 3 must give "12-03", and 7:05:09 must
// give "07:05:09". The blank between the parts appears only when both are shown.
TEST(DisplayTimeTest, TheDateAndTheTimeAsAsked) {
  win32::SYSTEMTIME kTime{};
  kTime.wYear = 2026;
  kTime.wMonth = 12;
  kTime.wDay = 3;
  kTime.wHour = 7;
  kTime.wMinute = 5;
  kTime.wSecond = 9;
  struct Case {
    bool bNoTime;
    bool bNoDate;
    const wchar_t* pcText;
  };
  const Case kCases[] = {{false, false, L"2026-12-03 07:05:09"},
                         {false, true, L"07:05:09"},
                         {true, false, L"2026-12-03"},
                         {true, true, L""}};
  for (const Case& kCase : kCases)
    EXPECT_EQ(lwNet::TimeText(kTime, kCase.bNoTime, kCase.bNoDate), kCase.pcText) << kCase.bNoTime << kCase.bNoDate;
}

}  // namespace

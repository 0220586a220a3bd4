// The super ground's state from the map-entry notice through the program's
// port, and its three notices through the installed receiver.
#include "client/features/grounds/SuperGroundProgress.h"

#include <gtest/gtest.h>

#include "base/text/Stream.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdXmlObjectFactory.h"
#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/grounds/GroundsInstall.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/ISuperGroundPort.h"
#include "client/script/QdScripting.h"
#include "client/script/QdTextLookup.h"
#include "client/script/tests/ScriptChunk.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "testing/Fixture.h"
#include "xui/tests/XuiFixture.h"

namespace {

// Feeds hand-built packets to the super ground port and the boss receiver and checks the resulting
// state, the windows opened and the script functions called. InstallGrounds puts the port and the
// receiver in place, then scripting starts and Lua stubs are defined that append their name and
// arguments to one global text. Comparing that text checks the order of the calls as well as their
// values. The state is shared by the whole program, so TearDown clears it.
class SuperGroundProgressTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(R"(<XUI><FORM ID="FRM_SUPER_GND_TITLE" W="10" H="10"/>
                         <FORM ID="FRM_SUPER_GROUND_NAME" W="10" H="10"/></XUI>)"));
    InstallGrounds();
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    ASSERT_TRUE(QdScripting::Init());
    // Defined after Init, in the state it has made ready. Each entry ends in a space, which keeps
    // calls that follow one another apart, as in "timer30 close ".
    Run("calls = '' "
        "function Call_SuperGroundFloor(g, f, z) calls = calls .. 'floor' .. g .. ',' .. f .. ',' .. z .. ' ' end "
        "function CallSuperGroundBossTimer(t) calls = calls .. 'timer' .. t .. ' ' end "
        "function CloseSuperGroundBossTimer() calls = calls .. 'close ' end "
        "function CallSuperGroundFailedUI() calls = calls .. 'failed ' end");
  }
  void TearDown() override {
    QdScripting::Terminate();
    QdClientUIScriptServices::InstallSuperGroundFloorCheck(nullptr);
    QdXmlObjectFactory::Instance() = factory;
    SuperGroundProgress::ClearSuperGroundState();
    XuiTest::TearDown();
  }
  static void Run(const std::string& chunk) { scripttest::RunChunk(chunk); }
  static std::string Calls() { return scripttest::GlobalText("calls"); }
  // Builds a stream from hex text; an empty text gives a packet without a body.
  static Kt::Stream Packet(const std::string& hex) {
    const vtest::Bytes bytes = vtest::HexBytes(hex);
    Kt::Stream packet;
    packet.Push(bytes.data(), bytes.size());
    return packet;
  }

  ProgramInstallScope installed;
  // Copied while the fixture is constructed, so before InstallGrounds runs in SetUp. TearDown
  // assigns it back to undo whatever was added.
  const QdXmlObjectFactory factory = QdXmlObjectFactory::Instance();
};

TEST_F(SuperGroundProgressTest, ArrivingShowsTheFloorCountedFromOne) {
  ASSERT_NE(Ports().superGround, nullptr);
  // Super ground 7, mode 2, floor 0, 12 monsters, 5 floors.
  Kt::Stream state = Packet("07 00 00 00 02 00 00 00 00 00 00 00 0C 00 00 00 05 00 00 00");
  ASSERT_TRUE(Ports().superGround->RecvSuperGroundState(state));
  const SSuperGroundState& now = SuperGroundProgress::State();
  // The packet counts floors from 0 and the state from 1, so the 0 sent becomes floor 1, also in
  // the script call below.
  EXPECT_EQ(now.iFloor, 1);
  EXPECT_EQ(now.uiFloorCount, 5u);
  EXPECT_EQ(now.iRemainMonsterCount, 12);
  EXPECT_EQ(Calls(), "floor7,1,0 ");
  EXPECT_NE(manager->FindActive(L"FRM_SUPER_GND_TITLE"), nullptr);
  ASSERT_NE(manager->FindActive(L"FRM_SUPER_GROUND_NAME"), nullptr);
  EXPECT_EQ(manager->FindActive(L"FRM_SUPER_GROUND_NAME")->AliveTime(), 5000u);

  // Holds two of the five numbers and starts with ground 8. The state still says 7 afterwards, so
  // nothing is taken over until the whole notice has been read.
  Kt::Stream cut = Packet("08 00 00 00 02 00 00 00");
  EXPECT_FALSE(Ports().superGround->RecvSuperGroundState(cut));
  EXPECT_EQ(SuperGroundProgress::State().iSuperGroundNo, 7) << "a notice cut short changes nothing";
  Ports().superGround->ClearSuperGroundState();
  EXPECT_EQ(SuperGroundProgress::State().iFloor, 0);
}

TEST_F(SuperGroundProgressTest, TheNoticesCountMonstersAndDriveTheBossTimer) {
  const PacketReceiver receiver = Ports().Receiver(EPacketReceiver::SuperGroundBoss);
  ASSERT_NE(receiver, nullptr);
  Kt::Stream monsters = Packet("03 00 00 00");
  receiver(18101, monsters);
  EXPECT_EQ(SuperGroundProgress::State().iRemainMonsterCount, 3);
  Kt::Stream timer = Packet("1E 00 00 00");
  receiver(18102, timer);
  // 1E is 30 and starts the timer, while a value of 0 closes it and does not start one at zero.
  Kt::Stream stop = Packet("00 00 00 00");
  receiver(18102, stop);
  Kt::Stream failed = Packet("");
  // The failure notice closes the timer before it shows the failure, hence the second "close" in
  // the calls.
  receiver(18103, failed);
  EXPECT_EQ(Calls(), "timer30 close close failed ");
  // The script function reads the same state the notice wrote.
  Run("assert(GetSG_RemainMonsterCount() == 3)");
}

// The warnings the item-use check gives.
class WarnRecorder : public QdUIScriptServices {
 public:
  void AddWarnData(const std::wstring& text, int32_t, int32_t) override { warnings.push_back(text); }
  std::vector<std::wstring> warnings;
};

TEST_F(SuperGroundProgressTest, AFloorMoveStaysWithinTheFloors) {
  WarnRecorder warned;
  QdTextLookup texts;
  texts.SetText(799226, L"no floor");
  g_pkTT = &texts;
  SetUIScriptServices(&warned);
  // The destructor also runs when an assertion ends the test early. Being declared after the
  // recorder and the texts, it runs before they are destroyed, so neither global is left pointing
  // at a dead object.
  struct Restore {
    ~Restore() {
      SetUIScriptServices(nullptr);
      g_pkTT = nullptr;
    }
  } restore;
  // Floor 4 of the packet: the fifth and last of 5.
  Kt::Stream state = Packet("07 00 00 00 02 00 00 00 04 00 00 00 0C 00 00 00 05 00 00 00");
  ASSERT_TRUE(Ports().superGround->RecvSuperGroundState(state));
  // From floor 5 of 5: 1 would give 6 and is refused, -4 gives 1, the lowest floor, -5 gives 0 and
  // is refused, and 0 stays where it is. INT32_MIN lands far below floor 1.
  const std::pair<int32_t, bool> cases[] = {{1, false}, {-4, true}, {-5, false}, {0, true}, {INT32_MIN, false}};
  for (const auto& [delta, allowed] : cases) {
    EXPECT_EQ(SuperGroundProgress::CanMoveSuperGroundFloor(delta), allowed) << delta;
  }
  // One warning for each of the three refused moves and none for the two allowed ones.
  EXPECT_EQ(warned.warnings, std::vector<std::wstring>(3, L"no floor"));
  // The program's item-use check asks the same.
  QdClientUIScriptServices services;
  // Comes after the warnings are compared, so a warning from this refusal is not counted. From
  // floor 5 a step up leaves the range and a step down gives 4.
  EXPECT_FALSE(services.CanMoveSuperGroundFloor(1));
  EXPECT_TRUE(services.CanMoveSuperGroundFloor(-1));
}

}  // namespace

// The blessing request of an Ixtorvak NPC: sent only for an NPC whose
// placement gives an effect the client knows; a null NPC is told in the
// chat log, and no player sends nothing.
#include "client/features/grounds/IxtorvakBless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/gamewindows/lwNet.h"
#include "client/features/pvp/tests/ReportRecorder.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "client/world/objects/QdWorldNpcMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/units/tests/FakeUnit.h"
#include "testing/Fixture.h"

namespace {

// Drives ReqIxtorvakBless with a replaced packet sender and checks the bytes that come out. The
// fixture swaps in its own sender, network flags, pilot registry, report port, NPC placements and
// effect table, which are all process-wide, and undoes or clears them afterwards. A request that
// goes through ends in CaptureBless, which appends the packet to one shared list; one for a null
// NPC ends in the report recorder instead. The list outlives a test, so SetUp empties it first.
std::vector<vtest::Bytes>& BlessSent() {
  static std::vector<vtest::Bytes> s_kSent;
  return s_kSent;
}

// Copies the bytes out of the stream, so a test can compare them after the send has returned.
bool CaptureBless(const Tesk::SESSION_KEY&, const Kt::Stream& packet) {
  BlessSent().emplace_back(packet.Data().begin(), packet.Data().end());
  return true;
}

// 01020304-0506-0708-090A-0B0C0D0E0F10 gives effect 700, which the client
// knows; ...0F11 gives effect 701, which it does not.
constexpr const char* kBlessingNpc = "01020304-0506-0708-090A-0B0C0D0E0F10";
constexpr const char* kStrangeNpc = "01020304-0506-0708-090A-0B0C0D0E0F11";

class IxtorvakBlessTest : public testing::Test {
 protected:
  void SetUp() override {
    QdClientNetwork::SetSender(&CaptureBless);
    savedFlags = g_kNetwork.GetFlags();
    g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH);
    BlessSent().clear();
    savedGround = g_kNowGroundKey;
    // With the key cleared, the first two tests need not name a ground; the ground test sets its
    // own key for each case.
    g_kNowGroundKey.Clear();
    pilot.unit = &player;
    registry.pilot = &pilot;
    savedRegistry = IPilotRegistry::GetCurrent();
    IPilotRegistry::SetCurrent(&registry);
    Ports().report = &report;
    // The whole manager is copied, because the calls below add to the singleton itself; TearDown
    // assigns the copy back.
    savedNpcs = Npcs();
    AddNpc(kBlessingNpc, 700);
    AddNpc(kStrangeNpc, 701);
    ASSERT_TRUE(Npcs().AddWorld("w_ixtorvak_test", 3));
    tagTBL_DEF_EFFECT row;
    // Only effect 700 gets a row, with its first ability slot pointing at ability row 700. Effect
    // 701 gets none, which is what makes the second NPC's effect unknown.
    row.f1[0] = 700;
    row.abilRows[0] = 700;
    effects[tagTBL_KEY<int>(700)] = row;
    abils[tagTBL_KEY<int>(700)] = AbilRowOf<tagTBL_DEF_EFFECTABIL>(700, {{50001, 1}});
    ASSERT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().Build(effects, abils));
  }
  void TearDown() override {
    Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().Clear();
    Npcs() = savedNpcs;
    // The recorder and the registry are members of the fixture, so the global pointers to them
    // have to be withdrawn before the fixture is destroyed.
    Ports().report = nullptr;
    IPilotRegistry::SetCurrent(savedRegistry);
    g_kNetwork.SetFlags(savedFlags);
    QdClientNetwork::SetSender(nullptr);
    g_kNowGroundKey = savedGround;
  }
  static QdWorldNpcMgr& Npcs() { return Kt::TSingleton<QdWorldNpcMgr>::Instance(); }
  // A failed assertion in here ends only this helper; SetUp goes on with its next line.
  static void AddNpc(const char* pcGuid, int32_t iEffect) {
    tagNpcPlacement kNpc;
    kNpc.kGuid.Set(std::string(pcGuid));
    kNpc.iNameNo = 1;
    kNpc.iGiveEffectNo = iEffect;
    ASSERT_TRUE(Npcs().AddNpc(kNpc));
  }

  FakeUnit player;
  actiontest::PlayerPilot pilot;
  actiontest::PlayerRegistry registry;
  IPilotRegistry* savedRegistry = nullptr;
  ReportRecorder report;
  QdWorldNpcMgr savedNpcs;
  CEffectDefMgr::CONT_ROW effects;
  CEffectDefMgr::CONT_ABIL_ROW abils;
  uint8_t savedFlags = 0;
  SIndexGuid savedGround;
};

TEST_F(IxtorvakBlessTest, OnlyAnNpcGivingAKnownEffectIsAskedForItsBlessing) {
  ReqIxtorvakBless(Kt::GUID(std::string(kStrangeNpc)));
  // This GUID was never placed, while the one above is placed but gives effect 701, so the two
  // calls are refused for different reasons.
  ReqIxtorvakBless(Kt::GUID(std::string("01020304-0506-0708-090A-0B0C0D0E0F12")));
  EXPECT_TRUE(BlessSent().empty()) << "an unknown effect, an NPC of no map";
  ReqIxtorvakBless(Kt::GUID(std::string(kBlessingNpc)));
  // 19042 (62 4A), the NPC's GUID as it travels.
  ASSERT_EQ(BlessSent().size(), 1u);
  // The low byte comes first in the opcode and in the first three GUID groups: 19042 is 4A62 in
  // hex and travels as 62 4A, 01020304 as 04 03 02 01. The last eight bytes keep their written
  // order.
  EXPECT_EQ(BlessSent()[0], vtest::HexBytes("62 4A 04 03 02 01 06 05 08 07 09 0A 0B 0C 0D 0E 0F 10"));
  EXPECT_TRUE(report.lines.empty());
}

TEST_F(IxtorvakBlessTest, ANullNpcIsToldInTheChatLogAndNoPlayerSendsNothing) {
  ReqIxtorvakBless(Kt::GUID());
  EXPECT_EQ(report.lines, std::vector<std::wstring>{L"11 #527"});
  // The registry stays installed but hands out no pilot. The NPC asked for next is the valid one,
  // so the lack of a player is the only reason nothing is sent.
  registry.pilot = nullptr;
  ReqIxtorvakBless(Kt::GUID(std::string(kBlessingNpc)));
  EXPECT_TRUE(BlessSent().empty());
}

// The NPC is looked for on the ground of the server's ground key (the NPCs
// stand on map 3), not on the map a world loaded.
TEST_F(IxtorvakBlessTest, TheNpcIsLookedForOnTheCurrentGround) {
  struct Case {
    int32_t iGround;
    size_t uSent;
  };
  // Ground 4 hides the NPC of map 3 and ground 3 finds it. A ground number of 0 does not rule it
  // out either, so that case sends one packet too.
  for (const Case& kCase : {Case{4, 0u}, Case{3, 1u}, Case{0, 1u}}) {
    // Without this the count would run on, and the ground 0 case would see two packets.
    BlessSent().clear();
    g_kNowGroundKey.Set(kCase.iGround, Kt::GUID());
    ReqIxtorvakBless(Kt::GUID(std::string(kBlessingNpc)));
    EXPECT_EQ(BlessSent().size(), kCase.uSent) << "ground " << kCase.iGround;
  }
}

}  // namespace

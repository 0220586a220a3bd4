// Unit notifications: revival, ability changes, the player's ability maps,
// the map's owner, state and start script.
#include <string>

#include "client/net/tests/DispatchTestSupport.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using nettest::FilledGuid;
using nettest::PutGuid;

// Builds the body as a 16-byte GUID, the mode, a one-byte count and then six bytes for each
// change. The count is cut to eight bits, so a list must stay within 255 entries to match it.
vtest::Bytes AbilChanges(uint8_t guid, uint8_t mode, std::initializer_list<std::pair<uint16_t, int32_t>> changes) {
  vtest::Bytes body;
  PutGuid(body, FilledGuid(guid));
  body.push_back(mode);
  body.push_back(static_cast<uint8_t>(changes.size()));
  for (const auto& [type, value] : changes) {
    vtest::PutU16(body, type);
    vtest::PutU32(body, static_cast<uint32_t>(value));
  }
  return body;
}

class UnitCasesTest : public nettest::DispatchTest {
 protected:
  // GUID 2 gets a unit, a pilot and an actor, while the player's GUID 1 gets no pilot. Tests that
  // need the player's pilot register one themselves, and the revival test relies on its absence.
  void SetUp() override {
    DispatchTest::SetUp();
    AddPilot(unit_, pilot_, actor_, FilledGuid(2));
    ports.playerGuid = FilledGuid(1);
  }

  // Declared before pilot_, which takes its address, so the unit is built first and outlives the
  // pilot.
  nettest::TestUnit unit_{UT_MONSTER};
  nettest::FakePilot pilot_{ports.log, FilledGuid(2), &unit_};
  nettest::FakeActor actor_{ports.log, "mob", FilledGuid(2)};
};

TEST_F(UnitCasesTest, AbilChangesOfAUnitNotYetBuiltAreKeptOrItsDeathTakesItOffTheQueue) {
  Dispatch(12419, AbilChanges(9, 1, {{7001, 5}, {105, 3}}));
  EXPECT_EQ(ports.Log(), "buffer(09,12419)");
  ports.log.clear();
  // A value of 0 for type 101 is the death. It comes first so that the record for 105 is left
  // over: two bytes before the body, 16 for the GUID, mode, count and one six-byte record make 26.
  Dispatch(12419, AbilChanges(9, 1, {{101, 0}, {105, 3}}));
  EXPECT_EQ(ReadPosition(), 26u) << "the records after the death are not read";
  EXPECT_EQ(ports.Log(), "buffernotunittype(09,1,HandlePacket)");
  ports.log.clear();
  Dispatch(12419, AbilChanges(9, 1, {}));
  EXPECT_EQ(ports.Log(), "buffer(09,12419)") << "no record still keeps the packet";
}

TEST_F(UnitCasesTest, AbilChangesOfAPilotGoThroughTheChangeAndTheAchievementEntry) {
  Dispatch(12419, AbilChanges(2, 1, {{6339, 4}}));
  EXPECT_EQ(ports.Log(), "pilot.setabil(6339,4) | mob.state(4) | achievementry(6339)");
}

TEST_F(UnitCasesTest, OwnPointRisesBlinkTheirButtons) {
  RecordScripts({"SetStatusBtnBlink", "SetSkillIconBlink_InMainUI"});
  nettest::TestUnit player;
  player.SetID(FilledGuid(1));
  nettest::FakePilot playerPilot(ports.log, FilledGuid(1), &player);
  nettest::FakeActor me(ports.log, "me", FilledGuid(1));
  playerPilot.actor = &me;
  ports.pilotObjects[FilledGuid(1)] = &playerPilot;
  ports.playerPilot = &playerPilot;
  // Both changes travel in one packet, and the two script calls are expected in the order of its
  // records.
  Dispatch(12419, AbilChanges(1, 1, {{21, 3}, {1001, 2}}));
  EXPECT_NE(OpenWindow(L"FRM_STATUS_UP"), nullptr);
  EXPECT_EQ(ScriptCalls(), "SetStatusBtnBlink(true) | SetSkillIconBlink_InMainUI(true)");
}

// Unlike AbilChanges there is no mode byte, and each record takes ten bytes: a 16-bit type and a
// 64-bit value.
vtest::Bytes Abil64Changes(uint8_t guid, std::initializer_list<std::pair<uint16_t, int64_t>> changes) {
  vtest::Bytes body;
  PutGuid(body, FilledGuid(guid));
  body.push_back(static_cast<uint8_t>(changes.size()));
  for (const auto& [type, value] : changes) {
    vtest::PutU16(body, type);
    vtest::PutU64(body, static_cast<uint64_t>(value));
  }
  return body;
}

TEST_F(UnitCasesTest, SixtyFourBitChangesSkipExperienceAndAreDroppedForUnitsNotPresent) {
  // The skipped type 512 stands between two others, so the test also shows that the loop goes on
  // after it.
  Dispatch(12441, Abil64Changes(2, {{513, 7}, {512, 8}, {567, 9}}));
  EXPECT_EQ(ports.Log(), "pilot.setabil64(513,7) | pilot.setabil64(567,9)");
  ports.log.clear();
  // No pilot has GUID 9. Where 12419 buffers its packet in that case, this one is dropped before
  // its count is read, so the position stays at 2 + 16 = 18.
  Dispatch(12441, Abil64Changes(9, {{567, 9}}));
  EXPECT_EQ(ports.Log(), "") << "not stored for a reserved pilot";
  EXPECT_TRUE(ports.buffered.empty());
  EXPECT_EQ(ReadPosition(), 18u) << "nothing read past the GUID";
}

vtest::Bytes Revival(uint8_t guid, int32_t hp, int32_t mp, uint8_t show) {
  vtest::Bytes body;
  PutGuid(body, FilledGuid(guid));
  vtest::PutU32(body, static_cast<uint32_t>(hp));
  vtest::PutU32(body, static_cast<uint32_t>(mp));
  body.push_back(show);
  return body;
}

TEST_F(UnitCasesTest, RevivalOfTheLocalPlayerClosesTheDeathWindowsEvenWithoutItsPilot) {
  // The window has to be open beforehand, or finding it closed below would prove nothing.
  XUI::CXUI_Manager::Instance().Activate(L"DeadDlg", false, std::wstring());
  Dispatch(65, Revival(1, 100, 50, 1));
  EXPECT_EQ(ports.Log(), "buffer(01,65) | charinfo | closedeath");
  EXPECT_EQ(OpenWindow(L"DeadDlg"), nullptr);
  ports.log.clear();
  // Puts the unit at 0 for type 101 before it is revived. This goes to the unit and not through
  // the pilot, so it leaves no entry in the log.
  unit_.SetAbil(101, 0, false, false);
  Dispatch(65, Revival(2, 100, 50, 1));
  // The packet's 100 is stored under type 101 and its 50 under 105. The gauge is drawn twice, once
  // right after the first value and again after the effect.
  EXPECT_EQ(ports.Log(), "pilot.setabil(101,100) | mob.hpgauge(0,100,-,0) | pilot.setabil(105,50) | "
                         "mob.rebuildcooltimes | mob.effect(10100,02,1) | mob.hpgauge(0,100,-,0) | mob.name()");
}

TEST_F(UnitCasesTest, MapOwnerStateAndStartScript) {
  Dispatch(105, {0, 9, 9});
  EXPECT_EQ(ReadPosition(), 3u) << "kind 0 reads one byte";
  ports.world.startScript = "StartMap";
  // The option's value comes back in the log as hpbarswitch(1).
  ports.options["ETC/BATTLEOP_DISPLAY_HPBAR"] = 1;
  RecordScripts({"StartMap"});
  Dispatch(13202);
  Dispatch(12990, {1, 0, 0, 0, 5, 6});
  EXPECT_EQ(ports.Log(), "world.owner(0,00) | hpbarswitch(1) | world.stateflags(1) | battlesquarestatus(2) | "
                         "world.reequip");
  EXPECT_EQ(ScriptCalls(), "StartMap(world)");
  ports.hasWorld = false;
  ports.log.clear();
  Dispatch(105, {1});
  Dispatch(12990, {1, 0, 0, 0});
  Dispatch(13202);
  // Taken after 13202, whose body is empty, so 2 is where a body begins. The other positions in
  // these tests count from there.
  EXPECT_EQ(ReadPosition(), 2u);
  EXPECT_EQ(ports.Log(), "");
}

TEST_F(UnitCasesTest, AbilChangeWithCasterShowsThenStores) {
  vtest::Bytes body;
  PutGuid(body, FilledGuid(2));
  vtest::PutU16(body, 101);
  vtest::PutU32(body, 40);
  PutGuid(body, FilledGuid(3));
  vtest::PutU32(body, 0);
  // This is -10 as a signed 32-bit number. It is only shown: the stored value is the packet's 40
  // as it stands, not 40 - 10, and the actor shows the change before the pilot stores it.
  vtest::PutU32(body, 0xFFFFFFF6);
  Dispatch(12563, body);
  EXPECT_EQ(ports.Log(), "mob.abilchange(03,101,40,-10) | pilot.setabil(101,40)");
}

}  // namespace

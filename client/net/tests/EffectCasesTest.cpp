// Status-effect, skill and action notifications.
#include <string>

#include "client/net/tests/DispatchTestSupport.h"
#include "rules/skills/CEffect.h"

namespace {

using nettest::FilledGuid;
using nettest::PutGuid;

// Builds a 20-byte body: sixteen bytes of the same value as the GUID, then the number in four. The
// cast keeps the bit pattern of a negative number.
vtest::Bytes GuidAndNumber(uint8_t guid, int32_t number) {
  vtest::Bytes body;
  PutGuid(body, FilledGuid(guid));
  vtest::PutU32(body, static_cast<uint32_t>(number));
  return body;
}

class EffectCasesTest : public nettest::DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    AddPilot(unit_, pilot_, actor_, FilledGuid(2));
  }

  // Must stay above pilot_, which takes its address: members are built in the order they are
  // declared.
  nettest::TestUnit unit_{UT_PLAYER};
  nettest::FakePilot pilot_{ports.log, FilledGuid(2), &unit_};
  nettest::FakeActor actor_{ports.log, "pc", FilledGuid(2)};
};

// Three owners get the same notification. Owner 2 has a pilot, so the effect is applied; owner 3
// is only reserved, so it is kept; owner 4 is neither, and only the visibility entry is logged.
TEST_F(EffectCasesTest, EffectsOfPilotsReservedUnitsAndUnknownOnes) {
  vtest::Bytes notify;
  PutGuid(notify, FilledGuid(2));
  vtest::PutU32(notify, 0);
  vtest::PutU32(notify, 701);
  // Pads the 24 bytes written so far to 72, the length SEffectNotify takes on the wire.
  notify.resize(notify.size() + 16 + 16 + 16, 0);
  Dispatch(13100, notify);
  ports.reserved.insert(FilledGuid(3));
  notify[0] = 0x03;
  std::fill(notify.begin(), notify.begin() + 16, 0x03);
  Dispatch(13100, notify);
  std::fill(notify.begin(), notify.begin() + 16, 0x04);
  Dispatch(13100, notify);
  EXPECT_EQ(ports.Log(), "effects.apply(02,701) | world.visibility | effects.keep(03,701) | world.visibility | "
                         "world.visibility");
  ports.log.clear();
  Dispatch(13101, GuidAndNumber(2, 701));
  Dispatch(13101, GuidAndNumber(3, 702));
  // 13104 goes by the owner alone: its log entries name no effect number and, unlike those of
  // 13101, no visibility entry follows them.
  Dispatch(13104, GuidAndNumber(2, 0));
  Dispatch(13104, GuidAndNumber(3, 0));
  EXPECT_EQ(ports.Log(), "effects.remove(02,701) | world.visibility | effects.keepremoval(03,702) | "
                         "world.visibility | effects.removeall(02) | effects.drop(03)");
}

TEST_F(EffectCasesTest, ActionPacketsReachOnlyTheActionOfTheirNumber) {
  nettest::FakeAction action(ports.log, "act");
  action.actionNo = 77;
  actor_.action = &action;
  Dispatch(13106, GuidAndNumber(2, 78));
  EXPECT_EQ(ports.Log(), "");
  EXPECT_EQ(action.packet, nullptr);
  vtest::Bytes body = GuidAndNumber(2, 77);
  // One byte beyond the action number. It is still unread when the action gets its copy, hence the
  // 1 in act.packet(1) and the read position 22: 2 for the packet number, 16 for the GUID, 4 for
  // the action number.
  body.push_back(9);
  Dispatch(13106, body);
  ASSERT_NE(action.packet, nullptr);
  EXPECT_EQ(action.packet->RdPos(), 22u) << "a copy of the whole packet, read position included";
  // No actor was added for GUID 5, so the packet is buffered under that GUID and the action sees
  // nothing more.
  Dispatch(13106, GuidAndNumber(5, 77));
  EXPECT_EQ(ports.Log(), "act.packet(1) | buffer(05,13106)");
}

TEST_F(EffectCasesTest, ReplacedSkillsEndTheirStepsAndEffectsFirst) {
  SkillDefRows({{400101, 0, "", 4}});
  unit_.GetMySkill().AddSkill(400101, 0);
  ports.playerGuid = FilledGuid(2);
  vtest::Bytes body;
  PutGuid(body, FilledGuid(2));
  vtest::PutU32(body, 0);
  Dispatch(12430, body);
  // Position 0, not just any match: ending the old skill's step has to be the first thing logged,
  // ahead of the rebuilt skill tree.
  EXPECT_EQ(ports.Log().find("pc.skillstep(400101,0)"), 0u) << ports.Log();
  EXPECT_NE(ports.Log().find("skilltree.reanalyse | petskillnotice"), std::string::npos) << ports.Log();
}

// Learned skills of the fifth group only, then two skill sets: a full one
// (set 3: delay 5 before skill 1001) and an empty one (set 4).
TEST_F(EffectCasesTest, ThePlayersActorTakesTheSkillSetsThatCameWithTheLearnedSkills) {
  ports.playerGuid = FilledGuid(2);
  vtest::Bytes body;
  PutGuid(body, FilledGuid(2));
  body.insert(body.end(), {0x01, 0x10, 0, 0, 0, 0, 2, 0, 0, 0, 2, 3, 5});
  body.resize(body.size() + 9 + 10, 0);
  // 0x03E9 is 1001, low byte first. It starts ten four-byte numbers; the nine others and ten more
  // after them are the zeros of the next line.
  body.insert(body.end(), {0xE9, 0x03, 0, 0});
  body.resize(body.size() + 9 * 4 + 10 * 4, 0);
  body.insert(body.end(), {1, 4});
  Dispatch(12430, body);
  EXPECT_NE(ports.Log().find("pc.skillsets(3:5/1001,4:0/0)"), std::string::npos) << ports.Log();
  ports.log.clear();
  // The same bytes again, still for GUID 2, but the player is now 9, so the actor must not be
  // given the sets.
  ports.playerGuid = FilledGuid(9);
  Dispatch(12430, body);
  EXPECT_EQ(ports.Log().find("pc.skillsets"), std::string::npos) << "another player's sets stay with its unit";
}

TEST_F(EffectCasesTest, EndTimesOnlyForCarriedEffectsAndCoolTimesCleared) {
  // The body ends after the effect number, without an end time, and leaves no log entry because
  // unit_ carries no effect 701.
  Dispatch(13109, GuidAndNumber(2, 701));
  Dispatch(4135, GuidAndNumber(2, 0));
  EXPECT_EQ(ports.Log(), "pc.rebuildcooltimes") << "an effect the unit does not carry changes nothing";
}

// 13109: GUID, effect number, new end time.
TEST_F(EffectCasesTest, ANewEndTimeReachesTheCarriedEffectAndTheBuffList) {
  CEffect* effect = AddDefinedEffect(unit_, 2101);
  ASSERT_NE(effect, nullptr);
  // Numbers are stored low byte first: 35 08 is 0x0835, or 2101, and C0 D4 01 00 is 0x0001D4C0, or
  // 120000.
  Dispatch(13109, vtest::HexBytes(R"(
    02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02  # GUID of pilot 2
    35 08 00 00                                      # effect 2101
    C0 D4 01 00                                      # ends at 120000
  )"));
  EXPECT_EQ(effect->GetEndTime(), 120000);
  EXPECT_EQ(ports.Log(), "bufftime(2101,120000)");
  unit_.GetEffectMgr().Clear();
}

}  // namespace

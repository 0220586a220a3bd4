// The gathering spots: their lists and changes from the server, the
// particles that mark them, the gatherings the server starts, stops and
// ends there, and the program's installation.
#include <gtest/gtest.h>

#include <cwchar>
#include <map>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/app/QdResetRegistry.h"
#include "client/actor/ActorUtilSeams.h"
#include "client/features/jobskillspot/IJobSkillGatherer.h"
#include "client/features/jobskillspot/IJobSkillSpotWorld.h"
#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/jobskillspot/JobSkillSpotInstall.h"
#include "client/features/jobskillspot/QdClientJobSkillLocationMgr.h"
#include "client/net/ports/DispatchPorts.h"
#include "testing/Fixture.h"

namespace {

using Mgr = QdClientJobSkillLocationMgr;

// Plays a world whose triggers the test lists by hand, and records the particles put up and taken
// down. Slots count up from 10 and are not reused, so a slot number tells which attach it came
// from. Names are matched with case here.
class SpotWorldRecorder : public IJobSkillSpotWorld {
 public:
  bool HasWorld() const override { return loaded; }
  bool FindSpotTrigger(const std::string& name, SSpotTrigger& out) const override {
    const auto found = triggers.find(name);
    if (found == triggers.end()) return false;
    out = found->second;
    return true;
  }
  int32_t AttachParticle(const char* id, const NiPoint3&) override {
    attached.push_back(id);
    return next++;
  }
  void DetachParticle(int32_t slot) override { detached.push_back(slot); }

  // Only HasWorld follows this flag. The triggers can still be found with it off, so the tests
  // then show that the code asks HasWorld.
  bool loaded = true;
  std::map<std::string, SSpotTrigger> triggers;
  std::vector<std::string> attached;
  std::vector<int32_t> detached;
  int32_t next = 10;
};

// Every call, in order, as one line each.
class GathererRecorder : public IJobSkillGatherer {
 public:
  bool HasCurrentAction() const override { return hasAction; }
  std::string CurrentActionType() const override { return actionType; }
  // Answers for ability 2061 alone; code that asked for another one would get 0 and switch no
  // icon.
  int32_t CurrentActionSkillAbil(uint16_t type) const override { return type == 2061 ? actionToggle : 0; }
  void SetActionParam(int32_t key, const char* text) override {
    log.push_back("param " + std::to_string(key) + "=" + text);
  }
  void SetActionParamInt(int32_t key, int32_t value) override {
    log.push_back("paramint " + std::to_string(key) + "=" + std::to_string(value));
  }
  void ChangeActionOnNextUpdate() override { log.push_back("next"); }
  void TransitAction(const std::string& name) override { log.push_back("transit " + name); }
  void FacePoint(const NiPoint3& point) override {
    log.push_back("face " + std::to_string(static_cast<int>(point.x)) + "," + std::to_string(static_cast<int>(point.y)));
  }
  void FaceDirection(uint8_t direction) override { log.push_back("turn " + std::to_string(direction)); }
  bool FindSkill(int32_t skillNo, uint16_t abil, std::string& name, int32_t& value) const override {
    // Skill 2001 is the one definition, so 2002 serves as a skill without any.
    if (skillNo != 2001 || abil != 2061) return false;
    name = "a_gather_herb";
    value = skillToggle;
    return true;
  }
  void ShowGatherTimer(int32_t skillNo, int32_t ms) override {
    log.push_back("timer " + std::to_string(skillNo) + " " + std::to_string(ms));
  }
  void CloseGatherTimer() override { log.push_back("close"); }
  void SetToggleState(int32_t value, bool on) override {
    log.push_back("toggle " + std::to_string(value) + (on ? " on" : " off"));
  }
  // Copying letter by letter is enough because the sound ids are plain ASCII.
  void PlaySound(const wchar_t* id) override { log.push_back("sound " + std::string(id, id + std::wcslen(id))); }

  bool hasAction = true;
  // Not "JOB_SKILL" at first, so stops and results leave the action alone until a test changes it.
  std::string actionType = "IDLE";
  int32_t actionToggle = 0;
  int32_t skillToggle = 7001;
  std::vector<std::string> log;
};

// The name's count and letters, then item 1, the kind, the active and
// marked bytes and three zero values.
std::string SpotHex(const std::string& name, const char* kind, const char* active, const char* marked) {
  static const char* kHex = "0123456789ABCDEF";
  // The count is four bytes, lowest first: the six letters of spot_a give 06 00 00 00. Only the
  // lowest byte is filled in, so a name must stay under 256 letters.
  std::string out = {kHex[name.size() >> 4], kHex[name.size() & 0xF]};
  out += " 00 00 00 ";
  // A letter becomes two digits, high half first: 's' is 0x73 and gives "73".
  for (char c : name) out += std::string{kHex[(c >> 4) & 0xF], kHex[c & 0xF]} + " ";
  // The item and the kind are four-byte numbers, the two marks one byte each, and twelve zero
  // bytes make the last three values. A spot named spot_a takes 32 bytes in all.
  return out + "01 00 00 00 " + kind + " 00 00 00 " + active + " " + marked + " 00 00 00 00 00 00 00 00 00 00 00 00 ";
}

// Offer drives mgr, a manager of the test's own, while the world and gatherer pointers are shared
// by all managers. The installation works on Instance() instead, so TearDown has to clear both the
// pointers and that instance.
class JobSkillSpotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The map key is also the trigger's id, so a test can look a slot up under the name it sent.
    for (const char* name : {"spot_a", "spot_b", "spot_c"}) world.triggers[name] = {name, false, {}, {}};
    world.triggers["spot_quiet"] = {"spot_quiet", true, {}, {}};
    Mgr::SetWorld(&world);
    Mgr::SetGatherer(&gatherer);
  }
  void TearDown() override {
    // The recorders are members of this fixture, so the global pointers must let go of them before
    // they are destroyed.
    Mgr::SetWorld(nullptr);
    Mgr::SetGatherer(nullptr);
    ActorUtilSeams::Get().jobSkillTool = nullptr;
    Mgr::Instance().Clear();
    Mgr::Instance().ClearSpots();
  }
  void Offer(uint16_t type, const std::string& hex) {
    const vtest::Bytes bytes = vtest::HexBytes(hex);
    Kt::Stream packet;
    packet.Push(bytes.data(), bytes.size());
    mgr.RecvPacket(type, packet);
  }

  SpotWorldRecorder world;
  GathererRecorder gatherer;
  Mgr mgr;

  ProgramInstallScope installed;
};

TEST_F(JobSkillSpotTest, AListMarksTheMarkedSpotsOnOrOff) {
  // Four spots for four cases: marked and active, marked and inactive, active but unmarked, and
  // marked with a trigger that refuses effects. Only the first two get particles, in slots 10 and
  // 11.
  Offer(20001, "04 00 00 00 " + SpotHex("spot_a", "02", "01", "01") + SpotHex("spot_b", "03", "00", "01") +
                   SpotHex("spot_c", "04", "01", "00") + SpotHex("spot_quiet", "05", "01", "01"));
  EXPECT_EQ(world.attached, (std::vector<std::string>{"eff_spot_on", "eff_spot_off"}));
  EXPECT_EQ(mgr.GetSpots().size(), 2u);
  int32_t kind = 0;
  ASSERT_TRUE(mgr.GetLocationKind("spot_c", kind));
  // An unmarked spot has no particle, but its kind is still in the table.
  EXPECT_EQ(kind, 4);
  EXPECT_TRUE(mgr.IsLocationActive("spot_a"));
  EXPECT_FALSE(mgr.IsLocationActive("spot_b"));
  EXPECT_FALSE(mgr.GetLocationKind("spot_x", kind));

  // A spot already held keeps its state; every spot is marked again.
  world.attached.clear();
  // Kind 09 and active 00 are ignored because spot_a is already held. Both markers are then taken
  // down and put up again, so slots 10 and 11 go and 12 and 13 replace them.
  Offer(20001, "01 00 00 00 " + SpotHex("spot_a", "09", "00", "01"));
  ASSERT_TRUE(mgr.GetLocationKind("spot_a", kind));
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(world.attached, (std::vector<std::string>{"eff_spot_on", "eff_spot_off"}));
  EXPECT_EQ(world.detached, (std::vector<int32_t>{10, 11}));
}

TEST_F(JobSkillSpotTest, AChangeReplacesTheSpotsParticle) {
  Offer(20002, SpotHex("spot_a", "02", "01", "01"));
  // A single change overwrites the held state, unlike a list: slot 10 is detached and 11 takes its
  // place.
  Offer(20002, SpotHex("spot_a", "02", "00", "01"));
  EXPECT_EQ(world.attached, (std::vector<std::string>{"eff_spot_on", "eff_spot_off"}));
  EXPECT_EQ(world.detached, (std::vector<int32_t>{10}));
  EXPECT_EQ(mgr.GetSpots().at("spot_a"), 11);
  EXPECT_FALSE(mgr.IsLocationActive("spot_a"));
  world.loaded = false;
  Offer(20002, SpotHex("spot_a", "02", "01", "01"));
  EXPECT_TRUE(mgr.IsLocationActive("spot_a")) << "the state is kept without a world";
  EXPECT_EQ(world.attached.size(), 2u);
}

TEST_F(JobSkillSpotTest, ListsThatDoNotFitThePacketChangeNothing) {
  // Three packets that promise more than they bring: a list of two spots with one, a count of
  // 2147483647 with none, and a name of six letters with three.
  Offer(20001, "02 00 00 00 " + SpotHex("spot_a", "02", "01", "01"));
  Offer(20001, "FF FF FF 7F");
  Offer(20002, "06 00 00 00 73 70 6F");
  EXPECT_EQ(mgr.Size(), 0u);
  EXPECT_TRUE(world.attached.empty());
}

// Start 1, skill 2001, the spot "spot_a", 3000 ms.
constexpr const char* kStartHex = "01 D1 07 00 00 06 00 00 00 73 70 6F 74 5F 61 B8 0B 00 00";

TEST_F(JobSkillSpotTest, AStartTurnsThePlayerAndStartsTheSkillsActionAndTimer) {
  world.triggers["spot_a"].kLookAt = "1";
  world.triggers["spot_a"].kPosition = NiPoint3(40.0f, -25.0f, 3.0f);
  // Numbers are read lowest byte first: D1 07 00 00 is 2001 and B8 0B 00 00 is 3000.
  Offer(20003, kStartHex);
  // The order is part of the check: the turn comes first, and the time is set before the
  // transition is asked for.
  EXPECT_EQ(gatherer.log, (std::vector<std::string>{"face 40,-25", "paramint 20110817=3000", "next",
                                                    "transit a_gather_herb", "timer 2001 3000", "toggle 7001 on"}));

  // A skill without the toggle lights no icon; one without a definition
  // only turns the player.
  gatherer.log.clear();
  gatherer.skillToggle = 0;
  Offer(20003, kStartHex);
  EXPECT_EQ(gatherer.log.back(), "timer 2001 3000");
  gatherer.log.clear();
  // D2 07 makes the skill 2002, which the recorder does not define, so the handler returns right
  // after the turn.
  Offer(20003, "01 D2 07 00 00 06 00 00 00 73 70 6F 74 5F 61 B8 0B 00 00");
  EXPECT_EQ(gatherer.log, (std::vector<std::string>{"face 40,-25"}));
}

TEST_F(JobSkillSpotTest, AStartWithoutAnActionOrWholeFieldsDoesNothing) {
  // With a mode set, a packet that got too far would show up in the log as a turn.
  world.triggers["spot_a"].kLookAt = "1";
  gatherer.hasAction = false;
  Offer(20003, kStartHex);
  gatherer.hasAction = true;
  // The next three packets have a time cut to two of its four bytes, a name that claims 255
  // letters and brings two, and not even a start byte.
  Offer(20003, "01 D1 07 00 00 06 00 00 00 73 70 6F 74 5F 61 B8 0B");
  Offer(20003, "01 D1 07 00 00 FF 00 00 00 73 70");
  Offer(20003, "");
  EXPECT_TRUE(gatherer.log.empty());
}

TEST_F(JobSkillSpotTest, AStopEndsOnlyAJobSkillAction) {
  Offer(20003, "00");
  EXPECT_TRUE(gatherer.log.empty()) << "the player is not gathering";
  gatherer.actionType = "JOB_SKILL";
  // Left at 0, this would drop the toggle line from the log below, since only a toggle above zero
  // is switched off.
  gatherer.actionToggle = 7001;
  Offer(20003, "00");
  EXPECT_EQ(gatherer.log, (std::vector<std::string>{"param 1=end", "param 20200=STOP_LOOP", "toggle 7001 off"}));
}

TEST_F(JobSkillSpotTest, AResultClosesTheTimerAndEndsTheGathering) {
  struct Case {
    const char* hex;
    const char* type;
    std::vector<std::string> log;
  };
  // The bytes are stop, then success. 01 01 runs the whole ending, while 00 00 and 00 01 set the
  // end and play their sound but leave the loop and the icon alone. The last two cases close the
  // timer only, for another action type and for a missing success byte.
  const std::vector<Case> cases = {
      {"01 01", "JOB_SKILL",
       {"close", "param 1=end", "param 20010=SUCCESS", "sound job-success", "param 20200=STOP_LOOP",
        "toggle 7001 off", "next", "transit a_idle"}},
      {"00 00", "JOB_SKILL", {"close", "param 1=end", "sound job-fail"}},
      {"00 01", "JOB_SKILL", {"close", "param 1=end", "param 20010=SUCCESS", "sound job-success"}},
      {"01 01", "IDLE", {"close"}},
      {"01", "JOB_SKILL", {"close"}},
  };
  for (const Case& c : cases) {
    gatherer.log.clear();
    gatherer.actionType = c.type;
    gatherer.actionToggle = 7001;
    Offer(20004, c.hex);
    EXPECT_EQ(gatherer.log, c.log) << c.hex << " " << c.type;
  }
  gatherer.log.clear();
  // The type is still "JOB_SKILL" from the last case, so it is the missing action that stops the
  // handler.
  gatherer.hasAction = false;
  Offer(20004, "01 01");
  EXPECT_EQ(gatherer.log, (std::vector<std::string>{"close"})) << "no action";
}

TEST_F(JobSkillSpotTest, TheSpotsLookAtSaysWhichWayThePlayerTurns) {
  // The two positions differ so that the log tells mode 1, which faces spot_a itself, from mode 2,
  // which faces spot_b.
  world.triggers["spot_b"].kPosition = NiPoint3(-7.0f, 9.0f, 0.0f);
  world.triggers["spot_a"].kPosition = NiPoint3(1.0f, 2.0f, 0.0f);
  struct Case {
    const char* lookAt;
    std::vector<std::string> log;
  };
  // Spaces are dropped, so " 1 " is mode 1. Mode 2 turns nobody without a comma or with an unknown
  // name, and mode 3 gives 8 when bare and 4 with a comma. "x1" parses as 0, 9 is no mode and the
  // twenty-digit number is clamped to the largest long, so none of these turns the player.
  const std::vector<Case> cases = {
      {" 1 ", {"face 1,2"}},       {"2, spot_b", {"face -7,9"}}, {"2,spot_x", {}}, {"2", {}},
      {"3", {"turn 8"}},           {"3,0", {"turn 4"}},          {"", {}},         {"9,spot_b", {}},
      {"x1", {}},                  {"99999999999999999999,1", {}},
  };
  for (const Case& c : cases) {
    gatherer.log.clear();
    world.triggers["spot_a"].kLookAt = c.lookAt;
    Mgr::FaceGatherObject("spot_a", gatherer);
    EXPECT_EQ(gatherer.log, c.log) << "\"" << c.lookAt << "\"";
  }
  gatherer.log.clear();
  // Mode 1 would face the spot, so an empty log below comes from the empty name, the unknown name
  // or the unloaded world.
  world.triggers["spot_a"].kLookAt = "1";
  Mgr::FaceGatherObject("", gatherer);
  Mgr::FaceGatherObject("spot_x", gatherer);
  world.loaded = false;
  Mgr::FaceGatherObject("spot_a", gatherer);
  EXPECT_TRUE(gatherer.log.empty());
}

TEST_F(JobSkillSpotTest, TheInstallationAnswersTheActorsToolQuestion) {
  InstallJobSkillSpots();
  // Replaces the program's world that the installation has just set, so that the lookups meet the
  // recorder's triggers.
  Mgr::SetWorld(&world);
  const vtest::Bytes bytes = vtest::HexBytes(SpotHex("spot_b", "03", "01", "01"));
  Kt::Stream packet;
  packet.Push(bytes.data(), bytes.size());
  ASSERT_NE(Ports().Receiver(EPacketReceiver::JobSkillGatherTimer), nullptr);
  // Goes through the installed receiver and not mgr, so the spot lands in the shared Instance()
  // that the tool question reads.
  Ports().Receiver(EPacketReceiver::JobSkillGatherTimer)(20002, packet);
  int32_t tool = 0;
  bool flag = false;
  ASSERT_TRUE(ActorUtilSeams::Get().jobSkillTool("spot_b", tool, flag));
  // The tool is the packet's kind, 03, and the flag its active byte.
  EXPECT_EQ(tool, 3);
  EXPECT_TRUE(flag);
  EXPECT_FALSE(ActorUtilSeams::Get().jobSkillTool("spot_x", tool, flag));
  // A lost connection forgets the spots; their particles went with the map.
  QdResetRegistry::Instance().Run(QdResetRegistry::JOB_SKILL_GATHER);
  // spot_b was marked and its trigger allows effects, so its slot was in the map until the reset
  // emptied it.
  EXPECT_TRUE(Mgr::Instance().GetSpots().empty());
}

}  // namespace

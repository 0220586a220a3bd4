// The gathering spots: their lists and changes from the server, the
// particles that mark them, and the program's installation.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/app/QdResetRegistry.h"
#include "client/actor/ActorUtilSeams.h"
#include "client/features/jobskillspot/IJobSkillSpotWorld.h"
#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/jobskillspot/JobSkillSpotInstall.h"
#include "client/features/jobskillspot/QdClientJobSkillLocationMgr.h"
#include "client/net/ports/DispatchPorts.h"
#include "testing/Fixture.h"

namespace {

using Mgr = QdClientJobSkillLocationMgr;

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

  bool loaded = true;
  std::map<std::string, SSpotTrigger> triggers;
  std::vector<std::string> attached;
  std::vector<int32_t> detached;
  int32_t next = 10;
};

// The name's count and letters, then item 1, the kind, the active and
// marked bytes and three zero values.
std::string SpotHex(const std::string& name, const char* kind, const char* active, const char* marked) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out = {kHex[name.size() >> 4], kHex[name.size() & 0xF]};
  out += " 00 00 00 ";
  for (char c : name) out += std::string{kHex[(c >> 4) & 0xF], kHex[c & 0xF]} + " ";
  return out + "01 00 00 00 " + kind + " 00 00 00 " + active + " " + marked + " 00 00 00 00 00 00 00 00 00 00 00 00 ";
}

class JobSkillSpotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"spot_a", "spot_b", "spot_c"}) world.triggers[name] = {name, false, {}};
    world.triggers["spot_quiet"] = {"spot_quiet", true, {}};
    Mgr::SetWorld(&world);
  }
  void TearDown() override {
    Mgr::SetWorld(nullptr);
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
  Mgr mgr;

  ProgramInstallScope installed;
};

TEST_F(JobSkillSpotTest, AListMarksTheMarkedSpotsOnOrOff) {
  Offer(20001, "04 00 00 00 " + SpotHex("spot_a", "02", "01", "01") + SpotHex("spot_b", "03", "00", "01") +
                   SpotHex("spot_c", "04", "01", "00") + SpotHex("spot_quiet", "05", "01", "01"));
  EXPECT_EQ(world.attached, (std::vector<std::string>{"eff_spot_on", "eff_spot_off"}));
  EXPECT_EQ(mgr.GetSpots().size(), 2u);
  int32_t kind = 0;
  ASSERT_TRUE(mgr.GetLocationKind("spot_c", kind));
  EXPECT_EQ(kind, 4);
  EXPECT_TRUE(mgr.IsLocationActive("spot_a"));
  EXPECT_FALSE(mgr.IsLocationActive("spot_b"));
  EXPECT_FALSE(mgr.GetLocationKind("spot_x", kind));

  // A spot already held keeps its state; every spot is marked again.
  world.attached.clear();
  Offer(20001, "01 00 00 00 " + SpotHex("spot_a", "09", "00", "01"));
  ASSERT_TRUE(mgr.GetLocationKind("spot_a", kind));
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(world.attached, (std::vector<std::string>{"eff_spot_on", "eff_spot_off"}));
  EXPECT_EQ(world.detached, (std::vector<int32_t>{10, 11}));
}

TEST_F(JobSkillSpotTest, AChangeReplacesTheSpotsParticle) {
  Offer(20002, SpotHex("spot_a", "02", "01", "01"));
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
  Offer(20001, "02 00 00 00 " + SpotHex("spot_a", "02", "01", "01"));
  Offer(20001, "FF FF FF 7F");
  Offer(20002, "06 00 00 00 73 70 6F");
  EXPECT_EQ(mgr.Size(), 0u);
  EXPECT_TRUE(world.attached.empty());
}

TEST_F(JobSkillSpotTest, TheInstallationAnswersTheActorsToolQuestion) {
  InstallJobSkillSpots();
  Mgr::SetWorld(&world);
  const vtest::Bytes bytes = vtest::HexBytes(SpotHex("spot_b", "03", "01", "01"));
  Kt::Stream packet;
  packet.Push(bytes.data(), bytes.size());
  ASSERT_NE(Ports().Receiver(EPacketReceiver::JobSkillGatherTimer), nullptr);
  Ports().Receiver(EPacketReceiver::JobSkillGatherTimer)(20002, packet);
  int32_t tool = 0;
  bool flag = false;
  ASSERT_TRUE(ActorUtilSeams::Get().jobSkillTool("spot_b", tool, flag));
  EXPECT_EQ(tool, 3);
  EXPECT_TRUE(flag);
  EXPECT_FALSE(ActorUtilSeams::Get().jobSkillTool("spot_x", tool, flag));
  // A lost connection forgets the spots; their particles went with the map.
  QdResetRegistry::Instance().Run(QdResetRegistry::JOB_SKILL_GATHER);
  EXPECT_TRUE(Mgr::Instance().GetSpots().empty());
}

}  // namespace

#pragma once
// The couple tests' surroundings: a world of players whose actors stand
// in it or are still being built, recording names redrawn, effects played,
// skill trees rebuilt and state messages; the couple windows' layout and
// texts; the manager, its queue and the couple option put back afterwards.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "client/features/community/tests/FriendTestSupport.h"
#include "client/features/couple/ICoupleWorld.h"
#include "rules/player/QdPlayer.h"

namespace coupletest {

// Answer 7, result 1: partner 2, "BC", no first date, 10 days, no second
// date, flags 1 and 2, values 3 and 4, 600 s of play time, no penalty, no
// reference, flag 5, kind 5, value 6, second GUID 3, the home address.
extern const std::string kInfoAnswer;

class FakeCoupleWorld : public ICoupleWorld {
 public:
  bool HasWorld() const override { return world; }
  bool GroundAttr(int32_t& iAttr) const override {
    iAttr = groundAttr;
    return world;
  }
  bool GetPlayerPilotGuid(Kt::GUID& kGuid) const override;
  QdPlayer* GetPlayerUnit() const override;
  QdPlayer* FindPlayerActor(const Kt::GUID& kGuid) const override;
  QdPlayer* FindPlayerUnit(const Kt::GUID& kGuid) const override;
  void RedrawName(const Kt::GUID& kGuid) override { redrawn.push_back(kGuid); }
  void PlayEffect(const Kt::GUID& kGuid, const SCoupleEffect& kEffect) override;
  bool IsReservedPilot(const Kt::GUID& kGuid) const override { return reserved.count(kGuid) != 0; }
  void RebuildSkillTree(QdPlayer&) override { ++rebuilt; }
  int64_t NowSeconds() const override { return now; }
  Kt::PackedTime LocalTime() const override { return localTime; }
  void ShowStateMessage(uint8_t byState) override { messages.push_back(byState); }
  void ShowNpcBalloon(const Kt::GUID& kNpc, const std::wstring& kText) override { balloons.emplace_back(kNpc, kText); }

  // The player of the GUID, placed in the world as an actor or not.
  QdPlayer& Add(const Kt::GUID& kGuid, bool bActor);

  bool world = true;
  int32_t groundAttr = 0;
  Kt::GUID me;
  std::map<Kt::GUID, QdPlayer> players;
  std::set<Kt::GUID> actors;
  std::set<Kt::GUID> reserved;
  std::vector<Kt::GUID> redrawn;
  std::vector<std::pair<Kt::GUID, std::string>> effects;
  std::vector<uint8_t> messages;
  std::vector<std::pair<Kt::GUID, std::wstring>> balloons;
  int rebuilt = 0;
  int64_t now = 0;
  Kt::PackedTime localTime;
};

class CoupleTest : public friendtest::FriendTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Offers a couple answer of the hex bytes (command first).
  bool Answer(const std::string& hex);
  size_t LineCount() { return Lines().size(); }

  FakeCoupleWorld world;
  int32_t savedNotify = 0;
};

}  // namespace coupletest

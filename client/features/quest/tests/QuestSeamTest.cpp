// The program's road of the NPCs' quest states: the NPC quest notice through
// the packet dispatcher to the quest manager, and the NPC's mark rebuilt
// from the manager's answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/actor/NpcServices.h"
#include "client/actor/QdActorNpc.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QuestInstall.h"
#include "client/features/quest/tests/EventScriptTestSupport.h"
#include "client/net/HandlePacket.h"
#include "client/net/ports/DispatchPorts.h"
#include "testing/Fixture.h"

namespace {

class QuestSeamTest : public ActorTest {
 protected:
  QuestSeamTest() {
    npc.unit.SetID(Kt::GUID(std::wstring(L"00112233-4455-6677-8899-AABBCCDDEEFF")));
    Register(npc);
    MakeLocalPlayer(player);
    player.unit.Set(1, 20);
    ActorServices::Get().playerUnit = [this] { return &player.unit; };
    ActorServices::Get().particle = [this](const std::string& kName) -> NiAVObject* {
      particles.push_back(kName);
      return new NiNode;
    };
    questtest::LoadTestQuests({{911, 4}, {912, 2}});
    InstallQuest();
  }
  ~QuestSeamTest() override {
    QdQuestMan::Instance().ClearNpcQuestInfo();
    questtest::ClearTestQuestTable();
    NpcServices::Get() = NpcServices();
    Ports() = DispatchPorts();
  }

  ActorCharacter player;
  ActorCharacter npc{UT_NPC, new QdActorNpc};
  std::vector<std::string> particles;
};

TEST_F(QuestSeamTest, TheNpcQuestNoticeThroughTheDispatcherMarksTheNpc) {
  // The dispatcher's table is made once per program.
  static const bool s_bDispatchReady = InitPacketDispatch();
  ASSERT_TRUE(s_bDispatchReady);
  // One NPC with 912 ready to complete and 911 offered up to level 30.
  const vtest::Bytes kBody = vtest::HexBytes(
      "01 00 00 00 "
      "33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF "
      "02 00 00 00 "
      "90 03 00 00 F0 00 00 00 00 "
      "8F 03 00 00 01 1E 00 00 00");
  Kt::Stream kPacket(uint16_t{12428});
  kPacket.Push(kBody.data(), kBody.size());
  uint16_t usType = 0;
  kPacket.Pop(usType);
  ASSERT_TRUE(HandlePacket(12428, kPacket));
  EXPECT_EQ(particles, std::vector<std::string>{"QuestNotify_HelpLoop"}) << "the type-4 offer ranks first";
  EXPECT_EQ(NpcServices::Get().offeredQuestCount(npc.Guid()), 2);
}

}  // namespace

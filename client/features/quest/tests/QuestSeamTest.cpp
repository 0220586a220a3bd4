// The program's road of the NPCs' quest states: the NPC quest notice through
// the packet dispatcher to the quest manager, and the NPC's mark rebuilt
// from the manager's answers; and of a quest dialog the server opens.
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
#include "client/net/ports/IQuestPort.h"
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
    questtest::LoadTestQuests({{911, 4}, {912, 2}, {913, 1}},
                              {{913, "<DIALOGS><DIALOG ID='5' TYPE='PROLOG'><BODY TEXT='0'/></DIALOG></DIALOGS>"}});
    InstallQuest();
  }
  ~QuestSeamTest() override {
    QdQuestMan::Instance().ClearNpcQuestInfo();
    QdQuestMan::Instance().ClearRecentQuestInfo();
    questtest::ClearTestQuestTable();
    NpcServices::Get() = NpcServices();
    Ports() = DispatchPorts();
  }

  ActorCharacter player;
  ActorCharacter npc{UT_NPC, new QdActorNpc};
  std::vector<std::string> particles;
};

// The dispatcher's table is made once per program.
bool DispatchReady() {
  static const bool s_bDispatchReady = InitPacketDispatch();
  return s_bDispatchReady;
}

TEST_F(QuestSeamTest, TheNpcQuestNoticeThroughTheDispatcherMarksTheNpc) {
  ASSERT_TRUE(DispatchReady());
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

TEST_F(QuestSeamTest, TheQuestDialogNoticeThroughTheDispatcherOpensTheConversation) {
  ASSERT_TRUE(DispatchReady());
  // Talk object zero, the NPC, kind 2, quest 913, dialog 5.
  const vtest::Bytes kBody = vtest::HexBytes(
      "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
      "33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF "
      "02 91 03 00 00 05 00 00 00");
  Kt::Stream kPacket(uint16_t{12432});
  kPacket.Push(kBody.data(), kBody.size());
  uint16_t usType = 0;
  kPacket.Pop(usType);
  ASSERT_TRUE(HandlePacket(12432, kPacket));
  ASSERT_NE(Ports().quest, nullptr);
  EXPECT_TRUE(Ports().quest->IsInDialog());
  EXPECT_EQ(QdQuestMan::Instance().GetContent().kGuid, npc.Guid());
  EXPECT_EQ(QdQuestMan::Instance().GetDialogKind(), 2);
}

}  // namespace

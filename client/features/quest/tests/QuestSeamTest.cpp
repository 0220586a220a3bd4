// The program's road of the NPCs' quest states: the NPC quest notice through
// the packet dispatcher to the quest manager, and the NPC's mark rebuilt
// from the manager's answers; and of a quest dialog the server opens.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/actor/NpcServices.h"
#include "client/actor/QdActorNpc.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/actor/tests/DressedActor.h"
#include "client/app/QdXmlObjectFactory.h"
#include "client/features/realmquest/QdRealmQuestEvent.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QuestInstall.h"
#include "client/features/quest/tests/EventScriptTestSupport.h"
#include "client/net/HandlePacket.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IQuestPort.h"
#include "client/ui/QdTextDialogMng.h"
#include "client/world/QdWorld.h"
#include "rules/quest/QdQuestInfoVerifyUtil.h"
#include "testing/Fixture.h"
#include <tinyxml.h>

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
    questtest::LoadTestQuests({{911, 4}, {912, 2}, {913, 1}, {914, 1}},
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

// The packet handlers' titles are the quests' own.
TEST_F(QuestSeamTest, ThePortNamesAKnownQuestsTitle) {
  IQuestPort* pkPort = Ports().quest;
  ASSERT_NE(pkPort, nullptr);
  int32_t iTitleNo = -1;
  ASSERT_TRUE(pkPort->GetQuestTitleNo(911, iTitleNo));
  EXPECT_EQ(iTitleNo, questtest::TestQuestTitle(911));
  iTitleNo = -1;
  EXPECT_FALSE(pkPort->GetQuestTitleNo(0, iTitleNo));
  EXPECT_EQ(iTitleNo, -1) << "untouched for an unknown quest";
}

// A quest with marks of its own: the offer shows its begin mark; its four
// minimap icons reach the minimap in begin, end, in-progress, not-yet order.
TEST_F(QuestSeamTest, AQuestsOwnMarksDecideTheNpcsMark) {
  ASSERT_TRUE(DispatchReady());
  TiXmlDocument kXml;
  kXml.Parse("<CUSTOM_QUEST_MARKER><CQM QUEST_ID='914' BEGIN_TXT_ID='0' BEGIN_EFFECT_ID='fx_own_offer' "
             "END_EFFECT_ID='fx_own_done' BEGIN_ICON_IDX='62' END_ICON_IDX='63' ING_ICON_IDX='64' "
             "NOT_YET_ICON_IDX='65'/></CUSTOM_QUEST_MARKER>");
  ASSERT_TRUE(QdQuestMan::Instance().ParseXml(kXml.RootElement()));
  NpcServices::SQuestMarks kOwn;
  ASSERT_TRUE(NpcServices::Get().questMarks && NpcServices::Get().questMarks(914, kOwn));
  EXPECT_EQ(std::vector<int32_t>(std::begin(kOwn.aiMiniMapIcons), std::end(kOwn.aiMiniMapIcons)),
            (std::vector<int32_t>{62, 63, 64, 65}));
  // The NPC offers 914 (state 1) up to level 30.
  const vtest::Bytes kBody = vtest::HexBytes(
      "01 00 00 00 "
      "33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF "
      "01 00 00 00 "
      "92 03 00 00 01 1E 00 00 00");
  Kt::Stream kPacket(uint16_t{12428});
  kPacket.Push(kBody.data(), kBody.size());
  uint16_t usType = 0;
  kPacket.Pop(usType);
  ASSERT_TRUE(HandlePacket(12428, kPacket));
  EXPECT_EQ(particles, std::vector<std::string>{"fx_own_offer"});
}

// An NPC's own talk line opens the full-screen dialog as the NPC's talk.
TEST_F(QuestSeamTest, AnNpcsTalkLineOpensItsOwnTalk) {
  const auto& fnTalk = NpcServices::Get().openTalkDialog;
  ASSERT_TRUE(fnTalk) << "installed";
  tagSayItem kItem;
  kItem.iTextNo = 0;
  kItem.kFace = "elder_smile";
  kItem.iFaceAni = 3;
  fnTalk(npc.actor, kItem, L"Elder");
  const tagQuestFullDialogInfo& kContent = QdQuestMan::Instance().GetContent();
  EXPECT_EQ(kContent.iKind, tagQuestFullDialogInfo::kNpcTalk);
  EXPECT_EQ(kContent.kGuid, npc.Guid());
  EXPECT_EQ(kContent.kName, L"Elder");
  EXPECT_EQ(kContent.kFaceID, L"elder_smile");
  EXPECT_EQ(kContent.iFaceAni, 3);
  EXPECT_TRUE(QdQuestMan::Instance().IsInDialog());
}

TEST_F(QuestSeamTest, ATextDialogShowsInTheFullScreenDialogUnderItsNpcsName) {
  QdTextDialogHost* pkHost = QdTextDialogMng::Instance().GetHost();
  ASSERT_NE(pkHost, nullptr) << "installed";
  npc.unit.SetName(L"Bram");
  std::wstring kName = L"before";
  EXPECT_FALSE(pkHost->FindPilotName(Kt::GUID::Create(), kName)) << "no pilot has the GUID";
  EXPECT_EQ(kName, L"before");
  ASSERT_TRUE(pkHost->FindPilotName(npc.Guid(), kName));
  EXPECT_EQ(kName, L"Bram");

  QdTextDialog kDialog;
  kDialog.iType = QdTextDialogMng::kTextDialogType;
  QdTextDialogRequest kRequest;
  kRequest.kCharacter = npc.Guid();
  kRequest.iType = kDialog.iType;
  kRequest.kName = kName;
  kRequest.kTitle = L"The well";
  kRequest.kBody = L"It ran dry";
  kRequest.kFace = L"bram_sad";
  kRequest.iFaceAni = 2;
  kRequest.kCenterModel = L"bucket";
  kRequest.kStitchImageID = L"well_bg";
  pkHost->ShowFullScreenDialog(kRequest, kDialog);
  const tagQuestFullDialogInfo& kContent = QdQuestMan::Instance().GetContent();
  EXPECT_EQ(kContent.iKind, QdTextDialogMng::kTextDialogType);
  EXPECT_EQ(kContent.kGuid, npc.Guid());
  EXPECT_EQ(kContent.kName, L"Bram");
  EXPECT_EQ(kContent.kTitle, L"The well");
  EXPECT_EQ(kContent.kText, L"It ran dry");
  EXPECT_EQ(kContent.kFaceID, L"bram_sad");
  EXPECT_EQ(kContent.iFaceAni, 2);
  EXPECT_EQ(kContent.kDependActors, L"bucket");
  EXPECT_EQ(kContent.kStitchImageID, L"well_bg");
  EXPECT_TRUE(QdQuestMan::Instance().IsInDialog());
  QdQuestMan::Instance().Clear();
}

// The quest XML's realm quest event, then the realm's state through the
// dispatcher: the event takes it and shows its NPC's node.
TEST_F(QuestSeamTest, ARealmQuestStateThroughTheDispatcherReachesItsEvent) {
  ASSERT_TRUE(DispatchReady());
  ActorDresser kDresser;
  NiNode* pkRoot = kDresser.Dress(*npc.actor);
  ASSERT_NE(pkRoot, nullptr);
  auto* pkFlag = new NiNode;
  pkFlag->SetName("flag");
  pkFlag->SetAppCulled(true);
  pkRoot->AttachChild(pkFlag);
  QdWorld kWorld;
  NiPoint3 kAt(0.0f, 0.0f, 0.0f);
  ASSERT_TRUE(kWorld.AddObject({npc.Guid(), npc.actor, &kAt, QdWorld::OGT_NPC}));

  bool bNew = true;
  QdIXmlObject* pkReader = QdXmlObjectFactory::Instance().Create("REALM_QUEST_EVENT", nullptr, bNew);
  ASSERT_EQ(pkReader, static_cast<QdIXmlObject*>(&QdQuestMan::Instance()));
  EXPECT_FALSE(bNew);
  TiXmlDocument kDocument;
  kDocument.Parse("<REALM_QUEST_EVENT ID='Fair'><NPC COUNT='3' GUID='00112233-4455-6677-8899-AABBCCDDEEFF'>"
                  "<NODE>flag</NODE></NPC></REALM_QUEST_EVENT>");
  ASSERT_TRUE(pkReader->ParseXml(kDocument.RootElement()));
  // One without its id is refused and kept by no name.
  TiXmlDocument kNameless;
  kNameless.Parse("<REALM_QUEST_EVENT><QUEST_DESC_TEXT>5</QUEST_DESC_TEXT></REALM_QUEST_EVENT>");
  EXPECT_FALSE(pkReader->ParseXml(kNameless.RootElement()));
  EXPECT_EQ(QdQuestMan::Instance().GetRealmQuestEvent(L""), nullptr);

  // "Fair", flag 1, count 3, value 9.
  const vtest::Bytes kBody = vtest::HexBytes("04 00 00 00 46 00 61 00 69 00 72 00 01 03 00 00 00 09 00 00 00");
  Kt::Stream kPacket(uint16_t{19506});
  kPacket.Push(kBody.data(), kBody.size());
  uint16_t usType = 0;
  kPacket.Pop(usType);
  ASSERT_TRUE(HandlePacket(19506, kPacket));
  const QdRealmQuestEvent* pkEvent = QdQuestMan::Instance().GetRealmQuestEvent(L"Fair");
  ASSERT_NE(pkEvent, nullptr);
  EXPECT_EQ(pkEvent->GetState().dwCount, 3u);
  EXPECT_EQ(pkEvent->GetState().dwValue, 9u);
  EXPECT_FALSE(pkFlag->GetAppCulled());
  EXPECT_EQ(QdQuestMan::Instance().GetRealmQuestEvent(L"Other"), nullptr);
  // A model loaded afresh gets its node from the event's state again; the
  // nodes of another object's events are left alone.
  pkFlag->SetAppCulled(true);
  ASSERT_TRUE(NpcServices::Get().refreshNpcWindows);
  NpcServices::Get().refreshNpcWindows(player.Guid());
  EXPECT_TRUE(pkFlag->GetAppCulled());
  NpcServices::Get().refreshNpcWindows(npc.Guid());
  EXPECT_FALSE(pkFlag->GetAppCulled());
}

// A fault in a quest file is shown as it is read, named by its kind; the
// program collects none for later.
TEST_F(QuestSeamTest, AFaultInAQuestFileIsShownAsItIsRead) {
  questtest::EventFolder kFolder;
  QdQuestInfoVerifyUtil::DisplayResult();  // what tests before the installation collected
  TiXmlDocument kDocument;
  kDocument.Parse("<QUEST><ID>0</ID></QUEST>");
  EXPECT_FALSE(QdQuestMan::Instance().ParseXml(kDocument.RootElement()));
  ASSERT_EQ(questtest::ShownBoxes().size(), 1u);
  EXPECT_EQ(questtest::ShownBoxes()[0], "ET_ParseError: F[][0] Can't Quest ID = 0");
  EXPECT_TRUE(QdQuestInfoVerifyUtil::DisplayResult());
}

}  // namespace

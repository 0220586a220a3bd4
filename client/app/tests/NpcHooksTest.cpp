// The NPC and spoken-line hooks the program fills reach their owners: the
// chat log and the actor's own balloon, the monster-talk table, the text
// dialogs' host and the quest marks' help nodes.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/NpcServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorNpc.h"
#include "client/app/QdClientActorServices.h"
#include "client/app/QdOption.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/app/tests/SavedActorHooks.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/features/sound/tests/SoundRequestRecorder.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/tests/ChatLineRecorder.h"
#include "client/ui/QdActorBalloons.h"
#include "client/ui/QdQuestMarkMng.h"
#include "client/ui/QdTextDialogMng.h"
#include "client/ui/QdUIScene.h"
#include "platform/sound/SoundDevice.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

// Each test puts back the hooks it found installed; none of them leaves the
// program's NPC hooks behind.
class NpcHooksTest : public ::testing::Test {
 protected:
  // The hooks are put back by hand here because the check below must see them restored; leaving it
  // to the member's destructor would come too late.
  void TearDown() override {
    m_pkSaved.reset();
    EXPECT_FALSE(NpcServices::Get().openTextDialog) << "the NPC hooks stay installed";
  }

 private:
  // Made together with the fixture, so it saves the hooks before a test body can install the
  // program's own.
  std::unique_ptr<apptest::SavedActorHooks> m_pkSaved = std::make_unique<apptest::SavedActorHooks>();
};

// Stands in for the window side of the text dialogs: it notes which character each shown dialog
// belongs to and draws nothing.
class NpcDialogHost : public QdTextDialogHost {
 public:
  // Any character gets the same name, so a lookup cannot fail for want of a known pilot.
  bool FindPilotName(const Kt::GUID&, std::wstring& name) override {
    name = L"Mira";
    return true;
  }
  void ShowFullScreenDialog(const QdTextDialogRequest& request, const QdTextDialog&) override {
    shown.push_back(request.kCharacter);
  }
  std::vector<Kt::GUID> shown;
};

TEST_F(NpcHooksTest, ASpokenLineGoesToTheChatUnderTheSpeakerAndOverTheActor) {
  QdUIScene kScene;  // makes every actor's balloons
  nettest::ChatLineRecorder kChat;
  // The port is a shared pointer to a recorder on this test's stack, so it is set back to null
  // before the recorder goes.
  Ports().report = &kChat;
  InstallClientActorServices();
  const auto& sayLine = ActorServices::Get().sayLine;
  ASSERT_TRUE(sayLine);
  // A line without an actor is dropped whole: the list below holds only the goblin's line,
  // although a speaker's name was given here.
  sayLine(nullptr, L"Nobody", L"Hm");
  // The actor is made after the scene and the hooks, since it gets its balloons from them.
  NiPointer<QdActor> spGoblin = new QdActor;
  sayLine(spGoblin, L"Goblin", L"Grr");
  Ports().report = nullptr;
  EXPECT_EQ(kChat.lines, std::vector<std::wstring>{L"2 Goblin : Grr"});
  auto* pkBalloons = dynamic_cast<QdActorBalloons*>(spGoblin->GetBalloons());
  ASSERT_NE(pkBalloons, nullptr);
  EXPECT_NE(pkBalloons->TalkBalloon(), nullptr) << "the line shows over the actor";
}

TEST_F(NpcHooksTest, AMonstersLineComesFromItsTalkGroupInTheTables) {
  CTableDataManager& kTables = Kt::TSingleton<CTableDataManager>::Instance();
  TiXmlDocument kStrings;
  kStrings.Parse(R"(<TEXT ID="920001" Text="Leave my cave"/>)");
  // The talk table holds only text numbers; the words come from this string node. 920001 is the
  // link between the two.
  ASSERT_TRUE(kTables.ParseDefStringNode(kStrings.FirstChild()));
  DefTables kFilled;
  // Group 31 has a single text, so the answer is certain however a line is picked. Group 32 exists
  // without texts and 33 does not exist; both give an empty line.
  tabletest::At<tablepos::kDefMonsterTalk>(kFilled) = {{31, {920001}}, {32, {}}};
  ASSERT_TRUE(tabletest::Fill(kTables, kFilled));
  InstallClientActorServices();
  const auto& monsterTalkLine = ActorServices::Get().monsterTalkLine;
  ASSERT_TRUE(monsterTalkLine);
  EXPECT_EQ(monsterTalkLine(31), L"Leave my cave");
  EXPECT_EQ(monsterTalkLine(32), L"");
  EXPECT_EQ(monsterTalkLine(33), L"");
  kTables.Clear();
}

TEST_F(NpcHooksTest, AQuestsTypeIsTheQuestTables) {
  CTableDataManager& kTables = Kt::TSingleton<CTableDataManager>::Instance();
  DefTables kFilled;
  tagTblDefQuestReward kQuest;
  kQuest.f4[1] = 6;  // the type field
  // The quest is found by its key, 4011; a number without a row gives type 0.
  tabletest::At<tablepos::kDefQuestReward>(kFilled)[tagTBL_KEY<int>(4011)] = kQuest;
  ASSERT_TRUE(tabletest::Fill(kTables, kFilled));
  InstallClientActorServices();
  const auto& questType = NpcServices::Get().questType;
  ASSERT_TRUE(questType);
  EXPECT_EQ(questType(4011), 6);
  EXPECT_EQ(questType(4012), 0) << "no such quest";
  kTables.Clear();
}

TEST_F(NpcHooksTest, AnNpcsTextDialogOpensWithTheNpcAsSpeaker) {
  // The program's dialogs: without the one an earlier test read.
  QdTextDialogMng& kDialogs = QdTextDialogMng::Instance();
  kDialogs.Reload();
  TiXmlDocument kDocument;
  kDocument.Parse(R"(<TEXT_DIALOG><DIALOG ID="9041"><BODY TEXT="11"/></DIALOG></TEXT_DIALOG>)");
  ASSERT_TRUE(kDialogs.ParseXml(kDocument.RootElement()));
  NpcDialogHost kHost;
  // The manager outlives this test and the host does not, so the host is taken away again below
  // before the function ends.
  kDialogs.SetHost(&kHost);
  InstallClientActorServices();
  const auto& openTextDialog = NpcServices::Get().openTextDialog;
  ASSERT_TRUE(openTextDialog);
  NiPointer<QdActor> spNpc = new QdActor;
  const Kt::GUID kNpc(std::string("11111111-2222-3333-4444-555555555555"));
  spNpc->SetGuid(kNpc);
  // Without an NPC there is no speaker and no dialog opens: the host ends up with one entry, not
  // two.
  openTextDialog(nullptr, 9041);
  openTextDialog(spNpc, 9041);
  kDialogs.SetHost(nullptr);
  // Reading the dialogs anew drops number 9041 from the shared manager. The host's own list is
  // untouched and can still be compared afterwards.
  kDialogs.Reload();
  EXPECT_EQ(kHost.shown, std::vector<Kt::GUID>{kNpc});
}

TEST_F(NpcHooksTest, ThePlayersOptionShowsEveryQuestMark) {
  InstallClientActorServices();
  const auto& showAllQuests = NpcServices::Get().showAllQuests;
  ASSERT_TRUE(showAllQuests);
  QdOption& kOptions = QdOption::Instance();
  // The options are shared by the whole program, so the player's value is kept and put back at the
  // end.
  const int32_t iBefore = kOptions.GetValue("ETC", "SHOW_ALL_QUEST");
  ASSERT_TRUE(kOptions.SetValue("ETC", "SHOW_ALL_QUEST", 1, nullptr));
  EXPECT_TRUE(showAllQuests());
  ASSERT_TRUE(kOptions.SetValue("ETC", "SHOW_ALL_QUEST", 0, nullptr));
  // The same installed hook now answers differently: it reads the option at each call and keeps no
  // copy from when it was installed.
  EXPECT_FALSE(showAllQuests());
  kOptions.SetValue("ETC", "SHOW_ALL_QUEST", iBefore, nullptr);
}

// A say line's sound plays by its id, and is not started again while the
// last one still plays.
TEST_F(NpcHooksTest, AnNpcsSayLineSoundPlaysByIdAndNotOverItself) {
  apptest::PlayingSound kPlaying({"npc_hello"});
  InstallClientActorServices();
  NiPointer<QdActorNpc> spNpc = new QdActorNpc;
  tagSayItem kVoiced;
  kVoiced.kSound = "npc_hello";
  spNpc->ShowSayItem(kVoiced);
  spNpc->ShowSayItem(kVoiced);
  // Taking the requests also empties the recorder, so the later count of 1 is the third call
  // alone. The two calls above left one request because the second found the sound still playing.
  const std::vector<QdSoundMan::Request> kRequests = SoundRequestRecorder::Take();
  ASSERT_EQ(kRequests.size(), 1u);
  EXPECT_EQ(kRequests[0].name, "npc_hello");
  EXPECT_EQ(kRequests[0].volume, 0.5f) << "the table's volume";
  // Moves the sound device's clock past the end of the sound without any real waiting.
  SoundDevice::Get().AdvanceMs(1001);
  spNpc->ShowSayItem(kVoiced);
  EXPECT_EQ(SoundRequestRecorder::Take().size(), 1u) << "the first has ended";
}

TEST_F(NpcHooksTest, AnNpcsHelpNodesAreTheQuestMarkManagers) {
  InstallClientActorServices();
  const NpcServices& services = NpcServices::Get();
  ASSERT_TRUE(services.createQuestHelp && services.destroyQuestHelp);
  QdQuestMarkMng& manager = QdQuestMarkMng::Instance();
  IQuestMarkHelp* node = services.createQuestHelp();
  ASSERT_NE(node, nullptr);
  // The node handed out is the manager's own and stands in its list; the caller holds only a plain
  // pointer to it.
  EXPECT_EQ(manager.Nodes(), std::list<QdQuestMarkHelp*>{static_cast<QdQuestMarkHelp*>(node)});
  // The hook takes the pointer by reference and sets it to null, so the caller is not left with
  // the address of a freed node.
  services.destroyQuestHelp(node);
  EXPECT_EQ(node, nullptr);
  EXPECT_TRUE(manager.Nodes().empty());

  // Shut-down clears the manager before the NPCs let go of their nodes:
  // the freed node is never read (the sanitizer would see it).
  IQuestMarkHelp* stale = services.createQuestHelp();
  manager.Clear();
  // After the clear the pointer may only be compared with the manager's nodes, not followed. It is
  // still set to null although no node is found.
  services.destroyQuestHelp(stale);
  EXPECT_EQ(stale, nullptr);
  EXPECT_TRUE(manager.Nodes().empty());
}

}  // namespace

namespace {

// The mark is an object the actor's side owns, and its balloon is a node in the manager's list.
// Destroying the mark removes the node, so no separate call is needed.
TEST_F(NpcHooksTest, AMapObjectsQuestMarkIsAQuestMarkManagersBalloonWhileItLives) {
  InstallClientActorServices();
  ASSERT_TRUE(ActorServices::Get().makeQuestMark);
  QdQuestMarkMng& manager = QdQuestMarkMng::Instance();
  NiPointer<QdActor> spObject = new QdActor;
  std::unique_ptr<IActorQuestMark> spMark = ActorServices::Get().makeQuestMark(*spObject);
  ASSERT_NE(spMark, nullptr);
  EXPECT_EQ(manager.Nodes().size(), 1u);
  spMark.reset();
  EXPECT_TRUE(manager.Nodes().empty()) << "the balloon goes with the mark";

  // A mark let go of after the shut-down's clear reads nothing freed.
  spMark = ActorServices::Get().makeQuestMark(*spObject);
  manager.Clear();
  // The clear has already freed the balloon, so the mark's destructor must cope with a node that
  // is no longer there.
  spMark.reset();
  EXPECT_TRUE(manager.Nodes().empty());
}

}  // namespace

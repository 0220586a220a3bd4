// The quest manager: quests loaded on first use, the NPCs' quest states from
// the server's 12428 notice, the mark each NPC's quests rank first, and the
// groups and markers read once.
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <list>
#include <map>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/NpcServices.h"
#include "client/app/QdResetRegistry.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/features/maps/QdWorldMapUI.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/features/quest/QuestInstall.h"
#include "client/features/quest/QuestPackets.h"
#include "client/features/quest/tests/EventScriptTestSupport.h"
#include "client/features/quest/tests/QuestWindowTestSupport.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "client/net/ports/DispatchPorts.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/tables/CTableDataManager.h"
#include "testing/Fixture.h"

namespace {

using questtest::ShownBoxes;

// 01234567-89AB-CDEF-0123-456789ABCDEF as it lies in a packet.
const char kNpcGuidBytes[] = "67 45 23 01 AB 89 EF CD 01 23 45 67 89 AB CD EF ";

// The same GUID that kNpcGuidBytes spells for the packets: there the first three groups lie low
// byte first (01234567 as 67 45 23 01) and the last eight bytes in written order. Change both
// together, or what a notice stores will not be found under this NPC.
const Kt::GUID& TestNpc() {
  static const Kt::GUID kNpc(std::wstring(L"01234567-89AB-CDEF-0123-456789ABCDEF"));
  return kNpc;
}

// Makes a packet body from hex pairs. Numbers have to be written low byte first, so quest 901
// (0x385) is 85 03 00 00.
Kt::Stream StreamOfBytes(const std::string& kHex) {
  const vtest::Bytes kBytes = vtest::HexBytes(kHex);
  Kt::Stream kStream;
  kStream.Push(kBytes.data(), kBytes.size());
  return kStream;
}

// Leaves uiValue as the record's own construction sets it; the update test counts on that being 0.
tagNPCQuestInfo NpcRecord(int32_t iQuestNo, uint8_t byState) {
  tagNPCQuestInfo kRecord;
  kRecord.iQuestNo = iQuestNo;
  kRecord.byState = byState;
  kRecord.kNpcGuid = TestNpc();
  return kRecord;
}

// Quests 901 to 906 of the types below, loaded into the program's manager;
// 999 has a row that names no file.
class QuestManTest : public ::testing::Test {
 protected:
  void SetUp() override {
    questtest::LoadTestQuests({{901, 4}, {902, 2}, {903, 1}, {904, 3}, {905, 5}, {906, 24}, {999, 99}});
    // The manager is one for the whole process, so records left by an earlier test would add to
    // the counts made here.
    QdQuestMan::Instance().ClearNpcQuestInfo();
  }
  void TearDown() override {
    QdQuestMan::Instance().ClearNpcQuestInfo();
    questtest::ClearTestQuestTable();
  }
  // The XML document lives only for this call, so a test can look afterwards only at what the
  // manager took from it.
  static bool Parse(QdQuestMan& kQuestMan, const std::string& kDocument) {
    TiXmlDocument kXml;
    kXml.Parse(kDocument.c_str());
    return kQuestMan.ParseXml(kXml.RootElement());
  }
  // Ranks the quests in the order given, without storing them as NPC records first. The result is
  // the mark and the quest that gave it, or {0, 0} when no quest gives one. The quests themselves
  // come from the program's manager, so their types are those SetUp loads.
  static std::pair<int32_t, int32_t> MarkOf(const std::vector<std::pair<int32_t, uint8_t>>& kQuests) {
    std::list<tagNPCQuestInfo> kRecords;
    for (const auto& [iQuestNo, byState] : kQuests) kRecords.push_back(NpcRecord(iQuestNo, byState));
    return QdQuestManUtil::QuestOrderByState(kRecords);
  }

  questtest::EventFolder m_kFolder;
};

// The mark depends on type and state together. For types 1 and 3 it is the state itself (1, 3,
// 17), while an offered quest of type 4 gives 0x21, one of type 24 gives 0x91, and a ready one of
// type 5 gives 0x48. In the first case 901 is listed second and still wins; in the second the
// ranks tie, so 903 wins by standing first.
TEST_F(QuestManTest, TheMarkOfTheFirstRankingQuest) {
  struct Case {
    const char* pcName;
    std::vector<std::pair<int32_t, uint8_t>> kQuests;
    std::pair<int32_t, int32_t> kMark;
  };
  const std::vector<Case> kCases = {
      {"type 4 offered beats type 2 done", {{902, 240}, {901, 1}}, {0x21, 901}},
      {"equal ranks keep their order", {{903, 1}, {904, 1}}, {1, 903}},
      {"in progress beats an offer", {{901, 1}, {903, 3}}, {3, 903}},
      {"state 17 first of all", {{903, 3}, {904, 17}}, {17, 904}},
      {"listed types", {{905, 240}, {902, 240}}, {0x48, 905}},
      {"type 24 offered", {{906, 1}, {903, 1}}, {0x91, 906}},
      {"other states add nothing", {{901, 2}, {902, 0}}, {0, 0}},
      {"nothing", {}, {0, 0}},
  };
  // EXPECT rather than ASSERT, so one wrong row does not hide those after it; the name tells which
  // row failed.
  for (const Case& kCase : kCases) EXPECT_EQ(MarkOf(kCase.kQuests), kCase.kMark) << kCase.pcName;
}

TEST_F(QuestManTest, AQuestWithoutItsFileIsReportedOnceAndSkipped) {
  // A manager of its own has reported nothing yet, so the count of boxes below does not depend on
  // whether the program's manager has met 999 before.
  QdQuestMan kQuestMan;
  // 0 and 0xFFFF stand for no quest: both give null without a box, unlike a real number whose file
  // is absent.
  EXPECT_EQ(kQuestMan.GetQuest(0), nullptr);
  EXPECT_EQ(kQuestMan.GetQuest(0xFFFF), nullptr);
  EXPECT_TRUE(ShownBoxes().empty());
  // Asked twice on purpose: the failure is remembered, so the second call gives null again but
  // adds no box.
  EXPECT_EQ(kQuestMan.GetQuest(999), nullptr);
  EXPECT_EQ(kQuestMan.GetQuest(999), nullptr);
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_NE(ShownBoxes()[0].find("Can't find Quest XML QuestID[999]"), std::string::npos) << ShownBoxes()[0];
  // 999 stands first and is offered, yet without its file it takes no part, and 903 decides with
  // its 240. This goes through the program's manager, which may show a box of its own, so it has
  // to follow the count above.
  EXPECT_EQ(MarkOf({{999, 1}, {903, 240}}), std::make_pair(240, 903));
  // This call also loads 901 on demand, which the refusal of a second document for 901 relies on.
  ASSERT_NE(QdQuestMan::Instance().GetQuest(901), nullptr);
  EXPECT_EQ(QdQuestMan::Instance().GetQuest(901)->GetType(), 4);
  EXPECT_FALSE(Parse(QdQuestMan::Instance(), "<QUEST><ID>901</ID></QUEST>")) << "already loaded";
  EXPECT_TRUE(QdQuestMan::Instance().HasQuest(901));
  // Having looked for a quest in vain does not make it count as loaded.
  EXPECT_FALSE(QdQuestMan::Instance().HasQuest(999));
  std::map<int32_t, const QdQuestInfo*> kOfType;
  // 906 has not been asked for earlier in this test. The map may hold more quests of type 24,
  // since the program's manager keeps what other tests loaded; hence the loop checks types and not
  // the size.
  ASSERT_TRUE(QdQuestMan::Instance().GetQuestsByType(kOfType, 24));
  ASSERT_EQ(kOfType.count(906), 1u);
  EXPECT_EQ(kOfType.at(906)->GetQuestID(), 906);
  for (const auto& [iQuestNo, pkQuest] : kOfType) EXPECT_EQ(pkQuest->GetType(), 24) << iQuestNo;
}

// Ready records (240) go before the rest, the latest in front: 902 goes in before 903, and 903 is
// listed first. 901 stays last when its state moves from 1 to 3.
TEST_F(QuestManTest, NpcRecordsUpdateTheirStateAndListReadyOnesFirst) {
  QdQuestMan& kQuestMan = QdQuestMan::Instance();
  for (const auto& [iQuestNo, byState] : std::vector<std::pair<int32_t, uint8_t>>{{901, 1}, {902, 240}, {903, 240}})
    kQuestMan.UpdateNpcQuestInfo(NpcRecord(iQuestNo, byState));
  // A second record for the same NPC and quest changes the one already held, so the count stays 3.
  // The 77 is there to show that this path does not carry the value over.
  tagNPCQuestInfo kChanged = NpcRecord(901, 3);
  kChanged.uiValue = 77;
  kQuestMan.UpdateNpcQuestInfo(kChanged);
  std::list<tagNPCQuestInfo> kRecords;
  ASSERT_EQ(kQuestMan.GetNpcQuestInfo(TestNpc(), kRecords), 3u);
  std::vector<std::pair<int32_t, int>> kSeen;
  for (const tagNPCQuestInfo& kRecord : kRecords) kSeen.emplace_back(int32_t{kRecord.iQuestNo}, int{kRecord.byState});
  EXPECT_EQ(kSeen, (std::vector<std::pair<int32_t, int>>{{903, 240}, {902, 240}, {901, 3}}));
  const uint32_t uiKept = kRecords.back().uiValue;
  EXPECT_EQ(uiKept, 0u) << "only the state changes";
}

TEST_F(QuestManTest, AnNpcCountsTheQuestsOfferedInProgressOrReady) {
  QdQuestMan& kQuestMan = QdQuestMan::Instance();
  // Counted: 901 offered, 904 in progress, 902 ready. Not: 905 of a listed
  // type, 903 in state 2, 999 without its file.
  for (const auto& [iQuestNo, byState] :
       std::vector<std::pair<int32_t, uint8_t>>{{901, 1}, {904, 3}, {902, 240}, {905, 1}, {903, 2}, {999, 1}})
    kQuestMan.UpdateNpcQuestInfo(NpcRecord(iQuestNo, byState));
  EXPECT_EQ(kQuestMan.CountNpcQuests(TestNpc()), 3);
  // An NPC with no records counts zero; it is not an error.
  EXPECT_EQ(kQuestMan.CountNpcQuests(Kt::GUID()), 0);
}

// The notice holds a count of NPCs, then for each its 16-byte GUID, a count of entries and nine
// bytes an entry: quest number (4), state (1) and value (4). The entry 85 03 00 00 01 14 00 00 00
// is quest 901, state 1, value 20.
TEST_F(QuestManTest, TheNpcQuestNoticeReplacesEveryNpcsQuests) {
  QdQuestMan& kQuestMan = QdQuestMan::Instance();
  // Held before the notice and not named in it. Were the old records merged with the new, the
  // count below would be 3, not 2.
  kQuestMan.UpdateNpcQuestInfo(NpcRecord(904, 1));
  // One NPC; three entries: 901 offered with 20, 902 in state 0 (dropped),
  // 903 ready.
  Kt::Stream kPacket = StreamOfBytes(std::string("01 00 00 00 ") + kNpcGuidBytes +
                                     "03 00 00 00 "
                                     "85 03 00 00 01 14 00 00 00 "
                                     "86 03 00 00 00 00 00 00 00 "
                                     "87 03 00 00 F0 00 00 00 00");
  OnNpcQuestInfo(kPacket);
  std::list<tagNPCQuestInfo> kRecords;
  // Two of the three entries remain, as state 0 is not stored. 903 is sent last but is ready, so
  // it comes to the front.
  ASSERT_EQ(kQuestMan.GetNpcQuestInfo(TestNpc(), kRecords), 2u);
  const int32_t iFirst = kRecords.front().iQuestNo;
  const int32_t iLast = kRecords.back().iQuestNo;
  EXPECT_EQ(iFirst, 903);
  EXPECT_EQ(iLast, 901);
  const uint32_t uiCarried = kRecords.back().uiValue;
  EXPECT_EQ(uiCarried, 20u);
  // An entry count past the bytes left: the old records are gone, none added.
  Kt::Stream kTruncated = StreamOfBytes(std::string("01 00 00 00 ") + kNpcGuidBytes + "02 00 00 00 85 03 00 00 01");
  // Two entries would need 18 bytes and only 5 are left, so even the first entry, whose number and
  // state are there, is not stored.
  OnNpcQuestInfo(kTruncated);
  kRecords.clear();
  EXPECT_EQ(kQuestMan.GetNpcQuestInfo(TestNpc(), kRecords), 0u);
}

TEST_F(QuestManTest, TheInstalledManagerAnswersTheNpcsThroughTheReceiver) {
  // Fills the receiver table and the NPC services, both of which are read below, so it has to come
  // first.
  InstallQuest();
  const auto& fnReceiver = Ports().receivers[static_cast<size_t>(EPacketReceiver::QuestUpdate)];
  ASSERT_TRUE(fnReceiver);
  Kt::Stream kPacket =
      StreamOfBytes(std::string("01 00 00 00 ") + kNpcGuidBytes + "02 00 00 00 85 03 00 00 01 0A 00 00 00 86 03 00 00 F0 00 00 00 00");
  // The receiver is handed the packet number along with the stream; the stream itself starts at
  // the count of NPCs.
  fnReceiver(12428, kPacket);
  const NpcServices& kNpcs = NpcServices::Get();
  ASSERT_TRUE(kNpcs.npcQuests && kNpcs.chooseQuestMark && kNpcs.offeredQuestCount);
  const std::vector<NpcServices::SQuestEntry> kEntries = kNpcs.npcQuests(TestNpc());
  ASSERT_EQ(kEntries.size(), 2u);
  // 902 is ready and takes the first place, so 901 is entry 1. Its value 0A 00 00 00 arrives as
  // the level limit.
  EXPECT_EQ(kEntries[1].iLevelLimit, 10) << "the entry's own number";
  // The choice follows the same ranking as the table of marks: the offer of type 4 beats the ready
  // quest of type 2, although it is listed second.
  const NpcServices::SQuestMarkChoice kChoice = kNpcs.chooseQuestMark(kEntries);
  EXPECT_EQ(kChoice.iMarkState, 0x21);
  EXPECT_EQ(kChoice.iQuestNo, 901);
  EXPECT_EQ(kNpcs.npcQuests(Kt::GUID()).size(), 0u);
}

// A named NPC of a map file that the program's world map reads at start-up
// is known to the installed manager by its GUID; one without a definition
// string is not. Numbers and GUIDs of this test only: the tables outlive a
// test.
TEST_F(QuestManTest, TheMapFilesNamedNpcsAreKnownByTheirGuid) {
  // Copies, since InstallQuest writes into these same tables; putting them back at the end keeps
  // the installed services from other tests.
  const DispatchPorts kSavedPorts = Ports();
  const NpcServices kSavedNpc = NpcServices::Get();
  InstallQuest();
  TiXmlDocument kStrings;
  kStrings.Parse(R"(<TEXT ID="930501" Text="Merchant Ria"/>)");
  // An NPC's NAME in the map file is the number of a definition string. Only 930501 gets one here,
  // so 930502 is the NPC that stays unknown.
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(kStrings.FirstChild()));
  TiXmlDocument kMap;
  kMap.Parse(R"(<WORLD><NPC NAME="930501" GUID="3A9E0001-0000-0000-0000-00000000A501"/>
    <NPC NAME="930502" GUID="3A9E0002-0000-0000-0000-00000000A501"/></WORLD>)");
  ASSERT_TRUE(Kt::TSingleton<QdWorldMapUI>::Instance().ReadMapXml(kMap.FirstChildElement(), "xml/Quest01.xml", 31));
  std::wstring kName;
  ASSERT_TRUE(QdQuestMan::Instance().GetNpcName(Kt::GUID(std::wstring(L"3A9E0001-0000-0000-0000-00000000A501")), kName));
  EXPECT_EQ(kName, L"Merchant Ria");
  EXPECT_FALSE(QdQuestMan::Instance().GetNpcName(Kt::GUID(std::wstring(L"3A9E0002-0000-0000-0000-00000000A501")), kName));
  Ports() = kSavedPorts;
  NpcServices::Get() = kSavedNpc;
}

// The disconnect clean-up and the shut-down forget the session's states;
// the quests read stay loaded.
TEST_F(QuestManTest, TheCleanUpAndTheShutDownForgetTheSessionAndKeepTheQuests) {
  const DispatchPorts kSavedPorts = Ports();
  const NpcServices kSavedNpc = NpcServices::Get();
  InstallQuest();
  QdQuestMan& kQuestMan = QdQuestMan::Instance();
  kQuestMan.UpdateNpcQuestInfo(NpcRecord(901, 1));
  kQuestMan.AddItemQuest(903);
  ASSERT_EQ(kQuestMan.GetLastItemQuest(), 903);
  // Run through the registry instead of calling the manager, so the test also shows that a
  // clean-up is registered under this key.
  QdResetRegistry::Instance().Run(QdResetRegistry::QUEST_MANAGER);
  std::list<tagNPCQuestInfo> kRecords;
  EXPECT_EQ(kQuestMan.GetNpcQuestInfo(TestNpc(), kRecords), 0u);
  EXPECT_EQ(kQuestMan.GetLastItemQuest(), 0);
  EXPECT_EQ(kQuestMan.GetDialogQuestNo(), 0);
  EXPECT_TRUE(kQuestMan.HasQuest(903));
  // The shut-down does the same.
  kQuestMan.AddItemQuest(903);
  // 903 was added again just before; without that, the zero checked next would still be the one
  // left by the reset.
  QdShutDownRegistry::Instance().Run(QdShutDownRegistry::QUEST_MANAGER);
  EXPECT_EQ(kQuestMan.GetLastItemQuest(), 0);
  Ports() = kSavedPorts;
  NpcServices::Get() = kSavedNpc;
}

TEST_F(QuestManTest, GroupsAndMarkersAreReadOnceAndTheFirstOfAKeyStays) {
  // Each document is taken once per manager, so the test needs one that has read none; the
  // program's manager could have its markers already.
  QdQuestMan kQuestMan;
  EXPECT_TRUE(Parse(kQuestMan, "<CUSTOM_QUEST_MARKER><CQM QUEST_ID='5' BEGIN_TXT_ID='11' ING_EFFECT_ID='fx_a'/>"
                               "<CQM QUEST_ID='5' BEGIN_TXT_ID='22'/><OTHER QUEST_ID='6'/></CUSTOM_QUEST_MARKER>"));
  // A repeated document still returns true: it is passed over, not treated as an error. Quest 6
  // appears only here, and under an element that is not a CQM in the first document, so it must
  // not be found.
  EXPECT_TRUE(Parse(kQuestMan, "<CUSTOM_QUEST_MARKER><CQM QUEST_ID='6'/></CUSTOM_QUEST_MARKER>"));
  tagCustomQuestMarker kMarker;
  ASSERT_TRUE(kQuestMan.GetCustomQuestMarker(5, kMarker));
  // Quest 5 has two rows; the first, with 11, stays and the 22 is dropped.
  EXPECT_EQ(kMarker.iBeginTextNo, 11);
  EXPECT_EQ(kMarker.kIngEffectID, "fx_a");
  EXPECT_FALSE(kQuestMan.GetCustomQuestMarker(6, kMarker)) << "the second document is ignored";

  TiXmlDocument kXml;
  kXml.Parse("<IMPORTANCE_QUEST><QUEST_GROUP ID='3' TEXT_NO='70'><QUEST NO='901'/><QUEST NO='902'/></QUEST_GROUP>"
             "<QUEST_GROUP ID='3' TEXT_NO='80'/></IMPORTANCE_QUEST><OTHER/>");
  // False does not mean that nothing was read. An unknown element stands beside the root, and the
  // groups ahead of it are in the manager all the same.
  EXPECT_FALSE(kQuestMan.ParseXml(kXml.RootElement()));
  ASSERT_EQ(kQuestMan.GetQuestGroups().count(3), 1u);
  // Group 3 is also given twice: the text number stays 70, not 80, and the quests of the first
  // keep their document order.
  EXPECT_EQ(kQuestMan.GetQuestGroups().at(3).iTextNo, 70);
  EXPECT_EQ(kQuestMan.GetQuestGroups().at(3).kQuests, (std::vector<int32_t>{901, 902}));
}

}  // namespace

namespace {

// The notice reads the quests the player has in progress at once: one
// without its file is reported then, not on the first mark that asks.
TEST_F(QuestManTest, TheNpcNoticeReadsThePlayersQuestsInProgress) {
  // The program's manager reports a missing quest once per process: each
  // run of the test takes a number not reported before.
  static int32_t s_iMissing = 997;
  // The first run takes 997, a repeat in the same process 996. The number must not be one that
  // SetUp loads, as a quest that is found shows no box.
  const int32_t iMissing = s_iMissing--;
  questtest::QuestUnit kPlayer;
  ASSERT_NE(kPlayer.quests.AddIngQuest(iMissing, 1), nullptr);
  actiontest::PlayerPilot kPilot;
  kPilot.unit = &kPlayer;
  actiontest::PlayerRegistry kRegistry;
  kRegistry.pilot = &kPilot;
  // The notice reaches the player's quests through the current registry, its pilot and the pilot's
  // unit, so all three are linked before it is handled.
  IPilotRegistry::SetCurrent(&kRegistry);
  // Boxes are compared with this count, not with zero, so one shown earlier does no harm.
  const size_t uiBoxes = ShownBoxes().size();
  // No NPCs at all, so the box can only come from the player's own quest in progress.
  Kt::Stream kPacket = StreamOfBytes("00 00 00 00");
  OnNpcQuestInfo(kPacket);
  // The registry, pilot and unit live on this test's stack; the global pointer must be cleared
  // before they go.
  IPilotRegistry::SetCurrent(nullptr);
  ASSERT_EQ(ShownBoxes().size(), uiBoxes + 1);
  EXPECT_NE(ShownBoxes().back().find("QuestID[" + std::to_string(iMissing) + "]"), std::string::npos)
      << ShownBoxes().back();
}

}  // namespace

// Realm quest events from their XML, and the states the realm reports: NPC
// nodes shown from the threshold on, notices posted when it is first reached.
#include "client/features/realmquest/QdRealmQuestEvent.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <string>
#include <vector>

#include "client/actor/QdActorNpc.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/actor/tests/DressedActor.h"
#include "client/app/GameTitle.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/tests/ChatLineRecorder.h"
#include "client/script/QdTextLookup.h"
#include "client/world/QdWorld.h"
#include "engine/system/NiMessageBox.h"

namespace realmquest {
namespace {

constexpr const char* kNpcGuid = "0A1B2C3D-0001-0002-0003-00000000ABCD";

// The document's name is what an error message gives as the file. The document is gone when this
// returns, so the event must keep copies of what it read. Malformed XML fails the test here, apart
// from the event's own result.
bool ParseEvent(QdRealmQuestEvent& kEvent, const std::string& kXml) {
  TiXmlDocument kDocument("realm.xml");
  kDocument.Parse(kXml.c_str());
  EXPECT_FALSE(kDocument.Error()) << kXml;
  return kEvent.ParseXml(kDocument.RootElement());
}

// The message box hook is a plain function and cannot reach the fixture, so the recorded boxes
// live in a static list. SetUp and TearDown both empty it to keep tests apart.
std::vector<std::string>& Boxes() {
  static std::vector<std::string> s_kBoxes;
  return s_kBoxes;
}

// Keeps caption and text as one string and returns at once, so no real box waits for a click.
int RecordBox(const char* pcText, const char* pcCaption, unsigned int) {
  Boxes().push_back(std::string(pcCaption) + ": " + pcText);
  return 0;
}

class RealmQuestEventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The earlier hook is kept and put back in TearDown, so that other tests in the program do not
    // record here.
    m_pfnSavedBox = NiGetMessageBoxHook();
    NiSetMessageBoxHook(&RecordBox);
    Boxes().clear();
  }
  void TearDown() override {
    NiSetMessageBoxHook(m_pfnSavedBox);
    Boxes().clear();
  }
  NiMessageBoxFunction m_pfnSavedBox = nullptr;
};

TEST_F(RealmQuestEventTest, TheXmlGivesTextsAndNpcThresholds) {
  QdRealmQuestEvent kEvent;
  ASSERT_TRUE(ParseEvent(kEvent, std::string("<REALM_QUEST_EVENT ID='harvest'>"
                                             "<QUEST_DESC_TEXT>11</QUEST_DESC_TEXT><QUEST_REWARD_TEXT>12</QUEST_REWARD_TEXT>"
                                             "<QUEST_TITLE_TEXT>13</QUEST_TITLE_TEXT><BUFF_FAIL>14</BUFF_FAIL>"
                                             "<BUFF_MINUTE>15</BUFF_MINUTE><BUFF_SEC>16</BUFF_SEC><BUFF_NOW/>"
                                             "<NPC COUNT='100' GUID='") +
                                     kNpcGuid +
                                     "'><NODE>flag</NODE><NODE>tent</NODE><NOTICE>900</NOTICE></NPC>"
                                     "</REALM_QUEST_EVENT>"));
  EXPECT_EQ(kEvent.GetState().kEventID, L"harvest");
  // The XML gives no count, so the event starts at 0 and the first state applied is compared with
  // that.
  EXPECT_EQ(kEvent.GetState().dwCount, 0u);
  const std::vector<int32_t> kTexts = {kEvent.GetDescTextNo(),     kEvent.GetRewardTextNo(),   kEvent.GetTitleTextNo(),
                                       kEvent.GetBuffFailTextNo(), kEvent.GetBuffMinuteTextNo(), kEvent.GetBuffSecTextNo(),
                                       kEvent.GetBuffNowTextNo()};
  // The empty BUFF_NOW is accepted and gives 0.
  EXPECT_EQ(kTexts, (std::vector<int32_t>{11, 12, 13, 14, 15, 16, 0}));
  ASSERT_EQ(kEvent.GetNpcs().size(), 1u);
  const tagRealmQuestNpc& kNpc = kEvent.GetNpcs()[0];
  EXPECT_EQ(kNpc.dwCount, 100u);
  EXPECT_EQ(kNpc.kGuid, Kt::GUID(std::string(kNpcGuid)));
  EXPECT_EQ(kNpc.kNodes, (std::vector<std::string>{"flag", "tent"}));
  EXPECT_EQ(kNpc.iNoticeTextNo, 900);
  EXPECT_TRUE(kEvent.HasNpc(kNpc.kGuid));
  // A null GUID matches no entry, since parsing does not accept one.
  EXPECT_FALSE(kEvent.HasNpc(Kt::GUID()));
  EXPECT_TRUE(Boxes().empty());
}

// A box opens for a wrong element; a missing ID or a bad COUNT or GUID drops the event silently.
TEST_F(RealmQuestEventTest, WhatDropsAnEvent) {
  const std::string kNpc = std::string("<NPC COUNT='5' GUID='") + kNpcGuid + "'><NODE>flag</NODE></NPC>";
  struct Case {
    const char* pcWhat;
    std::string kXml;
    bool bKept;
    // Entries held after parsing, also when the event is dropped: a missing ID or an unknown
    // element still leaves the valid NPC in the list.
    size_t uiNpcs;
    bool bBox;
  };
  // The counts cover both sides of the 32-bit limit: 4294967295, here with a leading space, is
  // kept, and 4294967296 is not. Inside LOCAL the same mistakes open a box but do not drop the
  // event.
  const std::vector<Case> kCases = {
      {"no ID", "<REALM_QUEST_EVENT>" + kNpc + "</REALM_QUEST_EVENT>", false, 1, false},
      {"count 0", std::string("<REALM_QUEST_EVENT ID='e'><NPC COUNT='0' GUID='") + kNpcGuid + "'/></REALM_QUEST_EVENT>",
       false, 0, false},
      {"negative count", std::string("<REALM_QUEST_EVENT ID='e'><NPC COUNT='-1' GUID='") + kNpcGuid +
                             "'/></REALM_QUEST_EVENT>", false, 0, false},
      {"count past 32 bits", std::string("<REALM_QUEST_EVENT ID='e'><NPC COUNT='4294967296' GUID='") + kNpcGuid +
                                 "'/></REALM_QUEST_EVENT>", false, 0, false},
      {"count without digits", std::string("<REALM_QUEST_EVENT ID='e'><NPC COUNT='many' GUID='") + kNpcGuid +
                                   "'/></REALM_QUEST_EVENT>", false, 0, false},
      {"highest count", std::string("<REALM_QUEST_EVENT ID='e'><NPC COUNT=' 4294967295' GUID='") + kNpcGuid +
                            "'/></REALM_QUEST_EVENT>", true, 1, false},
      {"null GUID", "<REALM_QUEST_EVENT ID='e'><NPC COUNT='5' GUID='00000000-0000-0000-0000-000000000000'/>"
                    "</REALM_QUEST_EVENT>", false, 0, false},
      {"bad GUID", "<REALM_QUEST_EVENT ID='e'><NPC COUNT='5' GUID='not-a-guid'/></REALM_QUEST_EVENT>", false, 0, false},
      {"no GUID", "<REALM_QUEST_EVENT ID='e'><NPC COUNT='5'/></REALM_QUEST_EVENT>", false, 0, false},
      {"node without text", std::string("<REALM_QUEST_EVENT ID='e'><NPC COUNT='5' GUID='") + kNpcGuid +
                                "'><NODE/></NPC></REALM_QUEST_EVENT>", false, 0, true},
      {"unknown element", "<REALM_QUEST_EVENT ID='e'><COLOUR>3</COLOUR>" + kNpc + "</REALM_QUEST_EVENT>", false, 1,
       true},
      {"nested LOCAL read", "<REALM_QUEST_EVENT ID='e'><LOCAL><NODE LOCAL='DEFAULT'>" + kNpc + "</NODE></LOCAL>"
                            "<QUEST_TITLE_TEXT>3</QUEST_TITLE_TEXT></REALM_QUEST_EVENT>", true, 1, false},
      {"LOCAL without a block for the locale", "<REALM_QUEST_EVENT ID='e'><LOCAL><NODE LOCAL='KOREA'><COLOUR/></NODE></LOCAL>" + kNpc + "</REALM_QUEST_EVENT>",
       true, 1, false},
      // The block's own result is not the event's: the entry is dropped, the
      // event kept.
      {"invalid NPC inside LOCAL", std::string("<REALM_QUEST_EVENT ID='e'><LOCAL><NODE LOCAL='DEFAULT'><NPC COUNT='5' GUID='") +
                                       kNpcGuid + "'><NODE/></NPC></NODE></LOCAL></REALM_QUEST_EVENT>",
       true, 0, true},
      {"unknown element inside LOCAL", "<REALM_QUEST_EVENT ID='e'><LOCAL><NODE LOCAL='DEFAULT'><COLOUR/>" + kNpc +
                                           "</NODE></LOCAL></REALM_QUEST_EVENT>", true, 1, true},
  };
  for (const Case& kCase : kCases) {
    Boxes().clear();
    // A new event for each case, because parsing adds to the NPC list and the count must come from
    // this case alone.
    QdRealmQuestEvent kEvent;
    EXPECT_EQ(ParseEvent(kEvent, kCase.kXml), kCase.bKept) << kCase.pcWhat;
    EXPECT_EQ(kEvent.GetNpcs().size(), kCase.uiNpcs) << kCase.pcWhat;
    EXPECT_EQ(Boxes().size(), kCase.bBox ? 1u : 0u) << kCase.pcWhat;
  }
  QdRealmQuestEvent kEvent;
  // A null element is refused without a look at the event.
  EXPECT_FALSE(kEvent.ParseXml(nullptr));
}

TEST_F(RealmQuestEventTest, AWrongElementIsNamedWithItsPlace) {
  Boxes().clear();
  QdRealmQuestEvent kEvent;
  // The line break and the two spaces put COLOUR at row 2, column 3, as TinyXML counts both from
  // 1.
  EXPECT_FALSE(ParseEvent(kEvent, "<REALM_QUEST_EVENT ID='e'>\n  <COLOUR/></REALM_QUEST_EVENT>"));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0], std::string(GetGameTitle()) + ": Wrong XML Element[COLOUR] Row[2] Col[3] File[realm.xml]");
  // Without an element there is no place to name, so the number of boxes stays at one.
  QdRealmQuestEvent::ReportXmlError(nullptr);
  EXPECT_EQ(Boxes().size(), 1u);
}

// An NPC of the world with the nodes "flag" and "tent" on its model, two
// thresholds of the event on it, and the chat lines and texts recorded.
class RealmQuestUpdateTest : public RealmQuestEventTest {
 protected:
  // The chat report and the text lookup are global pointers and are set to members of this
  // fixture, so the earlier values are saved for TearDown.
  void SetUp() override {
    RealmQuestEventTest::SetUp();
    m_pkSavedReport = Ports().report;
    Ports().report = &m_kChat;
    m_pkSavedTexts = g_pkTT;
    m_kTexts.SetText(900, L"The flags are up");
    m_kTexts.SetText(901, L"The tents stand");
    g_pkTT = &m_kTexts;
    // The actor needs a model before nodes can be attached, and the event later looks for the
    // nodes by these names.
    NiNode* pkRoot = m_kDresser.Dress(*m_kNpc.actor);
    ASSERT_NE(pkRoot, nullptr);
    for (const char* pcName : {"flag", "tent"}) {
      auto* pkNode = new NiNode;
      pkNode->SetName(pcName);
      pkRoot->AttachChild(pkNode);
    }
    // Two entries name the same NPC with different thresholds, so each must switch its own node
    // and leave the other's alone.
    ASSERT_TRUE(ParseEvent(m_kEvent, "<REALM_QUEST_EVENT ID='harvest'>" + Npc(10, "flag", 900) + Npc(20, "tent", 901) +
                                         "</REALM_QUEST_EVENT>"));
  }
  void TearDown() override {
    // The world goes first, while the actor, texts and chat recorder it may work with are still in
    // place. The base class comes last and mirrors the order of SetUp.
    m_pkWorld.reset();
    g_pkTT = m_pkSavedTexts;
    Ports().report = m_pkSavedReport;
    RealmQuestEventTest::TearDown();
  }
  std::string Npc(uint32_t dwCount, const char* pcNode, int32_t iNotice) const {
    return "<NPC COUNT='" + std::to_string(dwCount) + "' GUID='" + NarrowGuid() + "'><NODE>" + pcNode +
           "</NODE><NOTICE>" + std::to_string(iNotice) + "</NOTICE></NPC>";
  }
  // A GUID's text is plain ASCII, so cutting each wide character down to one byte loses nothing.
  std::string NarrowGuid() const {
    const std::wstring kWide = m_kNpc.Guid().str();
    return std::string(kWide.begin(), kWide.end());
  }
  // Creating the world is enough for QdWorld::GetWorld() to return it. Without the NPC the event
  // finds no actor for its GUID but still has a world to run in.
  void LoadWorld(bool bWithNpc = true) {
    m_pkWorld = std::make_unique<QdWorld>();
    if (!bWithNpc) return;
    NiPoint3 kAt(0.0f, 0.0f, 0.0f);
    ASSERT_TRUE(m_pkWorld->AddObject({m_kNpc.Guid(), m_kNpc.actor, &kAt, QdWorld::OGT_NPC}));
  }
  // Count is what the tests vary; 77 is there to check that the rest of the state is kept as well.
  void Apply(uint32_t dwCount) {
    tagRealmQuestState kState;
    kState.kEventID = L"harvest";
    kState.byFlag = 1;
    kState.dwCount = dwCount;
    kState.dwValue = 77;
    m_kEvent.Update(kState);
  }
  // "hidden"/"shown" for flag and tent.
  std::string Nodes() const {
    // Read from the actor's model and not from the event, so it shows what the update really did
    // to the nodes.
    std::string kText;
    for (const char* pcName : {"flag", "tent"}) {
      const NiAVObject* pkNode = m_kNpc.actor->GetMainNIFRoot()->FindByName(pcName);
      kText += std::string(kText.empty() ? "" : " ") + (pkNode->GetAppCulled() ? "hidden" : "shown");
    }
    return kText;
  }

  ActorDresser m_kDresser;
  ActorCharacter m_kNpc{UT_NPC, new QdActorNpc};
  QdRealmQuestEvent m_kEvent;
  std::unique_ptr<QdWorld> m_pkWorld;
  nettest::ChatLineRecorder m_kChat;
  IDispatchReport* m_pkSavedReport = nullptr;
  QdTextLookup m_kTexts;
  QdTextLookup* m_pkSavedTexts = nullptr;
};

TEST_F(RealmQuestUpdateTest, WithoutAWorldTheStateIsLost) {
  // 15 is past the first threshold, so a notice would have appeared if the state had been applied.
  // The count stays 0, and a later update would still start from there.
  Apply(15);
  EXPECT_EQ(m_kEvent.GetState().dwCount, 0u);
  EXPECT_TRUE(m_kChat.lines.empty());
}

TEST_F(RealmQuestUpdateTest, ThresholdsShowNodesAndPostTheirNoticeOnceOnTheWayUp) {
  LoadWorld();
  // The first state posts every threshold the realm has already reached.
  Apply(20);
  EXPECT_EQ(Nodes(), "shown shown");
  // Going from 0 to 20 passes 10 and 20 in one step, and the notices come in the order of the
  // entries. The leading 12 is the chat mode the event posts with.
  EXPECT_EQ(m_kChat.lines, (std::vector<std::wstring>{L"12 The flags are up", L"12 The tents stand"}));
  EXPECT_EQ(m_kEvent.GetState().dwCount, 20u);
  EXPECT_EQ(m_kEvent.GetState().dwValue, 77u);

  m_kChat.lines.clear();
  // 19 is below the tent's threshold of 20 but still above the flag's 10, so one node changes and
  // the other stays.
  Apply(19);
  EXPECT_EQ(Nodes(), "shown hidden") << "falling hides again";
  EXPECT_TRUE(m_kChat.lines.empty()) << "no notice for falling";
  // Falling below 10 is what lets the flag's notice come again.
  Apply(9);
  EXPECT_EQ(Nodes(), "hidden hidden");
  // The flag's notice is posted a second time: the event remembers the last count, not which
  // notices it has posted. The tent's threshold is still out of reach and stays silent.
  Apply(10);
  EXPECT_EQ(Nodes(), "shown hidden") << "the threshold itself counts as reached";
  EXPECT_EQ(m_kChat.lines, (std::vector<std::wstring>{L"12 The flags are up"}));
}

TEST_F(RealmQuestUpdateTest, AnEmptyNoticeTextOrAMissingNpcIsSkipped) {
  // Number 900 still exists but its text is empty, so no blank line goes to the chat.
  m_kTexts.SetText(900, L"");
  LoadWorld(false);
  Apply(30);
  // 30 passes both thresholds. The one line shows that the notice with a text is posted although
  // its NPC is not in the world.
  EXPECT_EQ(m_kChat.lines, (std::vector<std::wstring>{L"12 The tents stand"}));
  // The state is kept even though no actor was there to change.
  EXPECT_EQ(m_kEvent.GetState().dwCount, 30u);
}

}  // namespace
}  // namespace realmquest

// The program's installation joins the dungeon entry window: a portal
// trigger of the world, handed to the portal's script function with the
// player's actor, opens "FRM_DUNGEON_ENTER" with what the portal's first
// access rule asks of the player.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

#include "base/files/XmlText.h"
#include "base/memory/TSingleton.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/join/ClientJoin.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/tests/NeutralQuestPort.h"
#include "client/script/QdTextLookup.h"
#include "client/script/feature/lwTrigger.h"
#include "client/script/values/lwActor.h"
#include "client/uiscript/UIDungeonPortal.h"
#include "client/world/QdTrigger.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TablePositions.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

// Sets up a small client with one map, two quest rows, stub texts and a bare entry form, then
// passes parsed portal triggers to World_Dungeon_Portal and reads the resulting window. The
// fixture installs its own text lookup and quest port through global pointers, so TearDown has to
// unhook them before the fixture is destroyed. The map number is also written out as 7001 in the
// XML strings below, so it must be changed in all of them together.
constexpr int32_t kDungeonMap = 7001;

// Quest 12 of level 15, titled by text 9012.
class DungeonQuests : public nettest::NeutralQuestPort {
 public:
  DungeonQuests() {
    quest.m_iTitleTextNo = 9012;
    quest.m_kLimit.iMinLevel = 15;
  }
  // Quest 13 gets null here although SetUp gives it a table row, which is how the test has a quest
  // with a row but no definition. The pointer refers to a member and is valid only while this
  // object lives.
  const QdQuestInfo* GetQuest(int32_t questNo) override { return questNo == 12 ? &quest : nullptr; }

  QdQuestInfo quest;
};

// Map 7001 named "Deep Hollow"; quests 12 and 13 taken by class 1 only;
// the player "Mira" of class 1 and level 10.
class DungeonEntryJoinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JoinClientParts();
    DefTables tables;
    tabletest::At<16>(tables)[tagTBL_KEY<int>(kDungeonMap)].mapNo = kDungeonMap;
    for (int32_t questNo : {12, 13}) {
      // A class mask: 1 shifted left by 1 is 2, so only bit 1, for class 1, is set.
      tabletest::At<tablepos::kDefQuestReward>(tables)[tagTBL_KEY<int>(questNo)].f20[0] = int64_t{1} << 1;
    }
    ASSERT_TRUE(tabletest::Fill(Tables(), tables));
    TiXmlDocument strings;
    strings.Parse(R"(<STRING_TABLE_LOCAL><TEXT ID="7001" Text="Deep Hollow"/></STRING_TABLE_LOCAL>)");
    ASSERT_TRUE(Tables().ParseDefStringNode(strings.FirstChild()));
    // The window's lines are built from these templates. "Lv#COLOR#" with "+" and "[#MIN#-#MAX#]"
    // with 5 and 30 give "Lv+[5-30]"; the quest template with "-", 15 and "Old Roots" gives "Q-15
    // Old Roots".
    texts.SetText(401252, L"Lv#COLOR#");
    texts.SetText(401259, L"+");
    texts.SetText(401260, L"-");
    texts.SetText(401261, L"[#MIN#-#MAX#]");
    texts.SetText(401254, L"Q#COLOR##LEVEL# #TITLE#");
    texts.SetText(9012, L"Old Roots");
    g_pkTT = &texts;
    savedQuests = Ports().quest;
    Ports().quest = &quests;
    ASSERT_TRUE(xuitest::InitProgramManager());
    ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(R"(<XUI><FORM ID="FRM_DUNGEON_ENTER" W="300" H="200">
      <FORM ID="FRM_TXT_TITLE" W="200" H="20"/><FORM ID="FRM_TXT_LEVEL" W="200" H="20"/>
      <FORM ID="FRM_TXT_PARTY" W="200" H="20"/><FORM ID="FRM_TXT_QUEST" W="200" H="60"/>
      <BUTTON ID="BTN_OK" W="40" H="20"/></FORM></XUI>)"));
    auto* pilot = new QdPilot;
    pilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_PLAYER, guid));
    pilot->SetName(L"Mira");
    g_iUseAddUnitThread = 1;
    // The result is kept so that the flag is back at 0 before the assertion, which would otherwise
    // leave SetUp with it still set.
    const bool inserted = QdPilotMan::Get().InsertPilot(guid, pilot);
    g_iUseAddUnitThread = 0;
    ASSERT_TRUE(inserted);
    ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(guid));
    auto* player = dynamic_cast<QdPlayer*>(QdPilotMan::Get().GetPlayerUnit());
    ASSERT_NE(player, nullptr);
    // The first argument picks the field: 2 sets the class to 1, and 1 in the next call sets the
    // level to 10, inside the portal's 5 to 30 but below quest 12's 15.
    player->SetClassOrLevelRaw(2, 1);
    player->SetClassOrLevelRaw(1, 10);
    actor.unit = player;
  }
  void TearDown() override {
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
    // gtest runs TearDown even when an assertion ends SetUp early, so the pilot may not have been
    // inserted.
    if (QdPilotMan::Get().FindPilot(guid) != nullptr) {
      QdPilotMan::Get().ClearPlayer();
      QdPilotMan::Get().RemovePilot(guid);
    }
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    Ports().quest = savedQuests;
    g_pkTT = nullptr;
    Tables().Clear();
  }
  static CTableDataManager& Tables() { return Kt::TSingleton<CTableDataManager>::Instance(); }

  // A portal of the world, read as the world reads its triggers.
  static bool ReadPortal(const std::string& xml, QdTrigger& trigger) {
    // The document is local and ends with this call; FirstChild is reached only if the text
    // parsed.
    TiXmlDocument document;
    return Kt::ParseXmlText(xml, document) && trigger.ParseXml(document.FirstChild());
  }

  QdTextLookup texts;
  DungeonQuests quests;
  IQuestPort* savedQuests = nullptr;
  FakeActionActor actor;
  const Kt::GUID guid = Kt::GUID::Create();
};

TEST_F(DungeonEntryJoinTest, APortalTriggerOpensTheEntryWindowWithItsConditions) {
  QdTrigger portal;
  ASSERT_TRUE(ReadPortal("<TRIGGER ID='hollow_gate' TYPE='PORTAL'><ACTION PARAM='7001'><ACCESS>"
                         "<LEVEL MIN='5' MAX='30'/><QUEST NO='12' CHECK='4' GROUP='1'/>"
                         "<QUEST NO='13' CHECK='4' GROUP='1'/></ACCESS></ACTION></TRIGGER>",
                         portal));
  UIDungeonPortal::World_Dungeon_Portal(lwTrigger(&portal), lwActor(&actor));
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(L"FRM_DUNGEON_ENTER");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetControl(L"FRM_TXT_TITLE")->Text(), L"Deep Hollow");
  EXPECT_EQ(window->GetControl(L"FRM_TXT_LEVEL")->Text(), L"Lv+[5-30]");
  // Quest 13 has no definition the client knows: only quest 12 is listed.
  EXPECT_EQ(window->GetControl(L"FRM_TXT_QUEST")->Text(), L"Q-15 Old Roots\n\n");
  std::wstring id;
  // The button carries the trigger's ID, not the map number.
  window->GetControl(L"BTN_OK")->GetCustomDataAsStr(id);
  EXPECT_EQ(id, L"hollow_gate");
}

// A portal whose map has no row, and one without an access rule, open
// nothing.
TEST_F(DungeonEntryJoinTest, APortalWithoutItsMapOrRuleOpensNothing) {
  for (const char* xml : {"<TRIGGER ID='lost' TYPE='PORTAL'><ACTION PARAM='7002'/></TRIGGER>",
                          "<TRIGGER ID='plain' TYPE='MISSION'><ACTION PARAM='7001'/></TRIGGER>"}) {
    QdTrigger portal;
    ASSERT_TRUE(ReadPortal(xml, portal)) << xml;
    UIDungeonPortal::World_Dungeon_Portal(lwTrigger(&portal), lwActor(&actor));
    // Checked after each portal, with its XML in the message to tell which one opened a window.
    EXPECT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"FRM_DUNGEON_ENTER"), nullptr) << xml;
  }
}

}  // namespace

/*
 * Supplies the content quest tests with quests, texts, window layouts and a player, and holds the
 * set-up and tear-down of the window tests. Each test quest is one row that feeds two places: its
 * numbers go into the reward table and its body into the quest XML, and the table must be filled
 * before the XML is parsed. Quests and layouts are loaded once per process, while the player,
 * texts, reports and sent packets belong to a single test. Pointers to a test's own objects are
 * put into globals during set-up, so they have to be restored before those objects go.
 */
#include "client/features/contentquest/tests/ContentQuestTestSupport.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <map>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/contentquest/QdDailyQuestWindow.h"
#include "client/features/contentquest/QdWantedQuestWindow.h"
#include "client/features/quest/QdQuestMan.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "client/net/ports/DispatchPorts.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace contentquest {
namespace {

// One test quest. LoadContentQuests copies the numbers into the reward table and wraps kBody in
// the quest's XML element.
struct SQuestRow {
  int32_t iQuestNo;
  int32_t iType;
  int32_t iMoney;
  int32_t iGrade;
  int32_t iOrder;
  // Written to the table as -1 when true and 0 when false.
  bool bAnyClass;
  int32_t iExp;
  int32_t iValue1;
  int32_t iValue2;
  std::string kBody;
};

// Uses the same text that DailyNpc parses, so quests with this client belong to the NPC the tests
// ask for.
std::string DailyClient() {
  return std::string("<CLIENTS><CLIENT EVENTNO='1'>") + kDailyNpcText + "</CLIENT></CLIENTS>";
}

std::vector<SQuestRow> Rows() {
  const std::string kDialogs = "<DIALOGS><DIALOG ID='0' TYPE='MENU'><BODY TEXT='5004'/></DIALOG>"
                               "<DIALOG ID='10' TYPE='PROLOG'><BODY TEXT='5001'/></DIALOG>"
                               "<DIALOG ID='20' TYPE='INFO'><BODY TEXT='5002'/></DIALOG>"
                               "<DIALOG ID='905' TYPE='MENU'><BODY TEXT='5003'/></DIALOG></DIALOGS>";
  const std::string kRewards = "<REWARD><SELECT1 COUNT='0'><ITEM COUNT='1'>20001</ITEM><ITEM COUNT='2'>20002</ITEM>"
                               "<ITEM COUNT='3'>20003</ITEM></SELECT1></REWARD>";
  // The values follow the field order of SQuestRow. For the wolves that means type 5, money 1234,
  // grade 0, order 3, any class, experience 500, the values 9 and 7, and then the body.
  return {{kHerbs, 5, 0, 2, 2, true, 0, 0, 0, DailyClient() + kDialogs + kRewards},
          {kBridge, 7, 0, 1, 1, false, 0, 0, 0, DailyClient()},
          {kRandom, 10, 0, 2, 0, true, 0, 0, 0, ""},
          {kWolves, 5, 1234, 0, 3, true, 500, 9, 7, DailyClient()},
          {kWanted, 13, 0, 0, 0, true, 0, 0, 0, ""}};
}

// The random list's quests in reverse order of their numbers, and two
// tactics quests.
std::vector<SQuestRow> RandomRows() {
  std::vector<SQuestRow> kRows;
  // The first quest gets order 9 and the last order 0, so a list sorted by order starts with
  // kFirstRandom + 9 and one left in number order is told apart.
  for (int32_t k = 0; k < 10; ++k) kRows.push_back({kFirstRandom + k, 10, 0, 0, 9 - k, true, 0, 0, 0, ""});
  for (int32_t k = 0; k < 2; ++k) kRows.push_back({kFirstTactics + k, 11, 0, 0, k, true, 0, 0, 0, ""});
  return kRows;
}

// Wanted quests about the monsters 9100 to 9102.
std::vector<SQuestRow> WantedRows() {
  // Dialog 101 names an animation and a camera position, whereas 601 has only a face. Between them
  // they take ShowWantedActor through both its given values and its fallbacks.
  const auto kHunt = [](int32_t iMonsterNo) {
    return "<EVENTS><MONSTER OBJECTNO='1' TYPE='INSTDROP' VALUE='1/2/3/4/900'>" + std::to_string(iMonsterNo) +
           "</MONSTER></EVENTS><DIALOGS><DIALOG ID='901' TYPE='MENU'><BODY TEXT='5010'/></DIALOG>"
           "<DIALOG ID='101' TYPE='WANTED'><BODY TEXT='5011' FACE='m_ogre' FACE_ANI='7' CAM_POS='10/20/30'/>"
           "</DIALOG><DIALOG ID='601' TYPE='WANTED_COMPLETE'><BODY TEXT='5012' FACE='m_ogre'/></DIALOG></DIALOGS>";
  };
  // Only the first quest carries money and experience; the other two have 0 for both, which
  // FillRewards does not write.
  return {{kFirstWanted, 13, 1234, 0, 1, true, 300, 0, 0, kHunt(9100)},
          {kFirstWanted + 1, 13, 0, 0, 2, true, 0, 0, 0, kHunt(9101)},
          {kFirstWanted + 2, 13, 0, 0, 3, true, 0, 0, 0, kHunt(9102)}};
}

// Both passes of LoadContentQuests go over this list, so each quest parsed has its table row.
std::vector<SQuestRow> AllRows() {
  std::vector<SQuestRow> kRows = Rows();
  for (const SQuestRow& kRow : RandomRows()) kRows.push_back(kRow);
  for (const SQuestRow& kRow : WantedRows()) kRows.push_back(kRow);
  return kRows;
}

}  // namespace

// Fills the reward table, parses the quests into QdQuestMan and empties the table again. It uses
// fatal assertions, which leave only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
// to stop as well.
void LoadContentQuests() {
  static bool s_bLoaded = false;
  if (s_bLoaded) return;
  DefTables kSlots;
  for (const SQuestRow& kQuest : AllRows()) {
    tagTblDefQuestReward kRow;
    kRow.f2 = kQuest.iQuestNo;
    kRow.f4[1] = kQuest.iType;
    kRow.f4[2] = kQuest.iExp;
    kRow.f4[3] = kQuest.iMoney;
    kRow.f4[8] = kQuest.iValue1;
    kRow.f4[9] = kQuest.iValue2;
    kRow.f4[10] = kQuest.iGrade;
    kRow.f4[11] = kQuest.iOrder;
    kRow.f20[0] = kQuest.bAnyClass ? -1 : 0;
    // The title is a text number; FillTexts sets words under the same TitleText numbers.
    kRow.f25[2] = TitleText(kQuest.iQuestNo);
    tabletest::At<tablepos::kDefQuestReward>(kSlots).emplace(tagTBL_KEY<int>(kQuest.iQuestNo), kRow);
  }
  // The quests read their rewards from the tables only while parsing; a
  // failed load must not leave them filled for later tests.
  struct STablesClear {
    CTableDataManager& kTables;
    ~STablesClear() { kTables.Clear(); }
  } kClear{Kt::TSingleton<CTableDataManager>::Instance()};
  ASSERT_TRUE(tabletest::Fill(kClear.kTables, kSlots));
  for (const SQuestRow& kQuest : AllRows()) {
    TiXmlDocument kXml;
    // The ID in the XML has to equal the key of the table row, as that is how the quest is matched
    // with its rewards.
    kXml.Parse(("<QUEST><ID>" + std::to_string(kQuest.iQuestNo) + "</ID>" + kQuest.kBody + "</QUEST>").c_str());
    ASSERT_TRUE(QdQuestMan::Instance().ParseXml(kXml.RootElement())) << kQuest.iQuestNo;
  }
  // Set only after every quest has parsed, so a load that failed is tried again by the next test.
  s_bLoaded = true;
}

Kt::GUID DailyNpc() { return Kt::GUID(std::string(kDailyNpcText)); }

// Entries with "%d" or "%s" are formats that the windows fill with values; the others are shown as
// they are. The short words keep expected strings in the tests easy to read.
void FillTexts(QdTextLookup& kTexts) {
  const std::map<int32_t, std::wstring> kWords = {
      {TitleText(kHerbs), L"Herbs"},   {TitleText(kBridge), L"Bridge"}, {TitleText(kRandom), L"Dice"},
      {TitleText(kWolves), L"Wolves"}, {401027, L"???"},                {401028, L"(ing)"},
      {401029, L"(ready)"},            {401030, L"(failed)"},           {401031, L"(done)"},
      {401016, L" done"},              {401017, L"Cleared "},           {401018, L"Accept"},
      {401019, L"Report"},             {2200, L"!"},                    {401021, L"<"},
      {19931, L"Reward"},              {401022, L">"},                  {401111, L"Gold"},
      {5002, L"Gather herbs"},         {5003, L"Come back later"},      {700051, L"%dg"},
      {700050, L"%ds"},                {406110, L"Random"},             {406139, L"Tactics"},
      {400420, L"Step"},               {406121, L" "},                {700049, L"%dc"},
      {401013, L"Exp %d"},             {401014, L"Fame %d"},            {401015, L"Bad %s"},
      {77, L"Daily board"},            {19997, L"new"},                 {19998, L"done"},
      {19999, L"ing"},                 {20000, L"take"},                {20001, L"ready"},
      {20002, L"failed"},              {406152, L"%d/%d"},              {406149, L"x%d"},
      {406159, L"any"},                {406147, L"Cleared %d"},         {5010, L"Hunt it"}};
  for (const auto& [iNo, kText] : kWords) kTexts.SetText(iNo, kText);
  // The digit is the offset from the first number, not the place in the list: sorted by order, the
  // random quests read R9 down to R0.
  for (int32_t k = 0; k < 10; ++k) kTexts.SetText(TitleText(kFirstRandom + k), L"R" + std::to_wstring(k));
  for (int32_t k = 0; k < 2; ++k) kTexts.SetText(TitleText(kFirstTactics + k), L"T" + std::to_wstring(k));
}

// Builds the layouts of the daily, wanted and random windows with the control names the window
// code looks up. A name changed there must be changed here too, or the lookup finds nothing.
bool LoadDailyLayout() {
  std::string kSlots;
  // Eight reward slots, each an item control and its background under the same digit.
  for (int i = 0; i < 8; ++i) {
    kSlots += "<FORM ID='REWARD_ITEM" + std::to_string(i) + "' W='20' H='20'/><FORM ID='IMG_REWARD_BG" +
              std::to_string(i) + "' W='20' H='20'/>";
  }
  const std::string kLayout =
      "<XUI><FORM ID='DQ_ROW' W='200' H='20' U='1' V='4'><FORM ID='IMG_STAR1' W='5' H='5'/>"
      "<FORM ID='IMG_STAR2' W='5' H='5'/><FORM ID='IMG_STAR3' W='5' H='5'/><FORM ID='IMG_STAR4' W='5' H='5'/></FORM>"
      "<FORM ID='DQ_INFO_ROW' W='180' H='10'/>"
      "<FORM ID='FRM_ONEDAY_QUEST' W='400' H='300'><FORM ID='FRM_TITLE' W='100' H='20'/>"
      "<FORM ID='FRM_COUNT' W='100' H='20'/><LIST ID='LIST_ONEDAY_QUEST' W='200' H='200' ELEMENT_ID='DQ_ROW'/>"
      "<FORM ID='FRM_INFO_TITLE' W='100' H='20'/>"
      "<LIST ID='LIST_ONEDAY_QUEST_INFO' W='180' H='100' ELEMENT_ID='DQ_INFO_ROW'/>"
      "<FORM ID='FRM_REWARD_TITLE' W='180' H='20'/>" +
      kSlots +
      "<BUTTON ID='BTN_FUNC1' X='100' Y='270' W='60' H='20'/><BUTTON ID='BTN_CLOSE' X='10' Y='270' Z='2' W='60' "
      "H='20'/></FORM></XUI>";
  std::string kWanted = "<XUI><FORM ID='FRM_WANTED_QUEST' W='400' H='300'>";
  // Two items against the three quests of WantedRows, so a list with all three also reaches the
  // case of a missing item in FillItem.
  for (int i = 0; i < 2; ++i) {
    kWanted += "<FORM ID='FRM_WANTED_QUEST_ITEM" + std::to_string(i) +
               "' W='100' H='40'><ICON ID='ICN_MONSTER' W='20' H='20'/><FORM ID='FRM_MONSTER_NAME' W='60' H='10'/><FORM ID='FRM_QUEST_STATE' W='60' "
               "H='10'/><ANI_BAR ID='ANB_PERCENT' W='60' H='10'/></FORM>";
  }
  kWanted += "<BUTTON ID='BTN_ACCEPT' W='60' H='20'/><FORM ID='FRM_MARK' W='20' H='20'/>"
             "<FORM ID='FRM_QUEST_INFO' W='100' H='20'/><FORM ID='FRM_EXP' W='60' H='10'><FORM ID='FRM_EXP_NUM' "
             "W='60' H='10'/></FORM><FORM ID='FRM_GOLD' W='60' H='10'><FORM ID='FRM_GOLD_NUM' W='20' H='10'/>"
             "<FORM ID='FRM_SILVER_NUM' W='20' H='10'/><FORM ID='FRM_BRONZE_NUM' W='20' H='10'/></FORM>"
             "<FORM ID='FRM_ITEM' W='60' H='30'><ICON ID='ICN_ITEM' W='20' H='20'/><FORM ID='FRM_ITEM_DESC' W='40' "
             "H='10'/></FORM><FORM ID='FRM_CLEAR_COUNT' W='60' H='10'/></FORM>"
             "<BUTTON ID='BTN_WANTED_QUEST' W='30' H='30'/></XUI>";
  const std::string kRandom =
      "<XUI><FORM ID='RQ_ROW' W='200' H='20' U='1' V='4'><FORM ID='FRM_EXP_RATE' W='40' H='20'/></FORM>"
      "<FORM ID='FRM_RANDOM_QUEST' W='400' H='300'><FORM ID='FRM_TITLE' W='100' H='20'/>"
      "<FORM ID='FRM_COUNT' W='100' H='20'/><LIST ID='LIST_RANDOM_QUEST' W='200' H='300' ELEMENT_ID='RQ_ROW'/>"
      "<FORM ID='FRM_INFO_TITLE' W='100' H='20'/><FORM ID='FRM_REWARD_TITLE' W='180' H='20'/>"
      "<BUTTON ID='BTN_FUNC1' X='100' Y='270' W='60' H='20'/><BUTTON ID='BTN_CLOSE' X='10' Y='270' W='60' H='20'/>"
      "</FORM><BUTTON ID='BTN_DAILY_RANDOM_QUEST' W='30' H='30'><FORM ID='IMG_GLOW' W='30' H='30'/></BUTTON>"
      "<BUTTON ID='BTN_DAILY_TACTICS_RANDOM_QUEST' W='30' H='30'/></XUI>";
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  // The static makes the parsing happen once. Unlike in LoadContentQuests a failure is kept as
  // well: later calls return the same false without parsing again.
  static const bool s_bLoaded = kManager.Reader().ParseText(kLayout) && kManager.Reader().ParseText(kRandom) &&
                                kManager.Reader().ParseText(kWanted);
  return s_bLoaded;
}

XUI::CXUI_Wnd* Open(const wchar_t* pwcID) { return XUI::CXUI_Manager::Instance().FindOpen(pwcID); }

// Makes this scope's player the current one. The registry points at members of the scope, so the
// scope must outlive every use of the player. The registry found before is saved first, which lets
// scopes nest as long as they end in reverse order.
PlayerScope::PlayerScope() : m_pkSaved(IPilotRegistry::GetCurrent()) {
  m_kPilot.unit = &player;
  m_kRegistry.pilot = &m_kPilot;
  IPilotRegistry::SetCurrent(&m_kRegistry);
}

PlayerScope::~PlayerScope() { IPilotRegistry::SetCurrent(m_pkSaved); }

void WindowTest::SetUp() {
  Ports().report = &m_kReport;
  FillTexts(m_kTexts);
  g_pkTT = &m_kTexts;
  // Drops packets recorded so far, so a test sees only those it causes itself.
  m_kPackets.Sent().clear();
  // The manager comes before the layouts, which are read through it. The assertions end the set-up
  // at the first step that fails.
  ASSERT_TRUE(xuitest::InitProgramManager());
  ASSERT_TRUE(LoadDailyLayout());
  ASSERT_NO_FATAL_FAILURE(LoadContentQuests());
}

void WindowTest::TearDown() {
  // The report and text objects are members of the fixture, so the globals must stop pointing at
  // them before it is destroyed.
  Ports().report = m_pkSavedReport;
  g_pkTT = m_pkSavedTexts;
  // Destroys the kept windows too, so the next test builds them afresh.
  XUI::CXUI_Manager::Instance().ReleaseAllControl();
  // The selections are static and outlive the windows; without the resets an index from one test
  // would carry over into the next.
  QdDailyQuestWindow::Reset();
  QdWantedQuestWindow::Reset();
}

}  // namespace contentquest

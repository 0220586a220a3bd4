// The mission gate's answer from hand-written bytes, through its script
// function, fills the entry window of its kind: the scenario window's level
// cards, hint quests, card field and party list, the defence card, the
// event window's cards; the window closes when the player walks away.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/dungeon_events/tests/DungeonTestSupport.h"
#include "client/features/mission/MissionSelection.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/features/mission/tests/MissionTestSupport.h"
#include "client/features/quest/tests/EventScriptTestSupport.h"
#include "client/script/QdScriptState.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwPacket.h"
#include "client/ui/QdUIScene.h"
#include "client/ui/QdUIServices.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/PacketOrder.h"
#include "rules/tables/TableDataSeams.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

using missiontest::Int32Hex;

// Feeds hand-built mission answers to the script function Recv_PT_M_C_ANS_MISSION_INFO and reads
// back the controls it changed. An SAnswer becomes hex text, then a packet; what the windows show
// also depends on the mission tables loaded in SetUp, on the quests set with Hold and on the
// player's items. Script stubs write into the globals calls and closed, so a test can check what
// was called and in what order. The IDs below are looked up by path, and several, such as
// FRM_CARD0, occur in more than one field, so the nesting matters as much as the names.
constexpr const char* kEntryLayout = R"(<XUI>
<FORM ID="FRM_CREATE_SCENARIO_ITEM" W="600" H="400">
  <FORM ID="FRM_CREATE_FIELD_SCENARIO" W="600" H="200">
    <FORM ID="FRM_BG_ITEM" W="90" H="20"><FORM ID="FRM_TEXT" W="9" H="9"/><FORM ID="FRM_TEXT1" W="9" H="9"/>
      <IMG ID="IMG_STAR0" W="9" H="9"/><IMG ID="IMG_STAR1" W="9" H="9"/></FORM>
    <FORM ID="FRM_BG_ITEM_AUTO" W="90" H="20"/><FORM ID="FRM_ITEM_AUTO_TEXT" W="90" H="20"/>
    <FORM ID="FRM_BG_EVENT_NOT_HAVE_ARCADE" W="90" H="20"/>
    <FORM ID="SFRM_BOSS_BG" W="90" H="90"><IMG ID="IMG_BOSS" W="90" H="90"/></FORM>
    <FORM ID="FRM_CARD0" W="90" H="90"><IMG ID="IMG_BG" W="90" H="90"><IMG ID="IMG_CLEAR" W="9" H="9"/>
      <FORM ID="FRM_LV5_QUEST" X="100" Y="10" W="90" H="9"/><FORM ID="FRM_LV6_QUEST" X="100" Y="20" W="90" H="9"/>
      <FORM ID="FRM_LV6_NEED_ITEM" X="100" Y="30" W="90" H="9"/></IMG></FORM>
    <FORM ID="FRM_CARD1" W="90" H="90"><IMG ID="IMG_BG" W="90" H="90"/></FORM>
    <FORM ID="FRM_CARD2" W="90" H="90"><IMG ID="IMG_BG" W="90" H="90"/></FORM>
    <FORM ID="FRM_CARD3" W="90" H="90"><IMG ID="IMG_BG" W="90" H="90"/></FORM>
    <FORM ID="FRM_CARD4" W="90" H="90"><IMG ID="IMG_BG" W="90" H="90"/></FORM>
    <FORM ID="FRM_CARD5" W="90" H="90"><IMG ID="IMG_BG" W="90" H="90"/></FORM>
  </FORM>
  <FORM ID="FRM_CREATE_FIELD_DEFENCE" W="200" H="200">
    <FORM ID="FRM_CARD0" W="90" H="90"><IMG ID="IMG_BG" W="90" H="90"/><FORM ID="FRM_QUEST" W="90" H="9"/></FORM>
    <FORM ID="FRM_TITLE" W="90" H="20"><FORM ID="FRM_TEXT" W="90" H="9"/></FORM>
    <FORM ID="FRM_BG_ITEM" W="90" H="20"><FORM ID="FRM_TEXT" W="90" H="9"/></FORM>
  </FORM>
  <FORM ID="FRM_CREATE_FIELD" W="300" H="200">
    <FORM ID="FRM_PROG" W="30" H="9"/><IMG ID="IMG_LINE" W="9" H="9"/><IMG ID="IMG_LINE2" W="9" H="9"/>
    <IMG ID="IMG_TEXT_BG" W="9" H="9"/>
    <FORM ID="FRM_BG_ITEM" W="90" H="20"><FORM ID="FRM_TEXT" W="9" H="9"/><FORM ID="FRM_TEXT1" W="9" H="9"/></FORM>
    <FORM ID="FRM_CARD0" W="90" H="90"><IMG ID="IMG_STAR0" W="9" H="9"/><IMG ID="IMG_STAR1" W="9" H="9"/>
      <IMG ID="IMG_BG" W="90" H="90"><IMG ID="IMG_CLEAR" W="9" H="9"/></IMG><IMG ID="IMG_BG1" W="90" H="90"/>
      <IMG ID="IMG_NEW" W="9" H="9"/></FORM>
    <FORM ID="FRM_CARD1" W="90" H="90"><IMG ID="IMG_STAR0" W="9" H="9"/><IMG ID="IMG_STAR1" W="9" H="9"/>
      <IMG ID="IMG_BG" W="90" H="90"><IMG ID="IMG_CLEAR" W="9" H="9"/></IMG><IMG ID="IMG_BG1" W="90" H="90"/>
      <IMG ID="IMG_NEW" W="9" H="9"/></FORM>
    <FORM ID="FRM_ITEMTEXT" W="90" H="9"/>
    <BUILD ID="BLD_CARD1" TARGET_ID="FRM_ITEMTEXT" X_COUNT="2" Y_COUNT="1" X_GAB="100"/>
  </FORM>
</FORM>
<FORM ID="FRM_CREATE_EVENT_ITEM" W="600" H="400">
  <FORM ID="FRM_CREATE_FIELD" W="600" H="200"><FORM ID="FRM_PROG" W="30" H="9"/>
    <FORM ID="FRM_CARD0" W="90" H="90"><IMG ID="IMG_BG" W="90" H="90"><IMG ID="IMG_CLEAR" W="9" H="9"/></IMG>
      <IMG ID="IMG_STAR0" W="9" H="9"/><IMG ID="IMG_STAR1" W="9" H="9"/><IMG ID="IMG_NEW" W="9" H="9"/></FORM>
    <FORM ID="FRM_CARD1" W="90" H="90"><IMG ID="IMG_BG" W="90" H="90"><IMG ID="IMG_CLEAR" W="9" H="9"/></IMG>
      <IMG ID="IMG_STAR0" W="9" H="9"/><IMG ID="IMG_STAR1" W="9" H="9"/><IMG ID="IMG_NEW" W="9" H="9"/></FORM>
    <FORM ID="FRM_CARD2" W="90" H="90"><IMG ID="IMG_BG" W="90" H="90"><IMG ID="IMG_CLEAR" W="9" H="9"/></IMG>
      <IMG ID="IMG_STAR0" W="9" H="9"/><IMG ID="IMG_STAR1" W="9" H="9"/><IMG ID="IMG_STAR2" W="9" H="9"/>
      <IMG ID="IMG_STAR3" W="9" H="9"/><IMG ID="IMG_NEW" W="9" H="9"/></FORM>
  </FORM>
</FORM>
<FORM ID="SFRM_DUNGEON_PARTY" W="200" H="200"><BUTTON ID="BTN_REFRESH" W="20" H="20"/></FORM>
</XUI>)";

// Three rows that differ in what SetUp gives them: 31 has level ranges and no defence mode, 32
// offers the first defence mode, and 33 has no level ranges, so it is the automatic one.
constexpr int32_t kScenarioMission = 31;
constexpr int32_t kDefenceMission = 32;
constexpr int32_t kAutoMission = 33;
// The level shown for a quest comes from its number in SetUp: 7501 / 100 - 60 = 15, and likewise
// 16 for 7601 and 17 for 7701.
constexpr int32_t kLevel5Quest = 7501;
constexpr int32_t kLevel6Quest = 7601;
constexpr int32_t kLevel7Quest = 7701;
constexpr int32_t kBoneKey = 9001;
constexpr int32_t kSilverKey = 9002;
// Colours with alpha in the top byte: green for a finished quest or a held item, white for a
// running quest, red for an item the player lacks.
constexpr uint32_t kGreen = 0xFF42FF00, kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000;

// A 32-bit list: its count, then each value.
std::string ListHex(const std::vector<int32_t>& kValues) {
  // An empty list is still written, as the count 00 00 00 00 alone. The trailing space keeps the
  // next field's bytes apart when the pieces are joined.
  std::string kHex = Int32Hex(static_cast<int32_t>(kValues.size())) + " ";
  for (const int32_t iValue : kValues) kHex += Int32Hex(iValue) + " ";
  return kHex;
}

struct SAnswer {
  int32_t iMission = kScenarioMission;
  // One state byte for each of the six levels: 04 cleared, 02 locked, 03 new, 01 plain. A level
  // with 00 gets no level number on its card.
  const char* pcLevels = "04 02 03 01 00 00";
  // The kind picks the window, and the script function returns it: 1 opens the event window, 2 and
  // 3 the scenario window, and 5 the scenario window turned to its defence card.
  int32_t iKind = 3;
  std::vector<int32_t> kLevel7, kLevel6, kLevel5Hints, kLevel6Hints, kNeedItems;
};

// Fields 1 to 13 of the answer: a zero player record, the mission with
// entry key 5, its level states and progress 40, its kind, the four quest
// lists, entry levels 1 to 99, the need items, no event flag, no scenario
// entries or required items.
std::string AnswerHex(const SAnswer& kAnswer) {
  // The fields carry no names in the packet, so their order here has to match the reader's.
  // Numbers are little-endian: 05 00 00 00 is the key 5, which the windows' fields keep as custom
  // data; the single byte 28 is 40 and shows as 40%; 63 00 00 00 is 99.
  return "00 00 00 00 00 00 00 00 00 00 00 00 " + Int32Hex(kAnswer.iMission) + " 05 00 00 00 " + kAnswer.pcLevels +
         " 28 " + Int32Hex(kAnswer.iKind) + " " + ListHex(kAnswer.kLevel7) + ListHex(kAnswer.kLevel6) +
         ListHex(kAnswer.kLevel5Hints) + ListHex(kAnswer.kLevel6Hints) + "01 00 00 00 63 00 00 00 " +
         ListHex(kAnswer.kNeedItems) + "00 00 00 00 00 00 00 00 00 00 00 00";
}

// A mission definition: level slots 0 and 1 offer levels 501 and 502
// (with level ranges unless automatic), and the three defence-mode values.
void AddEntryMission(DefTables& kTables, int32_t iMission, bool bAuto, int32_t iFirst, int32_t iSecond,
                     int32_t iThird) {
  // The row is filled as 47 plain integers, and slot i uses three of them. For slot 1 these are 13
  // and 19, the range 1 to 20, and 27, the level number 502. The other slots stay 0.
  int32_t aiValues[47] = {};
  for (int32_t i = 0; i < 2; ++i) {
    aiValues[12 + i] = bAuto ? 0 : 1;
    aiValues[18 + i] = bAuto ? 0 : 20;
    aiValues[26 + i] = 501 + i;
  }
  // A non-zero value offers a mode: the first value the sixth, the second the seventh. The third
  // is 0 in all the calls here.
  aiValues[44] = iFirst;
  aiValues[45] = iSecond;
  aiValues[46] = iThird;
  tagTblDefTable057 kRow;
  // The copy below overwrites the whole row, so the array has to have exactly its size. A row of
  // another size stops the build here; fields moved within the same size would not.
  static_assert(sizeof(kRow) == sizeof(aiValues));
  std::memcpy(&kRow, aiValues, sizeof(aiValues));
  kTables.At<57>()[tagTBL_KEY<int>(iMission)] = kRow;
}

void AddEntryLevel(DefTables& kTables, int32_t iLevelNo, const std::vector<int32_t>& kMaps) {
  tagTblDefTable058 kRecord;
  // The map list must have at least one entry, since front() is read, and may not be longer than
  // the record's array, since memcpy checks no bounds. A position in the list is a stage, and 0
  // there is a stage without a map.
  kRecord.m0[1] = static_cast<int32_t>(kMaps.size());
  kRecord.m0[2] = kMaps.front();
  std::memcpy(kRecord.m12, kMaps.data(), kMaps.size() * sizeof(int32_t));
  kTables.At<58>()[tagTBL_KEY<int>(iLevelNo)] = kRecord;
}

void LoadEntryTables(const DefTables& kTables) {
  // The tables go through their packet form, because the manager reads them from a stream. A later
  // load replaces a mission's earlier row, which the defence tests use to change the modes between
  // cases.
  Kt::Stream kStream;
  PushPacketTables(kTables, kStream);
  Kt::TSingleton<CTableDataManager>::Instance().DataFromPacket(kStream);
  // Bytes left over would mean that writer and reader disagree on the tables' layout. A fatal
  // assertion leaves just this function, so the caller goes on after a failure.
  ASSERT_EQ(kStream.RemainSize(), 0u);
}

// The player stands where the test puts it.
class EntryPlayerPlace : public QdUIServices {
 public:
  bool GetPlayerPosition(NiPoint3& kOut) override {
    kOut = at;
    return true;
  }
  NiPoint3 at{0.0f, 0.0f, 0.0f};
};

class MissionEntryWindowTest : public missiontest::MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    ASSERT_TRUE(Load(kEntryLayout));
    // The quests are parsed with their rows, whose level they keep; the
    // mission tables then take the table manager's place.
    questtest::LoadTestQuests({{kLevel5Quest, 1}, {kLevel6Quest, 1}, {kLevel7Quest, 1}}, {},
                              [](tagTblDefQuestReward& kRow) { kRow.f4[4] = kRow.f2 / 100 - 60; });
    DefTables kTables;
    AddEntryMission(kTables, kScenarioMission, false, 0, 0, 0);
    AddEntryMission(kTables, kDefenceMission, false, 1, 0, 0);
    AddEntryMission(kTables, kAutoMission, true, 0, 0, 0);
    // Stages 0 and 2 have maps and so does stage 6, whose map 107 lies past the stages 0 to 5 that
    // the party list takes. The zeros check that empty stages are left out.
    AddEntryLevel(kTables, 501, {101, 0, 103, 0, 0, 0, 107});
    AddEntryLevel(kTables, 502, {201});
    LoadEntryTables(kTables);
    for (const auto& [iNo, pcText] : std::vector<std::pair<int32_t, const wchar_t*>>{
             {questtest::TestQuestTitle(kLevel5Quest), L"Herbs"}, {questtest::TestQuestTitle(kLevel6Quest), L"Wolves"},
             {questtest::TestQuestTitle(kLevel7Quest), L"Elders"}, {799381, L" done"}, {224, L"Lv"},
             {65, L"open"}, {400953, L"Pick a card"}, {401171, L"Both modes"}, {400956, L"Sixth mode"},
             {400931, L"Seventh mode"}}) {
      texts.SetText(iNo, pcText);
    }
    {
      // The stubs below call IsNil and GetID on the windows they are handed, so the window type
      // has to be registered first. The block ends the lock before Run starts a script.
      QdScriptState::Lock kGuard(QdScriptState::Instance());
      lwUIWnd::Register(kGuard.GetState());
    }
    // Most of these stubs only take notes. CloseUI in particular closes nothing, so a test reads
    // Closed() and must not expect the window itself to be gone.
    ASSERT_EQ(Run("function Entry_Name(w) return w:IsNil() and 'nil' or w:GetID():GetStr() end "
                  "function SetDefenceEnterImg(n) calls = calls .. 'EnterImg(' .. n .. ')' end "
                  "function SetDefenceModeEnterImg(w, n) "
                  "  calls = calls .. 'ModeImg(' .. Entry_Name(w) .. ',' .. n .. ')' end "
                  "function SetDefanceInfoText(w, n) calls = calls .. 'Info(' .. Entry_Name(w) .. ',' .. n .. ')' end "
                  "function OnCall_MissionEnterParty(w) calls = calls .. 'Party(' .. Entry_Name(w) .. ')' end "
                  "function LocalCheck_IsOpenDeffencMode8() return true end "
                  "closed = '' function CloseUI(id) closed = closed .. id end"),
              "");
    scene.SetServices(&place);
    world.level = 1;
    world.mapNo = 1;
  }
  // The quest table and the mission selection are shared by the whole process, so they are put
  // back before the base class takes down the rest; otherwise the next test would start with them.
  void TearDown() override {
    questtest::ClearTestQuestTable();
    MissionSelection::Get() = MissionSelection();
    MissionTest::TearDown();
  }

  // The packet is handed over by address, so it has to live until the script call returns. The
  // result is the answer's kind, or 0 when a party member who is not the master is refused.
  int32_t Receive(const SAnswer& kAnswer) {
    Kt::Stream kPacket = friendtest::Packet(AnswerHex(kAnswer));
    return CallScriptInt("Recv_PT_M_C_ANS_MISSION_INFO", lwPacket(&kPacket, false));
  }
  // 0 not taken, 1 running, 2 done.
  void Hold(int32_t iQuestNo, int iState) {
    QdMyQuest& kQuests = *me->unit.GetMyQuest();
    // Both states are cleared first, so a quest can go from any state to any other between cases,
    // and 0 needs no step of its own.
    kQuests.DropIngQuest(iQuestNo);
    kQuests.DeEndQuest(iQuestNo, L"test");
    if (iState == 1) kQuests.AddIngQuest(iQuestNo, 1);
    if (iState == 2) kQuests.AddEndQuest(iQuestNo, L"test");
  }
  // A control of an open window by its path of IDs.
  XUI::CXUI_Wnd* At(const wchar_t* pcWindow, std::initializer_list<const wchar_t*> kPath) {
    // A window that is not open or an ID missing on the way gives null instead of a crash here; an
    // empty path gives the window itself.
    XUI::CXUI_Wnd* pkAt = manager->FindOpen(pcWindow);
    for (const wchar_t* pcId : kPath) pkAt = pkAt != nullptr ? pkAt->GetControl(pcId) : nullptr;
    return pkAt;
  }
  XUI::CXUI_Wnd* Scenario(std::initializer_list<const wchar_t*> kPath) {
    return At(L"FRM_CREATE_SCENARIO_ITEM", kPath);
  }
  // The windows the scene's distance checks closed through "CloseUI".
  static std::string Closed() { return friendtest::ScriptGlobal("closed"); }
  static int32_t IntOf(const XUI::CXUI_Wnd* pkWindow) {
    int32_t iValue = INT_MIN;
    if (pkWindow == nullptr || !pkWindow->CopyCustomDataTo(&iValue, sizeof(iValue))) return INT_MIN;
    return iValue;
  }

  // Declared before the scene, which is given its address, so that it is destroyed after the
  // scene.
  EntryPlayerPlace place;
  QdUIScene scene;
};

// Mission 31, a normal mission: level 0 cleared, 1 locked, 2 new, 3 plain;
// the level-5 hint quest is running.
TEST_F(MissionEntryWindowTest, AScenarioAnswerFillsTheCardsTheFieldAndThePartyList) {
  Hold(kLevel5Quest, 1);
  // What the answer shows starts hidden.
  XUI::CXUI_Wnd* pkWindow = manager->Activate(L"FRM_CREATE_SCENARIO_ITEM", false, L"");
  XUI::CXUI_Wnd* pkField = pkWindow->GetControl(L"FRM_CREATE_FIELD");
  XUI::CXUI_Wnd* pkFirst = pkField->GetControl(L"FRM_CARD0");
  XUI::CXUI_Wnd* pkSecond = pkField->GetControl(L"FRM_CARD1");
  for (XUI::CXUI_Wnd* pkHidden :
       {pkField, pkFirst->GetControl(L"IMG_BG")->GetControl(L"IMG_CLEAR"), pkFirst->GetControl(L"IMG_STAR1"),
        pkSecond->GetControl(L"IMG_STAR1"), pkSecond->GetControl(L"IMG_NEW"), pkField->GetControl(L"FRM_ITEMTEXT1"),
        pkWindow->GetControl(L"FRM_CREATE_FIELD_SCENARIO")->GetControl(L"FRM_CARD0")->GetControl(L"IMG_BG")->GetControl(
            L"FRM_LV5_QUEST")}) {
    ASSERT_NE(pkHidden, nullptr);
    pkHidden->VVisible(false);
  }
  SAnswer kAnswer;
  kAnswer.kLevel5Hints = {kLevel5Quest};
  EXPECT_EQ(Receive(kAnswer), 3);
  EXPECT_EQ(IntOf(Scenario({L"FRM_CREATE_FIELD_SCENARIO"})), 5) << "the entry key";
  // Levels 4 and 5 have state 00 in the default answer, so their cards keep no level number.
  const int32_t aiCardData[] = {0, 1, 2, 3, INT_MIN, INT_MIN};
  for (int32_t k = 0; k < 6; ++k) {
    const std::wstring kCard = L"FRM_CARD" + std::to_wstring(k);
    EXPECT_EQ(IntOf(Scenario({L"FRM_CREATE_FIELD_SCENARIO", kCard.c_str()})), aiCardData[k]) << k;
    // The running hint quest with level 0 cleared opens every card.
    EXPECT_FALSE(Scenario({L"FRM_CREATE_FIELD_SCENARIO", kCard.c_str(), L"IMG_BG"})->GrayScale()) << k;
  }
  XUI::CXUI_Wnd* pkHint = Scenario({L"FRM_CREATE_FIELD_SCENARIO", L"FRM_CARD0", L"IMG_BG", L"FRM_LV5_QUEST"});
  EXPECT_TRUE(pkHint->VIsVisible());
  EXPECT_EQ(pkHint->Text(), L"Herbs(Lv.15)(open)");
  EXPECT_EQ(pkHint->FontColor(), kWhite);
  EXPECT_EQ(pkHint->Location().x, 75) << "level 4 is not cleared: the lines move left";
  // Level 0 is cleared, yet the mark on the scenario field's card is hidden; the one that shows is
  // in the two-card field, checked below.
  EXPECT_FALSE(Scenario({L"FRM_CREATE_FIELD_SCENARIO", L"FRM_CARD0", L"IMG_BG", L"IMG_CLEAR"})->VIsVisible());
  EXPECT_FALSE(Scenario({L"FRM_CREATE_FIELD_SCENARIO", L"FRM_CARD0", L"IMG_BG", L"FRM_LV6_QUEST"})->VIsVisible());
  EXPECT_TRUE(Scenario({L"FRM_CREATE_FIELD_SCENARIO", L"FRM_BG_ITEM"})->VIsVisible());
  EXPECT_FALSE(Scenario({L"FRM_CREATE_FIELD_SCENARIO", L"FRM_BG_ITEM_AUTO"})->VIsVisible());
  EXPECT_FALSE(Scenario({L"FRM_CREATE_FIELD_SCENARIO", L"FRM_BG_EVENT_NOT_HAVE_ARCADE"})->VIsVisible());
  EXPECT_FALSE(Scenario({L"FRM_CREATE_FIELD_SCENARIO", L"SFRM_BOSS_BG", L"IMG_BOSS"})->VIsVisible()) << "no picture";

  // The two-card field: the key, the progress, stars up to each card, the
  // locked card gray; only a new level's card is marked new.
  EXPECT_TRUE(pkField->VIsVisible());
  EXPECT_EQ(IntOf(pkField), 5);
  EXPECT_EQ(pkField->GetControl(L"FRM_PROG")->Text(), L"40%");
  EXPECT_EQ(IntOf(pkFirst), 0);
  EXPECT_TRUE(pkFirst->GetControl(L"IMG_BG")->GetControl(L"IMG_CLEAR")->VIsVisible());
  // The stars run from 0 to the card's own number, so the first card has one and the second two,
  // even though the second is locked.
  EXPECT_FALSE(pkFirst->GetControl(L"IMG_STAR1")->VIsVisible());
  EXPECT_FALSE(pkFirst->GetControl(L"IMG_BG")->GrayScale());
  EXPECT_EQ(IntOf(pkSecond), 1);
  EXPECT_TRUE(pkSecond->GetControl(L"IMG_STAR1")->VIsVisible());
  EXPECT_FALSE(pkSecond->GetControl(L"IMG_NEW")->VIsVisible());
  EXPECT_TRUE(pkSecond->GetControl(L"IMG_BG")->GrayScale());
  EXPECT_TRUE(pkSecond->GetControl(L"IMG_BG1")->GrayScale());
  EXPECT_EQ(pkField->GetControl(L"FRM_BG_ITEM")->GetControl(L"FRM_TEXT1")->Text(), L"Pick a card");
  EXPECT_TRUE(pkField->GetControl(L"FRM_ITEMTEXT1")->VIsVisible());

  // The party list keeps the maps of both cards' stages 0 to 5.
  XUI::CXUI_Wnd* pkRefresh = At(L"SFRM_DUNGEON_PARTY", {L"BTN_REFRESH"});
  ASSERT_NE(pkRefresh, nullptr);
  std::vector<uint8_t> kMaps;
  ASSERT_TRUE(pkRefresh->GetCustomDataVector(kMaps));
  // Count 3, then 0x65 = 101 and 0x67 = 103 from the first card's level and 0xC9 = 201 from the
  // second's; the zeros and map 107 are gone.
  EXPECT_EQ(kMaps, vtest::HexBytes("03 00 00 00 65 00 00 00 67 00 00 00 C9 00 00 00"));
  EXPECT_EQ(missiontest::MissionTest::Calls(), "Party(FRM_CREATE_SCENARIO_ITEM)");

  // Walked 160 away the window closes.
  EXPECT_EQ(scene.PositionBoundWndCount(), 1u);
  place.at = NiPoint3(159.0f, 0.0f, 0.0f);
  scene.Update(1.0f, 0.016f);
  EXPECT_EQ(Closed(), "");
  place.at = NiPoint3(160.0f, 0.0f, 0.0f);
  scene.Update(1.0f, 0.016f);
  EXPECT_EQ(Closed(), "FRM_CREATE_SCENARIO_ITEM");
}

// The hint lines of levels 5 and 6 and the item level 6 needs follow the
// player's quests and bags; the first card's picture with them. (The cases
// run in one window, which keeps what a case leaves unchanged.)
TEST_F(MissionEntryWindowTest, TheHintLinesFollowThePlayersQuestsAndBags) {
  // Name numbers are made from item numbers, so 9001 finds text 90010, "Bone key". The hook sits
  // in a process-wide singleton and has to be removed at the end of the test.
  Kt::TSingleton<TableDataSeams>::Instance().itemNameNo = [](int iItemNo, int& iNameNo) {
    iNameNo = iItemNo * 10;
    return true;
  };
  CItemDefMgr::CONT_ROW kItems;
  for (const int32_t iItemNo : {kBoneKey, kSilverKey}) {
    tagTblDefItem kRow;
    kRow.m0[0] = iItemNo;
    kItems[tagTBL_KEY<int>(iItemNo)] = kRow;
  }
  CItemDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  kDefs.Build(kItems, {});
  TiXmlDocument kStrings;
  kStrings.Parse("<TEXTS><TEXT ID='90010' Text='Bone key'/><TEXT ID='90020' Text='Silver key'/></TEXTS>");
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(kStrings.FirstChild()->FirstChild()));
  // The cards open when level 0 is cleared and a hint quest is running; with level 0 not cleared,
  // or with both quests done, they are gray. Once the last state byte is 03, the level-5 line is
  // gone and a key decides instead: with none held the first key's name shows in red, with the
  // silver one held its own name shows in green and the cards open.
  const struct {
    const char* pcWhat;
    int iLevel5, iLevel6;  // 0 none, 1 running, 2 done
    const char* pcLevels;
    int32_t iHeld;
    const wchar_t *pcLevel5, *pcLevel6, *pcNeed;
    uint32_t uiLevel5, uiNeed;
    bool bGray;
  } kCases[] = {
      {"no hint quests", 0, 0, "04 00 00 00 00 00", 0, nullptr, nullptr, nullptr, 0, 0, true},
      {"level 5 running, level 0 not cleared", 1, 0, "01 00 00 00 00 00", 0, L"Herbs(Lv.15)(open)", nullptr, nullptr,
       kWhite, 0, true},
      {"level 5 done, level 6 running", 2, 1, "04 00 00 00 00 00", 0, L"Herbs done", L"Wolves(Lv.16)(open)",
       nullptr, kGreen, 0, false},
      {"both done", 2, 2, "04 00 00 00 00 00", 0, L"Herbs done", L"Wolves done", nullptr, kGreen, 0, true},
      {"both done, level 6 new, no key", 2, 2, "04 00 00 00 00 03", 0, nullptr, L"Wolves done", L"Bone key", 0, kRed,
       true},
      {"both done, level 6 new, the second key", 2, 2, "04 00 00 00 00 03", kSilverKey, nullptr, L"Wolves done",
       L"Silver key", 0, kGreen, false},
  };
  for (const auto& kCase : kCases) {
    SCOPED_TRACE(kCase.pcWhat);
    Hold(kLevel5Quest, kCase.iLevel5);
    Hold(kLevel6Quest, kCase.iLevel6);
    // Items are not taken back between cases, so the case that holds a key has to come after the
    // ones that hold none.
    if (kCase.iHeld != 0) dungeontest::GiveItem(me->unit, kCase.iHeld, 1, 0);
    SAnswer kAnswer;
    kAnswer.pcLevels = kCase.pcLevels;
    kAnswer.kNeedItems = {kBoneKey, kSilverKey};
    if (kCase.iLevel5 != 0) kAnswer.kLevel5Hints = {kLevel5Quest};
    if (kCase.iLevel6 != 0) kAnswer.kLevel6Hints = {kLevel6Quest};
    ASSERT_EQ(Receive(kAnswer), 3);
    XUI::CXUI_Wnd* pkPicture = Scenario({L"FRM_CREATE_FIELD_SCENARIO", L"FRM_CARD0", L"IMG_BG"});
    ASSERT_NE(pkPicture, nullptr);
    XUI::CXUI_Wnd* pkLevel5 = pkPicture->GetControl(L"FRM_LV5_QUEST");
    XUI::CXUI_Wnd* pkLevel6 = pkPicture->GetControl(L"FRM_LV6_QUEST");
    XUI::CXUI_Wnd* pkNeed = pkPicture->GetControl(L"FRM_LV6_NEED_ITEM");
    EXPECT_EQ(pkLevel5->VIsVisible(), kCase.pcLevel5 != nullptr);
    if (kCase.pcLevel5 != nullptr) {
      EXPECT_EQ(pkLevel5->Text(), kCase.pcLevel5);
      EXPECT_EQ(pkLevel5->FontColor(), kCase.uiLevel5);
    }
    EXPECT_EQ(pkLevel6->VIsVisible(), kCase.pcLevel6 != nullptr);
    if (kCase.pcLevel6 != nullptr) EXPECT_EQ(pkLevel6->Text(), kCase.pcLevel6);
    if (kCase.pcNeed != nullptr) {
      EXPECT_TRUE(pkNeed->VIsVisible());
      EXPECT_EQ(pkNeed->Text(), kCase.pcNeed);
      EXPECT_EQ(pkNeed->FontColor(), kCase.uiNeed);
    }
    EXPECT_EQ(pkPicture->GrayScale(), kCase.bGray);
    // The first card and the fourth, whose state byte is 00 in these cases, turn gray or open
    // together.
    EXPECT_EQ(Scenario({L"FRM_CREATE_FIELD_SCENARIO", L"FRM_CARD3", L"IMG_BG"})->GrayScale(), kCase.bGray);
  }
  Kt::TSingleton<TableDataSeams>::Instance().itemNameNo = nullptr;
  kDefs.Build({}, {});
}

// A mission whose level slots have no level range chooses its level
// itself: the automatic level's backgrounds, no item lines.
TEST_F(MissionEntryWindowTest, AnAutomaticLevelShowsItsOwnBackground) {
  // Mission 33 offers the same two levels as mission 31, with the range fields left at 0. That
  // alone turns the window round from the scenario test, where FRM_BG_ITEM shows and
  // FRM_BG_ITEM_AUTO does not.
  SAnswer kAnswer;
  kAnswer.iMission = kAutoMission;
  ASSERT_EQ(Receive(kAnswer), 3);
  EXPECT_FALSE(Scenario({L"FRM_CREATE_FIELD_SCENARIO", L"FRM_BG_ITEM"})->VIsVisible());
  EXPECT_TRUE(Scenario({L"FRM_CREATE_FIELD_SCENARIO", L"FRM_BG_ITEM_AUTO"})->VIsVisible());
  EXPECT_TRUE(Scenario({L"FRM_CREATE_FIELD_SCENARIO", L"FRM_ITEM_AUTO_TEXT"})->VIsVisible());
  EXPECT_FALSE(Scenario({L"FRM_CREATE_FIELD", L"FRM_ITEMTEXT0"})->VIsVisible());
}

// Mission 32 offers defence modes by its three values; the sixth mode's
// quest (the answer's level-6 quest) and the seventh's decide the card.
TEST_F(MissionEntryWindowTest, ADefenceAnswerTurnsTheWindowToItsDefenceCard) {
  // The boss picture is shown when there is a file for the mission: this folder has the one for
  // mission 32, while mission 31 in the scenario test has none and its control is hidden.
  missiontest::DataFolder kFolder({"6_ui/mission/msBossImg_32.tga"});
  ASSERT_TRUE(kFolder.Moved());
  // With both modes offered the scripts get 6, but the title names both and no quest line shows.
  // With neither, no script is called and the title keeps its old text.
  const struct {
    const char* pcWhat;
    int32_t iFirst, iSecond;
    const char* pcCalls;
    const wchar_t* pcTitle;
    const wchar_t* pcQuest;
    bool bGray;
  } kCases[] = {
      {"the sixth mode", 1, 0, "ModeImg(FRM_CARD0,6)Info(FRM_CARD0,6)", L"Sixth mode", L"Wolves(Lv.16)", true},
      {"both modes", 1, 1, "ModeImg(FRM_CARD0,6)Info(FRM_CARD0,6)", L"Both modes", nullptr, false},
      {"the seventh mode", 0, 1, "ModeImg(FRM_CARD0,7)Info(FRM_CARD0,7)", L"Seventh mode", L"Elders done", false},
      {"none", 0, 0, "", L"old", nullptr, true},
  };
  // Elders is done and Wolves was never taken, so the seventh mode's card opens while the sixth's
  // stays gray and its line has the level but no "(open)".
  Hold(kLevel7Quest, 2);
  XUI::CXUI_Wnd* pkWindow = manager->Activate(L"FRM_CREATE_SCENARIO_ITEM", false, L"");
  for (const auto& kCase : kCases) {
    SCOPED_TRACE(kCase.pcWhat);
    DefTables kTables;
    AddEntryMission(kTables, kDefenceMission, false, kCase.iFirst, kCase.iSecond, 0);
    LoadEntryTables(kTables);
    XUI::CXUI_Wnd* pkCard = pkWindow->GetControl(L"FRM_CREATE_FIELD_DEFENCE")->GetControl(L"FRM_CARD0");
    // The one window serves all cases, so each starts from the closed look: gray, no quest line,
    // old title. Anything else afterwards comes from the answer.
    pkCard->GetControl(L"IMG_BG")->SetGrayScale(true);
    pkCard->GetControl(L"FRM_QUEST")->VVisible(false);
    XUI::CXUI_Wnd* pkTitle = pkWindow->GetControl(L"FRM_CREATE_FIELD_DEFENCE")->GetControl(L"FRM_TITLE");
    pkTitle->GetControl(L"FRM_TEXT")->VSetText(L"old");
    Run("calls = ''");
    SAnswer kAnswer;
    kAnswer.iMission = kDefenceMission;
    kAnswer.iKind = 5;
    kAnswer.kLevel6 = {kLevel6Quest};
    kAnswer.kLevel7 = {kLevel7Quest};
    ASSERT_EQ(Receive(kAnswer), 5);
    EXPECT_EQ(Calls(), kCase.pcCalls);
    EXPECT_EQ(Scenario({L"FRM_CREATE_FIELD_DEFENCE", L"FRM_TITLE", L"FRM_TEXT"})->Text(), kCase.pcTitle);
    XUI::CXUI_Wnd* pkQuest = Scenario({L"FRM_CREATE_FIELD_DEFENCE", L"FRM_CARD0", L"FRM_QUEST"});
    EXPECT_EQ(pkQuest->VIsVisible(), kCase.pcQuest != nullptr);
    if (kCase.pcQuest != nullptr) EXPECT_EQ(pkQuest->Text(), kCase.pcQuest);
    EXPECT_EQ(Scenario({L"FRM_CREATE_FIELD_DEFENCE", L"FRM_CARD0", L"IMG_BG"})->GrayScale(), kCase.bGray);
    // The defence field holds the mission number, 32, while the scenario field holds the entry
    // key, 5. Without the sixth mode the number is not checked; the reused window may still hold
    // one from an earlier case.
    if (kCase.iFirst != 0) EXPECT_EQ(IntOf(Scenario({L"FRM_CREATE_FIELD_DEFENCE"})), kDefenceMission);
    // Whatever the modes, the window shows the defence card alone.
    EXPECT_EQ(IntOf(Scenario({L"FRM_CREATE_FIELD_SCENARIO"})), 5);
    for (const wchar_t* pcId : {L"FRM_BG_ITEM", L"FRM_BG_ITEM_AUTO", L"FRM_ITEM_AUTO_TEXT", L"FRM_CARD0", L"FRM_CARD5"})
      EXPECT_FALSE(Scenario({L"FRM_CREATE_FIELD_SCENARIO", pcId})->VIsVisible());
    EXPECT_TRUE(Scenario({L"FRM_CREATE_FIELD_SCENARIO", L"FRM_BG_EVENT_NOT_HAVE_ARCADE"})->VIsVisible());
    XUI::CXUI_Wnd* pkBoss = Scenario({L"FRM_CREATE_FIELD_SCENARIO", L"SFRM_BOSS_BG", L"IMG_BOSS"});
    EXPECT_TRUE(pkBoss->VIsVisible());
    EXPECT_EQ(pkBoss->ImgName(), L"../Data/6_ui/mission/msBossImg_32.tga");
    EXPECT_TRUE(Scenario({L"FRM_CREATE_FIELD_DEFENCE"})->VIsVisible());
    EXPECT_FALSE(Scenario({L"FRM_CREATE_FIELD_DEFENCE", L"FRM_BG_ITEM"})->VIsVisible());
    EXPECT_TRUE(Scenario({L"FRM_CREATE_FIELD_DEFENCE", L"FRM_TITLE"})->VIsVisible());
    EXPECT_FALSE(Scenario({L"FRM_CREATE_FIELD"})->VIsVisible());
  }
}

// A normal mission that offers a defence mode shows its defence card too:
// the mission for its scripts, the text by the modes offered; the card
// opens once level 4 is cleared, which a finished level-5 quest does.
TEST_F(MissionEntryWindowTest, AScenarioMissionWithADefenceModeShowsItsDefenceCard) {
  // Level 4's state byte is 00 in both cases, so the finished level-5 quest is what opens the card
  // in the second.
  const struct {
    int32_t iSecond;
    bool bLevel5Done;
    const wchar_t* pcText;
    bool bGray;
  } kCases[] = {{0, false, L"Sixth mode", true}, {1, true, L"Both modes", false}};
  XUI::CXUI_Wnd* pkWindow = manager->Activate(L"FRM_CREATE_SCENARIO_ITEM", false, L"");
  for (const auto& kCase : kCases) {
    SCOPED_TRACE(kCase.iSecond);
    Hold(kLevel5Quest, kCase.bLevel5Done ? 2 : 0);
    DefTables kTables;
    AddEntryMission(kTables, kScenarioMission, false, 1, kCase.iSecond, 0);
    LoadEntryTables(kTables);
    XUI::CXUI_Wnd* pkCard = pkWindow->GetControl(L"FRM_CREATE_FIELD_DEFENCE")->GetControl(L"FRM_CARD0");
    pkCard->GetControl(L"IMG_BG")->SetGrayScale(true);
    Run("calls = ''");
    SAnswer kAnswer;
    kAnswer.kLevel5Hints = {kLevel5Quest};
    ASSERT_EQ(Receive(kAnswer), 3);
    // Here the picture script gets the mission number, not a card and a mode as with kind 5, and
    // the party script follows.
    EXPECT_EQ(Calls(), "EnterImg(31)Party(FRM_CREATE_SCENARIO_ITEM)");
    EXPECT_EQ(IntOf(Scenario({L"FRM_CREATE_FIELD_DEFENCE"})), kScenarioMission);
    EXPECT_FALSE(Scenario({L"FRM_CREATE_FIELD_DEFENCE", L"FRM_CARD0", L"FRM_QUEST"})->VIsVisible());
    EXPECT_EQ(Scenario({L"FRM_CREATE_FIELD_DEFENCE", L"FRM_BG_ITEM", L"FRM_TEXT"})->Text(), kCase.pcText);
    EXPECT_EQ(Scenario({L"FRM_CREATE_FIELD_DEFENCE", L"FRM_CARD0", L"IMG_BG"})->GrayScale(), kCase.bGray);
  }
}

// Level 0 cleared, 1 locked, 2 new: every card of the event window gets its
// stars; level 4 cleared marks the first card.
TEST_F(MissionEntryWindowTest, AnEventAnswerFillsTheEventCards) {
  SAnswer kAnswer;
  kAnswer.pcLevels = "04 02 03 00 04 00";
  kAnswer.iKind = 1;
  ASSERT_EQ(Receive(kAnswer), 1);
  EXPECT_EQ(manager->FindOpen(L"FRM_CREATE_SCENARIO_ITEM"), nullptr);
  XUI::CXUI_Wnd* pkField = At(L"FRM_CREATE_EVENT_ITEM", {L"FRM_CREATE_FIELD"});
  ASSERT_NE(pkField, nullptr);
  EXPECT_EQ(IntOf(pkField), 5);
  EXPECT_EQ(pkField->GetControl(L"FRM_PROG")->Text(), L"40%");
  XUI::CXUI_Wnd* pkCards[] = {pkField->GetControl(L"FRM_CARD0"), pkField->GetControl(L"FRM_CARD1"),
                              pkField->GetControl(L"FRM_CARD2")};
  // The window exists only after the first answer, so the stars are hidden then and a second
  // answer is sent; what shows afterwards was set by that one.
  for (XUI::CXUI_Wnd* pkCard : pkCards) pkCard->GetControl(L"IMG_STAR1")->VVisible(false);
  pkCards[2]->GetControl(L"IMG_STAR3")->VVisible(false);
  ASSERT_EQ(Receive(kAnswer), 1);
  EXPECT_EQ(IntOf(pkCards[0]), 0);
  EXPECT_TRUE(pkCards[0]->GetControl(L"IMG_BG")->GetControl(L"IMG_CLEAR")->VIsVisible());
  EXPECT_FALSE(pkCards[0]->GetControl(L"IMG_STAR1")->VIsVisible());
  EXPECT_EQ(IntOf(pkCards[1]), 1);
  EXPECT_TRUE(pkCards[1]->GetControl(L"IMG_BG")->GrayScale());
  EXPECT_TRUE(pkCards[1]->GetControl(L"IMG_STAR1")->VIsVisible());
  EXPECT_EQ(IntOf(pkCards[2]), 2);
  EXPECT_TRUE(pkCards[2]->GetControl(L"IMG_NEW")->VIsVisible());
  EXPECT_FALSE(pkCards[2]->GetControl(L"IMG_STAR3")->VIsVisible());
  EXPECT_FALSE(pkCards[2]->GetControl(L"IMG_BG")->GrayScale());
  // Two answers for the same window leave one binding, not two.
  EXPECT_EQ(scene.PositionBoundWndCount(), 1u);
  // The scenario test walks along x and this one along y, so the distance cannot be taken from x
  // alone.
  place.at = NiPoint3(0.0f, 200.0f, 0.0f);
  scene.Update(1.0f, 0.016f);
  EXPECT_EQ(Closed(), "FRM_CREATE_EVENT_ITEM");
}

// A scenario mission (kind 2) whose levels 0 to 3 are all cleared shows no
// item lines, stars or progress; one level short it keeps them.
TEST_F(MissionEntryWindowTest, AScenarioWithItsFirstFourLevelsClearedEmptiesItsItemLines) {
  const struct {
    const char* pcLevels;
    bool bReset;
  } kCases[] = {{"04 04 04 04 00 00", true}, {"04 04 04 03 00 00", false}};
  XUI::CXUI_Wnd* pkWindow = manager->Activate(L"FRM_CREATE_SCENARIO_ITEM", false, L"");
  XUI::CXUI_Wnd* pkItem = pkWindow->GetControl(L"FRM_CREATE_FIELD_SCENARIO")->GetControl(L"FRM_BG_ITEM");
  XUI::CXUI_Wnd* pkField = pkWindow->GetControl(L"FRM_CREATE_FIELD");
  for (const auto& kCase : kCases) {
    SCOPED_TRACE(kCase.pcLevels);
    // The parts are filled and shown first, so emptying them is a visible change, and in the
    // second case the answer has to leave them as they are.
    pkItem->GetControl(L"FRM_TEXT")->VSetText(L"x");
    pkItem->GetControl(L"IMG_STAR0")->VVisible(true);
    for (const wchar_t* pcId : {L"FRM_PROG", L"IMG_LINE", L"IMG_LINE2", L"IMG_TEXT_BG"})
      pkField->GetControl(pcId)->VVisible(true);
    SAnswer kAnswer;
    kAnswer.pcLevels = kCase.pcLevels;
    kAnswer.iKind = 2;
    ASSERT_EQ(Receive(kAnswer), 2);
    EXPECT_EQ(Scenario({L"FRM_CREATE_FIELD_SCENARIO", L"FRM_BG_ITEM", L"FRM_TEXT"})->Text(),
              kCase.bReset ? L"" : L"x");
    EXPECT_EQ(Scenario({L"FRM_CREATE_FIELD_SCENARIO", L"FRM_BG_ITEM", L"IMG_STAR0"})->VIsVisible(), !kCase.bReset);
    // The answer writes this text itself, so when nothing is emptied it is the usual prompt and
    // not something left by the test.
    EXPECT_EQ(Scenario({L"FRM_CREATE_FIELD", L"FRM_BG_ITEM", L"FRM_TEXT1"})->Text(),
              kCase.bReset ? L"" : L"Pick a card");
    for (const wchar_t* pcId : {L"FRM_PROG", L"IMG_LINE", L"IMG_LINE2", L"IMG_TEXT_BG"})
      EXPECT_EQ(Scenario({L"FRM_CREATE_FIELD", pcId})->VIsVisible(), !kCase.bReset) << pcId;
  }
}

// Without the player's actor, or for a member who is not the master, no
// window opens; on a ground that keeps its mission the window stays open
// wherever the player walks.
TEST_F(MissionEntryWindowTest, TheWindowOpensForTheMasterWithAnActorAndClosesAwayFromItsGate) {
  // Without an actor the function still returns the kind, 3, while for a member who is not the
  // master it returns 0. The result alone would not tell the first case from a success, so the
  // window is looked for as well.
  world.actor = false;
  EXPECT_EQ(Receive(SAnswer()), 3);
  EXPECT_EQ(manager->FindOpen(L"FRM_CREATE_SCENARIO_ITEM"), nullptr);
  world.actor = true;
  dungeontest::JoinProgramParty("22");
  EXPECT_EQ(Receive(SAnswer()), 0);
  EXPECT_EQ(manager->FindOpen(L"FRM_CREATE_SCENARIO_ITEM"), nullptr);
  EXPECT_EQ(scene.PositionBoundWndCount(), 0u);
  // With 11 the player is the party's master, so what differs from a normal opening is the ground:
  // the window opens but is not bound to a place, and walking away cannot close it.
  dungeontest::JoinProgramParty("11");
  world.groundAttr = 5;
  EXPECT_EQ(Receive(SAnswer()), 3);
  EXPECT_NE(manager->FindOpen(L"FRM_CREATE_SCENARIO_ITEM"), nullptr);
  EXPECT_EQ(scene.PositionBoundWndCount(), 0u);
}

}  // namespace

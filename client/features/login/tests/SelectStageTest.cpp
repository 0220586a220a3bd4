// The selection stage: its slots and selection, the waiting characters, the
// cards and windows it fills and the answers that change it.
#include <gtest/gtest.h>

#include "client/app/QdClientNetwork.h"
#include "client/app/QdOption.h"
#include "client/features/login/LoginWindows.h"
#include "client/features/login/QdSelectStage.h"
#include "client/features/login/SelectStageTexts.h"
#include "client/features/login/tests/LoginTestSupport.h"
#include "client/features/playtime/QdPlayTimeUI.h"
#include "client/ui/tests/TenPixelFont.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_List.h"

namespace logintest {
namespace {

// Checks the selection stage from its slot rules up to the windows and server answers that depend
// on them. AddCharacter puts a character both into m_kWorld and onto one of the stage's two maps,
// spawned or waiting; a test then calls the stage and looks at four outlets: world calls, script
// calls, sent bytes and reported lines. WorldCalls and ScriptCalls empty their record when read,
// so a bare call to either drops what the preparation caused. The stage is one shared instance,
// and slots are kept by index from 0 but shown and sent by number from 1.
class SelectStageTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    RecordScripts({"OnSelectUI", "DrawSpawnCharacter", "SetLockedExtendSlot", "SetMiniClassIconIndex",
                   "SetNewRaceLoadingImg", "CommonMsgBoxByTextTable", "CallUI", "CloseUI"});
    g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH);
  }

  // A player character standing in the world and on the stage.
  Kt::GUID AddCharacter(uint8_t byTag, int32_t iSlot, bool bWaiting, int16_t sLevel = 10, uint8_t byFlags = 0) {
    // The tag fills the GUID and comes back as its lowest byte, which is how slots and world calls
    // are told apart in the expected texts. Tag 0 is kept for the null GUID.
    const Kt::GUID kGuid = FilledGuid(byTag);
    SSelectCharacter kCharacter;
    kCharacter.bPlayer = true;
    kCharacter.kName = L"Char" + std::to_wstring(byTag);
    kCharacter.iLevel = sLevel;
    kCharacter.iClass = 2;
    kCharacter.iBaseClass = 2;
    kCharacter.byStateFlags = byFlags;
    m_kWorld.kCharacters[kGuid] = kCharacter;
    SSelectCharKey kKey;
    kKey.kGuid = kGuid;
    kKey.sLevel = sLevel;
    kKey.iSlot = iSlot;
    // The year is counted from 2000: 24, 3 and 7 show up on a card as "2024/3/7".
    kKey.kBirthDate.SetYear(24);
    kKey.kBirthDate.SetMonth(3);
    kKey.kBirthDate.SetDay(7);
    // The index must still be free on the chosen map, otherwise the helper itself fails the test.
    // The two maps do not get in each other's way: index 0 can be taken on both.
    EXPECT_TRUE(Stage().AddSlot(kKey, bWaiting));
    return kGuid;
  }

  static QdSelectStage& Stage() { return QdSelectStage::Instance(); }

  std::string WorldCalls() {
    std::string kText;
    // Joins the calls in the order they were made, for example "remove(7) | remove(8)".
    for (const std::string& kCall : m_kWorld.kCalls) kText += (kText.empty() ? "" : " | ") + kCall;
    m_kWorld.kCalls.clear();
    return kText;
  }
};

TEST_F(SelectStageTest, SlotNumbersCountFromOneAndIndicesFromZero) {
  const Kt::GUID kFirst = AddCharacter(1, 0, false);
  const Kt::GUID kThird = AddCharacter(3, 2, false);
  SSelectCharKey kTaken;
  kTaken.iSlot = 2;
  // The key has no GUID, so it is the taken index 2 that gets it refused.
  EXPECT_FALSE(Stage().AddSlot(kTaken, false));
  EXPECT_EQ(Stage().GetSpawnSlot(kThird), 3);
  EXPECT_EQ(Stage().GetSpawnSlot(FilledGuid(9)), -1);
  EXPECT_EQ(Stage().GetSpawnActor(1), kFirst);
  EXPECT_TRUE(Stage().GetSpawnActor(2).IsNull());
  // Indices 0 and 2 are taken, so the first gap is index 1, which is number 2.
  EXPECT_EQ(QdSelectStage::FirstFreeSlotNumber(Stage().SpawnSlots()), 2);
  // An index without a key keeps the GUID while the slot changes.
  Stage().SetSelectedActor(2);
  EXPECT_EQ(Stage().GetSelectedActor(), kThird);
  // Index 5 has no key: the selected slot follows, the selected GUID does not. Code that needs the
  // character must therefore not derive one from the other. OnSelectUI is called even so, which
  // makes three calls in all.
  Stage().SetSelectedActor(5);
  EXPECT_EQ(Stage().GetSelectedSlot(), 5);
  EXPECT_EQ(Stage().GetSelectedActor(), kThird);
  Stage().SelectFirstSlot();
  EXPECT_EQ(Stage().GetSelectedActor(), kFirst);
  EXPECT_EQ(ScriptCalls(), "OnSelectUI() | OnSelectUI() | OnSelectUI()");
  Stage().RemoveSpawnSlot(kFirst);
  Stage().RemoveSpawnSlot(kThird);
  Stage().SelectFirstSlot();
  EXPECT_EQ(Stage().GetSelectedSlot(), 0);
  EXPECT_EQ(Stage().GetSelectedActor(), kFirst);  // an empty stage keeps it
}

TEST_F(SelectStageTest, SpawnNodesAreNamedByTwoDigitSlotNumbers) {
  const Kt::GUID kGuid = AddCharacter(4, 1, false);
  m_kWorld.kNodes["char_root_select_02"] = {7.0f, 8.0f, 9.0f};
  // Index 1 is number 2, and the node name is built from the number with a leading zero. A number
  // without a node gives the origin instead of an error.
  EXPECT_EQ(Stage().GetSpawnNodePos(2), (SpawnPosition{7.0f, 8.0f, 9.0f}));
  EXPECT_EQ(Stage().GetSpawnNodePos(3), (SpawnPosition{0.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(Stage().PlaceSpawnActor(kGuid));
  EXPECT_EQ(ScriptCalls(), "DrawSpawnCharacter(2)");
  // The world notes the tag and the first coordinate, so 7 shows that the node's place was used.
  EXPECT_EQ(WorldCalls(), "place(4,7)");
  m_kWorld.kNodes.clear();
  EXPECT_TRUE(Stage().PlaceSpawnActor(kGuid));  // on the floor under the origin
  EXPECT_EQ(WorldCalls(), "place(4,0)");
  EXPECT_FALSE(Stage().PlaceSpawnActor(FilledGuid(9)));
  m_kWorld.bWorld = false;
  EXPECT_FALSE(Stage().PlaceSpawnActor(kGuid));
  // Without a world the reset leaves the slots as they are, so the character is not forgotten
  // while it could not be taken out of the world. With the world back, the same call empties the
  // slot and removes the character.
  Stage().ResetSpawnSlot();
  EXPECT_EQ(Stage().GetSpawnSlotCount(), 1);
  m_kWorld.bWorld = true;
  Stage().ResetSpawnSlot();
  EXPECT_EQ(Stage().GetSpawnSlotCount(), 0);
  EXPECT_EQ(WorldCalls(), "remove(4)");
}

TEST_F(SelectStageTest, ARenamedCharacterMovesToTheFirstFreeSlot) {
  // Takes indices 0 to 6, which leaves number 8 as the last one within the eight.
  for (uint8_t i = 0; i < 7; ++i) AddCharacter(static_cast<uint8_t>(10 + i), i, false);
  const Kt::GUID kFirst = AddCharacter(1, 0, true);
  const Kt::GUID kSecond = AddCharacter(2, 1, true);
  // The answer is false although the character moves, and it is false for an unknown GUID too.
  // What happened can only be read from the slots and the sent bytes.
  EXPECT_FALSE(Stage().MoveWaitingSlotToSpawn(kFirst));
  EXPECT_EQ(Stage().GetSpawnSlot(kFirst), 8);
  EXPECT_FALSE(Stage().IsWaitingSlot(kFirst));
  ASSERT_EQ(Sent().size(), 1u);
  // d1 52 is 21201, lowest byte first. The GUID follows and then the slot as a 32-bit number
  // counted from 1, so index 7 goes out as 8.
  vtest::Bytes kSlot = vtest::HexBytes("d1 52");
  PutGuid(kSlot, kFirst);
  vtest::PutU32(kSlot, 8);
  EXPECT_EQ(Sent()[0].kBytes, kSlot);
  // Past the eight slots, with no extended slot enabled: the stage sets no
  // bound, the server decides.
  EXPECT_FALSE(Stage().MoveWaitingSlotToSpawn(kSecond));
  EXPECT_FALSE(Stage().IsWaitingSlot(kSecond));
  EXPECT_EQ(Stage().GetSpawnSlot(kSecond), 9);
  EXPECT_EQ(Sent().size(), 2u);
  EXPECT_FALSE(Stage().MoveWaitingSlotToSpawn(FilledGuid(99)));
  EXPECT_EQ(Sent().size(), 2u);
}

// A character list on the stage: the whole stage is cleared first (its
// characters leave the world), stored slots 1 to 8 are taken first, the
// rest take the first slot of their map without a character; the server
// hears a number (21201) and that slot is selected only when the slot is
// refused, which a key without a character (the null GUID) does.
TEST_F(SelectStageTest, ACharacterListFillsTheStageByStoredAndFreeSlots) {
  struct Character {
    uint8_t tag;  // 0: the null GUID
    // A slot number from 1, where 0 means that none is stored. A number above 8 is treated the
    // same way.
    int32_t stored;
    // In the cases below either bit, 0x4 or 0x8, sends the character to the waiting map; 0 sends
    // it to the spawn map.
    uint8_t flags;
  };
  const struct {
    const char* what;
    std::vector<Character> list;
    // An index from 0. It stays selected when the new list puts a character there, as index 1 in
    // the second case and 7 in the third; otherwise the lowest filled slot is selected.
    int32_t selectedBefore;
    const char* spawn;    // slot number:tag, lowest first
    const char* waiting;
    std::vector<std::pair<uint8_t, uint32_t>> sent;  // 21201: tag, slot number
    int32_t selected;
    const char* scripts;
  } cases[] = {
      {"stored slots, then the first free of each map, unannounced",
       {{1, 1, 0}, {2, 3, 0}, {3, 0, 0}, {4, 9, 0x8}, {5, 2, 0x4}}, 6, "1:1 2:3 3:2", "1:4 2:5", {}, 0,
       "OnSelectUI()"},
      {"two at one stored slot: the second takes the next free", {{1, 2, 0}, {2, 2, 0}}, 1, "1:2 2:1", "", {}, 1,
       ""},
      {"a stored slot past the eight is no slot", {{1, 9, 0}, {2, 8, 0}}, 7, "1:1 8:2", "", {}, 7, ""},
      {"a key without a character refuses the slot", {{0, 1, 0}, {3, 0, 0}}, 4, "1:0", "", {{3, 1}}, 0,
       "OnSelectUI() | OnSelectUI()"},
      {"a waiting key without a character refuses the waiting slot", {{1, 2, 0}, {0, 1, 0x8}, {3, 0, 0x4}}, 1, "2:1",
       "1:0", {{3, 1}}, 1, "OnSelectUI() | OnSelectUI()"},
      {"no characters", {}, 3, "", "", {}, 0, "OnSelectUI()"},
  };
  // Writes each slot as number:tag, so index 2 with tag 2 becomes "3:2".
  const auto Slots = [](const QdSelectStage::CONT_SLOT& kSlots) {
    std::string kText;
    for (const auto& [iSlot, kKey] : kSlots) {
      kText += (kText.empty() ? "" : " ") + std::to_string(iSlot + 1) + ":" + std::to_string(kKey.kGuid.Data1 & 0xFF);
    }
    return kText;
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.what);
    // An earlier list's characters on both maps.
    AddCharacter(7, 0, false);
    AddCharacter(8, 0, true);
    Stage().SetSelectedActor(entry.selectedBefore);
    // Adding and selecting above left calls behind; they are dropped so that only those of the
    // filling are compared.
    ScriptCalls();
    WorldCalls();
    Sent().clear();
    std::vector<QdSelectStage::SReadyCharacter> kList;
    for (const Character& character : entry.list) {
      QdSelectStage::SReadyCharacter kCharacter;
      kCharacter.kGuid = FilledGuid(character.tag);
      kCharacter.iStoredSlot = character.stored;
      kCharacter.byStateFlags = character.flags;
      kCharacter.sLevel = static_cast<int16_t>(10 + character.tag);
      kList.push_back(kCharacter);
    }
    Stage().FillFromCharacterList(kList);
    EXPECT_EQ(WorldCalls(), "remove(7) | remove(8)");
    EXPECT_EQ(Slots(Stage().SpawnSlots()), entry.spawn);
    EXPECT_EQ(Slots(Stage().WaitingSlots()), entry.waiting);
    ASSERT_EQ(Sent().size(), entry.sent.size());
    for (size_t i = 0; i < entry.sent.size(); ++i) {
      vtest::Bytes kSlot = vtest::HexBytes("d1 52");
      PutGuid(kSlot, FilledGuid(entry.sent[i].first));
      vtest::PutU32(kSlot, entry.sent[i].second);
      EXPECT_EQ(Sent()[i].kBytes, kSlot);
    }
    EXPECT_EQ(Stage().GetSelectedSlot(), entry.selected);
    EXPECT_EQ(ScriptCalls(), entry.scripts);
    // Each level was set to 10 plus the tag, so this shows that a key kept its own level when it
    // went to another slot than the stored one.
    for (const auto& [iSlot, kKey] : Stage().SpawnSlots()) EXPECT_EQ(kKey.sLevel, 10 + (kKey.kGuid.Data1 & 0xFF));
    // The next round adds characters 7 and 8 at index 0 again, which would be refused if the slots
    // were still taken.
    Stage().Clear();
  }
}

TEST_F(SelectStageTest, PlayedCharactersAndNewRacesAreCounted) {
  // Level 19 is one short of what allows a new race; the character at level 20 below is enough
  // without a special class.
  const Kt::GUID kLow = AddCharacter(1, 0, false, 19);
  EXPECT_FALSE(Stage().IsCreateNewRace());
  EXPECT_EQ(Stage().GetPlayedCharacterCount(), 0);
  // A character counts as played once it has a recorded map; the slot alone does not count.
  m_kWorld.kCharacters[kLow].iRecordedMap = 5;
  EXPECT_EQ(Stage().GetPlayedCharacterCount(), 1);
  // Base class 51 allows a new race by itself, even at level 19. It is set back to 1 below, so
  // that the second true can only come from the level 20 character.
  m_kWorld.kCharacters[kLow].iBaseClass = 51;
  EXPECT_TRUE(Stage().IsCreateNewRace());
  AddCharacter(2, 1, false, 20);
  m_kWorld.kCharacters[kLow].iBaseClass = 1;
  EXPECT_TRUE(Stage().IsCreateNewRace());
}

// A spawned character is deleted through the selection: the answer takes the
// selected character off the slots, and out of the world only when it names
// that character; the lowest slot left is selected next.
TEST_F(SelectStageTest, ADeletionAnswerRemovesTheSelectedCharacter) {
  const struct {
    const char* name;
    bool bWorld;
    bool bSelect;        // else nothing is selected: the null GUID
    uint8_t byAnswered;  // 0: the null GUID
    const char* pcWorldCalls;
    bool abLeft[3];  // characters 1 to 3 still on their slots
  } kCases[] = {
      {"the selected character", true, true, 2, "remove(2)", {true, false, true}},
      {"the selected character without a world", false, true, 2, "", {true, false, true}},
      {"another character than the selected", true, true, 3, "", {true, false, true}},
      {"the null GUID with nothing selected", true, false, 0, "", {true, true, true}},
  };
  for (const auto& kCase : kCases) {
    SCOPED_TRACE(kCase.name);
    Stage().Release();
    // Sets the index back while the stage is empty, so no GUID is picked up with it. Characters
    // added afterwards do not change the selection, which leaves the null GUID selected in the
    // last case.
    Stage().SetSelectedActor(0);
    for (uint8_t i = 1; i <= 3; ++i) AddCharacter(i, i - 1, false);
    if (kCase.bSelect) Stage().SetSelectedActor(1);
    Stage().SetEnableExtendSlot(2);
    m_kWorld.bWorld = kCase.bWorld;
    WorldCalls();
    ScriptCalls();
    Stage().RecvDeleteResult(1, kCase.byAnswered != 0 ? FilledGuid(kCase.byAnswered) : Kt::GUID());
    EXPECT_EQ(WorldCalls(), kCase.pcWorldCalls);
    for (uint8_t i = 1; i <= 3; ++i) EXPECT_EQ(Stage().GetSpawnSlot(FilledGuid(i)) != -1, kCase.abLeft[i - 1]) << int(i);
    EXPECT_EQ(Stage().GetSelectedSlot(), 0);
    EXPECT_EQ(Stage().GetSelectedActor(), FilledGuid(1));
    // The second call carries the number given to SetEnableExtendSlot, so the locked slots are
    // drawn again after each deletion.
    EXPECT_EQ(ScriptCalls(), "OnSelectUI() | SetLockedExtendSlot(2)");
  }
  // Read once after the loop, so it holds one line from each of the four rounds: the success line
  // is written even when no character leaves.
  EXPECT_EQ(ReportLines(), "line12(700096) | line12(700096) | line12(700096) | line12(700096)");
}

TEST_F(SelectStageTest, AWaitingCharacterOrARefusalLeavesTheSpawnSlotsAndTheSelection) {
  const Kt::GUID kFirst = AddCharacter(1, 0, false);
  const Kt::GUID kSecond = AddCharacter(2, 1, false);
  const Kt::GUID kWaiting = AddCharacter(3, 0, true);
  Stage().SetSelectedActor(1);
  WorldCalls();
  ScriptCalls();
  Stage().RecvDeleteResult(1, kWaiting);
  EXPECT_FALSE(Stage().IsWaitingSlot(kWaiting));
  // Results 3 and 2 are refusals with a line each, 700098 and 700097. The selected character stays
  // on its slot, and no script is called for the waiting character's removal either.
  Stage().RecvDeleteResult(3, kSecond);
  Stage().RecvDeleteResult(2, kSecond);
  EXPECT_EQ(Stage().GetSpawnSlot(kFirst), 1);
  EXPECT_EQ(Stage().GetSpawnSlot(kSecond), 2);
  EXPECT_EQ(Stage().GetSelectedActor(), kSecond);
  EXPECT_EQ(WorldCalls(), "");
  EXPECT_EQ(ScriptCalls(), "");
  EXPECT_EQ(ReportLines(), "line12(700096) | line12(700098) | line12(700097)");
}

TEST_F(SelectStageTest, TheWaitingListShrinksFromTheFront) {
  // Texts gives each number the text "T" and the number itself, so the label on a card tells which
  // entry was used.
  Texts({50506, 50507});
  for (uint8_t i = 0; i < 4; ++i) AddCharacter(static_cast<uint8_t>(1 + i), i, true);
  Stage().OnCallDeleteWait();
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(Active(L"LST_REALM_COMBINE_CHAR_INFO"));
  ASSERT_NE(pkList, nullptr);
  ASSERT_EQ(pkList->VGetItemCount(), 4);
  XUI::CXUI_Wnd* pkThirdWindow = pkList->VGetItemAt(2)->pWnd;
  Stage().RemoveWaitingSlot(FilledGuid(1));
  // The flag is changed between the two removals. The name button and T50507 below can therefore
  // only come from the refilling that the second removal causes.
  m_kWorld.kCharacters[FilledGuid(3)].byStateFlags = 0x4;
  Stage().RemoveWaitingSlot(FilledGuid(2));
  ASSERT_EQ(pkList->VGetItemCount(), 2);
  // The first two items went; the others were filled again in slot order.
  XUI::CXUI_Wnd* pkFirst = pkList->FirstItem()->pWnd;
  // The windows leave from the front while the characters are spread again over the rest. After
  // two removals the old third window comes first, and it shows character 3.
  EXPECT_EQ(pkFirst, pkThirdWindow);
  EXPECT_EQ(loginui::WindowGuid(pkFirst), FilledGuid(3));
  EXPECT_TRUE(pkFirst->GetControl(L"BTN_CHANGE_NAME")->VIsVisible());
  EXPECT_FALSE(pkFirst->GetControl(L"BTN_COMBINE")->VIsVisible());
  EXPECT_EQ(pkFirst->GetControl(L"FRM_CARD_DISABLER")->Text(), L"T50507");
  EXPECT_EQ(pkFirst->GetControl(L"FRM_BIRTH_TEXT")->Text(), L"2024/3/7");
  XUI::CXUI_Wnd* pkSecond = pkList->NextItem(pkList->FirstItem())->pWnd;
  EXPECT_EQ(pkSecond->GetControl(L"FRM_CARD_DISABLER")->Text(), L"T50506");
  EXPECT_EQ(pkSecond->ImgName(), L"../Data/6_ui/chaMake/chaCd02.tga");
  Stage().RemoveWaitingSlot(FilledGuid(3));
  Stage().RemoveWaitingSlot(FilledGuid(4));
  // Removing the last waiting character closes the list window itself.
  EXPECT_EQ(Active(L"LST_REALM_COMBINE_CHAR_INFO"), nullptr);
}

TEST_F(SelectStageTest, CardsShowTheMapAndTheClassPicture) {
  Texts({224, 30002});
  // The font manager is shared between tests, so the font is registered only when it is not there
  // yet.
  if (!XUI::CXUI_FontManager::Instance().GetFont(L"Font_Text")) {
    XUI::CXUI_FontManager::Instance().RegisterFont(L"Font_Text", new uitest::TenPixelFont(L"Font_Text"));
  }
  const Kt::GUID kGuid = AddCharacter(1, 0, false, 35);
  m_kWorld.kCharacters[kGuid].iRecentMap = 7;
  m_kWorld.kCharacters[kGuid].iBaseClass = 7;
  XUI::CXUI_Wnd* pkCard = Open(L"FRM_WAIT_CARD");
  XUI::CXUI_Wnd* pkMap = pkCard->GetControl(L"FRM_MAP_TEXT");  // 50 pixels wide
  pkMap->SetFontName(L"Font_Text");
  Stage().SetCharCard(pkCard, kGuid, nullptr);
  // The level line is text 224 followed directly by the level 35, which reads T22435.
  EXPECT_EQ(pkCard->Text(), L"Char1\n{C=0xFF333333/T=Font_Text/}T22435\nT30002\n");
  // Each character is 10 pixels wide and the format prefix does not count: "Map7" takes 40 of the
  // 50 pixels. A text must be narrower than its window, so "Map12" with exactly 50 is cut to
  // "M...", which is 40 again.
  EXPECT_EQ(pkMap->Text(), L"{C=0xFF333333/T=Font_Text/}Map7");  // 40 pixels
  m_kWorld.kCharacters[kGuid].iRecentMap = 12;  // "Map12" is 50 pixels: cut
  Stage().SetCharCard(pkCard, kGuid, nullptr);
  EXPECT_EQ(pkMap->Text(), L"{C=0xFF333333/T=Font_Text/}M...");
  EXPECT_EQ(pkCard->ImgName(), L"../Data/6_ui/chaMake/chaCd01.tga");
  const std::wstring kBlank = L" ";
  // A given text takes the place of the character's name, while nullptr keeps the name. A single
  // blank is a text too, so it empties the first line without falling back to "Char1".
  Stage().SetCharCard(pkCard, kGuid, &kBlank);
  EXPECT_EQ(pkCard->Text().substr(0, 2), L" \n");
}

TEST_F(SelectStageTest, TheInformationWindowCountsHigherCharacters) {
  m_kTexts.SetText(791500, L"Lv #LEVEL#");
  m_kTexts.SetText(791503, L"#HOUR#h #MIN#m");
  const Kt::GUID kLow = AddCharacter(1, 0, false, 5);
  for (uint8_t i = 0; i < 3; ++i) AddCharacter(static_cast<uint8_t>(2 + i), 1 + i, false, 50);
  // One second short of an hour: 3599 seconds are 59 minutes and 59 seconds, and the seconds are
  // cut off, not rounded up.
  m_kWorld.kCharacters[kLow].llPlayTime = 3599;
  QdOption::Instance().SetLevelRank(true);
  Stage().SetSelectedActor(0);
  Stage().SetCharInfo();
  XUI::CXUI_Wnd* pkInfo = Active(L"SFRM_CHARACTOR_INFO");
  ASSERT_NE(pkInfo, nullptr);
  EXPECT_EQ(pkInfo->GetControl(L"FRM_LEVEL_TEXT")->Text(), L"Lv 5");
  EXPECT_EQ(pkInfo->GetControl(L"FRM_PLAY_TIME_TEXT")->Text(), L"0h 59m");
  EXPECT_TRUE(pkInfo->GetControl(L"FRM_EXP")->VIsVisible());
  // The picture index is the number of characters with a higher level, here the three at level 50
  // above the one at 5. For one of those three nobody is higher, since equal levels do not count,
  // and the picture is hidden.
  EXPECT_EQ(pkInfo->GetControl(L"FRM_EXP")->UVInfo().Index, 3);
  Stage().SetSelectedActor(1);
  Stage().SetCharInfo();
  EXPECT_FALSE(pkInfo->GetControl(L"FRM_EXP")->VIsVisible());
  // The option is a shared instance, so it is switched off again for the tests that follow.
  QdOption::Instance().SetLevelRank(false);
  EXPECT_NE(ScriptCalls().find("SetNewRaceLoadingImg(false)"), std::string::npos);
}

TEST_F(SelectStageTest, TheLastConnectionIsWrittenInTheRegionsClock) {
  m_kTexts.SetText(791506, L"#HOUR#:#MIN# #ISAFTER#");
  m_kTexts.SetText(791522, L"#YEAR#-#MONTH#-#DAY# #HOUR#:#MIN#");
  Texts({3541, 3542, 791518});
  Kt::TimeStamp kTime;
  // A time that was never set gives a text of its own instead of a date made of zeros.
  EXPECT_EQ(LastConnectText(kTime, false), L"T791518");
  kTime.year = 2024;
  kTime.month = 5;
  kTime.day = 6;
  kTime.hour = 0;
  kTime.minute = 5;
  EXPECT_EQ(LastConnectText(kTime, false), L"0:05 T3541");
  kTime.hour = 12;
  kTime.minute = 0;
  // The twelve-hour form takes the hour's remainder by 12, so noon is written as 0:00 with the
  // second half-day's text and not as 12:00. Minutes have two digits, hours, months and days no
  // leading zero.
  EXPECT_EQ(LastConnectText(kTime, false), L"0:00 T3542");
  EXPECT_EQ(LastConnectText(kTime, true), L"2024-5-6 12:00");
}

// The server window's line is the play-time record's stored date, whoever
// is selected.
TEST_F(SelectStageTest, TheServerWindowShowsThePlayTimeRecordsLastConnection) {
  m_kTexts.SetText(791506, L"#HOUR#:#MIN# #ISAFTER#");
  Texts({3541, 3542, 791518});
  // The record belongs to a shared instance, so it is emptied before the first look and again at
  // the end.
  QdPlayTimeUI::Instance().SetServerInfoTime(Kt::TimeStamp());
  Stage().SetServerInfo();
  XUI::CXUI_Wnd* pkInfo = Active(L"SFRM_SERVER_INFO");
  ASSERT_NE(pkInfo, nullptr);
  EXPECT_EQ(pkInfo->GetControl(L"FRM_LAST_CONNECT_INFO")->Text(), L"T791518");
  Kt::TimeStamp kTime;
  kTime.year = 2024;
  kTime.month = 5;
  kTime.day = 6;
  kTime.hour = 13;
  kTime.minute = 7;
  QdPlayTimeUI::Instance().SetServerInfoTime(kTime);
  Stage().SetServerInfo();
  // 13 less 12 gives hour 1. The second SetServerInfo fills the window that is already open, so
  // the old pointer still shows the new text.
  EXPECT_EQ(pkInfo->GetControl(L"FRM_LAST_CONNECT_INFO")->Text(), L"1:07 T3542");
  QdPlayTimeUI::Instance().SetServerInfoTime(Kt::TimeStamp());
}

TEST_F(SelectStageTest, DeletionNeedsTheExactConfirmationText) {
  m_kTexts.SetText(41503, L"delete");
  const Kt::GUID kGuid = AddCharacter(1, 0, false);
  Stage().CallDeleteCharacterUI(kGuid);
  XUI::CXUI_Wnd* pkConfirm = Active(L"DeleteConfirm");
  ASSERT_NE(pkConfirm, nullptr);
  EXPECT_EQ(loginui::WindowGuid(pkConfirm), kGuid);
  EXPECT_FALSE(pkConfirm->GetControl(L"BTN_DO_DELETE")->IsEnable());
  // The checks read what was typed into the edit, never its shown text.
  auto* pkEdit = dynamic_cast<XUI::CXUI_Edit*>(pkConfirm->GetControl(L"EDITBOX_CERTIFICATE_STRING"));
  ASSERT_NE(pkEdit, nullptr);
  XUI::CXUI_Wnd* pkButton = pkConfirm->GetControl(L"BTN_DO_DELETE");
  // Sets only the shown text. Even the right word does not count there, so both checks stay false.
  pkEdit->VSetText(L"delete");
  EXPECT_FALSE(QdSelectStage::GetIsSuitableInputForDeleteCharacter());
  EXPECT_FALSE(QdSelectStage::GetIsActiveDeleteConfirmEditBox());
  // A trailing blank, a capital letter and a missing letter are each enough to fail. The edit box
  // check is looser: it asks only whether something was typed, so it is false for the empty text
  // alone.
  for (const wchar_t* pcWrong : {L"delete ", L"Delete", L"delet", L""}) {
    pkEdit->SetEditText(pcWrong, false);
    EXPECT_FALSE(QdSelectStage::GetIsSuitableInputForDeleteCharacter()) << pcWrong;
    EXPECT_EQ(QdSelectStage::GetIsActiveDeleteConfirmEditBox(), *pcWrong != L'\0') << pcWrong;
  }
  pkEdit->SetEditText(L"Delete", false);
  QdSelectStage::CallDeleteCharacterIfAble(pkButton);
  EXPECT_EQ(ScriptCalls(), "CallUI(WrongInputDeleteConfirm) | CloseUI(DeleteConfirm)");
  // Opened again, the confirmation holds no text typed before.
  Stage().CallDeleteCharacterUI(kGuid);
  EXPECT_EQ(pkEdit->EditText(), L"");
  EXPECT_FALSE(QdSelectStage::GetIsActiveDeleteConfirmEditBox());
  pkEdit->SetEditText(L"delete", false);
  EXPECT_TRUE(QdSelectStage::GetIsSuitableInputForDeleteCharacter());
  // The right text does not delete yet. It opens a second question, which takes over the GUID of
  // the first window.
  QdSelectStage::CallDeleteCharacterIfAble(pkButton);
  XUI::CXUI_Wnd* pkAsk = Active(L"AskOneMoreDeleteConfirm");
  ASSERT_NE(pkAsk, nullptr);
  EXPECT_EQ(loginui::WindowGuid(pkAsk), kGuid);
  QdSelectStage::DeleteCharacterIfAble(pkButton);
  ASSERT_EQ(Sent().size(), 1u);
  // The request is 0x1013, lowest byte first, followed by the GUID of the character to delete.
  vtest::Bytes kRequest = vtest::HexBytes("13 10");
  PutGuid(kRequest, kGuid);
  EXPECT_EQ(Sent()[0].kBytes, kRequest);
  // Nothing once the confirmation was closed.
  XUI::CXUI_Manager::Instance().Close(L"DeleteConfirm");
  // The request depends on the confirmation window being open, so the same button sends nothing
  // now and the count stays at one.
  QdSelectStage::DeleteCharacterIfAble(pkButton);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(SelectStageTest, ANewNameIsCheckedBeforeItIsAskedFor) {
  const Kt::GUID kGuid = AddCharacter(1, 0, true, 10, 0x4);
  XUI::CXUI_Wnd* pkCard = Open(L"FRM_WAIT_CARD");
  loginui::SetWindowGuid(pkCard, kGuid);
  Stage().OnClickCombineCharacter(pkCard);
  XUI::CXUI_Wnd* pkRequest = Active(L"SFRM_COMBINE_REQUEST");
  ASSERT_NE(pkRequest, nullptr);
  // The check reads what was typed into the edit, never its shown text.
  auto* pkEdit = dynamic_cast<XUI::CXUI_Edit*>(pkRequest->GetControl(L"EDT_NAME"));
  ASSERT_NE(pkEdit, nullptr);
  EXPECT_TRUE(pkEdit->VIsVisible());
  EXPECT_EQ(pkEdit->EditText(), L"");
  EXPECT_EQ(pkRequest->GetControl(L"BTN_OK")->OwnerGuid(), kGuid);
  // The shown text is a usable name. If the check read it, the two refusals below would not
  // happen.
  pkEdit->VSetText(L"Shown");
  // An empty name and a refused word get different messages, 50520 and 600037. Both clear the edit
  // and send nothing.
  for (const wchar_t* pcName : {L"", L"badname"}) {
    pkEdit->SetEditText(pcName, false);
    Stage().OnInputCombineChangeName(pkEdit);
    EXPECT_EQ(pkEdit->EditText(), L"") << pcName;
  }
  EXPECT_EQ(ScriptCalls(), "CommonMsgBoxByTextTable(50520,1) | CommonMsgBoxByTextTable(600037,1)");
  EXPECT_TRUE(Sent().empty());
  // No length or "GM" rule here: the server answers the check.
  pkEdit->SetEditText(L"GMaster_twelve", false);
  Stage().OnInputCombineChangeName(pkEdit);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(ScriptCalls(), "");
  pkEdit->SetEditText(L"Fresh", false);
  Stage().OnInputCombineChangeName(pkEdit);
  ASSERT_EQ(Sent().size(), 2u);
  // Drops the first check, so that the check for "Fresh" is at 0 and the rename request lands at
  // 1.
  Sent().erase(Sent().begin());
  // The answer: free, so the card after shows the new name.
  Stage().RecvCheckNameResult(1, L"Fresh");
  EXPECT_TRUE(pkRequest->GetControl(L"BTN_OK")->IsEnable());
  EXPECT_EQ(pkRequest->GetControl(L"FRM_CARD_AFTER")->Text().substr(0, 6), L"Fresh\n");
  Stage().OnClickCombineOK(pkRequest->GetControl(L"BTN_OK"));
  ASSERT_EQ(Sent().size(), 2u);
  // The rename is 0x101d, lowest byte first, then the GUID and the name. Sending it also closes
  // the request window.
  vtest::Bytes kRename = vtest::HexBytes("1d 10");
  PutGuid(kRename, kGuid);
  PutText(kRename, u"Fresh");
  EXPECT_EQ(Sent()[1].kBytes, kRename);
  EXPECT_EQ(Active(L"SFRM_COMBINE_REQUEST"), nullptr);
  // Opened again, the request holds no name typed before.
  Stage().OnClickCombineCharacter(pkCard);
  ASSERT_NE(Active(L"SFRM_COMBINE_REQUEST"), nullptr);
  pkEdit = dynamic_cast<XUI::CXUI_Edit*>(Active(L"SFRM_COMBINE_REQUEST")->GetControl(L"EDT_NAME"));
  ASSERT_NE(pkEdit, nullptr);
  EXPECT_EQ(pkEdit->EditText(), L"");
  // The answer below arrives with the request window closed, so the rename must not depend on that
  // window.
  XUI::CXUI_Manager::Instance().Close(L"SFRM_COMBINE_REQUEST");
  // Done: the pilot takes the name and the character goes to the stage.
  Stage().RecvRenameResult(1, kGuid, L"Fresh");
  EXPECT_EQ(m_kWorld.kCharacters[kGuid].kName, L"Fresh");
  EXPECT_EQ(Stage().GetSpawnSlot(kGuid), 1);
  // Results 6 and 5 are refusals, and each has its own line, 50517 and 50516.
  Stage().RecvRenameResult(6, kGuid, L"Fresh");
  Stage().RecvRenameResult(5, kGuid, L"Fresh");
  EXPECT_EQ(ReportLines(), "line12(50511) | line12(50517) | line12(50516)");
}

TEST_F(SelectStageTest, ANameCheckAnswerOpensTheRequestAndARenameNeedsAWorld) {
  const Kt::GUID kGuid = AddCharacter(1, 0, true, 10, 0x4);
  ASSERT_EQ(Active(L"SFRM_COMBINE_REQUEST"), nullptr);
  // An answer after the request window was closed opens nothing.
  Stage().RecvCheckNameResult(0, L"Fresh");
  ASSERT_EQ(Active(L"SFRM_COMBINE_REQUEST"), nullptr);
  XUI::CXUI_Wnd* pkCard = Open(L"FRM_WAIT_CARD");
  loginui::SetWindowGuid(pkCard, kGuid);
  Stage().OnClickCombineCharacter(pkCard);
  XUI::CXUI_Wnd* pkRequest = Active(L"SFRM_COMBINE_REQUEST");
  ASSERT_NE(pkRequest, nullptr);
  // Result 0 means that the name can be used: confirming is allowed and asking again is not. It
  // writes no line, so the reports at the end begin with the taken name's 50514.
  Stage().RecvCheckNameResult(0, L"Fresh");
  EXPECT_FALSE(pkRequest->GetControl(L"BTN_RENAME_OK")->IsEnable());
  EXPECT_TRUE(pkRequest->GetControl(L"BTN_OK")->IsEnable());
  // A taken name turns the buttons round and only writes its line.
  Stage().RecvCheckNameResult(3, L"Fresh");
  EXPECT_TRUE(pkRequest->GetControl(L"BTN_RENAME_OK")->IsEnable());
  EXPECT_FALSE(pkRequest->GetControl(L"BTN_OK")->IsEnable());
  // Without a world, or for the null GUID, a rename answer only writes its line.
  m_kWorld.bWorld = false;
  Stage().RecvRenameResult(1, kGuid, L"Fresh");
  m_kWorld.bWorld = true;
  Stage().RecvRenameResult(1, Kt::GUID(), L"Fresh");
  EXPECT_NE(m_kWorld.kCharacters[kGuid].kName, L"Fresh");
  // The character keeps its old name and goes on waiting, and no slot number is sent for it.
  EXPECT_TRUE(Stage().IsWaitingSlot(kGuid));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(ReportLines(), "line12(50514) | line12(50511) | line12(50511)");
}

}  // namespace
}  // namespace logintest

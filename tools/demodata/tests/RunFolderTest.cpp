// The run folder the build assembled, on a copy of the test's own: the table
// dump loads, the patch identifier reads, every pack holds its folder, and
// the demo's XML reads through the readers that exist (error codes, options,
// layouts, the test server's files).
#include <gtest/gtest.h>

#include <cstring>
#include <tinyxml.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "base/files/DataPackSwitches.h"
#include "base/files/QdDataPackManager.h"
#include "base/files/WholeFile.h"
#include "base/memory/TSingleton.h"
#include "client/app/QdErrorCodeTable.h"
#include "client/app/QdOption.h"
#include "client/app/QdOskavel.h"
#include "client/ui/QdTextTable.h"
#include "client/world/QdWorld.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "client/world/render/QdNifMan.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiTypeRecord.h"
#include "platform/imagekit/CxImage.h"
#include "rules/defs/DefinitionStartUp.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefUtil.h"
#include "rules/player/QdPlayer.h"
#include "rules/realm/QdRealmManager.h"
#include "rules/skills/CombatRates.h"
#include "rules/tables/LoadTBData.h"
#include "rules/tables/TableDataSeams.h"
#include "rules/units/CMonsterDef.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "rules/units/UnitDefinitions.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"
#include "testing/TempDir.h"
#include "tools/testserver/CharacterList.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/DemoLevels.h"
#include "tools/testserver/DemoRealms.h"
#include "xui/manager/CXUI_Manager.h"

namespace demodata {
namespace {

namespace fs = std::filesystem;

// A copy of the run folder, removed with the test.
class RunFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::copy(VAELORN_RUN_DIR, m_kCopy.Path(), fs::copy_options::recursive); }
  // A world's damage numbers keep their scenes and textures in the model
  // cache, as the client's shut-down empties it.
  void TearDown() override { QdNifMan::Instance().DeleteAll(); }
  std::string Run(const std::string& name) const { return m_kCopy / name; }
  std::string Text(const std::string& name) const { return vtest::ReadFile(Run(name)); }
  // Every definition manager of start-up built from the demo's tables, with
  // the definition strings start-up reads before them; whether they built.
  bool LoadDefinitions() const {
    InstallDefinitionHub();
    CTableDataManager& tables = Kt::TSingleton<CTableDataManager>::Instance();
    EXPECT_TRUE(tables.LoadAllDefStringXMLInFolder(vtest::Wide(Run("XML/DefString/"))));
    return LoadTBData(vtest::Wide(Run("Table/")));
  }
  // The program-wide tables and their hand-offs as before the load.
  static void UnloadDefinitions() {
    Kt::TSingleton<TableDataSeams>::Instance() = TableDataSeams();
    SetUnitDefinitions(nullptr);
    SetClassAbilFunc(nullptr);
    CItemDefUtil::SetCollectErrors(true);
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
  }

  vtest::TempDir m_kCopy;
};

TEST_F(RunFolderTest, TheTableDumpLoads) {
  CTableDataManager manager;
  ASSERT_TRUE(manager.LoadDump(vtest::Wide(Run("Table/"))));
  const CONT_DEFCLASS& classes = manager.Table<1>();
  ASSERT_EQ(classes.size(), 25u) << "the four classes at levels 1 to 6, and the house unit's";
  const tagTblDefClass archer = classes.at(tagTBL_KEY<int>(3));
  const int32_t abilityRow = archer.abilRows[0];
  EXPECT_EQ(abilityRow, 103);
  // The fighter's second level, reached at 50 experience (the 64-bit value
  // behind the level).
  const tagTblDefClass fighter = classes.at(tagTBL_KEY<int>(5));
  int64_t experience = 0;
  std::memcpy(&experience, fighter.m6, sizeof(experience));
  EXPECT_EQ(fighter.classNo, 1);
  EXPECT_EQ(fighter.level, 2);
  EXPECT_EQ(experience, 50);
  EXPECT_EQ(fighter.abilRows[0], 111);
  EXPECT_EQ(manager.Table<2>().size(), 26u) << "the classes' 25 rows and the empty row 0";
  EXPECT_EQ(manager.Table<86>().size(), 6u);
  const auto& baseItems = manager.Table<35>();
  ASSERT_EQ(baseItems.size(), 9u);
  EXPECT_EQ(baseItems.at(tagTBL_KEY<int>(10011)).f5, L"../Data/6_UI/Character/Hair1.dds");
}

// Every definition manager of start-up builds from the demo's tables, with
// the definition strings start-up reads before them (the monsters take
// their names from them): a failed build would stop the client's start-up.
// The strings stay, as they do in the client.
TEST_F(RunFolderTest, TheDefinitionsBuildFromTheTableDump) {
  const bool loaded = LoadDefinitions();
  const CItemDef* face = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(10001);
  const int32_t faceName = face != nullptr ? face->GetNameNo() : 0;
  const CMonsterDef* slime = Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr().GetDef(6000001);
  std::wstring slimeName;
  const bool named = MonsterDefName(slime, slimeName);
  const int32_t slimeSpeed = slime != nullptr ? slime->GetAbil(7081) : 0;
  UnloadDefinitions();
  EXPECT_TRUE(loaded);
  EXPECT_EQ(faceName, 10001);
  EXPECT_TRUE(named);
  EXPECT_EQ(slimeName, L"Slime");
  EXPECT_EQ(slimeSpeed, 100);
}

// A level up rebuilds the player's class record from the demo's class
// table: the fighter runs on at the speed the test server gives every demo
// character (150), and his maximum of hit points at level 2 is the server's
// (FullHitPoints): with 12 constitution the shared rules' 12 x 25 x 1.02 =
// 306, without any the class's base of the level, 140.
TEST_F(RunFolderTest, ALevelUpKeepsTheServersSpeedAndHitPoints) {
  const bool loaded = LoadDefinitions();
  std::vector<testserver::DemoLevel> levels;
  std::string error;
  EXPECT_TRUE(testserver::LoadDemoLevels(Run("server/levels.xml"), levels, error)) << error;
  QdTotalObjectMgr& factory = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  struct SSeen {
    int32_t speed[2] = {};
    int32_t maxHP[2] = {};
    int32_t served = 0;
  } seen[2];
  for (int i = 0; i < 2; ++i) {
    testserver::DemoCharacter fighter;
    fighter.guid.Generate();
    fighter.classNo = 1;
    fighter.stats[2] = i == 0 ? 12 : 0;
    QdPlayer* player = testserver::MakePlayerUnit(fighter, levels, POINT3());
    if (player == nullptr) break;
    seen[i].speed[0] = player->GetAbil(7083);
    seen[i].maxHP[0] = player->GetAbil(7003);
    player->SetAbil(1, 2, false, false);
    seen[i].speed[1] = player->GetAbil(7083);
    seen[i].maxHP[1] = player->GetAbil(7003);
    seen[i].served = testserver::FullHitPoints(fighter, levels, 2);
    factory.ReleaseUnit(player);
  }
  factory.ReleaseFlush();
  UnloadDefinitions();
  EXPECT_TRUE(loaded);
  const int32_t maxima[2][2] = {{303, 306}, {120, 140}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i == 0 ? "12 constitution" : "no constitution");
    EXPECT_EQ(seen[i].speed[0], 150);
    EXPECT_EQ(seen[i].speed[1], 150) << "the level up's speed";
    EXPECT_EQ(seen[i].maxHP[0], maxima[i][0]);
    EXPECT_EQ(seen[i].maxHP[1], maxima[i][1]);
    EXPECT_EQ(seen[i].served, maxima[i][1]);
  }
}

TEST_F(RunFolderTest, ThePatchIdentifierReadsFromTheProgramsFolder) {
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof(previous)), nullptr);
  ASSERT_EQ(chdir(Run("bin").c_str()), 0);
  const uint64_t patch = QdOskavel().ReadPatchID();
  ASSERT_EQ(chdir(previous), 0);
  EXPECT_EQ(patch, uint64_t{1} << 48);
}

TEST_F(RunFolderTest, EveryPackHoldsItsFolder) {
  // The packs' form, which the client switches on before it touches a pack.
  Kt::g_bDataPackSHA256 = true;
  Kt::g_bDataPackNewHeader = true;
  const std::vector<std::pair<std::string, std::string>> packs = {{"SCRIPT.DAT", "script"},
                                                                  {"XML.DAT", "XML"},
                                                                  {"BGM.DAT", "BGM"},
                                                                  {"font.dat", "Font"},
                                                                  {"Data/1_CHA.dat", "Data/1_Cha"},
                                                                  {"Data/2_MON.dat", "Data/2_Mon"},
                                                                  {"Data/2_MON2.dat", "Data/2_Mon2"},
                                                                  {"Data/3_World.dat", "Data/3_World"},
                                                                  {"Data/4_ITEM.dat", "Data/4_Item"},
                                                                  {"Data/5_EFFECT.dat", "Data/5_Effect"},
                                                                  {"Data/6_UI.dat", "Data/6_UI"}};
  for (const auto& [pack, folder] : packs) {
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Run(folder))) {
      if (!entry.is_regular_file()) continue;
      ++files;
      std::string relative = fs::relative(entry.path(), Run(folder)).generic_string();
      std::replace(relative.begin(), relative.end(), '/', '\\');
      std::vector<uint8_t> packed;
      ASSERT_TRUE(Kt::QdDataPackManager::LoadFile(vtest::Wide(Run(pack)), vtest::Wide(".\\" + relative), packed, true))
          << pack << " " << relative;
      const std::string loose = vtest::ReadFile(entry.path().string());
      EXPECT_EQ(std::string(packed.begin(), packed.end()), loose) << pack << " " << relative;
    }
    EXPECT_GT(files, 0u) << folder;
  }
  Kt::QdDataPackManager::CloseAllPacks();
}

// "#1" in a chat line names the emoticon font's character whose picture
// the demo build made: three frames of a face on a dark ground.
TEST_F(RunFolderTest, TheChatsEmoticonCodeShowsTheBuiltPicture) {
  TiXmlDocument table;
  ASSERT_TRUE(table.LoadFile(Run("XML/FontSwitchTable.xml").c_str()));
  const TiXmlElement* entry = table.RootElement()->FirstChildElement("ATTR");
  ASSERT_NE(entry, nullptr);
  EXPECT_STREQ(entry->Attribute("KEY"), "1");
  const char* character = entry->Attribute("TRANS_KEY");
  ASSERT_NE(character, nullptr);
  TiXmlDocument font;
  ASSERT_TRUE(font.LoadFile(Run("XML/EmoticonFont.xml").c_str()));
  const TiXmlElement* emoticon = font.RootElement()->FirstChildElement("EMOTICON");
  ASSERT_NE(emoticon, nullptr);
  EXPECT_STREQ(emoticon->Attribute("ID"), character);
  const char* path = emoticon->Attribute("PATH");
  ASSERT_NE(path, nullptr);
  // The client reads its paths from its program folder.
  CxImage picture;
  picture.SetRetreiveAllFrames(true);
  ASSERT_TRUE(picture.Load((Run("bin") + "/" + path).c_str(), CXIMAGE_FORMAT_GIF));
  ASSERT_EQ(picture.GetNumFrames(), 3);
  EXPECT_EQ(picture.GetWidth(), 16u);
  const uint32_t delays[] = {40, 10, 30};
  for (int32_t i = 0; i < 3; ++i) {
    const CxImage* frame = picture.GetFrame(i);
    ASSERT_NE(frame, nullptr) << i;
    EXPECT_EQ(frame->GetFrameDelay(), delays[i]) << i;
    const RGBQUAD corner = frame->GetPixelColor(0, 0);
    const RGBQUAD face = frame->GetPixelColor(3, 3);
    EXPECT_EQ(corner.rgbRed, 40) << i;
    EXPECT_EQ(face.rgbRed, 250) << i;
    EXPECT_EQ(face.rgbGreen, 210) << i;
  }
}

// The money coins: each key of the system table names a character of the
// system emoticon font, a 16 x 16 coin of its colour inside a darker rim
// on a dark ground.
TEST_F(RunFolderTest, TheMoneyCoinsShowTheirBuiltPictures) {
  TiXmlDocument table;
  ASSERT_TRUE(table.LoadFile(Run("XML/SysFontSwitchTable.xml").c_str()));
  TiXmlDocument font;
  ASSERT_TRUE(font.LoadFile(Run("XML/SysEmoFont.xml").c_str()));
  const struct {
    const char* name;
    uint8_t face[3];
    uint8_t rim[3];
  } coins[] = {{"GOLD", {250, 200, 40}, {170, 130, 20}},
               {"SILVER", {210, 210, 220}, {140, 140, 150}},
               {"COPPER", {200, 120, 60}, {130, 70, 30}}};
  for (const auto& coin : coins) {
    const char* character = nullptr;
    for (const TiXmlElement* e = table.RootElement()->FirstChildElement("ATTR"); e; e = e->NextSiblingElement("ATTR")) {
      if (e->Attribute("NAME") != nullptr && std::strcmp(e->Attribute("NAME"), coin.name) == 0) {
        character = e->Attribute("TRANS_KEY");
      }
    }
    ASSERT_NE(character, nullptr) << coin.name;
    const char* path = nullptr;
    for (const TiXmlElement* e = font.RootElement()->FirstChildElement("EMOTICON"); e;
         e = e->NextSiblingElement("EMOTICON")) {
      if (e->Attribute("ID") != nullptr && std::strcmp(e->Attribute("ID"), character) == 0) path = e->Attribute("PATH");
    }
    ASSERT_NE(path, nullptr) << coin.name;
    CxImage picture;
    ASSERT_TRUE(picture.Load((Run("bin") + "/" + path).c_str(), CXIMAGE_FORMAT_GIF)) << coin.name;
    EXPECT_EQ(picture.GetWidth(), 16u);
    EXPECT_EQ(picture.GetHeight(), 16u);
    // Points that read the same whichever way the rows run.
    const RGBQUAD corner = picture.GetPixelColor(0, 0);
    const RGBQUAD face = picture.GetPixelColor(8, 8);
    const RGBQUAD rim = picture.GetPixelColor(2, 6);
    EXPECT_EQ(corner.rgbRed, 40) << coin.name;
    EXPECT_EQ(face.rgbRed, coin.face[0]) << coin.name;
    EXPECT_EQ(face.rgbGreen, coin.face[1]) << coin.name;
    EXPECT_EQ(face.rgbBlue, coin.face[2]) << coin.name;
    EXPECT_EQ(rim.rgbRed, coin.rim[0]) << coin.name;
    EXPECT_EQ(rim.rgbGreen, coin.rim[1]) << coin.name;
    EXPECT_EQ(rim.rgbBlue, coin.rim[2]) << coin.name;
  }
}

TEST_F(RunFolderTest, TheErrorCodesAndDefaultOptionsRead) {
  TiXmlDocument errors;
  ASSERT_TRUE(errors.LoadFile(Run("XML/Error.xml").c_str()));
  QdErrorCodeTable table;
  ASSERT_TRUE(table.ParseXml(errors.RootElement()));
  EXPECT_EQ(table.GetTextW(2), L"The hand-over to the channel was refused. Please log in again.");
  EXPECT_EQ(table.GetTextW(3), L"This channel is not open.");

  for (const char* file : {"XML/Config.xml", "XML/KeySet.xml"}) {
    TiXmlDocument options;
    ASSERT_TRUE(options.LoadFile(Run(file).c_str())) << file;
    ASSERT_TRUE(QdOption::Instance().ParseXml(options.RootElement())) << file;
  }
  EXPECT_EQ(QdOption::Instance().GetDefaultValue("GAME", "RESOLUTION_WIDTH"), 1024);
  EXPECT_EQ(QdOption::Instance().GetDefaultValue("GAME", "FULL_SCREEN"), 2);
  // The key set is newer than the options: a player's file of an older
  // version (from before the keys of this version's windows) takes the
  // bindings in.
  EXPECT_EQ(QdOption::Instance().GetDefaultValue("VERSION", "CONF_VER"), 21);
  EXPECT_EQ(QdOption::Instance().GetDefaultValue("MOVIE", "OPENING"), 1);
  for (const char* kind : {"AUTOITEM_MONEY", "AUTOITEM_EQUIP", "AUTOITEM_CONSUME", "AUTOITEM_ETC"})
    EXPECT_EQ(QdOption::Instance().GetDefaultValue("ETC", kind), 1) << kind << ": the player picks up every kind";
  for (const char* kind : {"SHOW_NAME_PC", "SHOW_NAME_NPC"})
    EXPECT_EQ(QdOption::Instance().GetDefaultValue("ETC", kind), 1) << kind << ": names show over every kind";
  EXPECT_EQ(QdOption::Instance().GetDefaultValue("KEYSET", "28"), 1028);
  EXPECT_EQ(QdOption::Instance().GetDefaultValue("KEYSET", "124"), 1124);
  EXPECT_EQ(QdOption::Instance().GetDefaultValue("KEYSET", "23"), 1023) << "the bag";
  EXPECT_EQ(QdOption::Instance().GetDefaultValue("KEYSET", "10"), 1010) << "the party finder";
  EXPECT_EQ(QdOption::Instance().GetDefaultValue("KEYSET", "33"), 1033) << "the community window";
  EXPECT_EQ(QdOption::Instance().GetDefaultValue("KEYSET", "66"), 1066) << "the emporia window";
  EXPECT_EQ(QdOption::Instance().GetDefaultValue("KEYSET", "67"), 1067) << "the constellation dungeon";
  EXPECT_EQ(QdOption::Instance().GetDefaultValue("KEYSET", "64"), 1064) << "the skill window";
  EXPECT_EQ(QdOption::Instance().GetDefaultValue("KEYSET", "8"), 1008) << "the combo window";
  EXPECT_EQ(QdOption::Instance().GetDefaultValue("KEYSET", "9"), 1009) << "the glade movie";
  EXPECT_EQ(QdOption::Instance().GetDefaultValue("KEYSET", "3"), 1003) << "the house town";
  EXPECT_EQ(QdOption::Instance().GetDefaultValue("KEYSET", "59"), 1059) << "the emporia battle";
  EXPECT_EQ(QdOption::Instance().GetDefaultValue("KEYSET", "4"), 1004) << "the dragon battle";
  EXPECT_EQ(QdOption::Instance().GetDefaultValue("KEYSET", "11"), 1011) << "the new-quest notice";
  EXPECT_EQ(QdOption::Instance().GetDefaultValue("KEYSET", "2"), 1002) << "the monster-kill counter";
  EXPECT_EQ(QdOption::Instance().GetDefaultValue("KEYSET", "78"), 1078) << "the thrown dagger";
  // F11 is the client's frame-rate key; the style change has numpad . of
  // its own.
  EXPECT_EQ(QdOption::Instance().GetDefaultValue("KEYSET", "85"), 1085) << "the frame-rate display";
  EXPECT_EQ(QdOption::Instance().GetDefaultValue("KEYSET", "83"), 1083) << "the style change";
  // Numpad * stays down from its first press until all input is released:
  // bound, its window would open once and never again. The crafting window
  // has Pause.
  EXPECT_EQ(QdOption::Instance().GetDefaultValue("KEYSET", "55"), 0) << "numpad *";
  EXPECT_EQ(QdOption::Instance().GetDefaultValue("KEYSET", "119"), 1119) << "the crafting window";
}

// The client acts on some keys by itself whatever the map does with them:
// Escape and Tab, the switch that hides the world (1061) and the
// frame-rate display (1085). No script of the map's keys sits on one, or
// a person's key would do two things at once. Nor does the local input
// report numpad * (55), which the client keeps down after its first press:
// a second press would never come.
TEST_F(RunFolderTest, TheMapsKeysStayOffTheClientsOwnKeys) {
  TiXmlDocument local;
  ASSERT_TRUE(local.LoadFile(Run("XML/Input_Local.xml").c_str()));
  for (const TiXmlElement* slot = local.RootElement()->FirstChildElement("SLOT"); slot != nullptr;
       slot = slot->NextSiblingElement("SLOT")) {
    EXPECT_STRNE(slot->Attribute("KEY"), "55") << slot->Attribute("UKEY");
  }
  TiXmlDocument map;
  ASSERT_TRUE(map.LoadFile(Run("XML/World/w_demo_01.xml").c_str()));
  const TiXmlElement* input = map.RootElement()->FirstChildElement("INPUT");
  ASSERT_NE(input, nullptr);
  size_t slots = 0;
  for (const TiXmlElement* slot = input->FirstChildElement("SLOT"); slot != nullptr;
       slot = slot->NextSiblingElement("SLOT")) {
    ++slots;
    const char* key = slot->Attribute("KEY");
    ASSERT_NE(key, nullptr);
    for (const char* own : {"1001", "1015", "1061", "1085"}) {
      EXPECT_STRNE(key, own) << slot->Attribute("SCRIPT");
    }
  }
  EXPECT_GT(slots, 50u);
}

// Texts the client itself names, not the demo's scripts: the mission
// result's refusal of a dead player, the question of the window's close
// button.
TEST_F(RunFolderTest, TheTextTableHoldsTheClientsOwnTexts) {
  TiXmlDocument document;
  ASSERT_TRUE(document.LoadFile(Run("XML/TextTable.xml").c_str()));
  QdTextTable texts;
  ASSERT_TRUE(texts.ParseXml(document.RootElement()));
  EXPECT_EQ(texts.GetTextW(22010), L"The mission's result cannot be shown while you are down.");
  EXPECT_EQ(texts.GetTextW(201300), L"Quit the game?");
}

// The windows and controls the log-in road names, in the layouts that
// UIPath.xml lists.
TEST_F(RunFolderTest, TheLayoutsHoldTheRoadsWindows) {
  TiXmlDocument paths;
  ASSERT_TRUE(paths.LoadFile(Run("XML/UIPath.xml").c_str()));
  XUI::CXUI_LayoutReader& reader = XUI::CXUI_Manager::Instance().Reader();
  for (const TiXmlElement* layout = paths.RootElement()->FirstChildElement(); layout != nullptr;
       layout = layout->NextSiblingElement()) {
    ASSERT_TRUE(reader.LoadXml(vtest::Wide(Run(std::string("XML/") + layout->GetText())))) << layout->GetText();
  }
  const std::vector<std::pair<std::wstring, std::vector<std::wstring>>> windows = {
      {L"FRM_KESTRANE_LOGO", {L"IMG_LOGO"}},
      {L"LOGINBG", {}},
      {L"LOGINDLG", {L"ID", L"PW", L"TRY_LOGIN", L"CBTN_ID_SAVE"}},
      {L"FRM_SERVER_BG", {}},
      {L"FRM_SV_CH_SELECT_TITLE", {L"CBTN_SAVE_SERVER"}},
      {L"FRM_TRADE_CHANNEL_TIP", {}},
      {L"FRM_DEFAULT_REALM", {L"BLD_SERVER_ITEM", L"FRM_SERVER_ITEM", L"FRM_BACKGROUND", L"BTN_BACK", L"BTN_SELECT"}},
      {L"FRM_DEFAULT_CHANNEL",
       {L"BTN_DISCONNECT", L"BTN_EXIT", L"BTN_CONNECT", L"FRM_SV_TURN_CARD", L"FRM_CARD_BG", L"FRM_CARD",
        L"FRM_CHANNEL_ITEM0", L"FRM_CHANNEL_ITEM9"}},
      {L"FRM_CHAR_LIST", {L"IMG_LOW", L"BTN_NEW_CHARACTER"}},
      {L"FRM_BACK_IMAGE", {L"EDITUSERNAME"}},
      {L"FRM_LOADING_IMG", {}},
      {L"COMMONMSGBOX", {L"FRM_MESSAGE", L"BTN_OK"}},
  };
  for (const auto& [window, controls] : windows) {
    const XUI::tagWndTemplate* found = reader.FindTemplate(window);
    ASSERT_NE(found, nullptr) << std::string(window.begin(), window.end());
    for (const std::wstring& control : controls) {
      EXPECT_NE(found->FindChild(control), nullptr) << std::string(control.begin(), control.end());
    }
  }
  const XUI::tagWndTemplate* dialog = reader.FindTemplate(L"LOGINDLG");
  EXPECT_EQ(dialog->scripts.count(L"ON_CALL"), 1u);
  const XUI::tagWndTemplate* start =
      reader.FindTemplate(L"FRM_CHAR_LIST")->FindChild(L"IMG_LOW")->FindChild(L"STARTGAME");
  ASSERT_NE(start, nullptr);
  EXPECT_NE(start->FindChild(L"BTNSTARTGAME"), nullptr);
  for (int i = 0; i < 10; ++i) {
    const XUI::tagWndTemplate* item =
        reader.FindTemplate(L"FRM_DEFAULT_CHANNEL")->FindChild(L"FRM_CHANNEL_ITEM" + std::to_wstring(i));
    ASSERT_NE(item, nullptr) << i;
    for (const wchar_t* control :
         {L"BAR_CHENNEL", L"FRM_CHANNEL_NAME", L"FRM_CHANNEL_STATE", L"FRM_CHANNEL_LEVEL", L"FRM_CHECK_BTN"}) {
      EXPECT_NE(item->FindChild(control), nullptr) << i;
    }
  }
}

// The result screens' white quad, which they scale by 10 and stand 130
// before the camera: its plane turns to the camera, shines white whatever
// the lights, blends by its material's alpha (the screens find the
// material through the alpha property and fade it from 0) and, 40 on a
// side, covers the view there, 130 x 0.3857143 = 50 up and down and 117
// to the sides on a screen 21 : 9 wide.
TEST_F(RunFolderTest, TheResultScreensWhiteQuadCoversTheViewAndFades) {
  NiNIFStream stream;
  ASSERT_TRUE(stream.Load(Run("Data/6_UI/billboard_quad.nif").c_str()));
  auto* root = NiDynamicCast<NiNode>(stream.GetObjectAt(0));
  ASSERT_NE(root, nullptr);
  auto* plane = NiDynamicCast<NiTriShape>(root->FindByName("Plane"));
  ASSERT_NE(plane, nullptr);
  EXPECT_NE(NiDynamicCast<NiBillboardNode>(plane->GetParent()), nullptr) << "turned to the camera";
  auto* material = NiDynamicCast<NiMaterialProperty>(plane->FindProperty(NiProperty::MATERIAL));
  auto* alpha = NiDynamicCast<NiAlphaProperty>(plane->FindProperty(NiProperty::ALPHA));
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->GetEmittance(), NiColor(1.0f, 1.0f, 1.0f));
  ASSERT_NE(alpha, nullptr);
  EXPECT_TRUE(alpha->GetAlphaBlending());
  EXPECT_EQ(alpha->GetSrcBlendMode(), NiAlphaProperty::ALPHA_SRCALPHA);
  EXPECT_EQ(alpha->GetDestBlendMode(), NiAlphaProperty::ALPHA_INVSRCALPHA);
  auto* data = NiDynamicCast<NiTriShapeData>(plane->GetModelData());
  ASSERT_NE(data, nullptr);
  for (uint32_t i = 0; i < data->GetVertexCount(); ++i) {
    EXPECT_GE(std::fabs(data->GetVertices()[i].x) * 10.0f, 117.0f) << i;
    EXPECT_GE(std::fabs(data->GetVertices()[i].y) * 10.0f, 51.0f) << i;
  }
}

TEST_F(RunFolderTest, TheSelectionStageHasItsEightPlaces) {
  NiNIFStream stream;
  ASSERT_TRUE(stream.Load(Run("Data/3_World/Select/char_select.nif").c_str()));
  ASSERT_EQ(stream.GetObjectCount(), 3u);
  EXPECT_NE(NiDynamicCast<NiCamera>(stream.GetObjectAt(1)), nullptr) << "the stage's camera";
  EXPECT_NE(NiDynamicCast<NiPhysXScene>(stream.GetObjectAt(2)), nullptr) << "the map's physics scene";
  auto* stage = NiDynamicCast<NiNode>(stream.GetObjectAt(0));
  ASSERT_NE(stage, nullptr);
  EXPECT_NE(stage->FindByName("floor"), nullptr);
  EXPECT_EQ(stage->GetEffectList().GetSize(), 2u);
  for (int i = 1; i <= 8; ++i) {
    const std::string name = "char_root_select_0" + std::to_string(i);
    EXPECT_NE(stage->FindByName(name.c_str()), nullptr) << name;
  }
}

// The stage the log-in road adds behind the character list: its id names a
// world document in path.xml, and the world loads it from the program's
// folder, scene and physics, without a report or a box.
TEST_F(RunFolderTest, TheSelectionStageLoadsAsAWorld) {
  TiXmlDocument paths;
  ASSERT_TRUE(paths.LoadFile(Run("XML/path.xml").c_str()));
  const TiXmlElement* entry = paths.RootElement()->FirstChildElement();
  while (entry != nullptr && std::string(entry->Attribute("ID") ? entry->Attribute("ID") : "") != "w_char_sel") {
    entry = entry->NextSiblingElement();
  }
  ASSERT_NE(entry, nullptr);
  EXPECT_STREQ(entry->Value(), "WORLD");
  TiXmlDocument description;
  ASSERT_TRUE(description.LoadFile(Run("XML/" + std::string(entry->GetText())).c_str()));

  ClientServicesRecorder services;
  QdWorld world;
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof(previous)), nullptr);
  ASSERT_EQ(chdir(Run("bin").c_str()), 0);
  const bool parsed = world.ParseXml(description.RootElement());
  ASSERT_EQ(chdir(previous), 0);
  EXPECT_TRUE(parsed);
  EXPECT_EQ(services.boxes, std::vector<std::string>{});
  EXPECT_EQ(services.errors, std::vector<std::string>{});
  EXPECT_EQ(world.GetID(), "w_char_sel");
  EXPECT_NE(world.GetPhysXScene(), nullptr);
  ASSERT_NE(world.GetSceneRoot(), nullptr);
  for (int i = 1; i <= 8; ++i) {
    const std::string name = "char_root_select_0" + std::to_string(i);
    EXPECT_NE(world.GetSceneRoot()->FindByName(name.c_str()), nullptr) << name;
  }
}

TEST_F(RunFolderTest, TheTestServerReadsItsFiles) {
  std::vector<testserver::DemoAccount> accounts;
  QdRealmManager realms;
  std::string error;
  ASSERT_TRUE(testserver::LoadDemoAccounts(Run("server/accounts.xml"), accounts, error)) << error;
  ASSERT_TRUE(testserver::LoadDemoRealms(Run("server/realms.xml"), realms, error)) << error;
  ASSERT_FALSE(accounts.empty());
  EXPECT_EQ(accounts[0].id, L"demo");
  EXPECT_EQ(realms.GetPrimeChannel(1), 2);
}

}  // namespace
}  // namespace demodata

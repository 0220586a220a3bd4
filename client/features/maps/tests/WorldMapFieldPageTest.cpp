// The world map pop-up's field page: the mission pictures of the map, the
// monster rows from its lists (a name once, at most ten field monsters in
// two rows, mission rows of five, bosses) and the chaos marks of a chaos map.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdXmlLoader.h"
#include "client/features/book/tests/BookClassTable.h"
#include "client/features/maps/QdWorldMapPopUpUI.h"
#include "client/features/maps/QdWorldMapUI.h"
#include "client/features/maps/tests/MapMonsterTables.h"
#include "client/ui/QdResourceIcon.h"
#include "client/ui/tests/UISceneFixture.h"
#include "client/world/render/QdNifMan.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TablePositions.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_LayoutReader.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Icon.h"

namespace worldmapfield {
namespace {

constexpr const char* kPopUpLayout = R"(<XUI>
  <FORM ID="FRM_WORLDMAP_POPUP" W="1024" H="768">
    <FORM ID="FRM_SUB_WORLDMAP" W="10" H="10"><FORM ID="Close" W="20" H="20"/></FORM>
    <FORM ID="FRM_SUB_FIELD" W="10" H="10"/><FORM ID="FRM_SUB_TOWN" W="10" H="10"/>
  </FORM>
  <FORM ID="FRM_POPUP_ICON" W="10" H="10"><ICON ID="MAIN_ICON" W="10" H="10"/></FORM>
  <FORM ID="FRM_POPUP_IMAGE" W="10" H="10"/></XUI>)";

// Field 1234 has a definition row, field 5678 none.
constexpr const char* kWorlds = R"(<WORLDMAP><WORLD ID="Island01" TYPE="MAP">
  <SHARD ID="1234" TYPE="FIELD" IMG="../Data/field.tga"/>
  <SHARD ID="5678" TYPE="FIELD" IMG="../Data/field.tga"/>
</WORLD></WORLDMAP>)";
constexpr int32_t kMapNo = 1234;

struct Monster {
  int32_t iNo;
  int32_t iNameNo;
  int32_t iGrade;
};

class WorldMapFieldPageTest : public uitest::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    savedUsePack_ = ClientSwitches().bUsePack;
    ClientSwitches().bUsePack = false;
    QdXmlLoader::Destroy();
    const std::string kPixels = Pixels(40 * 20);
    vtest::WriteFile(dir_ / "Data/field.tga", vtest::TgaBytes(40, 20, kPixels));
    vtest::WriteFile(dir_ / "Data/icon.tga", vtest::TgaBytes(20, 10, Pixels(20 * 10)));
    // The third mission has no picture.
    for (const char* pcName : {"mission/ms234_1", "mission/ms234_2", "mission/ms234_4", "common/cmChaosMbig",
                               "common/cmChaosMsm"})
      vtest::WriteFile(dir_ / (std::string("Data/6_UI/") + pcName + ".tga"), vtest::TgaBytes(4, 4, Pixels(16)));
    TiXmlDocument kDocument;
    kDocument.Parse(kWorlds);
    ASSERT_TRUE(WorldMap().ParseXml(kDocument.FirstChildElement()));
    XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
    ASSERT_TRUE(kWindows.Reader().ParseText(kPopUpLayout));
    form_ = kWindows.Activate(L"FRM_WORLDMAP_POPUP", false, L"");
    ASSERT_NE(form_, nullptr);
    sub_ = form_->GetControl(L"FRM_SUB_WORLDMAP");
  }
  void TearDown() override {
    popUp_.Term();
    WorldMap().Reset();
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
    QdNifMan::Instance().DeleteAll();
    QdXmlLoader::Destroy();
    QdResourceIcon::Instance().Clear();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterBag() = QdMonsterBag();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    ClientSwitches().bUsePack = savedUsePack_;
    UISceneTest::TearDown();
  }
  static std::string Pixels(int iCount) {
    std::string kPixels;
    for (int i = 0; i < iCount; ++i) kPixels += std::string("\x10\x20\x30\xff", 4);
    return kPixels;
  }
  static QdWorldMapUI& WorldMap() { return Kt::TSingleton<QdWorldMapUI>::Instance(); }

  // Map 1234 with the attribute given; each monster's class is its number,
  // its actor "m<number>" in its own file with the one icon.
  void Define(int32_t iAttr, std::initializer_list<Monster> kMonsters, std::vector<int32_t> kMissions = {}) {
    DefTables kTables;
    maptest::AddMap(kTables, kMapNo, std::move(kMissions));
    // Mission 90's first level: stage set 91, whose list holds bag 92.
    maptest::AddMission(kTables, 90, {91, 0, 0, 0, 0, 0});
    maptest::AddStageSet(kTables, 91, 0, {92, 0, 0, 0, 0, 0, 0, 0});
    tabletest::At<16>(kTables)[tagTBL_KEY<int>(kMapNo)].f2[1] = iAttr;
    CMonsterDefMgr::CONT_ROW kRows;
    CMonsterDefMgr::CONT_ABIL_ROW kAbils;
    std::string kClasses = "<CLASS>", kPaths = "<PATH>";
    for (const Monster& kMonster : kMonsters) {
      tagTblDefMonster kRow;
      kRow.monsterNo = kMonster.iNo;
      kRow.nameNo = kMonster.iNameNo;
      kRow.abilRows[0] = kMonster.iNo;
      kRows[tagTBL_KEY<int>(kMonster.iNo)] = kRow;
      kAbils[tagTBL_KEY<int>(kMonster.iNo)] =
          AbilRowOf<tagTblDefMonsterAbil>(kMonster.iNo, {{2030, kMonster.iNo}, {4007, kMonster.iGrade}});
      tagTblDefStrings kName;
      kName.textNo = kMonster.iNameNo;
      kName.text = L"name";
      kTables.At<tablepos::kDefStrings>()[tagTBL_KEY<int>(kMonster.iNameNo)] = kName;
      const std::string kNo = std::to_string(kMonster.iNo);
      kClasses += "<ITEM NO='" + kNo + "' ID='m" + kNo + "'/>";
      kPaths += "<ACTOR ID='m" + kNo + "'>m" + kNo + ".xml</ACTOR>";
      // As the XML loader registers an actor: its name, its file's path.
      QdResourceIcon::Instance().RegistObjectIcon(L"m" + std::to_wstring(kMonster.iNo),
                                                  L"m" + std::to_wstring(kMonster.iNo) + L".xml", L"ICON_MON");
    }
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
    ASSERT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr().Build(
        kRows, kAbils, kTables.At<tablepos::kDefStrings>()));
    vtest::WriteFile(dir_ / "XML/path.xml", kPaths + "</PATH>");
    ReadBookClassTable(kClasses + "</CLASS>");
    TiXmlDocument kIcons;
    kIcons.Parse("<RESOURCE_ICON><IMG_LIST><IMG ID='ICONS' WIDTH='40' HEIGHT='40' MAX_X='4' MAX_Y='2'>"
                 "../Data/icon.tga</IMG></IMG_LIST><ICON ID='ICON_MON' IMG_ID='ICONS' IDX='3'/></RESOURCE_ICON>");
    ASSERT_TRUE(QdResourceIcon::Instance().ParseXml(kIcons.FirstChild()));
  }
  bool Open(int32_t iMapNo) {
    WorldMap().SetSelectedMapNo(iMapNo);
    XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
    return popUp_.Initialize(form_, kWindows.Activate(L"FRM_POPUP_ICON", false, L""),
                             kWindows.Activate(L"FRM_POPUP_IMAGE", false, L""));
  }
  // The control's location, or (-1, -1, -1) when it is absent or hidden.
  NiPoint3 At(const std::wstring& kID) const {
    XUI::CXUI_Wnd* pkControl = sub_->GetControl(kID);
    if (pkControl == nullptr || !pkControl->VIsVisible()) return NiPoint3(-1, -1, -1);
    const auto kAt = pkControl->Location();
    return NiPoint3(static_cast<float>(kAt.x), static_cast<float>(kAt.y), static_cast<float>(kAt.z));
  }
  uint32_t IconKey(const std::wstring& kID) const {
    auto* pkIcon = dynamic_cast<XUI::CXUI_Icon*>(sub_->GetControl(kID)->GetControl(L"MAIN_ICON"));
    return pkIcon != nullptr ? static_cast<uint32_t>(pkIcon->IconInfo().key) : 0;
  }

  QdWorldMapPopUpUI popUp_;
  XUI::CXUI_Wnd* form_ = nullptr;
  XUI::CXUI_Wnd* sub_ = nullptr;
  bool savedUsePack_ = false;
};

const NiPoint3 kAbsent(-1, -1, -1);

// Pictures "ms234_1..4" (the map number without its first digit); the
// missing third leaves its slot and its mark out.
TEST_F(WorldMapFieldPageTest, MissionPicturesAndTheirChaosMarks) {
  Define(0x200, {});
  ASSERT_TRUE(Open(kMapNo));
  EXPECT_EQ(At(L"MISSION_1"), NiPoint3(425, 122, 2));
  EXPECT_EQ(At(L"MISSION_2"), NiPoint3(532, 122, 2));
  EXPECT_EQ(At(L"MISSION_3"), kAbsent);
  EXPECT_EQ(At(L"MISSION_4"), NiPoint3(746, 122, 2));
  EXPECT_EQ(sub_->GetControl(L"MISSION_1")->ImgSize(), POINT2(103, 123));
  EXPECT_EQ(sub_->GetControl(L"MISSION_4")->ImgName(), L"../Data/6_UI/mission/ms234_4.tga");
  EXPECT_EQ(At(L"FRM_CHAOS_1"), NiPoint3(504, 122, 5));
  EXPECT_EQ(At(L"FRM_CHAOS_2"), NiPoint3(611, 122, 5));
  EXPECT_EQ(At(L"FRM_CHAOS_3"), kAbsent);
  EXPECT_EQ(At(L"FRM_CHAOS_4"), NiPoint3(827, 122, 5));
  EXPECT_EQ(sub_->GetControl(L"FRM_CHAOS_4")->ImgSize(), POINT2(24, 25));
}

// Every attribute bit but 0x200: the pictures and no mark at all.
TEST_F(WorldMapFieldPageTest, NoChaosMarkWithoutTheChaosBit) {
  Define(0x1FF, {{3001, 1, 3}});
  maptest::MonsterBagTables kBags;
  kBags.Add(kMapNo, 0, {3001});
  ASSERT_TRUE(kBags.Install());
  ASSERT_TRUE(Open(kMapNo));
  EXPECT_EQ(At(L"MISSION_1"), NiPoint3(425, 122, 2));
  EXPECT_EQ(At(L"ICON_GRADE_0_0"), NiPoint3(106, 534, 5));
  for (const wchar_t* pcID : {L"FRM_CHAOS_1", L"FRM_CHAOSGRADE_0"}) EXPECT_EQ(sub_->GetControl(pcID), nullptr) << pcID;
}

// Fourteen field monsters from the map's bag and its mission's, the second
// of name 1 repeated: the ten first others in ascending order over two
// rows; a monster without a definition takes no slot; the boss row and its
// marks.
TEST_F(WorldMapFieldPageTest, FieldMonstersTenInTwoRowsANameOnce) {
  std::initializer_list<Monster> kMonsters = {
      {3001, 1, 0}, {3002, 1, 0}, {3003, 3, 0}, {3004, 4, 0}, {3005, 5, 0}, {3006, 6, 0}, {3007, 7, 0},
      {3008, 8, 0}, {3009, 9, 0}, {3010, 10, 0}, {3011, 11, 0}, {3012, 12, 0}, {3013, 13, 0}, {3014, 14, 0},
      {3100, 100, 3}};
  Define(0x200, kMonsters, {90});
  maptest::MonsterBagTables kBags;
  kBags.Add(kMapNo, 0, {3008, 3007, 3006, 3005, 3004, 3003, 3002, 3001, 3999});
  kBags.Add(92, 0, {3014, 3013, 3012, 3011, 3010, 3009});
  kBags.Add(kMapNo, 1, {3100});
  ASSERT_TRUE(kBags.Install());
  ASSERT_TRUE(Open(kMapNo));
  const int32_t aiExpected[10] = {3001, 3003, 3004, 3005, 3006, 3007, 3008, 3009, 3010, 3011};
  for (int n = 0; n < 10; ++n) {
    SCOPED_TRACE(n);
    const std::wstring kID = L"ICON_FIELD_" + std::to_wstring(n);
    EXPECT_EQ(At(kID), NiPoint3(106 + 50 * (n % 5), 377 + 50 * (n / 5), 5));
    EXPECT_EQ(IconKey(kID), static_cast<uint32_t>(aiExpected[n]));
    EXPECT_EQ(At(L"FRM_CHAOSMON_" + std::to_wstring(n)), NiPoint3(129 + 50 * (n % 5), 377 + 50 * (n / 5), 15));
  }
  EXPECT_EQ(sub_->GetControl(L"ICON_FIELD_10"), nullptr);
  EXPECT_EQ(At(L"ICON_GRADE_0_0"), NiPoint3(106, 534, 5));
  EXPECT_EQ(IconKey(L"ICON_GRADE_0_0"), 3100u);
  EXPECT_EQ(At(L"FRM_CHAOSGRADE_0"), NiPoint3(129, 534, 15));
  EXPECT_EQ(sub_->GetControl(L"ICON_MISSION_1_0"), nullptr) << "the boss left its set";
}

// Mission rows g on one line each at 357 + 56 (g - 1): icons numbered per
// row, marks across rows; at most five a row.
TEST_F(WorldMapFieldPageTest, MissionRowsNumberTheirMarksAcrossRows) {
  Define(0x200, {{4001, 1, 0}, {4002, 2, 0}, {4003, 3, 0}, {4004, 4, 0}, {4005, 5, 0}, {4006, 6, 0}, {4011, 11, 0}});
  maptest::MonsterBagTables kBags;
  kBags.Add(kMapNo, 1, {4001, 4002, 4003, 4004, 4005, 4006});
  kBags.Add(kMapNo, 3, {4011});
  ASSERT_TRUE(kBags.Install());
  ASSERT_TRUE(Open(kMapNo));
  EXPECT_EQ(At(L"ICON_MISSION_1_4"), NiPoint3(802, 357, 5));
  EXPECT_EQ(sub_->GetControl(L"ICON_MISSION_1_5"), nullptr);
  EXPECT_EQ(At(L"FRM_CHAOSMISSOINMON_4"), NiPoint3(825, 357, 15));
  EXPECT_EQ(At(L"ICON_MISSION_3_0"), NiPoint3(602, 469, 5));
  EXPECT_EQ(IconKey(L"ICON_MISSION_3_0"), 4011u);
  EXPECT_EQ(At(L"FRM_CHAOSMISSOINMON_5"), NiPoint3(625, 469, 15));
  EXPECT_EQ(sub_->GetControl(L"FRM_CHAOSMISSOINMON_6"), nullptr);
}

// Without a definition row: neither missions nor monsters, the picture
// all the same; the lists are kept per map, so a later bag is not seen.
TEST_F(WorldMapFieldPageTest, AMapWithoutDefinitionGetsOnlyItsPicture) {
  Define(0, {{3001, 1, 0}});
  ASSERT_TRUE(Open(5678));
  EXPECT_EQ(At(L"MAP_IMAGE"), NiPoint3(203, 133, 2));
  EXPECT_EQ(sub_->GetControl(L"MISSION_1"), nullptr);
  ASSERT_TRUE(Open(kMapNo));
  EXPECT_EQ(sub_->GetControl(L"ICON_FIELD_0"), nullptr);
  maptest::MonsterBagTables kBags;
  kBags.Add(kMapNo, 0, {3001});
  ASSERT_TRUE(kBags.Install());
  ASSERT_TRUE(Open(kMapNo));
  EXPECT_EQ(sub_->GetControl(L"ICON_FIELD_0"), nullptr);
}

}  // namespace
}  // namespace worldmapfield

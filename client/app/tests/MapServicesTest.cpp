// The map definitions, the world map's data and the monster bags as the
// window scripts reach them through the client's services.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstring>

#include "base/memory/TSingleton.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/features/maps/QdWorldMapUI.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/widgets/CXUI_Form.h"

namespace {

// The table manager is one object for the whole process, so the rows go in before each test and
// are cleared after it; otherwise a later test would still find map 12.
class MapServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DefTables kTables;
    tagTblDefMap kRow;
    // The row's number matches the key it is stored under below. The first test reads the other
    // fields back: f2[0] as openGroundKey, f2[1] as attr and f11 as keyName.
    kRow.mapNo = 12;
    kRow.f2[0] = 5;
    kRow.f2[1] = 0x401;
    kRow.f11 = L"xml/Field12.xml";
    tabletest::At<16>(kTables).emplace(tagTBL_KEY<int>(12), kRow);
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
  }
  void TearDown() override { Kt::TSingleton<CTableDataManager>::Instance().Clear(); }

  QdClientUIScriptServices services;
};

TEST_F(MapServicesTest, MapRowAndItsMiniMapPicture) {
  UIMapInfo kInfo;
  ASSERT_TRUE(services.MapInfo(12, kInfo));
  EXPECT_EQ(kInfo.openGroundKey, 5);
  EXPECT_EQ(kInfo.attr, 0x401);
  EXPECT_EQ(kInfo.keyName, L"xml/Field12.xml");
  // Map 13 has no row, so the call fails. kInfo.keyName is used again below and must still hold
  // map 12's name after this failed call.
  EXPECT_FALSE(services.MapInfo(13, kInfo));
  TiXmlDocument kMap;
  kMap.Parse("<WORLD><MINIMAP>../Data/6_UI/map/mm12.tga</MINIMAP></WORLD>");
  // The file name links the two sides: the picture is stored under the narrow "xml/Field12.xml"
  // and looked up by the same text in wide characters from the map row. A name that was never read
  // gives an empty path.
  Kt::TSingleton<QdWorldMapUI>::Instance().ReadMapXml(kMap.FirstChildElement(), "xml/Field12.xml", 12);
  EXPECT_EQ(services.MiniMapPath(kInfo.keyName), L"../Data/6_UI/map/mm12.tga");
  EXPECT_EQ(services.MiniMapPath(L"xml/other.xml"), L"");
  EXPECT_EQ(services.MapNoFromNpcName(L"nobody"), 0);
}

// The world's map number set by the scripts moves the world map's arrow.
TEST_F(MapServicesTest, TheWorldMapFollowsTheWorldsMapNumber) {
  QdWorldMapUI& kWorldMap = Kt::TSingleton<QdWorldMapUI>::Instance();
  // The world map outlives the test, so its number is kept here and put back at the end.
  const int32_t iKept = kWorldMap.GetMapNo();
  services.SetWorldMapWindowMapNo(12);
  EXPECT_EQ(kWorldMap.GetMapNo(), 12);
  kWorldMap.SetMapNo(iKept);
}

// The map calls mark the big map opened; the mark lasts until the map
// windows are released.
TEST_F(MapServicesTest, TheWorldMapKeepsTheBigMapsOpenedMark) {
  QdWorldMapUI& kWorldMap = Kt::TSingleton<QdWorldMapUI>::Instance();
  // An earlier test may have left the mark set on this shared object; releasing the controls first
  // gives a known start.
  kWorldMap.ReleaseAllControl();
  ASSERT_FALSE(kWorldMap.IsBigMapOpened());
  XUI::CXUI_Form kBigMap;
  services.MarkBigMapOpened(kBigMap);
  EXPECT_TRUE(kWorldMap.IsBigMapOpened());
  services.ReleaseMapWindows();
  EXPECT_FALSE(kWorldMap.IsBigMapOpened());
}

TEST_F(MapServicesTest, MonsterSetsOfTheMapsOwnBag) {
  // Ground 12's control 10 names element 100 in slot 3; the element's bag
  // holds monsters 102 and 101.
  QdMonsterBag::CONT_GROUND_BAG kGrounds;
  QdMonsterBag::CONT_BAG_CONTROL kControls;
  QdMonsterBag::CONT_BAG_ELEMENT kElements;
  QdMonsterBag::CONT_MONSTER_BAG kBags;
  // The ground row sits under key 1, yet the lookup is by map number: m0 carries the 12 that is
  // asked for and m5 leads on to control 10.
  kGrounds[tagTBL_KEY<int>(1)].m0 = 12;
  kGrounds[tagTBL_KEY<int>(1)].m5 = 10;
  kControls[tagTBL_KEY<int>(10)].value[0] = 10;
  const int32_t iElement = 100;
  // Offset 12 is three four-byte numbers in, 12 / 4 = 3, which is why the monsters come out in
  // kSets[3]. The copy writes the number's bytes without treating the byte array as an int.
  std::memcpy(kControls[tagTBL_KEY<int>(10)].bytes + 12, &iElement, sizeof iElement);
  kElements[tagTBL_KEY<int>(100)].value[0] = 100;
  // The element leads to its bag by the bag's row key, 1000, and that row lists the monsters.
  kElements[tagTBL_KEY<int>(100)].value[1] = 1000;
  kBags[tagTBL_KEY<int>(1000)].value[0] = 102;
  kBags[tagTBL_KEY<int>(1000)].value[1] = 101;
  QdMonsterBag& kMonsterBag = Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterBag();
  ASSERT_TRUE(kMonsterBag.Build(kGrounds, kControls, kElements, kBags));
  const std::vector<std::vector<int32_t>> kSets = services.MapMonsterSets(12);
  // The size must hold before kSets[3] is read. A known map gives all ten sets, empty ones
  // included; an unknown map gives no sets at all.
  ASSERT_EQ(kSets.size(), 10u);
  // The bag lists 102 before 101, but the set comes back in ascending order.
  EXPECT_EQ(kSets[3], (std::vector<int32_t>{101, 102}));
  EXPECT_TRUE(kSets[0].empty());
  EXPECT_TRUE(services.MapMonsterSets(13).empty());
  // The fixture clears only the tables, so the shared monster bag is emptied here.
  kMonsterBag = QdMonsterBag();
}

}  // namespace

// The book preview's settings file: cameras by actor id with the default
// for the rest, the monsters' maps, and what a reload keeps.
#include "client/features/book/QdBookPreviewInfo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "client/features/book/tests/XmlFolderTest.h"

namespace book {
namespace {

class BookPreviewInfoTest : public XmlFolderTest {
 protected:
  void Write(const std::string& kXml) { WriteXml("bookPreviewInfo.xml", kXml); }
  // Lists the five values in a fixed order, position first and then the zoom limits, so one
  // comparison covers the camera and a failure prints all of them.
  static std::vector<float> Values(const SBookCameraInfo& kCamera) {
    return {kCamera.fPosX, kCamera.fPosY, kCamera.fPosZ, kCamera.fZoomMin, kCamera.fZoomMax};
  }

  // Each test gets a new object, so cameras and maps carry over only between loads within one
  // test.
  QdBookPreviewInfo info;
};

TEST_F(BookPreviewInfoTest, CamerasByIdTheFirstOfAnIdKeptAndTheDefaultForTheRest) {
  Write("<BOOK_PREVIEW_CAMERA_INFO>"
        "<DEFAULT ID='x' POS_X='1' POS_Y='2' POS_Z='3' ZOOM_MIN='4' ZOOM_MAX='5'/>"
        "<ITEM ZOOM_MAX='9.5' ID='wolf' POS_Y='-20' COLOUR='3'/>"
        "<ITEM ID='wolf' POS_X='77'/>"
        "<CAMERA ID='bear' POS_X='1'/>"
        "</BOOK_PREVIEW_CAMERA_INFO>");
  // For wolf the first ITEM wins whole: the 77 of the second is not merged in, and attributes it
  // leaves out are 0. Attribute order does not matter, COLOUR is ignored, and bear is not read
  // because its element is not an ITEM.
  ASSERT_TRUE(info.LoadFile());
  SBookCameraInfo kCamera;
  ASSERT_TRUE(info.FindCamera("wolf", kCamera));
  EXPECT_EQ(Values(kCamera), (std::vector<float>{0.0f, -20.0f, 0.0f, 0.0f, 9.5f}));
  // 42 occurs nowhere in the file, so finding it after both misses proves the output was not
  // written. The second miss also shows that IDs are case-sensitive.
  kCamera.fPosX = 42.0f;
  EXPECT_FALSE(info.FindCamera("bear", kCamera));
  EXPECT_FALSE(info.FindCamera("Wolf", kCamera));
  EXPECT_EQ(kCamera.fPosX, 42.0f) << "a miss leaves the output alone";
  EXPECT_EQ(Values(info.GetDefaultCamera()), (std::vector<float>{1.0f, 2.0f, 3.0f, 4.0f, 5.0f}));
}

TEST_F(BookPreviewInfoTest, MonsterMapsDropEmptyPiecesAndKeepTheFirstEntry) {
  Write("<BOOK_PREIVEW_MONSTER_CONTENTS>"
        "<ITEM ID='300' MAPNO=',1,,2,'/><ITEM ID='300' MAPNO='5'/><ITEM ID='301' MAPNO='x,7'/><OTHER ID='302' MAPNO='3'/>"
        "</BOOK_PREIVEW_MONSTER_CONTENTS><BOOK_PREVIEW_MONSTER_CONTENTS><ITEM ID='303' MAPNO='4'/>"
        "</BOOK_PREVIEW_MONSTER_CONTENTS>");
  ASSERT_TRUE(info.LoadFile());
  // ",1,,2," splits into five pieces, of which the three empty ones are dropped. A piece that is
  // not a number is kept as 0, so "x,7" gives 0 and 7.
  EXPECT_EQ(info.GetMonsterMaps(300), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(info.GetMonsterMaps(301), (std::vector<int32_t>{0, 7}));
  EXPECT_TRUE(info.GetMonsterMaps(302).empty());
  EXPECT_TRUE(info.GetMonsterMaps(303).empty()) << "only the file's own spelling is read";
  EXPECT_TRUE(info.GetMonsterMaps(999).empty());
}

TEST_F(BookPreviewInfoTest, AReloadDropsCamerasTheFileNoLongerHasAndKeepsTheRest) {
  Write("<BOOK_PREVIEW_CAMERA_INFO><DEFAULT POS_Z='30'/><ITEM ID='wolf' POS_X='5'/></BOOK_PREVIEW_CAMERA_INFO>"
        "<BOOK_PREIVEW_MONSTER_CONTENTS><ITEM ID='300' MAPNO='1'/></BOOK_PREIVEW_MONSTER_CONTENTS>");
  ASSERT_TRUE(info.LoadFile());
  Write("<BOOK_PREVIEW_CAMERA_INFO><ITEM ID='bear' POS_X='6'/></BOOK_PREVIEW_CAMERA_INFO>"
        "<BOOK_PREIVEW_MONSTER_CONTENTS><ITEM ID='300' MAPNO='2'/><ITEM ID='301' MAPNO='3'/>"
        "</BOOK_PREIVEW_MONSTER_CONTENTS>");
  // The parts reload differently. Cameras are replaced, the default stays at 30 because the new
  // file has none, and maps are only added to: 300 keeps its 1 while 301 is new.
  ASSERT_TRUE(info.LoadFile());
  SBookCameraInfo kCamera;
  EXPECT_FALSE(info.FindCamera("wolf", kCamera));
  EXPECT_TRUE(info.FindCamera("bear", kCamera));
  EXPECT_EQ(info.GetDefaultCamera().fPosZ, 30.0f);
  EXPECT_EQ(info.GetMonsterMaps(300), (std::vector<int32_t>{1}));
  EXPECT_EQ(info.GetMonsterMaps(301), (std::vector<int32_t>{3}));

  ::unlink((dir / "XML/bookPreviewInfo.xml").c_str());
  // With the file gone the load fails, yet the cameras are dropped all the same, while the default
  // and the maps survive.
  EXPECT_FALSE(info.LoadFile());
  EXPECT_FALSE(info.FindCamera("bear", kCamera));
  EXPECT_EQ(info.GetDefaultCamera().fPosZ, 30.0f);
  EXPECT_EQ(info.GetMonsterMaps(301), (std::vector<int32_t>{3}));
}

}  // namespace
}  // namespace book

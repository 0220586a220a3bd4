#include <gtest/gtest.h>
#include <tinyxml.h>

#include "client/ui/QdStitchImageMng.h"

namespace {

QdStitchImageMng::Image ReadOne(const char* xml, const wchar_t* id) {
  TiXmlDocument document;
  document.Parse(xml);
  EXPECT_FALSE(document.Error()) << document.ErrorDesc();
  QdStitchImageMng images;
  EXPECT_TRUE(images.ParseXml(document.RootElement()));
  QdStitchImageMng::Image image;
  EXPECT_TRUE(images.Find(id, image));
  return image;
}

TEST(StitchImages, PiecesAndLabelsAsWritten) {
  const QdStitchImageMng::Image image = ReadOne(R"(<STITCH_IMAGE>
      <IMAGE ID="Dusk_Gate" X="10" Y="20">
        <PEICE PATH="ui/a.dds" X="1" Y="2" Z="3" W="64" H="32"/>
        <PEICE X="5"/>
        <TEXT TEXT_ID="7" FONT="Font" ALIGN="CENTER" OUTLINE="1" W="100"/>
        <TEXT TEXT_ID="8" FONT="Font" ALIGN="RIGHT" OUTLINE="0" COLOR="0x80112233" OUTLINE_COLOR="ff00ff00"/>
        <TEXT TEXT_ID="0" FONT="Font"/>
        <TEXT TEXT_ID="9"/>
        <TEXT TEXT_ID="10" FONT="Font" COLOR="zz"/>
        <PEICE PATH="ui/late.dds"/>
      </IMAGE>
    </STITCH_IMAGE>)",
                                                L"dusk_gate");
  EXPECT_EQ(image.kID, L"Dusk_Gate");
  EXPECT_EQ(image.kPosition.x, 10);
  EXPECT_EQ(image.kPosition.y, 20);
  // Every sibling after the first piece is offered as a piece.
  ASSERT_EQ(image.kPieces.size(), 2u);
  EXPECT_EQ(image.kPieces[0].kPath, L"ui/a.dds");
  EXPECT_EQ(image.kPieces[0].kPosition.z, 3);
  EXPECT_EQ(image.kPieces[0].iWidth, 64);
  EXPECT_EQ(image.kPieces[1].kPath, L"ui/late.dds");
  ASSERT_EQ(image.kTexts.size(), 3u);
  EXPECT_EQ(image.kTexts[0].iStyle, 24);
  EXPECT_EQ(image.kTexts[0].uiColor, 0xFF000000u);
  EXPECT_EQ(image.kTexts[0].uiOutlineColor, 0xFFFFFFFFu);
  EXPECT_EQ(image.kTexts[1].iStyle, 32);
  EXPECT_EQ(image.kTexts[1].uiColor, 0x80112233u);
  EXPECT_EQ(image.kTexts[1].uiOutlineColor, 0xFF00FF00u);
  EXPECT_EQ(image.kTexts[2].uiColor, 0xFF000000u);
}

TEST(StitchImages, TheFirstOfAnIdStaysAndImagesWithoutIdAreDropped) {
  TiXmlDocument document;
  document.Parse(R"(<STITCH_IMAGE><IMAGE ID="A" X="1"/><IMAGE X="5"/><IMAGE ID="a" X="2"/><OTHER ID="B" X="3"/>
                    </STITCH_IMAGE>)");
  QdStitchImageMng images;
  ASSERT_TRUE(images.ParseXml(document.RootElement()));
  QdStitchImageMng::Image image;
  ASSERT_TRUE(images.Find(L"A", image));
  EXPECT_EQ(image.kPosition.x, 1);
  ASSERT_TRUE(images.Find(L"b", image));
  EXPECT_EQ(image.kPosition.x, 3);
  EXPECT_FALSE(images.Find(L"C", image));
  EXPECT_FALSE(images.ParseXml(nullptr));
}

}  // namespace

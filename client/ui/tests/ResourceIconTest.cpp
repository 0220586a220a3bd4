/*
 * Parses small XML documents and makes direct registrations, then checks what the icon and name
 * lookups give back. Read turns the text into a TinyXML document and hands its first node to
 * ParseXml, while the registration tests skip XML and go through RegistObjectIcon. gtest builds a
 * new fixture for each test, so each one works on its own icons_.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <thread>
#include <vector>

#include "client/ui/QdResourceIcon.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

class ResourceIconTest : public ::testing::Test {
 protected:
  // A failed ASSERT returns from Read alone, so the calling test runs on with whatever icons_ then
  // holds.
  void Read(const char* xml) {
    TiXmlDocument document;
    document.Parse(xml);
    ASSERT_FALSE(document.Error()) << document.ErrorDesc();
    ASSERT_TRUE(icons_.ParseXml(document.FirstChild()));
  }
  QdResourceIcon icons_;
};

TEST_F(ResourceIconTest, ImagesAndIconsAsWritten) {
  // Must exist before Read, because the message about the STRAY node is looked up in what it
  // captured.
  EngineLogCapture debug(9);
  icons_.SetID("RESOURCE_ICON");
  Read(R"(<RESOURCE_ICON>
      <IMG_LIST><IMG ID="MON" WIDTH="256" HEIGHT="128" MAX_Y="4">ui/icons.dds</IMG><OTHER/>
        <IMG ID="MON" WIDTH="1">second</IMG></IMG_LIST>
      <STRAY/>
      <ICON IDX="5" ID="BOAR" IMG_ID="MON" EXTRA="x"/>
      <ICON ID="BOAR" IMG_ID="OTHER" IDX="6"/>
    </RESOURCE_ICON>)");
  QdResourceIcon::IconImage image;
  ASSERT_TRUE(icons_.GetIconImage(image, L"MON"));
  // The first entry under an ID wins: the second MON, with width 1 and another path, changes
  // nothing. MAX_X is not written and reads as 0.
  EXPECT_EQ(image.kPath, L"ui/icons.dds");
  EXPECT_EQ(image.uiWidth, 256u);
  EXPECT_EQ(image.uiMaxX, 0u);
  EXPECT_EQ(image.uiMaxY, 4u);
  EXPECT_FALSE(icons_.GetIconImage(image, L"NONE"));
  QdResourceIcon::Icon icon;
  ASSERT_TRUE(icons_.GetIcon(icon, L"BOAR"));
  // BOAR is also written twice and keeps its first image and index 5. The order of the attributes
  // does not matter, and the extra one is ignored.
  EXPECT_EQ(icon.kImageID, L"MON");
  EXPECT_EQ(icon.iIndex, 5);
  EXPECT_TRUE(debug.Saw("[QdWorld] unknown STRAY node in RESOURCE_ICON world"));
}

TEST_F(ResourceIconTest, AnUnknownIconGivesTheFallback) {
  QdResourceIcon::Icon icon;
  ASSERT_TRUE(icons_.GetIcon(icon, L"GHOST"));
  EXPECT_EQ(icon.kID, L"NONE_ICON");
  EXPECT_EQ(icon.kImageID, L"ICON_PATH_MON");
  EXPECT_EQ(icon.iIndex, 43);
}

TEST_F(ResourceIconTest, LookupsByExactKeyThenByAPartInKeyOrder) {
  icons_.RegistObjectIcon(L"Zed Wolf", L"obj\\wolf_b.xml", L"WOLF_B");
  icons_.RegistObjectIcon(L"Grey Wolf", L"obj\\wolf_a.xml", L"WOLF_A");
  icons_.RegistObjectIcon(L"Other", L"obj\\wolf_a.xml", L"LATE");
  std::wstring found;
  ASSERT_TRUE(icons_.FindIconByName(L"Zed Wolf", found));
  EXPECT_EQ(found, L"WOLF_B");
  // No key equals "wolf", so a part is enough and case is ignored. "Grey Wolf" sorts before "Zed
  // Wolf" and wins although it was registered later.
  ASSERT_TRUE(icons_.FindIconByName(L"wolf", found));
  EXPECT_EQ(found, L"WOLF_A");
  ASSERT_TRUE(icons_.FindIconByObjectID(L"obj\\wolf_a.xml", found));
  // A second registration under the same object ID does not replace the first, so LATE is not
  // found here.
  EXPECT_EQ(found, L"WOLF_A");
  EXPECT_FALSE(icons_.FindIconByName(L"bear", found));
}

TEST_F(ResourceIconTest, RegistrationsFromOtherThreadsWhileTheMainThreadLooks) {
  std::vector<std::thread> workers;
  for (int t = 0; t < 3; ++t) {
    workers.emplace_back([this, t] {
      for (int i = 0; i < 200; ++i) {
        // The threads use separate key ranges, 0 to 199, 1000 to 1199 and 2000 to 2199, so no two
        // register the same key.
        const std::wstring key = std::to_wstring(t * 1000 + i);
        icons_.RegistObjectIcon(L"name" + key, L"obj" + key, L"icon" + key);
      }
    });
  }
  std::wstring found;
  // The results are ignored because the key may not be registered yet; the loop is there to read
  // while the workers write. The exact check waits until they have been joined.
  for (int i = 0; i < 200; ++i) icons_.FindIconByName(L"name1", found);
  for (std::thread& worker : workers) worker.join();
  ASSERT_TRUE(icons_.FindIconByObjectID(L"obj2199", found));
  EXPECT_EQ(found, L"icon2199");
}

}  // namespace

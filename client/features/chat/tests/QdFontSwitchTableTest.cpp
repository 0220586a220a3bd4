/*
 * Reads small documents into a font switch table and checks which keys and names can be looked up
 * afterwards. Entries may be limited to service regions, so the fixture fixes the region before a
 * test reads its document. The region lives in a process-wide object, which is copied beforehand
 * and restored at the end.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "client/features/chat/QdFontSwitchTable.h"
#include "testing/TempDir.h"

namespace {

// The table read from one document in the program's service region 5.
class FontSwitchTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LOCAL_MGR::CLocal& kLocal = Kt::TSingleton<LOCAL_MGR::CLocal>::Instance();
    saved = kLocal;
    vtest::WriteFile(dir / "region.ini", "[LOCAL_INFO]\nLANGUAGE=C.UTF-8\nSERVICE_REGION=HONGKONG\n");
    kLocal.Init(vtest::Wide(dir / "region.ini"), L"C.UTF-8");
    ASSERT_EQ(kLocal.ServiceRegion(), 5);
  }
  void TearDown() override { Kt::TSingleton<LOCAL_MGR::CLocal>::Instance() = saved; }

  // A failed ASSERT here leaves just this helper; the calling test runs on.
  void Read(const char* pcXml) {
    TiXmlDocument kDocument;
    kDocument.Parse(pcXml);
    ASSERT_TRUE(table.ExplorerNode(kDocument.FirstChild(), false));
  }

  QdFontSwitchTable table;
  vtest::TempDir dir;
  LOCAL_MGR::CLocal saved;
};

TEST_F(FontSwitchTableTest, RegionListsLimitEntries) {
  Read(R"(<FONT_SWITCH_TABLE>
    <ATTR KEY="1" TRANS_KEY="65601"/>
    <ATTR KEY="2" TRANS_KEY="66" LOCAL="0"/>
    <ATTR KEY="3" TRANS_KEY="67" LOCAL="3/5"/>
    <ATTR KEY="4" TRANS_KEY="68" LOCAL="3/6"/>
    <ATTR KEY="5" TRANS_KEY="69" LOCAL="3/x"/>
    <ATTR KEY="1" TRANS_KEY="70"/>
  </FONT_SWITCH_TABLE>)");
  // 65601 comes back as 65, its low 16 bits, and the later entry for key 1 does not replace it.
  // LOCAL="0" and a list naming 5 let an entry in, and so does "3/x", although 5 is not in it.
  const std::pair<int32_t, int32_t> found[] = {{1, 65}, {2, 66}, {3, 67}, {5, 69}};
  for (const auto& c : found) {
    int32_t iCode = 0;
    ASSERT_TRUE(table.GetTransKey(c.first, iCode)) << c.first;
    EXPECT_EQ(iCode, c.second);
  }
  int32_t iCode = 0;
  // "3/6" does not name region 5, so key 4 is absent.
  EXPECT_FALSE(table.GetTransKey(4, iCode));
}

TEST_F(FontSwitchTableTest, SystemEntriesAreOneAKeyAndFoundByExactName) {
  Read(R"(<SYS_FONT_SWITCH_TABLE>
    <ATTR KEY="7" NAME="GOLD" TRANS_KEY="200"/>
    <ATTR KEY="7" NAME="SILVER" TRANS_KEY="201"/>
    <ATTR KEY="8" NAME="COPPER" TRANS_KEY="202"/>
  </SYS_FONT_SWITCH_TABLE>)");
  // The character is wrapped in markup that saves font and colour, switches to SysEmoFont and
  // restores both.
  const std::wstring kGold = std::wstring(L"{T=__sf/C=__sc/}{C=0xFFFFFFFF/T=SysEmoFont/}") + wchar_t(200) +
                             L"{T=__rf/C=__rc/}";
  EXPECT_EQ(table.GetSysEmoText(7), kGold);
  EXPECT_EQ(table.GetSysEmoTextByName("GOLD"), kGold);
  EXPECT_EQ(table.GetSysEmoTextByName("gold"), L"");
  // SILVER repeats key 7 and was dropped whole, so its name is unknown too.
  EXPECT_EQ(table.GetSysEmoTextByName("SILVER"), L"");
  EXPECT_EQ(table.GetSysEmoText(9), L"");
  int32_t iCode = 0;
  // System entries do not answer the lookup of ordinary keys.
  EXPECT_FALSE(table.GetTransKey(7, iCode));
}

}  // namespace

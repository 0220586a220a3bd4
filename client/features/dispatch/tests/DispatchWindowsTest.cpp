#include <gtest/gtest.h>
#include <tinyxml.h>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/features/dispatch/DispatchWindows.h"
#include "client/features/dispatch/tests/PacketDispatchReady.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/ui/QdChainAttack.h"
#include "testing/Fixture.h"
#include "client/ui/AchievementLookups.h"
#include "client/ui/QdAchieveNfyMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

// Achievement 4 (check type 9, target 20) is saved at index 40 and named by
// text 504.
class DispatchWindowsTest : public ::testing::Test {
 protected:
  DispatchWindowsTest() {
    DefTables tables;
    SAchievementDef def;
    def.m0[0] = 4;
    def.m0[2] = 504;
    def.m0[4] = 9;
    def.m0[5] = 20;
    def.m0[7] = 40;
    tabletest::At<103>(tables)[tagTBL_KEY<int>(4)] = def;
    tabletest::At<104>(tables)[tagTBL_KEY<int>(40)] = def;
    tabletest::At<102>(tables)[tagTBL_KEY<int>(9)].elems[tagTBL_KEY<int>(20)] = def;
    EXPECT_TRUE(tabletest::Fill(Tables(), tables));
    TiXmlDocument strings;
    strings.Parse(R"(<STRING_TABLE_LOCAL><TEXT ID="504" Text="Fourth"/></STRING_TABLE_LOCAL>)");
    EXPECT_TRUE(Tables().ParseDefStringNode(strings.FirstChild()));
    QdAchieveNfyMgr::Instance().BuildAchievementIndex();
  }
  ~DispatchWindowsTest() override {
    Tables().Clear();
    QdAchieveNfyMgr::Instance().Reset();
  }
  static CTableDataManager& Tables() { return Kt::TSingleton<CTableDataManager>::Instance(); }

  DispatchWindows windows;
};

TEST_F(DispatchWindowsTest, AnAchievementsTitleIsFoundByItsSaveIndex) {
  std::wstring name = L"before";
  EXPECT_TRUE(windows.GetAchievementTitleName(40, name));
  EXPECT_EQ(name, L"Fourth");
  name = L"before";
  EXPECT_FALSE(windows.GetAchievementTitleName(4, name));
  EXPECT_EQ(name, L"before");
}

TEST(DispatchWindowsChain, TheServersChainCountReachesTheComboCounter) {
  ASSERT_TRUE(PacketDispatchReady());
  DispatchWindows windows;
  Ports().windows = &windows;
  g_kChainAttack.SetChain(0, 0);
  for (uint8_t count : {1, 2}) {
    Kt::Stream packet;
    packet.Push(uint16_t{12361});
    const vtest::Bytes body{count, 0x00, 0x00, 0x00,   // the count
                            0xE9, 0x03, 0x00, 0x00};  // skill 1001
    packet.Push(body.data(), body.size());
    uint16_t type = 0;
    packet.Pop(type);
    EXPECT_TRUE(HandlePacket(12361, packet));
  }
  EXPECT_EQ(g_kChainAttack.GetCombo(), 2);
  windows.SetChainAttack(0, 0);
  EXPECT_EQ(g_kChainAttack.GetCombo(), 0);
  Ports() = DispatchPorts();
}

}  // namespace

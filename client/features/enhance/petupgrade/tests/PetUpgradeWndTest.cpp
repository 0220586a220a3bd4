/*
 * Opens the pet upgrade window by its script function, places pets in it and asks for the upgrade,
 * then checks the window's position, the price text and the bytes sent. The fixture loads a small
 * layout with item and pet definitions, and the tests hold items in bag 1 and name them by bag and
 * slot. Money, frame time and the last stamp are set by hand so that the packet can be compared
 * byte by byte.
 */
#include "client/features/enhance/petupgrade/PetUpgradeWnd.h"

#include <gtest/gtest.h>
#include <lua.hpp>
#include <tinyxml.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/chat/QdFontSwitchTable.h"
#include "client/features/enhance/common/tests/EnhanceTestSupport.h"
#include "client/script/ScriptCall.h"
#include "client/script/ServerTimeSequence.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/PetRowsOf.h"
#include "rules/items/QdItem_PetInfo.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The pet window is 300 wide and the inventory stands at x 100, so the window does not fit on its
// left; the opening test relies on these numbers.
constexpr const char* kWindows = R"(<XUI>
  <FORM ID="SFRM_PET_UPGRADE" W="300" H="200">
    <FORM ID="FRM_ICON_BG" W="40" H="40"><ICON ID="ICN_REGICON" W="32" H="32"/></FORM>
    <FORM ID="SFRM_PRICE_BG" Y="50" W="200" H="20"/>
    <BUTTON ID="BTN_OK" Y="160" W="80" H="20"/>
  </FORM>
  <FORM ID="Inv" X="100" Y="70" W="200" H="300"/>
</XUI>)";

int g_iInventoryGroup = 0;

// Keeps the first argument of the script call; the returned 0 tells Lua that the function leaves
// no results.
int RecordInventoryGroup(lua_State* L) {
  g_iInventoryGroup = static_cast<int>(lua_tointeger(L, 1));
  return 0;
}

void RegisterWindowAndInventory(lua_State* L) {
  PetUpgradeWnd::RegisterScript(L);
  lua_register(L, "PreChangeInvViewGroupTop", &RecordInventoryGroup);
}

// The coins of the system emoticon font, as the tooltips write them.
bool LoadCoinGlyphs() {
  TiXmlDocument document;
  // The TRANS_KEY values are the character codes of G, S and C, the glyphs that Money passes to
  // Coin.
  document.Parse(R"(<SYS_FONT_SWITCH_TABLE>
    <ATTR KEY="1" NAME="GOLD" TRANS_KEY="71"/>
    <ATTR KEY="2" NAME="SILVER" TRANS_KEY="83"/>
    <ATTR KEY="3" NAME="COPPER" TRANS_KEY="67"/>
  </SYS_FONT_SWITCH_TABLE>)");
  return QdFontSwitchTable::Instance().ExplorerNode(document.FirstChild(), false);
}

std::wstring Coin(wchar_t glyph) {
  return std::wstring(L"{T=__sf/C=__sc/}{C=0xFFFFFFFF/T=SysEmoFont/}") + glyph + L"{T=__rf/C=__rc/}";
}

// Gold, silver and copper each with its coin, zeros written too.
std::wstring Money(const wchar_t* gold, const wchar_t* silver, const wchar_t* copper) {
  return gold + (L" " + Coin(L'G')) + L"  " + silver + L" " + Coin(L'S') + L"  " + copper + L" " + Coin(L'C');
}

constexpr int32_t kPetItem = 4001;
constexpr int32_t kStone = 4002;

// Pet lines 510-512 (type 1) and 520-522 (type 2), class 532 (type 1,
// grade 2) and 540 (type 0), all with levels 1 to 40.
class PetUpgradeWndTest : public enhancetest::EnhanceTest {
 protected:
  void SetUp() override {
    Start(kWindows, &RegisterWindowAndInventory);
    // The font table is a singleton that outlives the fixture, so a static loads it once for the
    // whole run.
    static const bool bCoins = LoadCoinGlyphs();
    ASSERT_TRUE(bCoins);
    Define({{kPetItem, {{5019, 53}}}, {kStone, {{5019, 1}}}}, {});
    CONT_DEFCLASS_PET classes;
    CONT_DEFCLASS_PET_LEVEL levels;
    for (auto [classNo, type] : {std::pair{510, 1}, std::pair{511, 1}, std::pair{512, 1}, std::pair{520, 2},
                                 std::pair{521, 2}, std::pair{522, 2}, std::pair{532, 1}, std::pair{540, 0}}) {
      classes[tagTBL_KEY<int>(classNo)] = PetClassRowOf(classNo, 0, static_cast<uint8_t>(type), 1);
    }
    // One set of 40 level rows serves the eight classes, so no pet below is refused for want of a
    // level row.
    for (int16_t level = 1; level <= 40; ++level) levels[PetLevelKeyOf(1, level)] = PetLevelRowOf(level, level);
    Kt::TSingleton<QdControlDefMgr>::Instance().GetSubDefMgr().Build(classes, levels, CONT_DEFCLASS_PET_SKILL(),
                                                                     CONT_DEFCLASS_PET_ABIL());
  }
  void TearDown() override {
    Kt::TSingleton<QdControlDefMgr>::Instance().GetSubDefMgr().Clear();
    EnhanceTest::TearDown();
  }

  // The pet state is set before the pet record is asked for, and the class key is written through
  // the returned pointer before Hold takes the item.
  void HoldPet(uint8_t slot, int32_t classNo, int16_t level, int32_t itemNo = kPetItem) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    item.State(QdBase_Item::kStatePet);
    QdItem_PetInfo* pet = nullptr;
    item.GetExtInfo(pet);
    pet->SetClassKey(SClassKey{classNo, level});
    Hold(item, slot);
  }
  static XUI::CXUI_Wnd* Window() { return Active(L"SFRM_PET_UPGRADE"); }
  static std::wstring Price() { return Window()->GetControl(L"SFRM_PRICE_BG")->Text(); }
};

TEST_F(PetUpgradeWndTest, OpeningPlacesTheWindowLeftOfTheInventory) {
  CallScript("PetUpgradeCall");
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->Location().x, 0) << "100 - 300 is below 0";
  EXPECT_EQ(Window()->Location().y, 70);
  EXPECT_EQ(g_iInventoryGroup, 4);
}

// The price by type and grade, in all three coins; the grade's cap level
// is needed.
TEST_F(PetUpgradeWndTest, APetAtItsGradesCapShowsItsPrice) {
  CallScript("PetUpgradeCall");
  // Class 510 passes at level 20 and fails at 19, which pins the cap of grade 0. 532 is refused at
  // level 40 for its grade, and 540 at level 20 for its type.
  const struct {
    int32_t classNo;
    int16_t level;
    bool placed;
    std::wstring price;
  } cases[] = {{510, 20, true, Money(L"1", L"0", L"0")},  {511, 40, true, Money(L"10", L"0", L"0")},
               {520, 20, true, Money(L"3", L"0", L"0")},  {521, 40, true, Money(L"20", L"0", L"0")},
               {510, 19, false, L""},                     {532, 40, false, L""},
               {540, 20, false, L""}};
  uint8_t slot = 1;
  for (const auto& c : cases) {
    HoldPet(slot, c.classNo, c.level);
    EXPECT_EQ(PetUpgradeWnd::RegPetUpgradeItem(SItemPos(1, slot)), c.placed) << c.classNo << " " << c.level;
    if (c.placed) EXPECT_EQ(Price(), c.price) << c.classNo;
    ++slot;
  }
  // The stone has 1 under 5019 where the pet item has 53, and no pet state, so it must be refused.
  Hold([] {
    QdBase_Item stone;
    stone.SetItemNo(kStone);
    stone.SetCount(1);
    return stone;
  }(), 9);
  EXPECT_FALSE(PetUpgradeWnd::RegPetUpgradeItem(SItemPos(1, 9)));
}

TEST_F(PetUpgradeWndTest, TheRequestNeedsThePrice) {
  CallScript("PetUpgradeCall");
  HoldPet(2, 510, 20);
  ASSERT_TRUE(PetUpgradeWnd::RegPetUpgradeItem(SItemPos(1, 2)));
  // The price of 1 gold is 10000 in the unit SetMoney takes: 9999 must send nothing, 10000 must
  // pass.
  player.GetInven()->SetMoney(9999);
  EXPECT_FALSE(CallScriptBool("RequestPetUpgrade"));
  EXPECT_TRUE(Sent().empty());
  player.GetInven()->SetMoney(10000);
  // With the frame time at 0 the next stamp follows from the last one: 0x11223344 + 1 is
  // 0x11223345, sent low byte first as 45 33 22 11.
  ServerTimeSequence::SetFrameTime(0);
  ServerTimeSequence::SetLast(0x11223344);
  EXPECT_TRUE(CallScriptBool("RequestPetUpgrade"));
  ASSERT_EQ(Sent().size(), 1u);
  // The position, then the stamp one past the last one handed out.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("A7 4A 01 02 45 33 22 11"));
}

}  // namespace

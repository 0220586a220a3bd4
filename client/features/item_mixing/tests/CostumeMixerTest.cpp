// The costume mixer: the NPC's menu opens it, costumes dropped on its slots
// are checked against each other, the mix sends its request once its bar
// is full, and hand-made answers show the made costume or the refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/enhance/common/QdUIDataMgr.h"
#include "client/features/item_mixing/CostumeMixerWnd.h"
#include "client/features/item_mixing/ItemMixingInstall.h"
#include "client/features/item_mixing/QdUIData_CostumeMix.h"
#include "client/features/item_mixing/tests/MixTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "rules/items/QdBase_Item.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr const char* kCostumeWindows = R"(<XUI>
<FORM ID="SFRM_COSTUME_MIXER_NPC_MENU" W="100" H="50"/>
<FORM ID="SFRM_COSTUME_MIXER" W="300" H="300">
  <FORM ID="FRM_MATERIAL_SLOT_0" W="100" H="50"><ICON ID="ICN_MATERIAL" W="40" H="40"/>
    <FORM ID="FRM_ITEM_NAME" X="40" W="200" H="20" FONT="TenPixels"/><IMG ID="IMG_ITEM0" W="40" H="40"/></FORM>
  <FORM ID="FRM_MATERIAL_SLOT_1" Y="50" W="100" H="50"><ICON ID="ICN_MATERIAL" W="40" H="40"/>
    <FORM ID="FRM_ITEM_NAME" X="40" W="200" H="20" FONT="TenPixels"/><IMG ID="IMG_ITEM1" W="40" H="40"/>
    <IMG ID="IMG_MIX" W="20" H="20" U="2" V="1"/></FORM>
  <FORM ID="FRM_MATERIAL_SLOT_2" Y="100" W="100" H="50"><ICON ID="ICN_MATERIAL" W="40" H="40"/>
    <FORM ID="FRM_ITEM_NAME" X="40" W="200" H="20" FONT="TenPixels"/></FORM>
  <FORM ID="SFRM_BG" W="300" H="300"><IMG ID="IMG_GEAR_L" W="20" H="20" U="4" V="1"/>
    <IMG ID="IMG_GEAR_R" W="20" H="20" U="4" V="1"/></FORM>
  <IMG ID="IMG_MAIN_PROGBAR" Y="150" W="20" H="100"/>
  <IMG ID="IMG_MIX" Y="250" W="20" H="20" U="2" V="1"/>
  <BUTTON ID="BTN_MIX" Y="270" W="40" H="20"/>
  <FORM ID="SFRM_NOTICE" Y="280" W="300" H="20" FONT="TenPixels"/>
</FORM>
<FORM ID="Inv" W="10" H="10"/>
</XUI>)";

// Costumes 8101 and 8102 (worn as hats, kind 3, costume group 1), 8103 (a
// hat of kind 4), 8104 (a coat), 8105 (costume group 0: no costume), 8106
// (a hat of costume group 2); the extra 8107.
constexpr int32_t kHatA = 8101, kHatB = 8102, kOtherKind = 8103, kCoat = 8104, kNoCostume = 8105,
                  kOtherGroup = 8106, kExtra = 8107;

// A made item record: GUID 01..10, item 8102 (a6 1f), count 1, state,
// time and write flag 0.
constexpr const char* kMadeItem =
    "01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 a6 1f 00 00 01 00 00 00 00 00 00 00";

// The NPC 55555555-...: sixteen bytes of 0x55 on the wire in any order.
Kt::GUID Npc() { return Kt::GUID(L"55555555-5555-5555-5555-555555555555"); }

class CostumeMixerTest : public mixtest::MixTest {
 protected:
  // Puts back the ports, slots and script registrations the installation
  // changes, even after a failed assertion.
  ProgramInstallScope installScope;

  void SetUp() override {
    MixTest::SetUp();
    static const bool bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kCostumeWindows);
    ASSERT_TRUE(bLoaded);
    // Number, type, abilities (5002 the equip position, 4007 the costume
    // group), level, kind (5005), name.
    const std::vector<mixtest::SItemDefRow> kDefs = {
        {kHatA, 2, {{5002, 0x2}, {4007, 1}}, 0, 3, kHatA},
        {kHatB, 2, {{5002, 0x2}, {4007, 1}}, 0, 3, kHatB},
        {kOtherKind, 2, {{5002, 0x2}, {4007, 1}}, 0, 4, kOtherKind},
        {kCoat, 2, {{5002, 0x20}, {4007, 1}}, 0, 3, kCoat},
        {kNoCostume, 2, {{5002, 0x2}}, 0, 3, kNoCostume},
        {kOtherGroup, 2, {{5002, 0x2}, {4007, 2}}, 0, 3, kOtherGroup},
        {kExtra, 1, {}, 0, 0, kExtra},
    };
    DefineItemDefs(kDefs);
    for (int32_t iText : {50704, 50705, 50809, 50810, 50811, 50813, 50814, 50815, 50816, 50817, 50819}) {
      texts.SetText(iText, L"T" + std::to_wstring(iText));
    }
    texts.SetText(50820, L"Made %s");
    InstallItemMixing();
  }
  void TearDown() override {
    Ports().Install(EPacketReceiver::MixCreator, nullptr);
    QdUIDataMgr::Instance().Clear();
    MixTest::TearDown();
  }

  // The mixer opened from the NPC 5... through its menu.
  XUI::CXUI_Wnd* OpenMixer() {
    CallCostumeMixNpcMenu(lwGUID(Npc()));
    CallCostumeMixUI(lwUIWnd(XUI::CXUI_Manager::Instance().FindOpen(L"SFRM_COSTUME_MIXER_NPC_MENU")));
    return Mixer();
  }
  static XUI::CXUI_Wnd* Mixer() { return XUI::CXUI_Manager::Instance().FindOpen(L"SFRM_COSTUME_MIXER"); }
  static XUI::CXUI_Wnd* Slot(int iSlot) {
    return Mixer()->GetControl((L"FRM_MATERIAL_SLOT_" + std::to_wstring(iSlot)).c_str());
  }
  // The item at bag 1 of that slot dropped on the mixer's slot, as the icon
  // layer leaves its position on the icon.
  void Drop(int32_t iSlot, uint8_t byBagSlot) {
    XUI::CXUI_Wnd* pkIcon = Slot(iSlot)->GetControl(L"ICN_MATERIAL");
    const SItemPos kPos(1, byBagSlot);
    pkIcon->SetCustomData(&kPos, sizeof kPos);
    OnDragDropCostumeMixItem(lwUIWnd(pkIcon), iSlot);
  }
  static lwItemMix::QdUIData_CostumeMix* Record() {
    lwItemMix::QdUIData_CostumeMix* pkRecord = nullptr;
    QdUIDataMgr::Instance().Get(QdUIData_Base::COSTUME_MIX, pkRecord);
    return pkRecord;
  }
  static std::wstring Notice() { return Mixer()->GetControl(L"SFRM_NOTICE")->Text(); }
  static void Receive(const std::string& kBody) {
    const vtest::Bytes kBytes = vtest::HexBytes(kBody);
    Kt::Stream kPacket;
    kPacket.Push(kBytes.data(), kBytes.size());
    ForwardPacket(EPacketReceiver::MixCreator, 17302, kPacket);
  }
};

TEST_F(CostumeMixerTest, TheMenuOpensTheMixerForItsNpcOnly) {
  XUI::CXUI_Wnd* pkMenu = XUI::CXUI_Manager::Instance().Activate(L"SFRM_COSTUME_MIXER_NPC_MENU", false, L"");
  ASSERT_NE(pkMenu, nullptr);
  // A window kept from an earlier test keeps its owner.
  pkMenu->SetOwnerGuid(Kt::GUID());
  CallCostumeMixUI(lwUIWnd(pkMenu));
  EXPECT_EQ(Mixer(), nullptr) << "a menu of no NPC";
  EXPECT_EQ(Record(), nullptr);
  ASSERT_NE(OpenMixer(), nullptr);
  EXPECT_EQ(Mixer()->OwnerGuid(), Npc());
  ASSERT_NE(Record(), nullptr);
  EXPECT_EQ(Record()->kNpc, Npc());
  EXPECT_EQ(Notice(), L"T50819");
  EXPECT_NE(XUI::CXUI_Manager::Instance().FindOpen(L"Inv"), nullptr) << "the bag opens beside it";
}

// Each second drop against a hat in slot 0: the notice it leaves and
// whether slot 1 keeps it.
TEST_F(CostumeMixerTest, ADroppedCostumeMustPairWithTheOtherSlots) {
  struct Case {
    const char* what;
    int32_t iItemNo;
    bool bBound;
    const wchar_t* pwcNotice;
    bool bKept;
  };
  const Case kCases[] = {
      {"its pair", kHatB, false, L"T50816", true},
      {"the same costume again", kHatA, false, L"T50815", false},
      {"a bound costume", kHatB, true, L"T50810", false},
      {"no costume", kNoCostume, false, L"T50810", false},
      {"another equip position", kCoat, false, L"T50810", false},
      {"another kind", kOtherKind, false, L"T50810", false},
      {"another costume group", kOtherGroup, false, L"T50810", false},
  };
  for (const Case& c : kCases) {
    ASSERT_NE(OpenMixer(), nullptr);
    Slot(1)->GetControl(L"IMG_MIX")->VVisible(false);
    PutItem(1, 1, kHatA);
    const uint8_t bySecond = c.iItemNo == kHatA ? 1 : 2;
    if (bySecond == 2) PutItem(1, 2, c.iItemNo).EnchantInfo().SetBound(c.bBound);
    Drop(0, 1);
    ASSERT_EQ(Record()->kFirst, SItemPos(1, 1)) << c.what;
    Drop(1, bySecond);
    EXPECT_EQ(Notice(), c.pwcNotice) << c.what;
    EXPECT_EQ(Record()->kSecond, c.bKept ? SItemPos(1, bySecond) : SItemPos()) << c.what;
    EXPECT_EQ(Slot(1)->GetControl(L"ICN_MATERIAL")->GetCustomDataSize() != 0, c.bKept) << c.what;
    EXPECT_EQ(Slot(1)->GetControl(L"IMG_MIX")->VIsVisible(), c.bKept) << c.what;
    RemoveItem(1, 2);
  }
}

TEST_F(CostumeMixerTest, TheThirdSlotOnlyRemembersItsItem) {
  ASSERT_NE(OpenMixer(), nullptr);
  PutItem(1, 3, kExtra);
  Drop(2, 3);
  EXPECT_EQ(Record()->kThird, SItemPos(1, 3));
  EXPECT_TRUE(Record()->bThirdPlaced);
  EXPECT_EQ(Notice(), L"T50819");
}

// The bar fills in 1.5 s; then the request names the NPC and the three
// positions, and the window is ready for the next mix.
TEST_F(CostumeMixerTest, TheMixSendsItsRequestWhenTheBarIsFull) {
  ASSERT_NE(OpenMixer(), nullptr);
  StartCostumeMixing(lwUIWnd(Mixer()));
  EXPECT_EQ(Notice(), L"T50809") << "no pair yet";
  PutItem(1, 1, kHatA);
  PutItem(1, 2, kHatB);
  PutItem(1, 3, kExtra);
  Drop(0, 1);
  Drop(1, 2);
  Drop(2, 3);
  SetNow(10.0f);
  StartCostumeMixing(lwUIWnd(Mixer()));
  EXPECT_EQ(Notice(), L"T50817");
  EXPECT_FALSE(Mixer()->GetControl(L"BTN_MIX")->IsEnable());
  SetNow(11.0f);
  UpdateCostumeMixUI(lwUIWnd(Mixer()));
  EXPECT_TRUE(mixtest::SentPackets().empty());
  SetNow(11.6f);
  UpdateCostumeMixUI(lwUIWnd(Mixer()));
  ASSERT_EQ(mixtest::SentPackets().size(), 1u);
  EXPECT_EQ(mixtest::SentPackets()[0],
            vtest::HexBytes("95 43 55 55 55 55 55 55 55 55 55 55 55 55 55 55 55 55 01 01 01 02 01 03"));
  EXPECT_TRUE(Mixer()->GetControl(L"BTN_MIX")->IsEnable());
  EXPECT_EQ(Mixer()->GetControl(L"BTN_MIX")->Text(), L"T50704");
  EXPECT_EQ(Record()->kFirst, SItemPos());
  EXPECT_FALSE(Record()->bMixing);
  EXPECT_EQ(Notice(), L"T50819");
}

TEST_F(CostumeMixerTest, TheAnswerShowsTheMadeCostumeOrTheServersText) {
  ASSERT_NE(OpenMixer(), nullptr);
  // 0x80000005 is text 33224.
  Receive("05 00 00 80");
  EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"33224/1"});
  Receive(std::string("00 00 00 00 ") + kMadeItem);
  XUI::CXUI_Wnd* pkMade = XUI::CXUI_Manager::Instance().FindOpen(L"FRM_MIX_CREATOR_SUCCESS");
  ASSERT_NE(pkMade, nullptr);
  EXPECT_GT(pkMade->GetControl(L"ICN_ITEM")->GetCustomDataSize(), 0u);
  EXPECT_EQ(pkMade->Text().rfind(L"Made ", 0), 0u);
  // A success whose item is cut short shows nothing more.
  XUI::CXUI_Manager::Instance().CloseAll();
  XUI::CXUI_Manager::Instance().VDisplay();
  Receive("00 00 00 00 01 02 03");
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindOpen(L"FRM_MIX_CREATOR_SUCCESS"), nullptr);
}

}  // namespace

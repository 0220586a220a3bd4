// The shine-stone upgrade: lines read from hand-made making definitions,
// the choice against the bags, the detail window and the request's bytes.
#include <gtest/gtest.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/item_mixing/tests/MixTestSupport.h"
#include "client/features/item_processing/making/QdShineStoneUpgrade.h"
#include "client/features/item_processing/making/lwUIShineStoneUpgrade.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The list and the detail window, each with one icon in a slot form in a
// row that carries the labels.
constexpr const char* kShineWindows = R"(<XUI><FORM ID="SFRM_SHINESTONE_CHANGE" W="300" H="100">
  <FORM ID="FRM_LINE" W="300" H="50"><FORM ID="SFRM_SLOT" W="40" H="40"><ICON ID="ICN_TODO" W="40" H="40"/></FORM>
    <FORM ID="SFRM_MATERIAL_NAME" X="50" W="200" H="20" FONT="TenPixels"/></FORM></FORM>
<FORM ID="SFRM_SHINESTONE_CHANGE_DETAIL" W="300" H="100">
  <FORM ID="FRM_SRC" W="300" H="50"><FORM ID="SFRM_SLOT" W="40" H="40"><ICON ID="ICN_SRC" W="40" H="40"/></FORM>
    <FORM ID="SFRM_MATERIAL_NAME" X="50" W="200" H="20" FONT="TenPixels"/>
    <FORM ID="SFRM_MATERIAL_COUNT" X="50" Y="20" W="200" H="20" FONT="TenPixels"/></FORM></FORM></XUI>)";

constexpr int32_t kStone = 7301;
constexpr int32_t kDust = 7302;

using Bytes = vtest::Bytes;

class ShineStoneUpgradeTest : public mixtest::MixTest {
 protected:
  void SetUp() override {
    MixTest::SetUp();
    static const bool bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kShineWindows);
    ASSERT_TRUE(bLoaded);
    // 700: 5 stones give a bright stone; 701 the same from its second
    // group (the first is empty); 702 two groups, the second 2 of 6302;
    // 703 one stone and 9 dust.
    Define({{kStone, 0, 0, 8301}, {kDust, 0, 0, 8302}, {6301, 0, 0, 8311}, {6302, 0, 0, 8312}},
           {{700, 0, 70, 80, {{90, 91}}}, {701, 0, 70, 80, {{92, 91}, {90, 91}}},
            {702, 0, 70, 80, {{90, 91}, {93, 94}}}, {703, 0, 71, 81, {{90, 91}}}},
           {{{70, {kStone}}, {71, {kStone, kDust}}, {90, {6301}}, {92, {}}, {93, {6302}}},
            {{80, "00 00 00 00 05 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
             {81, "00 00 00 00 01 00 09 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
             {91, "00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
             {94, "00 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"}}},
           {{8301, "Shine stone"}, {8311, "Bright stone"}, {kStone, "Stone"}, {6301, "Bright"}});
    for (const int32_t iText : {1301, 1302, 1303, 1703, 1704, 1705, 1706, 1707, 1708}) {
      texts.SetText(iText, L"T" + std::to_wstring(iText));
    }
    Reset();
  }
  void TearDown() override {
    Reset();
    MixTest::TearDown();
  }
  static void Reset() {
    Upgrade().Clear();
    for (const int32_t iKey : {0, 1, 2, 3}) Upgrade().SetDefItemMakingNo(iKey, 0);
    Upgrade().MouseOut();
  }
  static QdShineStoneUpgrade& Upgrade() { return Kt::TSingleton<QdShineStoneUpgrade>::Instance(); }
  // A window's icon standing for the line of that key.
  static XUI::CXUI_Wnd* Icon(const wchar_t* pwcWindow, const wchar_t* pwcRow, const wchar_t* pwcIcon, int32_t iKey) {
    XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(pwcWindow, false, L"");
    XUI::CXUI_Wnd* pkIcon = pkWindow->GetControl(pwcRow)->GetControl(L"SFRM_SLOT")->GetControl(pwcIcon);
    pkIcon->SetBuildIndex(iKey);
    return pkIcon;
  }
  static std::wstring Label(XUI::CXUI_Wnd* pkIcon, const wchar_t* pwcId) {
    return pkIcon->Parent()->Parent()->GetControl(pwcId)->Text();
  }
  static int32_t ShownItem(const XUI::CXUI_Wnd* pkIcon) {
    int32_t iItemNo = -1;
    return pkIcon->CopyCustomDataTo(&iItemNo, sizeof iItemNo) ? iItemNo : -1;
  }
};

// The source is the first material; the result the last group that has
// an entry; a key registered again keeps only the second.
TEST_F(ShineStoneUpgradeTest, LinesTakeTheFirstMaterialAndTheLastResultGroup) {
  const struct {
    int32_t iMakingNo;
    int32_t iDestItemNo;
    int32_t iDestCount;
  } kCases[] = {{700, 6301, 1}, {701, 6301, 1}, {702, 6302, 2}};
  for (const auto& kCase : kCases) {
    Upgrade().SetDefItemMakingNo(0, kCase.iMakingNo);
    ASSERT_EQ(Upgrade().GetChangeTable().size(), 1u);
    const SShineStoneChange& kLine = Upgrade().GetChangeTable().at(0);
    EXPECT_EQ(kLine.iMakingNo, kCase.iMakingNo);
    EXPECT_EQ(kLine.iSrcItemNo, kStone);
    EXPECT_EQ(kLine.iSrcCount, 5);
    EXPECT_EQ(kLine.iDestItemNo, kCase.iDestItemNo) << kCase.iMakingNo;
    EXPECT_EQ(kLine.iDestCount, kCase.iDestCount) << kCase.iMakingNo;
  }
  Upgrade().SetDefItemMakingNo(0, 799);
  EXPECT_TRUE(Upgrade().GetChangeTable().empty()) << "no definition, no line";
}

// Too few stones refuse the choice; enough open the detail window, which
// shows the source and the hover text.
TEST_F(ShineStoneUpgradeTest, ChoosingALineNeedsTheStones) {
  Upgrade().SetDefItemMakingNo(1, 700);
  PutItem(1, 1, kStone, 3);
  XUI::CXUI_Wnd* pkLine = Icon(L"SFRM_SHINESTONE_CHANGE", L"FRM_LINE", L"ICN_TODO", 1);
  lwUIShineStoneUpgrade kLine{lwUIWnd(pkLine)};
  kLine.DisplayTodoItem();
  EXPECT_EQ(ShownItem(pkLine), 6301);
  EXPECT_EQ(Label(pkLine, L"SFRM_MATERIAL_NAME"), L"Bright stone");
  report.log.clear();
  kLine.SelectItem();
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T1708"});
  EXPECT_EQ(Upgrade().GetSelectedKey(), -1);

  PutItem(1, 1, kStone, 6);
  kLine.MouseOver();
  EXPECT_EQ(Upgrade().GetDetailText(),
            L"{C=0xFF0000C4/}Stone {C=0xFF4D3413/}5T1706\n{C=0xFF3C8000/}Bright {C=0xFF4D3413/}1T1707");
  kLine.SelectItem();
  EXPECT_EQ(Upgrade().GetSelectedKey(), 1);
  EXPECT_NE(XUI::CXUI_Manager::Instance().FindOpen(L"SFRM_SHINESTONE_CHANGE_DETAIL"), nullptr);
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindOpen(L"SFRM_SHINESTONE_CHANGE"), nullptr);

  XUI::CXUI_Wnd* pkSrc = Icon(L"SFRM_SHINESTONE_CHANGE_DETAIL", L"FRM_SRC", L"ICN_SRC", 0);
  lwUIShineStoneUpgrade kSrc{lwUIWnd(pkSrc)};
  kSrc.DisplayDetailSrcItem();
  EXPECT_EQ(ShownItem(pkSrc), kStone);
  EXPECT_EQ(Label(pkSrc, L"SFRM_MATERIAL_NAME"), L"T1301Shine stone");
  EXPECT_EQ(Label(pkSrc, L"SFRM_MATERIAL_COUNT"), L"5");
  kSrc.DisplayDetailDestItem();
  EXPECT_EQ(ShownItem(pkSrc), 6301);
  EXPECT_EQ(Label(pkSrc, L"SFRM_MATERIAL_NAME"), L"T1302Bright stone") << "none of the result held";
  kSrc.DisplayDetailText();
  EXPECT_EQ(pkSrc->Text(), Upgrade().GetDetailText());
  kSrc.MouseOut();
  EXPECT_TRUE(Upgrade().GetDetailText().empty());
}

// The request, and what refuses it: no stone, a material slot asking more
// than the stones held.
TEST_F(ShineStoneUpgradeTest, TheRequestNamesTheLinesMakingNumber) {
  Upgrade().SetDefItemMakingNo(0, 700);
  Upgrade().SetDefItemMakingNo(3, 703);
  PutItem(1, 1, kStone, 5);
  PutItem(1, 2, kDust, 20);
  lwUIShineStoneUpgrade kAny{lwUIWnd(Icon(L"SFRM_SHINESTONE_CHANGE", L"FRM_LINE", L"ICN_TODO", 0))};
  kAny.SendReqUpgrade();
  EXPECT_TRUE(mixtest::SentPackets().empty()) << "no line chosen";
  kAny.SelectItem();
  kAny.SendReqUpgrade();
  // Type, long form, recipe type 0, making 700, count 1, no option, two
  // empty positions.
  EXPECT_EQ(mixtest::SentPackets(),
            std::vector<Bytes>{vtest::HexBytes("a5 38 01 00 00 00 00 00 00 00 "
                                               "bc 02 00 00 01 00 00 00 00 00 00 00 00")});

  mixtest::SentPackets().clear();
  lwUIShineStoneUpgrade kDustLine{lwUIWnd(Icon(L"SFRM_SHINESTONE_CHANGE", L"FRM_LINE", L"ICN_TODO", 3))};
  kDustLine.SelectItem();
  ASSERT_EQ(Upgrade().GetSelectedKey(), 3);
  report.log.clear();
  kDustLine.SendReqUpgrade();
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T1704"}) << "9 dust asked, compared with the 5 stones";
  RemoveItem(1, 1);
  report.log.clear();
  kDustLine.SendReqUpgrade();
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T1703"});
  EXPECT_TRUE(mixtest::SentPackets().empty());
}

}  // namespace

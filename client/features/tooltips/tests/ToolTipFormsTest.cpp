#include <gtest/gtest.h>
#include <lua.hpp>

#include "client/features/tooltips/ToolTipForms.h"
#include "client/features/tooltips/TooltipsInstall.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/lwPoint2.h"
#include "client/script/lwWString.h"
#include "client/features/tooltips/tests/TooltipTestForms.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_ToolTip.h"

namespace {

// On a screen 100 pixels high six lines of a tooltip fit and seven do not.
class ToolTipFormsTest : public ::testing::Test {
 protected:
  ToolTipFormsTest() : texts_({40002, 40003}) {}

  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    ASSERT_TRUE(LoadTooltipTestForms());
    saved_ = XUI::Globals().screenSize;
    XUI::Globals().screenSize = POINT2(800, 100);
  }
  void TearDown() override {
    XUI::Globals().screenSize = saved_;
    Windows().CloseAll();
    Windows().VDisplay();
  }

  static XUI::CXUI_Manager& Windows() { return XUI::CXUI_Manager::Instance(); }

  // Open and not waiting for its close.
  static XUI::CXUI_Wnd* Open(const std::wstring& id) {
    XUI::CXUI_Wnd* window = Windows().FindActive(id);
    if (window == nullptr || window->IsClosed()) return nullptr;
    const auto* tip = dynamic_cast<XUI::CXUI_ToolTip*>(window);
    return tip != nullptr && tip->ClosePending() ? nullptr : window;
  }

  static int32_t OwnerOf(XUI::CXUI_Wnd* window) {
    int32_t owner = 0;
    return window->GetCustomDataSize() == 4 && window->CopyCustomDataTo(&owner, 4) ? owner : -1;
  }

  TooltipTestTexts texts_;
  POINT2 saved_;
};

TEST_F(ToolTipFormsTest, TallTextsAreCutIntoTheExtension) {
  const struct {
    const wchar_t* text;
    const wchar_t* shown;
    const wchar_t* extension;  // null: no extension opened
  } cases[] = {
      // Fits: the marks go, nothing is cut.
      {L"a\nb#CUTTOOLTIP#c#CUTTOOLTIP2#d", L"a\nbcd", nullptr},
      // A lone second mark stays in place.
      {L"x#CUTTOOLTIP2#y", L"x#CUTTOOLTIP2#y", nullptr},
      // Without the first mark a text is never cut, however tall.
      {L"1\n2\n3\n4\n5\n6\n7\n8", L"1\n2\n3\n4\n5\n6\n7\n8", nullptr},
      // Too tall, but fits without its tail.
      {L"1\n2\n3\n#CUTTOOLTIP#4\n5#CUTTOOLTIP2#\n6\n7\n8", L"1\n2\n3\n4\n5", L"tt40003\n6\n7\n8"},
      // Too tall even without its tail: the head alone stays.
      {L"1\n2\n#CUTTOOLTIP#3\n4\n5\n6\n7#CUTTOOLTIP2#\n8", L"1\n2\n", L"tt40003" L"3\n4\n5\n6\n7\n8"},
      // Too tall without a second mark: the rest is the middle.
      {L"1\n2\n#CUTTOOLTIP#3\n4\n5\n6\n7\n8", L"1\n2\n", L"tt40003" L"3\n4\n5\n6\n7\n8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shown);
    CloseToolTip(nullptr, 0);
    Windows().VDisplay();
    if (XUI::CXUI_Wnd* extend = Windows().FindActive(L"TOOLTIP2_Extend")) extend->VClose();
    CallToolTipText(0, c.text, POINT2(5, 6), nullptr, 9, nullptr);
    XUI::CXUI_Wnd* form = Open(L"TOOLTIP2");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Text(), c.shown);
    EXPECT_EQ(form->Location().x, 5);
    EXPECT_EQ(form->Location().y, 6);
    EXPECT_EQ(OwnerOf(form), 9);
    XUI::CXUI_Wnd* extend = Open(L"TOOLTIP2_Extend");
    if (c.extension == nullptr) {
      EXPECT_EQ(extend, nullptr);
      continue;
    }
    ASSERT_NE(extend, nullptr);
    EXPECT_EQ(extend->Text(), c.extension);
    std::wstring owner;
    extend->GetCustomDataAsStr(owner);
    EXPECT_EQ(owner, L"TOOLTIP2");
  }
}

// Item 40 is a card (ability 7 is its card number), item 41 is not.
TEST_F(ToolTipFormsTest, CardsOpenTheCardFormWithItsHeading) {
  CItemDefMgr::CONT_ROW items;
  CItemDefMgr::CONT_ABIL_ROW abils;
  for (int32_t itemNo : {40, 41}) {
    tagTblDefItem& row = items[tagTBL_KEY<int>(itemNo)];
    row.m0[0] = itemNo;
    row.abilRows[0] = itemNo;
    abils[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, {{7, itemNo == 40 ? 3 : 0}});
  }
  CItemDefMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  defs.Build(items, abils);
  CallToolTipText(40, L"card", POINT2(0, 0), nullptr, 0, nullptr);
  CallToolTipText(41, L"item", POINT2(0, 0), nullptr, 0, nullptr);
  // A named form takes no card heading, whatever the item.
  CallToolTipText(40, L"named", POINT2(0, 0), "ToolTip_Premium", 0, nullptr);
  defs.Clear();
  ASSERT_NE(Open(L"ToolTipMonsterCard"), nullptr);
  EXPECT_EQ(Open(L"ToolTipMonsterCard")->Text(), L"tt40002 \n\n\ncard");
  // The tooltip image table holds no row for the card, so its pictures hide.
  EXPECT_FALSE(Open(L"ToolTipMonsterCard")->GetControl(L"ToolTip_Image")->VIsVisible());
  EXPECT_FALSE(Open(L"ToolTipMonsterCard")->GetControl(L"ToolTip_Image_Add02")->VIsVisible());
  ASSERT_NE(Open(L"TOOLTIP2"), nullptr);
  EXPECT_EQ(Open(L"TOOLTIP2")->Text(), L"item");
  EXPECT_EQ(Open(L"ToolTip_Premium")->Text(), L"named");
}

TEST_F(ToolTipFormsTest, SubBoxShowsOnlyAGivenText) {
  CallToolTipText(0, L"t", POINT2(0, 0), nullptr, 0, "é box");
  XUI::CXUI_Wnd* box = Open(L"TOOLTIP2")->GetControl(L"SFRM_TTEA_BOX");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->VIsVisible());
  EXPECT_EQ(box->Text(), L"é box");
  CallToolTipText(0, L"t", POINT2(0, 0), nullptr, 0, "");
  EXPECT_FALSE(box->VIsVisible());
  CallToolTipText(0, L"t", POINT2(0, 0), nullptr, 0, "x");
  CallToolTipText(0, L"t", POINT2(0, 0), nullptr, 0, nullptr);
  EXPECT_FALSE(box->VIsVisible());
}

TEST_F(ToolTipFormsTest, CloseByOwnerAndCloseAll) {
  CallToolTipText(0, L"t", POINT2(0, 0), nullptr, 7, nullptr);
  CloseToolTip("TOOLTIP2", 8);
  EXPECT_NE(Open(L"TOOLTIP2"), nullptr);
  CloseToolTip("TOOLTIP2", 7);
  EXPECT_EQ(Open(L"TOOLTIP2"), nullptr);
  Windows().VDisplay();

  CallToolTipText(0, L"t", POINT2(0, 0), nullptr, 7, nullptr);
  CloseToolTip("TOOLTIP2", 0);
  EXPECT_EQ(Open(L"TOOLTIP2"), nullptr);
  Windows().VDisplay();

  // Close-all with an owner leaves the mutable tooltip (no owner) open.
  CallToolTipText(0, L"t", POINT2(0, 0), nullptr, 7, nullptr);
  CallToolTipText(0, L"p", POINT2(0, 0), "ToolTip_Premium", 5, nullptr);
  CallMutableToolTipText(L"m", POINT2(0, 0), 0, nullptr, false);
  CloseToolTip(nullptr, 7);
  EXPECT_EQ(Open(L"TOOLTIP2"), nullptr);
  EXPECT_NE(Open(L"ToolTip_Premium"), nullptr);
  EXPECT_NE(Open(L"M_ToolTip"), nullptr);
  CloseToolTip(nullptr, 0);
  EXPECT_EQ(Open(L"ToolTip_Premium"), nullptr);
  EXPECT_EQ(Open(L"M_ToolTip"), nullptr);
}

TEST_F(ToolTipFormsTest, MutableToolTipLaysTheTextBesideThePicture) {
  const struct {
    int32_t cell;
    bool centred;
    const wchar_t* text;
    POINT2 textPos;
    POINT2 size;
  } cases[] = {
      // A 40-pixel picture: the 30x12 text beside it, centred in its height.
      {3, false, L"abc", POINT2(52, 18), POINT2(94, 48)},
      {3, true, L"abc", POINT2(67, 18), POINT2(94, 48)},
      // No picture: 20 characters (200 pixels) fit the 206-pixel line.
      {0, false, L"abcdefghijklmnopqrst", POINT2(12, 12), POINT2(224, 36)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    CallMutableToolTipText(c.text, POINT2(10, 20), c.cell, nullptr, c.centred);
    XUI::CXUI_Wnd* form = Open(L"M_ToolTip");
    ASSERT_NE(form, nullptr);
    XUI::CXUI_Wnd* picture = form->GetControl(L"ToolTip_Image");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->VIsVisible(), c.cell != 0);
    if (c.cell != 0) {
      EXPECT_EQ(picture->UVInfo().Index, c.cell);
      EXPECT_EQ(picture->UVInfo().U, 4);
    }
    EXPECT_EQ(form->TextPos().x, c.textPos.x);
    EXPECT_EQ(form->TextPos().y, c.textPos.y);
    EXPECT_EQ(form->Width(), c.size.x);
    EXPECT_EQ(form->Height(), c.size.y);
    EXPECT_EQ((form->FontFlags() & XUI::FONT_CENTER) != 0, c.centred);
    EXPECT_EQ(form->Location().x, 12);
    EXPECT_EQ(form->Location().y, 22);
    EXPECT_EQ(form->GetCustomDataSize(), 0u);
  }
}

// The installation publishes the three script functions; nil ids pick the
// default forms.
TEST_F(ToolTipFormsTest, ScriptsReachTheForms) {
  InstallTooltips();
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  lwPoint2::RegisterWrapper(L);
  lwWString::RegisterWrapper(L);
  RunScriptRegistrations(L);
  const char* script =
      "CallToolTipText(0, WideString('s#CUTTOOLTIP#t'), Point2(3, 4), nil, 6, nil)\n"
      "CallMutableToolTipText(WideString('m'), Point2(1, 1), 0, nil, false)\n";
  EXPECT_EQ(luaL_dostring(L, script), 0) << lua_tostring(L, -1);
  ASSERT_NE(Open(L"TOOLTIP2"), nullptr);
  EXPECT_EQ(Open(L"TOOLTIP2")->Text(), L"st");
  EXPECT_EQ(OwnerOf(Open(L"TOOLTIP2")), 6);
  EXPECT_EQ(Open(L"TOOLTIP2")->Location().x, 3);
  ASSERT_NE(Open(L"M_ToolTip"), nullptr);
  EXPECT_EQ(luaL_dostring(L, "CloseToolTip('TOOLTIP2', 6) CloseToolTip(nil, 0)"), 0) << lua_tostring(L, -1);
  EXPECT_EQ(Open(L"TOOLTIP2"), nullptr);
  EXPECT_EQ(Open(L"M_ToolTip"), nullptr);
  lua_close(L);
}

}  // namespace

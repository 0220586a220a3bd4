/*
 * Runs the window setters through Lua and checks the result on the C++ window, through the script
 * getters, or in the log. The fixture opens one form with a child, an icon, a picture, a scroll
 * bar and a button, and hands Lua the form, the child and a null window called none. Later tests
 * place windows by projected map and model points, send emotions, set item icons and check makings
 * and gem store pages. TakeLog empties the log as it reads it, so a log comparison covers what was
 * written since the previous TakeLog.
 */
#include "client/uiscript/lwUIWnd.h"
#include "client/uiscript/tests/MakingTestSupport.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Resource_Manager_Base.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

using uiscripttest::UIScriptTest;

class PropertySettersTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    LoadLayout(R"(<XUI>
      <FORM ID="FRM_SET" X="0" Y="0" W="400" H="300">
        <FORM ID="CHILD" X="10" Y="10" W="200" H="100"/>
        <ICON ID="ICN" W="32" H="32"/>
        <IMG ID="PIC" W="32" H="32"/>
        <HSCROLL ID="SCROLL" W="60" H="10" MIN="10" MAX="110" CUR="40"><BUTTON ID="THUMB" W="10" H="10"/></HSCROLL>
        <BUTTON ID="BTN" W="20" H="20"/>
      </FORM>
    </XUI>)");
    form = Open(L"FRM_SET");
    ASSERT_NE(form, nullptr);
    child = form->GetControl(L"CHILD");
    Give("form", form);
    Give("child", child);
    Give("none", nullptr);
    // Drops anything logged while the layout was loaded, so the exact log comparisons start from
    // an empty log.
    TakeLog();
  }
  XUI::CXUI_Wnd* form = nullptr;
  XUI::CXUI_Wnd* child = nullptr;
};

TEST_F(PropertySettersTest, RotationsAboveAFullTurnComeDown) {
  // Full turns come off only while the angle is above 360: 725 becomes 5, 720 stops at 360, and
  // 360 and -30 stay. The order of the cases matters: infinity and NaN are refused, so the last
  // two still read the 0.5 set just before them.
  const std::pair<const char*, float> cases[] = {{"725", 5.0f}, {"360", 360.0f}, {"-30", -30.0f}, {"720", 360.0f},
                                                 {"360.5", 0.5f}, {"1/0", 0.5f}, {"0/0", 0.5f}};
  for (const auto& c : cases) {
    RunScript(std::string("child:SetRotationDeg(") + c.first + ")");
    EXPECT_EQ(child->RotationDeg(), c.second) << c.first;
  }
}

TEST_F(PropertySettersTest, AScaledWindowCentresInItsParent) {
  // The child shrinks from 200x100 to 100x50 inside the 400x300 form: (300 - 50) / 2 is the
  // expected y of 125, and the expected x is one more than (400 - 100) / 2 = 150.
  RunScript("child:SetSizeScale(0.5, true)");
  EXPECT_EQ(child->Location().x, 151);
  EXPECT_EQ(child->Location().y, 125);
  EXPECT_EQ(child->Scale(), 0.5f);
  // With false as the second argument only the scale changes, so the child keeps x = 151.
  RunScript("child:SetSizeScale(2, false) form:SetSizeScale(0.25, true)");
  EXPECT_EQ(child->Location().x, 151);
  EXPECT_TRUE(Is("child:GetSizeScale() == 2 and form:GetScale() == 0.25"));
}

TEST_F(PropertySettersTest, PlainSettersStoreTheirValue) {
  RunScript("child:SetLocation(Point2(5, 6)) child:SetSize(Point2(70, 80)) child:SetPriority(9) "
            "child:SetAlignX(50) child:SetAlpha(0.5) child:SetMaxAlpha(0.25) child:SetScaleCenter(Point2F(0.5, 1)) "
            "child:SetRotationCenter(Point2F(1, 0.5)) child:SetGrayScale(true) child:SetImgSize(Point2(16, 8)) "
            "child:SetOwnerGuid(GUID('00000000-0000-0000-0000-000000000001')) child:SetOwnerState(-2) "
            "child:Visible(false) child:SetEnable(false) child:SetCanDrag(true) child:SetModal(true)");
  EXPECT_TRUE(Is("child:GetLocation():GetX() == 5 and child:GetWidth() == 70 and child:GetAlignX() == 50 and "
                 "child:GetAlpha() == 0.5 and child:GetMaxAlpha() == 0.25 and child:GetScaleCenter():GetY() == 1 and "
                 "child:GetRotationCenter():GetX() == 1 and child:IsGrayScale() and child:GetImgSize():GetY() == 8 and "
                 "child:GetOwnerState() == -2 and not child:IsVisible() and not child:GetEnable() and "
                 "child:GetCanDrag() and child:GetPriority()"));
  EXPECT_TRUE(child->IsModal());
  EXPECT_EQ(child->OwnerGuid().str(), L"00000000-0000-0000-0000-000000000001");
  // Fractions are cut towards zero, not rounded or floored: 7.9 becomes 7 and -2.5 becomes -2.
  RunScript("child:SetLocation3(Point3(7.9, -2.5, 3.2))");
  EXPECT_EQ(child->Location().x, 7);
  EXPECT_EQ(child->Location().y, -2);
  EXPECT_EQ(child->Location().z, 3);
  // SetColor answers whether the colour changed, so the same value gives false the second time.
  // 4294901760 is 0xFFFF0000, too large for a signed 32-bit integer.
  EXPECT_TRUE(Is("child:SetColor(4294901760) and not child:SetColor(4294901760)"));
  RunScript("none:SetLocation(Point2(1, 1)) none:SetImgSize(Point2(1, 1)) none:UpWheal() btn = form:GetControl('BTN') "
            "btn:RemoveInfoUI() form:RemoveInfoUI()");
  // The whole log is compared, so number, order and wording of the messages are fixed. A tag need
  // not name the method called: [GetLocation] appears although this script line calls no
  // GetLocation. The two RemoveInfoUI calls produce one message between them.
  EXPECT_EQ(TakeLog(), "[SetLocation] Can't find self\n[GetLocation] Can't find self\n[GetControl] self is NULL\n"
                       "[RemoveInfoUI] Can't find self\n");
}

TEST_F(PropertySettersTest, CellsIconsAndScrollBars) {
  // The two numbers given to SetMaxUVIndex are multiplied: 4 by 2 gives 8 cells.
  RunScript("form:SetUVIndex(3) form:SetMaxUVIndex(4, 2)");
  EXPECT_TRUE(Is("form:GetMaxUVIndex() == 8 and form:GetUVIndex() == 3"));
  // SetIconKey replaces the key and leaves the resource number at 3400. On the form, which is no
  // icon, the call has no effect on ICN.
  RunScript("local icon = form:GetControl('ICN') icon:SetIconKeyAndResNo(12, 3400) icon:SetIconKey(13) "
            "icon:SetStaticIcon(true) form:SetIconKey(99)");
  const auto* icon = static_cast<XUI::CXUI_Icon*>(form->GetControl(L"ICN"));
  const uint32_t key = icon->IconInfo().key;
  const int32_t resourceNo = icon->IconInfo().icon;
  EXPECT_EQ(key, 13u);
  EXPECT_EQ(resourceNo, 3400);
  EXPECT_TRUE(icon->IsStaticIcon());
  // The range is 10 to 110. Values outside it are refused and not clamped, so 500 and 9 both leave
  // the position at 70.
  RunScript("local s = form:GetControl('SCROLL') s:SetScrollCur(70) s:SetScrollCur(500) s:SetScrollCur(9)");
  EXPECT_TRUE(Is("form:GetControl('SCROLL'):GetScrollCur() == 70"));
}

TEST_F(PropertySettersTest, ScriptsAndChildren) {
  RunScript("clicked = 0 child:RegistScript('ON_L_BTN_UP', 'clicked = clicked + 1') child:RegistScript(nil, 'x')");
  child->FireEvent(XUI::ON_L_BTN_UP);
  EXPECT_TRUE(Is("clicked == 1"));
  // The left and top edges belong to the window, the right and bottom ones do not: x runs from 10
  // to 209 and y from 10 to 109.
  EXPECT_TRUE(Is("child:PtInUI(Point2(10, 10)) and child:PtInUI(Point2(209, 109)) and "
                 "not child:PtInUI(Point2(210, 50)) and not child:PtInUI(Point2(50, 110)) and not none:PtInUI(Point2(0, 0))"));
  // The Lua handle outlives the button: once the controls are removed it turns nil-like, which
  // IsNil reports.
  RunScript("kept = form:GetControl('BTN') form:RemoveAllControls()");
  EXPECT_TRUE(Is("form:GetContCount() == 0 and kept:IsNil()"));
}

TEST_F(PropertySettersTest, FormsPinnedToAMapNode) {
  RunScript("form:SetLocationByWorldNode('gate', Point2(10, 20))");
  EXPECT_EQ(TakeLog(), "[SetLocationByWorldNode] Can't find self\n") << "no map";
  script_.hasMap = true;
  XUI::Globals().screenSize = POINT2(1024, 768);
  // The point is a fraction of the screen, with y counted from the bottom: x = 0.5 * 1024 + 10 =
  // 522 and y = (1 - 0.75) * 768 + 20 = 212.
  script_.mapNode = {UIScreenPoint::Shown, 0.5f, 0.75f};
  RunScript("form:SetLocationByWorldNode('gate', Point2(10, 20)) form:GetControl('BTN'):SetLocationByWorldNode('gate', Point2(0, 0))");
  EXPECT_EQ(form->Location().x, 522);
  EXPECT_EQ(form->Location().y, 212);
  EXPECT_EQ(TakeLog(), "[SetLocationByWorldNode] Can't find self\n") << "not a form";
  // A node that cannot be found leaves the form open; a node that exists but is hidden closes it.
  script_.mapNode = {UIScreenPoint::Missing, 0.0f, 0.0f};
  RunScript("form:SetLocationByWorldNode('nowhere', Point2(0, 0))");
  EXPECT_FALSE(form->IsClosed());
  script_.mapNode = {UIScreenPoint::Hidden, 0.0f, 0.0f};
  RunScript("form:SetLocationByWorldNode('gate', Point2(0, 0))");
  EXPECT_TRUE(form->IsClosed());
}

TEST_F(PropertySettersTest, WindowsPinnedToThePlayersModel) {
  script_.actorNode = {UIScreenPoint::Shown, 0.5f, 0.5f};
  RunScript("child:SetLocationToMyActor(Point2(3, 4), 'head')");
  EXPECT_EQ(child->Location().x, 10) << "no map";
  script_.hasMap = true;
  RunScript("child:SetLocationToMyActor(Point2(3, 4), 'head')");
  // 0.5 * 800 + 3 and 0.5 * 600 + 4. The expected values rest on an 800x600 screen that this test
  // does not set, so the 1024x768 of the map node test must not carry over.
  EXPECT_EQ(child->Location().x, 403);
  EXPECT_EQ(child->Location().y, 304);
  script_.actorNode = {UIScreenPoint::Hidden, 0.0f, 0.0f};
  RunScript("child:SetLocationToMyActor(Point2(0, 0), 'head')");
  EXPECT_EQ(child->Location().x, 403);
  // Two lookups for three calls: without a map the model's node is not even asked for.
  EXPECT_EQ(script_.nodes, (std::vector<std::string>{"head", "head"}));
}

TEST_F(PropertySettersTest, EmotionsAreSentWhenThePlayerMayPlayThem) {
  script_.emotions = {5};
  script_.actorPosition = NiPoint3(1, 2, 30);
  RunScript("SendEmotion(5) SendEmotion(6)");
  ASSERT_EQ(script_.sent.size(), 1u);
  // The emotion number 5 is followed by three little-endian floats: 1.0, 2.0 and 5.0. The first
  // two are the actor's x and y; the third differs from its z of 30, so the height is not sent as
  // it stands. Emotion 6 is not in the player's list and adds no packet.
  EXPECT_EQ(script_.sent[0], vtest::HexBytes("43 4A 01 05 00 00 00 00 00 80 3F 00 00 00 40 00 00 A0 40"));
  script_.player = nullptr;
  RunScript("SendEmotion(5)");
  EXPECT_EQ(script_.sent.size(), 1u);
}

TEST_F(PropertySettersTest, ItemIconsOnImageWindows) {
  XUI::ResourceHandle texture = XUI::Globals().resourceManager->GetResource(L"../Data/6_UI/White.dds");
  ASSERT_NE(texture, 0u);
  script_.icons[9] = {texture, XUI::SUVInfo(2, 3, 1)};
  RunScript("pic = form:GetControl('PIC') SetSimpleItemIcon(pic, 9)");
  XUI::CXUI_Wnd* picture = form->GetControl(L"PIC");
  EXPECT_EQ(picture->Image(), texture);
  EXPECT_EQ(picture->UVInfo().V, 3);
  EXPECT_EQ(picture->ImgSize().x, 80);
  EXPECT_EQ(picture->ImgSize().y, 120);
  // Number 0 takes the image off, and number 10, which has no icon entry, puts nothing back. The
  // four calls log just two messages, which run together because neither ends in a newline.
  RunScript("SetSimpleItemIcon(pic, 0) SetSimpleItemIcon(none, 9) SetSimpleItemIcon(pic, 10) SetSimpleItemIcon(form, 9)");
  EXPECT_EQ(picture->Image(), 0u);
  EXPECT_EQ(TakeLog(), "RewardItemIcon is NULLIs Texture is NULL");
}

TEST_F(PropertySettersTest, MakingChecksAndGemStorePages) {
  // Making 1 needs 2 of item 700; the bag holds 8: four makings.
  uiscripttest::InstallMakings({{1, {{700, 2}}}});
  uiscripttest::DefineStackingItems({700});
  script_.player = &player_;
  uiscripttest::PutBagItem(player_, 700, 8, 3, 0);
  // PreCheckItemMaking takes the making and the number wanted; the fourth making uses up the bag
  // exactly and is still allowed.
  EXPECT_TRUE(Is("PreCheckItemMaking(1, 3) and PreCheckItemMaking(1, 4) and not PreCheckItemMaking(1, 5)"));
  uiscripttest::ClearItemTables();
  RunScript("OnClickGemStoreBeginPage(form) OnClickGemStorePage(form) SetGemStoreItemTree(3, 4) ItemTreeClear()");
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"GemStorePage 0 button", "GemStorePage 4 button",
                                                     "SetGemStoreItemTree 3 4", "ItemTreeClear"}));
  // The pair is ordered: swapping the two numbers changes the answer.
  EXPECT_TRUE(Is("IsGemStoreItemTree(1, 2) and not IsGemStoreItemTree(2, 1)"));
}

}  // namespace

namespace {

// The state is clamped to 0..3 and names the colour table's entry; the
// table's getter reads entry state - 1. An ARGB value above 0x7FFFFFFF
// keeps its top bits; a window that is no button takes nothing.
TEST_F(PropertySettersTest, AButtonsTextColourIsSetForAClampedState) {
  auto* button = static_cast<XUI::CXUI_Button*>(form->GetControl(L"BTN"));
  ASSERT_NE(button, nullptr);
  Give("btn", button);
  // In hexadecimal the colours are 0xFFFF0000, 0x000000FF and 0x0000FF00.
  RunScript("btn:SetButtonTextColor(2, 4294901760) btn:SetButtonTextColor(9, 255) btn:SetButtonTextColor(-4, 65280)");
  EXPECT_EQ(button->TextColor(3), 0xFFFF0000u) << "entry 2";
  EXPECT_EQ(button->TextColor(4), 0x000000FFu) << "state 9 sets entry 3";
  EXPECT_EQ(button->TextColor(1), 0x0000FF00u) << "state -4 sets entry 0";
  // Numbers with no 64-bit integer value give colour 0 instead of an undefined conversion, and
  // they overwrite what the entry held before.
  RunScript("btn:SetButtonTextColor(0, 0/0) btn:SetButtonTextColor(1, 1e300) btn:SetButtonTextColor(3, -1)");
  EXPECT_EQ(button->TextColor(1), 0u) << "NaN";
  EXPECT_EQ(button->TextColor(2), 0u) << "beyond 64 bits";
  EXPECT_EQ(button->TextColor(4), 0xFFFFFFFFu) << "-1 keeps its bits";
  RunScript("child:SetButtonTextColor(1, 1)");
  // Called directly, the button has a wider range than the script's 0 to 3: entry 5 is accepted
  // and read back as state 6, while entry 6 is refused.
  EXPECT_FALSE(button->SetTextColor(6, 1));
  EXPECT_TRUE(button->SetTextColor(5, 7));
  EXPECT_EQ(button->TextColor(6), 7u);
}

}  // namespace

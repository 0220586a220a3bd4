/*
 * Runs Lua snippets against a small XUI layout and checks what the window functions change, return
 * or log. SetUp opens FRM_ART, hands it to the script as form, hands over an empty window as none,
 * and clears the log so that a test can compare exact lines. Some tests also set fields of script_
 * that the called functions consult, such as the key settings or the developer switch, and read
 * back what arrived there.
 */
#include "client/uiscript/lwUIWnd.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "testing/Fixture.h"
#include "xui/widgets/CXUI_Button.h"

namespace {

using uiscripttest::UIScriptTest;

class ImagesAndProgramTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    LoadLayout(R"(<XUI>
      <FORM ID="FRM_ART" W="100" H="100" U="4" V="2" UV_INDEX="3" IMG_W="64" IMG_H="32">
        <ANI_BAR ID="BAR" W="50" H="10"/>
        <BUTTON ID="BTN" W="20" H="20" BTN_IMG_W="16" BTN_IMG_H="8"/>
        <ICON ID="ICN" W="32" H="32" ICON_GRP="7" ICON_KEY="13" ICON_STATIC="1"/>
      </FORM>
      <CURSOR ID="CURSOR" W="32" H="32"/>
    </XUI>)");
    form = Open(L"FRM_ART");
    ASSERT_NE(form, nullptr);
    Give("form", form);
    Give("none", nullptr);
    TakeLog();
  }
  XUI::CXUI_Wnd* form = nullptr;
};

TEST_F(ImagesAndProgramTest, ImagesChangeOnTheirKindOfWindow) {
  RunScript("form:ChangeImage('../Data/6_UI/White.dds', true)");
  EXPECT_EQ(TakeLog(), "[ChangeImage] Not AniBar ImgPath=../Data/6_UI/White.dds\n");
  EXPECT_TRUE(form->ImgName().empty());
  RunScript("form:GetControl('BAR'):ChangeImage('../Data/6_UI/White.dds', false)");
  EXPECT_EQ(form->GetControl(L"BAR")->ImgName(), L"../Data/6_UI/White.dds");
  EXPECT_TRUE(Is("TextOf(form:GetControl('BAR'):GetDefaultImgName()) == '../Data/6_UI/White.dds'"));
  // A nil path on a valid window adds no line, so the log holds just the complaint about the empty
  // window.
  RunScript("form:ChangeImage(nil, false) none:ChangeImage('x.dds', false)");
  EXPECT_EQ(TakeLog(), "[ChangeImage] Can't find self ImgPath = x.dds\n");
}

TEST_F(ImagesAndProgramTest, ButtonImagesKeepTheirSizeUnlessOneIsGiven) {
  auto* button = static_cast<XUI::CXUI_Button*>(form->GetControl(L"BTN"));
  const POINT2 before = button->ButtonImageSize();
  // Zero for width or height keeps the present one; the image itself is still loaded, hence the
  // non-zero handle.
  RunScript("form:GetControl('BTN'):ButtonChangeImage('../Data/6_UI/White.dds', 0, 0)");
  EXPECT_EQ(button->ButtonImageSize().x, before.x);
  EXPECT_EQ(button->ButtonImageSize().y, before.y);
  EXPECT_NE(button->ButtonImage(), 0u);
  RunScript("form:GetControl('BTN'):ButtonChangeImage('../Data/6_UI/White.dds', 24, 0)");
  EXPECT_EQ(button->ButtonImageSize().x, 24);
  RunScript("form:ButtonChangeImage('y.dds', 1, 1)");
  const std::string log = TakeLog();
  EXPECT_NE(log.find("[ButtonChangeImage] Can't find self ID = y.dds\n"), std::string::npos);
  // The log was not taken between the calls, so it covers the two on BTN and the one on the form:
  // 1 + 1 + 1 = 3. Searching from at + 1 steps past the match just counted.
  size_t asserts = 0;
  for (size_t at = log.find("[ASSERT](lwUIWnd::ButtonChangeImage-"); at != std::string::npos;
       at = log.find("[ASSERT](lwUIWnd::ButtonChangeImage-", at + 1)) {
    ++asserts;
  }
  EXPECT_EQ(asserts, 3u) << "every call asserts";
}

TEST_F(ImagesAndProgramTest, CellsAndIconSlots) {
  // The cell count is U times V, here 4 * 2 = 8.
  EXPECT_TRUE(Is("form:GetMaxUVIndex() == 8 and form:GetUVIndex() == 3 and form:GetImgSize():GetX() == 64"));
  // An index past the last cell is stored as given, neither clamped to 7 nor wrapped.
  RunScript("form:SetUVIndex(12)");
  EXPECT_TRUE(Is("form:GetUVIndex() == 12 and form:GetMaxUVIndex() == 8"));
  EXPECT_TRUE(Is("form:GetControl('ICN'):IsIcon() and form:GetControl('ICN'):IconGrp() == 7 and "
                 "form:GetControl('ICN'):IconKey() == 13 and form:GetControl('ICN'):IsStaticIcon()"));
  EXPECT_TRUE(Is("not form:IsIcon() and form:IconGrp() == 0 and form:IconKey() == 0 and not form:IsStaticIcon()"));
  EXPECT_TRUE(Is("none:GetUVIndex() == 0 and none:GetMaxUVIndex() == 0 and not none:IsGrayScale()"));
}

TEST_F(ImagesAndProgramTest, TheCursorStateIsTheSameFromEveryWindow) {
  EXPECT_TRUE(Is("none:GetCursorState() == 0"));
  ASSERT_NE(Open(L"CURSOR"), nullptr);
  RunScript("form:SetCursorState(3)");
  EXPECT_TRUE(Is("none:GetCursorState() == 3 and form:GetControl('BTN'):GetCursorState() == 3"));
  RunScript("form:CursorToThis() form:SetCursorState(0)");
}

TEST_F(ImagesAndProgramTest, KeyNamesComeFromTheBoundKeysText) {
  // 30 leads to T420030; a text of 0, an empty text and key 8, which has no setting, give an empty
  // string.
  script_.keySettings = {{5, L"30"}, {6, L"0"}, {7, L""}};
  EXPECT_TRUE(Is("TextOf(GetUKeynoToKeyStr(5)) == 'T420030'"));
  EXPECT_TRUE(Is("TextOf(GetUKeynoToKeyStr(6)) == '' and TextOf(GetUKeynoToKeyStr(7)) == '' and "
                 "TextOf(GetUKeynoToKeyStr(8)) == ''"));
}

TEST_F(ImagesAndProgramTest, ScriptPacketsReachTheQueueOnlyInADeveloperBuild) {
  RunScript("local p = NewPacket(16503) AddTestPacket(p)");
  EXPECT_TRUE(script_.received.empty());
  EXPECT_NE(TakeLog().find("[AddTestPacket] refused"), std::string::npos);
  script_.testPackets = true;
  // 16503 is 0x4077, so the packet starts with 77 40, low byte first, and the pushed byte follows.
  // The deleted packet is refused even in a developer build, which leaves one entry.
  RunScript("local p = NewPacket(16503) p:PushByte(9) AddTestPacket(p) "
            "local gone = NewPacket(1) DeletePacket(gone) AddTestPacket(gone)");
  ASSERT_EQ(script_.received.size(), 1u);
  EXPECT_EQ(script_.received[0], vtest::HexBytes("77 40 09"));
  EXPECT_NE(TakeLog().find("[AddTestPacket] refused: the packet holds no stream"), std::string::npos);
  RunScript("ExitApp()");
  EXPECT_EQ(script_.quits, 1);
}

}  // namespace

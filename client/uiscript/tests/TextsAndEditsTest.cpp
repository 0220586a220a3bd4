/*
 * Drives the script calls for static texts, font values, edits, typing history, typing effects and
 * chat filters, then checks the outcome from both sides. SetUp loads one form and keeps it as C++
 * pointers and as script globals, so a change made by script can be read from the widget itself.
 * The service double script_ supplies the history and typist answers and records the steps that
 * reach it. Calls on a null window are checked through their default answers and their log lines.
 */
#include "client/uiscript/lwUIWnd.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

using uiscripttest::UIScriptTest;

class TextsAndEditsTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    LoadLayout(R"(<XUI>
      <FORM ID="FRM_TEXT" W="300" H="200" FONT="Font_Text" T_X="4" T_Y="6">
        <EDIT ID="EDIT" W="200" H="20" FONT="Font_Text"/>
        <EDIT ID="OTHER" W="200" H="20" FONT="Font_Text"/>
        <BUTTON ID="BTN" W="20" H="20"/>
        <STATIC_FORM ID="STATIC" W="20" H="20" STATIC_NUM="7"/>
      </FORM>
    </XUI>)");
    form = Open(L"FRM_TEXT");
    ASSERT_NE(form, nullptr);
    edit = dynamic_cast<XUI::CXUI_Edit*>(form->GetControl(L"EDIT"));
    ASSERT_NE(edit, nullptr);
    Give("form", form);
    Give("none", nullptr);
    RunScript("edit = form:GetControl('EDIT') other = form:GetControl('OTHER') btn = form:GetControl('BTN')");
    // Drops the lines logged during the setup, so a test's first TakeLog holds its own calls
    // alone.
    TakeLog();
  }
  XUI::CXUI_Wnd* form = nullptr;
  XUI::CXUI_Edit* edit = nullptr;
};

TEST_F(TextsAndEditsTest, StaticTextsAndTheirPlace) {
  EXPECT_TRUE(Is("form:SetStaticText('Hello') and TextOf(form:GetStaticText()) == 'Hello'"));
  // A nil text is refused and the earlier text stays.
  EXPECT_TRUE(Is("not form:SetStaticText(nil) and TextOf(form:GetStaticText()) == 'Hello'"));
  EXPECT_TRUE(Is("form:GetTextSize():GetX() > 20 and form:GetTextSize():GetY() > 8"));
  EXPECT_TRUE(Is("form:GetTextPos():GetX() == 4 and form:GetTextPos():GetY() == 6"));
  EXPECT_TRUE(Is("not none:SetStaticText('lost') and TextOf(none:GetStaticText()) == ''"));
  EXPECT_TRUE(Is("none:GetTextSize():GetX() == 0"));
  const std::string log = TakeLog();
  EXPECT_NE(log.find("[SetStaticText] Can't find self text = lost\n"), std::string::npos);
  EXPECT_NE(log.find("[GetStaticText] Can't find self\n"), std::string::npos);
  EXPECT_TRUE(Is("form:GetControl('STATIC'):GetStaticNum() == 7 and form:GetStaticNum() == 0"));
  RunScript("form:GetControl('STATIC'):SetStaticNum(3)");
  EXPECT_TRUE(Is("form:GetControl('STATIC'):GetStaticNum() == 3"));
}

TEST_F(TextsAndEditsTest, FontColoursAndFlags) {
  // The script passes red, green, blue, alpha, but the stored colour has alpha in its top byte:
  // 128 becomes 0x80 and red 255 becomes 0xFF, which gives 0x80FF0000.
  RunScript("form:SetFontColorRGBA(255, 0, 0, 128)");
  EXPECT_EQ(form->FontColor(), 0x80FF0000u);
  // 4278255360 is 0xFF00FF00, so this call takes the colour already packed.
  RunScript("form:SetFontColor(4278255360) form:SetFontFlag(17)");
  EXPECT_EQ(form->FontColor(), 0xFF00FF00u);
  EXPECT_TRUE(Is("form:GetFontFlag() == 17 and none:GetFontFlag() == 0"));
}

// Setting an edit's text answers false, whether or not it took the text.
TEST_F(TextsAndEditsTest, EditsTakeTheTextAndAnswerFalse) {
  EXPECT_TRUE(Is("not edit:SetEditText('typed') and TextOf(edit:GetEditText()) == 'typed'"));
  EXPECT_TRUE(Is("not edit:SetEditTextW(WideString('wide')) and TextOf(edit:GetEditText()) == 'wide'"));
  // Puts 'typed' back after 'wide'; the nil refused below must leave it there for the later check
  // of the plain text.
  RunScript("edit:SetEditText('typed')");
  EXPECT_TRUE(Is("not btn:SetEditText('x') and not edit:SetEditText(nil) and TextOf(btn:GetEditText()) == ''"));
  EXPECT_TRUE(Is("edit:SetEditLimitLength(12) and edit:GetEditLimitLength() == 12"));
  EXPECT_TRUE(Is("not btn:SetEditLimitLength(12) and not edit:SetEditLimitLength(-1) and edit:GetEditLimitLength() == 12"));
  EXPECT_TRUE(Is("TextOf(edit:GetEditText_TextBlockApplied():GetNormalText()) == 'typed'"));
  EXPECT_TRUE(Is("not none:SetEditText('z')"));
  EXPECT_NE(TakeLog().find("[SetEditFocus] Can't find self Text = z\n"), std::string::npos);
}

TEST_F(TextsAndEditsTest, TheTypingHistoryStepsOnlyTheFocusedEdit) {
  script_.history = L"older line";
  // No edit has been given the focus yet, so neither the step nor the reset may reach the
  // services, and the text stays 'mine'.
  RunScript("edit:SetEditText('mine') edit:ExploreTypingHistory(true) edit:ResetTypingHistory()");
  EXPECT_EQ(edit->EditText(), L"mine");
  EXPECT_TRUE(script_.historySteps.empty());
  EXPECT_EQ(script_.historyResets, 0);
  // The edit takes the focus even though the argument is false.
  ASSERT_TRUE(Is("edit:SetEditFocus(false)"));
  EXPECT_TRUE(Is("edit:IsEditFocus() and edit:IsFocus() and not btn:IsEditFocus() and not other:IsEditFocus()"));
  // The step of the unfocused edit is dropped, so one entry, true for older, is recorded.
  RunScript("edit:ExploreTypingHistory(true) other:ExploreTypingHistory(false)");
  EXPECT_EQ(edit->EditText(), L"older line");
  EXPECT_EQ(script_.historySteps, std::vector<bool>{true});
  script_.history.clear();
  // An empty history line still replaces the text, leaving the edit blank.
  RunScript("edit:ExploreTypingHistory(false) edit:ResetTypingHistory()");
  EXPECT_EQ(edit->EditText(), L"");
  EXPECT_EQ(script_.historyResets, 1);
}

TEST_F(TextsAndEditsTest, TypistsAndChatFilters) {
  // An entry of false makes the form a typist still at work. The button has no entry and so also
  // reads as not finished.
  script_.typists[form] = false;
  EXPECT_TRUE(Is("not form:IsFinishedTextDraw() and not btn:IsFinishedTextDraw()"));
  RunScript("form:SkipTDrawInterval()");
  EXPECT_TRUE(Is("form:IsFinishedTextDraw()"));
  // The later 3 and 0 are refused, so the types stay at 2 and 1.
  RunScript("SetBadWordFilterProcessType(2) SetBlockNickFilterProcessType(1) SetBadWordFilterProcessType(3) "
            "SetBlockNickFilterProcessType(0)");
  EXPECT_TRUE(Is("GetBadWordFilterProcessType() == 2 and GetBlockNickFilterProcessType() == 1"));
}

}  // namespace

/*
 * Runs the script calls that open message boxes against a small layout and looks up the boxes they
 * leave in the window manager. A call picks its layout form, names the new window after it, with
 * the type number added for the yes/no boxes, and hangs the packet or number on the window as
 * custom data for the buttons to use later. The checks read that data back byte by byte, along
 * with the texts and positions the call worked out. The window manager is one shared instance, so
 * the boxes a test opens are released before the base fixture is torn down.
 */
#include <string>
#include <vector>

#include "client/ui/Qd2DString.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

using uiscripttest::UIScriptTest;

XUI::CXUI_Manager& Manager() { return XUI::CXUI_Manager::Instance(); }

class MessageBoxesTest : public UIScriptTest {
 protected:
  // The two button texts are set before any box opens because the boxes take their captions from
  // the text table. The numbers 96 and 97 are also passed directly by the held trigger test.
  void SetUp() override {
    UIScriptTest::SetUp();
    texts_.SetText(96, L"Yes");
    texts_.SetText(97, L"No");
    LoadLayout(R"(<XUI>
      <MSG_BOX ID="OK_CANCEL_BOX" W="200" H="108">
        <FORM ID="FRM_MESSAGE" W="200" H="80" FONT="Font_Text" T_X="7" T_Y="1"/>
        <BUTTON ID="BTN_OK" W="40" H="20"/><BUTTON ID="BTN_CANCEL" W="40" H="20"/>
      </MSG_BOX>
      <MSG_BOX ID="OK_CANCEL_BOX_CLOSE" W="200" H="108"><BUTTON ID="BTN_OK" W="40" H="20"/></MSG_BOX>
      <FORM ID="SFRM_COMMON_EDIT" W="200" H="100">
        <FORM ID="FRM_MESSAGE" W="200" H="40" FONT="Font_Text"/>
        <EDIT ID="EDT_CHARNAME" W="100" H="20" FONT="Font_Text"/>
        <FORM ID="IMG_LINE1" X="3" W="100" H="1"/><FORM ID="IMG_LINE2" X="4" W="100" H="1"/>
      </FORM>
    </XUI>)");
    TakeLog();
  }
  void TearDown() override {
    // The manager outlives the test, so a box left open here would still be found by name in the
    // next test.
    Manager().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  // Gives a window's custom data as raw bytes, which lets a test compare a packet or an integer in
  // its exact stored order.
  static std::vector<uint8_t> DataOf(const XUI::CXUI_Wnd* window) {
    std::vector<uint8_t> data;
    window->GetCustomDataVector(data);
    return data;
  }
};

TEST_F(MessageBoxesTest, YesNoBoxIsNamedByTypeAndCarriesThePacket) {
  RunScript("local p = NewPacket(13110) p:PushInt(5) CallCommonMsgYesNoBox('Sure?', p, true, 27, nil, true)");
  auto* box = dynamic_cast<XUI::CXUI_MsgBox*>(Manager().FindActive(L"OK_CANCEL_BOX_27"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Record().kind, 27);
  // No owner is given by this script call, so the record holds a default GUID.
  EXPECT_EQ(box->Record().owner, Kt::GUID());
  // The packet number comes first, low byte first: 13110 is 0x3336, stored as 0x36 0x33. The
  // pushed 5 follows as a four-byte integer.
  EXPECT_EQ(DataOf(box), (std::vector<uint8_t>{0x36, 0x33, 0x05, 0x00, 0x00, 0x00}));
  const XUI::CXUI_Wnd* message = box->GetControl(L"FRM_MESSAGE");
  EXPECT_EQ(message->Text(), L"Sure?");
  const int32_t height = Qd2DString::CalcTextSize(message->StyleText(), -1, false).y;
  EXPECT_GT(height, 0);
  EXPECT_EQ(message->TextPos().x, 7);
  // The text is centred on the height of the whole box, 108, and not on the message form's own 80.
  // A text 16 high would start at (108 - 16) / 2 = 46. The layout's T_Y of 1 is replaced, while
  // its T_X of 7 stays.
  EXPECT_EQ(message->TextPos().y, (108 - height) / 2);
  EXPECT_EQ(box->GetControl(L"BTN_OK")->Text(), L"Yes");
  EXPECT_EQ(box->GetControl(L"BTN_CANCEL")->Text(), L"No");
  // The nil given as cancel data leaves the cancel button with no bytes at all.
  EXPECT_EQ(DataOf(box->GetControl(L"BTN_CANCEL")).size(), 0u);

  // The last argument chooses the layout: false takes OK_CANCEL_BOX_CLOSE, which has just the one
  // button. The type number is added to that name in the same way.
  RunScript("CallCommonMsgYesNoBox('Plain', NewPacket(1), false, 27, 'back', false)");
  ASSERT_NE(Manager().FindActive(L"OK_CANCEL_BOX_CLOSE_27"), nullptr);
  EXPECT_EQ(Manager().FindActive(L"OK_CANCEL_BOX_CLOSE_27")->GetControl(L"BTN_OK")->Text(), L"Yes");
}

// A modal box is activated anew each time: the window manager lets a
// second one of the name stand beside the first, each with its own packet.
TEST_F(MessageBoxesTest, ASecondModalBoxOfTheTypeStandsBesideTheFirst) {
  RunScript("CallCommonMsgYesNoBox('one', NewPacket(1), true, 5, 'undo', true)");
  XUI::CXUI_Wnd* first = Manager().FindActive(L"OK_CANCEL_BOX_5");
  ASSERT_NE(first, nullptr);
  std::wstring cancelData;
  first->GetControl(L"BTN_CANCEL")->GetCustomDataAsStr(cancelData);
  EXPECT_EQ(cancelData, L"undo");
  RunScript("CallCommonMsgYesNoBox('two', NewPacket(2), true, 5, nil, true)");
  EXPECT_FALSE(first->IsClosed());
  EXPECT_EQ(first->GetControl(L"FRM_MESSAGE")->Text(), L"one");
  std::vector<std::wstring> texts;
  // Looking up by name gives a single window, so the list of active windows is walked to see both
  // boxes of the same name. Closed windows may still be on the list and are skipped.
  for (const XUI::CXUI_Wnd* window : Manager().GetActiveList()) {
    if (window->ID() == L"OK_CANCEL_BOX_5" && !window->IsClosed()) {
      texts.push_back(window->GetControl(L"FRM_MESSAGE")->Text());
    }
  }
  // Sorted so that the check does not depend on the order in which the manager keeps its windows.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"one", L"two"}));
  // One that is not modal stands once per name: asked again, the same box
  // stays open with the new text.
  RunScript("CallCommonMsgYesNoBox('three', NewPacket(3), false, 7, nil, true)");
  XUI::CXUI_Wnd* plain = Manager().FindActive(L"OK_CANCEL_BOX_7");
  ASSERT_NE(plain, nullptr);
  RunScript("CallCommonMsgYesNoBox('four', NewPacket(4), false, 7, nil, true)");
  // The pointer must be the same one as before: the second call reuses the window and replaces its
  // text, where a modal call would have made another.
  EXPECT_EQ(Manager().FindOpen(L"OK_CANCEL_BOX_7"), plain);
  EXPECT_EQ(plain->GetControl(L"FRM_MESSAGE")->Text(), L"four");
  // A nil text opens nothing.
  RunScript("CallCommonMsgYesNoBox(nil, NewPacket(2), true, 6, nil, true)");
  EXPECT_EQ(Manager().FindActive(L"OK_CANCEL_BOX_6"), nullptr);
}

TEST_F(MessageBoxesTest, PlainMessageBoxUsesOnlyItsText) {
  RunScript("CallMessageBox(WideString('Hello'), WideString(''), 0)");
  // This box carries no type number, so it is found under the bare layout name.
  const auto* box = dynamic_cast<XUI::CXUI_MsgBox*>(Manager().FindActive(L"OK_CANCEL_BOX"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetControl(L"FRM_MESSAGE")->Text(), L"Hello");
  // Leaving out the later arguments is a script error, not a box with defaults.
  EXPECT_NE(ErrorOf("CallMessageBox(WideString('x'))").find("no class at first argument. (forgot ':' expression ?)"),
            std::string::npos);
}

TEST_F(MessageBoxesTest, InputBoxFocusesAnEmptyLimitedEdit) {
  // A limit of 0 characters opens no box, although the text and the other arguments are the same
  // as in the call below that does.
  RunScript("CallInputBox(WideString('Name?'), 5, false, 0)");
  EXPECT_EQ(Manager().FindActive(L"SFRM_COMMON_EDIT"), nullptr);
  RunScript("CallInputBox(WideString('Name?'), 5, false, 12)");
  XUI::CXUI_Wnd* box = Manager().FindActive(L"SFRM_COMMON_EDIT");
  ASSERT_NE(box, nullptr);
  // The second argument is kept on the box as a four-byte integer, low byte first.
  EXPECT_EQ(DataOf(box), (std::vector<uint8_t>{5, 0, 0, 0}));
  auto* edit = dynamic_cast<XUI::CXUI_Edit*>(box->GetControl(L"EDT_CHARNAME"));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->Limit(), 12);
  EXPECT_EQ(Manager().FocusedEdit(), edit);
  EXPECT_TRUE(edit->Text().empty());
  const XUI::CXUI_Wnd* message = box->GetControl(L"FRM_MESSAGE");
  EXPECT_EQ(message->Text(), L"Name?");
  // The two lines are placed under the message by its measured height plus 2. A text 16 high gives
  // 18, so the lines stand at 18 + 14 = 32 and 18 + 15 = 33, one below the other. Their x from the
  // layout is kept.
  const int32_t height = Qd2DString::CalcTextSize(message->StyleText(), -1, false).y + 2;
  EXPECT_EQ(box->GetControl(L"IMG_LINE1")->Location().x, 3);
  EXPECT_EQ(box->GetControl(L"IMG_LINE1")->Location().y, height + 14);
  EXPECT_EQ(box->GetControl(L"IMG_LINE2")->Location().y, height + 15);
  // The focus is given up while the edit still exists, before TearDown releases the controls.
  Manager().ReleaseEditFocus();
}

// The yes of a held trigger's question confirms it.
TEST_F(MessageBoxesTest, YesToAHeldTriggersQuestionConfirmsIt) {
  XUI::CXUI_MsgBox* held = CallOkCancelBox(L"Go on?", 96, 97, nullptr, true, 85, nullptr, true);
  ASSERT_NE(held, nullptr);
  Give("yes", held->GetControl(L"BTN_OK"));
  // Opening the question confirms nothing yet; the count moves once the yes button's OnOk has run.
  EXPECT_EQ(script_.heldTriggerConfirms, 0);
  RunScript("yes:OnOk()");
  EXPECT_EQ(script_.heldTriggerConfirms, 1);
}

}  // namespace

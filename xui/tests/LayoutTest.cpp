/*
 * Loads small XML layouts through the fixture's manager and checks what comes of them: templates
 * held by the reader, windows built from those templates, and the refusal of damaged text. Data
 * runs from Load or LoadXml to a template, and from there through Instantiate, Create or Activate
 * to a window whose size, text and scripts are read back. Windows made by Instantiate, or by
 * Create with true, belong to the test and sit in a unique_ptr.
 */
#include <memory>
#include <string>

#include "XuiFixture.h"
#include "base/files/XmlText.h"
#include "testing/TempDir.h"
#include "xui/base/WndType.h"
#include "xui/widgets/CXUI_Form.h"

namespace {

using xuitest::XuiTest;
using XUI::CXUI_Wnd;

// Where both forms set a value the first wins: W stays 5, not 9, and the two attributes left are
// ID and W. Children are joined, so x and y are both found below the one window.
TEST_F(XuiTest, SiblingIdsMergeWhateverTheirCase) {
  ASSERT_TRUE(Load(R"(<XUI><FORM ID="a" W="5"><FORM ID="x"/></FORM><FORM ID="A" W="9"><FORM ID="y"/></FORM></XUI>)"));
  const XUI::tagWndTemplate* merged = manager->Reader().FindTemplate(L"A");
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(merged->attributes.size(), 2u);
  EXPECT_EQ(merged->children.size(), 2u);
  std::unique_ptr<CXUI_Wnd> w(manager->Reader().Instantiate(merged, nullptr));
  EXPECT_EQ(w->Width(), 5);
  EXPECT_NE(w->GetControl(L"x"), nullptr);
  EXPECT_NE(w->GetControl(L"y"), nullptr);
}

TEST_F(XuiTest, LocaleSectionsChooseTheFirstMatchOrDefault) {
  struct Case {
    std::wstring locale;
    const char* sections;
    int32_t width;
  };
  // A filled section that matches ends the search and gives 4 in the third case; an empty one is
  // passed over in the fourth, and the next gives 6. The second case shows that the part after the
  // slash matches too and beats a DEFAULT written before it. With neither match nor DEFAULT the
  // width stays 0.
  const Case cases[] = {
      {L"JAPAN", R"(<DEFAULT ID="default"><ATTR W="1"/></DEFAULT><K ID="korea"><ATTR W="2"/></K>)", 1},
      {L"KOREA/DEVELOP", R"(<D ID="DEFAULT"><ATTR W="1"/></D><V ID="DEVELOP"><ATTR W="3"/></V>)", 3},
      {L"KOREA", R"(<K ID="KOREA"><ATTR W="4"/></K><K ID="KOREA"><ATTR W="5"/></K>)", 4},
      {L"KOREA", R"(<K ID="KOREA"/><K ID="KOREA"><ATTR W="6"/></K>)", 6},
      {L"JAPAN", R"(<K ID="KOREA"><ATTR W="7"/></K>)", 0},
  };
  for (const Case& c : cases) {
    // The cases all name their form F, so the template of the previous case must go before the
    // next is loaded.
    manager->ClearTemplates();
    manager->Reader().SetLocalName(c.locale);
    ASSERT_TRUE(Load(std::string("<XUI><FORM ID=\"F\"><LOCAL>") + c.sections + "</LOCAL></FORM></XUI>"));
    std::unique_ptr<CXUI_Wnd> w(manager->Reader().Instantiate(manager->Reader().FindTemplate(L"F"), nullptr));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Width(), c.width) << c.sections;
  }
}

TEST_F(XuiTest, HotKeysCarryTheirDeclaredModifiers) {
  ASSERT_TRUE(Load(R"(<XUI>
    <HOTKEY_MODIFIER ID="17" ADD_STR="CTRL"/>
    <FORM ID="F">
      <HOTKEY ID="65" CTRL="1">ctrl_a()</HOTKEY>
      <HOTKEY ID="66" CTRL="1" ALT="1">dropped()</HOTKEY>
      <HOTKEY ID="67">plain_c()</HOTKEY>
      <SCRIPT ID="ON_CALL">called()</SCRIPT>
      <SCRIPT ID="EMPTY"/>
    </FORM>
    <SCRIPT ID="TOP">ignored()</SCRIPT>
  </XUI>)"));
  EXPECT_TRUE(modifiers.IsModifierKey(17));
  const XUI::tagWndTemplate* form = manager->Reader().FindTemplate(L"F");
  ASSERT_NE(form, nullptr);
  // A script key is the ADD_STR text of the declared modifier followed by the key number: CTRL and
  // 65 give CTRL65. ALT is not declared here, and the hot key naming it is dropped whole rather
  // than filed as CTRL66 or 66.
  EXPECT_EQ(form->scripts.at(L"CTRL65"), L"ctrl_a()");
  EXPECT_EQ(form->scripts.count(L"CTRL66"), 0u);
  EXPECT_EQ(form->scripts.count(L"66"), 0u);
  EXPECT_EQ(form->scripts.at(L"67"), L"plain_c()");
  std::unique_ptr<CXUI_Wnd> w(manager->Reader().Instantiate(form, nullptr));
  EXPECT_TRUE(w->HasEventScript(XUI::ON_CALL));
  EXPECT_NE(w->GetControlOfType(L"EMPTY", XUI::TYPE_SCRIPT), nullptr);
  EXPECT_EQ(manager->Reader().FindTemplate(L"TOP"), nullptr);
}

TEST_F(XuiTest, StrayTextInsideAnAttributeBlockEndsItsTemplateSafely) {
  ASSERT_TRUE(Load(R"(<XUI>
    <FORM ID="F"><ATTR>stray</ATTR><BUTTON ID="B"/></FORM>
    <FORM ID="L"><LOCAL><S ID="DEFAULT">stray</S></LOCAL><BUTTON ID="B"/></FORM>
    <FORM ID="G"/>
  </XUI>)"));
  EXPECT_NE(manager->Reader().FindTemplate(L"G"), nullptr);
}

// A UTF-8 text that stops inside a character: whatever lies after its end
// (here a closing quote behind the zero byte) is never read.
TEST_F(XuiTest, ALayoutCutInsideACharacterIsReadNoFurtherThanItsEnd) {
  // The length is given because the text holds a zero byte: built from the bare literal, the
  // string would end after 23 of its 28 bytes. The byte before the zero opens a three-byte UTF-8
  // character whose other two bytes are missing.
  const std::string kCut("\xEF\xBB\xBF<FORM ID=\"A\" TEXT=\"\xE3\0x\"/>", 28);
  EXPECT_FALSE(Load(kCut));
  EXPECT_EQ(manager->Reader().FindTemplate(L"A"), nullptr);
}

// A layout file gets the same guard as a layout text: the XML library's own
// file loading stepped over the zero byte after the cut character and read
// on. Its line ends still become LF.
TEST_F(XuiTest, LayoutFilesAreReadNoFurtherThanTheirEnd) {
  vtest::TempDir layoutFolder;
  vtest::WriteFile(layoutFolder / "cut.xml", std::string("\xEF\xBB\xBF<FORM ID=\"A\" TEXT=\"\xE3\0x\"/>", 28));
  EXPECT_FALSE(manager->LoadXml(vtest::Wide(layoutFolder / "cut.xml")));
  EXPECT_EQ(manager->Reader().FindTemplate(L"A"), nullptr);
  vtest::WriteFile(layoutFolder / "Form.xml", "<XUI>\r\n<FORM ID=\"F\" TOOL_TIP_TEXT=\"a\r\nb\rc\"/>\r\n</XUI>\r\n");
  ASSERT_TRUE(manager->LoadXml(vtest::Wide(layoutFolder.Path()) + L"\\form.XML"));
  std::unique_ptr<CXUI_Wnd> w(manager->Create(L"F", true, L""));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->ToolTipText(), L"a\nb\nc");
}

// Builds forms F0, F1 and so on, one inside the other. The XUI element adds a level of its own, so
// a depth of n gives n + 1 nested elements; the limit itself is therefore refused below, and the
// limit less one opens.
std::string NestedForms(size_t depth) {
  std::string text = "<XUI>";
  for (size_t i = 0; i < depth; ++i) text += "<FORM ID=\"F" + std::to_string(i) + "\" W=\"10\" H=\"10\">";
  for (size_t i = 0; i < depth; ++i) text += "</FORM>";
  return text + "</XUI>";
}

// A layout nested past what the XML reading takes is refused as a damaged
// one before any of it is read, however deep; one just within still opens.
TEST_F(XuiTest, LayoutsNestedTooDeepAreRefusedUnread) {
  for (const size_t depth : {Kt::kDeepestXmlNesting, size_t{100000}}) {
    EXPECT_FALSE(Load(NestedForms(depth))) << depth;
    EXPECT_EQ(manager->Reader().FindTemplate(L"F0"), nullptr) << depth;
  }
  ASSERT_TRUE(Load(NestedForms(Kt::kDeepestXmlNesting - 1)));
  std::unique_ptr<CXUI_Wnd> w(manager->Create(L"F0", true, L""));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Width(), 10);
}

TEST_F(XuiTest, GlobalHotKeysBelongToTheManager) {
  ASSERT_TRUE(Load(R"(<XUI><FORM ID="F"><GLOBAL_HOTKEY ID="-4">clicked()</GLOBAL_HOTKEY></FORM></XUI>)"));
  ASSERT_NE(manager->Activate(L"F", false, L""), nullptr);
  EXPECT_EQ(manager->NamedScripts().at(L"-4"), L"clicked()");
}

TEST_F(XuiTest, CustomTypesByUpperCaseName) {
  XUI::CXUI_Form prototype;
  EXPECT_TRUE(manager->RegistCustomType(L"my_form", prototype));
  EXPECT_FALSE(manager->RegistCustomType(L"MY_FORM", prototype));
  ASSERT_TRUE(Load(R"(<XUI><MY_FORM ID="A"/><my_form ID="B"/></XUI>)"));
  // Registration ignores case, which makes MY_FORM a duplicate of my_form, but element tags are
  // compared as written: only the upper-case tag makes a window.
  EXPECT_NE(manager->Create(L"A", false, L""), nullptr);
  EXPECT_EQ(manager->Create(L"B", false, L""), nullptr);
}

TEST_F(XuiTest, UniqueErrorEntriesKeepTheFirst) {
  ASSERT_TRUE(Load(R"(<XUI>
    <UNIQUE_UI_TYPE_TO_ERRNO ID="Bag" ERR_NO="12" ERR_SOUND="beep"/>
    <UNIQUE_UI_TYPE_TO_ERRNO ID="Bag" ERR_NO="13"/>
  </XUI>)"));
  EXPECT_EQ(manager->GetUniqueErrInfo(L"Bag").ERR_NO, 12);
  EXPECT_EQ(manager->GetUniqueErrInfo(L"Bag").ERR_SOUND, L"beep");
  EXPECT_EQ(manager->GetUniqueErrInfo(L"BAG").ERR_NO, 0);
}

TEST_F(XuiTest, LayoutTextIsUtf8InEveryLocale) {
  ASSERT_TRUE(Load("<XUI><FORM ID=\"f\xC3\xA9\" TOOL_TIP_TEXT=\"\xE2\x82\xAC\"/></XUI>"));
  // The layout writes the ID with small letters, so finding it here needs upper-casing beyond
  // ASCII.
  std::unique_ptr<CXUI_Wnd> w(manager->Create(L"F\u00C9", true, L""));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->ToolTipText(), L"\u20AC");
  EXPECT_FALSE(manager->LoadXml(L"/no/such/layout.xml"));
  EXPECT_FALSE(Load("<XUI><FORM"));
}

TEST_F(XuiTest, FormBackgroundFlag) {
  XUI::CXUI_Form form;
  form.VRegistAttr(L"NO_BG", L"1");
  EXPECT_FALSE(form.HasBackground());
  std::unique_ptr<CXUI_Wnd> copy(form.VClone());
  EXPECT_FALSE(static_cast<XUI::CXUI_Form*>(copy.get())->HasBackground());
  form.VRegistAttr(L"NO_BG", L"0");
  EXPECT_TRUE(form.HasBackground());
}

}  // namespace

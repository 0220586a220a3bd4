// The message items' forms: which form an item opens, the checks on the
// names, the text cut to 40 units and the bytes of packet 14125.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/app/tests/PacketCapture.h"
#include "client/features/trade/MessageForms.h"
#include "client/features/trade/tagSMSItemInfo.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/script/QdTextLookup.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/FontFixture.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

using markettest::Guid;
using markettest::GuidOf;

// The only item number SetUp defines, so any other number, such as 8, stands for an item without a
// definition.
constexpr int32_t kMessageItem = 7;

constexpr const char* kFormsLayout = R"(<XUI>
  <FORM ID="SFRM_SMS" W="200" H="100"><EDIT ID="EDT_MEMO" W="180" H="20" FONT="Base"/></FORM>
  <FORM ID="FRM_EVT_SMS" W="200" H="100">
    <EDIT ID="EDT_MEMO" W="180" H="20" FONT="Base"/><EDIT ID="EDT_NAME" W="180" H="20"/>
  </FORM>
  <FORM ID="SFRM_FIRE_OF_LOVE_SMS" W="200" H="100">
    <EDIT ID="EDIT_BOY_NAME" W="180" H="20"/><EDIT ID="EDIT_GIRL_NAME" W="180" H="20"/>
  </FORM>
</XUI>)";

// Opens the forms through CallSMSForm, types into their edits and compares the captured packets
// byte by byte. The services, the texts and the local player are members that the program reaches
// through global pointers.
class MessageFormsTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kFormsLayout));
    // The edits' styled text needs their font.
    XUI::CXUI_FontManager& kFonts = XUI::CXUI_FontManager::Instance();
    // The font manager is shared by the process, so fonts of an earlier suite are dropped before
    // "Base" is created.
    kFonts.Clear();
    ASSERT_TRUE(kFonts.Init(nullptr, nullptr));
    ASSERT_NE(kFonts.CreateFont(L"Base", xuitest::kDejaVuSans, 12), nullptr);
    CItemDefMgr::CONT_ROW kItems;
    CItemDefMgr::CONT_ABIL_ROW kAbils;
    tagTblDefItem kRow;
    kRow.m0[0] = kMessageItem;
    kRow.abilRows[0] = kMessageItem;
    kItems[tagTBL_KEY<int>(kMessageItem)] = kRow;
    kAbils[tagTBL_KEY<int>(kMessageItem)] = AbilRowOf<tagTblDefItemAbil>(kMessageItem, {{5014, 100000000}});
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kItems, kAbils);
    SetUIScriptServices(&services);
    g_pkTT = &texts;
    // Each text is its own number in angle brackets, so a compared string shows which number the
    // program looked up.
    for (int32_t iText : {45, 600037, 700144, 404950, 404957}) texts.SetText(iText, L"<" + std::to_wstring(iText) + L">");
    local.player.SetName(L"Me");
    PacketCapture::Sent().clear();
  }
  void TearDown() override {
    // The globals point at members of this fixture and are cleared before those are destroyed.
    g_pkTT = nullptr;
    SetUIScriptServices(nullptr);
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
    XUI::CXUI_FontManager::Instance().Clear();
    XuiTest::TearDown();
  }
  // The record a message item would hand over. Its item number, GUID and position are the ones
  // Head writes, so a change here needs the same change there.
  static tagSMSItemInfo Record(int32_t iFormKind) {
    tagSMSItemInfo kInfo;
    kInfo.kItemGuid = GuidOf("0E");
    kInfo.iItemNo = kMessageItem;
    kInfo.iIconKind = 1;
    kInfo.iFormKind = iFormKind;
    kInfo.kItemPos = SItemPos(1, 2);
    return kInfo;
  }
  // The form the record opens, with the edits' texts.
  XUI::CXUI_Wnd* Open(int32_t iFormKind, const wchar_t* pcForm,
                      const std::vector<std::pair<const wchar_t*, std::wstring>>& kTexts) {
    // The form is opened before its edits are filled, because the edits are looked up in the
    // active form. Null comes back when the form did not open; an edit name that the form lacks is
    // not checked for.
    CallSMSForm(Record(iFormKind));
    XUI::CXUI_Wnd* pkForm = manager->FindActive(pcForm);
    if (pkForm == nullptr) return nullptr;
    for (const auto& kText : kTexts) Edit(pkForm, kText.first)->SetEditText(kText.second, false);
    return pkForm;
  }
  static XUI::CXUI_Edit* Edit(XUI::CXUI_Wnd* pkForm, const wchar_t* pcId) {
    // The result is null when the control is absent or is no edit.
    return dynamic_cast<XUI::CXUI_Edit*>(pkForm->GetControl(pcId));
  }
  bool IsOpen(const wchar_t* pcForm) {
    const XUI::CXUI_Wnd* pkForm = manager->FindActive(pcForm);
    // A form can still be found after it was closed, so both conditions are needed.
    return pkForm != nullptr && !pkForm->IsClosed();
  }
  // The type, the message type, item 7, GUID 0E and the position (1, 2).
  static std::string Head(const char* type) { return std::string("2D 37 ") + type + " 07 00 00 00 " + Guid("0E") + "01 02 "; }

  markettest::WarningRecorder services;
  QdTextLookup texts;
  PacketCapture capture;
  markettest::LocalPlayer local;
};

TEST_F(MessageFormsTest, TheFormKindChoosesTheFormThatKeepsTheRecord) {
  struct Case {
    int32_t kind;
    const wchar_t* form;
  };
  for (const Case& c : {Case{1, L"SFRM_SMS"}, Case{2, L"FRM_EVT_SMS"}, Case{3, L"SFRM_FIRE_OF_LOVE_SMS"}}) {
    CallSMSForm(Record(c.kind));
    XUI::CXUI_Wnd* pkForm = manager->FindActive(c.form);
    ASSERT_NE(pkForm, nullptr) << c.kind;
    tagSMSItemInfo kInfo;
    // The whole record is read back from the form, which shows that the form itself keeps what the
    // later send needs.
    ASSERT_TRUE(pkForm->CopyCustomDataTo(&kInfo, sizeof(kInfo)));
    EXPECT_EQ(int32_t{kInfo.iFormKind}, c.kind);
    // Closed so that the next case starts without this form.
    manager->Close(c.form);
  }
  // The message form's empty edit names what to write by the icon kind.
  tagSMSItemInfo kIcon = Record(1);
  // The form kind stays 1 and only the icon kind changes: 1 must show text 404950 and 3 text
  // 404957.
  for (const auto& [iIcon, kGuide] : {std::pair{1, L"<404950>"}, std::pair{3, L"<404957>"}}) {
    kIcon.iIconKind = iIcon;
    CallSMSForm(kIcon);
    XUI::CXUI_Wnd* pkForm = manager->FindActive(L"SFRM_SMS");
    ASSERT_NE(pkForm, nullptr);
    EXPECT_EQ(Edit(pkForm, L"EDT_MEMO")->PreviewText(), kGuide) << iIcon;
    manager->Close(L"SFRM_SMS");
  }
  tagSMSItemInfo kUnknown = Record(1);
  kUnknown.iItemNo = 8;
  CallSMSForm(kUnknown);
  EXPECT_FALSE(IsOpen(L"SFRM_SMS")) << "an item without a definition opens nothing";
}

// 40 UTF-16 units, never half a character.
TEST_F(MessageFormsTest, APlainMessageIsSentCutTo40Units) {
  struct Case {
    std::wstring typed;
    int sent;
  };
  // The second text is 39 letters and one character that takes two UTF-16 units, 41 in all. A cut
  // at 40 would split that pair, so the whole character goes and 39 units remain.
  for (const Case& c : {Case{std::wstring(60, L'a'), 40}, Case{std::wstring(39, L'a') + L"\U0001F600", 39}}) {
    PacketCapture::Sent().clear();
    XUI::CXUI_Wnd* pkForm = Open(1, L"SFRM_SMS", {{L"EDT_MEMO", c.typed}});
    ASSERT_NE(pkForm, nullptr);
    DoSMSAction(lwUIWnd(pkForm));
    // The length counts units, not bytes: 40 is written as 28 00 00 00 and is followed by 80 bytes
    // of text.
    std::string kText = markettest::HexByte(c.sent) + "00 00 00 ";
    for (int i = 0; i < c.sent; ++i) kText += "61 00 ";
    // No name, no sender, no link groups.
    EXPECT_EQ(PacketCapture::Sent(),
              (std::vector<vtest::Bytes>{vtest::HexBytes(Head("01") + kText + "00 00 00 00 00 00 00 00 00 00 00 00")}))
        << c.sent;
    EXPECT_FALSE(IsOpen(L"SFRM_SMS")) << "the form closes";
  }
}

TEST_F(MessageFormsTest, AnEventNameIsCheckedAndTheSenderIsThePlayer) {
  struct Case {
    std::wstring name;
    bool sent;
  };
  // An empty name and one of 13 units are refused, while "Bo" passes.
  for (const Case& c : {Case{L"", false}, Case{std::wstring(13, L'n'), false}, Case{L"Bo", true}}) {
    PacketCapture::Sent().clear();
    XUI::CXUI_Wnd* pkForm = Open(2, L"FRM_EVT_SMS", {{L"EDT_MEMO", L"hi"}, {L"EDT_NAME", c.name}});
    ASSERT_NE(pkForm, nullptr);
    DoSMSAction(lwUIWnd(pkForm));
    if (!c.sent) {
      EXPECT_TRUE(PacketCapture::Sent().empty()) << c.name.size();
      EXPECT_EQ(Edit(pkForm, L"EDT_NAME")->EditText(), L"") << "the name is emptied";
      // Nothing was sent, so the case closes the form itself before the next one opens it.
      manager->Close(L"FRM_EVT_SMS");
      continue;
    }
    // After the head come three texts, each with its length in front: "hi" as typed, "Bo" as the
    // name and "Me" from the local player. The last four bytes are the empty link groups.
    EXPECT_EQ(PacketCapture::Sent(),
              (std::vector<vtest::Bytes>{vtest::HexBytes(Head("01") + "02 00 00 00 68 00 69 00 " +
                                                          "02 00 00 00 42 00 6F 00 " + "02 00 00 00 4D 00 65 00 " +
                                                          "00 00 00 00")}));
  }
}

TEST_F(MessageFormsTest, TheTwoNameMessageNeedsBothNames) {
  // Only the first name is typed, so the first attempt must end in warning 45 and no packet.
  XUI::CXUI_Wnd* pkForm = Open(3, L"SFRM_FIRE_OF_LOVE_SMS", {{L"EDIT_BOY_NAME", L"A"}});
  ASSERT_NE(pkForm, nullptr);
  SendFireOfLoveSMS(lwUIWnd(pkForm));
  EXPECT_EQ(services.warnings, std::vector<std::wstring>{L"<45>"});
  EXPECT_TRUE(PacketCapture::Sent().empty());
  Edit(pkForm, L"EDIT_GIRL_NAME")->SetEditText(L"B", false);
  SendFireOfLoveSMS(lwUIWnd(pkForm));
  // The type byte is 00 here instead of 01, and no message text is sent: the names "A" and "B"
  // follow the head directly, in that order.
  EXPECT_EQ(PacketCapture::Sent(),
            (std::vector<vtest::Bytes>{vtest::HexBytes(Head("00") + "01 00 00 00 41 00 " + "01 00 00 00 42 00 " +
                                                        "00 00 00 00")}));
}


// A form opened by a script, or opened again after its message went, has no
// message item behind it: nothing is sent, whatever is typed.
TEST_F(MessageFormsTest, AFormTheMessageItemDidNotOpenSendsNothing) {
  struct Case {
    const wchar_t* form;
    const wchar_t* edit;
    bool plain;
  };
  for (const Case& c : {Case{L"SFRM_SMS", L"EDT_MEMO", true}, Case{L"SFRM_FIRE_OF_LOVE_SMS", L"EDIT_BOY_NAME", false}}) {
    // Activate shows the form without CallSMSForm, so no record was stored in it.
    XUI::CXUI_Wnd* pkForm = manager->Activate(c.form, false, L"");
    ASSERT_NE(pkForm, nullptr);
    // Five bytes are fewer than a record has, so data is present but must not be taken for one.
    pkForm->SetCustomData("short", 5);
    Edit(pkForm, c.edit)->SetEditText(L"hi", false);
    // The plain form has no such edit and is passed over. The other form gets both names, so an
    // empty name cannot be the reason that nothing is sent.
    if (XUI::CXUI_Edit* pkGirl = Edit(pkForm, L"EDIT_GIRL_NAME")) pkGirl->SetEditText(L"B", false);
    c.plain ? DoSMSAction(lwUIWnd(pkForm)) : SendFireOfLoveSMS(lwUIWnd(pkForm));
    EXPECT_TRUE(PacketCapture::Sent().empty()) << "a script's form";
    manager->Close(c.form);
  }
  XUI::CXUI_Wnd* pkForm = Open(1, L"SFRM_SMS", {{L"EDT_MEMO", L"hi"}});
  ASSERT_NE(pkForm, nullptr);
  DoSMSAction(lwUIWnd(pkForm));
  // One real message proves that this form can send; the count of 1 is what the second attempt is
  // measured against.
  EXPECT_EQ(PacketCapture::Sent().size(), 1u);
  // The same form is shown again by name alone and must not have kept the record of the message
  // already sent.
  pkForm = manager->Activate(L"SFRM_SMS", false, L"");
  ASSERT_NE(pkForm, nullptr);
  Edit(pkForm, L"EDT_MEMO")->SetEditText(L"again", false);
  DoSMSAction(lwUIWnd(pkForm));
  EXPECT_EQ(PacketCapture::Sent().size(), 1u) << "the form reopened after its message";
}

}  // namespace

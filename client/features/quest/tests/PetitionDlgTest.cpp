// The petition window's script class: made from the global's value only,
// the count request, the empty title refused with its message, and the
// petition's bytes with the window's title and note.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/features/quest/lwUIPetition.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaRun.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdTextLookup.h"
#include "client/script/lwBase.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/units/tests/FakeUnit.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

// Drives the petition class from Lua, as the interface scripts would, and checks what reaches the
// network and the message box. The fixture loads this small window, installs fake services and
// texts, opens the script state and leaves a global named petition there. Each test evaluates Lua
// expressions on it, then compares the packets recorded by the services or the box calls recorded
// in a Lua table.
constexpr const char* kLayout = R"(<XUI>
  <FORM ID="SFRM_PETITIONDLG" W="200" H="100">
    <FORM ID="SFRM_COLOR1" W="200" H="20"><EDIT ID="SFRM_TITLE_EDIT" W="200" H="20"/></FORM>
    <FORM ID="SFRM_COLOR3" W="200" H="60"><EDIT ID="SFRM_NOTE_EDIT" W="200" H="60"/></FORM>
  </FORM>
</XUI>)";

// The player "Ab", member GUID 11...11, and the packets sent; a refusing
// network sends none.
class PetitionServices : public QdUIScriptServices {
 public:
  bool SendPacket(const Kt::Stream& kPacket) override {
    // Leaves before recording, so the size of sent counts accepted packets only.
    if (refuse) return false;
    sent.emplace_back(kPacket.Data().begin(), kPacket.Data().end());
    return true;
  }
  CUnit* PlayerUnit() override { return &player; }
  bool PlayerMemberGuid(Kt::GUID& kGuid) override {
    // All sixteen bytes are 0x11, so the expected packets hold the same run whatever the byte
    // order of the GUID's fields.
    kGuid = Kt::GUID(std::string("11111111-1111-1111-1111-111111111111"));
    return true;
  }

  FakeUnit player{UT_PLAYER, L"Ab"};
  std::vector<vtest::Bytes> sent;
  bool refuse = false;
};

class PetitionDlgTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kLayout));
    SetUIScriptServices(&services);
    // The message expected in the box when the title is empty.
    texts.SetText(810042, L"Write a title");
    // The text lookup is a global pointer; the old one is kept so that TearDown can put it back
    // before texts is destroyed.
    savedTexts = g_pkTT;
    g_pkTT = &texts;
    lwUIPetition::SetGlobalBody();
    ASSERT_EQ(QdScriptState::Instance().Open(), 0);
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lwBase::RegisterWrapper(kGuard.GetState());
    lwUIPetition::RegisterWrapper(kGuard.GetState());
    // Has to follow both registrations, because the chunk already calls PetitionDlg and
    // GetPetitionUI. Its CommonMsgBox opens no window but appends the three arguments to boxes,
    // joined by bars.
    lua_tinker::RunScriptString(kGuard.GetState(),
                                "boxes = {} function CommonMsgBox(text, a, b) boxes[#boxes + 1] = text .. '|' "
                                ".. a .. '|' .. b end petition = PetitionDlg(GetPetitionUI())");
  }
  void TearDown() override {
    // The script state closes first, while the services and texts its objects may use are still
    // installed.
    QdScriptState::Instance().Close();
    lwBase::SetBody("GetPetitionUI", nullptr);
    SetUIScriptServices(nullptr);
    g_pkTT = savedTexts;
    XuiTest::TearDown();
  }
  // The script's answer to the expression, as text.
  std::string Eval(const std::string& kExpression) {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_State* L = kGuard.GetState();
    // The tostring wrapper turns a boolean result into "true" or "false", so every answer can be
    // compared as text. A script error comes back as text too, with "error: " in front.
    if (luaL_dostring(L, ("return tostring(" + kExpression + ")").c_str()) != 0) {
      const std::string kError = lua_tostring(L, -1);
      lua_pop(L, 1);
      return "error: " + kError;
    }
    // Copied into a std::string before the pop, since Lua guarantees the pointer only while the
    // value is on the stack.
    const std::string kValue = lua_tostring(L, -1);
    lua_pop(L, 1);
    return kValue;
  }
  // Needs the window called up beforehand. The edit is reached through its frame, as the layout
  // nests each one in a form of its own.
  void Type(const wchar_t* pcFrame, const wchar_t* pcEdit, const std::wstring& kText) {
    auto* pkEdit = dynamic_cast<XUI::CXUI_Edit*>(manager->FindActive(L"SFRM_PETITIONDLG")->GetControl(pcFrame)->GetControl(pcEdit));
    ASSERT_NE(pkEdit, nullptr);
    pkEdit->SetEditText(kText, false);
  }

  PetitionServices services;
  QdTextLookup texts;
  QdTextLookup* savedTexts = nullptr;
};

TEST_F(PetitionDlgTest, TheCountRequestCarriesTheMember) {
  EXPECT_EQ(Eval("petition:Remainder_Petition()"), "true");
  // Two leading bytes and the 16 of the member GUID make an 18-byte packet, with nothing after
  // them.
  vtest::Bytes kCount = vtest::HexBytes("AF C5");
  kCount.insert(kCount.end(), 16, 0x11);
  EXPECT_EQ(services.sent, std::vector<vtest::Bytes>{kCount});
  services.refuse = true;
  EXPECT_EQ(Eval("petition:Remainder_Petition()"), "false") << "the network refused it";
  // Still the one packet from the first request.
  EXPECT_EQ(services.sent.size(), 1u);
}

TEST_F(PetitionDlgTest, AnEmptyTitleIsRefusedWithItsMessageAndAnEmptyNoteIsSent) {
  ASSERT_NE(manager->Call(L"SFRM_PETITIONDLG", false, L""), nullptr);
  // The answer is "true" even though the title is refused, so only the recorded box and the empty
  // sent list show the refusal.
  EXPECT_EQ(Eval("petition:Send_Petition_To_GM()"), "true");
  EXPECT_EQ(Eval("table.concat(boxes, ';')"), "Write a title|1|0");
  EXPECT_TRUE(services.sent.empty());

  Type(L"SFRM_COLOR1", L"SFRM_TITLE_EDIT", L"T");
  EXPECT_EQ(Eval("petition:Send_Petition_To_GM()"), "true");
  vtest::Bytes kPetition = vtest::HexBytes("AD C5");
  kPetition.insert(kPetition.end(), 16, 0x11);
  // Each string is a four-byte little-endian character count followed by two bytes per character:
  // "Ab" gives 2 and four bytes, "T" gives 1 and two bytes, and the untouched note gives just a
  // count of 0. With the 18 bytes before them the packet has 36.
  const vtest::Bytes kRest = vtest::HexBytes("02 00 00 00 41 00 62 00"  // "Ab"
                                             " 01 00 00 00 54 00"         // "T"
                                             " 00 00 00 00");             // ""
  kPetition.insert(kPetition.end(), kRest.begin(), kRest.end());
  EXPECT_EQ(services.sent, std::vector<vtest::Bytes>{kPetition});
}

TEST_F(PetitionDlgTest, WithoutTheWindowNothingIsSent) {
  // No test step has called the window up here, and the answer is "false", unlike the "true" given
  // for an empty title.
  EXPECT_EQ(Eval("petition:Send_Petition_To_GM()"), "false");
  EXPECT_TRUE(services.sent.empty());
}

TEST_F(PetitionDlgTest, OnlyAPetitionValueMakesANewOne) {
  // The number raises a script error, which Eval returns with its prefix and Lua's own additions,
  // so the message is searched for instead of compared whole.
  EXPECT_NE(Eval("PetitionDlg(5)").find("no class at first argument. (forgot ':' expression ?)"), std::string::npos);
  // An existing petition object is accepted as the argument as well, and the new one works at
  // once.
  EXPECT_EQ(Eval("PetitionDlg(petition):Remainder_Petition()"), "true");
}

}  // namespace

/*
 * Calls the script's loose global functions, those that belong to no window class, and checks what
 * they answer, send or write into a form. The fixture's script_ object stands for the client: it
 * gives the item definitions, stone counts and ground attributes the functions read, and records
 * opened addresses, quits and sent packets. The texts are set to their own numbers, so an expected
 * string shows which text was used and where. The local name and the open windows live in the
 * shared manager and are put back after each test.
 */
#include <string>
#include <vector>

#include "client/uiscript/UIMiscGlobals.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "rules/units/CAbilObject.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using uiscripttest::UIScriptTest;

class MiscGlobalsTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    // Text 1284 becomes "T1284" and so on, which makes each text recognisable in a joined result.
    for (int32_t number : {1284, 40904, 40905, 70001, 70002, 70026, 1852}) {
      texts_.SetText(number, L"T" + std::to_wstring(number));
    }
  }
  void TearDown() override {
    // One of the tests changes the local name, and the manager would carry it into the next test.
    XUI::CXUI_Manager::Instance().Reader().SetLocalName(L"DEVELOP");
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
};

TEST_F(MiscGlobalsTest, OpenURLHandsOnlyWebAddressesToTheOpener) {
  // The scheme is matched without regard to case, and the address is passed on as written, with
  // its space.
  RunScript("OpenURL('https://a.example/x') OpenURL('HTTP://b.example/y z')");
  EXPECT_EQ(script_.opened, (std::vector<std::wstring>{L"https://a.example/x", L"HTTP://b.example/y z"}));
  TakeLog();
  for (const char* refused : {"'file:///etc/passwd'", "'calc.exe'", "nil", "''", "'httpx://a'", "'javascript:x'"}) {
    RunScript(std::string("OpenURL(") + refused + ")");
    EXPECT_NE(TakeLog().find("[OpenURL] refused a non-web address\n"), std::string::npos) << refused;
  }
  EXPECT_EQ(script_.opened.size(), 2u);
}

TEST_F(MiscGlobalsTest, NumbersTextsAndTheClock) {
  EXPECT_TRUE(Is("CompNum(2, 2) == 0 and CompNum(3, 2) == 1 and CompNum(-1, 2) == -1"));
  // Single precision numbers near 1 lie about 0.0000001 apart, so 1.00000001 becomes exactly 1 and
  // the two compare as equal.
  EXPECT_TRUE(Is("CompNum(1.00000001, 1) == 0")) << "compared in single precision";
  EXPECT_TRUE(Is("TextOf(GetTT(1284)) == 'T1284'"));
  EXPECT_TRUE(Is("GetDefString(0) == nil and GetDefString(-5) == nil"));
  EXPECT_TRUE(Is("type(GetLocalTime()) == 'number'"));
  // The name is stored in capitals, and a nil leaves the earlier one in place.
  RunScript("SetLocalName('kr') SetLocalName(nil)");
  EXPECT_TRUE(Is("TextOf(GetLocalName()) == 'KR'"));
}

TEST_F(MiscGlobalsTest, LeavingTheClientOrAShop) {
  RunScript("ExitClient()");
  EXPECT_EQ(script_.quits, 1);
  RunScript("ExitShop()");
  ASSERT_EQ(script_.sent.size(), 1u);
  // The packet is its number and nothing more, low byte first: 0x3780 is stored as 0x80 0x37.
  EXPECT_EQ(script_.sent[0], (std::vector<uint8_t>{0x80, 0x37}));
  RunScript("GetPetInfo() RecvOtherItemChange() TempQuestTest()");
}

TEST_F(MiscGlobalsTest, EquipLimitNamesAreJoinedBySlashes) {
  // Names are added from the lowest bit up. 0x6 is bits 1 and 2, giving T70001/T70002; 0x8000042
  // is bits 1, 6 and 27, giving T70001/T1852/T70026. Bit 0 has no name and adds neither text nor
  // slash.
  const struct {
    uint32_t bits;
    const wchar_t* text;
  } cases[] = {{0x6, L"T70001/T70002"}, {0x1, L""}, {0x8000042, L"T70001/T1852/T70026"}, {0, L""}};
  for (const auto& c : cases) {
    // Starts with a letter already in the text to show that the names are appended and do not
    // replace what is there.
    std::wstring text = L"x";
    MakeEquipLimitText(c.bits, text);
    EXPECT_EQ(text, std::wstring(L"x") + c.text) << c.bits;
  }
}

TEST_F(MiscGlobalsTest, ForceEnchantHelpShowsBothRanges) {
  LoadLayout(R"(<XUI><FORM ID="FRM_FORCE" W="100" H="100">
      <FORM ID="SFRM_BG" W="100" H="100"><FORM ID="FRM_HELP_TEXT" W="100" H="100"/></FORM>
    </FORM></XUI>)");
  XUI::CXUI_Wnd* form = Open(L"FRM_FORCE");
  Give("form", form);
  CAbilObject definition;
  const std::pair<uint16_t, int32_t> abilities[] = {{5019, 75}, {5020, 10}, {5023, 12}, {5024, 3}, {5026, 0}, {5002, 0x2}};
  for (const auto& ability : abilities) definition.SetAbil(ability.first, ability.second);
  // The table keeps a pointer to the definition, so the changes made to it further down are seen
  // by the next call without another entry.
  script_.itemDefs[777] = &definition;
  // The item number travels as the form's custom data; the function reads it from there to find
  // the definition.
  RunScript("form:SetCustomDataAsInt(777) MakeForceInchantUIText(form)");
  const XUI::CXUI_Wnd* help = form->GetControl(L"SFRM_BG")->GetControl(L"FRM_HELP_TEXT");
  // The first range runs from ability 5024, here 3, up to 9, after the name for bit 1 of ability
  // 5002. The second runs from ability 5020 to 5023, 10 to 12.
  EXPECT_EQ(help->Text(), L"T1284\n{C=0xFF0046FF/}T40904T70001 +3 ~ +9\nT40905+10 ~ +12");
  // With the lower end at 9 the first range has one value left and is shown as "+9", without a
  // second number. A zero mask in 5002 drops the name before it.
  definition.SetAbil(5024, 9);
  definition.SetAbil(5002, 0);
  RunScript("MakeForceInchantUIText(form)");
  EXPECT_EQ(help->Text(), L"T1284\n{C=0xFF0046FF/}T40904+9\nT40905+10 ~ +12");
  // Ability 5019 must be 75 for the ranges to appear; with 74 the heading stands alone.
  definition.SetAbil(5019, 74);
  RunScript("MakeForceInchantUIText(form)");
  EXPECT_EQ(help->Text(), L"T1284");
}

}  // namespace

namespace {

TEST_F(MiscGlobalsTest, TheStoneCounterShowsTheMapsStonesOrTheStonesCarried) {
  LoadLayout(R"(<XUI><FORM ID="FRM_STONES" W="100" H="20"/></XUI>)");
  XUI::CXUI_Wnd* form = Open(L"FRM_STONES");
  Give("form", form);
  script_.carriedStones = 12;
  // Without a world: the stones carried.
  RunScript("ChangeShineStoneCount(form, 790)");
  EXPECT_EQ(form->Text(), L"12");
  EXPECT_FALSE(form->GrayScale());
  // The rows run on the same form, and the grey one is followed by others that are not, so the
  // call must also take the grey away again. In the third row the carried 12 is shown although the
  // map has 3 stones.
  const struct {
    const wchar_t* format;
    int32_t stones;
    int32_t ground;
    const wchar_t* shown;
    bool grey;
  } cases[] = {
      {L"%d/%d", 3, 0, L"0/3", false},
      {L"%d/%d", 0, 0, L"0/0", true},
      {L"%d/%d", 3, 16, L"12", false},    // a ground that counts the stones carried
      {L"%s%n left", 2, 0, L"%s%n left", false},  // a text that does not fit two numbers is shown as written
  };
  for (const auto& c : cases) {
    texts_.SetText(400424, c.format);
    script_.shineStones = c.stones;
    script_.groundAttr = c.ground;
    RunScript("ChangeShineStoneCount(form, 790)");
    EXPECT_EQ(form->Text(), c.shown) << c.format << " " << c.stones;
    EXPECT_EQ(form->GrayScale(), c.grey) << c.stones;
  }
  // A nil form is accepted and does nothing.
  RunScript("ChangeShineStoneCount(nil, 790)");
}

}  // namespace

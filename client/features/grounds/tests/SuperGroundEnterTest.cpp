// The super ground document and its entry window, and the entry request a
// mode button sends.
#include "client/features/grounds/QdSuperGroundEnterUIMgr.h"

#include <gtest/gtest.h>
#include <tinyxml.h>
#include <lua.hpp>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/grounds/SuperGroundScriptGlobals.h"
#include "client/features/pvp/tests/ReportRecorder.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/script/QdTextLookup.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/lwUIWnd.h"
#include "testing/Fixture.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_Button.h"

namespace {

// Reads a small super ground document into a manager, opens the entry window with CallUI and
// checks what the window shows and what a mode button sends. The ground number and the caller's
// text travel as the window's custom data; the script call of a mode button takes the text from
// there into the entry request, which the replaced sender appends to a shared list. Tests that run
// scripts must add the library and the registration before scripting starts. The fixture ends
// scripting and removes its sender and text table after each test.
std::vector<vtest::Bytes>& SuperGroundSent() {
  static std::vector<vtest::Bytes> s_kSent;
  return s_kSent;
}

bool CaptureSuperGroundPacket(const Tesk::SESSION_KEY&, const Kt::Stream& packet) {
  SuperGroundSent().emplace_back(packet.Data().begin(), packet.Data().end());
  return true;
}

// Ground 7 comes twice to show that the first one stays. Mode 1's class list has a 0 between two
// items, mode 2 lists no items, and the LOOT element in mode 3 makes the read return false while
// the ground is kept.
constexpr const char* kDocument = R"(<SUPER_GROUND_ENTER_SETTING>
  <SUPER_GROUND TITLE="11" DESC="12" SUPER_GROUND_NO="7">
    <MODE_1 TITLE="21" BTN_IMG="btn_normal"><CLASS_ITEM CLASS_NO="3" ITEM_1="400" ITEM_2="0" ITEM_3="500"/>
      <DEFAULT_CLASS_ITEM ITEM_1="900"/></MODE_1>
    <MODE_2 TITLE="22" BTN_IMG="btn_hard"/><MODE_3 TITLE="23" BTN_IMG="btn_hell"><LOOT/></MODE_3>
  </SUPER_GROUND>
  <SUPER_GROUND TITLE="99" SUPER_GROUND_NO="7"/>
</SUPER_GROUND_ENTER_SETTING>)";

class SuperGroundEnterTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    // The mode buttons start out differently: BTN_MODE_0 has an image with a size, BTN_MODE_1 has
    // no image, and BTN_MODE_2 is a check button. Slot 1's icon begins with an old image, so that
    // clearing it can be seen, and slot 2 has no icon.
    ASSERT_TRUE(Load(R"(<XUI><FORM ID="FRM_ENTER_SUPER_GROUND" W="300" H="200">
      <FORM ID="FRM_BG_01" W="10" H="10"/><FORM ID="FRM_BG_02" W="10" H="10"><FORM ID="FRM_TEXT" W="10" H="10"/></FORM>
      <BUTTON ID="BTN_MODE_0" W="10" H="10" BTN_IMG="btn_old" BTN_IMG_W="30" BTN_IMG_H="12"/>
      <BUTTON ID="BTN_MODE_1" W="10" H="10"/><CHECK_BUTTON ID="BTN_MODE_2" W="10" H="10" BTN_IMG="chk"/>
      <FORM ID="FRM_BTN_GROUP_0" W="100" H="30">
        <FORM ID="BTN_ITEM_0" W="20" H="20"><IMG ID="FRM_ICON" W="20" H="20"/></FORM>
        <FORM ID="BTN_ITEM_1" W="20" H="20"><IMG ID="FRM_ICON" W="20" H="20" IMG="old"/></FORM>
        <FORM ID="BTN_ITEM_2" W="20" H="20"/></FORM>
      </FORM></XUI>)"));
    QdClientNetwork::SetSender(&CaptureSuperGroundPacket);
    savedFlags = g_kNetwork.GetFlags();
    // The flags are replaced as a whole, not added to, so nothing an earlier test left set takes
    // part in sending.
    g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH);
    SuperGroundSent().clear();
    texts.SetText(11, L"Spire");
    g_pkTT = &texts;
  }
  void TearDown() override {
    // Scripting ends first, while the texts and the windows are still there. This also runs after
    // the tests that never started it.
    QdScripting::Terminate();
    g_pkTT = nullptr;
    g_kNetwork.SetFlags(savedFlags);
    QdClientNetwork::SetSender(nullptr);
    XuiTest::TearDown();
  }
  // The document is destroyed on return, so the manager must have copied what it needs from the
  // elements. The manager is a parameter because one test reads into a second one.
  bool Read(QdSuperGroundEnterUIMgr& mgr, const char* text) {
    TiXmlDocument document;
    document.Parse(text);
    return mgr.ParseXml(document.RootElement());
  }

  QdSuperGroundEnterUIMgr mgr;
  QdTextLookup texts;
  uint8_t savedFlags = 0;

  ProgramInstallScope installed;
};

TEST_F(SuperGroundEnterTest, TheDocumentKeepsTheFirstGroundAndClosesUpItems) {
  EXPECT_FALSE(Read(mgr, kDocument)) << "an unknown element in a mode";
  const SSuperGround* ground = mgr.Find(7);
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->iTitle, 11) << "the first of a repeated number";
  const SSuperGroundMode& normal = ground->akModes[0];
  ASSERT_EQ(normal.kClassItems.size(), 1u);
  // The 0 in ITEM_2 is dropped on reading: 400, 0, 500 becomes a list of two.
  EXPECT_EQ(normal.kClassItems.front().kItems, (std::vector<int32_t>{400, 500}));
  EXPECT_EQ(normal.kButtonImage, L"btn_normal");
  EXPECT_EQ(mgr.GetClassItem(*ground, 0).kItems, (std::vector<int32_t>{900})) << "no player: the default";
  QdSuperGroundEnterUIMgr other;
  // A document with a different root element is refused and leaves the manager without grounds.
  EXPECT_FALSE(Read(other, "<IXTORVAK/>"));
  EXPECT_EQ(other.Find(7), nullptr);
}

TEST_F(SuperGroundEnterTest, TheEntryWindowCarriesTheGroundAndTheText) {
  Read(mgr, kDocument);
  mgr.CallUI(8, "gate");
  EXPECT_EQ(manager->FindActive(L"FRM_ENTER_SUPER_GROUND"), nullptr) << "an unknown super ground";
  mgr.CallUI(7, "gate");
  XUI::CXUI_Wnd* window = manager->FindActive(L"FRM_ENTER_SUPER_GROUND");
  ASSERT_NE(window, nullptr);
  std::vector<uint8_t> data;
  ASSERT_TRUE(window->GetCustomDataVector(data));
  // The ground number 7, then the text's length 4, both as 32 bits with the low byte first, then
  // the letters of "gate" with no terminating zero.
  EXPECT_EQ(data, vtest::HexBytes("07 00 00 00 04 00 00 00 67 61 74 65"));
  EXPECT_EQ(window->GetControl(L"FRM_BG_01")->Text(), L"Spire");
  XUI::CXUI_Wnd* group = window->GetControl(L"FRM_BTN_GROUP_0");
  EXPECT_TRUE(group->GetControl(L"BTN_ITEM_0")->VIsVisible());
  EXPECT_FALSE(group->GetControl(L"BTN_ITEM_1")->VIsVisible()) << "the default list has one item";
}

// Icons of the items (handle = item number, a 2 x 3 cell grid).
class IconServices : public QdUIScriptServices {
 public:
  // Answers true for every number, 0 included. The handle equals the item number, so the test can
  // tell from the image which item was asked for.
  bool ItemIconImage(int32_t iItemNo, XUI::ResourceHandle& kImage, XUI::SUVInfo& kCells) override {
    kImage = static_cast<XUI::ResourceHandle>(iItemNo);
    kCells = XUI::SUVInfo(2, 3, 1);
    return true;
  }
};

// A push button whose image differs takes the mode's image at its own size;
// the item slots' icons show the item, an empty slot's icon is cleared.
TEST_F(SuperGroundEnterTest, ModeButtonsTakeTheModesImageAndSlotsShowTheItemsIcon) {
  Read(mgr, kDocument);
  IconServices kIcons;
  QdUIScriptServices* pkSaved = &UIScriptServices();
  SetUIScriptServices(&kIcons);
  mgr.CallUI(7, "gate");
  // Put back right after the window is filled, because kIcons is a local and must not stay
  // installed once the test ends, also when an assertion below ends it early.
  SetUIScriptServices(pkSaved);
  XUI::CXUI_Wnd* window = manager->FindActive(L"FRM_ENTER_SUPER_GROUND");
  ASSERT_NE(window, nullptr);
  struct Case {
    const wchar_t* id;
    const wchar_t* image;
    POINT2 size;
  };
  // Button 0 changes from btn_old to btn_normal and keeps the 30 by 12 of its layout. Button 1 had
  // no image size, so it stays at 0 by 0. Button 2 keeps "chk" although its mode names btn_hell.
  for (const Case& c : {Case{L"BTN_MODE_0", L"btn_normal", POINT2(30, 12)}, Case{L"BTN_MODE_1", L"btn_hard", POINT2(0, 0)},
                        Case{L"BTN_MODE_2", L"chk", POINT2(0, 0)}}) {
    // The check button passes this cast too, so being a CXUI_Button is not enough to tell that a
    // button takes the mode's image.
    auto* button = dynamic_cast<XUI::CXUI_Button*>(window->GetControl(c.id));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->ButtonImgName(), c.image) << c.id;
    EXPECT_EQ(button->ButtonImageSize().x, c.size.x) << c.id;
    EXPECT_EQ(button->ButtonImageSize().y, c.size.y) << c.id;
  }
  XUI::CXUI_Wnd* group = window->GetControl(L"FRM_BTN_GROUP_0");
  XUI::CXUI_Wnd* icon = group->GetControl(L"BTN_ITEM_0")->GetControl(L"FRM_ICON");
  EXPECT_EQ(icon->Image(), static_cast<XUI::ResourceHandle>(900));
  // The size is that of the whole grid and not of one cell: 2 cells across and 3 down at 40 each
  // give 80 by 120.
  EXPECT_EQ(icon->ImgSize().x, 80);
  EXPECT_EQ(icon->ImgSize().y, 120);
  int32_t iItemNo = 0;
  ASSERT_TRUE(icon->CopyCustomDataTo(&iItemNo, sizeof iItemNo));
  EXPECT_EQ(iItemNo, 900);
  XUI::CXUI_Wnd* empty = group->GetControl(L"BTN_ITEM_1")->GetControl(L"FRM_ICON");
  EXPECT_EQ(empty->ImgName(), L"") << "item 0 clears the image";
}

TEST_F(SuperGroundEnterTest, AModeButtonAsksForTheModeWithTheCallersText) {
  Read(mgr, kDocument);
  mgr.CallUI(7, "gate");
  QdScripting::Configure(QdScriptSettings());
  // The library and the registration are added before Init, so that the script functions exist in
  // the state the chunk below runs in.
  InstallUIScriptLibrary();
  AddScriptRegistration(&RegisterSuperGroundScript);
  ASSERT_TRUE(QdScripting::Init());
  XUI::CXUI_Wnd* button = manager->FindActive(L"FRM_ENTER_SUPER_GROUND")->GetControl(L"BTN_MODE_0");
  {
    // The block ends the lock as soon as the Lua work is done, before the packets are looked at.
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_State* L = guard.GetState();
    lua_tinker::push(L, lwUIWnd(button));
    lua_setglobal(L, "button");
    // The script passes only the button and the mode. The text "gate" in the request is the one
    // CallUI stored with the window.
    ASSERT_EQ(luaL_dostring(L, "ReqEnterSuperGorundMode(button, 2)"), 0) << lua_tostring(L, -1);
  }
  ASSERT_EQ(SuperGroundSent().size(), 1u);
  // Opcode 5001 (1389 in hex, so 89 13), the text's length 4, "gate", and mode 2. The mode is the
  // script's argument and does not come from the button, which is BTN_MODE_0.
  EXPECT_EQ(SuperGroundSent()[0], vtest::HexBytes("89 13 04 00 00 00 67 61 74 65 02 00 00 00"));
}

// An event script running keeps the player in the super ground.
TEST_F(SuperGroundEnterTest, TheExitIsRefusedWhileAnEventScriptRuns) {
  class Blocking : public QdUIScriptServices {
   public:
    bool EventScriptBlocking() override { return true; }
  } kBlocking;
  QdUIScriptServices* pkSaved = &UIScriptServices();
  SetUIScriptServices(&kBlocking);
  ReportRecorder kReport;
  Ports().report = &kReport;
  QdScripting::Configure(QdScriptSettings());
  InstallUIScriptLibrary();
  AddScriptRegistration(&RegisterSuperGroundScript);
  // Kept in a variable and asserted only after the services and the report port are restored. An
  // assertion here would leave both pointing at locals that are gone.
  const bool bStarted = QdScripting::Init();
  if (bStarted) {
    QdScriptState::Lock guard(QdScriptState::Instance());
    // The script call itself succeeds; the refusal shows only as a line in the report.
    EXPECT_EQ(luaL_dostring(guard.GetState(), "ReqSG_Exit()"), 0);
  }
  SetUIScriptServices(pkSaved);
  Ports().report = nullptr;
  ASSERT_TRUE(bStarted);
  EXPECT_EQ(kReport.lines, (std::vector<std::wstring>{L"12 #799223"}));
}

}  // namespace

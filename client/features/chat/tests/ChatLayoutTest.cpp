/*
 * Checks the sizes and places of the chat bar and output windows, the head before the edit field,
 * the native chat window, and the name areas of log lines and connect notices. Each test loads one
 * XUI layout and uses a font of fixed widths, so expected pixels can be counted by hand. The chat
 * manager is the shared instance, so the fixture resets its station, snap and hide settings on
 * both sides of a test. Tests with the native window reset the window manager before and after,
 * and close the window themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/chat/QdChatWindow.h"
#include "client/script/QdTextLookup.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/text/CXUI_Font.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// Every character 6 pixels wide and 12 high.
class HeadFont : public XUI::CXUI_Font {
 public:
  HeadFont() : XUI::CXUI_Font(L"Font_ChatHead") {}
  // One width for all characters turns a text width into a count: seven characters are 42 pixels.
  int32_t CharWidth(wchar_t) override { return 6; }
  int32_t LineHeight() override { return 12; }
  int32_t CharHeight(wchar_t) override { return 12; }
  int32_t TextHeight(const std::wstring&) override { return 12; }
};

// FRM_ID_RECT starts at 60 by 40 and the windows at 300 wide, sizes unlike the expected ones, so a
// resize that did not happen shows up. The guild list names LOG_ITEM as its element, which gives
// its rows a name area.
constexpr const char* kLayout = R"(<XUI>
  <FORM ID="LOG_ITEM" W="300" H="12" FONT="Font_ChatHead">
    <FORM ID="FRM_ID_RECT" W="60" H="40" FONT="Font_ChatHead"/>
  </FORM>
  <FORM ID="ChatBar" X="0" Y="700" W="300" H="30">
    <FORM ID="SFRM_BAR_BG" W="10" H="10"/>
    <FORM ID="FRM_HEAD" X="20" Y="4" W="50" H="20" FONT="Font_ChatHead"/>
    <EDIT ID="EDT_CHAT" X="80" Y="4" W="100" H="20" EDIT_FONT="Font_ChatHead"/>
    <BUTTON ID="BTN_TELL_TYPE" X="2" Y="4" W="40" H="20"/>
    <FORM ID="SFRM_EDT_BG" X="78" Y="2" W="100" H="24"><FORM ID="SFRM_EDT_BG_SHADOW" W="100" H="24"/></FORM>
    <BUTTON ID="BTN_TOGGLECHAT" X="200" Y="6" W="20" H="20"/>
    <FORM ID="FRM_TOGGLECHAT" X="0" Y="0" W="18" H="18"/>
  </FORM>
  <FORM ID="ChatOut" X="0" Y="500" W="300" H="120">
    <FORM ID="CHAT_BG" W="300" H="100">
      <BUTTON ID="BTN_FILTER_OPTION" X="1" Y="3" W="20" H="20"/>
      <BUTTON ID="BTN_TEXT_COLOR" X="1" Y="3" W="20" H="20"/>
      <BUTTON ID="BTN_EMOTICON" X="1" Y="3" W="20" H="20"/>
      <BUTTON ID="BTN_EMOTION" X="1" Y="3" W="20" H="20"/>
      <BUTTON ID="BTN_CALL_CHAT_DLG" X="1" Y="3" W="20" H="20"/>
      <FORM ID="SFRM_CHATOUT_BG" W="300" H="90"/>
    </FORM>
    <LIST ID="LIST_CHAT_NORMAL" W="300" H="80"><BUTTON ID="ScrUp" W="10" H="10"/></LIST>
    <LIST ID="LIST_CHAT_GUILD" W="300" H="80" ELEMENT_ID="LOG_ITEM"/>
    <LIST ID="LIST_CHAT_PARTY" W="300" H="80"/>
    <LIST ID="LIST_CHAT_TRADE" W="300" H="80"/>
    <LIST ID="LIST_CHAT_WHISPER" W="300" H="80"/>
    <FORM ID="DMY_CHAT" W="300" H="80"/>
  </FORM>
  <FORM ID="SysChatOut" X="0" Y="300" W="300" H="60"/>
</XUI>)";

class ChatLayoutTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    // Runs once per process, because the font manager outlives a test. If the name is already
    // taken, the new font is deleted and the registered one is used.
    static XUI::CXUI_Font* const font = [] {
      auto* pkNew = new HeadFont;
      if (XUI::CXUI_FontManager::Instance().RegisterFont(L"Font_ChatHead", pkNew) == nullptr) delete pkNew;
      return XUI::CXUI_FontManager::Instance().GetFont(L"Font_ChatHead");
    }();
    ASSERT_NE(font, nullptr);
    ASSERT_TRUE(Load(kLayout));
    texts.SetText(400904, L"To %s");
    texts.SetText(400107, L"Tell");
    texts.SetText(400108, L"Say");
    // A global pointer to a fixture member, so TearDown must clear it before the member is
    // destroyed.
    g_pkTT = &texts;
    SetUIScriptServices(&services);
    // These settings live in the shared manager; without the reset, a cash shop test would change
    // the layout of the next one.
    chat.SetChatStation(0);
    chat.SetSysChatOutSnap(false);
    chat.SetSysOutHide(false);
  }
  void TearDown() override {
    chat.SetChatStation(0);
    chat.SetSysChatOutSnap(false);
    chat.SetSysOutHide(false);
    SetUIScriptServices(nullptr);
    g_pkTT = nullptr;
    XuiTest::TearDown();
  }
  // Null when the window is not active, so a caller's check covers both the window and the
  // control.
  XUI::CXUI_Wnd* Control(const wchar_t* window, const wchar_t* id) {
    XUI::CXUI_Wnd* pkWnd = manager->FindActive(window);
    return pkWnd != nullptr ? pkWnd->GetControl(id) : nullptr;
  }

  QdTextLookup texts;
  QdUIScriptServices services;
  QdChatMgrClient& chat = QdChatMgrClient::Instance();
};

TEST_F(ChatLayoutTest, APresetSizesTheBarAndTheOutputsAndPlacesThemAtThePoint) {
  // Snapping is switched on so that the system output is placed along with the chat output.
  chat.SetSysChatOutSnap(true);
  // A bar 384 wide at (10, 650), an output height of 120, and true to move the windows as well as
  // size them.
  QdChatMgrUtil::LayoutChatWindows(10, 650, 384, 120, true);
  XUI::CXUI_Wnd* bar = manager->FindActive(L"ChatBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Width(), 384);
  EXPECT_EQ(bar->Location().x, 10);
  EXPECT_EQ(bar->Location().y, 650);
  EXPECT_EQ(Control(L"ChatBar", L"SFRM_BAR_BG")->Width(), 384);
  EXPECT_EQ(Control(L"ChatBar", L"SFRM_BAR_BG")->Height(), 30);
  // The head and the edit field both take the bar's width less 158, here 226; the background
  // behind the edit is two pixels wider.
  EXPECT_EQ(Control(L"ChatBar", L"FRM_HEAD")->Width(), 384 - 158);
  EXPECT_EQ(Control(L"ChatBar", L"EDT_CHAT")->Width(), 384 - 158);
  EXPECT_EQ(Control(L"ChatBar", L"SFRM_EDT_BG")->Width(), 384 - 156);
  EXPECT_EQ(Control(L"ChatBar", L"SFRM_EDT_BG")->GetControl(L"SFRM_EDT_BG_SHADOW")->Width(), 384 - 156);
  EXPECT_EQ(Control(L"ChatBar", L"BTN_TOGGLECHAT")->Location().x, 384 - 30);
  EXPECT_EQ(Control(L"ChatBar", L"FRM_TOGGLECHAT")->Location().x, 384 - 29);
  EXPECT_EQ(Control(L"ChatBar", L"FRM_TOGGLECHAT")->Location().y, 7);

  XUI::CXUI_Wnd* out = manager->FindActive(L"ChatOut");
  EXPECT_EQ(out->Width(), 384);
  EXPECT_EQ(out->Height(), 120) << "outside the cash shop the output keeps its height";
  // One pixel left of the bar, with its lower edge on the bar's top: 650 less 120 is 530.
  EXPECT_EQ(out->Location().x, 9);
  EXPECT_EQ(out->Location().y, 650 - 120);
  XUI::CXUI_Wnd* system = manager->FindActive(L"SysChatOut");
  EXPECT_EQ(system->Location().x, 9);
  // Above the chat output with a gap of five pixels: 530 less its own height of 60, less 5, is
  // 465.
  EXPECT_EQ(system->Location().y, 530 - 60 - 5);

  struct Button {
    const wchar_t* id;
    // Counted from the right edge of 384, the buttons start 118, 95, 71, 48 and 25 pixels in.
    // Their y of 3 comes from the loaded layout and must not change.
    int32_t x;
  } const buttons[] = {{L"BTN_FILTER_OPTION", 266}, {L"BTN_TEXT_COLOR", 289}, {L"BTN_EMOTICON", 313},
                       {L"BTN_EMOTION", 336},       {L"BTN_CALL_CHAT_DLG", 359}};
  XUI::CXUI_Wnd* background = Control(L"ChatOut", L"CHAT_BG");
  for (const Button& b : buttons) {
    EXPECT_EQ(background->GetControl(b.id)->Location().x, b.x) << b.id;
    EXPECT_EQ(background->GetControl(b.id)->Location().y, 3) << b.id;
  }
  EXPECT_EQ(background->Width(), 384);
  EXPECT_EQ(background->Height(), 100);
  for (const wchar_t* id : {L"LIST_CHAT_NORMAL", L"LIST_CHAT_WHISPER", L"DMY_CHAT"}) {
    EXPECT_EQ(Control(L"ChatOut", id)->Width(), 384) << id;
    // Outside the cash shop the lists change in width and keep their loaded height of 80.
    EXPECT_EQ(Control(L"ChatOut", id)->Height(), 80) << id;
  }
  XUI::CXUI_Wnd* up = Control(L"ChatOut", L"LIST_CHAT_NORMAL")->GetControl(L"ScrUp");
  // The scroll button is placed again from the new width; left at its loaded place it would not
  // follow the list's right edge.
  EXPECT_EQ(up->Location().x, 384 - 21);
  EXPECT_EQ(up->Location().y, -5);
}

TEST_F(ChatLayoutTest, TheCashShopHidesTheSystemOutputAndFlattensTheLists) {
  // Station 2 is the cash shop, the one case here where the height argument is applied to the
  // output.
  chat.SetChatStation(2);
  QdChatMgrUtil::LayoutChatWindows(12, 715, 685, 83, false);
  EXPECT_FALSE(manager->FindActive(L"SysChatOut")->VIsVisible());
  EXPECT_TRUE(chat.IsSysOutHide());
  XUI::CXUI_Wnd* out = manager->FindActive(L"ChatOut");
  // The other heights follow from 83: the background is 20 less, 63, and the lists are 31 less,
  // 52.
  EXPECT_EQ(out->Height(), 83);
  EXPECT_EQ(out->Location().y, 500) << "not moved";
  // With the last argument false the sizes change but the bar stays at its loaded x of 0.
  EXPECT_EQ(manager->FindActive(L"ChatBar")->Location().x, 0);
  EXPECT_EQ(Control(L"ChatOut", L"CHAT_BG")->Height(), 63);
  EXPECT_EQ(Control(L"ChatOut", L"CHAT_BG")->GetControl(L"SFRM_CHATOUT_BG")->Height(), 63);
  for (const wchar_t* id : {L"LIST_CHAT_NORMAL", L"LIST_CHAT_TRADE", L"DMY_CHAT"}) {
    EXPECT_EQ(Control(L"ChatOut", id)->Height(), 52) << id;
    EXPECT_EQ(Control(L"ChatOut", id)->Width(), 685) << id;
  }
}

TEST_F(ChatLayoutTest, AWhisperHeadNamesItsTargetBeforeTheEdit) {
  ASSERT_NE(manager->Activate(L"ChatBar", false, L""), nullptr);
  chat.SetChatBarHead(4, L"bob", L"hi");
  XUI::CXUI_Wnd* head = Control(L"ChatBar", L"FRM_HEAD");
  EXPECT_TRUE(head->VIsVisible());
  EXPECT_NE(head->Text().find(L"To bob:"), std::wstring::npos);
  // "To bob:" is 7 characters of 6 pixels.
  EXPECT_EQ(head->Width(), 42);
  XUI::CXUI_Wnd* edit = Control(L"ChatBar", L"EDT_CHAT");
  // The edit starts 123 pixels plus the head's width from the left, 165 here, and gives up the
  // same 42 pixels of its width so that its right edge stays put.
  EXPECT_EQ(edit->Location().x, 42 + 123);
  EXPECT_EQ(edit->Location().y, 4);
  // Counted from 384, not from the 300 the bar was loaded with: 384 less 208 less 42 is 134.
  EXPECT_EQ(edit->Width(), 384 - 208 - 42);
  EXPECT_EQ(edit->Text(), L"hi");
  EXPECT_EQ(Control(L"ChatBar", L"BTN_TELL_TYPE")->Text(), L"Tell") << "the name of mode 10";

  // Mode 2 has no target to name, so the head is hidden and the edit takes back its place at 123
  // and its width of 176.
  chat.SetChatBarHead(2, L"", L"");
  EXPECT_FALSE(head->VIsVisible());
  EXPECT_EQ(edit->Location().x, 123);
  EXPECT_EQ(edit->Width(), 384 - 208);
  EXPECT_EQ(Control(L"ChatBar", L"BTN_TELL_TYPE")->Text(), L"Say");
}

// Passes everything to the default handling; the main window is needed just as a parent and as a
// place for the focus.
win32::LRESULT PlainProc(HWND hWnd, uint32_t uiMessage, win32::WPARAM wParam, win32::LPARAM lParam) {
  return win32::DefWindowProcW(hWnd, uiMessage, wParam, lParam);
}

TEST_F(ChatLayoutTest, WhileTheNativeWindowIsOpenItsInputLineTakesTheHead) {
  // Starts from an empty window manager, so no class or window of an earlier test is left.
  win32::WindowManager::Get().Reset();
  win32::WNDCLASSEXW mainClass;
  mainClass.lpszClassName = L"Main";
  mainClass.lpfnWndProc = &PlainProc;
  win32::RegisterClassExW(mainClass);
  HWND main = win32::CreateWindowExW(0, L"Main", L"", win32::WS_POPUP, 0, 0, 800, 600, nullptr, 0, nullptr, nullptr);
  // The chat window's class is registered from the main class and must exist before
  // CreateChatWindow.
  QdChatWindow::RegisterWindowClass(nullptr, mainClass);
  QdChatWindow& native = QdChatWindow::Instance();
  native.CreateChatWindow(main);
  ASSERT_TRUE(native.IsOpen());
  ASSERT_NE(manager->Activate(L"ChatBar", false, L""), nullptr);
  chat.SetChatBarHead(4, L"bob", L"hi");
  EXPECT_EQ(win32::GetWindowTextW(native.Input()), L"/To %s bob ");
  EXPECT_TRUE(native.Tab(1).lines.empty()) << "the guild list was empty when the window opened";
  EXPECT_EQ(win32::GetFocus(), native.Input());
  EXPECT_EQ(Control(L"ChatBar", L"EDT_CHAT")->Text(), L"") << "the chat bar stays untouched";
  // Moves the focus away first, otherwise the next check would pass without FocusChatWindow doing
  // anything.
  win32::SetFocus(main);
  EXPECT_TRUE(chat.FocusChatWindow());
  EXPECT_EQ(win32::GetFocus(), native.Input());
  // This is the shared instance: left open, it would go on taking the head from the chat bar in
  // later tests.
  native.TerminateWindow();
  win32::WindowManager::Get().Reset();
}

TEST_F(ChatLayoutTest, OpeningTheNativeWindowTakesTheLinesOfTheInGameLists) {
  XUI::CXUI_Wnd* out = manager->Activate(L"ChatOut", false, L"");
  ASSERT_NE(out, nullptr);
  auto* guild = dynamic_cast<XUI::CXUI_List*>(out->GetControl(L"LIST_CHAT_GUILD"));
  ASSERT_NE(guild, nullptr);
  for (const wchar_t* text : {L"first", L"second"}) {
    XUI::tagListItem* item = guild->AddItem(text, 6);
    ASSERT_TRUE(item != nullptr && item->pWnd != nullptr);
    // The text is set on the row's own window too, so that each row has a text to hand over.
    item->pWnd->VSetText(text);
  }
  win32::WindowManager::Get().Reset();
  win32::WNDCLASSEXW mainClass;
  mainClass.lpszClassName = L"Main";
  mainClass.lpfnWndProc = &PlainProc;
  win32::RegisterClassExW(mainClass);
  HWND main = win32::CreateWindowExW(0, L"Main", L"", win32::WS_POPUP, 0, 0, 800, 600, nullptr, 0, nullptr, nullptr);
  QdChatWindow::RegisterWindowClass(nullptr, mainClass);
  // A local window, so the tabs start empty and nothing is carried over from the shared one.
  QdChatWindow native;
  native.CreateChatWindow(main);
  ASSERT_TRUE(native.IsOpen());
  // Tab 1 belongs to the guild list. The lines arrive in order, oldest first, and the list box
  // must hold as many rows as the tab has lines.
  ASSERT_EQ(native.Tab(1).lines.size(), 2u);
  EXPECT_EQ(native.Tab(1).lines.front()->text.RawText(), L"first");
  EXPECT_EQ(native.Tab(1).lines.back()->text.RawText(), L"second");
  EXPECT_EQ(win32::SendMessageW(native.Tab(1).listBox, win32::LB_GETCOUNT, 0, 0), 2);
  // The other lists were empty, and no guild line may end up in their tabs.
  EXPECT_TRUE(native.Tab(0).lines.empty());
  EXPECT_TRUE(native.Tab(2).lines.empty());
  native.TerminateWindow();
  win32::WindowManager::Get().Reset();
}


// A log line's name area covers the mode's label and the name, one line
// high; a line of a mode that names nobody has none.
TEST_F(ChatLayoutTest, ALogLinesNameAreaCoversItsLabelAndName) {
  // Both modes go to the guild list because its rows are built from LOG_ITEM and so have the name
  // area.
  QdChatMgrUtil::ChatFilterAdd(1, 2, L"LIST_CHAT_GUILD");
  QdChatMgrUtil::ChatFilterAdd(1, 11, L"LIST_CHAT_GUILD");
  for (const wchar_t* pcId : {L"ChatOut", L"SysChatOut"}) ASSERT_NE(manager->Call(pcId, false, L""), nullptr);
  const Kt::GUID bob(std::wstring(L"11111111-1111-1111-1111-111111111111"));
  const struct {
    uint8_t mode;
    // 48 pixels are eight characters: three for "bob" and five for the label and what stands
    // around it. Mode 11 names nobody, so its area shrinks to nothing despite the sender being
    // set.
    POINT2 size;
  } cases[] = {{2, {6 * 8, 12}}, {11, {0, 0}}};
  for (const auto& c : cases) {
    SChatLog kLine(c.mode);
    kLine.name = L"bob";
    kLine.sender = bob;
    chat.AddLogMessage(kLine, L"hi", false, 0, 1, 0, 0);
    auto* pkList = dynamic_cast<XUI::CXUI_List*>(Control(L"ChatOut", L"LIST_CHAT_GUILD"));
    ASSERT_NE(pkList, nullptr);
    ASSERT_GT(pkList->VGetItemCount(), 0);
    // New lines are added at the end, so the last item is the one just logged.
    XUI::CXUI_Wnd* pkArea = pkList->VGetItemAt(pkList->VGetItemCount() - 1)->pWnd->GetControl(L"FRM_ID_RECT");
    ASSERT_NE(pkArea, nullptr);
    EXPECT_EQ(pkArea->VGetSize().x, c.size.x) << int(c.mode);
    EXPECT_EQ(pkArea->VGetSize().y, c.size.y) << int(c.mode);
    // The area's text is cleared after sizing; the area marks a place in the line and must not
    // draw the name again.
    EXPECT_EQ(pkArea->Text(), L"");
  }
  // The filters are shared by all tests, so they are cleared here and not left to the fixture.
  QdChatMgrUtil::ChatFilterClear();
}

// A connect notice sets the record's class icon and guild mark cell and
// shows the one of its kind; its name area is sized to the name before its
// text goes.
TEST_F(ChatLayoutTest, AConnectNoticeShowsItsIconAndSizesItsNameArea) {
  ASSERT_TRUE(Load(R"(<XUI>
    <FORM ID="FRM_NFY_CONN" W="200" H="40"><FORM ID="IMG_GUILD_MARK" W="10" H="10" U="4" V="4"/>
      <FORM ID="IMG_CLASS" W="10" H="10"/><FORM ID="IMG_COUPLE" W="10" H="10"/>
      <FORM ID="FRM_ID_RECT" W="50" H="40" FONT="Font_ChatHead"/></FORM>
  </XUI>)"));
  // Kind 2 shows the guild mark. Class 52 gives cell 30, since 51 is the first above 50 and takes
  // cell 29; the mark's number 6 is used as the cell directly.
  chat.AddNotifyConnect(2, L"bob", 52, 6, Kt::GUID());
  XUI::CXUI_Wnd* pkWnd = manager->FindActive(L"FRM_NFY_CONN");
  ASSERT_NE(pkWnd, nullptr);
  XUI::CXUI_Wnd* pkClass = pkWnd->GetControl(L"IMG_CLASS");
  XUI::CXUI_Wnd* pkGuild = pkWnd->GetControl(L"IMG_GUILD_MARK");
  EXPECT_EQ(pkClass->UVInfo().Index, 30) << "classes above 50 take the cells from 29 on";
  EXPECT_FALSE(pkClass->VIsVisible());
  EXPECT_TRUE(pkGuild->VIsVisible());
  EXPECT_EQ(pkGuild->UVInfo().Index, 6);
  // Only the cell index changes; the offset of 4 from the layout has to survive.
  EXPECT_EQ(pkGuild->UVInfo().U, 4);
  XUI::CXUI_Wnd* pkName = pkWnd->GetControl(L"FRM_ID_RECT");
  // Three characters of 6 pixels and one line of 12, in place of the loaded 50 by 40.
  EXPECT_EQ(pkName->VGetSize().x, 18);
  EXPECT_EQ(pkName->VGetSize().y, 12);
  EXPECT_EQ(pkName->Text(), L"");
  // Takes the notice off the shared manager's list, so the next test does not find it waiting.
  chat.PopNotifyList();
}

}  // namespace

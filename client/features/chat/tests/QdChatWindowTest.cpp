/*
 * Drives the separate chat window through an in-memory Win32 layer and checks what it shows,
 * paints and sends on. The fixture writes a skin of one-colour bitmaps, creates a main window and
 * opens a QdChatWindow beside it; tests then send window messages and read back rectangles, list
 * boxes, recorded blits and pixels. Tests of routing and of the installed hooks use the shared
 * QdChatWindow::Instance() instead and end the fixture's window first. Most expected numbers
 * follow from a main window at 100,50 of 800 x 600, a chat window of 250 x 600 and the bitmap
 * sizes in kSkin.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/app/NiApplication.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdResetRegistry.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/features/chat/ChatInstall.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/chat/QdChatWindow.h"
#include "client/features/chat/tests/ChatTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/feature/QdIChatDialogHost.h"
#include "platform/win32/Gdi.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"
#include "xui/text/CXUI_Font.h"
#include "xui/text/CXUI_Style_String.h"

namespace {

// Every character 6 pixels wide, every line 12 high.
class FixedFont : public XUI::CXUI_Font {
 public:
  // With fixed measures the tests can work out widths by hand: "hello" is 5 x 6 = 30 pixels wide
  // and 12 high.
  FixedFont() : XUI::CXUI_Font(L"ChatWindowFixed") {}
  int32_t CharWidth(wchar_t) override { return 6; }
  int32_t LineHeight() override { return 12; }
  int32_t CharHeight(wchar_t) override { return 12; }
  int32_t TextHeight(const std::wstring&) override { return 12; }
};

// A 32-bit bottom-up BMP of one colour (0x00BBGGRR), its headers written
// field by field; each pixel is blue, green, red and a spare byte.
std::string SolidBmp(int32_t width, int32_t height, uint32_t colour) {
  vtest::Bytes bytes = {'B', 'M'};
  // A row of 32-bit pixels is always a multiple of four bytes, so no row padding enters the size.
  // A 6 x 10 piece has 240 bytes of pixels and makes a file of 294.
  const uint32_t pixels = static_cast<uint32_t>(width * height * 4);
  vtest::PutU32(bytes, 14 + 40 + pixels);  // file size
  vtest::PutU32(bytes, 0);                 // reserved
  vtest::PutU32(bytes, 14 + 40);           // pixel offset
  vtest::PutU32(bytes, 40);                // info header size
  vtest::PutU32(bytes, static_cast<uint32_t>(width));
  vtest::PutU32(bytes, static_cast<uint32_t>(height));
  vtest::PutU16(bytes, 1);   // planes
  vtest::PutU16(bytes, 32);  // bits per pixel
  // Six zero fields of 4 bytes complete the 40-byte info header: 16 bytes come before them and 24
  // here.
  for (int i = 0; i < 6; ++i) vtest::PutU32(bytes, 0);  // BI_RGB, sizes, resolution, colours
  for (int32_t i = 0; i < width * height; ++i) {
    // The blue byte sits highest in the colour value but comes first in the file, so 0x000001 is
    // written as 0, 0, 1, 0: red 1.
    bytes.push_back(static_cast<uint8_t>(colour >> 16));
    bytes.push_back(static_cast<uint8_t>(colour >> 8));
    bytes.push_back(static_cast<uint8_t>(colour));
    bytes.push_back(0);
  }
  return std::string(bytes.begin(), bytes.end());
}

// A bitmap file to write. Each piece in kSkin has a colour of its own, so a single painted pixel
// tells which file it came from.
struct SkinPiece {
  const char* name;
  int32_t width;
  int32_t height;
  uint32_t colour;
};

// Corner cells 8 x 8 (the layout's corner 4 x 4), a 20-pixel title band, a
// 24-pixel tab row band and a 20-pixel input bar.
constexpr SkinPiece kSkin[] = {
    {"Box_LR.bmp", 6, 10, 0x000001}, {"Box_TB.bmp", 10, 6, 0x000002},   {"box_CN.bmp", 16, 16, 0x000003},
    {"Tab_LR.bmp", 8, 20, 0x000004}, {"Tab_Body.bmp", 4, 20, 0x000005}, {"LineBg.bmp", 4, 4, 0x000006},
    {"TopBG.bmp", 4, 24, 0x000007},  {"CheckB.bmp", 120, 20, 0x000008}, {"B01.bmp", 42, 42, 0x000009},
    {"B02.bmp", 42, 42, 0x00000A},   {"CloseB.bmp", 48, 48, 0x00000B},  {"Box_Body.bmp", 4, 4, 0x00000C},
    {"chatBg.bmp", 6, 20, 0x00000D}, {"chatBg2.bmp", 4, 20, 0x00000E},  {"chatBg3.bmp", 6, 20, 0x00000F}};

// Held in a function so that the plain window procedure below can reach it. It outlives each test,
// and SetUp empties it.
std::vector<uint32_t>& MainMessages() {
  static std::vector<uint32_t> seen;
  return seen;
}

// Records the message before the default handling, so the list shows the order in which messages
// arrived, those sent during creation included.
win32::LRESULT MainProc(HWND hWnd, uint32_t uiMessage, win32::WPARAM wParam, win32::LPARAM lParam) {
  MainMessages().push_back(uiMessage);
  return win32::DefWindowProcW(hWnd, uiMessage, wParam, lParam);
}

// Opens the chat window over a temporary skin and a fake desktop. The window manager, the working
// directory and QdChatWindow::Instance() belong to the whole process, so TearDown has to put back
// what a test changed in them.
class QdChatWindowTest : public chattest::ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    win32::WindowManager::Get().Reset();
    MainMessages().clear();
    for (const SkinPiece& piece : kSkin)
      vtest::WriteFile(folder / ("Data/6_UI/chat/" + std::string(piece.name)),
                       SolidBmp(piece.width, piece.height, piece.colour));
    // Writing this empty file makes the run directory exist before chdir enters it. Run lies
    // beside Data, and the skin is looked up relative to the working directory.
    vtest::WriteFile(folder / "run/.keep", "");
    char acWorking[4096];
    ASSERT_NE(getcwd(acWorking, sizeof acWorking), nullptr);
    working = acWorking;
    ASSERT_EQ(chdir((folder / "run").c_str()), 0);
    win32::WNDCLASSEXW mainClass;
    mainClass.lpszClassName = L"Main";
    mainClass.lpfnWndProc = &MainProc;
    win32::RegisterClassExW(mainClass);
    // The main window's right edge falls at 100 + 800 = 900 and its top at 50, the corner where
    // the chat window opens and to which it snaps.
    main = win32::CreateWindowExW(0, L"Main", L"", win32::WS_POPUP | win32::WS_VISIBLE, 100, 50, 800, 600, nullptr, 0,
                                  nullptr, nullptr);
    QdChatWindow::RegisterWindowClass(nullptr, mainClass);
    texts.SetText(73, L"Chat");
    // These must be set before the window is created, since its tab buttons take them as captions.
    // Entry 400161 replaces the text ChatTest::SetUp gave it.
    for (int32_t number : {400159, 400160, 400161}) texts.SetText(number, L"Tab" + std::to_wstring(number));
    window.CreateChatWindow(main);
    ASSERT_TRUE(window.IsOpen());
  }
  void TearDown() override {
    // Both windows end before the window manager is reset and before ChatTest::TearDown withdraws
    // the text table and the services.
    window.TerminateWindow();
    // The shared instance outlives the test, so one that a test left open would otherwise still be
    // there for the next.
    QdChatWindow::Instance().TerminateWindow();
    win32::WindowManager::Get().Reset();
    // The temporary folder is removed with the fixture, after TearDown, so the process has to
    // leave it first.
    ASSERT_EQ(chdir(working.c_str()), 0);
    ChatTest::TearDown();
  }

  static XUI::CXUI_Style_String Line(const std::wstring& text) {
    // The style holds a pointer to the font and the window keeps the lines, so the font has to
    // outlive this call.
    static FixedFont font;
    XUI::tagTextStyle style;
    style.pFont = &font;
    return XUI::CXUI_Style_String(style, text);
  }
  bool Visible(HWND hWnd) const { return win32::IsWindowVisible(hWnd); }
  // Asks the list box itself and not the tab's own lines, so a test can check that the two stay in
  // step.
  int32_t ListCount(int32_t tab) const {
    return static_cast<int32_t>(win32::SendMessageW(window.Tab(tab).listBox, win32::LB_GETCOUNT, 0, 0));
  }
  // The result is in screen coordinates; tests subtract 900 and 50 to get positions inside a chat
  // window that has not moved.
  win32::RECT WindowRect(HWND hWnd) const {
    win32::RECT rect;
    win32::GetWindowRect(hWnd, &rect);
    return rect;
  }
  void ResizeTo(int32_t width, int32_t height) {
    win32::SetWindowPos(window.Window(), nullptr, 0, 0, width, height, win32::SWP_NOMOVE | win32::SWP_NOZORDER);
    // SetWindowPos does not send this message, which normally ends a user's drag. It is sent by
    // hand so that the window handles the resize as finished.
    win32::SendMessageW(window.Window(), win32::WM_EXITSIZEMOVE, 0, 0);
  }

  vtest::TempDir folder;
  std::string working;
  HWND main = nullptr;
  QdChatWindow window;
};

TEST_F(QdChatWindowTest, OpensBesideTheMainWindowAsALayeredPopupKeyedOnMagenta) {
  // 250 x 600 at the main window's top right corner: 900 + 250 = 1150 and 50 + 600 = 650.
  EXPECT_EQ(WindowRect(window.Window()), (win32::RECT{900, 50, 1150, 650}));
  uint32_t key = 0;
  uint8_t alpha = 0;
  uint32_t flags = 0;
  ASSERT_TRUE(win32::GetLayeredWindowAttributes(window.Window(), &key, &alpha, &flags));
  EXPECT_EQ(key, 0x00FF00FFu);
  EXPECT_EQ(alpha, 255);
  // Both flags are needed: the colour key cuts out the magenta pixels, and the alpha of 255 keeps
  // everything else opaque.
  EXPECT_EQ(flags, win32::LWA_COLORKEY | win32::LWA_ALPHA);
  EXPECT_EQ(win32::GetFocus(), main);
  EXPECT_NE(win32::GetWindowTextW(window.Window()).find(L" Chatting Extension"), std::wstring::npos);
  // A second call on an open window must not make another. The search begins behind the existing
  // window, so null means that no further ChatWindow follows it.
  window.CreateChatWindow(main);
  EXPECT_EQ(win32::FindWindowExW(nullptr, window.Window(), L"ChatWindow", nullptr), nullptr) << "one window only";
}

TEST_F(QdChatWindowTest, TheUpperPaneShowsTab2OverTab1AndTheSplitToggleSwapsThem) {
  EXPECT_TRUE(window.IsSplit());
  EXPECT_EQ(window.UpperTab(), 2);
  EXPECT_EQ(window.LowerTab(), 1);
  EXPECT_TRUE(Visible(window.Tab(2).listBox));
  EXPECT_TRUE(Visible(window.Tab(1).listBox));
  EXPECT_FALSE(Visible(window.Tab(0).listBox));
  EXPECT_TRUE(Visible(window.Splitter()));

  win32::SendMessageW(window.Window(), win32::WM_COMMAND, QdChatWindow::ID_SPLIT, 0);
  EXPECT_FALSE(window.IsSplit());
  // With one pane left, the upper pane takes over tab 1 from the lower one, and tab 2 is hidden
  // together with the splitter.
  EXPECT_EQ(window.UpperTab(), 1);
  EXPECT_TRUE(Visible(window.Tab(1).listBox));
  EXPECT_FALSE(Visible(window.Tab(2).listBox));
  EXPECT_FALSE(Visible(window.Splitter()));

  win32::SendMessageW(window.Window(), win32::WM_COMMAND, QdChatWindow::ID_SPLIT, 0);
  // Splitting again brings tab 2 back on top and moves tab 1 down, so two toggles restore the
  // first arrangement.
  EXPECT_EQ(window.UpperTab(), 2);
  EXPECT_EQ(window.LowerTab(), 1);
  EXPECT_TRUE(Visible(window.Tab(1).listBox));
  EXPECT_TRUE(Visible(window.Tab(2).listBox));
}

TEST_F(QdChatWindowTest, TheUpperRowCannotTakeTheLowerPanesTab) {
  // Tab 1 is already in the lower pane, and each tab has a single list box, so it cannot show in
  // both. The command is ignored.
  win32::SendMessageW(window.Window(), win32::WM_COMMAND, QdChatWindow::ID_UPPER_TAB + 1, 0);
  EXPECT_EQ(window.UpperTab(), 2);
  win32::SendMessageW(window.Window(), win32::WM_COMMAND, QdChatWindow::ID_UPPER_TAB + 0, 0);
  EXPECT_EQ(window.UpperTab(), 0);
  EXPECT_FALSE(Visible(window.Tab(2).listBox));
  EXPECT_TRUE(Visible(window.Tab(0).listBox));
  // The same rule the other way round: tab 0 now stands in the upper pane, so the lower row cannot
  // take it.
  win32::SendMessageW(window.Window(), win32::WM_COMMAND, QdChatWindow::ID_LOWER_TAB + 0, 0);
  EXPECT_EQ(window.LowerTab(), 1);
  // There are three tabs, 0 to 2, so 7 is out of range and changes nothing.
  window.SetTab(7);
  EXPECT_EQ(window.UpperTab(), 0);
}

TEST_F(QdChatWindowTest, TheLayoutPlacesThePanesBetweenTheBands) {
  // The corner bitmap 16 x 16 halves to 8; title band 20, tab row band 24,
  // input bar 20; the splitter starts at 600 / 2 - 2 - 12.
  EXPECT_EQ(window.SplitterRect(), (win32::RECT{3, 286, 247, 290}));
  // The list runs from 52, below title band, corner and tab row, to 278, a corner's 8 above the
  // splitter: 226 pixels high and 234 wide.
  const win32::RECT upper = WindowRect(window.Tab(2).listBox);
  EXPECT_EQ(upper.left - 900, 8);
  EXPECT_EQ(upper.top - 50, 20 + 8 + 24);
  EXPECT_EQ(upper.bottom - upper.top, 286 - 52 - 8);
  EXPECT_EQ(upper.right - upper.left, 250 - 16);
  // Below the splitter's bottom at 290 the list starts at 322 and is 250 high. It ends at 572,
  // which leaves 8 for the corner and 20 for the input bar.
  const win32::RECT lower = WindowRect(window.Tab(1).listBox);
  EXPECT_EQ(lower.top - 50, 290 + 8 + 24);
  EXPECT_EQ(lower.bottom - lower.top, 600 - 290 - 16 - 20 - 24);
  // The input line is 250 - 4 - 12 = 234 wide, the same as the lists, and occupies the bottom 13
  // rows.
  const win32::RECT input = WindowRect(window.Input());
  EXPECT_EQ(input, (win32::RECT{900 + 8, 50 + 587, 900 + 8 + 250 - 4 - 12, 50 + 600}));
}

TEST_F(QdChatWindowTest, DuplicatesAreSkippedOnAskingAndTheFiveHundredFirstLinePushesOutTheOldest) {
  window.AddNewString(2, Line(L"hello"), true);
  window.AddNewString(2, Line(L"hello"), true);
  EXPECT_EQ(window.Tab(2).lines.size(), 1u);
  window.AddNewString(2, Line(L"hello"), false);
  EXPECT_EQ(window.Tab(2).lines.size(), 2u);
  ASSERT_EQ(ListCount(2), 2);
  // Each list item carries a pointer to its line, and the tab owns that line. Item and line must
  // therefore be removed together, or the list box would be left with a dangling pointer.
  const auto* first = reinterpret_cast<const QdChatWindow::stChatLine*>(
      win32::SendMessageW(window.Tab(2).listBox, win32::LB_GETITEMDATA, 0, 0));
  EXPECT_EQ(first, window.Tab(2).lines.front().get());
  EXPECT_EQ(win32::SendMessageW(window.Tab(2).listBox, win32::LB_GETITEMHEIGHT, 0, 0), 12);

  // Emptied first, so the two earlier lines do not count towards the limit.
  window.ClearText(2);
  for (int32_t i = 0; i <= 500; ++i) window.AddNewString(2, Line(L"line " + std::to_wstring(i)), true);
  EXPECT_EQ(window.Tab(2).lines.size(), 500u);
  EXPECT_EQ(ListCount(2), 500);
  EXPECT_EQ(window.Tab(2).lines.front()->text.RawText(), L"line 1");
  EXPECT_EQ(window.Tab(2).lines.back()->text.RawText(), L"line 500");
  // 226 pixels hold 18 whole lines of 12: the newest 18 show.
  EXPECT_EQ(win32::SendMessageW(window.Tab(2).listBox, win32::LB_GETTOPINDEX, 0, 0), 500 - 18);
  // Tab numbers outside 0 to 2, above or below, must be ignored and not used as an index.
  window.AddNewString(7, Line(L"x"), true);
  window.AddNewString(-1, Line(L"x"), true);
}

TEST_F(QdChatWindowTest, ResizingKeepsTheSmallestSizeAndOnlyAWidthChangeRewraps) {
  window.AddNewString(2, Line(L"one two three four five six seven eight nine ten eleven twelve thirteen"), true);
  // The address of the rendered text serves as a mark: while it stays the same, the line has not
  // been laid out anew.
  const Qd2DString* before = window.Tab(2).lines.back()->rendered.get();
  ResizeTo(250, 500);
  EXPECT_EQ(window.Tab(2).lines.back()->rendered.get(), before) << "a height change keeps the layout";
  // The width asked for is below the smallest, so 250 is restored while the new height of 600 is
  // accepted. The position does not move either.
  ResizeTo(200, 600);
  EXPECT_EQ(window.Width(), 250);
  EXPECT_EQ(window.Height(), 600);
  EXPECT_EQ(WindowRect(window.Window()), (win32::RECT{900, 50, 1150, 650}));
  ResizeTo(400, 600);
  EXPECT_NE(window.Tab(2).lines.back()->rendered.get(), before);
  EXPECT_EQ(window.Tab(2).width, 400 - 16);
  // 72 characters of 6 pixels wrap at 352 pixels now, at 202 before.
  EXPECT_LE(window.Tab(2).lines.back()->textWidth, 352);
  // The limit is 32 less than the tab's width: 384 - 32 = 352 against 234 - 32 = 202. At 6 pixels
  // a character that is 58 in a row instead of 33, so a result above 202 proves the text was
  // wrapped for the new width.
  EXPECT_GT(window.Tab(2).lines.back()->textWidth, 202);
}

TEST_F(QdChatWindowTest, DroppedNearTheMainWindowsCornerItSnapsAndFollowsTheMainWindow) {
  // Far from the corner at 900,50, so the window stays where it was dropped.
  win32::SetWindowPos(window.Window(), nullptr, 300, 300, 0, 0, win32::SWP_NOSIZE | win32::SWP_NOZORDER);
  EXPECT_FALSE(window.IsSnapped());
  EXPECT_EQ(WindowRect(window.Window()).left, 300);
  // 25 pixels off in both directions is near enough, and the window is pulled exactly onto the
  // corner.
  win32::SetWindowPos(window.Window(), nullptr, 925, 25, 0, 0, win32::SWP_NOSIZE | win32::SWP_NOZORDER);
  EXPECT_TRUE(window.IsSnapped());
  EXPECT_EQ(WindowRect(window.Window()), (win32::RECT{900, 50, 1150, 650}));
  // Moving the main window does not by itself carry the chat window along; FollowMainWindow does.
  // The right edge is now at 800, so the chat window goes to 800,0.
  win32::SetWindowPos(main, nullptr, 0, 0, 0, 0, win32::SWP_NOSIZE | win32::SWP_NOZORDER);
  window.FollowMainWindow();
  EXPECT_EQ(WindowRect(window.Window()).left, 800);
  EXPECT_EQ(WindowRect(window.Window()).top, 0);
  // The corner is now 800,0, so this is level with it but 31 pixels to the right, too far to snap.
  win32::SetWindowPos(window.Window(), nullptr, 831, 0, 0, 0, win32::SWP_NOSIZE | win32::SWP_NOZORDER);
  EXPECT_FALSE(window.IsSnapped()) << "31 pixels away";
}

TEST_F(QdChatWindowTest, TheSplitterIsDraggedBetweenTheBandsAndThePanesFollow) {
  HWND splitter = window.Splitter();
  // The splitter's own coordinates: its top is at 286 in the window.
  win32::SendMessageW(splitter, win32::WM_LBUTTONDOWN, 0, win32::MAKELPARAM(10, 2));
  EXPECT_EQ(win32::GetCapture(), splitter);
  // Up to 110: the title band 20, the tab row 24, the corner 16 and 50.
  win32::SendMessageW(splitter, win32::WM_MOUSEMOVE, 0, win32::MAKELPARAM(10, -250));
  EXPECT_EQ(WindowRect(splitter).top - 50, 108);
  EXPECT_EQ(window.SplitterRect().top, 286) << "the panes wait for the release";
  // The bar has already moved, so the release is measured from its new top at 108. The panes are
  // laid out now and not during the drag, and the capture is given up.
  win32::SendMessageW(splitter, win32::WM_LBUTTONUP, 0, win32::MAKELPARAM(10, 0));
  EXPECT_EQ(win32::GetCapture(), nullptr);
  // Released at 108 + 0: clamped to 110 again.
  EXPECT_EQ(window.SplitterRect(), (win32::RECT{3, 108, 247, 112}));
  EXPECT_EQ(WindowRect(window.Tab(1).listBox).top - 50, 112 + 8 + 24);
  // Down to 514: 600 less the corner 16, the input bar 20 and 50.
  win32::SendMessageW(splitter, win32::WM_LBUTTONDOWN, 0, 0);
  // No move comes between press and release, so the release alone decides: 108 + 1000 is cut back
  // to 514, and the top lies 2 above that.
  win32::SendMessageW(splitter, win32::WM_LBUTTONUP, 0, win32::MAKELPARAM(0, 1000));
  EXPECT_EQ(window.SplitterRect().top, 512);
  // Joins the panes, after which a press on the hidden splitter must not take the capture.
  win32::SendMessageW(window.Window(), win32::WM_COMMAND, QdChatWindow::ID_SPLIT, 0);
  win32::SendMessageW(splitter, win32::WM_LBUTTONDOWN, 0, 0);
  EXPECT_EQ(win32::GetCapture(), nullptr) << "no drag with one pane";
}

TEST_F(QdChatWindowTest, EnterSendsTheTypedLineAndGivesTheFocusBack) {
  win32::SetFocus(window.Input());
  for (wchar_t c : std::wstring(L"hello")) win32::SendMessageW(window.Input(), win32::WM_CHAR, c, 0);
  // The answer 1 says that the key was dealt with. The text is taken, the field emptied and the
  // focus returned to the main window.
  EXPECT_EQ(win32::SendMessageW(window.Input(), win32::WM_KEYDOWN, win32::VK_RETURN, 0), 1);
  EXPECT_EQ(win32::GetWindowTextW(window.Input()), L"");
  EXPECT_EQ(win32::GetFocus(), main);
  std::wstring recalled;
  // What was typed is read back from the shared manager's input log, which shows that the line
  // reached it.
  ASSERT_TRUE(QdChatMgrClient::Instance().GetInputLog(recalled, true));
  EXPECT_EQ(recalled, L"hello");

  // Puts the log's cursor back, since the recall above moved it and the manager outlives this
  // test.
  QdChatMgrClient::Instance().ResetInputLogCursor();
  win32::SetFocus(window.Input());
  // On an empty field the key still hands back the focus.
  win32::SendMessageW(window.Input(), win32::WM_KEYDOWN, win32::VK_RETURN, 0);
  EXPECT_EQ(win32::GetFocus(), main);
  // The field is empty again at this point, so of the 101 characters typed exactly the last one is
  // refused.
  for (wchar_t c : std::wstring(101, L'a')) win32::SendMessageW(window.Input(), win32::WM_CHAR, c, 0);
  EXPECT_EQ(win32::GetWindowTextW(window.Input()).size(), 100u) << "the input line holds 100 characters";
}

TEST_F(QdChatWindowTest, TheInputLineTakesItsTextAndColourOnAYellowBrush) {
  // Setting the text also moves the focus into the field, so the player can type on after the
  // prefix.
  window.SetInputText(L"/Tell bob ", 0x00123456);
  EXPECT_EQ(win32::GetWindowTextW(window.Input()), L"/Tell bob ");
  EXPECT_EQ(win32::GetFocus(), window.Input());
  win32::MemoryDC dc(1, 1);
  // An edit control asks its parent for colours before it draws. The parent sets text and back
  // colour on the given device context and returns the brush for the background.
  const auto* brush = reinterpret_cast<const win32::GdiBrush*>(
      win32::SendMessageW(window.Window(), win32::WM_CTLCOLOREDIT, reinterpret_cast<win32::WPARAM>(&dc),
                          reinterpret_cast<win32::LPARAM>(window.Input())));
  ASSERT_NE(brush, nullptr);
  // Colours are 0x00BBGGRR, so this is full green and red without blue: yellow. The colour behind
  // the characters, checked below, is a different value.
  EXPECT_EQ(brush->colour, 0x0000FFFFu);
  EXPECT_EQ(dc.textColour, 0x00123456u);
  EXPECT_EQ(dc.backColour, 0x0096EAF7u);
}

TEST_F(QdChatWindowTest, ItsActivationTurnsTheSoundBackOnAndItsLossOff) {
  std::vector<bool> told;
  const auto saved = ClientHooks().activationSound;
  // The hook refers to a local vector, so it has to be put back before the vector dies, as the
  // window is still open and ends later in TearDown.
  ClientHooks().activationSound = [&told](bool bActive) { told.push_back(bActive); };
  win32::SendMessageW(window.Window(), win32::WM_ACTIVATE, win32::WA_ACTIVE, 0);
  win32::SendMessageW(window.Window(), win32::WM_NCACTIVATE, 1, 0);
  win32::SendMessageW(window.Window(), win32::WM_NCACTIVATE, 0, 0);
  win32::SendMessageW(window.Window(), win32::WM_ACTIVATE, win32::WA_INACTIVE, 0);
  ClientHooks().activationSound = saved;
  // Gaining and losing activation each send two messages, yet each may be reported just once: four
  // messages, two reports.
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(QdChatWindowTest, KeysReachingTheWindowGoOnToTheMainWindow) {
  // The main window has already received messages while the fixture was built, and the comparison
  // below is for the exact list.
  MainMessages().clear();
  // The answer 1 marks the key as dealt with, for plain and for system keys alike.
  EXPECT_EQ(win32::SendMessageW(window.Window(), win32::WM_KEYDOWN, 'A', 0), 1);
  EXPECT_EQ(win32::SendMessageW(window.Window(), win32::WM_SYSKEYUP, 'B', 0), 1);
  EXPECT_EQ(MainMessages(), (std::vector<uint32_t>{win32::WM_KEYDOWN, win32::WM_SYSKEYUP}));
}

TEST_F(QdChatWindowTest, HitTestingMovesByTheCaptionAndSizesByTheEdges) {
  // Points are given inside the window. They are moved by 900,50 before sending because
  // WM_NCHITTEST carries screen coordinates. Where two edges meet the corner wins, as at 1,598,
  // and -5 lies outside the window.
  struct Case {
    int32_t x, y;
    win32::LRESULT code;
  } const cases[] = {{100, 10, win32::HTCAPTION}, {1, 300, win32::HTLEFT},     {248, 300, win32::HTRIGHT},
                     {100, 598, win32::HTBOTTOM}, {1, 598, win32::HTBOTTOMLEFT},   {100, 300, win32::HTCLIENT},
                     {249, 599, win32::HTBOTTOMRIGHT},  {-5, 300, win32::HTNOWHERE}};
  for (const Case& c : cases) {
    EXPECT_EQ(win32::SendMessageW(window.Window(), win32::WM_NCHITTEST, 0, win32::MAKELPARAM(900 + c.x, 50 + c.y)),
              c.code)
        << c.x << "," << c.y;
  }
  // The hit code travels in the low word of the last parameter and decides the cursor: a side edge
  // gives the horizontal arrows, the bottom edge the vertical ones. The first call names the input
  // line, so the code counts even over a child window.
  win32::SendMessageW(window.Window(), win32::WM_SETCURSOR, reinterpret_cast<win32::WPARAM>(window.Input()),
                      win32::HTLEFT);
  EXPECT_EQ(win32::WindowManager::Get().Cursor(), win32::IDC_SIZEWE);
  win32::SendMessageW(window.Window(), win32::WM_SETCURSOR, reinterpret_cast<win32::WPARAM>(window.Window()),
                      win32::HTBOTTOM);
  EXPECT_EQ(win32::WindowManager::Get().Cursor(), win32::IDC_SIZENS);
}

TEST_F(QdChatWindowTest, TheSkinIsPaintedInOnePieceWithItsBandsCornersAndCaption) {
  win32::MemoryDC dc(250, 600);
  // The record of drawn texts is shared by the whole process, so it is emptied to make sure that
  // the last entry is this window's caption.
  win32::GdiTexts().clear();
  win32::SendMessageW(window.Window(), win32::WM_ERASEBKGND, reinterpret_cast<win32::WPARAM>(&dc), 0);
  // Each colour is that of one piece in kSkin, so a wrong value also tells which bitmap was
  // painted in that place.
  struct Probe {
    int32_t x, y;
    win32::COLORREF colour;
  } const probes[] = {
      {0, 0, 0x03},       // top-left corner cell
      {249, 599, 0x03},   // bottom-right corner cell
      {0, 300, 0x01},     // left edge
      {100, 0, 0x02},     // top edge
      {100, 10, 0x05},    // title band
      {4, 10, 0x04},      // its left end
      {100, 30, 0x07},    // tab row band under it
      {100, 200, 0x0C},   // body
      {100, 288, 0x06},   // splitter
      {100, 300, 0x07},   // the lower pane's tab row band
      {100, 590, 0x0E},   // input bar
      {3, 590, 0x0D},     // its left end
      {246, 590, 0x0F}};  // its right end
  for (const Probe& p : probes) EXPECT_EQ(dc.GetPixel(p.x, p.y), p.colour) << p.x << "," << p.y;
  ASSERT_FALSE(win32::GdiTexts().empty());
  const win32::GdiText& caption = win32::GdiTexts().back();
  EXPECT_EQ(caption.kText, L"Chat");
  EXPECT_EQ(caption.x, 11);
  EXPECT_EQ(caption.y, 7);
  EXPECT_EQ(caption.uiColour, 0x00FFFFFFu);
  EXPECT_EQ(caption.kFace, L"arial");
  EXPECT_EQ(caption.iFontHeight, 20);
}

// Input-bar pieces of three heights: each stands 2 pixels above the bottom
// by its own height (window 250 x 600).
TEST_F(QdChatWindowTest, EachInputBarPieceStandsOnTheBottomByItsOwnHeight) {
  // The window is ended before the files change and created again afterwards, so that it loads the
  // new pieces.
  window.TerminateWindow();
  vtest::WriteFile(folder / "Data/6_UI/chat/chatBg.bmp", SolidBmp(6, 10, 0x0D));
  vtest::WriteFile(folder / "Data/6_UI/chat/chatBg3.bmp", SolidBmp(6, 30, 0x0F));
  window.CreateChatWindow(main);
  ASSERT_TRUE(window.IsOpen());
  win32::MemoryDC dc(250, 600);
  win32::SendMessageW(window.Window(), win32::WM_ERASEBKGND, reinterpret_cast<win32::WPARAM>(&dc), 0);
  // The pieces end above row 598, so a height of 10 starts at 588, 20 at 578 and 30 at 568. The
  // bar showing at 3,586 proves that it also runs behind the shorter left end.
  struct Probe {
    int32_t x, y;
    win32::COLORREF colour;
  } const probes[] = {
      {3, 588, 0x0D},    // the left end: rows 588 to 597
      {3, 586, 0x0E},    // above it the bar (rows 578 to 597)
      {246, 568, 0x0F},  // the right end: rows 568 to 597
      {246, 567, 0x0C},  // above it the body
      {100, 578, 0x0E},  // the bar's top row
      {100, 577, 0x0C}};
  for (const Probe& p : probes) EXPECT_EQ(dc.GetPixel(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST_F(QdChatWindowTest, TheTabButtonsAndTheInputLineTakeTheirFonts) {
  // Asks the control for its font by message, which yields what was really assigned to it. Here
  // the handle can be read like a structure.
  const auto fontOf = [](HWND hWnd) {
    return reinterpret_cast<win32::HFONT>(win32::SendMessageW(hWnd, win32::WM_GETFONT, 0, 0));
  };
  for (int32_t tab = 0; tab < 3; ++tab) {
    win32::HFONT font = fontOf(window.Tab(tab).upperTabButton);
    ASSERT_NE(font, nullptr) << tab;
    EXPECT_EQ(font->face, L"MS PGothic");
    EXPECT_EQ(font->height, 12);
    EXPECT_EQ(font->pitchAndFamily, static_cast<uint32_t>(win32::FF_ROMAN | win32::VARIABLE_PITCH));
    // Tab 0 takes entry 400159, tab 1 takes 400160 and tab 2 takes 400161.
    EXPECT_EQ(win32::GetWindowTextW(window.Tab(tab).upperTabButton), L"Tab" + std::to_wstring(400159 + tab));
  }
  win32::HFONT input = fontOf(window.Input());
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->face, L"MS Shell Dlg");
  EXPECT_EQ(input->weight, win32::FW_NORMAL);
  EXPECT_EQ(input->outPrecision, static_cast<uint32_t>(win32::OUT_TT_PRECIS));
  // A window class may hold a stock object's number as its background. With the null brush nothing
  // is filled in behind the buttons, so the parent's painting stays.
  EXPECT_EQ(win32::GetClassLongPtrW(window.Tab(0).upperTabButton, win32::GCLP_HBRBACKGROUND),
            static_cast<uintptr_t>(win32::NULL_BRUSH))
      << "the skin shows through the tab buttons";
}

TEST_F(QdChatWindowTest, AListLineIsRenderedOnceAndCopiedToItsItem) {
  window.AddNewString(2, Line(L"hello"), true);
  QdChatWindow::stChatLine* line = window.Tab(2).lines.back().get();
  win32::MemoryDC dc(250, 100);
  // Filled in by hand as the list box would do to have an item drawn. The item data is the line's
  // address, as AddNewString stores it.
  win32::DRAWITEMSTRUCT item;
  item.CtlType = win32::ODT_LISTBOX;
  item.itemAction = win32::ODA_DRAWENTIRE;
  item.hDC = &dc;
  item.rcItem = {0, 24, 242, 36};
  item.itemData = reinterpret_cast<uintptr_t>(line);
  win32::GdiBlits().clear();
  win32::SendMessageW(window.Window(), win32::WM_DRAWITEM, 0, reinterpret_cast<win32::LPARAM>(&item));
  ASSERT_NE(line->cachedBitmap, nullptr);
  // The bitmap is as large as the text, 5 x 6 = 30 by 12, and not as wide as the 242-pixel item.
  EXPECT_EQ(line->cachedBitmap->Width(), 30);
  EXPECT_EQ(line->cachedBitmap->Height(), 12);
  win32::HBITMAP cached = line->cachedBitmap;
  // The second drawing must reuse the bitmap: the handle stays the same, and one more blit is
  // recorded.
  win32::SendMessageW(window.Window(), win32::WM_DRAWITEM, 0, reinterpret_cast<win32::LPARAM>(&item));
  EXPECT_EQ(line->cachedBitmap, cached);
  ASSERT_EQ(win32::GdiBlits().size(), 2u);
  // The copy goes to the item's top at 24, because each item is drawn at its own place in the
  // list.
  EXPECT_EQ(win32::GdiBlits()[1].y, 24);
  EXPECT_EQ(win32::GdiBlits()[1].iWidth, 30);
  EXPECT_EQ(win32::GdiBlits()[1].uiRop, win32::SRCCOPY);
}

TEST_F(QdChatWindowTest, OwnerDrawnButtonsShowTheirStateCell) {
  win32::MemoryDC dc(60, 20);
  win32::DRAWITEMSTRUCT item;
  item.CtlType = win32::ODT_BUTTON;
  // Tab 2 is in the upper pane when the window opens, so this button is the selected one.
  item.CtlID = QdChatWindow::ID_UPPER_TAB + 2;
  item.hDC = &dc;
  win32::GdiBlits().clear();
  win32::SendMessageW(window.Window(), win32::WM_DRAWITEM, item.CtlID, reinterpret_cast<win32::LPARAM>(&item));
  ASSERT_EQ(win32::GdiBlits().size(), 1u);
  // The tab bitmap is 120 wide and holds two cells of 60: the first for a tab not chosen, the
  // second for the chosen one.
  EXPECT_EQ(win32::GdiBlits()[0].xSource, 60) << "the selected tab's cell";
  item.CtlID = QdChatWindow::ID_UPPER_TAB + 0;
  win32::SendMessageW(window.Window(), win32::WM_DRAWITEM, item.CtlID, reinterpret_cast<win32::LPARAM>(&item));
  EXPECT_EQ(win32::GdiBlits()[1].xSource, 0);
  EXPECT_EQ(win32::GdiTexts().back().kText, L"Tab400159");
  item.CtlID = QdChatWindow::ID_CLOSE;
  item.itemState = win32::ODS_SELECTED;
  win32::SendMessageW(window.Window(), win32::WM_DRAWITEM, item.CtlID, reinterpret_cast<win32::LPARAM>(&item));
  EXPECT_EQ(win32::GdiBlits()[2].xSource, 0);
  // The close bitmap is 48 x 48, so a cell measures 24. Counted by rows, cell 2 is the first in
  // the second row: x 0, y 24.
  EXPECT_EQ(win32::GdiBlits()[2].ySource, 24) << "cell 2 of the 2 x 2 grid: pressed";
}

TEST_F(QdChatWindowTest, RoutedLinesGoToTheirFiltersTabWhileTheWindowIsOpen) {
  // The chat manager sends lines to the shared instance, so the fixture's own window makes way for
  // it.
  window.TerminateWindow();
  QdChatWindow& program = QdChatWindow::Instance();
  program.CreateChatWindow(main);
  ASSERT_TRUE(program.IsOpen());
  // Made first: making the manager empties the filters.
  QdChatMgrClient::Instance().SetChatStation(0);
  // Filter 3 accepts mode 2 and feeds tab 2 of the window.
  QdChatMgrUtil::ChatFilterAdd(3, 2, L"LST_ALL");
  // Lines other tests left waiting go to the open window first.
  QdChatMgrClient::Instance().FlushPendingLines();
  EXPECT_EQ(QdChatMgrClient::Instance().PendingLineCount(), 0u);
  // Comes after the flush, which may have put older lines into this tab; the count of one below
  // depends on an empty start.
  program.ClearText(2);
  // The shared manager may already have put lines into this list, so the test compares with the
  // count before. The list has an upper limit, hence the min further down.
  const size_t keptBefore = ListTexts(L"ChatOut", L"LST_ALL").size();
  SChatLog line(2);
  line.name = L"bob";
  line.text = L"hi";
  QdChatMgrClient::Instance().RouteChatLine(line, false, false);
  ASSERT_EQ(program.Tab(2).lines.size(), 1u);
  EXPECT_NE(program.Tab(2).lines.back()->text.RawText().find(L"bob"), std::wstring::npos);
  EXPECT_EQ(QdChatMgrClient::Instance().PendingLineCount(), 0u);
  const std::vector<std::wstring> kept = ListTexts(L"ChatOut", L"LST_ALL");
  ASSERT_EQ(kept.size(), std::min<size_t>(keptBefore + 1, QdChatMgrClient::LOG_LIST_LIMIT))
      << "the closed output's list keeps the line";
  EXPECT_NE(kept.back().find(L"bob"), std::wstring::npos);
  // FindActive still finds a window that is closed, so its state can be examined here.
  XUI::CXUI_Wnd* chatOut = manager->FindActive(L"ChatOut");
  ASSERT_NE(chatOut, nullptr);
  EXPECT_TRUE(chatOut->IsClosed()) << "the output opened for the line closes again";
  program.TerminateWindow();
  EXPECT_FALSE(program.IsOpen());
  // Ending the window also drops its lines.
  EXPECT_TRUE(program.Tab(2).lines.empty());
  QdChatMgrClient::Instance().RouteChatLine(line, false, false);
  EXPECT_EQ(QdChatMgrClient::Instance().PendingLineCount(), 1u) << "closed, the line waits for the output";
  // Leaves no waiting line behind in the shared manager for a later test.
  QdChatMgrClient::Instance().Clear();
}

TEST_F(QdChatWindowTest, TheInstalledChatReachesTheProgramsWindowThroughItsHooks) {
  // InstallChat sets a global report port. The test needs the rest of the installation, so the
  // earlier port is put back at once.
  IDispatchReport* const savedReport = Ports().report;
  InstallChat();
  Ports().report = savedReport;
  QdChatWindow& program = QdChatWindow::Instance();
  window.TerminateWindow();
  program.CreateChatWindow(main);
  ASSERT_TRUE(program.IsOpen());
  QdIChatDialogHost* host = QdIChatDialogHost::Get();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->GetChatWindowRect().width, 250);
  EXPECT_EQ(host->GetScreenWidth(), 1920);
  Open(L"ChatOut");
  // Closes the output inside the game while the separate window stays open, as the following moves
  // rely on it.
  host->CloseInGameChatWindows();
  EXPECT_TRUE(manager->FindActive(L"ChatOut")->IsClosed());
  host->MoveChatWindow(300, 200);
  EXPECT_EQ(WindowRect(program.Window()).left, 300);
  // Exactly at the main window's corner, so the window snaps. Without this the hook below would
  // have nothing to follow when the main window moves.
  host->MoveChatWindow(900, 50);
  win32::SetWindowPos(main, nullptr, 0, 0, 0, 0, win32::SWP_NOSIZE | win32::SWP_NOZORDER);
  ASSERT_TRUE(ClientHooks().moveChatWindow);
  // The main window's right edge is now at 800, and the hook brings the window there.
  ClientHooks().moveChatWindow();
  EXPECT_EQ(WindowRect(program.Window()).left, 800);
  ASSERT_TRUE(ClientHooks().closeChatWindow);
  ClientHooks().closeChatWindow();
  EXPECT_FALSE(program.IsOpen());
  // Opened again after each closing, so that the hook, the shutdown registry and the reset
  // registry are each shown to close it on their own.
  program.CreateChatWindow(main);
  ASSERT_TRUE(program.IsOpen());
  QdShutDownRegistry::Instance().Run(QdShutDownRegistry::CHAT_WINDOW);
  EXPECT_FALSE(program.IsOpen());
  program.CreateChatWindow(main);
  QdResetRegistry::Instance().Run(QdResetRegistry::CHAT_WINDOW);
  EXPECT_FALSE(program.IsOpen()) << "a lost connection closes it";
}

// An application of 800 x 600, the size of the main window. It does not mark itself initialized;
// one test does so and the other leaves it as constructed.
class StartedApplication : public NiApplication {
 public:
  StartedApplication() : NiApplication("test", 800, 600) {}
};

TEST_F(QdChatWindowTest, TheCloseButtonEndsTheWindowAndCentresTheMainWindow) {
  StartedApplication application;
  application.SetInitialized(true);
  win32::SendMessageW(window.Window(), win32::WM_COMMAND, QdChatWindow::ID_CLOSE, 0);
  EXPECT_FALSE(window.IsOpen());
  // Centred on the 1920 x 1080 screen: (1920 - 800) / 2 = 560 and (1080 - 600) / 2 = 240.
  EXPECT_EQ(WindowRect(main), (win32::RECT{560, 240, 1360, 840}));
}

TEST_F(QdChatWindowTest, BeforeTheStartUpWorkHasRunTheCloseButtonLeavesTheMainWindowWhereItIs) {
  StartedApplication application;
  // The chat window closes just the same, but the main window keeps its place at 100,50 because
  // the application is not marked initialized.
  win32::SendMessageW(window.Window(), win32::WM_COMMAND, QdChatWindow::ID_CLOSE, 0);
  EXPECT_FALSE(window.IsOpen());
  EXPECT_EQ(WindowRect(main), (win32::RECT{100, 50, 900, 650}));
}

}  // namespace

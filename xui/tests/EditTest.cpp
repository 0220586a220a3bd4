/*
 * Drives text input from raw window messages up to what an edit shows. A message goes through an
 * input wrapper's filter into the queue of its hidden control, Pump turns the queue into text, the
 * wrapper reads that text back, and an edit takes it over at its next tick. The tests therefore
 * route, pump and tick in that order, or leave a step out to prove something about it. The input
 * system, the library's single-line and multi-line wrappers, the font manager and the editing edit
 * are shared by all tests, so the fixtures reset them around each test.
 */
#include <string>

#include "FontFixture.h"
#include "XuiFixture.h"
#include "base/util/Clock.h"
#include "base/util/ClockService.h"
#include "platform/ime/EditControl.h"
#include "platform/ime/InputSystem.h"
#include "xui/manager/CCSIME.h"
#include "xui/text/CXUI_Style_String.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_Edit_MultiLine.h"

namespace {

using namespace XUI;
using CS::CCSIME;

// Holds a wrapper of its own, apart from the library's two shared ones, so the wrapper can be
// tested without any edit or manager windows.
class ImeTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    // Reset comes before Create, so that the new control does not start with a language, context
    // or failure switch set by an earlier test.
    ime::InputSystem::Instance().Reset();
    // The address serves as a non-null window handle, and static storage keeps it valid for the
    // whole run.
    static int mainWindow;
    ASSERT_TRUE(ime_.Create(reinterpret_cast<HWND>(&mainWindow), &mainWindow, 512, 0, nullptr));
  }
  void TearDown() override {
    // The library's two wrappers must not keep contexts of the system reset here.
    CCSIME::SingleLine().Destroy();
    CCSIME::MultiLine().Destroy();
    ime::InputSystem::Instance().Reset();
    XuiTest::TearDown();
  }

  // Gives back the filter's answer and drops the swallow flag. The parameters are copies, so a
  // test cannot see through this helper what the filter writes to them.
  bool Route(uint32_t message, uintptr_t wparam, intptr_t lparam = 0) {
    bool swallow = false;
    return ime_.FilterMessage(nullptr, message, wparam, lparam, false, swallow);
  }

  CCSIME ime_;
};

TEST_F(ImeTest, LineCapacityOfMultiLineText) {
  ime_.SetMultiLine(true, 50, 2, true);
  // Two lines of 50 characters, each with 2 more for its line break, less the break the last line
  // does not need: 2 * (50 + 2) - 2 = 102.
  EXPECT_EQ(ime_.Limit(), 102);
  struct Case {
    std::wstring text;
    uint32_t key;
    bool fits;
  };
  const std::wstring fifty(50, L'x');
  // The text is what stands before the key. Enter is refused once there are two lines, since it
  // would open a third. A letter is refused when the second line already holds 50 characters but
  // fits after 49, and two line breaks already make three lines, so nothing fits there.
  const Case cases[] = {
      {L"", ime::VK_RETURN, true},
      {L"abc", ime::VK_RETURN, true},
      {L"abc\r\n", ime::VK_RETURN, false},
      {L"abc", 'A', true},
      {L"abc\r\n", 'A', true},
      {L"abc\r\n" + fifty, 'A', false},
      {L"abc\r\n" + std::wstring(49, L'x'), 'A', true},
      {L"\r\n\r\n", 'A', false},
  };
  for (const Case& c : cases) EXPECT_EQ(ime_.CheckLineCapacity(c.text, c.key), c.fits) << c.text.size();
  ime_.SetMultiLine(true, 0, 2, true);
  EXPECT_TRUE(ime_.CheckLineCapacity(L"a", 'A')) << "0 characters per line counts as 1";
}

TEST_F(ImeTest, NumberModeOneNormalisesTheText) {
  // In this mode a lone zero reads as empty and a leading zero is dropped, while a zero further
  // back stays, as in 120.
  ime_.SetNumberMode(1, true);
  struct Case {
    std::wstring typed;
    std::wstring read;
  };
  for (const Case& c : {Case{L"0", L""}, Case{L"05", L"5"}, Case{L"120", L"120"}}) {
    ime_.Control()->SetText(c.typed);
    // The key-up makes the wrapper read the control's text again. The X itself types nothing, as
    // the expected texts show.
    Route(ime::WM_KEYUP, 'X');
    EXPECT_EQ(ime_.GetText(), c.read) << c.typed;
  }
}

TEST_F(ImeTest, TypedKeysReachTheControlThroughItsQueue) {
  Route(ime::WM_KEYDOWN, 'H');
  Route(ime::WM_KEYDOWN, 'I');
  EXPECT_FALSE(Route(ime::WM_CHAR, 'h')) << "a character without a process key is not routed";
  // Until the queue is pumped the two key presses are only waiting in the control, so the text is
  // not checked before this.
  ime_.Control()->Pump();
  EXPECT_EQ(ime_.GetText(), L"hi");
  Route(ime::WM_KEYDOWN, ime::VK_TAB);
  Route(ime::WM_KEYDOWN, ime::VK_RETURN);
  ime_.Control()->Pump();
  EXPECT_EQ(ime_.GetText(), L"hi") << "Tab and single-line Enter are blocked";
  // Passing true sends the caret to the start of the text.
  ime_.MoveCaret(true);
  EXPECT_EQ(ime_.GetSelection().caret, 0);
}

// The key filter sees the key's own message: its scan code and repeat count
// live in lparam.
TEST_F(ImeTest, KeyFilterSeesTheKeysOwnParameters) {
  // The hook captures nothing, so it reports through statics. They outlive the test body and are
  // therefore cleared before use.
  static intptr_t seenLparam;
  static uintptr_t seenWparam;
  seenLparam = 0;
  seenWparam = 0;
  ime_.SetKeyFilterHook([](HWND, uint32_t&, uintptr_t& wparam, intptr_t& lparam) {
    seenWparam = wparam;
    seenLparam = lparam;
    // Returning true blocks the key. H gets false and goes on to the control, Q stops here.
    return wparam == 'Q';
  });
  // Key messages carry the repeat count in the low 16 bits of lparam and the scan code from bit 16
  // up: here scan code 35 and count 3.
  Route(ime::WM_KEYDOWN, 'H', (35 << 16) | 3);
  EXPECT_EQ(seenWparam, uintptr_t('H'));
  EXPECT_EQ(seenLparam, (35 << 16) | 3);
  Route(ime::WM_KEYDOWN, 'Q', 1);
  // Cleared so that a call for Tab would show: its lparam, 15 << 16, is not zero.
  seenLparam = 0;
  Route(ime::WM_KEYDOWN, ime::VK_TAB, 15 << 16);
  EXPECT_EQ(seenLparam, 0) << "a key blocked before the hook never reaches it";
  ime_.Control()->Pump();
  EXPECT_EQ(ime_.GetText(), L"h") << "the key the hook blocks never reaches the control";
}

// Letters and digits only: a multi-line text keeps its line breaks.
TEST_F(ImeTest, AlphanumericOnlyStripsTheRest) {
  ime_.SetAlnumOnly(true);
  // Still single-line here, so the line break goes along with the hyphen and the space.
  ime_.Control()->SetText(L"a-b 1\r\nc");
  Route(ime::WM_KEYUP, 'X');
  EXPECT_EQ(ime_.GetText(), L"ab1c");
  ime_.SetMultiLine(true, 50, 2, false);
  // In multi-line mode the tab survives as well as the line break, while the hyphen, the space and
  // the exclamation mark are still removed.
  ime_.Control()->SetText(L"a-b 1\r\nc\t!");
  Route(ime::WM_KEYUP, 'X');
  EXPECT_EQ(ime_.GetText(), L"ab1\r\nc\t");
}

// Completing hands what is composed to the control as the result, after
// the text already typed, and ends the composition; with nothing composed
// there is nothing to complete.
TEST_F(ImeTest, CompletingACompositionTypesIt) {
  EXPECT_FALSE(ime_.CompleteComposition());
  ime_.SetText(L"hi");
  // The context belongs to the input system. The test writes into it what the input method would
  // hold, and the messages that follow tell the wrapper to fetch it.
  ime::InputContext* context = ime::InputSystem::Instance().ContextOf(ime_.Control()->Handle());
  context->composition = L"\uD55C";
  Route(ime::WM_IME_STARTCOMPOSITION, 0);
  // The flags in lparam name the parts that changed. Here it is the composition string, elsewhere
  // also the cursor position or the result.
  Route(ime::WM_IME_COMPOSITION, 0, ime::GCS_COMPSTR);
  ASSERT_EQ(ime_.CompositionString(), L"\uD55C");
  EXPECT_TRUE(ime_.CompleteComposition());
  // Checked without pumping: completing has to bring the text into the control by itself, unlike a
  // result that arrives by message.
  EXPECT_EQ(ime_.GetText(), L"hi\uD55C");
  EXPECT_TRUE(ime_.CompositionString().empty());
  EXPECT_FALSE(ime_.IsComposing());
  EXPECT_TRUE(context->composition.empty());
  EXPECT_EQ(context->compositionEnds, 1);
  EXPECT_EQ(context->borrowed, 0);
  // The second call must neither report success nor type the syllable again, which the unchanged
  // text below confirms.
  EXPECT_FALSE(ime_.CompleteComposition()) << "once only";
  EXPECT_EQ(ime_.GetText(), L"hi\uD55C");
}

TEST_F(ImeTest, LongCompositionIsReadWhole) {
  ime::InputSystem::Instance().SetKeyboardLanguage(2052, true, L"Pinyin");
  // The language was changed in the input system, and this message is the wrapper's cue to look at
  // it. The Korean test uses the language change message instead.
  Route(ime::WM_IME_SETCONTEXT, 1, 1);
  EXPECT_EQ(ime_.GetLanguage(), CCSIME::LANG_SIMPLIFIED_CHINESE);
  ime::InputContext* context = ime::InputSystem::Instance().ContextOf(ime_.Control()->Handle());
  // Far longer than the 512 passed to Create, so a composition cut to the size of the text would
  // fail the check below.
  context->composition = std::wstring(3000, L'\u4E2D');
  context->cursorPos = 7;
  Route(ime::WM_IME_STARTCOMPOSITION, 0);
  EXPECT_TRUE(ime_.IsComposing());
  Route(ime::WM_IME_COMPOSITION, 0, ime::GCS_COMPSTR | ime::GCS_CURSORPOS);
  EXPECT_EQ(ime_.CompositionString().size(), 3000u);
  EXPECT_EQ(ime_.GetSelection().compositionCursor, 7);
  context->candidates = {L"x", L"y", L"z"};
  context->candidateSelection = 2;
  Route(ime::WM_IME_NOTIFY, ime::IMN_OPENCANDIDATE);
  ASSERT_EQ(ime_.Candidates().size(), 3u);
  // Candidate numbers count from 1 while the list and the selection count from 0, so the entry at
  // index 2 carries number 3.
  EXPECT_EQ(ime_.Candidates()[2].number, 3u);
  EXPECT_EQ(ime_.Candidates()[2].text, L"z");
  EXPECT_EQ(ime_.CandidateSelection(), 2u);
  context->result = L"\u4E2D";
  // A finished result goes to the control's queue, so it becomes text after the pump, and the
  // composition held by the wrapper is emptied.
  Route(ime::WM_IME_COMPOSITION, 0, ime::GCS_RESULTSTR);
  ime_.Control()->Pump();
  EXPECT_EQ(ime_.GetText(), L"\u4E2D");
  EXPECT_TRUE(ime_.CompositionString().empty());
  EXPECT_EQ(context->borrowed, 0) << "every context read is given back";
}

TEST_F(ImeTest, KoreanCompositionGoesToTheControl) {
  ime::InputSystem::Instance().SetKeyboardLanguage(1042, true, L"Korean");
  Route(ime::WM_INPUTLANGCHANGE, 0);
  EXPECT_EQ(ime_.GetLanguage(), CCSIME::LANG_KOREAN);
  EXPECT_EQ(ime_.ImeName(), L"Korean");
  ime::InputSystem::Instance().ContextOf(ime_.Control()->Handle())->composition = L"\uD55C";
  Route(ime::WM_IME_COMPOSITION, 0, ime::GCS_COMPSTR);
  // With a Korean keyboard the wrapper keeps no composition and leaves the message to the control,
  // hence the one pending entry. The keyboard's language decides this, not the characters: in
  // CompletingACompositionTypesIt the same syllable is held by the wrapper, as no Korean keyboard
  // is set there.
  EXPECT_TRUE(ime_.CompositionString().empty());
  EXPECT_EQ(ime_.Control()->Pending(), 1u);
}

TEST_F(ImeTest, ConversionModesAndMissingContext) {
  ime_.SetNativeMode();
  EXPECT_EQ(ime_.GetConversionMode(), 1);
  ime::InputSystem::Instance().SetNoContext(true);
  // -1 stands for no context to ask, distinct from the native mode's 1 above.
  EXPECT_EQ(ime_.GetConversionMode(), -1);
  EXPECT_FALSE(ime_.RegisterKeyHandler(1, nullptr) && ime_.RegisterKeyHandler(1, nullptr));
}

// This wrapper was never created, so it has no control. Asking for the mode gives -1, and setting
// the mode is accepted without changing that.
TEST(ImeWithoutWindowsTest, ConversionAsksNoContext) {
  CCSIME ime;
  EXPECT_EQ(ime.GetConversionMode(), -1);
  ime.SetNativeMode();
  EXPECT_EQ(ime.GetConversionMode(), -1);
}

TEST_F(ImeTest, ManagerSetsUpBothInputWindows) {
  // A wrapper that passes the composition start posts it to its control.
  ime_.SetPassCompositionStart(true);
  Route(ime::WM_IME_STARTCOMPOSITION, 0);
  EXPECT_EQ(ime_.Control()->Pending(), 1u);
  static int window;
  // Both flags are turned on beforehand, so the empty queues below can only mean that
  // CreateImeWindows turned them off. The fixture's own wrapper above shows that the flag
  // otherwise leaves one message pending.
  CCSIME::SingleLine().SetPassCompositionStart(true);
  CCSIME::MultiLine().SetPassCompositionStart(true);
  EXPECT_TRUE(manager->CreateImeWindows(&window, &window));
  for (CCSIME* wrapper : {&CCSIME::SingleLine(), &CCSIME::MultiLine()}) {
    bool swallow = false;
    uint32_t message = ime::WM_IME_STARTCOMPOSITION;
    uintptr_t wparam = 0;
    intptr_t lparam = 0;
    EXPECT_TRUE(wrapper->FilterMessage(nullptr, message, wparam, lparam, false, swallow));
    EXPECT_EQ(wrapper->Control()->Pending(), 0u) << "the library keeps the composition start from the controls";
  }
  ASSERT_NE(CCSIME::MultiLine().Control(), nullptr);
  EXPECT_NE(CCSIME::MultiLine().Control()->Style() & ime::ES_MULTILINE, 0u);
  EXPECT_EQ(CCSIME::SingleLine().Limit(), 512);
  // A control that cannot be created must make the whole call fail. The switch belongs to the
  // shared input system and is turned back afterwards.
  ime::InputSystem::Instance().SetCreateFails(true);
  EXPECT_FALSE(manager->CreateImeWindows(&window, &window));
  ime::InputSystem::Instance().SetCreateFails(false);
}

// Adds an edit connected to the library's single-line wrapper. The input windows are created after
// the base fixture's reset, which would otherwise wipe out their contexts.
class EditTest : public ImeTest {
 protected:
  void SetUp() override {
    ImeTest::SetUp();
    static int window;
    ASSERT_TRUE(manager->CreateImeWindows(&window, &window));
    auto& fonts = CXUI_FontManager::Instance();
    fonts.Clear();
    ASSERT_TRUE(fonts.Init(nullptr, nullptr));
    // Registered as "Base" but requested as "base" by the edit, so these tests also depend on font
    // names being found regardless of case.
    ASSERT_NE(fonts.CreateFont(L"Base", xuitest::kDejaVuSans, 12), nullptr);
    edit.VRegistAttr(L"W", L"300");
    edit.VRegistAttr(L"H", L"20");
    edit.VRegistAttr(L"EDIT_FONT", L"base");
    edit.VRegistAttr(L"EDIT_LIMIT_LENGTH", L"0");
  }
  void TearDown() override {
    // The editing edit is a shared pointer that may name this fixture's member, so it is cleared
    // while that edit still exists.
    CXUI_Edit::SetEditingEdit(nullptr);
    CXUI_FontManager::Instance().Clear();
    ImeTest::TearDown();
  }

  // The editing edit holding `text` with one link block at `at`, the caret
  // at `caret`.
  void FocusWithLink(const std::wstring& text, uint32_t at, const std::wstring& link, int32_t caret) {
    ASSERT_TRUE(edit.VSetEditFocus(false));
    edit.SetEditText(text, false);
    // The 2 is the payload's length in bytes. Other tests pass 1 and find exactly one byte in the
    // styled text.
    edit.AddTextBlock(at, link, 2, kLinkPayload, 0xFFFF0000);
    CCSIME::SingleLine().SetSelection(caret, caret);
  }

  static constexpr uint8_t kLinkPayload[2] = {9, 8};

  // Calls the edit's key filter directly, past the manager and the control. True means the edit
  // has dealt with the key itself, false that the key should go on to the control. Nothing is
  // queued here, so a false answer changes no text, though it may already have moved the blocks.
  bool Key(uint32_t vk, uint32_t scan = 0) {
    uint32_t message = ime::WM_KEYDOWN;
    uintptr_t wparam = vk;
    intptr_t lparam = static_cast<intptr_t>((scan << 16) | 1);
    return CXUI_Edit::EditKeyFilter(nullptr, message, wparam, lparam);
  }

  CXUI_Edit edit;
};

TEST_F(EditTest, IdleEditShowsPreviewOrMaskedText) {
  // A configured limit of 0 gives the default of 50.
  EXPECT_EQ(edit.Limit(), 50);
  // One past the last tick gives the edit a later time without waiting for a real clock.
  edit.VTick(edit.LastTickTime() + 1);
  EXPECT_EQ(edit.Text(), L"PreviewText");
  edit.VRegistAttr(L"EDIT_IS_SECRET", L"1");
  edit.SetEditText(L"hello", false);
  edit.VTick(edit.LastTickTime() + 1);
  // Masking changes the shown text alone, one asterisk for a character. The stored text stays
  // readable to scripts.
  EXPECT_EQ(edit.Text(), L"*****");
  EXPECT_EQ(edit.EditText(), L"hello");
}

TEST_F(EditTest, TypingThroughTheManagerReachesTheEditingEdit) {
  ASSERT_TRUE(edit.VSetEditFocus(false));
  EXPECT_EQ(CXUI_Edit::GetEditingEdit(), &edit);
  for (const uintptr_t key : {uintptr_t('O'), uintptr_t('K')}) {
    uint32_t message = ime::WM_KEYDOWN;
    uintptr_t wparam = key;
    intptr_t lparam = 1;
    bool handled = false;
    manager->VProcessWindowMessage(nullptr, message, wparam, lparam, handled);
  }
  // The manager has put both keys into the single-line control's queue. The pump makes them text
  // and the tick below brings that text into the edit.
  CCSIME::SingleLine().Control()->Pump();
  edit.VTick(edit.LastTickTime() + 1);
  EXPECT_EQ(edit.EditText(), L"ok");
  EXPECT_EQ(edit.Text(), L"ok");
  EXPECT_TRUE(edit.VIsEditFocus());
}

// A line sent by Enter holds what was typed in the same frame, before the
// edit's tick has taken the input window's text.
TEST_F(EditTest, EnterSeesTheCharactersTypedInItsFrame) {
  // Static because the hook captures nothing. The hook also ignores the script text and just
  // records what the edit holds when it runs.
  static std::wstring sent;
  sent.clear();
  Globals().scriptHook = [](const std::string&, CXUI_Wnd* window) {
    sent = static_cast<CXUI_Edit*>(window)->EditText();
    return true;
  };
  edit.RegistScript(L"ON_KEY_ENTER", L"SendLine()");
  ASSERT_TRUE(edit.VSetEditFocus(false));
  const auto route = [this](uint32_t message, uintptr_t wparam) {
    intptr_t lparam = 1;
    bool handled = false;
    manager->VProcessWindowMessage(nullptr, message, wparam, lparam, handled);
  };
  route(ime::WM_KEYDOWN, 'O');
  route(ime::WM_KEYDOWN, 'K');
  CCSIME::SingleLine().Control()->Pump();
  route(ime::WM_KEYDOWN, ime::VK_RETURN);
  // Enter is sent as a press and a release because the edit needs the pair: a release whose press
  // came before the typing runs no Enter script.
  route(ime::WM_KEYUP, ime::VK_RETURN);
  EXPECT_EQ(sent, L"ok");
}

TEST_F(EditTest, BlocksAreRemovedWholeAndMoveWithTyping) {
  // The link covers positions 2 to 7, so a caret at 5 stands inside it. Backspace then takes all
  // six characters and leaves the caret at 2, where the link began.
  FocusWithLink(L"ab[item]cd", 2, L"[item]", 5);
  EXPECT_TRUE(Key(ime::VK_BACK, 14));
  EXPECT_EQ(edit.EditText(), L"abcd");
  EXPECT_TRUE(edit.TextBlocks().empty());
  EXPECT_EQ(CCSIME::SingleLine().GetSelection().caret, 2);

  edit.AddTextBlock(2, L"cd", 1, kLinkPayload, 0xFFFF0000);
  CCSIME::SingleLine().SetSelection(0, 0);
  // The block moves before the letter exists: an insertion at 0 pushes it from 2 to 3, and false
  // lets the control do the typing.
  EXPECT_FALSE(Key('X', 45));
  EXPECT_EQ(edit.TextBlocks().front().iPos, 3u);
  CCSIME::SingleLine().SetSelection(1, 1);
  // Delete at 1 removes one character in front of the block, so the block goes back from 3 to 2.
  EXPECT_FALSE(Key(ime::VK_DELETE, 83));
  EXPECT_EQ(edit.TextBlocks().front().iPos, 2u);

  ime::InputSystem::Instance().SetLeftControlDown(true);
  // With the left Ctrl key down the edit keeps V from the control but lets C through.
  EXPECT_TRUE(Key('V', 47));
  EXPECT_FALSE(Key('C', 46));
  ime::InputSystem::Instance().SetLeftControlDown(false);
}

// Keys typed into the game window reach an edit holding a link with their
// scan codes and repeat counts: a letter after the link is typed and moves
// nothing before it.
TEST_F(EditTest, TypingAfterALinkReachesTheEditThroughTheManager) {
  FocusWithLink(L"[item]", 0, L"[item]", 6);
  uint32_t message = ime::WM_KEYDOWN;
  uintptr_t wparam = 'K';
  intptr_t lparam = (37 << 16) | 1;
  bool handled = false;
  manager->VProcessWindowMessage(nullptr, message, wparam, lparam, handled);
  CCSIME::SingleLine().Control()->Pump();
  edit.VTick(edit.LastTickTime() + 1);
  EXPECT_EQ(edit.EditText(), L"[item]k");
  ASSERT_EQ(edit.TextBlocks().size(), 1u);
  EXPECT_EQ(edit.TextBlocks().front().iPos, 0u);
}

TEST_F(EditTest, BlockMarkupShowsTheVisiblePartOfEachBlock) {
  edit.SetEditText(L"ab[item]cd", false);
  const uint8_t payload[1] = {1};
  edit.AddTextBlock(2, L"[item]", 1, payload, 0xFF00FF00);
  EXPECT_EQ(edit.BlockMarkup(L"ab[item]cd", 0, 10),
            L"ab{C=__sc/C=0xff00ff00/EP=0/O=U/}[item]{C=__rc/O=0/}cd");
  // The visible part starts at offset 5 of the full text, in the middle of the link that began at
  // 2. The part still showing gets the same opening and closing tags as a whole link.
  EXPECT_EQ(edit.BlockMarkup(L"em]cd", 5, 5), L"{C=__sc/C=0xff00ff00/EP=0/O=U/}em]{C=__rc/O=0/}cd");
  CXUI_Style_String styled;
  ASSERT_TRUE(edit.BuildStyledText(styled));
  ASSERT_EQ(styled.PropertyLists().size(), 1u);
  // The styled text carries the payload bytes under the key IT, and the characters of the link
  // point to that list by index.
  EXPECT_EQ(styled.PropertyLists()[0].front().kKey, L"IT");
  EXPECT_EQ(styled.PropertyLists()[0].front().kData, std::vector<uint8_t>{1});
  EXPECT_EQ(styled.CharAt(2)->iIndex, 0);
}

TEST_F(EditTest, TypedBracesStayTextAndForgeNoLinks) {
  const std::wstring typed = L"hi{IT=forged/}there}{";
  ASSERT_TRUE(edit.VSetEditFocus(false));
  edit.SetEditText(typed + L"[item]", false);
  const uint8_t payload[1] = {7};
  edit.AddTextBlock(static_cast<uint32_t>(typed.size()), L"[item]", 1, payload, 0xFF00FF00);
  edit.VTick(edit.LastTickTime() + 1);
  const tagTextStyle style{0, 0xFFFFFFFF, CXUI_FontManager::Instance().GetFont(L"base")};
  // Parsing the shown text again must give back exactly what was typed. That proves the braces
  // were escaped, and that the typed IT tag made no property list.
  CXUI_Style_String shown(style, edit.Text());
  ASSERT_TRUE(shown.RebuildPlainText());
  EXPECT_EQ(shown.PlainText(), typed + L"[item]");
  EXPECT_TRUE(shown.PropertyLists().empty());
  EXPECT_EQ(shown.CharAt(typed.size())->iIndex, 0);

  CXUI_Style_String styled;
  ASSERT_TRUE(edit.BuildStyledText(styled));
  ASSERT_EQ(styled.PropertyLists().size(), 1u);
  EXPECT_EQ(styled.PropertyLists()[0].front().kData, std::vector<uint8_t>{7});
  // Position 2 is the typed opening brace. It has no property list, which is -1, while the first
  // character of the real link points to list 0.
  EXPECT_EQ(styled.CharAt(2)->iIndex, -1);
  EXPECT_EQ(styled.CharAt(typed.size())->iIndex, 0);

  CXUI_Edit::SetEditingEdit(nullptr);
  edit.SetEditText(L"{O=U/}", false);
  edit.VTick(edit.LastTickTime() + 1);
  // Doubling the opening brace is enough to make it plain text, so the closing brace stays single.
  // An edit without the keyboard escapes in the same way.
  EXPECT_EQ(edit.Text(), L"{{O=U/}");
}

TEST_F(EditTest, TabGroupsRankInCallOrder) {
  auto form = MakeWnd({{L"ID", L"FORM"}, {L"W", L"400"}, {L"H", L"100"}});
  auto* first = new CXUI_Edit;
  first->SetID(L"A");
  auto* second = new CXUI_Edit;
  second->SetID(L"B");
  form->AddChild(first);
  form->AddChild(second);
  // These calls set the tab order, first before second.
  first->VOnCall();
  second->VOnCall();
  ASSERT_TRUE(first->VSetEditFocus(true));
  CXUI_Edit::FocusNextEdit(first);
  EXPECT_EQ(CXUI_Edit::GetEditingEdit(), second);
  second->VVisible(false);
  // The search from the hidden second edit wraps round to the first.
  CXUI_Edit::FocusNextEdit(second);
  EXPECT_EQ(CXUI_Edit::GetEditingEdit(), first);
  CXUI_Edit::SetEditingEdit(nullptr);
  // The tab groups are static and would outlast the form and its edits, so the test clears them
  // itself.
  CXUI_Edit::ClearTabGroups();
}

TEST_F(EditTest, ScanCodesMapIndependentlyOfTheLayout) {
  EXPECT_EQ(CXUI_Edit::RemapScanCode(47, 0), uint32_t('V'));
  // The first argument is the scan code, the second the virtual key. Scan codes 2 and 59 give the
  // codes of the 1 and F1 keys even though no virtual key is passed.
  EXPECT_EQ(CXUI_Edit::RemapScanCode(2, 0), 49u);
  EXPECT_EQ(CXUI_Edit::RemapScanCode(59, 0), 112u);
  // Here the virtual key passed in comes back unchanged.
  EXPECT_EQ(CXUI_Edit::RemapScanCode(12, 189), 189u);
  EXPECT_EQ(CXUI_Edit::RemapScanCode(30, 100), 100u) << "numeric pad keys keep their code";
}

}  // namespace

namespace {

using namespace XUI;
using CS::CCSIME;

// Adds an edit that types through the library's multi-line wrapper and keeps the single-line edit
// and its fonts from the base fixture.
class MultiLineTest : public EditTest {
 protected:
  void SetUp() override {
    EditTest::SetUp();
    multi.VRegistAttr(L"W", L"300");
    multi.VRegistAttr(L"H", L"40");
    multi.VRegistAttr(L"EDIT_FONT", L"base");
    // A count of 0 gives the default of two lines, which the limits checked below depend on.
    multi.VRegistAttr(L"EDIT_MULTI_LINE_COUNT", L"0");
  }
  void TearDown() override {
    CXUI_Edit::SetEditingEdit(nullptr);
    EditTest::TearDown();
  }

  // The control's text as if typed: the wrapper reads it back afterwards.
  void Type(const std::wstring& text) {
    CCSIME& ime = CCSIME::MultiLine();
    // Replaces the control's whole text, so a caller passes everything typed so far and not just
    // the new part.
    ime.Control()->SetText(text);
    uint32_t message = ime::WM_KEYUP;
    uintptr_t wparam = 'X';
    intptr_t lparam = 0;
    bool swallow = false;
    ime.FilterMessage(nullptr, message, wparam, lparam, true, swallow);
  }

  CXUI_Edit_MultiLine multi;
};

TEST_F(MultiLineTest, TextNeedingTooManyLinesIsUndoneAtTheNextLayout) {
  EXPECT_EQ(multi.MaxLines(), 2);
  ASSERT_TRUE(multi.VSetEditFocus(false));
  CCSIME& ime = CCSIME::MultiLine();
  EXPECT_EQ(ime.Limit(), 2 * (50 + 2) - 2);
  Type(L"one\r\ntwo");
  multi.VTick(multi.LastTickTime() + 1);
  EXPECT_EQ(multi.EditText(), L"one\r\ntwo");
  EXPECT_EQ(multi.Lines().size(), 2u);
  // Lines count from 1. Position 6 is the w of "two", after the three letters and the two
  // characters of the break.
  EXPECT_EQ(multi.LineOf(6), 2);
  Type(L"one\r\ntwo\r\nthree");
  multi.VTick(multi.LastTickTime() + 1);
  EXPECT_EQ(multi.EditText(), L"one\r\ntwo");
  // The hidden control has to be put back too, otherwise the next read from it would return the
  // third line to the edit.
  EXPECT_EQ(ime.Control()->Text(), L"one\r\ntwo");
}

TEST_F(MultiLineTest, TypedBracesStayText) {
  ASSERT_TRUE(multi.VSetEditFocus(false));
  Type(L"a{C=0xFFFF0000/}b");
  multi.VTick(multi.LastTickTime() + 1);
  EXPECT_EQ(multi.Text(), L"a{{C=0xFFFF0000/}b");
}

TEST_F(MultiLineTest, EveryFocusRestoresTheLineCapacity) {
  ASSERT_TRUE(multi.VSetEditFocus(false));
  multi.VLoseFocus(false);
  CXUI_Edit_MultiLine other;
  // This edit is given no line count, and it shares the wrapper with the one that has just lost
  // the focus. Taking the focus must set the limit again, to the same default of 102.
  other.VRegistAttr(L"EDIT_FONT", L"base");
  ASSERT_TRUE(other.VSetEditFocus(false));
  EXPECT_EQ(CCSIME::MultiLine().Limit(), 102);
  // The other edit is local and dies at the end of the test, so the shared pointer must let go of
  // it first.
  CXUI_Edit::SetEditingEdit(nullptr);
}

// Drawn without the input, the text is laid out in its lines all the same.
TEST_F(MultiLineTest, AnIdleEditIsLaidOutWhenDrawn) {
  multi.SetEditText(L"one\r\ntwo", false);
  ASSERT_TRUE(multi.VDisplay());
  EXPECT_EQ(multi.Lines().size(), 2u);
}

TEST_F(MultiLineTest, ClosingEmptiesTheHiddenControl) {
  ASSERT_TRUE(multi.VSetEditFocus(false));
  // Put straight into the control, without the wrapper reading it. Closing must empty the control
  // all the same, since the next multi-line edit uses it too.
  CCSIME::MultiLine().Control()->SetText(L"abc");
  multi.VClose();
  EXPECT_EQ(CCSIME::MultiLine().Control()->Text(), L"");
  EXPECT_EQ(CXUI_Edit::GetEditingEdit(), nullptr);
}

}  // namespace

namespace {

using namespace XUI;
using CS::CCSIME;

TEST_F(EditTest, LongTextShowsItsTailAtTheCaretAndItsHeadAtHome) {
  // Replaces the fixture's 300 with a width too small for 26 letters in this font.
  edit.VRegistAttr(L"W", L"60");
  ASSERT_TRUE(edit.VSetEditFocus(false));
  const std::wstring text = L"abcdefghijklmnopqrstuvwxyz";
  edit.SetEditText(text, false);
  std::wstring visible;
  edit.VBuildVisibleText(visible, static_cast<int32_t>(text.size()));
  // An empty result would pass both comparisons below, as an empty tail equals an empty string, so
  // it is ruled out first.
  ASSERT_FALSE(visible.empty());
  EXPECT_LT(visible.size(), text.size());
  EXPECT_EQ(text.substr(text.size() - visible.size()), visible) << "the tail is shown";
  EXPECT_EQ(edit.VisibleEnd(), static_cast<int32_t>(text.size()));

  edit.VBuildVisibleText(visible, 0);
  EXPECT_EQ(edit.VisibleStart(), 0);
  EXPECT_EQ(text.substr(0, visible.size()), visible) << "Home brings the head back";
}

}  // namespace

namespace {

using namespace XUI;
using CS::CCSIME;

TEST_F(EditTest, ComposingAndSelectingThroughTheInputMethod) {
  // The clock stands still, so the caret cannot blink away between layout and drawing.
  Kt::ManualClock clock;
  clock.SetTick(100000);
  edit.VRegistAttr(L"EDIT_BLOCK_IMG", L"block.dds");
  edit.VRegistAttr(L"EDIT_CAROT_IMG", L"caret.dds");
  edit.SetEditText(L"hello", false);
  ime::InputSystem::Instance().SetKeyboardLanguage(2052, true, L"Pinyin");
  ASSERT_TRUE(edit.VSetEditFocus(true));
  const auto route = [this](uint32_t message, uintptr_t wparam, intptr_t lparam) {
    bool handled = false;
    manager->VProcessWindowMessage(nullptr, message, wparam, lparam, handled);
  };
  route(ime::WM_IME_SETCONTEXT, 1, 1);
  ime::InputContext* context = ime::InputSystem::Instance().ContextOf(CCSIME::SingleLine().Control()->Handle());
  context->composition = L"ni";
  route(ime::WM_IME_STARTCOMPOSITION, 0, 0);
  route(ime::WM_IME_COMPOSITION, 0, ime::GCS_COMPSTR);
  EXPECT_EQ(CCSIME::SingleLine().CompositionString(), L"ni");
  // Cleared so that the last sprite checked below comes from this drawing.
  renderer.sprites.clear();
  edit.VTick(Kt::TimeGetTime());
  ASSERT_TRUE(edit.VDisplay());
  ASSERT_FALSE(renderer.sprites.empty());
  const int32_t line = CXUI_FontManager::Instance().GetFont(L"base")->LineHeight();
  EXPECT_EQ(renderer.sprites.back().cellSize.x, line - 4) << "the block covers the character being composed";

  context->result = L"\u4F60";
  // The result takes the composition's place after the existing text. As with typed keys, the edit
  // sees it after the pump and a tick.
  route(ime::WM_IME_COMPOSITION, 0, ime::GCS_RESULTSTR);
  route(ime::WM_IME_ENDCOMPOSITION, 0, 0);
  CCSIME::SingleLine().Control()->Pump();
  edit.VTick(Kt::TimeGetTime());
  EXPECT_EQ(edit.EditText(), L"hello\u4F60");

  Globals().mousePos = POINT3INT(10, 10, 0);
  int32_t left = BUTTON_LEFT;
  edit.VPeekEvent(MSG_BUTTON_DOWN, POINT3INT(), left);
  EXPECT_FALSE(edit.IsDoubleClick());
  // No time passes on the stopped clock, so this press at the same place counts as the second half
  // of a double click.
  edit.VPeekEvent(MSG_BUTTON_DOWN, POINT3INT(), left);
  EXPECT_TRUE(edit.IsDoubleClick()) << "the window's flag tells its scripts";
  const CCSIME::SelectionRecord selection = CCSIME::SingleLine().GetSelection();
  // The range ends at 6: the five letters of "hello" and the one composed character.
  EXPECT_EQ(selection.start, 0);
  EXPECT_EQ(selection.end, 6) << "a double click selects the whole text";
  edit.VPeekEvent(MSG_BUTTON_UP, POINT3INT(), left);
  EXPECT_FALSE(edit.IsDoubleClick()) << "cleared by the next event";
}

}  // namespace

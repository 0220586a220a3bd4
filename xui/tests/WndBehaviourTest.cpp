/*
 * Sends messages, ticks and attributes straight to windows and checks what comes back. Event tests
 * build a window whose scripts are named after event numbers and compare the recorded log, where
 * "e10@W" means that event 10 ran on the window with ID W. Others read the sprites, texts and
 * sounds collected by the fake back-ends. The log, the script answer and the mouse position are
 * shared, so they are set before acting, and the log is cleared where earlier steps may have
 * filled it.
 */
#include <string>
#include <vector>

#include "FontFixture.h"
#include "XuiFixture.h"
#include "base/util/Clock.h"
#include "xui/text/CXUI_2DString.h"

namespace {

using xuitest::XuiTest;
using xuitest::ScriptResult;
using XUI::CXUI_Wnd;

class WndTest : public XuiTest {
 protected:
  // A top-level window at (0,0) of 100 x 100 with a script for every event
  // named "eN".
  std::unique_ptr<xuitest::TestWnd> Scripted(const std::wstring& id) {
    auto w = MakeWnd({{L"ID", id}, {L"W", L"100"}, {L"H", L"100"}});
    // Event n runs the script text "e" plus n, so a number in the log leads back to
    // XUI::EventName(n).
    for (int32_t n = 0; n < XUI::EVENT_COUNT; ++n) w->RegistScript(XUI::EventName(n), L"e" + std::to_wstring(n));
    return w;
  }

  // Bypasses the manager, so a test has to put the mouse position into Globals() itself before
  // sending mouse messages.
  bool Send(CXUI_Wnd& w, int32_t message, int32_t code, POINT3INT movement = POINT3INT()) {
    return w.VPeekEvent(message, movement, code);
  }
};

// Both children cover (5,5). HIGH takes index 0 although it was added second, and the pick returns
// LOW, so the nearest child is the last in the list.
TEST_F(WndTest, ChildrenAreOrderedByDepthForDisplayInputAndPicking) {
  xuitest::TestWnd parent;
  parent.SetSize(100, 100, true);
  auto* low = new xuitest::TestWnd;
  low->VRegistAttr(L"ID", L"LOW");
  low->VRegistAttr(L"Z", L"1");
  low->SetSize(10, 10, true);
  auto* high = new xuitest::TestWnd;
  high->VRegistAttr(L"ID", L"HIGH");
  high->VRegistAttr(L"Z", L"5");
  high->SetSize(10, 10, true);
  ASSERT_TRUE(parent.AddChild(low));
  ASSERT_TRUE(parent.AddChild(high));
  EXPECT_EQ(parent.GetChildAt(0), high);
  EXPECT_EQ(parent.FindChildAtPoint(POINT2(5, 5)), low);
  EXPECT_FALSE(parent.AddChild(nullptr));
  auto* duplicate = new xuitest::TestWnd;
  duplicate->SetID(L"LOW");
  // An ID already present is refused, and a refused child stays with the caller, hence the delete;
  // accepted ones are left to the parent.
  EXPECT_FALSE(parent.AddChild(duplicate));
  delete duplicate;
  parent.RemoveChild(L"low");
  EXPECT_EQ(parent.GetChildCount(), 1u);
}

// A child that answers a query as it is told to, counting the questions.
class AnsweringWnd : public xuitest::TestWnd {
 public:
  explicit AnsweringWnd(bool answer) : answer_(answer) {}
  bool VQueryChildren(bool flag) override {
    asked_.push_back(flag);
    return answer_;
  }
  const std::vector<bool>& Asked() const { return asked_; }

 private:
  bool answer_;
  std::vector<bool> asked_;
};

TEST_F(WndTest, AQueryAsksTheChildrenInTurnUntilOneAnswersTrue) {
  xuitest::TestWnd lone;
  EXPECT_FALSE(lone.VQueryChildren(true)) << "no child answers";
  // The child with Z 5 is asked first. If it answers true the second is not asked, so {true,
  // false} expects secondAsked 0, while {false, true} expects 1.
  const struct {
    bool first;
    bool second;
    bool answer;
    size_t secondAsked;
  } cases[] = {{false, false, false, 1}, {false, true, true, 1}, {true, true, true, 0}, {true, false, true, 0}};
  for (const auto& c : cases) {
    xuitest::TestWnd parent;
    auto* first = new AnsweringWnd(c.first);
    first->SetID(L"FIRST");
    first->VRegistAttr(L"Z", L"5");
    auto* second = new AnsweringWnd(c.second);
    second->SetID(L"SECOND");
    second->VRegistAttr(L"Z", L"1");
    ASSERT_TRUE(parent.AddChild(first));
    ASSERT_TRUE(parent.AddChild(second));
    EXPECT_EQ(parent.VQueryChildren(true), c.answer);
    EXPECT_EQ(first->Asked(), std::vector<bool>{true});
    EXPECT_EQ(second->Asked().size(), c.secondAsked);
  }
  // A plain child between passes the question on to its own children.
  xuitest::TestWnd grandParent;
  auto* middle = new xuitest::TestWnd;
  auto* leaf = new AnsweringWnd(true);
  ASSERT_TRUE(middle->AddChild(leaf));
  ASSERT_TRUE(grandParent.AddChild(middle));
  EXPECT_TRUE(grandParent.VQueryChildren(false));
  EXPECT_EQ(leaf->Asked(), std::vector<bool>{false});
}

// The presses follow each other at once. The second runs e9 in place of e8, and the third runs e8
// again, so one double click does not chain into another.
TEST_F(WndTest, DoubleClickFiresNineAndAThirdPressEight) {
  auto w = Scripted(L"W");
  XUI::Globals().mousePos = POINT3INT(10, 10, 0);
  Send(*w, XUI::MSG_BUTTON_DOWN, XUI::BUTTON_LEFT);
  Send(*w, XUI::MSG_BUTTON_DOWN, XUI::BUTTON_LEFT);
  EXPECT_TRUE(w->IsDoubleClick());
  Send(*w, XUI::MSG_BUTTON_DOWN, XUI::BUTTON_LEFT);
  EXPECT_EQ(xuitest::ScriptLog(), "e32@W e8@W e9@W e8@W ");
}

TEST_F(WndTest, InputTimeCheckRefusesQuickRepeatsButNeverMoves) {
  auto w = Scripted(L"W");
  w->VRegistAttr(L"USE_INPUTTIME_CHECK", L"1");
  XUI::Globals().mousePos = POINT3INT(10, 10, 0);
  // With the script answering true, a false result means that the press was refused and not that
  // the script declined it.
  ScriptResult() = true;
  EXPECT_TRUE(Send(*w, XUI::MSG_BUTTON_DOWN, XUI::BUTTON_LEFT));
  EXPECT_FALSE(Send(*w, XUI::MSG_BUTTON_DOWN, XUI::BUTTON_LEFT));
  // A release passes directly after a refused press. Its own quick repeat still returns true, but
  // the empty log shows that no script ran for it.
  EXPECT_TRUE(Send(*w, XUI::MSG_BUTTON_UP, XUI::BUTTON_LEFT));
  xuitest::ScriptRuns().clear();
  EXPECT_TRUE(Send(*w, XUI::MSG_BUTTON_UP, XUI::BUTTON_LEFT));
  EXPECT_EQ(xuitest::ScriptLog(), "");
  EXPECT_TRUE(w->VCheckInputTime(3));
  EXPECT_TRUE(w->VCheckInputTime(3));
}

TEST_F(WndTest, PassEventFiresButNeverConsumes) {
  auto w = Scripted(L"W");
  w->VRegistAttr(L"PASS_EVENT", L"1");
  ScriptResult() = true;
  XUI::Globals().mousePos = POINT3INT(10, 10, 0);
  EXPECT_FALSE(Send(*w, XUI::MSG_BUTTON_UP, XUI::BUTTON_RIGHT));
  EXPECT_EQ(xuitest::ScriptLog(), "e10@W ");
}

TEST_F(WndTest, WheelInsideFiresAndIsNotConsumedUnlessTheScriptSaysSo) {
  auto w = Scripted(L"W");
  XUI::Globals().mousePos = POINT3INT(10, 10, 0);
  // The z part of the movement is the wheel: 3 runs e28 and -1 runs e29. The script's answer
  // decides whether the event is consumed.
  EXPECT_FALSE(Send(*w, XUI::MSG_MOUSE_MOVE, 0, POINT3INT(0, 0, 3)));
  EXPECT_EQ(xuitest::ScriptLog(), "e28@W ");
  EXPECT_EQ(XUI::Globals().mouseOver, w.get());
  EXPECT_EQ(w->Wheel(), 3);
  ScriptResult() = true;
  EXPECT_TRUE(Send(*w, XUI::MSG_MOUSE_MOVE, 0, POINT3INT(0, 0, -1)));
  XUI::Globals().mousePos = POINT3INT(500, 500, 0);
  Send(*w, XUI::MSG_MOUSE_MOVE, 0);
  EXPECT_EQ(xuitest::ScriptLog(), "e28@W e29@W e17@W ");
}

TEST_F(WndTest, KeyScriptsCarryTheHeldModifiers) {
  modifiers.RegistModifier(17, L"CTRL");
  auto w = Scripted(L"W");
  w->RegistScript(L"65", L"plain");
  w->RegistScript(L"CTRL65", L"ctrl");
  Send(*w, XUI::MSG_KEY_UP, 65);
  // A held key puts its registered name before the key code, so key 65 now looks up "CTRL65"
  // instead of "65".
  modifiers.SetModifierByKey(17, true);
  Send(*w, XUI::MSG_KEY_UP, 65);
  XUI::CXUI_Wnd::ResetHotKeyModifier();
  EXPECT_FALSE(modifiers.IsAnyModifierDown());
  EXPECT_FALSE(Send(*w, XUI::MSG_KEY_UP, 66));
  EXPECT_EQ(xuitest::ScriptLog(), "plain@W ctrl@W ");
}

TEST_F(WndTest, AliveTimeEndsAfterItsLastMillisecond) {
  auto w = Scripted(L"W");
  w->SetAliveTime(3000);
  w->VOnCall();
  const uint32_t called = w->CalledTime();
  xuitest::ScriptRuns().clear();
  XUI::Globals().mousePos = POINT3INT(500, 500, 0);
  // The limit itself still counts as alive: at 3000 ms the window is open, at 3001 it runs e5,
  // then e4, and is closed.
  w->VTick(called + 3000);
  EXPECT_FALSE(w->IsClosed());
  EXPECT_TRUE(w->VTick(called + 3001));
  EXPECT_TRUE(w->IsClosed());
  EXPECT_NE(xuitest::ScriptLog().find("e5@W e4@W"), std::string::npos);

  auto parent = Scripted(L"P");
  auto* child = new xuitest::TestWnd;
  // A child whose time runs out is hidden, not closed, and its alive time returns to 0.
  child->SetAliveTime(10);
  parent->AddChild(child);
  child->VOnCall();
  child->VTick(child->CalledTime() + 11);
  EXPECT_FALSE(child->VIsVisible());
  EXPECT_FALSE(child->IsClosed());
  EXPECT_EQ(child->AliveTime(), 0u);
}

TEST_F(WndTest, TickTimeKeepsItsCadence) {
  auto w = Scripted(L"W");
  w->SetTickInterval(500);
  w->RefreshLastTickTime();
  // Read after the refresh, so start is no earlier than the stored time and start + 1000 cannot
  // fall short of the second due point.
  const uint32_t start = Kt::TimeGetTime();
  xuitest::ScriptRuns().clear();
  EXPECT_FALSE(w->VTick(start + 100));
  // The late tick does not shift the cadence: due points stay at 500 and 1000, so 1000 fires only
  // 300 ms after this run.
  EXPECT_TRUE(w->VTick(start + 700));
  EXPECT_FALSE(w->VTick(start + 900));
  EXPECT_TRUE(w->VTick(start + 1000));
  EXPECT_EQ(xuitest::ScriptLog(), "e21@W e21@W ");
}

TEST_F(WndTest, TwinklePhasesAndEnd) {
  xuitest::TestWnd w;
  w.SetTwinkle(true);
  const uint32_t start = Kt::TimeGetTime();
  // The results fit phases of 1000 ms that begin lit: 500 is in phase 0 (lit), 1500 in phase 1
  // (dark), 2000 opens phase 2 (lit). By 10000 the blinking has ended by itself.
  w.VTick(start + 500);
  EXPECT_TRUE(w.TwinkleLit());
  w.VTick(start + 1500);
  EXPECT_FALSE(w.TwinkleLit());
  w.VTick(start + 2000);
  EXPECT_TRUE(w.TwinkleLit());
  w.VTick(start + 10000);
  EXPECT_FALSE(w.Twinkle());
  EXPECT_FALSE(w.TwinkleLit());

  EXPECT_EQ(w.TwinkleStartTime(), 0u) << "blinking over";

  w.SetTwinkleInterval(0);
  w.SetTwinkle(true);
  EXPECT_GE(w.TwinkleStartTime(), start);
  w.VTick(Kt::TimeGetTime() + 3);
  EXPECT_TRUE(w.Twinkle());
  // The blinking counts from the start time it is given.
  w.SetTwinkleInterval(1000);
  w.SetTwinkleStartTime(start);
  w.VTick(start + 1500);
  EXPECT_FALSE(w.TwinkleLit());
  w.VTick(start + 2500);
  EXPECT_TRUE(w.TwinkleLit());
}

TEST_F(WndTest, FocusMovesUnlessTheHolderKeepsIt) {
  auto a = Scripted(L"A");
  auto b = Scripted(L"B");
  a->VFocus(a.get());
  EXPECT_EQ(XUI::Globals().focused, a.get());
  b->VFocus(b.get());
  EXPECT_EQ(XUI::Globals().focused, b.get());
  EXPECT_NE(xuitest::ScriptLog().find("e33@A"), std::string::npos);
  b->VRegistAttr(L"EDIT_DONT_LOSTFOCUS", L"1");
  a->VFocus(a.get());
  EXPECT_EQ(XUI::Globals().focused, b.get());
  // Destroying the holder has to clear the global pointer, which would otherwise point to a
  // deleted window.
  b.reset();
  EXPECT_EQ(XUI::Globals().focused, nullptr);
}

TEST_F(WndTest, CallAndCloseFireTheirEventsAndSounds) {
  auto w = Scripted(L"W");
  w->VRegistAttr(L"CALL_SOUND", L"open");
  w->VRegistAttr(L"CLOSE_SOUND", L"shut");
  w->VOnCall();
  w->VClose();
  EXPECT_EQ(xuitest::ScriptLog(), "e3@W e4@W ");
  EXPECT_EQ(media.ids, (std::vector<std::wstring>{L"open", L"shut"}));
  EXPECT_TRUE(w->IsClosed());
  EXPECT_FALSE(w->VIsVisible());
}

TEST_F(WndTest, UniqueTypes) {
  EXPECT_FALSE(CXUI_Wnd::RegisterUniqueType(L""));
  // True means that the type was there already. The registry is reached through static calls, so
  // the entry is taken out again at the end.
  EXPECT_FALSE(CXUI_Wnd::RegisterUniqueType(L"BAG"));
  EXPECT_TRUE(CXUI_Wnd::RegisterUniqueType(L"BAG"));
  EXPECT_TRUE(CXUI_Wnd::IsUniqueTypeRegistered(L"BAG"));
  CXUI_Wnd::UnregisterUniqueType(L"BAG");
  EXPECT_FALSE(CXUI_Wnd::IsUniqueTypeRegistered(L"BAG"));
}

TEST_F(WndTest, DisplayHandsTheImageCellAndAlphaSteps) {
  auto w = MakeWnd({{L"CAN_CLIP", L"1"}, {L"X", L"-20"}, {L"W", L"40"}, {L"H", L"40"}, {L"IMG", L"a.dds"},
                    {L"IMG_W", L"64"}, {L"IMG_H", L"32"}, {L"U", L"4"}, {L"V", L"2"}, {L"UV_INDEX", L"3"}});
  w->VRefreshRect();
  ASSERT_TRUE(w->VDisplay());
  ASSERT_EQ(renderer.sprites.size(), 1u);
  const XUI::SDrawRecord& r = renderer.sprites[0];
  // The 64 x 32 image is split 4 by 2, so a cell is 64/4 = 16 by 32/2 = 16. The window starts at x
  // -20, so drawing begins at 0 with 20 cut from the left.
  EXPECT_EQ(r.cellSize.x, 16);
  EXPECT_EQ(r.cellSize.y, 16);
  EXPECT_EQ(r.uv, XUI::SUVInfo(4, 2, 3));
  EXPECT_EQ(r.position.x, 0);
  EXPECT_EQ(r.cut.left, 20);
  EXPECT_FLOAT_EQ(r.alpha, 0.4f);
  EXPECT_EQ(w->DrawIndex(), 7);

  // A U of 0 must not divide the width: the cell is the whole 64 pixels.
  w->VRegistAttr(L"U", L"0");
  w->VDisplay();
  EXPECT_EQ(renderer.sprites[1].cellSize.x, 64);
  w->VVisible(false);
  EXPECT_FALSE(w->VDisplay());
}

class WndTextTest : public WndTest {
 protected:
  void SetUp() override {
    WndTest::SetUp();
    // The font manager is one instance for the whole program, so fonts of an earlier test are
    // cleared first. Init gets no text factory here.
    auto& fonts = XUI::CXUI_FontManager::Instance();
    fonts.Clear();
    ASSERT_TRUE(fonts.Init(nullptr, nullptr));
    ASSERT_NE(fonts.CreateFont(L"Base", xuitest::kDejaVuSans, 12), nullptr);
  }
  void TearDown() override {
    // The manager is destroyed before the fonts it may still use are cleared.
    WndTest::TearDown();
    XUI::CXUI_FontManager::Instance().Clear();
  }
};

TEST_F(WndTextTest, VerticallyCentredTextAndWrapping) {
  auto w = MakeWnd({{L"W", L"200"}, {L"H", L"30"}, {L"FONT", L"base"}, {L"T_Y_CENTER", L"1"}});
  w->VSetText(L"x");
  // The 12 pixel font gives a line of 12 + 4 = 16, and centring it in a height of 30 leaves (30 -
  // 16) / 2 = 7 above.
  EXPECT_EQ(w->StyleTextSize().y, 16);
  EXPECT_EQ(w->TextPos().y, 7);
  w->VSetText(L"many words that do not fit into two hundred pixels at all");
  EXPECT_GT(w->StyleTextSize().y, 16);
  EXPECT_LE(w->StyleTextSize().x, 200);
}

TEST_F(WndTextTest, PlayerTextIsShownLiterally) {
  auto w = MakeWnd({{L"W", L"200"}, {L"H", L"30"}, {L"FONT", L"base"}});
  w->SetPlainText(L"{C=0xFFFF0000/}x");
  // The 15 characters of the tag and the x are all kept; read as markup, the tag would not count
  // as characters.
  ASSERT_EQ(w->StyleText().CharCount(), 16u);
  EXPECT_EQ(w->StyleText().Chars()[0].wChar, L'{');
  w->VRefreshRect();
  w->VDisplay();
  ASSERT_EQ(renderer.texts.size(), 1u);
  EXPECT_EQ(renderer.texts[0].text, L"{C=0xFFFF0000/}x");
}

}  // namespace

namespace {

using namespace XUI;

// A drawable text whose every point hits the character at index 1.
class PickingString : public CXUI_2DString {
 public:
  explicit PickingString(const CXUI_Style_String& text) { m_kText = text; }
  void DrawToBuffer(void*, int32_t, int32_t, uint32_t, uint32_t, bool, uint32_t) override {}
  void SetStyledText(const CXUI_Style_String& text, int32_t, bool) override { m_kText = text; }
  void SetText(const tagTextStyle&, const std::wstring&, int32_t, bool) override {}
  void SetTypingEffect(bool) override {}
  void StartTypingEffect() override {}
  POINT2 GetSize() override { return m_kText.GetSize(); }
  bool PickChar(int32_t, int32_t, tagStyleChar& out) override {
    // Index 1 exists from two characters on; a shorter text reports no hit.
    if (m_kText.CharCount() < 2) return false;
    out = m_kText.Chars()[1];
    return true;
  }
};

CXUI_2DString* MakePicking(const CXUI_Style_String& text) { return new PickingString(text); }

// The link hook is a plain function without a context argument, so its record has to live in a
// static.
std::vector<std::wstring>& Links() {
  static std::vector<std::wstring> links;
  return links;
}

bool RecordLink(CXUI_Wnd*, int32_t button, const std::wstring&, const StylePropertyList& properties, bool) {
  // front() needs at least one property, so the hook counts on being called for characters that
  // carry one.
  Links().push_back(std::to_wstring(button) + L":" + properties.front().kValue);
  return true;
}

TEST_F(WndTextTest, PressOnALinkGoesToTheLinkHookInsteadOfTheEvent) {
  // Initialised again with a factory, before the font and the window are made, so that the window
  // gets a text object to pick from.
  CXUI_FontManager::Instance().Init(&MakePicking, nullptr);
  ASSERT_NE(CXUI_FontManager::Instance().CreateFont(L"Base", xuitest::kDejaVuSans, 12), nullptr);
  Globals().textLinkHook = &RecordLink;
  auto w = Scripted(L"W");
  w->VRegistAttr(L"FONT", L"base");
  // The tag takes no index of its own: a is 0, and index 1 is the character after the tag,
  // carrying ITEM=42. The record "5:42" is the button number and that value.
  w->VSetText(L"a{ITEM=42/}b");
  w->VDisplay();
  ASSERT_NE(w->TextObject(), nullptr);
  Links().clear();
  xuitest::ScriptRuns().clear();
  Globals().mousePos = POINT3INT(10, 10, 0);
  EXPECT_TRUE(Send(*w, MSG_BUTTON_DOWN, BUTTON_RIGHT));
  EXPECT_EQ(Links(), std::vector<std::wstring>{L"5:42"});
  EXPECT_EQ(xuitest::ScriptLog(), "") << "the press fires no event when a link takes it";
}

}  // namespace

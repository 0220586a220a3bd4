/*
 * Follows windows through the manager: created or copied from a template, listed as active by
 * priority, closed, hidden, restored, buffered for later use and destroyed. Closing and hiding
 * work in steps: the call marks the window, and the next VDisplay takes it off the active list, so
 * many tests call VDisplay between two checks. The hooks write to static logs that outlive a test
 * and are cleared before the step under check. Lookups of active windows upper-case the ID they
 * are given, while copies keep their name as written.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "XuiFixture.h"
#include "base/util/Clock.h"
#include "platform/win32/DebugOutput.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/WndDisposal.h"
#include "xui/widgets/CXUI_Dummy.h"

namespace {

using xuitest::ScriptResult;
using xuitest::XuiTest;
using XUI::CXUI_Wnd;

// The scripts of bag log one word per event, so the log shows which events ran and in what order.
// solo and solo2 share one UNIQUE_EXIST_TYPE value and so exclude each other once a hook is set.
const char* const kLayout = R"(<XUI>
  <FORM ID="bag" W="200" H="100" X="10" Y="10">
    <SCRIPT ID="ON_ACTIVATE">activate</SCRIPT>
    <SCRIPT ID="ON_CALL">call</SCRIPT>
    <SCRIPT ID="ON_CORRECT">correct</SCRIPT>
    <SCRIPT ID="ON_CLOSE">close</SCRIPT>
  </FORM>
  <FORM ID="top" W="50" H="50" PRIORITY="100"/>
  <FORM ID="mid" W="50" H="50" PRIORITY="50"/>
  <FORM ID="solo" W="50" H="50" UNIQUE_EXIST_TYPE="ONE"/>
  <FORM ID="solo2" W="50" H="50" UNIQUE_EXIST_TYPE="ONE"/>
  <FORM ID="child" W="10" H="10"/>
</XUI>)";

class ManagerTest : public XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kLayout));
  }
};

std::vector<std::wstring> Ids(const XUI::CXUI_Manager::WndList& list) {
  std::vector<std::wstring> ids;
  for (const CXUI_Wnd* w : list) ids.push_back(w->ID());
  return ids;
}

TEST_F(ManagerTest, ActivatingTwiceGivesOneWindowAndOneActivation) {
  CXUI_Wnd* first = manager->Activate(L"bag", false, L"");
  ASSERT_NE(first, nullptr);
  // A first activation corrects, calls and then activates. Once the window is active a second one
  // only calls it, and BAG finds what bag opened.
  EXPECT_EQ(xuitest::ScriptLog(), "correct@BAG call@BAG activate@BAG ");
  xuitest::ScriptRuns().clear();
  EXPECT_EQ(manager->Activate(L"BAG", false, L""), first);
  EXPECT_EQ(xuitest::ScriptLog(), "call@BAG ");
  EXPECT_EQ(manager->GetActiveList().size(), 1u);
  EXPECT_EQ(XUI::Globals().focused, first);
}

TEST_F(ManagerTest, ModalActivationsShareTheirIdAndCloseFrontFirst) {
  CXUI_Wnd* a = manager->Activate(L"bag", true, L"");
  CXUI_Wnd* b = manager->Activate(L"bag", true, L"");
  ASSERT_NE(a, b);
  // Modal activation makes a new window here each time and gives it priority 97, though the
  // template names none. The ID cannot tell the two apart, so Close takes the one in front, which
  // is the later.
  EXPECT_EQ(a->Priority(), 97);
  EXPECT_EQ(b->Priority(), 97);
  EXPECT_EQ(manager->GetActiveList().front(), b);
  EXPECT_TRUE(manager->Close(L"bag"));
  EXPECT_TRUE(b->IsClosed());
  EXPECT_FALSE(a->IsClosed());
  manager->VDisplay();
  EXPECT_EQ(manager->GetActiveList().size(), 1u);
}

// However a window is closed (by itself, by the manager by its ID, by
// CloseAll), it hears of it once, through its own close script.
TEST_F(ManagerTest, EveryWayOfClosingRunsTheWindowsCloseScriptOnce) {
  CXUI_Wnd* first = manager->Activate(L"bag", false, L"FIRST");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(manager->Activate(L"bag", false, L"SECOND"), nullptr);
  ASSERT_NE(manager->Activate(L"bag", false, L"THIRD"), nullptr);
  xuitest::ScriptRuns().clear();
  first->Close(false);
  EXPECT_TRUE(manager->Close(L"SECOND"));
  manager->VDisplay();  // the closed windows leave the active list
  manager->CloseAll();
  EXPECT_EQ(xuitest::ScriptLog(), "close@FIRST close@SECOND close@THIRD ");
}

TEST_F(ManagerTest, PriorityOrdersTheActiveList) {
  manager->Activate(L"mid", false, L"");
  manager->Activate(L"top", false, L"");
  manager->Activate(L"bag", false, L"");
  manager->Activate(L"child", false, L"");
  // TOP has 100 and MID has 50. CHILD and BAG declare no priority, and of these two the one
  // activated later stands in front.
  EXPECT_EQ(Ids(manager->GetActiveList()), (std::vector<std::wstring>{L"TOP", L"MID", L"CHILD", L"BAG"}));
}

TEST_F(ManagerTest, ClosedWindowsLeaveAtTheNextDisplayAndComeBackBuffered) {
  CXUI_Wnd* bag = manager->Activate(L"bag", false, L"");
  EXPECT_EQ(manager->FindOpen(L"bag"), bag);
  manager->Close(L"bag");
  EXPECT_EQ(manager->FindActive(L"bag"), bag);
  // Until the next display a closed window is still active but no longer open. Call afterwards
  // shows the same object again out of the buffer instead of building a second one.
  EXPECT_EQ(manager->FindOpen(L"bag"), nullptr);
  manager->VDisplay();
  EXPECT_EQ(manager->FindActive(L"bag"), nullptr);
  EXPECT_EQ(manager->Call(L"bag", false, L""), bag);
  EXPECT_TRUE(bag->VIsVisible());
}

// A named copy keeps its name as given and is not buffered: lookups
// upper-case their argument, so a name with lower-case letters is never
// found.
TEST_F(ManagerTest, NamedCopiesKeepTheirNameAsGiven) {
  CXUI_Wnd* upper = manager->Activate(L"bag", false, L"BAG2");
  ASSERT_NE(upper, nullptr);
  EXPECT_EQ(manager->FindActive(L"bag2"), upper);
  CXUI_Wnd* lower = manager->Activate(L"bag", false, L"bag3");
  ASSERT_NE(lower, nullptr);
  EXPECT_EQ(lower->ID(), L"bag3");
  EXPECT_EQ(manager->FindActive(L"bag3"), nullptr);
  // Only copies were asked for, yet the plain window is now buffered under BAG, and the copy is
  // not.
  EXPECT_EQ(manager->BufferedHash().count(L"BAG"), 1u);
  EXPECT_EQ(manager->BufferedHash().count(L"BAG2"), 0u);
}

std::vector<std::wstring>& DestroyedWindowIds() {
  static std::vector<std::wstring> ids;
  return ids;
}

void RecordDestroyed(CXUI_Wnd* window) { DestroyedWindowIds().push_back(window->ID()); }

TEST_F(ManagerTest, ASecondCopyUnderAnActiveNameGivesTheActiveOne) {
  DestroyedWindowIds().clear();
  XUI::Globals().windowDestroyedHook = &RecordDestroyed;
  CXUI_Wnd* copy = manager->Activate(L"bag", false, L"COPY");
  ASSERT_NE(copy, nullptr);
  // The second call makes a copy of its own, finds the name taken and destroys the newcomer. The
  // window already active is returned and keeps the focus.
  EXPECT_EQ(manager->Activate(L"bag", false, L"COPY"), copy);
  EXPECT_EQ(DestroyedWindowIds(), std::vector<std::wstring>{L"COPY"});
  EXPECT_EQ(Ids(manager->GetActiveList()), std::vector<std::wstring>{L"COPY"});
  EXPECT_EQ(XUI::Globals().focused, copy);
}

TEST_F(ManagerTest, RestoringFreesWhatItCannotListAgain) {
  CXUI_Wnd* copy = manager->Activate(L"bag", false, L"COPY");
  CXUI_Wnd* first = manager->Activate(L"bag", true, L"");
  CXUI_Wnd* second = manager->Activate(L"bag", true, L"");
  manager->HideOthers(false);
  manager->VDisplay();
  EXPECT_TRUE(manager->GetActiveList().empty());
  DestroyedWindowIds().clear();
  XUI::Globals().windowDestroyedHook = &RecordDestroyed;
  copy->VClose();
  // The count covers all three hidden windows, even the one closed meanwhile. COPY is closed and
  // not buffered, so restoring destroys it, and the pointer must not be used after this. The two
  // BAG windows share an ID and still both return.
  EXPECT_EQ(manager->RestoreHidden(), 3);
  EXPECT_EQ(DestroyedWindowIds(), std::vector<std::wstring>{L"COPY"});
  EXPECT_EQ(manager->GetActiveList().size(), 2u);
  EXPECT_NE(std::find(manager->GetActiveList().begin(), manager->GetActiveList().end(), first), manager->GetActiveList().end());
  EXPECT_NE(std::find(manager->GetActiveList().begin(), manager->GetActiveList().end(), second), manager->GetActiveList().end());
}

TEST_F(ManagerTest, UnknownTemplatesFail) {
  EXPECT_EQ(manager->Activate(L"nope", false, L""), nullptr);
  EXPECT_EQ(manager->Call(L"nope", false, L""), nullptr);
}

std::vector<std::wstring>& UniqueErrors() {
  static std::vector<std::wstring> kinds;
  return kinds;
}

void RecordUnique(CXUI_Wnd*, const std::wstring& kind) { UniqueErrors().push_back(kind); }

TEST_F(ManagerTest, SecondUniqueWindowIsRefusedThroughTheHook) {
  ASSERT_NE(manager->Activate(L"solo", false, L""), nullptr);
  const std::unique_ptr<CXUI_Wnd> unhooked(manager->Create(L"solo2", true, L""));
  EXPECT_NE(unhooked, nullptr) << "no hook: created normally";
  UniqueErrors().clear();
  XUI::Globals().uniqueWindowErrorHook = &RecordUnique;
  // With a hook set, a second window of the kind is refused and the kind is reported. Closing solo
  // is enough to lift this, with no display needed; the unhooked window, created but not
  // activated, does not count although it is still alive.
  EXPECT_EQ(manager->Create(L"solo2", true, L""), nullptr);
  EXPECT_EQ(UniqueErrors(), std::vector<std::wstring>{L"ONE"});
  manager->Close(L"solo");
  EXPECT_NE(manager->Activate(L"solo2", false, L""), nullptr);
}

TEST_F(ManagerTest, UIOffParksNewWindowsAndUIOnShowsThem) {
  CXUI_Wnd* bag = manager->Activate(L"bag", false, L"");
  manager->HideOthers(true);
  EXPECT_FALSE(bag->VIsVisible());
  CXUI_Wnd* top = manager->Activate(L"top", false, L"");
  EXPECT_EQ(manager->FindActive(L"top"), nullptr);
  // One window hidden and one parked make two. Restoring also ends the hide mode.
  EXPECT_EQ(manager->RestoreHidden(), 2);
  EXPECT_TRUE(bag->VIsVisible());
  EXPECT_EQ(manager->FindActive(L"top"), top);
  EXPECT_FALSE(manager->HideMode());
}

// The windows hidden and shown again stand over each other as they stood,
// and one activated while they were hidden stands over them all; the
// priorities still order the list.
TEST_F(ManagerTest, RestoredWindowsKeepTheirOrderAndAParkedOneComesOnTop) {
  manager->Activate(L"bag", false, L"");
  manager->Activate(L"bag", false, L"SECOND");
  manager->Activate(L"bag", false, L"THIRD");
  manager->Activate(L"mid", false, L"");
  ASSERT_EQ(Ids(manager->GetActiveList()), (std::vector<std::wstring>{L"MID", L"THIRD", L"SECOND", L"BAG"}));
  manager->HideOthers(false);
  manager->VDisplay();
  EXPECT_EQ(manager->RestoreHidden(), 4);
  EXPECT_EQ(Ids(manager->GetActiveList()), (std::vector<std::wstring>{L"MID", L"THIRD", L"SECOND", L"BAG"}));

  manager->HideOthers(true);
  manager->VDisplay();
  manager->Activate(L"bag", false, L"FOURTH");
  EXPECT_TRUE(manager->GetActiveList().empty());
  // Four hidden windows and the parked FOURTH make five. FOURTH comes in front of THIRD, but MID
  // stays ahead of it through its priority of 50.
  EXPECT_EQ(manager->RestoreHidden(), 5);
  EXPECT_EQ(Ids(manager->GetActiveList()), (std::vector<std::wstring>{L"MID", L"FOURTH", L"THIRD", L"SECOND", L"BAG"}));
}

TEST_F(ManagerTest, CloseOfAHiddenWindowIsDeferred) {
  CXUI_Wnd* bag = manager->Activate(L"bag", false, L"");
  manager->HideOthers(false);
  manager->VDisplay();
  // False here means postponed, not unknown: the ID waits in the deferred list, and RestoreHidden
  // closes the window.
  EXPECT_FALSE(manager->Close(L"bag"));
  EXPECT_EQ(manager->DeferredCloseIds(), std::list<std::wstring>{L"bag"}) << "filed as given";
  manager->RestoreHidden();
  EXPECT_TRUE(bag->IsClosed());
}

// A second hiding under a taken name hides its windows, records none of
// them and returns 0: the group's showing brings back its first windows
// alone, and those of the second, held by nothing, are destroyed hidden.
TEST_F(ManagerTest, HidingUnderATakenNameRecordsNothingAndTheWindowsGo) {
  CXUI_Wnd* bag = manager->Activate(L"bag", false, L"");
  CXUI_Wnd* top = manager->Activate(L"top", false, L"");
  EXPECT_EQ(manager->HidePart(L"L", {L"bag"}), 0) << "compared as given, upper case only";
  EXPECT_EQ(manager->GetActiveList().size(), 2u);
  EXPECT_EQ(manager->HidePart(L"G", {L"BAG"}), 1);
  DestroyedWindowIds().clear();
  XUI::Globals().windowDestroyedHook = &RecordDestroyed;
  xuitest::ScriptRuns().clear();
  {
    // As from a script: the window is freed after it.
    const XUI::WndDisposal::Busy busy;
    EXPECT_EQ(manager->HidePart(L"G", {L"TOP"}), 0);
    EXPECT_FALSE(top->VIsVisible());
    // The window can still be read because Busy holds back the freeing of disposed windows.
    // FreeKept, called once that scope has ended, destroys it, and from then on top must not be
    // used.
    EXPECT_TRUE(top->IsDisposed());
  }
  XUI::WndDisposal::FreeKept();
  EXPECT_TRUE(manager->GetActiveList().empty());
  EXPECT_EQ(DestroyedWindowIds(), std::vector<std::wstring>{L"TOP"});
  EXPECT_EQ(xuitest::ScriptLog(), "") << "no close script: the window was never closed";
  EXPECT_EQ(manager->ShowPart(L"G"), 1);
  EXPECT_EQ(Ids(manager->GetActiveList()), std::vector<std::wstring>{L"BAG"});
  EXPECT_TRUE(bag->VIsVisible());
  // Showing uses the group up, so a second call finds nothing to show.
  EXPECT_EQ(manager->ShowPart(L"G"), 0);
}

TEST_F(ManagerTest, ChildUIIsAttachedOnceAndDiesWithItsParent) {
  CXUI_Wnd* bag = manager->Activate(L"bag", false, L"");
  CXUI_Wnd* child = manager->AddChildUI(bag, L"child", L"SLOT", true);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->ID(), L"SLOT");
  // A name is given once under a parent: the second call returns the first child. Closing the
  // parent takes the child away at once, with no display in between.
  EXPECT_EQ(manager->AddChildUI(bag, L"child", L"SLOT", true), child);
  bag->VClose();
  EXPECT_EQ(bag->GetControl(L"slot"), nullptr);
}

TEST_F(ManagerTest, ColoursAndResets) {
  EXPECT_EQ(manager->GetUIColor(3), 0xFFFFFFu);
  EXPECT_TRUE(manager->RegUIColor(3, 0xFF112233));
  // The result tells whether the number was new, not whether the colour was stored: this call
  // gives false and still replaces the first colour.
  EXPECT_FALSE(manager->RegUIColor(3, 0xFF445566));
  EXPECT_EQ(manager->GetUIColor(3), 0xFF445566u);

  manager->Activate(L"bag", false, L"");
  manager->Activate(L"top", false, L"bag2");
  XUI::CXUI_Dummy kept;
  // The dummy lives on the stack while the pointer to it is shared, so the reset has to clear the
  // pointer before the test ends.
  XUI::CXUI_Dummy::Hovered() = &kept;
  manager->SaveActiveAndReset();
  EXPECT_EQ(XUI::CXUI_Dummy::Hovered(), nullptr) << "the reset forgets the hovered dummy";
  EXPECT_TRUE(manager->GetActiveList().empty());
  EXPECT_TRUE(manager->BufferedHash().empty());
  manager->RestoreActive();
  EXPECT_NE(manager->FindActive(L"bag"), nullptr);
  manager->ReleaseAllControl();
  EXPECT_TRUE(manager->GetActiveList().empty());
}

TEST_F(ManagerTest, DumpListsNamesEveryWindow) {
  manager->Activate(L"bag", false, L"");
  testing::internal::CaptureStderr();
  manager->DumpLists();
  const std::string out = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find("ActiveList 0:BAG\n"), std::string::npos);
  EXPECT_NE(out.find("BufferedHash 0:BAG(BAG)\n"), std::string::npos);
}

}  // namespace

namespace {

// The script hook is a plain function and cannot carry the manager with it, hence this global. The
// test sets it back to null because the manager goes with its fixture.
XUI::CXUI_Manager* g_manager = nullptr;

// A script that brings its window to the front while the manager walks its
// list.
bool PickOnScript(const std::string& script, XUI::CXUI_Wnd* window) {
  if (script == "pick" && g_manager != nullptr) g_manager->PickWnd(window->ID());
  if (script == "close" && g_manager != nullptr) g_manager->Close(window->ID());
  return false;
}

TEST_F(ManagerTest, ScriptsMayReorderTheListWhileItIsWalked) {
  ASSERT_TRUE(Load(R"(<XUI>
    <FORM ID="P1" W="5" H="5"><SCRIPT ID="ON_TICK">pick</SCRIPT><SCRIPT ID="ON_DISPLAY">close</SCRIPT></FORM>
    <FORM ID="P2" W="5" H="5"><SCRIPT ID="ON_TICK">pick</SCRIPT></FORM>
  </XUI>)"));
  g_manager = manager.get();
  XUI::Globals().scriptHook = &PickOnScript;
  manager->Activate(L"P1", false, L"");
  manager->Activate(L"P2", false, L"");
  manager->VTickActive();
  // The first display runs P1's script, which closes the window; the second takes it off the list.
  manager->VDisplay();
  manager->VDisplay();
  EXPECT_EQ(manager->FindActive(L"P1"), nullptr);
  EXPECT_NE(manager->FindActive(L"P2"), nullptr);
  g_manager = nullptr;
}

}  // namespace

namespace {

TEST_F(ManagerTest, InitNeedsTheRequiredBackEnds) {
  XUI::tagXUIInitDesc desc;
  desc.resourceManager = &resources;
  desc.renderer = &renderer;
  desc.mediaPlayer = &media;
  desc.scriptHook = &xuitest::RecordScript;
  // An address that is not null is all the two handles need here. Being static, it stays valid
  // after the test body ends.
  static int window;
  desc.gameWindow = &window;
  desc.instance = &window;
  EXPECT_FALSE(manager->Init(desc, false)) << "no hot-key modifier";
  desc.hotKeyModifier = &modifiers;
  EXPECT_TRUE(manager->Init(desc, false)) << "text table and hooks 6 to 10 are optional";
  XUI::ResourceHandle handle = resources.VCreateResource(L"x.dds");
  EXPECT_TRUE(resources.ReleaseResource(handle));
  EXPECT_EQ(handle, 0u);
  EXPECT_NE(resources.VCreateKeptResource(L"y.dds"), 0u);
  EXPECT_EQ(resources.Cache().count(L"y.dds"), 1u);
}

}  // namespace

namespace {

TEST_F(ManagerTest, WindowsKeepTheirDistanceToTheRightAndBottomEdges) {
  XUI::Globals().fixedResolution = false;
  XUI::Globals().screenSize = POINT2(1280, 800);
  ASSERT_TRUE(Load(R"(<XUI>
    <FORM ID="FLOAT" X="100" Y="50" W="10" H="10"/>
    <FORM ID="PINNED" X="100" Y="50" W="10" H="10" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1"/>
  </XUI>)"));
  CXUI_Wnd* floating = manager->Activate(L"FLOAT", false, L"");
  CXUI_Wnd* pinned = manager->Activate(L"PINNED", false, L"");
  // The offsets are those from a 1024 by 768 screen: 1280 - 1024 = 256 moves 100 to 356, and 800 -
  // 768 = 32 moves 50 to 82. Axes declared absolute keep the layout's numbers.
  EXPECT_EQ(floating->Location(), POINT3INT(356, 82, 0));
  EXPECT_EQ(pinned->Location(), POINT3INT(100, 50, 0));

  XUI::Globals().screenSize = POINT2(1300, 800);
  // The argument is the change in size, 1300 - 1280 = 20. The window stands in both the active
  // list and the buffer, and moving it for both would end at 396 instead of 376.
  manager->RelocateForScreen(POINT2(20, 0));
  EXPECT_EQ(floating->Location(), POINT3INT(376, 82, 0)) << "moved once though active and buffered";
  EXPECT_EQ(pinned->Location(), POINT3INT(100, 50, 0));
  EXPECT_TRUE(floating->RelocationMark());
}

}  // namespace

namespace {

TEST_F(ManagerTest, StaleClosedWindowsAreRemovedAtMostEveryFewSeconds) {
  CXUI_Wnd* bag = manager->Activate(L"bag", false, L"");
  CXUI_Wnd* top = manager->Activate(L"top", false, L"");
  bag->VClose();
  top->VClose();
  manager->VDisplay();
  const uint32_t now = Kt::TimeGetTime();
  // The subtraction is unsigned and may wrap soon after the system starts; the distance from the
  // stamp to now is 70000 all the same.
  bag->SetTimeStamp(now - 70000);
  testing::internal::CaptureStderr();
  manager->RemoveStaleControls();
  // TOP is made old only after the first run, which would otherwise have taken it as well.
  top->SetTimeStamp(now - 70000);
  manager->RemoveStaleControls();
  const std::string out = testing::internal::GetCapturedStderr();
  EXPECT_EQ(manager->BufferedHash().count(L"BAG"), 0u);
  EXPECT_EQ(manager->BufferedHash().count(L"TOP"), 1u) << "the second run within 2.5 s does nothing";
  EXPECT_EQ(out.rfind("Unused Control removed BAG, ", 0), 0u);
}

}  // namespace

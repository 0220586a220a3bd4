#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "client/ui/QdFormSnapedWnd.h"
#include "client/ui/QdSnapGroups.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

// Windows of group 1, 100 x 50, found through a finder of the test's own.
class SnapedWndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearSnapGroups();
    SetSnapWindowFinder([this](const std::wstring& id) -> XUI::CXUI_Wnd* {
      auto found = open_.find(id);
      return found == open_.end() ? nullptr : found->second.get();
    });
  }
  void TearDown() override {
    SetSnapWindowFinder(nullptr);
    ClearSnapGroups();
  }

  template <class Window>
  Window& Open(const std::wstring& id, int32_t x, int32_t y) {
    auto window = std::make_unique<Window>();
    window->SetID(id);
    window->VRegistAttr(L"SNAP_GROUP", L"1");
    window->CXUI_Wnd::VSetSize(POINT2(100, 50), false);
    window->CXUI_Wnd::VSetLocation3(x, y, 0, false);
    window->VOnCall();
    Window& kept = *window;
    open_[id] = std::move(window);
    return kept;
  }
  static std::pair<int32_t, int32_t> At(const XUI::CXUI_Wnd& window) {
    return {window.Location().x, window.Location().y};
  }

  std::map<std::wstring, std::unique_ptr<XUI::CXUI_Wnd>> open_;
};

TEST_F(SnapedWndTest, ADragWithinNinePixelsOfAnEdgeSnaps) {
  const struct {
    int32_t x;
    int32_t y;
    bool snaps;
  } cases[] = {
      {208, 250, true},  // 8 right of the bottom point: 64
      {209, 250, false},  // 81
      {200, 155, true},  // 5 below the top point
      {100, 203, true},  // the left point
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x * 1000 + c.y);
    SetUp();
    QdFormSnapedHeadWnd& head = Open<QdFormSnapedHeadWnd>(L"H", 200, 200);
    QdFormSnapedSubWnd& sub = Open<QdFormSnapedSubWnd>(L"S", c.x, c.y);
    sub.VSetLocation3(c.x + 1, c.y + 1, 0, false);
    EXPECT_EQ(sub.IsSnapped(), c.snaps);
    EXPECT_EQ(head.FindSnapChild(L"S") != SnapPT_None, c.snaps);
    if (!c.snaps) EXPECT_EQ(At(sub), std::make_pair(c.x + 1, c.y + 1));
    open_.clear();
  }
}

TEST_F(SnapedWndTest, ASnappedWindowComesLooseAfterTwelvePixels) {
  QdFormSnapedHeadWnd& head = Open<QdFormSnapedHeadWnd>(L"H", 0, 0);
  QdFormSnapedSubWnd& sub = Open<QdFormSnapedSubWnd>(L"S", 0, 52);
  sub.VSetLocation3(0, 52, 0, false);
  ASSERT_TRUE(sub.IsSnapped());
  EXPECT_EQ(At(sub), std::make_pair(0, 50));
  sub.VSetLocation3(6, 50, 0, false);
  EXPECT_EQ(At(sub), std::make_pair(0, 50));
  sub.VSetLocation3(6, 50, 0, false);
  EXPECT_FALSE(sub.IsSnapped());
  EXPECT_EQ(sub.HolderID(), L"");
  EXPECT_EQ(head.FindSnapChild(L"S"), SnapPT_None);
  EXPECT_EQ(At(sub), std::make_pair(12, 50));
}

TEST_F(SnapedWndTest, HoldersCarryTheirChainAndGrowingPushesIt) {
  QdFormSnapedHeadWnd& head = Open<QdFormSnapedHeadWnd>(L"H", 0, 0);
  QdFormSnapedSubWnd& below = Open<QdFormSnapedSubWnd>(L"B", 0, 50);
  QdFormSnapedSubWnd& under = Open<QdFormSnapedSubWnd>(L"U", 0, 100);
  below.VSetLocation3(0, 50, 0, false);
  under.VSetLocation3(0, 100, 0, false);
  ASSERT_EQ(below.HolderID(), L"H");
  ASSERT_EQ(under.HolderID(), L"B");
  head.VSetLocation3(10, 10, 0, false);
  EXPECT_EQ(At(below), std::make_pair(10, 60));
  EXPECT_EQ(At(under), std::make_pair(10, 110));
  head.VSetSize(POINT2(100, 70), false);
  EXPECT_EQ(At(below), std::make_pair(10, 80));
  EXPECT_EQ(At(under), std::make_pair(10, 130));
  EXPECT_EQ(head.GetChainBottom(), 180);
}

TEST_F(SnapedWndTest, AWindowAboveItsHolderGrowsUpwards) {
  Open<QdFormSnapedHeadWnd>(L"H", 0, 100);
  QdFormSnapedSubWnd& top = Open<QdFormSnapedSubWnd>(L"T", 0, 50);
  top.VSetLocation3(0, 50, 0, false);
  ASSERT_TRUE(top.IsSnapped());
  top.VSetSize(POINT2(100, 70), false);
  EXPECT_EQ(At(top), std::make_pair(0, 30));
}

TEST_F(SnapedWndTest, AMemberHeldBelowIsNeverTakenAsHolder) {
  QdFormSnapedSubWnd& a = Open<QdFormSnapedSubWnd>(L"A", 0, 0);
  QdFormSnapedSubWnd& b = Open<QdFormSnapedSubWnd>(L"B", 0, 50);
  b.VSetLocation3(0, 50, 0, false);
  ASSERT_EQ(b.HolderID(), L"A");
  // A dragged onto B's bottom edge: B hangs below A already.
  a.CXUI_Wnd::VSetLocation3(0, 100, 0, false);
  a.VSetLocation3(0, 101, 0, false);
  EXPECT_FALSE(a.IsSnapped());
  EXPECT_EQ(At(a), std::make_pair(0, 101));
}

TEST_F(SnapedWndTest, ClosingAHolderLeavesItsChildrenSnappedInPlace) {
  QdFormSnapedHeadWnd& head = Open<QdFormSnapedHeadWnd>(L"H", 0, 0);
  QdFormSnapedSubWnd& sub = Open<QdFormSnapedSubWnd>(L"S", 0, 50);
  sub.VSetLocation3(0, 50, 0, false);
  head.VOnClose();
  open_.erase(L"H");
  EXPECT_TRUE(sub.IsSnapped());
  EXPECT_EQ(sub.HolderID(), L"");
  sub.VSetLocation3(5, 50, 0, false);
  EXPECT_EQ(At(sub), std::make_pair(0, 50));
  std::list<std::wstring> members;
  GetSnapGroupMembers(1, members);
  EXPECT_EQ(members, std::list<std::wstring>{L"S"});
}

TEST_F(SnapedWndTest, RestackingPutsTheGroupBelowInQuestOrder) {
  QdFormSnapedHeadWnd& head = Open<QdFormSnapedHeadWnd>(L"H", 0, 0);
  QdFormSnapedSubWnd& first = Open<QdFormSnapedSubWnd>(L"Q1", 300, 300);
  QdFormSnapedSubWnd& second = Open<QdFormSnapedSubWnd>(L"Q2", 500, 500);
  const int32_t quests[] = {7, 8};
  first.SetCustomData(&quests[0], sizeof(int32_t));
  second.SetCustomData(&quests[1], sizeof(int32_t));
  SetSnapQuestLookup([](int32_t quest, SnapQuestEntry& entry) {
    entry.iOrder = quest == 7 ? 5 : 1;
    return true;
  });
  head.ReLocationSnapChild();
  SetSnapQuestLookup(nullptr);
  EXPECT_EQ(At(second), std::make_pair(0, 50));
  EXPECT_EQ(At(first), std::make_pair(0, 100));
  EXPECT_EQ(first.HolderID(), L"H");
  EXPECT_EQ(head.FindSnapChild(L"Q1"), SnapPT_Bottom);
  // Leaving the bottom list restacks the rest.
  head.RemoveSnapChild(L"Q2");
  EXPECT_EQ(At(first), std::make_pair(0, 50));
}

TEST_F(SnapedWndTest, QuestOrder) {
  // Each window's quest number is its index in the entries; -1 has none.
  const struct {
    const char* name;
    SnapQuestEntry first;
    SnapQuestEntry second;
    bool firstHasOne;
    bool secondHasOne;
    bool firstBefore;
    bool secondBefore;
  } cases[] = {
      {"without an entry first", {}, {}, false, true, true, false},
      {"two without keep their order", {}, {}, false, false, false, false},
      {"finished first", {0xF0, 0, 9}, {1, 2, 1}, true, true, true, false},
      {"type 2 next", {1, 2, 9}, {1, 0, 1}, true, true, true, false},
      {"then the ordering value", {1, 0, 3}, {1, 0, 4}, true, true, true, false},
      {"equal", {1, 0, 3}, {1, 0, 3}, true, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    XUI::CXUI_Wnd& a = Open<QdFormSnapedSubWnd>(L"A", 0, 0);
    XUI::CXUI_Wnd& b = Open<QdFormSnapedSubWnd>(L"B", 0, 0);
    const int32_t numbers[] = {0, 1};
    if (c.firstHasOne) a.SetCustomData(&numbers[0], sizeof(int32_t));
    if (c.secondHasOne) b.SetCustomData(&numbers[1], sizeof(int32_t));
    SetSnapQuestLookup([&c](int32_t quest, SnapQuestEntry& entry) {
      entry = quest == 0 ? c.first : c.second;
      return true;
    });
    EXPECT_EQ(SnapQuestBefore(&a, &b), c.firstBefore);
    EXPECT_EQ(SnapQuestBefore(&b, &a), c.secondBefore);
    SetSnapQuestLookup(nullptr);
    open_.clear();
  }
}

TEST_F(SnapedWndTest, AnInvalidPositionIsLoggedAndIgnored) {
  QdFormSnapedHeadWnd& head = Open<QdFormSnapedHeadWnd>(L"H", 0, 0);
  EngineLogCapture asserts(16);
  head.RegistSnapChild(L"X", 5);
  EXPECT_EQ(head.FindSnapChild(L"X"), SnapPT_None);
  EXPECT_TRUE(asserts.Saw("false && \"Invalide Snap Pos Type\""));
}

TEST_F(SnapedWndTest, AGroupWrittenAndReadBackIsRestored) {
  QdFormSnapedHeadWnd& head = Open<QdFormSnapedHeadWnd>(L"H", 0, 0);
  QdFormSnapedSubWnd& sub = Open<QdFormSnapedSubWnd>(L"S", 0, 50);
  sub.VSetLocation3(0, 50, 0, false);
  Kt::Stream stream;
  WriteSnapGroup(1, stream);
  head.DetachAllSnapChild();
  sub.DetachAllSnapChild();
  sub.CXUI_Wnd::VSetLocation3(400, 400, 0, false);
  ReadSnapGroup(1, stream);
  EXPECT_EQ(At(sub), std::make_pair(0, 50));
  EXPECT_EQ(sub.HolderID(), L"H");
  EXPECT_EQ(head.FindSnapChild(L"S"), SnapPT_Bottom);
  // Nothing stays saved: a second read of an empty stream restores nothing.
  sub.CXUI_Wnd::VSetLocation3(400, 400, 0, false);
  Kt::Stream empty;
  ReadSnapGroup(1, empty);
  EXPECT_EQ(At(sub), std::make_pair(400, 400));
}

}  // namespace

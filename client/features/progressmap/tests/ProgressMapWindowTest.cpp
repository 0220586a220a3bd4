/*
 * Checks what the progress map puts on screen, in two ways. The first fixture calls the map and
 * then reads the position, size, picture cell and visibility of the window's children. The second
 * writes small pictures to disk, draws a frame and compares single pixels. Both work on the one
 * shared map, so they reset it and zero its current id before and after each test. Expected
 * positions are node coordinates shifted by the window's border of 10.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/TextConvert.h"
#include "client/features/progressmap/QdProgressMap.h"
#include "client/features/progressmap/tests/ProgressMapLayout.h"
#include "client/ui/tests/UISceneFixture.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Starts from a reset map with the shared test layout loaded, so each test calls ShowMap() itself
// when it wants a picture. The map is reset while the templates are still there, then the controls
// are released, and the base fixture is torn down last.
class ProgressMapWindow : public uitest::UISceneTest {
 protected:
  void SetUp() override {
    uitest::UISceneTest::SetUp();
    progressmaptest::LoadLayout();
    map.Reset();
    map.SetCurrentId(0);
  }
  void TearDown() override {
    map.Reset();
    map.SetCurrentId(0);
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    uitest::UISceneTest::TearDown();
  }
  // The direction matters for the runner marker: a current route node with direction 0 gets the
  // left runner.
  static tagProgressNode Node(int32_t iX, int32_t iY, uint8_t byFlags, int32_t iDirection = 1) {
    tagProgressNode kNode;
    kNode.iX = iX;
    kNode.iY = iY;
    kNode.byFlags = byFlags;
    kNode.iDirection = iDirection;
    return kNode;
  }
  // Null while the window is closed. Child() and Shown() use the result unchecked, so a test that
  // closes the window checks Window() first. It is looked up anew each time because closing and
  // opening may give a different window.
  static XUI::CXUI_Wnd* Window() { return XUI::CXUI_Manager::Instance().FindActive(L"SFRM_PROGRESS_MAP"); }
  static XUI::CXUI_Wnd* Child(const std::wstring& kId) { return Window()->GetControl(kId); }
  // Gives "x,y WxH", so that one comparison covers position and size and a failure prints all four
  // numbers.
  static std::string Place(XUI::CXUI_Wnd* pkWindow) {
    return std::to_string(pkWindow->Location().x) + "," + std::to_string(pkWindow->Location().y) + " " +
           std::to_string(pkWindow->Width()) + "x" + std::to_string(pkWindow->Height());
  }
  static bool Shown(const std::wstring& kId) { return Child(kId)->VIsVisible(); }

  QdProgressMap& map = QdProgressMap::Get();
};

TEST_F(ProgressMapWindow, AnEmptyDescriptionLeavesTheWindowHiddenAndTheBigMapToTheKey) {
  ASSERT_NE(Window(), nullptr) << "the reset makes the window";
  EXPECT_FALSE(Window()->VIsVisible());
  EXPECT_FALSE(map.ShowMap(tagProgressMapDesc{0, 0, 0, L""}));
  EXPECT_FALSE(Window()->VIsVisible());
  // With an empty description neither flag is taken up; false tells the caller that the key was
  // not used here.
  EXPECT_FALSE(map.Toggle(1));
  EXPECT_FALSE(map.Toggle(0));
}

TEST_F(ProgressMapWindow, ThePictureFillsTheWindowInsideItsBorder) {
  ASSERT_TRUE(map.ShowMap(tagProgressMapDesc{300, 200, 0, L"../Data/6_ui/dungeon/map01.tga"}));
  EXPECT_TRUE(Window()->VIsVisible());
  // The border adds 10 on each side: 300 + 2 * 10 = 320 wide and 200 + 2 * 10 = 220 high.
  EXPECT_EQ(Window()->Width(), 320);
  EXPECT_EQ(Window()->Height(), 220);
  XUI::CXUI_Wnd* pkPicture = Child(L"IMG_PROGRESS_MAP");
  EXPECT_EQ(Place(pkPicture), "10,10 300x200");
  EXPECT_EQ(pkPicture->ImgName(), L"../Data/6_ui/dungeon/map01.tga");
  // 320 - 21 - 7.
  EXPECT_EQ(Place(Child(L"BTN_CLOSE")), "292,7 21x21");
  XUI::CXUI_Wnd* pkDescription = Child(L"FRM_CLICK_DESCRIPTION");
  EXPECT_EQ(pkDescription->Width(), 320);
  // The form keeps its own height and ends 5 above the window's lower edge; its text is centred at
  // 320 / 2 = 160.
  EXPECT_EQ(pkDescription->Location().y, 220 - pkDescription->Height() - 5);
  EXPECT_EQ(pkDescription->TextPos().x, 160);
  EXPECT_TRUE(Window()->InvalidateFlag());
}

// The windows the NPC list was shown beside.
class NpcListRecorder : public QdUIScriptServices {
 public:
  void ShowWorldNpcList(XUI::CXUI_Wnd* pkWindow) override { m_kShownBeside.push_back(pkWindow); }
  std::vector<XUI::CXUI_Wnd*> m_kShownBeside;
};

TEST_F(ProgressMapWindow, AMapThatAsksForItShowsItsNpcListBesideTheWindow) {
  NpcListRecorder kServices;
  SetUIScriptServices(&kServices);
  ASSERT_TRUE(map.ShowMap(tagProgressMapDesc{300, 200, 0, L"map.tga"}));
  // The third field of the description decides: 0 leaves the list alone, 1 shows it once beside
  // the map's window.
  EXPECT_TRUE(kServices.m_kShownBeside.empty());
  ASSERT_TRUE(map.ShowMap(tagProgressMapDesc{300, 200, 1, L"map.tga"}));
  EXPECT_EQ(kServices.m_kShownBeside, std::vector<XUI::CXUI_Wnd*>{Window()});
  // The recorder lives on this test's stack, so the registered pointer to it is taken back before
  // it goes out of scope.
  SetUIScriptServices(nullptr);
}

// The kind picks a cell, and a node that was visited and then left moves one cell on. A boss has
// cell 1 and keeps it while the group stands there, although it already counts as visited; it
// turns to 2 once the group moves away. The start goes from 7 to 8 in the same way, and a sub
// route node begins at 5.
TEST_F(ProgressMapWindow, IconsShowTheKindOfANodeAndWhetherItWasVisited) {
  ASSERT_TRUE(map.ShowMap(tagProgressMapDesc{300, 200, 0, L"map.tga"}));
  ASSERT_TRUE(map.AddNode(1, Node(0, 0, tagProgressNode::Start)));
  ASSERT_TRUE(map.AddNode(2, Node(40, 0, tagProgressNode::Boss)));
  ASSERT_TRUE(map.AddNode(3, Node(80, 0, tagProgressNode::NoIcon)));
  ASSERT_TRUE(map.AddNode(4, Node(120, 0, 0)));
  ASSERT_TRUE(map.AddNode(5, Node(160, 30, tagProgressNode::SubRoute)));
  // The first node is current: the start's own cell.
  EXPECT_EQ(Place(Child(L"IMG_ICON1")), "10,10 36x36");
  EXPECT_EQ(Child(L"IMG_ICON1")->UVInfo().Index, 7);
  EXPECT_TRUE(Shown(L"IMG_ICON1"));
  EXPECT_EQ(Child(L"IMG_ICON2")->UVInfo().Index, 1) << "a boss not yet reached";
  EXPECT_FALSE(Shown(L"IMG_ICON3")) << "a plain route point";
  EXPECT_FALSE(Shown(L"IMG_ICON4")) << "no kind";
  // Node position plus border: 160 + 10 = 170 and 30 + 10 = 40.
  EXPECT_EQ(Place(Child(L"IMG_ICON5")), "170,40 36x36");
  EXPECT_EQ(Child(L"IMG_ICON5")->UVInfo().Index, 5);
  // Without ways the group may go anywhere: the start is visited, the boss
  // current, then the boss visited.
  ASSERT_TRUE(map.SetCurrent(2, true));
  EXPECT_EQ(Child(L"IMG_ICON1")->UVInfo().Index, 8);
  EXPECT_EQ(Child(L"IMG_ICON2")->UVInfo().Index, 1);
  ASSERT_TRUE(map.SetCurrent(5, true));
  EXPECT_EQ(Child(L"IMG_ICON2")->UVInfo().Index, 2);
  EXPECT_EQ(Child(L"IMG_ICON5")->UVInfo().Index, 5);
}

// A line is a flat picture turned about its left end, so its place is given before the turn. An
// icon's centre lies 10 + 36 / 2 = 28 from the node's coordinates. Half the thickness is taken off
// both coordinates, so a line from node (0, 0) starts at 28 - 1 = 27. The thickness is also added
// to the length: 141.42 + 2 is cut to 143, and 80 becomes 82.
TEST_F(ProgressMapWindow, WayLinesRunBetweenTheIconCentres) {
  ASSERT_TRUE(map.ShowMap(tagProgressMapDesc{300, 200, 0, L"map.tga"}));
  // The order of the nodes does not matter. In the last case the way runs from x 90 to x 10, yet
  // the line starts at 10 + 28 - 1 = 37 with angle 0. Its type 0x10 gets the same picture as a
  // main route. In the upright case the start is the node with the smaller y: 10 + 28 - 1 = 37.
  const struct {
    int32_t iAx, iAy, iBx, iBy;
    uint8_t byType;
    const char* pcPlace;
    float fDegrees;
    const wchar_t* pcImage;
  } akCases[] = {
      // Left end first; 141.42 long, 2 thick.
      {0, 0, 100, 100, tagProgressWay::MainRoute, "27,27 143x2", 45.0f, L"../Data/6_ui/dungeon/dgctLine02.tga"},
      {0, 100, 100, 0, tagProgressWay::SubRoute, "27,127 143x2", -45.0f, L"../Data/6_ui/dungeon/dgctLine04.tga"},
      // Upright: from the upper end.
      {50, 90, 50, 10, tagProgressWay::CutRoute, "77,37 82x2", 90.0f, L"../Data/6_ui/dungeon/dgctLine06.tga"},
      {90, 20, 10, 20, 0x10, "37,47 82x2", 0.0f, L"../Data/6_ui/dungeon/dgctLine02.tga"},
  };
  for (const auto& c : akCases) {
    map.Reset();
    ASSERT_TRUE(map.ShowMap(tagProgressMapDesc{300, 200, 0, L"map.tga"}));
    ASSERT_TRUE(map.AddNode(1, Node(c.iAx, c.iAy, tagProgressNode::Start)));
    ASSERT_TRUE(map.AddNode(2, Node(c.iBx, c.iBy, tagProgressNode::MainRoute)));
    ASSERT_TRUE(map.AddWay(tagProgressWay{1, 2, c.byType}));
    XUI::CXUI_Wnd* pkLine = Child(L"IMG_WAY_LINE0");
    EXPECT_TRUE(pkLine->VIsVisible());
    EXPECT_EQ(Place(pkLine), c.pcPlace) << c.pcPlace;
    EXPECT_NEAR(pkLine->RotationDeg(), c.fDegrees, 1e-4) << c.pcPlace;
    // The turning point is the middle of the left edge: x 0 and half of the thickness 2.
    EXPECT_EQ(pkLine->RotationCenterX(), 0.0f);
    EXPECT_EQ(pkLine->RotationCenterY(), 1.0f);
    EXPECT_EQ(pkLine->ImgName(), c.pcImage) << c.pcPlace;
  }
}

// Walks a route of three nodes by one step and compares the picture before and after. The markers
// depend on the node's kind: the start has the star and the small wave, while the route point has
// a runner and the big wave. Those of the old node must be hidden again after the move.
TEST_F(ProgressMapWindow, AWalkedWayIsDrawnThickerAndTheMarkersFollowTheGroup) {
  ASSERT_TRUE(map.ShowMap(tagProgressMapDesc{300, 200, 0, L"map.tga"}));
  ASSERT_TRUE(map.AddNode(1, Node(0, 0, tagProgressNode::Start)));
  // NoIcon hides the node's icon but not the markers, and direction 0 asks for the left runner.
  ASSERT_TRUE(map.AddNode(2, Node(100, 100, tagProgressNode::NoIcon, 0)));
  ASSERT_TRUE(map.AddNode(3, Node(200, 100, tagProgressNode::Boss)));
  ASSERT_TRUE(map.AddWay(tagProgressWay{1, 2, tagProgressWay::MainRoute}));
  ASSERT_TRUE(map.AddWay(tagProgressWay{2, 3, tagProgressWay::MainRoute}));
  // The start is current: the star and the small wave on it.
  EXPECT_EQ(Place(Child(L"IMG_STAR")), "5,5 8x8");
  EXPECT_TRUE(Shown(L"IMG_STAR"));
  EXPECT_TRUE(Shown(L"FRM_MOVE_ACTION_SMALL"));
  EXPECT_EQ(Child(L"FRM_MOVE_ACTION_SMALL")->Location().x, 12);
  EXPECT_FALSE(Shown(L"FRM_MOVE_ACTION_BIG"));
  EXPECT_FALSE(Shown(L"IMG_RUN_RIGHT"));

  ASSERT_TRUE(map.SetCurrent(2, true));
  // With thickness 4 the line starts at 28 - 2 = 26 and is 141.42 + 4, cut to 145, long. The
  // second way still has thickness 2: 100 + 28 - 1 = 127 and 100 + 2 = 102.
  EXPECT_EQ(Place(Child(L"IMG_WAY_LINE0")), "26,26 145x4") << "walked: 2 further out, 4 thick";
  EXPECT_EQ(Place(Child(L"IMG_WAY_LINE1")), "127,127 102x2") << "not walked yet";
  // A route point facing left: the left runner and the big wave.
  EXPECT_EQ(Place(Child(L"IMG_RUN_LEFT")), "110,110 8x8");
  EXPECT_TRUE(Shown(L"IMG_RUN_LEFT"));
  EXPECT_FALSE(Shown(L"IMG_RUN_RIGHT"));
  EXPECT_FALSE(Shown(L"IMG_STAR"));
  EXPECT_FALSE(Shown(L"FRM_MOVE_ACTION_SMALL"));
  EXPECT_EQ(Child(L"FRM_MOVE_ACTION_BIG")->Location().x, 101);
  EXPECT_TRUE(Shown(L"FRM_MOVE_ACTION_BIG"));
  EXPECT_EQ(Child(L"FRM_MOVE_ACTION_BIG")->GetControl(L"IMG_WAVE")->UVInfo().Index, 1);
  EXPECT_EQ(map.GetCurrent(), 2);
}

// A move changes the nodes' flags first, then places the markers, and sets the current id last.
// When a marker is missing the move stops in between: GetCurrent() still gives 1 while node 2
// already carries the Current flag.
TEST_F(ProgressMapWindow, WithoutItsMarkersTheGroupDoesNotMove) {
  ASSERT_TRUE(map.ShowMap(tagProgressMapDesc{300, 200, 0, L"map.tga"}));
  ASSERT_TRUE(map.AddNode(1, Node(0, 0, tagProgressNode::Start)));
  ASSERT_TRUE(map.AddNode(2, Node(100, 0, tagProgressNode::MainRoute)));
  Window()->RemoveChild(L"IMG_STAR");
  EXPECT_FALSE(map.SetCurrent(2, true));
  EXPECT_EQ(map.GetCurrent(), 1);
  EXPECT_EQ(Child(L"IMG_ICON2")->UVInfo().Index, 3) << "the flags changed before the markers failed";
  EXPECT_TRUE(map.FindNode(2)->byFlags & tagProgressNode::Current);
  // The next move therefore cannot rely on the current id to find the flag to clear. This second
  // failing move checks that node 2 loses it although the id still names node 1.
  ASSERT_TRUE(map.AddNode(3, Node(200, 0, tagProgressNode::MainRoute)));
  EXPECT_FALSE(map.SetCurrent(3, true));
  for (const int32_t iId : {1, 2, 3}) {
    EXPECT_EQ((map.FindNode(iId)->byFlags & tagProgressNode::Current) != 0, iId == 3) << "only one node is current";
  }
}

// Flag 1 closes an open window and opens a closed one, while flag 0 leaves an open window open.
// The result is true in either direction as long as there is a map to show. Closing takes effect
// with the next frame, so the window is looked up only after DrawFrame().
TEST_F(ProgressMapWindow, TheKeyTogglesTheWindowAndTheMapEntryOpensIt) {
  ASSERT_TRUE(map.ShowMap(tagProgressMapDesc{300, 200, 0, L"map.tga"}));
  ASSERT_NE(Window(), nullptr);
  // A frame passes between two presses of the key.
  EXPECT_TRUE(map.Toggle(1));
  DrawFrame();
  EXPECT_EQ(Window(), nullptr) << "closed";
  EXPECT_TRUE(map.Toggle(1));
  DrawFrame();
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Window()->VIsVisible());
  // The description outlives the closed window, so the new one gets its size of 300 + 20 without
  // another ShowMap().
  EXPECT_EQ(Window()->Width(), 320) << "opened with its map";
  EXPECT_TRUE(map.Toggle(0));
  DrawFrame();
  ASSERT_NE(Window(), nullptr) << "flag 0 only opens";
  EXPECT_TRUE(Window()->VIsVisible());
}

}  // namespace

namespace {

// The window drawn by the OpenGL device: a grey picture and node icons
// from a strip of eight 2 x 2 cells, cell 7 red and cell 8 blue. The
// picture lies below the icons (a lower Z).
class ProgressMapPixels : public uitest::UISceneTest {
 protected:
  // The map's window is 40 + 20 by 20 + 20, which fits into 64 x 48.
  ProgressMapPixels() : UISceneTest(true, 64, 48) {}
  // The pictures and scripts are written before ParseUI(), and the map is reset after it because
  // the reset makes the window from the parsed templates.
  void SetUp() override {
    UISceneTest::SetUp();
    std::string picture;
    for (int i = 0; i < 40 * 20; ++i) picture += std::string("\x80\x80\x80\xFF", 4);
    vtest::WriteFile(dir_ / "map.tga", vtest::TgaBytes(40, 20, picture));
    std::string strip;
    for (int row = 0; row < 2; ++row) {
      for (int column = 0; column < 16; ++column) {
        // Cells count from 1 and are two columns wide: columns 12 and 13 give 7, columns 14 and 15
        // give 8.
        const int cell = column / 2 + 1;
        // The bytes stand in the order blue, green, red, alpha. The length 4 must be passed,
        // because a string built from the literal alone would end at its first zero byte.
        strip += cell == 7 ? std::string("\x00\x00\xFF\xFF", 4)
                           : cell == 8 ? std::string("\xFF\x00\x00\xFF", 4) : std::string("\x00\x00\x00\xFF", 4);
      }
    }
    vtest::WriteFile(dir_ / "icons.tga", vtest::TgaBytes(16, 2, strip));
    WriteXml("UIPath.xml", "<PATH><FILE>Windows.xml</FILE></PATH>");
    // ShowMap() also works without the close button and the description form, which are left out
    // here. The star, runners and waves are kept because moving the group needs its markers.
    WriteXml("Windows.xml", "<XUI><FORM ID=\"SFRM_PROGRESS_MAP\" W=\"50\" H=\"50\" USE_ALPHA_ANI=\"0\">"
                            "<IMG ID=\"IMG_ICON\" W=\"2\" H=\"2\" IMG=\"" +
                                (dir_ / "icons.tga") +
                                "\" IMG_W=\"16\" IMG_H=\"2\" U=\"8\" V=\"1\" USE_ALPHA_ANI=\"0\"/>"
                                "<BUILD ID=\"BLD_ICON\" TARGET_ID=\"IMG_ICON\" X_COUNT=\"3\" Y_COUNT=\"1\"/>"
                                "<IMG ID=\"IMG_STAR\" W=\"1\" H=\"1\"/><IMG ID=\"IMG_RUN_RIGHT\" W=\"1\" H=\"1\"/>"
                                "<IMG ID=\"IMG_RUN_LEFT\" W=\"1\" H=\"1\"/>"
                                "<FORM ID=\"FRM_MOVE_ACTION_BIG\" W=\"1\" H=\"1\"><IMG ID=\"IMG_WAVE\" W=\"1\" H=\"1\"/></FORM>"
                                "<FORM ID=\"FRM_MOVE_ACTION_SMALL\" W=\"1\" H=\"1\"><IMG ID=\"IMG_WAVE\" W=\"1\" H=\"1\"/></FORM>"
                                "<IMG ID=\"IMG_PROGRESS_MAP\" Z=\"-1\" W=\"10\" H=\"10\" USE_ALPHA_ANI=\"0\"/>"
                                "</FORM></XUI>");
    ASSERT_TRUE(ParseUI("<UI></UI>"));
    QdProgressMap::Get().Reset();
    QdProgressMap::Get().SetCurrentId(0);
  }
  void TearDown() override {
    QdProgressMap::Get().Reset();
    QdProgressMap::Get().SetCurrentId(0);
    UISceneTest::TearDown();
  }
  // Takes the colour as 0xRRGGBB and allows a difference of 2 in each channel; the top byte of the
  // pixel is not compared. The trace names the pixel, since a failure would otherwise point at the
  // same line for every call.
  void ExpectPixel(uint32_t x, uint32_t y, uint32_t rgb) {
    const uint32_t pixel = renderer_.Pixel(x, y);
    SCOPED_TRACE(::testing::Message() << "pixel (" << x << ", " << y << ") = " << std::hex << pixel);
    for (int shift : {16, 8, 0}) EXPECT_NEAR(int((pixel >> shift) & 0xFF), int((rgb >> shift) & 0xFF), 2);
  }
};

TEST_F(ProgressMapPixels, TheStartIconTurnsFromItsCurrentToItsVisitedCell) {
  QdProgressMap& map = QdProgressMap::Get();
  ASSERT_TRUE(map.ShowMap(tagProgressMapDesc{40, 20, 0, UNI(dir_ / "map.tga")}));
  tagProgressNode kStart;
  kStart.iX = 4;
  kStart.iY = 6;
  kStart.byFlags = tagProgressNode::Start;
  ASSERT_TRUE(map.AddNode(1, kStart));
  // The copy keeps y 6, and x 30 puts the second icon at 40, away from the pixels read below.
  tagProgressNode kNext = kStart;
  kNext.iX = 30;
  kNext.byFlags = tagProgressNode::MainRoute;
  ASSERT_TRUE(map.AddNode(2, kNext));
  // Windows placed in code stand there from the next frame.
  DrawFrame();
  // The icon at (4 + 10, 6 + 10), the picture around it from (10, 10).
  for (uint32_t y : {16u, 17u}) {
    for (uint32_t x : {14u, 15u}) ExpectPixel(x, y, 0xFF0000);
  }
  // The neighbours to the left, right and below must be the picture's grey, which shows that one 2
  // x 2 cell is drawn and not the whole strip.
  ExpectPixel(13, 16, 0x808080);
  ExpectPixel(16, 17, 0x808080);
  ExpectPixel(14, 18, 0x808080);
  // The start is now visited and no longer current, so the same pixels turn from cell 7 to cell 8.
  // No way is needed because the map has none.
  ASSERT_TRUE(map.SetCurrent(2, true));
  DrawFrame();
  ExpectPixel(14, 16, 0x0000FF);
  ExpectPixel(15, 17, 0x0000FF);
}

}  // namespace

/*
 * Loads small XML layouts, activates their forms and checks the windows that result, from builder
 * grids and screen-filling forms to scroll bars and framed forms. Activate is the step where
 * builders make their copies and full forms are fitted, so the screen size is set before it and
 * stderr is captured around it. What happened is then read back from the window tree, the log of
 * scripts that ran, the text printed for refused builders and the sprites the test renderer
 * recorded.
 */
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "XuiFixture.h"
#include "testing/Fixture.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_Full_Form.h"
#include "xui/widgets/CXUI_HScroll.h"
#include "xui/widgets/CXUI_StaticForm.h"

namespace {

using xuitest::XuiTest;
using namespace XUI;

TEST_F(XuiTest, BuilderMakesANumberedGridAndDropsTheTemplate) {
  ASSERT_TRUE(Load(R"(<XUI>
    <FORM ID="BAG" W="400" H="300" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1">
      <FORM ID="slot" W="32" H="32"><SCRIPT ID="ON_BUILD">built</SCRIPT></FORM>
      <BUILD ID="B" X="10" Y="20" TARGET_ID="slot" X_COUNT="3" Y_COUNT="2" X_GAB="40" Y_GAB="50" START_INDEX="1"/>
    </FORM>
    <FORM ID="BAR" W="400" H="300" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1">
      <FORM ID="slot" W="32" H="32"/>
      <BUILD ID="B" TARGET_ID="slot" X_COUNT="3" Y_COUNT="2" X_GAB="40" Y_GAB="50" IS_RESERVE="1" TRG_CUSTOME_ID="Btn"/>
    </FORM>
  </XUI>)"));
  CXUI_Wnd* bag = manager->Activate(L"BAG", false, L"");
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->GetControl(L"SLOT"), nullptr);
  // Copies are numbered along the rows from START_INDEX: copy n sits at column (n - 1) % 3 and row
  // (n - 1) / 3, so copy 4 starts the second row at (10, 20 + 50).
  const POINT3INT expected[6] = {{10, 20, 0}, {50, 20, 0}, {90, 20, 0}, {10, 70, 0}, {50, 70, 0}, {90, 70, 0}};
  for (int i = 1; i <= 6; ++i) {
    CXUI_Wnd* slot = bag->GetControl(L"SLOT" + std::to_wstring(i));
    ASSERT_NE(slot, nullptr) << i;
    EXPECT_EQ(slot->Location(), expected[i - 1]) << i;
    EXPECT_EQ(slot->BuildIndex(), i);
  }
  EXPECT_NE(xuitest::ScriptLog().find("built@SLOT6"), std::string::npos);
  auto* builder = static_cast<CXUI_Builder*>(bag->GetControl(L"B"));
  EXPECT_EQ(builder->CountX(), 3);

  // A prefix keeps its own case (and lookups, which upper-case their
  // argument, never find such a copy): the copies are walked by hand.
  CXUI_Wnd* bar = manager->Activate(L"BAR", false, L"");
  ASSERT_NE(bar, nullptr);
  std::map<std::wstring, POINT3INT> copies;
  for (const CXUI_Wnd* child : bar->Children()) copies[child->ID()] = child->Location();
  EXPECT_EQ(copies.count(L"SLOT"), 0u);
  EXPECT_EQ(copies.count(L"BTN1"), 0u);
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(copies.count(L"Btn" + std::to_wstring(i)), 1u) << i;
  // IS_RESERVE numbers down the columns: with Y_COUNT 2, index 1 is column 0, row 1, at (0, 50),
  // and index 2 is column 1, row 0, at (40, 0).
  EXPECT_EQ(copies[L"Btn1"], POINT3INT(0, 50, 0)) << "column-major: the second copy runs down";
  EXPECT_EQ(copies[L"Btn2"], POINT3INT(40, 0, 0));
  EXPECT_EQ(bar->GetControl(L"Btn1"), nullptr);
}

std::string LayoutFixture(const std::string& name) {
  const vtest::Bytes bytes = vtest::Fixture("xui/tests/data/" + name);
  return std::string(bytes.begin(), bytes.end());
}

TEST_F(XuiTest, BuildersNeverCopyABuilder) {
  for (const char* name :
       {"builder_without_target.xml", "builder_targets_itself.xml", "builders_target_each_other.xml"}) {
    manager = std::make_unique<CXUI_Manager>();
    ASSERT_TRUE(Load(LayoutFixture(name))) << name;
    testing::internal::CaptureStderr();
    CXUI_Wnd* form = manager->Activate(L"F", false, L"");
    // The capture ends before the ASSERT that follows: GoogleTest allows one stderr capture at a
    // time, and an early return would leave it open for the next test.
    const std::string printed = testing::internal::GetCapturedStderr();
    ASSERT_NE(form, nullptr) << name;
    EXPECT_LE(form->GetChildCount(), 2u) << name;
    EXPECT_NE(printed.find("would copy a builder"), std::string::npos) << name << ": " << printed;
  }
}

TEST_F(XuiTest, BuilderCountsStopAtWhatAWindowHolds) {
  ASSERT_TRUE(Load(LayoutFixture("builder_counts_unbounded.xml")));
  testing::internal::CaptureStderr();
  CXUI_Wnd* form = manager->Activate(L"F", false, L"");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("more windows than"), std::string::npos);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->GetChildCount(), 2u);

  // The form, a sibling and the builder, with copies filling the tree up to
  // its limit.
  const auto grid = [](size_t copies) {
    return "<XUI><FORM ID=\"G\"><FORM ID=\"S\" Z=\"1\"/><FORM ID=\"TOP\" Z=\"5\"/>"
           "<BUILD ID=\"B\" TARGET_ID=\"S\" X_COUNT=\"" + std::to_string(copies) + "\" Y_COUNT=\"1\"/></FORM></XUI>";
  };
  // Three windows are already taken: G itself, TOP and the builder. The template needs no place,
  // since it goes away once its copies are made.
  const size_t fits = CXUI_Wnd::MAX_CONTROLS - 3;
  manager = std::make_unique<CXUI_Manager>();
  ASSERT_TRUE(Load(grid(fits + 1)));
  testing::internal::CaptureStderr();
  // One copy too many refuses the whole grid instead of making those that fit, so the children are
  // still S, TOP and B.
  EXPECT_EQ(manager->Activate(L"G", false, L"")->GetChildCount(), 3u);
  testing::internal::GetCapturedStderr();
  manager = std::make_unique<CXUI_Manager>();
  ASSERT_TRUE(Load(grid(fits)));
  CXUI_Wnd* full = manager->Activate(L"G", false, L"");
  ASSERT_EQ(full->GetChildCount(), fits + 2);
  EXPECT_EQ(full->Children().front()->ID(), L"TOP");
  EXPECT_EQ(full->GetChildAt(1)->ID(), L"S0");
  EXPECT_EQ(full->GetChildAt(fits)->ID(), L"S" + std::to_wstring(fits - 1));
}

TEST_F(XuiTest, BuilderNumbersAndPlacesStayInRange) {
  ASSERT_TRUE(Load(LayoutFixture("builder_numbers_and_gaps_at_limits.xml")));
  // The limits are inclusive. LAST takes the number 2147483647, the largest an int32_t holds, and
  // PAST goes beyond it; EDGE puts copies at exactly 1048576 pixels either way. EMPTY makes no
  // copies, yet that counts as built, so its template is dropped too.
  const struct {
    const wchar_t* form;
    const char* refusal;  // null: built
    std::vector<std::pair<std::wstring, POINT3INT>> copies;
  } cases[] = {
      {L"ACROSS", "lie more than 1048576 pixels away", {}},
      {L"DOWN", "lie more than 1048576 pixels away", {}},
      {L"PAST", "numbers would pass 2147483647", {}},
      {L"LAST", nullptr, {{L"S2147483647", {0, 0, 0}}}},
      {L"EDGE", nullptr, {{L"S0", {-1048576, 0, 0}}, {L"S1", {1048576, 0, 0}}}},
      {L"EMPTY", nullptr, {}},
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    CXUI_Wnd* form = manager->Activate(c.form, false, L"");
    const std::string printed = testing::internal::GetCapturedStderr();
    ASSERT_NE(form, nullptr);
    if (c.refusal != nullptr) {
      EXPECT_NE(printed.find(c.refusal), std::string::npos) << printed;
      EXPECT_NE(form->GetControl(L"S"), nullptr) << "refused: the template stays";
      EXPECT_EQ(form->GetChildCount(), 2u);
      continue;
    }
    EXPECT_EQ(printed.find("refused"), std::string::npos) << printed;
    EXPECT_EQ(form->GetControl(L"S"), nullptr);
    ASSERT_EQ(form->GetChildCount(), c.copies.size() + 1);
    for (const auto& [name, place] : c.copies) {
      const CXUI_Wnd* copy = form->GetControl(name);
      ASSERT_NE(copy, nullptr);
      EXPECT_EQ(copy->Location(), place);
    }
  }
}

TEST(BuilderCopyCount, NamesNoMoreCopiesThanAWindowHolds) {
  // Negative counts are taken as zero before multiplying, so two of them do not give a positive
  // product. 100000 x 100000 is 10000000000, more than 32 bits hold, and still has to end at 4096.
  const struct {
    int32_t x, y, copies;
  } cases[] = {{3, 4, 12}, {0, 5, 0}, {5, -1, 0}, {-100000, -100000, 0}, {100000, 100000, 4096}, {4096, 1, 4096}};
  for (const auto& c : cases) {
    CXUI_Builder builder;
    builder.CountX() = c.x;
    builder.CountY() = c.y;
    EXPECT_EQ(builder.CopyCount(), c.copies) << c.x << " x " << c.y;
  }
}

// A row is never longer than the copies the grid makes.
TEST(BuilderCopyCount, ARowHoldsTheXCountOfWhatTheGridMakes) {
  // The grid's total bounds the row: 2000000000 x 0 makes no copies, so its row is 0, and 100000 x
  // 1 is cut to 4096 copies and a row just as long.
  const struct {
    int32_t x, y, across;
  } cases[] = {{3, 4, 3}, {10, 1, 10}, {2000000000, 0, 0}, {-5, 3, 0}, {100000, 1, 4096}};
  for (const auto& c : cases) {
    CXUI_Builder builder;
    builder.CountX() = c.x;
    builder.CountY() = c.y;
    EXPECT_EQ(builder.CopiesAcross(), c.across) << c.x << " x " << c.y;
  }
}

TEST_F(XuiTest, FullFormCoversTheScreen) {
  Globals().screenSize = POINT2(1280, 720);
  Globals().fixedResolution = false;
  ASSERT_TRUE(Load(R"(<XUI><FULL_FORM ID="LOADING" X="0" Y="0" W="1024" H="768"/></XUI>)"));
  CXUI_Wnd* form = manager->Activate(L"LOADING", false, L"");
  ASSERT_NE(form, nullptr);
  // The factor follows the width and lies slightly above 1280 / 1024 = 1.25: 1024 x 1.251625 is
  // 1281.66, truncated to 1281, and 768 x 1.251625 gives 961. The form is then centred, (720 -
  // 961) / 2 = -120, so it spills over the top and bottom.
  EXPECT_EQ(form->Width(), 1281);
  EXPECT_EQ(form->Height(), 961);
  EXPECT_EQ(form->Location(), POINT3INT(0, -120, 0));
  EXPECT_FLOAT_EQ(form->Scale(), 1.251625f);

  CXUI_Full_Form empty;
  empty.VAlign();
  EXPECT_EQ(empty.Width(), 0) << "no design size: left as it is";
}

// The form is fitted when it is made and at every call: its children take
// the factor once from their layout's geometry, at every level below.
TEST_F(XuiTest, AFullFormsChildrenTakeItsFactorOnce) {
  Globals().fixedResolution = false;
  Globals().screenSize = POINT2(1920, 1080);
  ASSERT_TRUE(Load(R"(<XUI><FULL_FORM ID="LOGO" X="0" Y="0" W="1024" H="768">
      <FORM ID="PICTURE" X="256" Y="320" W="512" H="128"><FORM ID="MARK" X="8" Y="4" W="16" H="16"/></FORM>
    </FULL_FORM></XUI>)"));
  struct Fit {
    POINT3INT picture;
    POINT2 pictureSize;
    POINT3INT mark;
    int32_t markSide;
    float factor;
  };
  // 1920 / 1024 = 1.875 and 1280 / 1024 = 1.25 of (256, 320), 512 x 128,
  // (8, 4) and 16, truncated.
  const Fit wide{{480, 600, 0}, {960, 240}, {15, 7, 0}, 30, 1.875f};
  const Fit narrower{{320, 400, 0}, {640, 160}, {10, 5, 0}, 20, 1.25f};
  CXUI_Wnd* form = manager->Activate(L"LOGO", false, L"");
  ASSERT_NE(form, nullptr);
  const auto expectFit = [form](const Fit& fit) {
    CXUI_Wnd* picture = form->GetControl(L"PICTURE");
    ASSERT_NE(picture, nullptr);
    CXUI_Wnd* mark = picture->GetControl(L"MARK");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(picture->Location(), fit.picture);
    EXPECT_EQ(picture->Width(), fit.pictureSize.x);
    EXPECT_EQ(picture->Height(), fit.pictureSize.y);
    // MARK shows that the factor is not compounded on the way down: its 16 pixels become 30, where
    // applying 1.875 once more under PICTURE would give 56.
    EXPECT_EQ(mark->Location(), fit.mark);
    EXPECT_EQ(mark->Width(), fit.markSide);
    EXPECT_FLOAT_EQ(mark->Scale(), fit.factor);
  };
  {
    SCOPED_TRACE("made");
    expectFit(wide);
  }
  {
    SCOPED_TRACE("called again");
    manager->Close(L"LOGO");
    // Call hands back the same window, already fitted. Starting from its present size instead of
    // the layout's would turn PICTURE's 960 pixels into 1800.
    ASSERT_EQ(manager->Call(L"LOGO", false, L""), form);
    expectFit(wide);
  }
  {
    SCOPED_TRACE("on a narrower screen");
    Globals().screenSize = POINT2(1280, 800);
    // The argument is the change in size, new minus old, while the new size itself goes into
    // Globals() beforehand.
    manager->RelocateForScreen(POINT2(1280 - 1920, 800 - 1080));
    expectFit(narrower);
  }
}

}  // namespace

namespace {

using xuitest::XuiTest;
using namespace XUI;

// Both bars have 60 - 10 = 50 pixels of thumb travel for a range of 100, so one pixel stands for 2
// units; the second bar's range starts at 10 instead of 0.
class ScrollTest : public XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(R"(<XUI>
      <HSCROLL ID="S" W="60" H="10" MAX="100" CUR="40" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1">
        <BUTTON ID="THUMB" W="10" H="10"/>
        <SCRIPT ID="ON_SCROLL_VALUE_CHANGED">changed</SCRIPT>
        <SCRIPT ID="ON_SCROLL_MOVE">moved</SCRIPT>
      </HSCROLL>
      <HSCROLL ID="M" W="60" H="10" MIN="10" MAX="110" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1">
        <BUTTON ID="THUMB" W="10" H="10"/>
      </HSCROLL>
    </XUI>)"));
    scroll = static_cast<CXUI_HScroll*>(manager->Activate(L"S", false, L""));
    ASSERT_NE(scroll, nullptr);
    scroll->VRegistAttr(L"BTN", L"THUMB");
  }

  CXUI_HScroll* scroll = nullptr;
};

TEST_F(ScrollTest, ValueSnapsToTheThumbAndReportsOnTheNextTick) {
  xuitest::ScriptRuns().clear();
  scroll->VTick(scroll->LastTickTime() + 1);
  EXPECT_EQ(xuitest::ScriptLog(), "") << "building fires no change";
  // SetValue returns 0 for a changed value, 1 for one that is already set and E_FAIL for one out
  // of range. 37 lands on pixel 37 x 50 / 100 = 18.5, cut to 18, and reads back as 18 x 2 = 36, so
  // setting 36 next changes nothing.
  EXPECT_EQ(scroll->SetValue(37), 0);
  EXPECT_EQ(scroll->GetThumb()->Location().x, 18);
  EXPECT_EQ(scroll->GetValue(), 36);
  EXPECT_EQ(scroll->SetValue(36), 1);
  EXPECT_EQ(scroll->SetValue(101), CXUI_HScroll::E_FAIL);
  // Two ticks follow but the script is logged once: a reported change is not reported again. The
  // refused 101 leaves no entry of its own.
  scroll->VTick(scroll->LastTickTime() + 1);
  scroll->VTick(scroll->LastTickTime() + 1);
  EXPECT_EQ(xuitest::ScriptLog(), "changed@S ");
}

TEST_F(ScrollTest, DraggingStopsAtTheEndsAndAMinimumMapsBothWays) {
  CXUI_Wnd* thumb = scroll->GetThumb();
  Globals().mousePos = POINT3INT(thumb->TotalLocation().x + 2, 5, 0);
  int32_t left = BUTTON_LEFT;
  scroll->VPeekEvent(MSG_BUTTON_DOWN, POINT3INT(), left);
  ASSERT_TRUE(thumb->IsMouseDown());
  scroll->VPeekEvent(MSG_MOUSE_MOVE, POINT3INT(500, 0, 0), left);
  EXPECT_EQ(thumb->Location().x, 50);
  EXPECT_EQ(scroll->GetValue(), 100);

  auto* offset = static_cast<CXUI_HScroll*>(manager->Activate(L"M", false, L""));
  offset->VRegistAttr(L"BTN", L"THUMB");
  // The minimum is taken off on the way in, (60 - 10) x 50 / 100 = 25 pixels, and added on the way
  // back, 25 x 2 + 10 = 60.
  EXPECT_EQ(offset->SetValue(60), 0);
  EXPECT_EQ(offset->GetThumb()->Location().x, 25);
  EXPECT_EQ(offset->GetValue(), 60);
}

}  // namespace

namespace {

using xuitest::XuiTest;
using namespace XUI;

TEST_F(XuiTest, StaticFormShrinksCornersAndCropsOffScreen) {
  CXUI_StaticForm form;
  for (const auto& attribute : std::vector<std::pair<std::wstring, std::wstring>>{
           {L"W", L"20"}, {L"H", L"20"}, {L"IMG_CORNER", L"c.dds"}, {L"CORNER_W", L"32"}, {L"CORNER_H", L"32"}}) {
    form.VRegistAttr(attribute.first, attribute.second);
  }
  form.VRefresh();
  ASSERT_TRUE(form.VDisplay());
  ASSERT_EQ(renderer.sprites.size(), 4u) << "only the corner sheet is set";
  // A 32-pixel sheet holds two 16-pixel cells across, but a 20-pixel form leaves 10 for a corner.
  // The left corner narrows its cell to 10, while the right one keeps 16 and cuts 6 from its left,
  // so its outer edge stays visible.
  EXPECT_EQ(renderer.sprites[0].cellSize.x, 10);
  EXPECT_EQ(renderer.sprites[1].cellSize.x, 16) << "the right corner shows the outer part of its cell";
  EXPECT_EQ(renderer.sprites[1].cut.left, 6);

  // The record still holds the first display, so it is emptied for index 0 to mean the new
  // drawing.
  renderer.sprites.clear();
  form.VRegistAttr(L"CAN_CLIP", L"1");
  form.VSetLocation(-5, -3, true);
  form.VDisplay();
  // At (-5, -3) the corner loses the 5 columns and 3 rows that lie off the screen and is drawn at
  // the origin instead.
  EXPECT_EQ(renderer.sprites[0].cut.left, 5);
  EXPECT_EQ(renderer.sprites[0].cut.top, 3);
  EXPECT_EQ(renderer.sprites[0].position, POINT3INT(0, 0, 0));
}

// The demo's skin draws every dialog this way: a 2-pixel frame from 4 x 4
// sheets and an 8 x 8 body, over a 40 x 30 form at (100, 50). The pieces,
// worked out by hand in draw order: the body inside the frame, the four
// corners, the top and bottom edges between the corners, the left and right
// edges between them; together they cover the form and nothing outside it.
TEST_F(XuiTest, AStaticFormsNinePiecesCoverItsWindowExactly) {
  ASSERT_TRUE(Load(R"(<XUI>
    <CONFIG ID="CONFIG" IMG_BODY_1="body.dds" BODY_W_1="8" BODY_H_1="8" IMG_TB_1="edge.dds" TB_W_1="4" TB_H_1="4"
            IMG_LR_1="edge.dds" LR_W_1="4" LR_H_1="4" IMG_CORNER_1="edge.dds" CORNER_W_1="4" CORNER_H_1="4"/>
    <STATIC_FORM ID="F" X="100" Y="50" W="40" H="30" STATIC_NUM="1" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1"/>
  </XUI>)"));
  manager->CreateConfig();
  CXUI_Wnd* form = manager->Activate(L"F", false, L"");
  ASSERT_NE(form, nullptr);
  renderer.sprites.clear();
  ASSERT_TRUE(form->VDisplay());
  struct Piece {
    int32_t x, y, w, h, cell;
  };
  // The body is 40 - 2 x 2 = 36 by 30 - 2 x 2 = 26, and the right-hand pieces start at 100 + 40 -
  // 2 = 138. Cells count from 1, and the corners take theirs row by row.
  const Piece pieces[] = {{102, 52, 36, 26, 1}, {100, 50, 2, 2, 1},  {138, 50, 2, 2, 2},  {100, 78, 2, 2, 3},
                          {138, 78, 2, 2, 4},   {102, 50, 36, 2, 1}, {102, 78, 36, 2, 2}, {100, 52, 2, 26, 1},
                          {138, 52, 2, 26, 2}};
  ASSERT_EQ(renderer.sprites.size(), std::size(pieces));
  int32_t covered = 0;
  for (size_t i = 0; i < std::size(pieces); ++i) {
    const SDrawRecord& drawn = renderer.sprites[i];
    EXPECT_EQ(drawn.position.x, pieces[i].x) << i;
    EXPECT_EQ(drawn.position.y, pieces[i].y) << i;
    EXPECT_EQ(drawn.cellSize.x, pieces[i].w) << i;
    EXPECT_EQ(drawn.cellSize.y, pieces[i].h) << i;
    EXPECT_EQ(drawn.uv.Index, pieces[i].cell) << i;
    covered += drawn.cellSize.x * drawn.cellSize.y;
  }
  // The body's 936 pixels, 16 for the corners, 144 for the top and bottom and 104 for the sides
  // add up to 1200.
  EXPECT_EQ(covered, 40 * 30) << "no piece overlaps another";
}

TEST_F(XuiTest, StaticFormTakesItsSheetsFromASkinStyle) {
  ASSERT_TRUE(Load(R"(<XUI>
    <CONFIG ID="CONFIG" IMG_BODY_7="body.dds" BODY_W_7="12" BODY_H_7="14" IMG_TB_7="tb.dds"/>
    <STATIC_FORM ID="F" W="100" H="60" STATIC_NUM="7" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1"/>
  </XUI>)"));
  manager->CreateConfig();
  auto* form = static_cast<CXUI_StaticForm*>(manager->Activate(L"F", false, L""));
  ASSERT_NE(form, nullptr);
  EXPECT_NE(form->SheetImage(CXUI_StaticForm::BODY), 0u);
  EXPECT_EQ(form->SheetSize(CXUI_StaticForm::BODY).y, 14);
  EXPECT_NE(form->SheetImage(CXUI_StaticForm::EDGE_TB), 0u);
  // STATIC_NUM 7 picks the attributes ending in _7; that style names no corner sheet, and a sheet
  // without an image reads as 0.
  EXPECT_EQ(form->SheetImage(CXUI_StaticForm::CORNER), 0u);
}

}  // namespace

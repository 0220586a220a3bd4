/*
 * Checks the page arithmetic of the pager and how UpdatePageControl shows it on a window's arrows
 * and number buttons. Pages are set by an index from 0, while the moves answer the page number
 * from 1. The window test builds the controls under the IDs it later reads back, then updates them
 * for one group of pages and for several.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/ui/QdPageControl.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Form.h"

TEST(PageControlTest, MovesStayInsideThePagesAndAnswerTheShownPageFromOne) {
  QdPageControl kPager;
  EXPECT_FALSE(kPager.Init(0, 5));
  EXPECT_FALSE(kPager.Init(10, -1));
  kPager.SetMaxItem(7, true);  // sizes of 1 until Init: no division by zero
  EXPECT_EQ(kPager.GetMaxPage(), 7);
  ASSERT_TRUE(kPager.Init(10, 5));
  // 25 items at 10 a page round up to 3 pages, with indices 0 to 2.
  kPager.SetMaxItem(25, true);
  EXPECT_EQ(kPager.GetMaxPage(), 3);
  EXPECT_EQ(kPager.End(), 3);
  EXPECT_EQ(kPager.Next(), 3);
  EXPECT_EQ(kPager.Prev(), 2);
  EXPECT_EQ(kPager.First(), 1);
  EXPECT_EQ(kPager.SetPage(-1), 1);
  // Index 3 is one past the last page, so like -1 it is refused and the page stays where it was.
  EXPECT_EQ(kPager.SetPage(3), 1);
  EXPECT_EQ(kPager.SetPage(2), 3);
  kPager.SetMaxItem(20, false);
  EXPECT_EQ(kPager.GetCurrentPage(), 2);
  kPager.SetMaxItem(0, true);
  EXPECT_EQ(kPager.GetMaxPage(), 0);
  EXPECT_EQ(kPager.GetCurrentPage(), 0);

  // 12 pages in groups of 5.
  kPager.SetMaxItem(120, true);
  // iFrom and iTo are indices from 0. The groups are 0 to 4, 5 to 9 and 10 to 11. A group move
  // lands on the first page of the neighbouring group, so 6 goes to 10 or 0. With no next group it
  // goes to the last page, 11; with no previous one it stays at 0.
  struct {
    int32_t iFrom;
    int32_t (QdPageControl::*pfnMove)();
    int32_t iTo;
  } const kGroupMoves[] = {
      {6, &QdPageControl::NextGroup, 10}, {6, &QdPageControl::PrevGroup, 0},   {10, &QdPageControl::NextGroup, 11},
      {11, &QdPageControl::NextGroup, 11}, {11, &QdPageControl::PrevGroup, 5}, {0, &QdPageControl::PrevGroup, 0},
  };
  for (const auto& kMove : kGroupMoves) {
    kPager.SetPage(kMove.iFrom);
    EXPECT_EQ((kPager.*kMove.pfnMove)(), kMove.iTo + 1) << "from " << kMove.iFrom;
  }
}

TEST(PageControlTest, TheWindowShowsTheCurrentGroupOfNumbers) {
  XUI::CXUI_Form kWindow;
  auto* pkBuilder = new XUI::CXUI_Builder;
  pkBuilder->SetID(L"BLD_PAGENUM");
  pkBuilder->CountX() = 5;
  pkBuilder->CountY() = 1;
  kWindow.AddChild(pkBuilder);
  for (const wchar_t* pcArrow : {L"BTN_FIRST", L"BTN_END", L"BTN_PREV", L"BTN_NEXT"}) {
    auto* pkButton = new XUI::CXUI_Button;
    pkButton->SetID(pcArrow);
    kWindow.AddChild(pkButton);
  }
  for (int i = 0; i < 5; ++i) {
    auto* pkNumber = new XUI::CXUI_CheckButton;
    pkNumber->SetID(L"CBTN_NUM" + std::to_wstring(i));
    kWindow.AddChild(pkNumber);
  }
  auto Number = [&](int i) {
    return static_cast<XUI::CXUI_CheckButton*>(kWindow.GetControl(L"CBTN_NUM" + std::to_wstring(i)));
  };

  QdPageControl kPager;
  kPager.Init(10, 5);
  kPager.SetMaxItem(30, true);
  kPager.SetPage(1);
  UpdatePageControl(&kWindow, kPager);
  // Index 1 is neither the first nor the last of the 3 pages, yet these arrows are off: all the
  // pages fit in one group of 5.
  EXPECT_FALSE(kWindow.GetControl(L"BTN_FIRST")->IsEnable());
  EXPECT_FALSE(kWindow.GetControl(L"BTN_NEXT")->IsEnable());
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Number(i)->GetCheckState(), i == 1) << i;
    EXPECT_EQ(Number(i)->VIsVisible(), i < 3) << i;
    // The text is set even on the hidden numbers 3 and 4.
    EXPECT_EQ(Number(i)->Text(), std::to_wstring(i + 1));
  }

  kPager.SetMaxItem(120, true);
  kPager.SetPage(7);
  UpdatePageControl(&kWindow, kPager);
  EXPECT_TRUE(kWindow.GetControl(L"BTN_END")->IsEnable());
  // Index 7 lies in the group 5 to 9, so the first button reads 5 + 1 = 6 and the checked one is 7
  // - 5 = 2.
  EXPECT_EQ(Number(0)->Text(), L"6");
  EXPECT_TRUE(Number(2)->GetCheckState());
  EXPECT_TRUE(Number(4)->VIsVisible());
  // A null window has to be tolerated; returning at all is the check.
  UpdatePageControl(nullptr, kPager);
}

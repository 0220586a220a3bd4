// The couple answers (50202) that only tell: each command and result's
// notice, the commands left unhandled, answers cut short, proposals and
// requests asked in a yes/no box or refused when their text will not take
// the name.
#include <gtest/gtest.h>

#include "client/features/couple/QdClientCoupleMgr.h"
#include "client/features/couple/tests/CoupleTestWorld.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

using friendtest::Guid;
using friendtest::Sent;

// One letter's name.
const std::string kNameB = "01 00 00 00 42 00 ";

class CoupleAnswerTest : public coupletest::CoupleTest {};

TEST_F(CoupleAnswerTest, EachResultShowsItsNotice) {
  struct Case {
    const char* hex;
    const wchar_t* line;  // null: nothing shown
  };
  const Case cases[] = {
      {"02 00", L"T450063"}, {"03 03", L"T450035"}, {"03 0E", L"T450101"}, {"03 09", L"T700013"},
      {"05 08", L"T450046"}, {"05 02", L" T700013"}, {"06 00", L"T450045"}, {"06 03", L" T700013"},
      {"08 00", L"T450066"}, {"08 01", nullptr},     {"08 03", L"T450069"}, {"08 0C", L"T10410"},
      {"08 0A", L"T460006"}, {"12 04", L"T450041"}, {"13 08", L"T450046"}, {"17 05", L" T700013"},
      {"18 08", L"T450046"}, {"18 03", L" T700013"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hex);
    const size_t before = LineCount();
    ASSERT_TRUE(Answer(c.hex));
    if (c.line == nullptr) {
      EXPECT_EQ(LineCount(), before);
    } else {
      EXPECT_TRUE(LastLineIs(c.line));
    }
  }
}

TEST_F(CoupleAnswerTest, NamedNoticesTakeTheName) {
  ASSERT_TRUE(Answer("03 01 " + kNameB + "00"));
  EXPECT_TRUE(LastLineIs(L"T450040 B"));
  ASSERT_TRUE(Answer("03 01 " + kNameB + "01"));
  EXPECT_TRUE(LastLineIs(L"T450059 B"));
  ASSERT_TRUE(Answer("05 07 " + kNameB));
  EXPECT_TRUE(LastLineIs(L"T450033 B"));
  ASSERT_TRUE(Answer("12 01 " + kNameB));
  EXPECT_TRUE(LastLineIs(L"T450078 B"));
  ASSERT_TRUE(Answer("13 07 " + kNameB));
  EXPECT_TRUE(LastLineIs(L"T450077 B"));
  ASSERT_TRUE(Answer("17 01 " + kNameB));
  EXPECT_TRUE(LastLineIs(L"T450100 B"));
  ASSERT_TRUE(Answer("18 07 " + kNameB));
  EXPECT_TRUE(LastLineIs(L"T450099 B"));
}

TEST_F(CoupleAnswerTest, CommandsWithoutHandlingAndAnswersCutShortChangeNothing) {
  for (const char* hex : {"04 01", "09 01", "0D 01", "1B 01", "1E 01", "00 00", "05"}) {
    SCOPED_TRACE(hex);
    const size_t before = LineCount();
    EXPECT_FALSE(Answer(hex));
    EXPECT_EQ(LineCount(), before);
  }
  // A proposal without its flag.
  const size_t before = LineCount();
  EXPECT_FALSE(Answer("03 02 " + Guid("22") + kNameB));
  EXPECT_EQ(LineCount(), before);
  EXPECT_EQ(manager->FindActive(L"OK_CANCEL_BOX0"), nullptr);
  EXPECT_TRUE(Sent().empty());
}

// A name that ends the packet with no count left reads as an empty name.
TEST_F(CoupleAnswerTest, ANameNoticeWithoutItsNameNamesNobody) {
  ASSERT_TRUE(Answer("05 07"));
  EXPECT_TRUE(LastLineIs(L"T450033 "));
}

TEST_F(CoupleAnswerTest, AProposalIsAskedInABoxOfItsKind) {
  ASSERT_TRUE(Answer("03 02 " + Guid("22") + kNameB + "01"));
  auto* box = dynamic_cast<XUI::CXUI_MsgBox*>(manager->FindActive(L"OK_CANCEL_BOX0"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetControl(L"FRM_MESSAGE")->Text(), L"T450060 B");
  EXPECT_EQ(box->Record().kind, 8);
  EXPECT_EQ(box->Record().owner, friendtest::GuidOf(L'2'));
  ASSERT_TRUE(Answer("12 02 " + Guid("33") + kNameB + "07 00 00 00"));
  box = dynamic_cast<XUI::CXUI_MsgBox*>(manager->FindActive(L"OK_CANCEL_BOX1"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetControl(L"FRM_MESSAGE")->Text(), L"T450075 B");
  EXPECT_EQ(box->Record().kind, 37);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CoupleAnswerTest, AProposalWhoseTextWillNotTakeTheNameIsRefusedAtOnce) {
  texts.SetText(450030, L"%s asks %s");
  ASSERT_TRUE(Answer("03 02 " + Guid("22") + kNameB + "00"));
  EXPECT_EQ(manager->FindActive(L"OK_CANCEL_BOX0"), nullptr);
  ASSERT_EQ(Sent().size(), 1u);
  // 50201, answer command 5, the requester, refused, kind 0.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("19 C4 05 " + Guid("22") + "00 00"));
  // A request whose text fails asks nothing.
  texts.SetText(450097, L"%d");
  ASSERT_TRUE(Answer("17 02 " + Guid("33") + kNameB + "07 00 00 00"));
  EXPECT_EQ(manager->FindActive(L"OK_CANCEL_BOX0"), nullptr);
  EXPECT_EQ(Sent().size(), 1u);
}

}  // namespace

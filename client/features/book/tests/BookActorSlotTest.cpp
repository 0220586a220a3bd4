// The pick of an actor on the book's world page: the selection marks of the
// lists and the record the preview button carries.
#include "client/features/book/QdBookActorSlot.h"

#include <gtest/gtest.h>

#include <string>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/features/book/SBookActorInfo.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace book {
namespace {

// The first two forms are row templates, which the lists name through ELEMENT_ID, so each AddRow
// yields two entries with an IMG_CHECK of their own. BTN_PREVIEW lies beside FRM_PAGE and not
// inside it, so a click has to find its way from an entry out of the page to the button. The boss
// is no list row: its mark sits one level deeper, under FRM_BOSS_NAME.
constexpr const char* kWorldLayout =
    "<XUI><FORM ID='BK_MON_ROW' W='200' H='20'>"
    "<FORM ID='FRM_MON0' W='100' H='20'><FORM ID='IMG_CHECK' W='10' H='10' U='1' V='4'/></FORM>"
    "<FORM ID='FRM_MON1' W='100' H='20'><FORM ID='IMG_CHECK' W='10' H='10' U='1' V='4'/></FORM></FORM>"
    "<FORM ID='BK_NPC_ROW' W='200' H='20'>"
    "<FORM ID='FRM_NPC0' W='100' H='20'><FORM ID='IMG_CHECK' W='10' H='10' U='1' V='4'/></FORM>"
    "<FORM ID='FRM_NPC1' W='100' H='20'><FORM ID='IMG_CHECK' W='10' H='10' U='1' V='4'/></FORM></FORM>"
    "<FORM ID='FRM_BOOK_SLOT_TEST' W='400' H='400'><BUTTON ID='BTN_PREVIEW' W='20' H='20'/>"
    "<FORM ID='FRM_PAGE' W='400' H='380'>"
    "<LIST ID='LST_MONSTER' W='200' H='100' ELEMENT_ID='BK_MON_ROW'/>"
    "<LIST ID='LST_NPC' W='200' H='100' ELEMENT_ID='BK_NPC_ROW'/>"
    "<FORM ID='FRM_BOSS' W='100' H='40'><FORM ID='FRM_BOSS_NAME' W='100' H='20'>"
    "<FORM ID='IMG_CHECK' W='10' H='10' U='1' V='4'/></FORM></FORM>"
    "</FORM></FORM></XUI>";

// Kind 2, "Slime" (five UTF-16 characters), monster 1001.
constexpr const char* kSlimeBytes = "02 05 00 00 00 53 00 6C 00 69 00 6D 00 65 00 E9 03 00 00";

class BookActorSlotTest : public xuitest::XuiTest {
 protected:
  // Only the layout and the book window are asserted. The page and the button are looked up by ID,
  // so renaming either in kWorldLayout without changing it here leaves a pointer that the tests
  // then use unchecked.
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kWorldLayout));
    m_pkBook = manager->Activate(L"FRM_BOOK_SLOT_TEST", false, L"");
    ASSERT_NE(m_pkBook, nullptr);
    m_pkPage = m_pkBook->GetControl(L"FRM_PAGE");
    m_pkButton = m_pkBook->GetControl(L"BTN_PREVIEW");
  }

  // A row of the list with its two entries named and numbered.
  XUI::CXUI_Wnd* AddRow(const wchar_t* pcList, const wchar_t* pcPrefix, const std::wstring& kFirst,
                        const std::wstring& kSecond, int32_t iFirstNo) {
    auto* pkList = dynamic_cast<XUI::CXUI_List*>(m_pkPage->GetControl(pcList));
    XUI::tagListItem* pkItem = pkList->AddItem(L"", 0);
    // The entry's ID is the prefix plus its column, for example FRM_MON and 0 give FRM_MON0. Only
    // this first entry receives custom data; the second gets a name alone, which is what the test
    // of an entry without a number relies on.
    XUI::CXUI_Wnd* pkFirst = pkItem->pWnd->GetControl(pcPrefix + std::wstring(L"0"));
    pkFirst->VSetText(kFirst);
    pkFirst->SetCustomData(&iFirstNo, sizeof iFirstNo);
    pkItem->pWnd->GetControl(pcPrefix + std::wstring(L"1"))->VSetText(kSecond);
    return pkItem->pWnd;
  }
  // In these tests an index of 1 means unmarked and 3 means picked.
  static int32_t Check(XUI::CXUI_Wnd* pkEntry) { return pkEntry->GetControl(L"IMG_CHECK")->UVInfo().Index; }
  // Reads the button's data back through the record's own parser, so kind, name and number are
  // checked as one packet. The check inside is an EXPECT because the ASSERT macros need a function
  // that returns void.
  SBookActorInfo Carried() const {
    Kt::Stream kPacket;
    m_pkButton->GetCustomDataAsPacket(kPacket);
    SBookActorInfo kInfo;
    EXPECT_TRUE(kInfo.ReadFromPacket(kPacket));
    return kInfo;
  }

  XUI::CXUI_Wnd* m_pkBook = nullptr;
  XUI::CXUI_Wnd* m_pkPage = nullptr;
  XUI::CXUI_Wnd* m_pkButton = nullptr;
};

TEST_F(BookActorSlotTest, TheRecordIsReadFromItsBytesAndWrittenBackTheSame) {
  // The block is 19 bytes: one for the kind, four for the length counted in characters, ten for
  // the five UTF-16 characters, and four for the number, where E9 03 00 00 is 0x3E9, or 1001.
  const vtest::Bytes kBytes = vtest::HexBytes(kSlimeBytes);
  Kt::Stream kPacket;
  kPacket.Push(kBytes.data(), kBytes.size());
  SBookActorInfo kInfo;
  ASSERT_TRUE(kInfo.ReadFromPacket(kPacket));
  EXPECT_EQ(kInfo.byKind, 2);
  EXPECT_EQ(kInfo.kName, L"Slime");
  EXPECT_EQ(kInfo.iNumber, 1001);
  Kt::Stream kWritten;
  kInfo.WriteToPacket(kWritten);
  // Comparing the whole block also pins the length field and the two-byte characters, which the
  // three field checks above would not notice.
  EXPECT_EQ(vtest::Bytes(kWritten.Data().begin(), kWritten.Data().end()), kBytes);
  // Cut before the number.
  Kt::Stream kShort;
  // One byte less leaves 18, so the number has only three of its four bytes and the read must
  // report failure instead of a partial value.
  kShort.Push(kBytes.data(), kBytes.size() - 1);
  EXPECT_FALSE(SBookActorInfo().ReadFromPacket(kShort));
}

// A pick marks only the clicked entry, over every row, and the button
// carries its kind, name and number.
TEST_F(BookActorSlotTest, APickedMonsterIsTheOnlyMarkedEntryAndTheButtonCarriesIt) {
  // Two rows are needed because the second pick falls in a different row from the first: unmarking
  // only the clicked row would leave Slime marked.
  XUI::CXUI_Wnd* pkRow0 = AddRow(L"LST_MONSTER", L"FRM_MON", L"Slime", L"Bat", 1001);
  XUI::CXUI_Wnd* pkRow1 = AddRow(L"LST_MONSTER", L"FRM_MON", L"Wolf", L"", 1003);
  QdBookActorSlot::ClickActorSlot(pkRow0->GetControl(L"FRM_MON0"), QdBookActorSlot::kMonster);
  QdBookActorSlot::ClickActorSlot(pkRow1->GetControl(L"FRM_MON0"), QdBookActorSlot::kMonster);
  // Slime was picked first and has to be back at 1 after the pick of Wolf, while Bat was never
  // picked at all.
  EXPECT_EQ(Check(pkRow0->GetControl(L"FRM_MON0")), 1);
  EXPECT_EQ(Check(pkRow0->GetControl(L"FRM_MON1")), 1);
  EXPECT_EQ(Check(pkRow1->GetControl(L"FRM_MON0")), 3);
  const SBookActorInfo kInfo = Carried();
  EXPECT_EQ(kInfo.byKind, 2);
  EXPECT_EQ(kInfo.kName, L"Wolf");
  EXPECT_EQ(kInfo.iNumber, 1003);
  // An entry without a four-byte number carries 0.
  QdBookActorSlot::ClickActorSlot(pkRow0->GetControl(L"FRM_MON1"), QdBookActorSlot::kMonster);
  EXPECT_EQ(Carried().iNumber, 0);
}

// The click hands over FRM_BOSS, yet name, number and mark all belong to its child FRM_BOSS_NAME,
// so the handler has to step down to that child.
TEST_F(BookActorSlotTest, TheBossIsPickedByItsNameControl) {
  XUI::CXUI_Wnd* pkBoss = m_pkPage->GetControl(L"FRM_BOSS");
  XUI::CXUI_Wnd* pkName = pkBoss->GetControl(L"FRM_BOSS_NAME");
  const int32_t iBoss = 1002;
  pkName->VSetText(L"King Slime");
  pkName->SetCustomData(&iBoss, sizeof iBoss);
  QdBookActorSlot::ClickActorSlot(pkBoss, QdBookActorSlot::kBoss);
  EXPECT_EQ(Check(pkName), 3);
  const SBookActorInfo kInfo = Carried();
  EXPECT_EQ(kInfo.byKind, 3);
  EXPECT_EQ(kInfo.kName, L"King Slime");
  EXPECT_EQ(kInfo.iNumber, 1002);
}

// An NPC entry holds the NPC's GUID; one without a named NPC holds an int32
// 0, which leaves the button's owner the null GUID.
TEST_F(BookActorSlotTest, AnNpcPickGivesTheButtonTheNpcsGuid) {
  XUI::CXUI_Wnd* pkRow = AddRow(L"LST_NPC", L"FRM_NPC", L"", L"Smith", 0);
  // The 0 passed as the number gives FRM_NPC0 a four-byte value in place of a GUID, the form an
  // entry without a named NPC takes.
  Kt::GUID kSmith;
  kSmith.Set(std::string("0A0B0C0D-0000-0000-0000-000000000001"));
  // The GUID is stored as its raw bytes, so the size of the data is what sets this entry apart
  // from one holding an int32.
  pkRow->GetControl(L"FRM_NPC1")->SetCustomData(&kSmith, sizeof kSmith);
  QdBookActorSlot::ClickActorSlot(pkRow->GetControl(L"FRM_NPC1"), QdBookActorSlot::kNpc);
  EXPECT_EQ(m_pkButton->OwnerGuid(), kSmith);
  EXPECT_EQ(Carried().kName, L"Smith");
  // This second pick comes after Smith's on purpose: the owner must be overwritten with the null
  // GUID, not left at the one from the earlier pick.
  QdBookActorSlot::ClickActorSlot(pkRow->GetControl(L"FRM_NPC0"), QdBookActorSlot::kNpc);
  EXPECT_EQ(m_pkButton->OwnerGuid(), Kt::GUID());
  EXPECT_EQ(Check(pkRow->GetControl(L"FRM_NPC1")), 1);
}

// A window outside the page's shape, or no window, changes nothing.
TEST_F(BookActorSlotTest, AWindowOutsideTheListsChangesNothing) {
  QdBookActorSlot::ClickActorSlot(nullptr, QdBookActorSlot::kMonster);
  QdBookActorSlot::ClickActorSlot(m_pkButton, QdBookActorSlot::kMonster);
  QdBookActorSlot::ClickActorSlot(m_pkBook, QdBookActorSlot::kBoss);
  // The button starts without data in a fresh layout, so a size of 0 shows that none of the three
  // calls wrote a record.
  EXPECT_EQ(m_pkButton->GetCustomDataSize(), 0u);
}

}  // namespace
}  // namespace book

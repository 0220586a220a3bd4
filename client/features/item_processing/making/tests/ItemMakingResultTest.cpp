// The item-making result: hand-made 14503 packets open the window of the
// kind their bits name, through the dispatcher as in the program.
#include <gtest/gtest.h>

#include "base/text/Stream.h"
#include "client/features/item_mixing/tests/MixTestSupport.h"
#include "client/features/item_processing/making/ItemMakingInstall.h"
#include "client/net/ports/DispatchPorts.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The unused value, then an item record: GUID 01..10, item 6003 (73 17),
// count 2, state 0, time 0, write flag 0.
constexpr const char* kEntry =
    "00 00 00 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 73 17 00 00 02 00 00 00 00 00 00 00";

// OpenWindows reports in this order, and the expected lists are compared element by element, so a
// case that opens two windows must list them in the same order.
constexpr const wchar_t* kWindows[] = {L"FRM_MIX_CREATOR_SUCCESS", L"FRM_MIX_CREATOR_FAILED",
                                       L"FRM_MONSTER_CARD_MIX_TYPE2_SUCCESS", L"FRM_MONSTER_CARD_MIX_TYPE2_FAILED",
                                       L"FRM_ITEM_MAKING_RESULT_SINGLE"};

class ItemMakingResultTest : public mixtest::MixTest {
 protected:
  // The four texts are templates and pieces the windows build their text from; each has a distinct
  // wording, so the expected strings show which one was used.
  void SetUp() override {
    MixTest::SetUp();
    DefineStandard();
    texts.SetText(50712, L"Made %s");
    texts.SetText(790489, L"#NAME# card");
    texts.SetText(1709, L"x");
    texts.SetText(1600, L"got");
    InstallItemMaking();
  }
  // The body is hex text without the packet type, which is passed separately as 14503. Its bytes
  // are pushed into a fresh stream, so reading starts at the item count.
  static void Receive(const std::string& kBody) {
    const vtest::Bytes kBytes = vtest::HexBytes(kBody);
    Kt::Stream kPacket;
    kPacket.Push(kBytes.data(), kBytes.size());
    ForwardPacket(EPacketReceiver::MakingResult, 14503, kPacket);
  }
  // The result windows open now, in the order of kWindows.
  static std::vector<std::wstring> OpenWindows() {
    std::vector<std::wstring> kOpen;
    for (const wchar_t* pwcId : kWindows) {
      // A window can be found here and still be closed, so both conditions are tested before it
      // counts as open.
      XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(pwcId);
      if (pkWindow != nullptr && !pkWindow->IsClosed()) kOpen.push_back(pwcId);
    }
    return kOpen;
  }
};

// The last four bytes are the kind, low byte first, so 40 02 00 00 is 0x240. With one item 0x40
// decides over 0x200: 0x240 opens the creator window and 0x200 alone the card window. With no item
// it is the other way round: 0x240 opens the card failure and 0x40 the creator failure. Kind 0
// gives the single result window or the creator failure. Two items with 0x40 open none of the
// listed windows.
TEST_F(ItemMakingResultTest, TheKindBitsChooseTheWindow) {
  const std::string kOne = std::string("01 00 00 00 ") + kEntry;
  const std::string kTwo = std::string("02 00 00 00 ") + kEntry + " " + kEntry;
  const struct {
    std::string kBody;
    std::vector<std::wstring> kOpen;
  } kCases[] = {
      {kOne + " 40 02 00 00", {L"FRM_MIX_CREATOR_SUCCESS"}},
      {"00 00 00 00 40 02 00 00", {L"FRM_MONSTER_CARD_MIX_TYPE2_FAILED"}},
      {"00 00 00 00 40 00 00 00", {L"FRM_MIX_CREATOR_FAILED"}},
      {"00 00 00 00 00 00 00 00", {L"FRM_MIX_CREATOR_FAILED"}},
      {kTwo + " 40 00 00 00", {}},
      {kOne + " 00 02 00 00", {L"FRM_MONSTER_CARD_MIX_TYPE2_SUCCESS"}},
      {kOne + " 00 00 00 00", {L"FRM_ITEM_MAKING_RESULT_SINGLE"}},
      // A count past the limit, or more than the bytes left hold: the list
      // is refused and the kind bits follow the count.
      {"00 00 00 80 00 02 00 00", {L"FRM_MONSTER_CARD_MIX_TYPE2_FAILED"}},
      {"02 00 00 00 40 00 00 00", {L"FRM_MIX_CREATOR_FAILED"}},
  };
  for (const auto& kCase : kCases) {
    // A window left open by the case before would otherwise be counted in this one.
    XUI::CXUI_Manager::Instance().CloseAll();
    Receive(kCase.kBody);
    EXPECT_EQ(OpenWindows(), kCase.kOpen) << kCase.kBody;
  }
}

TEST_F(ItemMakingResultTest, SuccessWindowsShowTheMadeItem) {
  Receive(std::string("01 00 00 00 ") + kEntry + " 40 00 00 00");
  XUI::CXUI_Wnd* pkCreator = XUI::CXUI_Manager::Instance().FindActive(L"FRM_MIX_CREATOR_SUCCESS");
  ASSERT_NE(pkCreator, nullptr);
  // Text 50712, "Made %s", with the item's name put in for %s.
  EXPECT_EQ(pkCreator->Text(), L"Made Gem stone");
  EXPECT_GT(pkCreator->GetControl(L"ICN_ITEM")->GetCustomDataSize(), 0u);

  Receive(std::string("01 00 00 00 ") + kEntry + " 00 00 00 00");
  XUI::CXUI_Wnd* pkSingle = XUI::CXUI_Manager::Instance().FindActive(L"FRM_ITEM_MAKING_RESULT_SINGLE");
  ASSERT_NE(pkSingle, nullptr);
  XUI::CXUI_Wnd* pkPicture = pkSingle->GetControl(L"SFRM_BG")->GetControl(L"IMG_GET");
  EXPECT_EQ(pkPicture->ImgName(), L"../Data/6_UI/items.dds");
  EXPECT_EQ(pkPicture->UVInfo().Index, 3);
  int32_t iItemNo = 0;
  // The picture carries the item number as custom data; 73 17 in the record is 0x1773, which is
  // 6003.
  ASSERT_TRUE(pkPicture->CopyCustomDataTo(&iItemNo, sizeof iItemNo));
  EXPECT_EQ(iItemNo, 6003);
  // The second line joins the record's count 2 with texts 1709 and 1600.
  EXPECT_EQ(pkSingle->Text(), L"Gem\n2x got") << "an item not worn shows its count";

  Receive(std::string("01 00 00 00 ") + kEntry + " 00 02 00 00");
  XUI::CXUI_Wnd* pkCard = XUI::CXUI_Manager::Instance().FindActive(L"FRM_MONSTER_CARD_MIX_TYPE2_SUCCESS");
  ASSERT_NE(pkCard, nullptr);
  // Here the name replaces #NAME# in text 790489.
  EXPECT_EQ(pkCard->Text(), L"Gem card");
}

}  // namespace

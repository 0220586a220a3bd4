// The dispatcher's party lists reach the windows that list them: kind 2 the
// constellation dungeon's party list, in channel order.
#include <gtest/gtest.h>

#include <string>

#include "base/text/Stream.h"
#include "client/features/constellation/QdConstellationEnterUIMgr.h"
#include "client/features/dispatch/DispatchWindows.h"
#include "client/features/dispatch/tests/PacketDispatchReady.h"
#include "client/net/HandlePacket.h"
#include "client/net/ports/DispatchPorts.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// Sixteen bytes of one value.
std::string PartyGuidHex(const char* byte) {
  // One repeated byte reads the same in either byte order, so the GUID's text form can be compared
  // without swapping its first fields.
  std::string out;
  for (int i = 0; i < 16; ++i) out += std::string(byte) + " ";
  return out;
}

// A party of the GUID byte, its master (the next byte), no name, class 3,
// level 20, map 9000, title "P", no comment, 2 of 6 members, no options,
// not hidden, then 0, position 5 and difficulty 1.
std::string PartyHex(const char* guid, const char* master) {
  return PartyGuidHex(guid) + PartyGuidHex(master) +
         "00 00 00 00 03 00 00 00 14 00 00 00 28 23 00 00 01 00 00 00 50 00 00 00 00 00 02 06 00 00 00 00 00 "
         "00 00 00 00 05 00 00 00 01 00 00 00 ";
}

class DispatchPartyListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(PacketDispatchReady());
    ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(R"(<XUI>
      <FORM ID="PARTY_LINE" W="200" H="16"><FORM ID="SFRM_PARTY_PEOPLE" W="60" H="16"/></FORM>
      <FORM ID="FRM_CONSTELLATION_DUNGEON" W="400" H="400"><FORM ID="FRM_CONSTELLATION_PARTY" W="300" H="100">
        <LIST ID="LST_PARTY" W="200" H="100" ELEMENT_ID="PARTY_LINE"/></FORM></FORM></XUI>)"));
    // The port is pointed at a member of this fixture, so TearDown must put the old one back
    // before that member is destroyed.
    saved = Ports().windows;
    Ports().windows = &windows;
  }
  void TearDown() override {
    Ports().windows = saved;
    QdConstellationEnterUIMgr::Instance().Clear();
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
  }

  DispatchWindows windows;
  IStateWindowPort* saved = nullptr;
};

TEST_F(DispatchPartyListsTest, AConstellationListOfChannelsThreeAndOneFillsTheListChannelOneFirst) {
  XUI::CXUI_Wnd* dungeon = XUI::CXUI_Manager::Instance().Activate(L"FRM_CONSTELLATION_DUNGEON", false, L"");
  XUI::CXUI_Wnd* party = dungeon->GetControl(L"FRM_CONSTELLATION_PARTY");
  Kt::GUID request;
  request.Generate();
  // The same fresh GUID is set on the party window and pushed at the head of the packet, so the
  // two agree.
  party->SetOwnerGuid(request);
  Kt::Stream head;
  head.Push(request);
  // After the GUID come kind 2 and a count of two channels. Each channel is a 2-byte number, a
  // 4-byte party count and its parties. Channel 3 is sent first, so arrival order alone would fail
  // the test.
  const vtest::Bytes body = vtest::HexBytes("02 00 00 00 02 00 00 00 03 00 01 00 00 00 " + PartyHex("31", "32") +
                                            "01 00 01 00 00 00 " + PartyHex("11", "12"));
  Kt::Stream packet;
  // Copies just the unread span of head, from its read position to its write position.
  packet.Push(head.Data().data() + head.RdPos(), head.WrPos() - head.RdPos());
  packet.Push(body.data(), body.size());
  ASSERT_TRUE(HandlePacket(21252, packet));
  auto* list = dynamic_cast<XUI::CXUI_List*>(party->GetControl(L"LST_PARTY"));
  ASSERT_EQ(list->VGetItemCount(), 2);
  // The row's custom data begins with the channel number, which shows the order without reading
  // any drawn text.
  std::vector<uint8_t> first;
  ASSERT_TRUE(list->FirstItem()->pWnd->GetCustomDataVector(first));
  EXPECT_EQ(first[0], 1) << "channel 1 before channel 3";
  // The row is owned by the party's master (bytes 12), not by the party's own GUID (bytes 11).
  EXPECT_EQ(list->FirstItem()->pWnd->OwnerGuid(), Kt::GUID(L"12121212-1212-1212-1212-121212121212"));
  // The manager keeps the lists by channel, so channel 3 is still found by its number; value5 is
  // the position 5 written by PartyHex.
  EXPECT_EQ(QdConstellationEnterUIMgr::Instance().GetPartyLists().at(3).front().value5, 5);
}

}  // namespace

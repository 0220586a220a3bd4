#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messenger/requests/ZRSessionRequests.h"
#include "messenger/tests/RecordTestSupport.h"
#include "messenger/tests/RequestTestSupport.h"
#include "testing/Fixture.h"

namespace {

std::vector<RequestCase> SessionRequestsCases() {
  return {
      MakeRequestCase<CZRGSRegisterCallbackFunc>("register", kOut, WireBuilder().U32(5).U32(1041), 0u, 5u, 1041u),
      MakeRequestCase<CZRGSWantCloseFunc>("want close out", kOut, WireBuilder().U8(1), 0u, 1u),
      MakeRequestCase<CZRGSWantCloseFunc>("want close back", kBack, WireBuilder().U8(1), 0u, 1u),
      MakeRequestCase<CZRGSGetSessionInfoFunc>("info out", kOut, WireBuilder()),
      MakeRequestCase<CZRGSGetSessionInfoFunc>("info back", kBack,
                                               WireBuilder().Raw(SessionInfoFrame().Get()).U32(0)),
      MakeRequestCase<CZRGSSetServingProcessIDFunc>("serving process", kOut, WireBuilder().U32(77), 0u, 77u),
      MakeRequestCase<CZRGSGetMemberListFunc>("members back", kBack, WireBuilder().U32(0)),
      MakeRequestCase<CZRGSInviteUserFunc>("invite empty", kOut, WireBuilder().U64(0).U32(0).U32(0)),
      MakeRequestCase<CZRGSGetInviteCandidateListFunc>("candidates back", kBack, WireBuilder().U32(0)),
      MakeRequestCase<CZRGSInviteUserExFunc>("invite ex empty", kOut,
                                             WireBuilder().U64(0).U32(0).U32(0).U32(0).U32(0)),
      MakeRequestCase<CZRCSSendChatMessageFunc>("chat", kOut, ChatMessageFrame()),
      MakeRequestCase<CZRFUDSGetFileEventFunc>("file events back", kBack, WireBuilder().U32(0)),
      MakeRequestCase<CZRFUSSendFileFunc>("send file", kOut, WireBuilder().Str(u"f"), 0u, u"f"),
      MakeRequestCase<CZRFUSSendFileFunc>("send file back", kBack, WireBuilder()),
      MakeRequestCase<CZRFUSControlFunc>("upload control", kOut, WireBuilder().U32(2).U32(9), 0u, 2u, 9u),
      MakeRequestCase<CZRFDSControlFunc>("download control", kOut, WireBuilder().U32(2).U32(9), 0u, 2u, 9u),
      MakeRequestCase<CZRFDSGetDownloadDirFunc>("get dir back", kBack, WireBuilder().Str(u"")),
      MakeRequestCase<CZRFDSSetDownloadDirFunc>("set dir", kOut, WireBuilder().Str(u"d"), 0u, u"d"),
      MakeRequestCase<CZRWSSendWBMessageFunc>("whiteboard empty", kOut, WireBuilder().U32(0).Block({})),
      MakeRequestCase<CZRWSGetAssocSerialKeyFunc>("assoc back", kBack, WireBuilder().U32(0)),
  };
}

TEST(SessionRequestsTest, EachRequestFollowsItsTable) {
  for (const RequestCase& c : SessionRequestsCases()) CheckRequestCase(c);
}

TEST(SessionRequestsTest, TheSessionKeyLeadsEveryRequest) {
  CZRGSGetMemberListFunc members(0x2A);
  CZRFUSControlFunc control(0x2A, 1, 2);
  for (CZRFunc* request : std::vector<CZRFunc*>{&members, &control}) {
    const vtest::Bytes frame = EncodedFrame(*request, kOut);
    EXPECT_EQ(vtest::Bytes(frame.begin() + 8, frame.begin() + 12), vtest::HexBytes("2A 00 00 00"));
  }
}

TEST(SessionRequestsTest, WhiteboardDataKeepsAtMostThirtyTwoKilobytes) {
  const uint8_t data[] = {0xAA, 0xBB, 0xCC};
  CZRWSSendWBMessageFunc request(0, 5, data, 3);
  const vtest::Bytes frame = EncodedFrame(request, kOut);
  EXPECT_EQ(vtest::Bytes(frame.begin() + 12, frame.end()), vtest::HexBytes("05 00 00 00 0C AA BB CC"));

  CZRWSSendWBMessageFunc big;
  ASSERT_TRUE(DecodeRequestFrame(big, kOut, WireBuilder().U32(1).Block(WireBuilder::Bytes(40000, 7))));
  EXPECT_EQ(big.m_data.size(), 32768u);
  const std::vector<uint8_t> many(40000, 1);
  EXPECT_EQ(CZRWSSendWBMessageFunc(0, 0, many.data(), 40000).m_data.size(), 32768u);
}

TEST(SessionRequestsTest, LongDirectoryKeepsItsStart) {
  CZRFDSGetDownloadDirFunc request;
  ASSERT_TRUE(DecodeRequestFrame(request, kBack, WireBuilder().Str(std::u16string(300, u'd'))));
  EXPECT_EQ(std::u16string(request.m_directory), std::u16string(259, u'd'));
}

}  // namespace

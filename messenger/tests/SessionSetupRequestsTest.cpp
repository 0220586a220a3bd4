#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messenger/requests/ZRSessionSetupRequests.h"
#include "messenger/tests/RecordTestSupport.h"
#include "messenger/tests/RequestTestSupport.h"
#include "testing/Fixture.h"

namespace {

CZRShortUserKey ShortKey(uint64_t code, uint32_t first, uint32_t second) {
  CZRShortUserKey key;
  key.m_userCode = code;
  key.m_values[0] = first;
  key.m_values[1] = second;
  return key;
}

const std::vector<CZRFilePath> kNoFiles;

std::vector<RequestCase> SessionSetupRequestsCases() {
  const CZRShortUserKey key = ShortKey(0x0000000500010000, 7, 8);
  return {
      MakeRequestCase<CZRRequestChatSessionFunc>("chat", kOut, WireBuilder().U64(0x0000000500010000).U32(7).U32(8).U32(0),
                                                 key, 0u),
      MakeRequestCase<CZRRequestChatSessionFunc>("chat back", kBack, WireBuilder().U32(0).U32(0)),
      MakeRequestCase<CZRRequestChatSessionExFunc>("chat ex empty", kOut,
                                                   WireBuilder().U64(0).U32(0).U32(0).U32(0).U32(0).U32(0)),
      MakeRequestCase<CZRRequestMultiChatSessionFunc>("multi empty list", kOut,
                                                      WireBuilder().U32(1).U32(2).U32(0).U32(0), 1u, 2u,
                                                      std::vector<CZRShortUserKey>(), 0u),
      MakeRequestCase<CZRRequestMultiChatSessionFunc>(
          "multi two", kOut,
          WireBuilder().U32(1).U32(2).U32(0).U32(2).U64(5).U32(1).U32(2).U64(6).U32(3).U32(4), 1u, 2u,
          std::vector<CZRShortUserKey>{ShortKey(5, 1, 2), ShortKey(6, 3, 4)}, 0u),
      MakeRequestCase<CZRRequestMultiChatSessionExFunc>("multi ex", kOut,
                                                        WireBuilder().U32(1).U32(2).U32(0).U32(1).U64(0).U32(0).U32(
                                                            0).U32(0).U32(0),
                                                        1u, 2u, std::vector<CZRFriendKey>(1), 0u),
      MakeRequestCase<CZRRequestFileUploadSessionFunc>(
          "upload", kOut, WireBuilder().U64(5).U32(1).U32(2).U32(0).U32(1).Raw(FilePathFrame().Get()),
          ShortKey(5, 1, 2), 0u, std::vector<CZRFilePath>(1)),
      MakeRequestCase<CZRRequestFileUploadSessionExFunc>("upload ex back", kBack, WireBuilder().U32(0).U32(0)),
      MakeRequestCase<CZRRequestWBSessionFunc>("whiteboard", kOut, WireBuilder().U64(5).U32(1).U32(2).U32(3).U32(4),
                                               ShortKey(5, 1, 2), 3u, 4u),
      MakeRequestCase<CZRRequestWBSessionExFunc>("whiteboard ex empty", kOut,
                                                 WireBuilder().U64(0).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0)),
      MakeRequestCase<CZRRequestSessionToOtherFunc>(
          "to other empty", kOut,
          WireBuilder().U32(0).U32(2).U32(0).U32(0).U32(0).Str(u"").U32(0).U32(0).U32(0)),
      MakeRequestCase<CZRRequestSessionToOtherFunc>(
          "to other chat", kOut,
          WireBuilder().U32(1).U32(1).U32(0).U32(3).U32(4).Str(u"who").U32(0).U32(0).U32(0), 1u, 1u, 3u, 4u, u"who",
          0u, 0u),
      MakeRequestCase<CZRRequestSessionToOtherFunc>(
          "to other upload", kOut,
          WireBuilder().U32(2).U32(1).U32(0).U32(3).U32(4).Str(u"who").U32(0).U32(1).Raw(
              FilePathFrame().Get()).U32(0),
          2u, 1u, 3u, 4u, u"who", 0u, std::vector<CZRFilePath>(1)),
      MakeRequestCase<CZRReplySessionRequestFunc>("reply", kOut, WireBuilder().U64(0x0000000200000001).U32(0).U8(3),
                                                  1u, 2u, 3u),
      MakeRequestCase<CZRGetSessionValueFunc>("get value", kOut, WireBuilder().Str(u"name"), u"name"),
      MakeRequestCase<CZRGetSessionValueFunc>("get value back", kBack, WireBuilder().Str(u"")),
      MakeRequestCase<CZRSetSessionValueFunc>("set value empty", kOut, WireBuilder().Str(u"").Str(u"").U8(1).U32(0)),
      MakeRequestCase<CZRSetSessionValueFunc>("set value", kOut, WireBuilder().Str(u"n").Str(u"v").U8(0).U32(0), u"n",
                                              u"v", 0u),
      MakeRequestCase<CZRGameLogGetSessionIDFunc>("game log id out", kOut, WireBuilder()),
      MakeRequestCase<CZRGameLogGetSessionIDFunc>("game log id back", kBack, WireBuilder().Str(u"")),
  };
}

TEST(SessionSetupRequestsTest, EachRequestFollowsItsTable) {
  for (const RequestCase& c : SessionSetupRequestsCases()) CheckRequestCase(c);
}

TEST(SessionSetupRequestsTest, ChatSessionBytesAreTheDescribedOnes) {
  CZRRequestChatSessionFunc request(ShortKey(0x0000000500010000, 7, 8), 0);
  const vtest::Bytes bytes = EncodedFrame(request, kOut);
  EXPECT_EQ(vtest::Bytes(bytes.begin() + 12, bytes.end()),
            vtest::HexBytes("00 00 01 00 05 00 00 00 07 00 00 00 08 00 00 00 00 00 00 00"));
}

TEST(SessionSetupRequestsTest, KeyListsReplaceTheirEntriesAndStopAtImpossibleCounts) {
  CZRRequestMultiChatSessionFunc request;
  request.m_keys.resize(5);
  ASSERT_TRUE(DecodeRequestFrame(request, kOut,
                                 WireBuilder().U32(1).U32(2).U32(0).U32(2).U64(5).U32(1).U32(2).U64(6).U32(3).U32(4)));
  ASSERT_EQ(request.m_keys.size(), 2u);
  EXPECT_EQ(request.m_keys[1].m_values[1], 4u);

  CZRRequestMultiChatSessionExFunc damaged;
  DecodeRequestFrame(damaged, kOut, WireBuilder().U32(1).U32(2).U32(0).U32(2).U64(5).U32(1).U32(2).U32(3).U32(4));
  EXPECT_TRUE(damaged.m_keys.empty());  // two friend keys need 48 bytes, 24 are left
}

TEST(SessionSetupRequestsTest, LongSessionValueKeepsItsStart) {
  CZRGetSessionValueFunc request(u"name");
  ASSERT_TRUE(DecodeRequestFrame(request, kBack, WireBuilder().Str(std::u16string(300, u'v'))));
  EXPECT_EQ(std::u16string(request.m_value), std::u16string(255, u'v'));
}

}  // namespace

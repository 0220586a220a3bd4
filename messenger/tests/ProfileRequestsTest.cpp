#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messenger/requests/ZRProfileRequests.h"
#include "messenger/tests/RecordTestSupport.h"
#include "messenger/tests/RequestTestSupport.h"

namespace {

const char16_t* const kNoText = nullptr;

std::vector<RequestCase> ProfileRequestsCases() {
  return {
      MakeRequestCase<CZRGetMyInfoFunc>("my info out", kOut, WireBuilder()),
      MakeRequestCase<CZRGetMyInfoFunc>(
          "my info back", kBack,
          WireBuilder().Raw(RealUserInfoFrame().Get()).U64(0).U64(0).U32(0).U32(0).Str(u"")),
      MakeRequestCase<CZRChangeMyInfoFunc>("my info second number", kOut, WireBuilder().U32(0x10).U32(7).U32(0), 0u,
                                           kNoText, kNoText, 7u, 0u),
      MakeRequestCase<CZRChangeMyInfoFunc>("my info nothing", kOut, WireBuilder().U32(0).U32(0), 0u, kNoText, kNoText,
                                           0xFFFFFFFFu, 0u),
      MakeRequestCase<CZRChangeMyInfoFunc>("my info all", kOut,
                                           WireBuilder().U32(0x17).U32(1).Str(u"a").Str(u"b").U32(2).U32(3), 1u, u"a",
                                           u"b", 2u, 3u),
      MakeRequestCase<CZRChangeMyInfoFunc>("my info empty", kOut, WireBuilder().U32(0).U32(0)),
      MakeRequestCase<CZRChangeMyLevelFunc>("level", kOut, WireBuilder().U32(0).U32(0).U32(4).U32(5), 4u, 5u),
      MakeRequestCase<CZRChangeMyPositionFunc>("position", kOut, WireBuilder().U32(0).U32(0).Str(u"p"), u"p"),
      MakeRequestCase<CZRChangeMyPositionFunc>("position with its pair", kOut, WireBuilder().U32(1).U32(2).Str(u"p"),
                                               1u, 2u, u"p"),
      MakeRequestCase<CZRChangeNicknameFunc>("nickname", kOut, WireBuilder().U32(1).U32(2).Str(u"n"), 1u, 2u, u"n"),
      MakeRequestCase<CZRChangeMetaDataFunc>("metadata", kOut, WireBuilder().U32(1).U32(2).Str(u"m"), 1u, 2u, u"m"),
      MakeRequestCase<CZRCharacterLoginFunc>("character in empty", kOut, WireBuilder().Str(u"").U32(0).U32(0).U32(1)),
      MakeRequestCase<CZRCharacterLoginFunc>("character in", kOut, WireBuilder().Str(u"c").U32(0).U32(4).U32(5), u"c",
                                             4u, 5u),
      MakeRequestCase<CZRCharacterLogoutFunc>("character out", kOut, WireBuilder().Str(u"c").U32(0).U32(4).U32(5),
                                              u"c", 4u, 5u),
      MakeRequestCase<CZRCharacterRemoveFunc>("character remove", kOut, WireBuilder().U32(1).U32(2).Str(u"n").U32(3),
                                              1u, 2u, u"n", 3u),
      MakeRequestCase<CZRCharacterChangeNameFunc>("character rename empty", kOut,
                                                  WireBuilder().U32(0).U32(0).Str(u"").U32(1)),
      MakeRequestCase<CZRFindUserFunc>("find out", kOut, FindUserRequestInfoFrame()),
      MakeRequestCase<CZRFindUserFunc>("find back", kBack, WireBuilder().U32(0)),
      MakeRequestCase<CZRGetFindUserResultFunc>("found out", kOut, WireBuilder().U32(9), 9u),
      MakeRequestCase<CZRGetFindUserResultFunc>("found back", kBack, WireBuilder().U32(0)),
      MakeRequestCase<CZRGetUserInfoFunc>("user info", kOut, WireBuilder().Str(u"u").U32(2), u"u", 2u),
      MakeRequestCase<CZRGetUserInfoFunc>("user info back", kBack, WireBuilder()),
      MakeRequestCase<CZRGetUserDataListFunc>("data out", kOut, WireBuilder().U32(0)),
      MakeRequestCase<CZRGetUserDataListFunc>("data back", kBack, WireBuilder().U32(0).Block({})),
  };
}

TEST(ProfileRequestsTest, EachRequestFollowsItsTable) {
  for (const RequestCase& c : ProfileRequestsCases()) CheckRequestCase(c);
}

TEST(ProfileRequestsTest, MaskBitEightSelectsNothing) {
  CZRChangeMyInfoFunc request;
  ASSERT_TRUE(DecodeRequestFrame(request, kOut, WireBuilder().U32(0x08).U32(6)));
  EXPECT_EQ(request.m_closing, 6u);
  EXPECT_EQ(request.m_secondNumber, 0xFFFFFFFFu);
}

TEST(ProfileRequestsTest, UserDataBlocksKeepAtMostHalfAMegabyte) {
  struct Case {
    size_t size;
    size_t kept;
  };
  const Case cases[] = {{600000, 524288}, {10, 10}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    CZRGetUserDataListFunc request;
    WireBuilder::Bytes data(c.size, 0x5A);
    ASSERT_TRUE(DecodeRequestFrame(request, kBack, WireBuilder().U32(3).Block(data)));
    EXPECT_EQ(request.m_value, 3u);
    EXPECT_EQ(request.m_data.size(), c.kept);
  }
}

}  // namespace

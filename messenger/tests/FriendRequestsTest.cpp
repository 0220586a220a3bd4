#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messenger/requests/ZRFriendRequests.h"
#include "messenger/tests/RecordTestSupport.h"
#include "messenger/tests/RequestTestSupport.h"

namespace {

CZRFriendKey FriendKey() {
  CZRFriendKey key;
  key.m_userCode = 0x0000000500010000;
  key.m_values[0] = 1;
  key.m_values[1] = 2;
  key.m_values[2] = 3;
  key.m_values[3] = 4;
  return key;
}

WireBuilder KeyBytes() { return WireBuilder().U64(0x0000000500010000).U32(1).U32(2).U32(3).U32(4); }

WireBuilder With(const WireBuilder& first, const WireBuilder& rest) {
  return WireBuilder().Raw(first.Get()).Raw(rest.Get());
}

std::vector<RequestCase> FriendRequestsCases() {
  const CZRFriendKey key = FriendKey();
  return {
      MakeRequestCase<CZRGetFriendListFunc>("list out", kOut, WireBuilder().U32(0xFFFFFFFF).U32(0), 0xFFFFFFFFu, 0u),
      MakeRequestCase<CZRGetFriendListFunc>("list back", kBack, WireBuilder().U32(0).U32(0)),
      MakeRequestCase<CZRGetFriendInfoFunc>("info out", kOut, KeyBytes(), key),
      MakeRequestCase<CZRGetFriendInfoFunc>("info back", kBack, FriendInfoFrame()),
      MakeRequestCase<CZRGetGameFriendTitleFunc>("title out", kOut, WireBuilder().U32(2), 2u),
      MakeRequestCase<CZRGetGameFriendTitleFunc>("title back", kBack, WireBuilder().Str(u"")),
      MakeRequestCase<CZRRequestNewFriendFunc>("request", kOut, RequestNewFriendDataFrame()),
      MakeRequestCase<CZRConfirmNewFriendFunc>("confirm empty", kOut, WireBuilder().U32(0).U8(3).U32(0)),
      MakeRequestCase<CZRConfirmNewFriendFunc>("confirm", kOut, WireBuilder().U32(7).U8(1).U32(0), 7u, 1u, 0u),
      MakeRequestCase<CZRBlockFriendFunc>("block", kOut, With(KeyBytes(), WireBuilder().U8(0xFF)), key, 0x1FFu),
      MakeRequestCase<CZRChangeFriendMemoFunc>("memo", kOut, WireBuilder().U64(0x0000000900010000).Str(u"m"),
                                               uint64_t{0x0000000900010000}, u"m"),
      MakeRequestCase<CZRChangeFriendMemoExFunc>("memo ex", kOut, With(KeyBytes(), WireBuilder().Str(u"m")), key,
                                                 u"m"),
      MakeRequestCase<CZRAddFriendToCategoryFunc>("add to category", kOut,
                                                  With(KeyBytes(), WireBuilder().U32(6).U8(1)), key, 6u, 1u),
      MakeRequestCase<CZRDeleteFriendFromCategoryFunc>("delete from category", kOut,
                                                       With(KeyBytes(), WireBuilder().U32(6).U8(0)), key, 6u, 0u),
      MakeRequestCase<CZRMoveFriendCategoryFunc>("move", kOut, With(KeyBytes(), WireBuilder().U32(6).U32(8).U8(1)),
                                                 key, 6u, 8u, 1u),
      MakeRequestCase<CZRAddCategoryFunc>("add category empty", kOut,
                                          WireBuilder().U32(0).U32(0).Str(u"").U32(0).U32(1)),
      MakeRequestCase<CZRDeleteCategoryFunc>("delete category", kOut, WireBuilder().U32(6).U8(1), 6u, 1u),
      MakeRequestCase<CZRChangeCategoryNameFunc>("rename", kOut, WireBuilder().U32(6).Str(u"n").U8(1), 6u, u"n", 1u),
      MakeRequestCase<CZRChangeCategoryPropertyFunc>("property empty", kOut, WireBuilder().U32(0).U32(0).U8(0)),
      MakeRequestCase<CZRChangeCategoryAllowTypeFunc>("allow type empty", kOut, WireBuilder().U32(0).U32(1).U8(0)),
      MakeRequestCase<CZRGetRejectedUserListFunc>("rejected out", kOut, WireBuilder()),
      MakeRequestCase<CZRGetRejectedUserListFunc>("rejected back", kBack, WireBuilder().U32(0)),
      MakeRequestCase<CZRAppendRejectedUserFunc>("append rejected", kOut, RejectedUserFrame()),
      MakeRequestCase<CZRAppendRejectedUserFunc>("append rejected back", kBack, WireBuilder()),
      MakeRequestCase<CZRRemoveRejectedUserFunc>("remove rejected", kOut, RejectedUserFrame()),
      MakeRequestCase<CZRRemoveRejectedUserFunc>(
          "remove rejected character", kOut,
          WireBuilder().Frame(0x7275, 1, WireBuilder().Raw(CharacterFrame(u"f", 1, 2, u"n").Get()).Str(u"why")),
          CZRCharacter(1, 2, u"n", u"f"), u"why"),
      MakeRequestCase<CZRGetMyVirtualUserListFunc>("virtual out", kOut, WireBuilder().U32(0)),
      MakeRequestCase<CZRGetMyVirtualUserListFunc>("virtual back", kBack, WireBuilder().U32(0)),
      MakeRequestCase<CZRRemoveMyVirtualUserFunc>("remove virtual", kOut, WireBuilder().U32(1).U32(2), 1u, 2u),
  };
}

TEST(FriendRequestsTest, EachRequestFollowsItsTable) {
  for (const RequestCase& c : FriendRequestsCases()) CheckRequestCase(c);
}

TEST(FriendRequestsTest, EmptyListReplyEmptiesBothLists) {
  CZRGetFriendListFunc request;
  request.m_categories.resize(2);
  request.m_friends.resize(3);
  ASSERT_TRUE(DecodeRequestFrame(request, kBack, WireBuilder().U32(0).U32(0)));
  EXPECT_TRUE(request.m_categories.empty());
  EXPECT_TRUE(request.m_friends.empty());
}

TEST(FriendRequestsTest, LongCategoryNameKeepsItsStartAndTheByteAfterIt) {
  CZRChangeCategoryNameFunc request;
  ASSERT_TRUE(
      DecodeRequestFrame(request, kOut, WireBuilder().U32(6).Str(std::u16string(40, u'n')).U8(0xFF)));
  EXPECT_EQ(std::u16string(request.m_name), std::u16string(31, u'n'));
  EXPECT_EQ(request.m_trailing, 255u);
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messenger/requests/ZRConfigRequests.h"
#include "messenger/requests/ZRInfoRequests.h"
#include "messenger/tests/RequestTestSupport.h"

namespace {

WireBuilder ConfigGameInfoFrame() {
  WireBuilder values;
  for (int i = 0; i < 10; ++i) values.U32(0);
  return WireBuilder().Frame(0x6D67, 1, values);
}

std::vector<CZRServerEntry> TwoServers() {
  std::vector<CZRServerEntry> servers(2);
  servers[0].SetFirstValue(1);
  servers[0].SetSecondValue(2);
  servers[0].SetAddressText(u"a");
  servers[0].SetPort(0x1234);
  servers[1].SetAddressText(u"b");
  return servers;
}

const WireBuilder kTwoServers =
    WireBuilder().U32(2).U32(1).U32(2).Str(u"a").U16(0x1234).U32(0).U32(0).Str(u"b").U16(0);

std::vector<RequestCase> ConfigRequestsCases() {
  return {
      MakeRequestCase<CZRGetConfigFunc>("get config out", kOut, WireBuilder().U32(0x05), 0x05u),
      MakeRequestCase<CZRGetConfigFunc>("get config back 0x05", kBack, WireBuilder().U32(0x05).U8(0).U8(0), 0x05u),
      MakeRequestCase<CZRGetConfigFunc>("get config back 0x10", kBack, WireBuilder().U32(0x10).Raw(ConfigGameInfoFrame().Get()),
                                        0x10u),
      MakeRequestCase<CZRChangeConfigFunc>("change config one", kOut, WireBuilder().U32(0x02).U8(2), 0u, 2u, 0u, 0u,
                                           static_cast<const CZRMyGameInfo*>(nullptr)),
      MakeRequestCase<CZRChangeConfigFunc>("change config none", kOut, WireBuilder().U32(0), 0u, 0u, 0u, 0u,
                                           static_cast<const CZRMyGameInfo*>(nullptr)),
      MakeRequestCase<CZRChangeConfigFunc>("change config back", kBack, WireBuilder()),
      MakeRequestCase<CZRGetLocalConfigFunc>("local out", kOut, WireBuilder().U32(3), 3u),
      MakeRequestCase<CZRGetLocalConfigFunc>("local back", kBack, WireBuilder().Str(u"")),
      MakeRequestCase<CZRChangeLocalConfigFunc>("change local", kOut, WireBuilder().U32(3).Str(u"x"), 3u, u"x"),
      MakeRequestCase<CZRGetCountFunc>("count out", kOut, WireBuilder().U32(2), 2u),
      MakeRequestCase<CZRGetCountFunc>("count back", kBack, WireBuilder().U32(0)),
      MakeRequestCase<CZRSetCountFunc>("set count", kOut, WireBuilder().U32(1).U32(2), 1u, 2u),
      MakeRequestCase<CZRSetStatInfoFunc>("stat", kOut, WireBuilder().U32(1).U32(2).U32(3).U32(4).U32(5), 1u, 2u, 3u,
                                          4u, 5u),
      MakeRequestCase<CZRGetVersionFunc>("version out", kOut, WireBuilder().U32(1), 1u),
      MakeRequestCase<CZRGetVersionFunc>("version back", kBack, WireBuilder().U64(0)),
      MakeRequestCase<CZRGetDomainFunc>("domain out", kOut, WireBuilder()),
      MakeRequestCase<CZRGetDomainFunc>("domain back", kBack, WireBuilder().Str(u"")),
      MakeRequestCase<CZRGetServerInfoFunc>("servers out", kOut, WireBuilder().U32(4).U32(5), 4u, 5u),
      MakeRequestCase<CZRGetServerInfoFunc>("servers back", kBack, WireBuilder().U32(0)),
      {"set servers", [] { return std::make_unique<CZRSetServerInfoFunc>(TwoServers()); },
       [] { return std::make_unique<CZRSetServerInfoFunc>(); }, kOut, kTwoServers},
      MakeRequestCase<CZRGetUrlFunc>("url empty", kOut,
                                     WireBuilder().U32(1).U32(0).U32(0).Str(u"").U8(0).U8(0).U8(0)),
      MakeRequestCase<CZRGetUrlFunc>("url back", kBack, WireBuilder().Str(u"")),
      MakeRequestCase<CZRGetUrlExFunc>("url ex empty", kOut,
                                       WireBuilder().U32(1).U32(0).U32(0).Str(u"").U8(0).U8(0).U8(0).U32(0x10000)),
      MakeRequestCase<CZRGetPathFunc>("path out", kOut, WireBuilder().U32(2), 2u),
      MakeRequestCase<CZRGetPathFunc>("path back", kBack, WireBuilder().Str(u"")),
      MakeRequestCase<CZRGetGameListFunc>("games back", kBack, WireBuilder().Frame(0x6764, 1, WireBuilder().U32(0))),
      MakeRequestCase<CZRGetSupportGameListFunc>("supported empty", kOut, WireBuilder().U8(1)),
      MakeRequestCase<CZRGetSupportGameListFunc>("supported out", kOut, WireBuilder().U8(0), 0u),
      MakeRequestCase<CZRGetSupportGameListFunc>("supported back", kBack, WireBuilder().U32(0)),
      MakeRequestCase<CZRGetGameServerListFunc>("game servers out", kOut, WireBuilder().U32(9), 9u),
      MakeRequestCase<CZRGetGameServerListFunc>("game servers back", kBack, WireBuilder().U32(0)),
      MakeRequestCase<CZRGetGameFullNameFunc>("full name out", kOut, WireBuilder().U32(9), 9u),
      MakeRequestCase<CZRGetGameShortNameFunc>("short name back", kBack, WireBuilder().Str(u"")),
      MakeRequestCase<CZRGetGameServerNameFunc>("server name out", kOut, WireBuilder().U32(9).U32(3), 9u, 3u),
  };
}

TEST(ConfigRequestsTest, EachRequestFollowsItsTable) {
  for (const RequestCase& c : ConfigRequestsCases()) CheckRequestCase(c);
}

TEST(ConfigRequestsTest, UrlSelectorChoosesOneTarget) {
  struct Case {
    uint32_t selector;
    WireBuilder target;
  };
  const Case cases[] = {
      {1, WireBuilder().U32(0x11)},
      {2, WireBuilder().U32(0x22)},
      {3, WireBuilder().U64(0x0000000400000003)},
      {4, WireBuilder().Str(u"text")},
      {7, WireBuilder()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selector);
    CZRGetUrlExFunc request;
    const WireBuilder fields = WireBuilder()
                                   .U32(c.selector)
                                   .Raw(c.target.Get())
                                   .U32(5)
                                   .Str(u"p")
                                   .U8(1)
                                   .U8(2)
                                   .U8(3)
                                   .U32(0x10000);
    ASSERT_TRUE(DecodeRequestFrame(request, Direction::kRequest, fields));
    EXPECT_EQ(request.m_parameter, 5u);
    EXPECT_EQ(request.m_flag3, 3u);
    EXPECT_EQ(EncodedFrame(request, Direction::kRequest), RequestFrame(fields).Get());
  }
}

TEST(ConfigRequestsTest, ServerRepliesAppendAndKeepWhatFits) {
  CZRGetServerInfoFunc request;
  ASSERT_TRUE(DecodeRequestFrame(request, Direction::kReply, kTwoServers));
  const std::u16string longAddress(40, u'x');
  ASSERT_TRUE(DecodeRequestFrame(request, Direction::kReply,
                                 WireBuilder().U32(1).U32(7).U32(8).Str(longAddress).U16(0x4321)));
  ASSERT_EQ(request.m_servers.size(), 3u);
  EXPECT_EQ(std::u16string(request.m_servers[2].GetAddress().GetTextPointer()), longAddress.substr(0, 31));
  EXPECT_EQ(request.m_servers[2].GetAddress().GetPort(), 0x4321);

  // A count the frame cannot hold reads no entry at all.
  CZRGetServerInfoFunc damaged;
  DecodeRequestFrame(damaged, Direction::kReply, WireBuilder().U32(1000).U32(1).U32(2).Str(u"a").U16(1));
  EXPECT_TRUE(damaged.m_servers.empty());
}

TEST(ConfigRequestsTest, ListRepliesReplaceTheListAndLongTextsAreCut) {
  CZRGetGameServerListFunc servers;
  servers.m_servers.resize(5);
  ASSERT_TRUE(DecodeRequestFrame(servers, Direction::kReply,
                                 WireBuilder()
                                     .U32(3)
                                     .Frame(0x6773, 1, WireBuilder().U32(1))
                                     .Frame(0x6773, 1, WireBuilder().U32(2))
                                     .Frame(0x6773, 1, WireBuilder().U32(3))));
  ASSERT_EQ(servers.m_servers.size(), 3u);
  EXPECT_EQ(servers.m_servers[2].m_code, 3u);

  CZRGetPathFunc path;
  ASSERT_TRUE(DecodeRequestFrame(path, Direction::kReply, WireBuilder().Str(std::u16string(300, u'p'))));
  EXPECT_EQ(std::u16string(path.m_path), std::u16string(259, u'p'));
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messenger/requests/ZRLauncherRequests.h"
#include "messenger/tests/RequestTestSupport.h"

namespace {

std::vector<RequestCase> LauncherRequestsCases() {
  return {
      MakeRequestCase<CZRExecutePatcherFunc>("patcher empty", kOut,
                                             WireBuilder().Str(u"").Str(u"").Str(u"").U32(1).U32(0)),
      MakeRequestCase<CZRExecutePatcherFunc>("patcher", kOut, WireBuilder().Str(u"a").Str(u"b").Str(u"c").U32(2).U32(3),
                                             u"a", u"b", u"c", 2u, 3u),
      MakeRequestCase<CZRExecuteLauncherFunc>("launcher empty", kOut, WireBuilder().U32(0).U32(0).Str(u"").U32(1)),
      MakeRequestCase<CZRExecuteCommonFunc>("common", kOut, WireBuilder().U32(4).Str(u"x"), 4u, u"x"),
      MakeRequestCase<CZRExecuteTVLPatcherFunc>(
          "tvl patcher empty", kOut,
          WireBuilder().U32(0).Str(u"").Str(u"").Str(u"").U32(1).U32(0).U32(0).Str(u"").U32(0)),
      MakeRequestCase<CZRExecuteTVLLauncherFunc>("tvl launcher empty", kOut,
                                                 WireBuilder().U32(0).U32(0).Str(u"").U32(1).Str(u"")),
      MakeRequestCase<CZRExecuteTVLInstallerFunc>("tvl installer empty", kOut,
                                                  WireBuilder().U32(0).U32(1).U32(0).Str(u"").Str(u"").Str(u"")),
      MakeRequestCase<CZRIsTVLInstalledFunc>("tvl installed out", kOut, WireBuilder()),
      MakeRequestCase<CZRIsTVLInstalledFunc>("tvl installed back", kBack, WireBuilder().U32(0)),
      MakeRequestCase<CZRMinimizeAllFunc>("minimise", kOut, WireBuilder().U8(0xFF), 0x1FFu),
      MakeRequestCase<CZRStartStandAloneMsgFunc>("stand-alone", kOut, WireBuilder().Str(u"s"), u"s"),
      MakeRequestCase<CZRBringForwardStandAloneMsgFunc>("bring forward out", kOut, WireBuilder()),
      MakeRequestCase<CZRBringForwardStandAloneMsgFunc>("bring forward back", kBack, WireBuilder()),
      MakeRequestCase<CZRWriteToQuivpenFunc>("log service", kOut, WireBuilder().Str(u"log"), u"log"),
      MakeRequestCase<CZRGameLogInitializeFunc>("game log", kOut, WireBuilder().Str(u"a").Str(u"b").Str(u"c"), u"a",
                                                u"b", u"c"),
      MakeRequestCase<CZRGameLogWriteStageLogFunc>("stage", kOut, WireBuilder().U32(3).Str(u"s"), 3u, u"s"),
      MakeRequestCase<CZRGameLogWriteErrorLogFunc>("error, null text", kOut, WireBuilder().U32(3).Str(u""), 3u,
                                                   static_cast<const char16_t*>(nullptr)),
      MakeRequestCase<CZRGameLogFinalizeFunc>("finalize back", kBack, WireBuilder()),
  };
}

TEST(LauncherRequestsTest, EachRequestFollowsItsTable) {
  for (const RequestCase& c : LauncherRequestsCases()) CheckRequestCase(c);
}

TEST(LauncherRequestsTest, LongArgumentTextKeepsItsStart) {
  const std::u16string text(2500, u'a');
  CZRExecuteLauncherFunc request(1, 2, text.c_str(), 3);
  EXPECT_EQ(std::u16string(request.m_arguments), text.substr(0, 1999));
}

}  // namespace

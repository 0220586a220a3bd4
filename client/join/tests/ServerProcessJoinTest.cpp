// The program's installation gives the rules the client's own process
// configuration, never fed: the identity is all zero, no run flag or notice
// bit is set and nothing reaches another server, so the server-only paths
// of the shared rules stay silent.
#include <gtest/gtest.h>

#include "base/net/IServerProcess.h"
#include "base/text/Stream.h"
#include "client/join/ClientJoin.h"
#include "net/framework/CProcessConfig.h"

namespace {

TEST(ServerProcessJoinTest, TheRulesAskTheUnfedConfiguration) {
  JoinClientParts();
  ASSERT_NE(IServerProcess::Installed(), nullptr) << "the client's configuration answers";
  const CProcessConfig& kConfig = CProcessConfig::Instance();
  EXPECT_EQ(OwnServerIdentity(), kConfig.GetServerIdentity());
  EXPECT_EQ(OwnServerIdentity(), SERVER_IDENTITY{});
  EXPECT_EQ(OwnServerIdentity().nServerType, 0) << "not a map server: no bonus or watched-ability notices";
  EXPECT_EQ(OwnRunFlags(), 0);
  EXPECT_EQ(OwnNoticeSwitch(), 0u) << "unforced system notices stay back";
  Kt::Stream kPacket(uint16_t{7});
  const struct {
    SERVER_IDENTITY kTo;
    const char* pcWhat;
  } kCases[] = {{SERVER_IDENTITY{}, "the own all-zero identity"}, {SERVER_IDENTITY{1, 1, 1, 2}, "a map server"}};
  for (const auto& kCase : kCases) EXPECT_FALSE(SendToServer(kCase.kTo, kPacket)) << kCase.pcWhat;
  for (const int16_t nType : {int16_t{0}, int16_t{2}, int16_t{9}}) EXPECT_FALSE(SendToServerType(nType, kPacket)) << nType;
}

}  // namespace

// The session manager's filing of handlers by session GUID, without sockets.
#include <gtest/gtest.h>

#include <memory>

#include "net/core/CSession_Manager.h"
#include "net/core/QdSession_NoneEnc.h"
#include "net/core/Service_Handler.h"
#include "net/core/tagCorePacketHeader_ZQ.h"

namespace Tesk {
namespace {

using Handler = Service_Handler<QdSession_NoneEnc<tagCorePacketHeader_ZQ>>;

// A requester may hand the same session GUID to two connects: the second
// session is never filed, and its close must not unfile the first.
TEST(SessionManagerTest, AnUnfiledHandlerClosingLeavesTheFiledOne) {
  const tagInitCoreDesc desc;
  CSession_Manager<Handler> manager(&desc);
  const Kt::GUID worker = Kt::GUID::Create();
  const std::unique_ptr<Handler> first(manager.CreateHandler(worker));
  const std::unique_ptr<Handler> second(manager.CreateHandler(worker));
  ASSERT_TRUE(first && second);
  const Kt::GUID session = Kt::GUID::Create();
  first->Key.SetSessionGuid(session);
  second->Key.SetSessionGuid(session);

  first->Notify(NOTIFY_SESSION_OPEN);
  second->Notify(NOTIFY_SESSION_OPEN);
  EXPECT_EQ(manager.SessionCount(), 1u);
  second->Notify(NOTIFY_SESSION_CLOSE);
  EXPECT_EQ(manager.SessionCount(), 1u);
  first->Notify(NOTIFY_SESSION_CLOSE);
  EXPECT_EQ(manager.SessionCount(), 0u);
}

}  // namespace
}  // namespace Tesk

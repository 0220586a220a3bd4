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

// Two handlers under one session GUID: the first is filed, the second is
// not; whichever closes first erases the entry, and the other one is no
// longer reachable by the GUID. A close of a handler under another GUID, and
// a cause other than open and close, change nothing.
TEST(SessionManagerTest, EitherHandlerOfOneGuidClosingErasesTheEntry) {
  for (const bool firstClosesFirst : {true, false}) {
    const tagInitCoreDesc desc;
    CSession_Manager<Handler> manager(&desc);
    const Kt::GUID worker = Kt::GUID::Create();
    const std::unique_ptr<Handler> first(manager.CreateHandler(worker));
    const std::unique_ptr<Handler> second(manager.CreateHandler(worker));
    const std::unique_ptr<Handler> other(manager.CreateHandler(worker));
    ASSERT_TRUE(first && second && other);
    const Kt::GUID session = Kt::GUID::Create();
    first->Key.SetSessionGuid(session);
    second->Key.SetSessionGuid(session);
    other->Key.SetSessionGuid(Kt::GUID::Create());

    first->Notify(NOTIFY_SESSION_OPEN);
    second->Notify(NOTIFY_SESSION_OPEN);
    EXPECT_EQ(manager.SessionCount(), 1u);
    other->Notify(NOTIFY_SESSION_CLOSE);
    other->Notify(static_cast<eNotifyCause>(7));
    EXPECT_EQ(manager.SessionCount(), 1u);
    (firstClosesFirst ? first : second)->Notify(NOTIFY_SESSION_CLOSE);
    EXPECT_EQ(manager.SessionCount(), 0u) << firstClosesFirst;
    EXPECT_FALSE(manager.Terminate(session)) << firstClosesFirst;
    (firstClosesFirst ? second : first)->Notify(NOTIFY_SESSION_CLOSE);
    EXPECT_EQ(manager.SessionCount(), 0u);
  }
}

}  // namespace
}  // namespace Tesk

// With the program's own installation the remote manager is told of each
// action request sent.
#include <gtest/gtest.h>

#include "base/util/ClockService.h"
#include "client/app/QdRemoteManager.h"
#include "client/join/ClientJoin.h"
#include "client/world/objects/ClientServices.h"

namespace {

TEST(ActionRequestJoinTest, TheRemoteManagerNotesTheTickOfEachActionRequestSent) {
  JoinClientParts();
  Kt::ManualClock kClock;
  kClock.SetTick(5000);
  QdRemoteManager kManager;
  QdRemoteManager* pkSaved = g_pkRemoteManager;
  g_pkRemoteManager = &kManager;
  EXPECT_EQ(kManager.GetLastSendTime(), 0u) << "none sent yet";
  client::NoteSendTime();
  EXPECT_EQ(kManager.GetLastSendTime(), 5000u);
  kClock.SetTick(7000);
  g_pkRemoteManager = nullptr;
  client::NoteSendTime();  // without a remote manager nothing is noted
  EXPECT_EQ(kManager.GetLastSendTime(), 5000u);
  g_pkRemoteManager = pkSaved;
}

}  // namespace

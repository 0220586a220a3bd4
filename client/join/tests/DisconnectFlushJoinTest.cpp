// The log-in window's clean-up request and a lost connection reach the
// network's clean-up through the frame, which the landed parts' resets
// join.
#include <gtest/gtest.h>

#include "client/app/QdClientNetwork.h"
#include "client/app/QdFrameRegistry.h"
#include "client/app/QdResetRegistry.h"
#include "client/features/gamewindows/lwNet.h"
#include "client/features/login/QdLoginRoad.h"
#include "client/join/ClientJoin.h"

namespace {

TEST(DisconnectFlushJoinTest, TheLoginWindowsRequestCleansUpAtTheFramesEnd) {
  JoinClientParts();
  g_kNowGroundKey.Set(7, Kt::GUID::Create());
  QdLoginRoad::Instance().SetDisConnectFlush();
  EXPECT_TRUE(g_bSwitchDisconnected);
  QdFrameRegistry::Instance().Run(QdFrameRegistry::DISCONNECT_FLUSH, 0.0f, 0.02f);
  EXPECT_FALSE(g_bSwitchDisconnected);
  EXPECT_EQ(g_kNowGroundKey.iIndex, 0);
  EXPECT_TRUE(QdFrameRegistry::Instance().IsFilled(QdFrameRegistry::DELAYED_LOGIN));
  for (QdResetRegistry::Slot eSlot : {QdResetRegistry::PARTY, QdResetRegistry::EXPEDITION, QdResetRegistry::SCENES,
                                      QdResetRegistry::LOCAL_PLAYER, QdResetRegistry::LOGIN_SCENE,
                                      QdResetRegistry::FIRE_LOVE, QdResetRegistry::CONTENT_MODE,
                                      QdResetRegistry::BATTLE_SQUARE})
    EXPECT_TRUE(QdResetRegistry::Instance().IsFilled(eSlot)) << QdResetRegistry::NameOf(eSlot);
}

}  // namespace

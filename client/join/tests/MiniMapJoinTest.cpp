// The program's installation gives its UI scene the always-on minimap for
// windows that ask for a minimap by name without giving one.
#include <gtest/gtest.h>

#include "client/app/QdXmlObjectFactory.h"
#include "client/features/maps/QdAlwaysMiniMap.h"
#include "client/join/ClientJoin.h"
#include "client/ui/QdUIScene.h"

TEST(MiniMapJoinTest, AWindowAskingForAMiniMapGetsTheAlwaysOnKind) {
  JoinClientParts();
  bool bNew = false;
  auto* pkScene = dynamic_cast<QdUIScene*>(QdXmlObjectFactory::Instance().Create("UI", nullptr, bNew));
  ASSERT_NE(pkScene, nullptr);
  ASSERT_TRUE(pkScene->AddMiniMap("MiniMap_Join", POINT2(100, 80), POINT2(5, 6), nullptr));
  auto* pkMiniMap = dynamic_cast<QdAlwaysMiniMap*>(pkScene->FindMiniMap("MiniMap_Join"));
  ASSERT_NE(pkMiniMap, nullptr);
  EXPECT_TRUE(pkMiniMap->IsAlwaysOn());
  EXPECT_EQ(pkMiniMap->GetScreenPos().x, 5);
  EXPECT_FALSE(pkMiniMap->IsInitialised()) << "no world to hand it a map";
}

// Items with a player-dependent look take the variant of the local player's
// gender and class once the tables' resource step has run.
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/app/QdClientParts.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/items/CItemDef.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/LoadTBData.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

// Hands out whatever unit the test last put in player; null stands for having no local player.
class PlayerServices : public QdUIScriptServices {
 public:
  CUnit* PlayerUnit() override { return player; }
  CUnit* player = nullptr;
};

TEST(ResourceVariantsTest, ItemLooksFollowTheLocalPlayersGenderAndClass) {
  QdClientParts::InstallTableSeams();
  LoadTBDataResources();
  PlayerServices services;
  // The services object is a local registered by address, so it is withdrawn below before it goes
  // out of scope.
  SetUIScriptServices(&services);
  auto* pkPlayer =
      dynamic_cast<QdPlayer*>(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_PLAYER, Kt::GUID::Create()));
  ASSERT_NE(pkPlayer, nullptr);
  struct Case {
    bool player;
    int32_t gender, classNo;
    uint8_t type;  // the item's ability 5005; 1 or 2 names the look
    int32_t first, second;
  };
  // Classes 2 and 53 are among the variant classes, 1 is not.
  const Case kCases[] = {{false, 2, 2, 0, 0, 0}, {true, 1, 1, 0, 0, 0}, {true, 2, 1, 0, 1, 1},
                         {true, 1, 2, 0, 2, 0},  {true, 2, 53, 0, 3, 1}, {true, 1, 1, 2, 1, 1},
                         {true, 3, 2, 0, 0, 0}};
  for (const Case& kCase : kCases) {
    services.player = kCase.player ? pkPlayer : nullptr;
    // The unit gets the case's values even when it is not handed out, so the first case proves
    // that they are ignored without a local player.
    pkPlayer->SetAbil(3, kCase.gender, false, false);
    pkPlayer->SetClassOrLevelRaw(2, kCase.classNo);
    CItemDef kFirst;
    kFirst.SetResNo(100);
    kFirst.SetAbil5005(kCase.type);
    kFirst.SetAbil(59000, 1);
    CItemDef kSecond;
    kSecond.SetResNo(100);
    kSecond.SetAbil5005(kCase.type);
    kSecond.SetAbil(59001, 1);
    EXPECT_EQ(kFirst.GetResNo(), 100 + kCase.first) << kCase.gender << " " << kCase.classNo;
    EXPECT_EQ(kSecond.GetResNo(), 100 + kCase.second) << kCase.gender << " " << kCase.classNo;
  }
  SetUIScriptServices(nullptr);
  CItemDef::SetResOffsetFunc59000(nullptr);
  CItemDef::SetResOffsetFunc59001(nullptr);
  Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseUnit(pkPlayer);
  Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
}

}  // namespace

// The program's installation gives its UI scene the always-on minimap for
// windows that ask for a minimap by name without giving one, and the
// minimap's notices their handler.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "client/app/QdXmlObjectFactory.h"
#include "client/features/maps/MiniMapBattleSquareSource.h"
#include "client/features/maps/MiniMapCommunitySource.h"
#include "client/features/maps/MiniMapDefenceSource.h"
#include "client/features/maps/MiniMapHillSource.h"
#include "client/features/maps/MiniMapPackets.h"
#include "client/features/maps/MiniMapPartySource.h"
#include "client/features/maps/QdAlwaysMiniMap.h"
#include "client/join/ClientJoin.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/PacketRouter.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/UIScriptPlaceholders.h"

namespace {

// The program's script start-up leaves each name a function.
void ExpectScriptFunctions(std::initializer_list<const char*> kNames) {
  JoinClientParts();
  QdScripting::Configure(QdScriptSettings());
  ASSERT_TRUE(QdScripting::Init());
  for (const char* pcName : kNames) {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_getglobal(kGuard.GetState(), pcName);
    EXPECT_TRUE(lua_isfunction(kGuard.GetState(), -1)) << pcName;
    lua_pop(kGuard.GetState(), 1);
  }
  QdScripting::Terminate();
}

// A minimap the program's scene makes for a window that names none; null
// when the scene or the minimap is missing.
QdAlwaysMiniMap* AddProgramMiniMap(const char* pcName, const POINT2& kAt) {
  JoinClientParts();
  bool bNew = false;
  auto* pkScene = dynamic_cast<QdUIScene*>(QdXmlObjectFactory::Instance().Create("UI", nullptr, bNew));
  if (pkScene == nullptr || !pkScene->AddMiniMap(pcName, POINT2(100, 80), kAt, nullptr)) return nullptr;
  return dynamic_cast<QdAlwaysMiniMap*>(pkScene->FindMiniMap(pcName));
}

}  // namespace

TEST(MiniMapJoinTest, AWindowAskingForAMiniMapGetsTheAlwaysOnKind) {
  QdAlwaysMiniMap* pkMiniMap = AddProgramMiniMap("MiniMap_Join", POINT2(5, 6));
  ASSERT_NE(pkMiniMap, nullptr);
  EXPECT_TRUE(pkMiniMap->IsAlwaysOn());
  EXPECT_EQ(pkMiniMap->GetScreenPos().x, 5);
  EXPECT_FALSE(pkMiniMap->IsInitialised()) << "no world to hand it a map";
}

// The landed dispatcher's cases of 15751, 15753 and 15755 reach the
// minimap's handler.
TEST(MiniMapJoinTest, TheMiniMapsNoticesReachItsHandler) {
  JoinClientParts();
  EXPECT_EQ(Ports().Receiver(EPacketReceiver::MinimapAlarm), &HandleMiniMapPacket);
  PacketRouter kRouter;
  ASSERT_TRUE(RegisterPacketCaseGroups(kRouter));
  for (uint16_t usType : {15751, 15753, 15755}) EXPECT_NE(kRouter.Find(usType), nullptr) << usType;
}

// The minimap marks the party manager's members: the program's party fills
// its source (outside a party, an empty list).
TEST(MiniMapJoinTest, TheMiniMapReadsTheProgramsParty) {
  JoinClientParts();
  ASSERT_TRUE(MiniMapPartySource::Get().members);
  EXPECT_TRUE(MiniMapPartySource::Members().empty());
}

// Whom a house lets see it is asked of the program's guild and friend list:
// the community library fills the source (without a guild or friends,
// nobody).
TEST(MiniMapJoinTest, TheMiniMapAsksTheProgramsGuildAndFriends) {
  JoinClientParts();
  const MiniMapCommunitySource& kSource = MiniMapCommunitySource::Get();
  ASSERT_TRUE(kSource.isGuildMember && kSource.isFriend);
  const Kt::GUID kStranger = Kt::GUID::Create();
  EXPECT_FALSE(MiniMapCommunitySource::IsGuildMember(kStranger));
  EXPECT_FALSE(MiniMapCommunitySource::IsFriend(kStranger));
}

// The minimap marks the defence mission's guardians: the mission library
// fills the source (outside a mission, none).
TEST(MiniMapJoinTest, TheMiniMapReadsTheProgramsGuardians) {
  JoinClientParts();
  ASSERT_TRUE(MiniMapDefenceSource::Get().guardians);
  EXPECT_TRUE(MiniMapDefenceSource::Guardians().empty());
}

// The minimap marks the battle square's lists: the program's PvP part
// fills its source.
TEST(MiniMapJoinTest, TheMiniMapReadsTheProgramsBattleSquare) {
  JoinClientParts();
  const MiniMapBattleSquareSource& kSource = MiniMapBattleSquareSource::Get();
  EXPECT_TRUE(kSource.marks && kSource.members && kSource.points);
}

// The minimap's hills read the program's PvP game: outside one, every hill
// is unheld and unbuilt.
TEST(MiniMapJoinTest, TheMiniMapReadsTheProgramsHills) {
  JoinClientParts();
  const MiniMapHillSource& kSource = MiniMapHillSource::Get();
  ASSERT_TRUE(kSource.levelSum && kSource.team);
  EXPECT_EQ(MiniMapHillSource::LevelSum("hill"), 0);
  EXPECT_EQ(MiniMapHillSource::Team("hill"), 0);
}

// The big map's scripts reach the object list through its five functions.
TEST(MiniMapJoinTest, TheObjectListsScriptFunctionsAreRegistered) {
  ExpectScriptFunctions({"CallMinimapObjectList", "CloseMinimapObjectList", "ClearMinimapIconInfo",
                         "OnOverMinimapIconItem", "OnClickMinimapIconItem"});
}

// The transport tower window's scripts reach its four functions.
TEST(MiniMapJoinTest, TheTransportTowerScriptFunctionsAreRegistered) {
  ExpectScriptFunctions({"CallTransTowerList", "OnClickTransPort", "OnClickOpenMap", "OnClickSelectOpenMapItem"});
}

// "SetShowActor" switches the player's icon of the named always-on minimap.
TEST(MiniMapJoinTest, SetShowActorSwitchesThePlayersIconOfTheNamedMiniMap) {
  QdAlwaysMiniMap* pkMiniMap = AddProgramMiniMap("MiniMap_Actor", POINT2(0, 0));
  ASSERT_NE(pkMiniMap, nullptr);
  QdScripting::Configure(QdScriptSettings());
  ASSERT_TRUE(QdScripting::Init());
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_State* L = kGuard.GetState();
    ASSERT_EQ(luaL_dostring(L, "SetShowActor('MiniMap_Actor', 0)"), 0);
    EXPECT_FALSE(pkMiniMap->IsCategoryShown(QdAlwaysMiniMap::SHOW_PLAYER));
    ASSERT_EQ(luaL_dostring(L, "SetShowActor(nil, 1) SetShowActor('MiniMap_None', 1)"), 0);
    EXPECT_FALSE(pkMiniMap->IsCategoryShown(QdAlwaysMiniMap::SHOW_PLAYER));
    ASSERT_EQ(luaL_dostring(L, "SetShowActor('MiniMap_Actor', 2)"), 0);
    EXPECT_TRUE(pkMiniMap->IsCategoryShown(QdAlwaysMiniMap::SHOW_PLAYER));
  }
  QdScripting::Terminate();
}

// The map windows' methods of "UIWnd" are the program's own, none a
// placeholder.
TEST(MiniMapJoinTest, TheMapWindowMethodsAreThePrograms) {
  JoinClientParts();
  QdScripting::Configure(QdScriptSettings());
  ASSERT_TRUE(QdScripting::Init());
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_State* L = kGuard.GetState();
    lua_getfield(L, LUA_REGISTRYINDEX, "UIWnd");
    ASSERT_TRUE(lua_istable(L, -1));
    const std::vector<std::string> kPlaceholders = StandingPlaceholders(L);
    for (const char* pcName : {"DrawMiniMapUI", "MouseClickMiniMap", "MouseOverMiniMap", "InitWorldMap", "TermWorldMap",
                               "DrawWorldMap", "InSideWorldMap", "PulseWorldMap", "OutSideWorldMap",
                               "MouseClickWorldMap", "MouseOverWorldMap", "InitWorldMapPopUp", "TermWorldMapPopUp"}) {
      lua_getfield(L, -1, pcName);
      EXPECT_TRUE(lua_iscfunction(L, -1)) << pcName;
      lua_pop(L, 1);
      EXPECT_EQ(std::count(kPlaceholders.begin(), kPlaceholders.end(), pcName), 0) << pcName;
    }
    lua_pop(L, 1);
  }
  QdScripting::Terminate();
}

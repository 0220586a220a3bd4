#include "client/join/ClientJoin.h"

#include "client/app/QdClientParts.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/features/buffs/BuffInstall.h"
#include "client/features/chat/ChatInstall.h"
#include "client/features/community/CommunityInstall.h"
#include "client/features/dispatch/DispatchInstall.h"
#include "client/features/dungeon_events/DungeonEventsInstall.h"
#include "client/features/expedition/ExpeditionInstall.h"
#include "client/features/firelove/FireLoveInstall.h"
#include "client/features/gamepad/GamePadInstall.h"
#include "client/features/help/HelpInstall.h"
#include "client/features/item_models/ItemModelsInstall.h"
#include "client/features/jobskill/JobSkillInstall.h"
#include "client/features/login/LoginRoadInstall.h"
#include "client/features/maps/MapsInstall.h"
#include "client/features/party/PartyInstall.h"
#include "client/features/ranking/RankingInstall.h"
#include "client/features/skillset/SkillSetInstall.h"
#include "client/features/sound/UIMoviePort.h"
#include "client/features/quest/QuestInstall.h"
#include "client/features/statuseffects/StatusEffectInstall.h"
#include "client/features/tooltips/TooltipsInstall.h"
#include "client/features/trade/TradeInstall.h"
#include "client/script/action/ActionScriptStartUp.h"
#include "client/script/actor/ActorScriptStartUp.h"
#include "client/script/feature/ScriptFeatures.h"
#include "client/script/skill/SkillGlobals.h"
#include "client/script/skill/SkillServices.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "client/uiscript/icon/UICoolTimeSweeps.h"
#include "client/uiscript/icon/UIIconAction.h"
#include "client/uiscript/icon/UIIconDeletion.h"
#include "client/uiscript/icon/UIIconDrawing.h"
#include "client/uiscript/icon/UIIconDrop.h"
#include "client/uiscript/icon/UIIconFastMove.h"
#include "client/uiscript/icon/UIIconPickUp.h"
#include "client/uiscript/icon/UIQuickInventory.h"
#include "client/world/projectile/ProjectileStartUp.h"
#include "client/world/projectile/QdProjectileMan.h"

void JoinClientParts() {
  QdClientParts::Install();
  InstallScriptFeatures();
  // After the action core's own script values, which these replace.
  StartUpProjectiles();
  QdShutDownRegistry::Instance().Add(QdShutDownRegistry::PROJECTILES, [] { g_kProjectileMan.Clear(); });
  StartUpActionScripts();
  StartUpActorScripts();
  StartUpSkillScripts();
  // The skill scripts close every window through the UI scripts' own call.
  SkillServices::Get().closeAllUI = [](bool bReopenCursor) { UIWindowGlobals::CloseAllUI(bReopenCursor); };
  InstallChat();
  InstallCommunity();
  InstallParty();
  InstallExpedition();
  InstallDungeonEvents();
  InstallLoginRoad();
  InstallRanking();
  InstallSkillSet();
  InstallJobSkill();
  InstallFireLove();
  InstallBuffs();
  InstallMaps();
  InstallQuest();
  InstallStatusEffects();
  InstallTrade();
  InstallTooltips();
  InstallDispatchPorts();
  InstallHelp();
  InstallItemModels();
  InstallGamePad();
  UIMoviePort::Install();
  UIIconDrawing::Install();
  UIIconDrop::Install();
  UIIconPickUp::Install();
  UIIconDeletion::Install();
  UIIconAction::Install();
  UIIconFastMove::Install();
  UIQuickInventory::Install();
  UICoolTimeSweeps::Install();
}

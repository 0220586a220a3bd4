/*
 * Wires the client together before it runs: one function calls the installers in a fixed sequence,
 * from the application's parts through script start-up and the features to the icon handlers of
 * the window scripts. Part of the work is only registered here, as callbacks that the shut-down,
 * frame and start-up registries run later, so the join has to come before those registries run the
 * steps concerned. After it, calls between layers go through slots filled during the join, such as
 * FeaturePorts().community and SkillServices' closeAllUI.
 */
#include "client/join/ClientJoin.h"

#include "client/app/QdClientParts.h"
#include "client/app/QdFrameRegistry.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "base/memory/TSingleton.h"
#include "client/features/item_processing/making/QdShineStoneUpgrade.h"
#include "client/features/book/BookInstall.h"
#include "client/features/briefing/BriefingInstall.h"
#include "client/features/buffs/BuffInstall.h"
#include "client/features/cashshop/CashShopInstall.h"
#include "client/features/charinfo/CharInfoInstall.h"
#include "client/features/chat/ChatInstall.h"
#include "client/features/community/CommunityInstall.h"
#include "client/features/constellation/ConstellationInstall.h"
#include "client/features/couple/CoupleInstall.h"
#include "client/features/dispatch/DispatchInstall.h"
#include "client/features/dungeon_events/DungeonEventsInstall.h"
#include "client/features/enhance/EnhanceInstall.h"
#include "client/features/events/EventsInstall.h"
#include "client/features/contentquest/ContentQuestInstall.h"
#include "client/features/eventquest/EventQuestInstall.h"
#include "client/features/expedition/ExpeditionInstall.h"
#include "client/features/firelove/FireLoveInstall.h"
#include "client/features/gamepad/GamePadInstall.h"
#include "client/features/gamewindows/GameWindowsInstall.h"
#include "client/features/gemstore/GemStoreInstall.h"
#include "client/features/grounds/GroundsInstall.h"
#include "client/features/help/HelpInstall.h"
#include "client/features/housing/HousingInstall.h"
#include "client/features/item_mixing/ItemMixingInstall.h"
#include "client/features/item_models/ItemModelsInstall.h"
#include "client/features/item_processing/bind/ItemBindInstall.h"
#include "client/features/item_processing/box_answers/ItemBoxAnswersInstall.h"
#include "client/features/item_processing/convert/ConvertInstall.h"
#include "client/features/item_processing/cooking/CookingInstall.h"
#include "client/features/item_processing/draw_box/DrawBoxInstall.h"
#include "client/features/item_processing/emporia_gates/EmporiaGatesInstall.h"
#include "client/features/item_processing/jewel_box/JewelBoxInstall.h"
#include "client/features/item_processing/lottery/LotteryInstall.h"
#include "client/features/item_processing/making/ItemMakingInstall.h"
#include "client/features/item_processing/manufacture/ManufactureInstall.h"
#include "client/features/item_processing/memory_card/MemTransCardInstall.h"
#include "client/features/item_processing/plus_upgrade/PlusUpgradeInstall.h"
#include "client/features/item_processing/rarity_amplify/RarityAmplifyInstall.h"
#include "client/features/item_processing/rarity_buildup/RarityBuildUpInstall.h"
#include "client/features/item_processing/rarity_upgrade/RarityUpgradeInstall.h"
#include "client/features/item_processing/repair/RepairInstall.h"
#include "client/features/item_processing/seal/SealInstall.h"
#include "client/features/item_processing/socket/SocketInstall.h"
#include "client/features/item_processing/treasure_chest/TreasureChestInstall.h"
#include "client/features/jobskill/JobSkillInstall.h"
#include "client/features/jobskillspot/JobSkillSpotInstall.h"
#include "client/features/login/LoginRoadInstall.h"
#include "client/features/maps/MapsInstall.h"
#include "client/features/macrocheck/MacroCheckInstall.h"
#include "client/features/mission/MissionInstall.h"
#include "client/features/missionresult/MissionResultInstall.h"
#include "client/features/party/PartyInstall.h"
#include "client/features/pvp/PvPInstall.h"
#include "client/features/quest/QuestInstall.h"
#include "client/features/ranking/RankingInstall.h"
#include "client/features/skillset/SkillSetInstall.h"
#include "client/features/sound/QdMovieScreen.h"
#include "client/features/sound/UIMoviePort.h"
#include "client/features/statuseffects/StatusEffectInstall.h"
#include "client/features/summoner/SummonerInstall.h"
#include "client/features/sysinven/SystemInventoryInstall.h"
#include "client/features/tooltips/TooltipsInstall.h"
#include "client/features/tooltips/event_schedule/EventScheduleInstall.h"
#include "client/features/tooltips/legend_help/LegendHelpInstall.h"
#include "client/features/trade/TradeInstall.h"
#include "client/script/action/ActionScriptStartUp.h"
#include "client/script/actor/ActorScriptStartUp.h"
#include "client/script/feature/ScriptFeatures.h"
#include "client/script/skill/SkillGlobals.h"
#include "client/script/skill/SkillServices.h"
#include "client/join/ProgramCommunityPort.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "client/uiscript/icon/UICoolTimeSweeps.h"
#include "client/uiscript/icon/UIShopLists.h"
#include "client/uiscript/icon/UIIconAction.h"
#include "client/uiscript/icon/UIIconDeletion.h"
#include "client/uiscript/icon/UIIconDrawing.h"
#include "client/uiscript/icon/UIIconDrop.h"
#include "client/uiscript/icon/UIIconFastMove.h"
#include "client/uiscript/icon/UIIconPickUp.h"
#include "client/uiscript/ItemScriptValues.h"
#include "client/uiscript/icon/UIIconToolTips.h"
#include "client/uiscript/icon/UICustomItemsSelector.h"
#include "client/uiscript/icon/UIInvExtendQuestions.h"
#include "client/uiscript/icon/UIEquipViews.h"
#include "client/uiscript/UITextBuilders.h"
#include "client/uiscript/icon/UIItemRequests.h"
#include "client/uiscript/icon/UIQuickInventory.h"
#include "client/world/projectile/ProjectileStartUp.h"
#include "client/world/projectile/QdProjectileMan.h"

// Returns nothing and looks at no installer's result, so a failure inside one does not show here.
// The tests call it more than once in a process, and the cash-shop fixture sets QdCashShop's
// pointers to null in TearDown yet expects them filled after the next join. An installer added
// here must therefore bear a second call and still set its slots again.
void JoinClientParts() {
  QdClientParts::Install();
  InstallScriptFeatures();
  // After the action core's own script values, which these replace.
  StartUpProjectiles();
  // Only registers the clearing; it happens when the shut-down registry runs its PROJECTILES
  // entry. The lambda captures nothing because g_kProjectileMan is a global, so there is no local
  // object here whose lifetime could end before the callback runs.
  QdShutDownRegistry::Instance().Add(QdShutDownRegistry::PROJECTILES, [] { g_kProjectileMan.Clear(); });
  StartUpActionScripts();
  StartUpActorScripts();
  StartUpSkillScripts();
  // The skill scripts close every window through the UI scripts' own call.
  SkillServices::Get().closeAllUI = [](bool bReopenCursor) { UIWindowGlobals::CloseAllUI(bReopenCursor); };
  InstallChat();
  InstallCommunity();
  InstallCouple();
  InstallParty();
  InstallExpedition();
  InstallDungeonEvents();
  InstallLoginRoad();
  InstallRanking();
  InstallSkillSet();
  InstallJobSkill();
  InstallFireLove();
  InstallGameWindows();
  InstallBuffs();
  InstallCharInfo();
  InstallSummoner();
  InstallMaps();
  InstallMission();
  InstallMissionResult();
  InstallConstellation();
  InstallEvents();
  InstallMacroCheck();
  InstallSystemInventory();
  InstallJobSkillSpots();
  InstallGrounds();
  InstallBook();
  InstallBriefing();
  InstallEventQuest();
  InstallQuest();
  InstallContentQuest();
  InstallStatusEffects();
  InstallTrade();
  // After the join QdCashShop, declared under trade, takes its bonus mileage from
  // QdCashShopMileage::CalcBonusMileage and its preview from the QdCashShopPreview instance.
  // CSTypeToItemNo.xml is not read during the join but when the start-up registry runs
  // STEP5_TABLES: with TYPE KEY 2 and TTW 901 in the file, GetCSTypeTextNo(2) gives 901 only after
  // that step.
  InstallCashShop();
  InstallGemStore();
  // Runs whenever the frame registry reaches its DISCONNECT_FLUSH turn. The registry hands each
  // callback the accumulated and the elapsed time; the flush depends on neither, so both
  // parameters stay unnamed.
  QdFrameRegistry::Instance().Add(QdFrameRegistry::DISCONNECT_FLUSH, [](float, float) { FlushTrade(); });
  InstallPvP();
  // Fills FeaturePorts().community, the slot the window scripts' box answers use.
  // Ports().community on the network side is another slot with another interface, ICommunityPort,
  // and is not touched by this call.
  ProgramCommunityPort::Install();
  InstallTooltips();
  InstallLegendHelp();
  InstallEventSchedule();
  // Ports are not packet handlers: the community test still calls InitPacketDispatch after the
  // join when the router has no entry for packet 50102.
  InstallDispatchPorts();
  InstallHelp();
  InstallHousing();
  InstallItemModels();
  InstallItemMixing();
  InstallItemMaking();
  // The shine-stone upgrade's data is made with the first step.
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::STEP0_PREPARE, [] {
    // Called for its side effect alone: asking for the instance brings the object into being, and
    // the returned value is dropped. Since this sits in a callback, nothing is built during the
    // join, and a join made after STEP0_PREPARE has run would come too late for that run.
    Kt::TSingleton<QdShineStoneUpgrade>::Instance();
    // A start-up step answers with a bool; this one has no failure path, so it reports success
    // each time.
    return true;
  });
  InstallItemBind();
  InstallPlusUpgrade();
  InstallRarityUpgrade();
  InstallSocketSystem();
  InstallRarityAmplify();
  InstallRarityBuildUp();
  InstallSeal();
  InstallItemBoxAnswers();
  InstallMemTransCard();
  InstallRepair();
  InstallEmporiaGates();
  InstallDrawBoxes();
  InstallJewelBox();
  InstallTreasureChest();
  InstallManufacture();
  InstallConvert();
  InstallCooking();
  InstallLottery();
  InstallEnhance();
  InstallGamePad();
  // From here on the installers are largely static Install functions of single classes, for movies
  // and then for the icon and item calls of the window scripts.
  UIMoviePort::Install();
  QdMovieScreen::Install();
  UIIconDrawing::Install();
  UIIconDrop::Install();
  UIIconPickUp::Install();
  UIIconDeletion::Install();
  UIIconAction::Install();
  UIIconFastMove::Install();
  UIQuickInventory::Install();
  InstallItemCreationSender();
  InstallCharInfoRefresher();
  UICustomItemsSelector::Install();
  UIInvExtendQuestions::Install();
  UIEquipViews::Install();
  UICoolTimeSweeps::Install();
  UIShopLists::Install();
  UIIconToolTips::Install();
  ItemScriptValues::Install();
}

/*
 * Builds the list of world services that the client table still answers with the neutral defaults
 * from its header, and registers the function that builds it. The services to check are written
 * out by hand, so a new service is looked at only once it has an entry here. Services that depend
 * on an installed callback are covered elsewhere by hook entries of their own, since the table
 * defines them whether or not a callback is there.
 */
#include "base/util/NeutralRegistry.h"
#include "client/app/QdClientWorldServices.h"
#include "base/util/NeutralEntries.h"

// The table's answers written in its header are its neutral ones; those it
// defines apart are its own behaviour.
std::vector<std::string> QdClientWorldServices::NeutralEntries() {
  using P = QdClientWorldServices;
  using T = QdWorldServices;
  // P is the client's table and T the interface it answers for; each entry names one member for
  // both, so renaming a service means changing its entry too. Take GetPartyMaster: the client
  // defines it apart, which makes it the table's own behaviour here, yet it returns false until
  // its query is installed. That second state is what the probe beside InstallPartyMasterQuery
  // reports. A service that gains or loses its own definition keeps its entry, because the list
  // names what to check and not what the outcome is.
  return neutral::Defaulted({
      NEUTRAL_SERVICE(P, T, CallGate), NEUTRAL_SERVICE(P, T, CallWorldHook), NEUTRAL_SERVICE(P, T, CallWithFlag),
      NEUTRAL_SERVICE(P, T, CallWorldUpdate), NEUTRAL_SERVICE(P, T, RunScriptFile), NEUTRAL_SERVICE(P, T, RunScriptText),
      NEUTRAL_SERVICE(P, T, GetGraphicOption), NEUTRAL_SERVICE(P, T, CreateSceneGraphUpdater),
      NEUTRAL_SERVICE(P, T, StopBgSound), NEUTRAL_SERVICE(P, T, UnloadBgSound), NEUTRAL_SERVICE(P, T, PlayBgSound),
      NEUTRAL_SERVICE(P, T, CreateEnvironmentSet), NEUTRAL_SERVICE(P, T, UpdateEnvironment),
      NEUTRAL_SERVICE(P, T, SetEnvironmentLevel), NEUTRAL_SERVICE(P, T, DropEnvironmentSet),
      NEUTRAL_SERVICE(P, T, ResetProgressMap), NEUTRAL_SERVICE(P, T, AddProgressPoint),
      NEUTRAL_SERVICE(P, T, AddProgressWay), NEUTRAL_SERVICE(P, T, CreateXmlObject),
      NEUTRAL_SERVICE(P, T, CreateXmlObjectFromFile),
      NEUTRAL_SERVICE(P, T, UpdateParticle), NEUTRAL_SERVICE(P, T, AddNpc), NEUTRAL_SERVICE(P, T, AddMapObject),
      NEUTRAL_SERVICE(P, T, AddUnit), NEUTRAL_SERVICE(P, T, DestroyPilotAndUnit),
      NEUTRAL_SERVICE(P, T, UseAddUnitThread), NEUTRAL_SERVICE(P, T, IsReservedPilot),
      NEUTRAL_SERVICE(P, T, FlushReservedPilotPacket), NEUTRAL_SERVICE(P, T, BufferReservedPacket),
      NEUTRAL_SERVICE(P, T, IsForcePosition),
      NEUTRAL_SERVICE(P, T, RemoveReservedPilot), NEUTRAL_SERVICE(P, T, IsMyPlayer),
      NEUTRAL_SERVICE(P, T, RemovePilot), NEUTRAL_SERVICE(P, T, FindFloor), NEUTRAL_SERVICE(P, T, GetConfigInt),
      NEUTRAL_SERVICE(P, T, UpdateControllers), NEUTRAL_SERVICE(P, T, GetRidingLink),
      NEUTRAL_SERVICE(P, T, GetCurrentTrigger), NEUTRAL_SERVICE(P, T, SetCurrentTrigger),
      NEUTRAL_SERVICE(P, T, GetMyActor), NEUTRAL_SERVICE(P, T, IsPlayerUnit), NEUTRAL_SERVICE(P, T, IsRidingPet),
      NEUTRAL_SERVICE(P, T, HoldTriggerAction), NEUTRAL_SERVICE(P, T, CallTriggerScript),
      NEUTRAL_SERVICE(P, T, CallActorScript), NEUTRAL_SERVICE(P, T, PlaySoundAt), NEUTRAL_SERVICE(P, T, NotifyHelp),
      NEUTRAL_SERVICE(P, T, UpdateColorShadow), NEUTRAL_SERVICE(P, T, SetParticleScale),
      NEUTRAL_SERVICE(P, T, StopWorldSound), NEUTRAL_SERVICE(P, T, SetParticleGeneration),
      NEUTRAL_SERVICE(P, T, IsSingleMode), NEUTRAL_SERVICE(P, T, GetServiceRegion),
      NEUTRAL_SERVICE(P, T, GetSelectedCharacterLevel), NEUTRAL_SERVICE(P, T, GetText), NEUTRAL_SERVICE(P, T, HasFont),
      NEUTRAL_SERVICE(P, T, DrawWorldText), NEUTRAL_SERVICE(P, T, DrawBalloons), NEUTRAL_SERVICE(P, T, GetActorParam),
      NEUTRAL_SERVICE(P, T, SetActorParam), NEUTRAL_SERVICE(P, T, SetFollowCameraAdjust),
      NEUTRAL_SERVICE(P, T, CallWorldAction), NEUTRAL_SERVICE(P, T, RunFrameStep), NEUTRAL_SERVICE(P, T, LoadTexture),
      NEUTRAL_SERVICE(P, T, GetScreenSize), NEUTRAL_SERVICE(P, T, FindEffectTimeDef),
      NEUTRAL_SERVICE(P, T, CallEffectTimeList), NEUTRAL_SERVICE(P, T, ClearEffectTimeList),
      NEUTRAL_SERVICE(P, T, AddEffectTimeItem), NEUTRAL_SERVICE(P, T, GetEffectTimeItems),
      NEUTRAL_SERVICE(P, T, PairEffectTimeItem), NEUTRAL_SERVICE(P, T, ShowEffectTimeItem),
      NEUTRAL_SERVICE(P, T, RemoveEffectTimeItem), NEUTRAL_SERVICE(P, T, RemoveEffectTimeItemsOf),
      NEUTRAL_SERVICE(P, T, FitEffectTimeList), NEUTRAL_SERVICE(P, T, CloseEffectTimeList),
      NEUTRAL_SERVICE(P, T, GetEffectTimeFlashes), NEUTRAL_SERVICE(P, T, SetEffectTimeFlashes),
      NEUTRAL_SERVICE(P, T, GetServerElapsedMs),
      NEUTRAL_SERVICE(P, T, CanBePicked), NEUTRAL_SERVICE(P, T, GetMousePos),
      NEUTRAL_SERVICE(P, T, GetPickupActorGuid), NEUTRAL_SERVICE(P, T, SetPickupActorGuid),
      NEUTRAL_SERVICE(P, T, CallInputScript), NEUTRAL_SERVICE(P, T, OfferClickToBalloons),
      NEUTRAL_SERVICE(P, T, ClickBossResult), NEUTRAL_SERVICE(P, T, IsBossResultState),
      NEUTRAL_SERVICE(P, T, IsInQuestDialog), NEUTRAL_SERVICE(P, T, AddWarning), NEUTRAL_SERVICE(P, T, HasBloom),
      NEUTRAL_SERVICE(P, T, GetNpcEventVisibility),
      NEUTRAL_SERVICE(P, T, SetHideShadow), NEUTRAL_SERVICE(P, T, CreatePuppetFromKfm),
      NEUTRAL_SERVICE(P, T, DeleteObjectLater), NEUTRAL_SERVICE(P, T, GetItemIcon),
      NEUTRAL_SERVICE(P, T, BuildShineStone), NEUTRAL_SERVICE(P, T, IsInterfaceHidden),
      NEUTRAL_SERVICE(P, T, DrawDebugLine), NEUTRAL_SERVICE(P, T, IsDebugEnabled), NEUTRAL_SERVICE(P, T, IsPhysXDebug), NEUTRAL_SERVICE(P, T, IsKeyDown),
      NEUTRAL_SERVICE(P, T, IsKeyHeld),
      NEUTRAL_SERVICE(P, T, IsKeyPressed),
      NEUTRAL_SERVICE(P, T, CopyChatList), NEUTRAL_SERVICE(P, T, RefreshMiniMaps),
      NEUTRAL_SERVICE(P, T, IsKnownToBattleSquare),
      NEUTRAL_SERVICE(P, T, GetPartyMaster), NEUTRAL_SERVICE(P, T, PartyMemberLeftMap),
      NEUTRAL_SERVICE(P, T, GuildMemberLeftMap),
      NEUTRAL_SERVICE(P, T, GetProgressMapValue), NEUTRAL_SERVICE(P, T, RefreshProgressMap),
      NEUTRAL_SERVICE(P, T, OnMyPetArrived), NEUTRAL_SERVICE(P, T, DressHouse), NEUTRAL_SERVICE(P, T, RefreshHouseUI),
      NEUTRAL_SERVICE(P, T, UpdateHouse), NEUTRAL_SERVICE(P, T, OfferInputToHome),
      NEUTRAL_SERVICE(P, T, OfferInputToHouse), NEUTRAL_SERVICE(P, T, ReleaseWorldParts), NEUTRAL_SERVICE(P, T, EnterWorldParts),
      NEUTRAL_SERVICE(P, T, ReloadEffectTable), NEUTRAL_SERVICE(P, T, ClearWorldCaches),
      NEUTRAL_SERVICE(P, T, ReleaseMapImageCaches),
      NEUTRAL_SERVICE(P, T, ShowMapOnMiniMaps), NEUTRAL_SERVICE(P, T, ShowMapOnMiniMap),
      NEUTRAL_SERVICE(P, T, GetLocalTime)
  });
}

// The address of the function is handed over, not a finished list, so the entries stay in one
// place and this line needs no change when a service is added. The quoted name is the label the
// table is registered under.
NEUTRAL_TABLE(QdClientWorldServices, "WorldServices", &QdClientWorldServices::NeutralEntries);

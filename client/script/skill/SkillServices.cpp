/*
 * Holds the single table of hooks through which the skill library reaches the rest of the client.
 * The table is built on the first Get and shared by its callers from then on, so a hook set at
 * start-up is seen everywhere. It can also list its unfilled hooks by name for the registry.
 */
#include "client/script/skill/SkillServices.h"

#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"
#include "client/world/actions/IActionWorld.h"

SkillServices& SkillServices::Get() {
  static SkillServices services;
  return services;
}

bool SkillServices::WorldLoaded() { return IActionWorld::GetCurrentActionWorld() != nullptr; }

std::vector<std::string> SkillServices::NeutralEntries() const {
  // The macro knows just the names given here. A hook added to the struct has to be added to this
  // list too, or it stays empty unnoticed.
  return NEUTRAL_ENTRIES_OF(SkillServices, quakeCamera, saveCameraPos, restoreCameraPos, cameraMode, setCameraMode,
                            setCameraModeByObjectName, setCameraZoom, showWorldFocusFilter, clearWorldFocusFilter,
                            addDrawnActor, clearDrawnActors, placeEffect, animSpeedInPeriod, shakeInPeriod,
                            playWeaponSound, randomInRange, startTrail, endTrail, actionToggleState, hasEffect,
                            clearIgnoreEffects, playSoundAt, changeItemModel, restoreItemModel, hideNameTitle,
                            restoreNameTitle, seeFront, lockBidirection, send, closeAllUI, callWindow,
                            removeOnNextUpdate, isInCoolTime, directionVector, chatLogText, comboEnter, comboEvent,
                            comboCleanUp, comboUpdate, comboHintBlink, comboFinal, broadcastMoveDirection,
                            newEntityPilot, addToWorld, setCaller, setUnderMyControl, clearActionState, registerPilot,
                            discardPilot, newPilot, addObjectToWorld, messageBox, turnLikeRoot, singleMode);
}

NEUTRAL_TABLE(SkillServices, "SkillServices", [] { return SkillServices::Get().NeutralEntries(); });

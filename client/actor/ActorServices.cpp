/*
 * Holds the one shared table of hooks through which actor code reaches the rest of the client.
 * Get() returns the singleton, and the static helpers test a hook before calling it, because
 * calling an empty std::function throws std::bad_function_call. The warning and chat helpers turn
 * a text number into a line through the text hook, then pass it to an output hook. NeutralEntries
 * names the hooks still empty, and the table on the last line offers that list under the struct's
 * name.
 */
#include "client/actor/ActorServices.h"

#include "base/util/NeutralEntries.h"
#include "base/memory/TSingleton.h"
#include "base/util/NeutralRegistry.h"

ActorServices& ActorServices::Get() { return Kt::TSingleton<ActorServices>::Instance(); }

// Null has two causes that a caller cannot tell apart: the hook is not set, or it is set and there
// is no local player.
const CUnit* ActorServices::PlayerUnit() { return Get().playerUnit ? Get().playerUnit() : nullptr; }

IActor* ActorServices::PlayerActor() { return Get().playerActor ? Get().playerActor() : nullptr; }

void ActorServices::Warn(int32_t textNo, int32_t level, bool flag) {
  ActorServices& services = Get();
  // The output hook is tested first, so no text is looked up when nothing can show it. With an
  // output hook but no text hook, an empty line is still sent.
  if (services.warnLine) services.warnLine(services.text ? services.text(textNo) : std::wstring(), level, flag);
}

void ActorServices::WarnName(int32_t textNo, const std::wstring& name, int32_t level) {
  ActorServices& services = Get();
  if (!services.warnLine) return;
  std::wstring line = services.text ? services.text(textNo) : std::wstring();
  // Only the first "%s" is filled, by plain replacement and not by printf formatting, so other
  // percent signs in the text or the name stay as they are. "%s is away" with the name "Bo"
  // becomes "Bo is away".
  const size_t at = line.find(L"%s");
  if (at != std::wstring::npos) {
    line.replace(at, 2, name);
  } else {
    // No separator is put in between; with an empty text the line is the name alone.
    line += name;
  }
  services.warnLine(line, level, true);
}

void ActorServices::ChatLog(int32_t textNo) {
  ActorServices& services = Get();
  if (services.chatLogLine) services.chatLogLine(services.text ? services.text(textNo) : std::wstring());
}

std::vector<std::string> ActorServices::NeutralEntries() const {
  // The names are listed by hand, so a hook added to the struct must be added here too, or it
  // cannot be reported as empty.
  return NEUTRAL_ENTRIES_OF(ActorServices, playerUnit, playerActor, resetHeldKeys, dropReservedEffects,
                            applyReservedEffects, forgetEffectPilot, text, warnLine, chatLogLine, chatLogNote,
                            isActivitySkill,
                            raceEventRefusesSkills, raceEventSpeed, requestBeginCast, restartBar, serverTime, addChainAttackHit,
                            learnedSkillOfAction, changeActionOnNextUpdate, floorBelow, scriptSwitch, screenPosition,
                            dropBoxesAround, pickUpDropBox, drawActor, eventScript, actorScript, actorUpdateScript,
                            actorEventScript, itemModels, effectName, monsterTalkLine, sayLine, showMyPetPage,
                            refreshMyPetSkills, refreshCharInfo,
                            showBalloon, makeNameStack, makeBalloons, debugText, particle, fireTriggerAction,
                            triggerTypeAndID, isInExpedition, showYesNoMsgBox, skillSetTable, useSkill, mapNo,
                            canAutoAddHelper, createHelper, partyGuid, markPartyMember, coupleLoaded, worldGlowMap,
                            setGlowMap, refreshRenderFlags, enchantLevelEffects, frameNumber, isLateDraw, cullAndDraw,
                            createHPGauge, reapplyMark, createInstallGauge, createAliveTimeGauge, destroyGauge, numbers,
                            createHeadBuffIconList, removeHeadBuffIconList, headBuffIconsEnabled, contentHPChanged,
                            lowHealthWarning, refreshPlayers, costumeFlagsChanged, unitDied, missionResultState,
                            revivePlayer, openDeadDialog, forgetSkillTarget, keyHeld, registerInputKeys,
                            clearReverseMove, summonerOpen, summonerResetSelection, summonerSelectNext, summonerSelect, showSummonList,
                            editFocus, objectKindNearPlayer, pendingSelection, projectileNotice, isFollowFriend,
                            requestFollowing, broadcastDirection, addStatusEffect, addStatusEffectByName,
                            removeStatusEffect, removeAllStatusEffects, removeEffectTimes, activateEvent, scriptInt,
                            scriptIntOfTwo, sendItemCreate, showCreatedItem, battleSquareTeam, launchDropBox,
                            statusEffectScript, itemEffect, setItemEffect, setParticles, setLooks, makeTrail,
                            finishTrail, weaponSound, playSoundAt, renderProjectionShadow, texture, breakableGroup,
                            hasObjectQuest, makeQuestMark, attachCircleShadows, showCircleShadows, drawCircleShadows,
                            removeCircleShadows, cameraDropActor, lastAnnouncedAction, contentStatus,
                            reAddEveryEffect, prepareChangedModel, actorFlagScript, followsCharacterAlpha,
                            isEffectParticle, scaleParticle, setParticleFrequency, culledActorsStopAnimating,
                            attachParticleAtNode, attachParticleAtPoint);
}

// The lambda calls Get() each time it runs, so the list shows the hooks as they stand then, not as
// they stood at registration.
NEUTRAL_TABLE(ActorServices, "ActorServices", [] { return ActorServices::Get().NeutralEntries(); });

/*
 * Runs the world's share of each frame, step by step, and handles what happens when a world is
 * entered, released or cleared. A frame step first does the work built in here and then calls the
 * function installed for it, if there is one. Steps without built-in work depend wholly on that
 * function, and NeutralFrameSteps lists those still waiting. The release of the map image caches
 * is an installed function too, and does nothing until it is set.
 */
#include <array>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/text/SYSTEMTIME.h"
#include "base/util/Clock.h"
#include "base/util/FileTime.h"
#include "base/util/NeutralRegistry.h"
#include "client/actor/QdActor.h"
#include "client/app/QdClientWorldServices.h"
#include "client/script/feature/QdIEventScriptSystem.h"
#include "client/script/world/lwWorld.h"
#include "client/ui/QdChainAttack.h"
#include "client/ui/QdHeadBuffIconListMgr.h"
#include "client/world/QdWorld.h"
#include "client/world/display/QdDamageNumMan.h"
#include "client/world/display/QdLinkedPlaneGroupMan.h"
#include "client/world/effects/QdFxStudio.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/render/QdDepthOfField.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/projectile/QdProjectileMan.h"
#include "client/world/skill/QdMonSkillTargetMan.h"
#include "client/world/skill/QdSkillTargetMan.h"
#include "rules/time/QdGameClock.h"

namespace {

// Relies on SkillTargets being the last enumerator: a step added after it would index past the end
// of the array.
constexpr size_t kFrameStepCount = static_cast<size_t>(QdWorldServices::EFrameStep::SkillTargets) + 1;

std::array<QdClientWorldServices::FrameStep, kFrameStepCount>& InstalledSteps() {
  static std::array<QdClientWorldServices::FrameStep, kFrameStepCount> s_akSteps;
  return s_akSteps;
}

QdGameClock& GameClock() { return Kt::TSingleton<QdGameClock>::Instance(); }

}  // namespace

// The steps whose owners stand beside the application; the others wait for
// their owners' start-up (NeutralFrameSteps names them).
void QdClientWorldServices::RunFrameStep(EFrameStep eStep, float fTime, float fFrameTime) {
  switch (eStep) {
    case EFrameStep::SampleServerTime:
      lwWorld::SetFrameServerTime(GameClock().GetServerElapsedTime());
      break;
    case EFrameStep::DamageNumbers:
      // Without a world there are no damage numbers to update, but the installed function below
      // still runs.
      if (QdWorld* pkWorld = QdWorld::GetWorld()) pkWorld->MakeDamageNumMan().Update(fTime, fFrameTime);
      break;
    case EFrameStep::PlanesIconsEffects:
      g_kLinkedPlaneGroupMan.Update(fTime, fFrameTime);
      QdHeadBuffIconListMgr::Instance().Update(fTime, fFrameTime);
      QdFxStudio::Instance().Update(fFrameTime);
      break;
    case EFrameStep::PlayerPosition:
      // The last position stays as it was while there is no actor of the player's own.
      if (auto* pkActor = dynamic_cast<QdActor*>(GetMyActor())) g_kLastPlayerPos = pkActor->GetPos();
      break;
    case EFrameStep::Projectiles:
      g_kProjectileMan.Update(fTime, fFrameTime);
      break;
    case EFrameStep::SkillTargets:
      // Both managers get the frame's time before the monster target list is updated, so the
      // update does not work with the last frame's time.
      g_kSkillTargetMan.SetAccumTime(fTime);
      g_kMonSkillTargetMan.SetAccumTime(fTime);
      g_kMonSkillTargetMan.UpdateTargetList();
      break;
    // Nothing is built in for these three; they are the ones NeutralFrameSteps watches. A step
    // given work here should leave that list as well.
    case EFrameStep::EventScripts:
    case EFrameStep::ResultScreens:
    case EFrameStep::ContentMode:
      break;
  }
  // Reached by every case, so a function installed for a built-in step adds to its work and does
  // not replace it.
  const FrameStep& fnStep = InstalledSteps()[static_cast<size_t>(eStep)];
  if (fnStep) fnStep(fTime, fFrameTime);
}

void QdClientWorldServices::InstallFrameStep(EFrameStep eStep, FrameStep fnStep) {
  // Each step has one slot: a second install replaces the first, and an empty function clears it.
  InstalledSteps()[static_cast<size_t>(eStep)] = std::move(fnStep);
}

std::vector<std::string> QdClientWorldServices::NeutralFrameSteps() {
  // Names are spelled out because C++ does not provide an enumerator's name at run time. If just
  // EventScripts is installed, the result is ResultScreens and ContentMode, in this order.
  static const std::pair<EFrameStep, const char*> kWaiting[] = {{EFrameStep::EventScripts, "EventScripts"},
                                                               {EFrameStep::ResultScreens, "ResultScreens"},
                                                               {EFrameStep::ContentMode, "ContentMode"}};
  std::vector<std::string> kNames;
  for (const auto& [eStep, pcName] : kWaiting) {
    if (!InstalledSteps()[static_cast<size_t>(eStep)]) kNames.emplace_back(pcName);
  }
  return kNames;
}

uint32_t QdClientWorldServices::GetServerElapsedMs() { return GameClock().GetServerElapsedTime(); }

// Fills year, month, day, hour and minute in that order; the caller must provide room for five
// values.
void QdClientWorldServices::GetLocalTime(int32_t aiTime[5]) {
  win32::SYSTEMTIME kNow{};
  // In single mode, milliseconds since 1970 are scaled to FILETIME's 100-nanosecond ticks and
  // shifted to its epoch of 1601 before the conversion. Otherwise the game clock fills the same
  // structure.
  if (IsSingleMode()) {
    // Alone there is no game clock: the computer's UTC time.
    Kt::FileTimeToSystemTime(Kt::GetTimeMs64() * Kt::kTicksPerMillisecond + Kt::kUnixEpochTicks, kNow);
  } else {
    GameClock().GetLocalTime(&kNow);
  }
  aiTime[0] = kNow.wYear;
  aiTime[1] = kNow.wMonth;
  aiTime[2] = kNow.wDay;
  aiTime[3] = kNow.wHour;
  aiTime[4] = kNow.wMinute;
}

void QdClientWorldServices::EnterWorldParts() {
  if (QdIEventScriptSystem* pkEvents = QdIEventScriptSystem::Get()) pkEvents->EnterWorld();
}

void QdClientWorldServices::ReleaseWorldParts() {
  // The event scripts are released first, while the projectiles and the chain attack state still
  // exist; those two are cleared even without a script system.
  if (QdIEventScriptSystem* pkEvents = QdIEventScriptSystem::Get()) pkEvents->ReleaseWorld();
  g_kProjectileMan.ClearProjectiles();
  g_kChainAttack.Reset();
}

void QdClientWorldServices::ReloadEffectTable() { QdParticleMan::Instance().ParseXml("effect.xml"); }

void QdClientWorldServices::ClearWorldCaches() {
  // The map's models, textures and effects are not kept for the next map.
  QdNifMan::Instance().DeleteAll();
  // With no particle manager there are no cached effects to remove, so none is asked for through
  // Instance().
  if (!QdParticleMan::Exists()) return;
  QdParticleMan::Instance().RemoveCacheBySourceType("FX");
  QdParticleMan::Instance().RemoveCacheBySourceType("NIF");
}

namespace {

QdClientWorldServices::MapImageCachesRelease& MapImageCachesReleaseFn() {
  // Starts empty; ReleaseMapImageCaches tests it before the call, so a release before any install
  // does nothing.
  static QdClientWorldServices::MapImageCachesRelease s_fnRelease;
  return s_fnRelease;
}

}  // namespace

void QdClientWorldServices::ReleaseMapImageCaches() {
  if (MapImageCachesReleaseFn()) MapImageCachesReleaseFn()();
}

void QdClientWorldServices::InstallMapImageCachesRelease(MapImageCachesRelease fnRelease) {
  MapImageCachesReleaseFn() = std::move(fnRelease);
}

NEUTRAL_HOOK(QdClientWorldServices, InstallMapImageCachesRelease,
             [] { return static_cast<bool>(MapImageCachesReleaseFn()); });

// Registers the steps as a group: the registry gets the function that names the empty ones, where
// the single hook above gives a yes or no.
NEUTRAL_HOOKS(QdClientWorldServices, InstallFrameStep, "WorldFrameSteps", &QdClientWorldServices::NeutralFrameSteps);

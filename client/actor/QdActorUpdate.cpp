// One frame of the actor: update levels and frame skipping, the order of
// the steps other parts own, the timed fades and changes, the automatic
// pick-up and the drawing decisions.
#include <algorithm>

#include "base/text/TextConvert.h"
#include "base/util/Clock.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorAppearanceMan.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionEffectStack.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/objects/IWorld.h"
#include "client/world/objects/QdIWorldObjectBase.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "engine/animation/NiActorManager.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiViewFrustum.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiSystemClock.h"
#include "rules/units/CUnit.h"

namespace {

// Seconds between full updates by level.
constexpr float kLevelIntervals[QdActor::kUpdateLevels] = {1.0f / 60.0f, 0.05f, 1.0f / 6.0f, 1.0f / 3.0f, 0.5f};
constexpr float kPickUpInterval = 0.1f;
// Seconds during which a box already asked for is not asked for again.
constexpr float kPickUpRequestLife = 1.0f;
constexpr float kPickUpRadius = 30.0f;
// The far plane of an actor never culled by the camera, on a map without fog.
constexpr float kUnculledFar = 40000.0f;
// The alpha the local player sees his own character at in stealth, and the
// fade into and out of it.
constexpr float kStealthOwnAlpha = 0.5f;
constexpr float kStealthFadeSeconds = 1.0f;

bool Within(const NiPoint3& kScreen, float fLow, float fHigh, bool bStrict) {
  if (bStrict) return kScreen.x > fLow && kScreen.x < fHigh && kScreen.y > fLow && kScreen.y < fHigh;
  return kScreen.x >= fLow && kScreen.x <= fHigh && kScreen.y >= fLow && kScreen.y <= fHigh;
}

// Without the script service a switch counts as on.
bool ScriptSwitch(const ActorServices& kServices, const char* pcName) {
  return !kServices.scriptSwitch || kServices.scriptSwitch(pcName);
}

}  // namespace

// One switch for all actors, off at first. It is returned by reference, so callers set it through
// this same method.
bool& QdActor::VariableActorUpdate() {
  static bool s_bVariable = false;
  return s_bVariable;
}

// Grades a normalised screen position, lower levels meaning more frequent updates. A point at
// (0.5, 0.5) with depth 0.85 gets level 2; one at x 1.1 is off screen but near the edge and gets
// 1, so it is ready when it comes in. The view flag has its own margin of 0.05: x 1.03 still
// counts as in view although its level is 1.
int32_t QdActor::UpdateLevelFromScreen(const NiPoint3& kScreen, bool& bInView) {
  const bool bInside = Within(kScreen, 0.0f, 1.0f, false) && kScreen.z >= 0.0f && kScreen.z <= 1.0f;
  if (bInside) {
    bInView = true;
    return kScreen.z >= 0.9f ? 3 : kScreen.z >= 0.8f ? 2 : 0;
  }
  bInView = Within(kScreen, -0.05f, 1.05f, false);
  if (Within(kScreen, -0.2f, 1.2f, true)) return 1;
  if (Within(kScreen, -0.5f, 1.5f, true)) return kScreen.z >= 0.7f ? 3 : 2;
  if (Within(kScreen, -1.0f, 2.0f, true) && kScreen.z < 0.5f) return 3;
  return 4;
}

bool QdActor::UpdateLevelOfDetail() {
  // The slowest level stands when there is no world, no screen service or no screen position for
  // the actor.
  m_iUpdateLevel = 4;
  // Without a pilot it is neither the player's nor a boss.
  if (GetQdPilot() != nullptr && (IsMyActor() || GetUnitType() == UT_BOSSMONSTER)) {
    m_iUpdateLevel = 0;
    return true;
  }
  ActorServices& kServices = ActorServices::Get();
  bool bInView = false;
  if (IWorld::GetCurrent() != nullptr && kServices.screenPosition) {
    // With variable updates off, actors that reach this point get level 0 and count as in view.
    if (!VariableActorUpdate()) {
      m_iUpdateLevel = 0;
      return true;
    }
    if (kServices.screenPosition(GetPos(false), m_kScreenPos)) {
      m_iUpdateLevel = UpdateLevelFromScreen(m_kScreenPos, bInView);
    }
  }
  SelectModelDetail();
  return bInView;
}

void QdActor::SelectModelDetail() {
  QdIWorldObjectBase* pkBase = GetWorldObjectBase();
  if (pkBase == nullptr) return;
  const int32_t iCount = static_cast<int32_t>(pkBase->GetBoneLODCount());
  if (iCount >= 1 && IsUseLOD()) {
    // Full detail near, coarser far; a model with fewer levels takes its
    // coarsest rather than keeping what it had.
    constexpr int32_t kDetailOfLevel[kUpdateLevels] = {0, 0, 1, 2, 2};
    // A model with two levels seen at update level 4 wants detail 2 and gets min(2, 1) = 1.
    pkBase->SetBoneLOD(std::min(kDetailOfLevel[m_iUpdateLevel], iCount - 1));
  } else if (pkBase->GetBoneLOD() != 0) {
    pkBase->SetBoneLOD(0);
  }
}

// Grades the actor first, because the level decides whether this is a full frame. Movement and
// actions come next, then the timed changes, and the level timers are stamped near the end. The
// lock is recursive, so a step may take it again on the same thread.
bool QdActor::Update(float fTime, float fFrameTime) {
  const std::lock_guard<std::recursive_mutex> kUpdate(m_kUpdateCS);
  UpdateLevelOfDetail();
  // The frame skipping and the cash check count engine time, which runs on
  // whatever speed the world's clock is given.
  const float fNow = NiSystemSeconds();
  CheckCashEquipment(fNow);
  m_kPhysics.SetDestActive(m_bUpdatePhysXDest);
  float afElapsed[kUpdateLevels];
  // Each level keeps its own timer, so an actor whose level changes is measured against the new
  // level's last update.
  for (int32_t i = 0; i < kUpdateLevels; ++i) {
    afElapsed[i] = fNow - m_afLastUpdateTime[i];
    m_abUpdateDue[i] = afElapsed[i] >= kLevelIntervals[i];
  }
  const bool bFull = !VariableActorUpdate() || m_abUpdateDue[m_iUpdateLevel];
  // On a full frame after skipped ones the step covers the whole gap. Level 2 at 60 frames a
  // second runs about every tenth frame with a step near 0.17, so fades keep their speed.
  const float fStep = VariableActorUpdate() ? afElapsed[m_iUpdateLevel] : fFrameTime;
  const bool bMine = IsMyActor();
  AdvanceAnimationTime(fTime);
  if (bFull) QdIWorldObject::Update(fTime, fStep);
  if (m_iUpdateLevel <= 1) CheckTouchDamage();
  if (m_dwLastUpdateTime == 0) m_dwLastUpdateTime = Kt::TimeGetTime();
  if (m_spSpotLight != nullptr && worldobject::Seams().updateEffect) {
    worldobject::Seams().updateEffect(m_spSpotLight, fTime, fFrameTime);
  }
  NotifyPosition(fTime);
  UpdatePush(fFrameTime);
  const ActorServices& kServices = ActorServices::Get();
  // Decides whether actions and physics run in this frame. A follower asks its follow queue; other
  // actors that are not the player's ask the move to an action's start or the action queue; the
  // player's own actor goes on unless it is following.
  bool bGo = true;
  if (IsNowFollowing()) {
    bGo = ProcessFollowQueue();
  } else if (!bMine) {
    bGo = m_bSync ? UpdateMoveToActionStart(fStep) : ProcessActionQueue();
  }
  if (bGo) {
    int32_t iSkillSetStep = 0;
    // Without steps the time is never looked at: the clock is read only for
    // the player playing a skill set.
    const float fSkillSetNow = m_kSkillSetPlayer.HasSteps() ? NiSystemSeconds() : 0.0f;
    if (m_kSkillSetPlayer.Pop(false, fSkillSetNow, iSkillSetStep) && kServices.useSkill) {
      kServices.useSkill(iSkillSetStep);
    }
    // Comes before the action's update, and m_pkAction is tested only afterwards, since processing
    // may have changed it.
    ProcessReservedActions();
    if (ScriptSwitch(kServices, "UpdateActorFSM") && m_pkAction != nullptr) m_pkAction->Update(this, fTime, fStep);
    if (ScriptSwitch(kServices, "UpdateActorPhysX") && m_kPhysics.GetController() != nullptr) {
      UpdatePhysX(fTime, fStep);
    }
  }
  const std::wstring& kUpdateScript = GetUpdateScript();
  if (!kUpdateScript.empty() && kServices.actorUpdateScript) {
    kServices.actorUpdateScript(MB(kUpdateScript), this, fTime, fFrameTime);
  }
  // The count is the largest int32_t, so in practice it sets no limit.
  PickUpNearItem(false, kPickUpRadius, 2147483647);
  FireTriggerAction();
  if (bFull) {
    if (GetActorManager() != nullptr) UpdateActorManager(GetAnimTime() + fTime);
  }
  // Tried on each frame until the loading flag is set.
  if (!m_bLoadingDone) DoLoadingComplete();
  UpdateEquipQueue();
  if (m_kActionEffectStack.GetEffectCount() != 0) {
    m_kActionEffectStack.Update(fTime, fFrameTime);
  }
  if (bFull) {
    UpdateColorTransit(fStep);
    UpdateAlphaTransit(fStep);
    UpdateTintTransit(fStep);
    UpdateBlink(fStep);
  }
  UpdateCastingAndCoolTime();
  if (bFull) {
    UpdateScaleChange();
    UpdateNodeAlphaChange();
    UpdateHeadSize(fFrameTime);
  }
  if (m_kStatusRemove.Advance(fFrameTime)) UpdateName(std::wstring());
  UpdateGodTime();
  UpdateDamageBlink(fTime);
  UpdateUnit(fFrameTime);
  for (int32_t i = 0; i < kUpdateLevels; ++i) {
    // Only levels that were due are stamped; stamping the others each frame would keep their
    // elapsed time from ever reaching the interval.
    if (m_abUpdateDue[i]) m_afLastUpdateTime[i] = fNow;
  }
  UpdateAutoDelete(fTime);
  if (bMine && m_pkAction != nullptr && !m_pkAction->HasFlag(QdAction::FLAG_NO_SMALL_AREA_CHECK)) {
    if (IWorld* pkWorld = IWorld::GetCurrent()) pkWorld->SetPlayerPosition(GetPos(false));
  }
  m_dwLastUpdateTime = Kt::TimeGetTime();
  // Raised again after each update, so clearing it affects only the next SetDestActive call.
  m_bUpdatePhysXDest = true;
  UpdateStatusEffectTick(fTime, fFrameTime);
  if (m_pkMountActor != nullptr && GetUnitType() == UT_PLAYER) {
    // Placed after the actor's own movement, so the mount takes this frame's position and
    // direction.
    m_pkMountActor->SetPosition(GetPos(true));
    m_pkMountActor->ConcilDirection(m_kLookingDir, false);
  }
  return true;
}

void QdActor::UpdateUnit(float fFrameTime) {
  CUnit* pkUnit = GetUnit();
  if (pkUnit == nullptr) return;
  // A summoned unit counts its life down in the same step.
  pkUnit->AutoHeal(static_cast<uint32_t>(std::max(fFrameTime, 0.0f) * 1000.0f), 1.0f);
}

void QdActor::ProcessEachReservedAction() {
  std::list<QdAction*> kReserved;
  // The list is emptied before processing, so an action reserved meanwhile lands in the member
  // list for a later round and does not disturb this loop.
  kReserved.swap(m_kReservedActions);
  for (QdAction* pkAction : kReserved) ProcessAction(pkAction, IsMyActor(), false);
}

// Starts a fade from the beginning, replacing one under way. Both alphas are held within 0 to 1,
// and bKeep is stored inverted as the hide flag.
void QdActor::SetTargetAlpha(float fFrom, float fTo, float fSeconds, bool bKeep) {
  m_fStartAlpha = m_fCurAlpha = std::clamp(fFrom, 0.0f, 1.0f);
  m_fTargetAlpha = std::clamp(fTo, 0.0f, 1.0f);
  m_fAlphaTransitTime = fSeconds;
  m_fAlphaTransitElapsed = 0.0f;
  m_bAlphaTransitHide = !bKeep;
}

// Leaving stealth fades the actor back to 1. On entering it, only the player's own character
// fades; for enemies GetDrawing leaves out the whole drawing instead.
void QdActor::SetHalfAlpha(bool bHalf) {
  m_bHalfAlpha = bHalf;
  if (!bHalf) {
    SetTargetAlpha(GetAlpha(), 1.0f, kStealthFadeSeconds, false);
  } else if (IsMyActor()) {
    SetTargetAlpha(GetAlpha(), kStealthOwnAlpha, kStealthFadeSeconds, false);
  }
}

void QdActor::AdvanceAlphaTransit(float fStep) {
  // Ends a finished fade, and also keeps a duration of 0 away from the division below.
  if (m_fAlphaTransitTime <= m_fAlphaTransitElapsed) {
    m_fAlphaTransitTime = 0.0f;
    return;
  }
  m_fAlphaTransitElapsed = std::min(m_fAlphaTransitElapsed + fStep, m_fAlphaTransitTime);
  // Interpolates from the start values, not the last alpha: from 1 to 0.5 over 1 second, at 0.25
  // seconds gives 0.875. The elapsed time is capped above, so the last step lands on the target.
  m_fCurAlpha = (m_fTargetAlpha - m_fStartAlpha) * m_fAlphaTransitElapsed / m_fAlphaTransitTime + m_fStartAlpha;
  SetAlpha(m_fCurAlpha);
}

void QdActor::AdvanceBlink(float fStep) {
  m_fBlinkAccumTime += fStep;
  if (m_fBlinkAccumTime <= m_fBlinkInterval) return;
  // The surplus is dropped rather than carried over, so each phase lasts longer than one interval;
  // GetDrawing reads the flag flipped below.
  m_fBlinkAccumTime = 0.0f;
  m_bBlinkHidden = !m_bBlinkHidden;
}

void QdActor::SetTargetScale(float fScale, float fDurationMs) {
  NiAVObject* pkRoot = GetNIFRoot();
  // Starting from the root's present scale lets a new change take over from an unfinished one
  // without a jump.
  m_fScaleFrom = pkRoot != nullptr ? pkRoot->GetScale() : 1.0f;
  m_fScaleTo = fScale;
  m_dwScaleStartTime = Kt::TimeGetTime();
  m_dwScaleDuration = static_cast<uint32_t>(std::max(fDurationMs, 0.0f));
}

void QdActor::AdvanceScaleChange() {
  // Unsigned subtraction stays right when the millisecond timer wraps round.
  const uint32_t uiPassed = Kt::TimeGetTime() - m_dwScaleStartTime;
  const float fPart =
      m_dwScaleDuration == 0 ? 1.0f : std::clamp(static_cast<float>(uiPassed) / m_dwScaleDuration, 0.0f, 1.0f);
  // From scale 1 to 2, after 500 of 2000 milliseconds, this gives 1.25. A duration of 0 sets the
  // full scale at once.
  if (NiAVObject* pkRoot = GetNIFRoot()) pkRoot->SetScale((m_fScaleTo - m_fScaleFrom) * fPart + m_fScaleFrom);
  if (fPart >= 1.0f) m_dwScaleStartTime = 0;
}

void QdActor::SetTargetHeadSize(float fFactor, float fSpeed) {
  // The factor applies to m_fHeadSize and not to the current size, so repeating a call does not
  // enlarge the head further.
  m_fTargetHeadSize = m_fHeadSize * fFactor;
  m_fHeadSizeSpeed = fSpeed;
}

void QdActor::AdvanceHeadSize(float fFrameTime) {
  const float fStep = m_fHeadSizeSpeed * fFrameTime;
  if (m_fCurHeadSize < m_fTargetHeadSize) {
    // The step stops at the target: 0.9 with a step of 0.2 towards 1.0 gives 1.0, so the size does
    // not swing around it.
    m_fCurHeadSize = std::min(m_fCurHeadSize + fStep, m_fTargetHeadSize);
  } else {
    m_fCurHeadSize = std::max(m_fCurHeadSize - fStep, m_fTargetHeadSize);
  }
  NiActorManager* pkManager = GetActorManager();
  NiAVObject* pkRoot = pkManager != nullptr ? pkManager->GetNIFRoot() : nullptr;
  if (NiAVObject* pkHead = pkRoot != nullptr ? pkRoot->FindByName("Bip01 Head") : nullptr) {
    // Written even when the target is already reached, on the head node found by name in the
    // current model.
    pkHead->SetScale(m_fCurHeadSize);
  }
}

void QdActor::SetAutoDeleteActorTimer(float fSeconds) {
  const IWorld* pkWorld = IWorld::GetCurrent();
  m_fAutoDeleteStart = pkWorld != nullptr ? pkWorld->GetAccumTime() : 0.0f;
  m_fAutoDeleteTime = fSeconds;
}

void QdActor::DeleteOnNextUpdate() {
  IActionWorld* pkWorld = IActionWorld::GetCurrentActionWorld();
  if (pkWorld != nullptr) pkWorld->RemoveObjectOnNextUpdate(GetPilotGuid());
  m_fAutoDeleteTime = 0.0f;
}

// Asks for the drop boxes near the actor, for the player himself or, when bMine is false, for a
// unit whose caller is the local player. A time limit, a movement check and a list of recent
// requests keep the number of requests down.
void QdActor::PickUpAround(bool bMine, bool bForce, float fRadius, int32_t iMaxCount) {
  const IWorld* pkWorld = IWorld::GetCurrent();
  if (pkWorld == nullptr) return;
  if (!bMine) {
    const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
    Kt::GUID kPlayer;
    const CUnit* pkUnit = GetUnit();
    if (pkRegistry == nullptr || pkUnit == nullptr || !pkRegistry->GetPlayerPilotGuid(kPlayer) ||
        pkUnit->GetCaller() != kPlayer) {
      return;
    }
  }
  const float fNow = pkWorld->GetAccumTime();
  if (fNow - m_fLastPickUpTime < kPickUpInterval) return;
  m_fLastPickUpTime = fNow;
  for (auto kIt = m_kPickUpRequests.begin(); kIt != m_kPickUpRequests.end();) {
    // Old requests are dropped here, so the map does not keep boxes that were left behind.
    kIt = fNow - kIt->second > kPickUpRequestLife ? m_kPickUpRequests.erase(kIt) : std::next(kIt);
  }
  const NiPoint3 kPos = GetPos(false);
  // An actor that has not moved since its last look searches again only when forced.
  if (kPos == m_kLastPickUpPos && !bForce) return;
  m_kLastPickUpPos = kPos;
  ActorServices& kServices = ActorServices::Get();
  if (!kServices.dropBoxesAround || !kServices.pickUpDropBox) return;
  std::vector<Kt::GUID> kBoxes = kServices.dropBoxesAround(kPos, fRadius);
  // A negative maximum becomes 0. The cut comes before the check for recent requests, so boxes
  // skipped below still count towards it.
  if (static_cast<int64_t>(kBoxes.size()) > iMaxCount) kBoxes.resize(static_cast<size_t>(std::max(iMaxCount, 0)));
  for (const Kt::GUID& kBox : kBoxes) {
    const auto kAsked = m_kPickUpRequests.find(kBox);
    if (kAsked != m_kPickUpRequests.end()) {
      // A box asked for at 10.0 is passed over at 10.5 and asked for again from 11.0 on.
      if (fNow - kAsked->second < kPickUpRequestLife) continue;
      m_kPickUpRequests.erase(kAsked);
    }
    kServices.pickUpDropBox(kBox, GetPilotGuid());
    m_kPickUpRequests[kBox] = fNow;
  }
}

// The order of the tests matters: a missing pilot, the two abilities, unfinished loading and
// distance rule out even the shadow, and only then do hiding and enmity towards the local player
// count.
QdActor::EDrawing QdActor::GetDrawing() const {
  const QdPilot* pkPilot = GetQdPilot();
  if (pkPilot == nullptr || GetAbil(1002) != 0 || GetAbil(1003) != 0 || !m_bLoadingDone) return DRAW_NOTHING;
  // Levels 3 and 4 are the far or off-screen ones; actors exempt from camera culling are drawn
  // regardless.
  if (m_iUpdateLevel >= 3 && !IsIgnoreCameraCulling()) return DRAW_NOTHING;
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  const IActionActor* pkPlayer = pkRegistry != nullptr ? pkRegistry->GetPlayerActor() : nullptr;
  const bool bEnemy = pkPlayer != nullptr && IsEnemy(pkPlayer);
  // A hidden friend still shows where it stands.
  if (m_bHide || m_bBlinkHidden) return bEnemy ? DRAW_NOTHING : DRAW_SHADOWS;
  // An enemy in stealth is not drawn at all, while a friend in stealth is drawn in full.
  return bEnemy && m_bHalfAlpha ? DRAW_NOTHING : DRAW_ALL;
}

bool QdActor::IsDrawable() const { return GetDrawing() == DRAW_ALL; }

void QdActor::Draw(NiRenderer*, NiCullingProcess*) {
  if (!IsDrawable()) {
    const auto& kShadows = ActorServices::Get().drawCircleShadows;
    if (kShadows && GetDrawing() == DRAW_SHADOWS) kShadows(this);
    return;
  }
  UpdateShake();
  // The base object is shown only from here to the end of Draw, where it is hidden again.
  QdIWorldObject::SetHide(false);
  // Never culled by the camera: drawn out to the fog for this drawing only.
  IWorld* pkWorld = IsIgnoreCameraCulling() ? IWorld::GetCurrent() : nullptr;
  NiCamera* pkCamera = pkWorld != nullptr ? pkWorld->GetCamera() : nullptr;
  // The world's camera serves other drawing too, so its frustum is saved here and put back after
  // this actor is drawn.
  const NiViewFrustum kSaved = pkCamera != nullptr ? pkCamera->GetViewFrustum() : NiViewFrustum();
  if (pkCamera != nullptr) {
    float fFar = kUnculledFar;
    pkWorld->GetFogDistance(fFar);
    NiViewFrustum kWide = kSaved;
    kWide.m_fFar = fFar;
    pkCamera->SetViewFrustum(kWide);
  }
  ActorServices& kServices = ActorServices::Get();
  if (kServices.drawActor) kServices.drawActor(this);
  const CUnit* pkUnit = GetUnit();
  if (kServices.culledActorsStopAnimating && kServices.culledActorsStopAnimating() && m_bLoadingDone &&
      pkUnit != nullptr && pkUnit->UnitType() != UT_PLAYER) {
    // Updated only for units other than players, and only while the service says culled actors
    // stop animating; an actor under the player's control stays drawable even when out of sight.
    m_bDrawable = IsVisibleSinceUpdate() || IsUnderMyControl();
  }
  if (pkCamera != nullptr) pkCamera->SetViewFrustum(kSaved);
  QdIWorldObject::SetHide(true);
}

// Death Snatch: the parameters of a cast, its skill actors and the hand
// states.
#include <string>

#include "base/text/TextConvert.h"
#include "client/script/skill/DeathSnatch.h"
#include "client/script/skill/SkillParams.h"
#include "client/script/skill/SkillServices.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/actions/QdAction.h"

namespace deathsnatch {

namespace {

constexpr const char* kHandAction = "a_Death Snatch_Hand_Move";
constexpr const char* kErrorCaption = "Death Snatch Script Error";
constexpr int32_t kHandObjectGroup = 6;
// The flight takes this long whatever the range, so a longer range means a faster hand.
constexpr float kFlightSeconds = 0.1f;
constexpr float kReturnSeconds = 0.05f;

// Actors are looked up by GUID each time and no pointer is kept between updates. A hand or target
// that was removed therefore comes back as null, which the callers test for.
IActionActor* WorldActor(const Kt::GUID& guid) {
  IActionWorld* world = IActionWorld::GetCurrentActionWorld();
  return world != nullptr && !guid.IsNull() ? world->FindActor(guid) : nullptr;
}

NiPoint3 Point(const QdAction* action, int32_t index) {
  return action != nullptr ? action->GetParamAsPoint(index) : NiPoint3(0.0f, 0.0f, 0.0f);
}

void SetPoint(QdAction* action, int32_t index, const NiPoint3& point) {
  if (action != nullptr) action->SetParamAsPoint(index, point);
}

// A nil hand stands at the zero point.
NiPoint3 PosOf(const IActionActor* hand) { return hand != nullptr ? hand->GetPos() : NiPoint3(0.0f, 0.0f, 0.0f); }

// The number of listed skill actors, kept within what a cast may hold.
int32_t ListedHands(const QdAction* action) {
  const int32_t count = GetInt(action, SKILL_ACTOR_COUNT);
  // Scripts can write any number into the count, so it is held between 0 and 32 here: -1 gives 0
  // and 50 gives 32.
  return count < 0 ? 0 : (count > kMaxHands ? kMaxHands : count);
}

}  // namespace

int32_t GetInt(const QdAction* action, int32_t index) { return action != nullptr ? action->GetParamInt(index) : 0; }

void SetInt(QdAction* action, int32_t index, int32_t value) {
  if (action != nullptr) action->SetParamInt(index, value);
}

float GetFloat(const QdAction* action, int32_t index) {
  return action != nullptr ? action->GetParamFloat(index) : 0.0f;
}

void SetFloat(QdAction* action, int32_t index, float value) {
  if (action != nullptr) action->SetParamFloat(index, value);
}

bool GetFlag(const QdAction* action, int32_t index) { return GetInt(action, index) == 1; }

void SetFlag(QdAction* action, int32_t index, bool value) { SetInt(action, index, value ? 1 : 0); }

Kt::GUID GetGuid(const QdAction* action, int32_t index) {
  const std::string text = action != nullptr ? action->GetParam(index) : std::string();
  // Empty text and the word "null" both mean "no actor" and are not passed to the parser.
  return text.empty() || text == "null" ? Kt::GUID() : Kt::GUID(text);
}

void SetGuid(QdAction* action, int32_t index, const Kt::GUID& guid) {
  if (action != nullptr) action->SetParam(index, MB(guid.str()).c_str());
}

void AddSkillActorGuid(QdAction* action, const Kt::GUID& guid) {
  const int32_t count = GetInt(action, SKILL_ACTOR_COUNT);
  // A full list drops the GUID without a word, so AddSkillActor tests for room before it creates a
  // hand.
  if (action == nullptr || count < 0 || count >= kMaxHands) return;
  SetGuid(action, SKILL_ACTOR_GUID + count, guid);
  SetInt(action, SKILL_ACTOR_COUNT, count + 1);
}

// Checks the index against the limit of 32, not against the current count; loops go by the count
// themselves.
Kt::GUID GetSkillActorGuid(const QdAction* action, int32_t index) {
  if (index < 0 || index >= kMaxHands) return Kt::GUID();
  return GetGuid(action, SKILL_ACTOR_GUID + index);
}

NiPoint3 GetHandInitialPosition(IActionActor* caster) {
  return caster != nullptr ? caster->GetNodeWorldPos("char_root") : NiPoint3(0.0f, 0.0f, 0.0f);
}

// A nil caster's hand starts at the zero point.
void AddSkillActor(IActionActor* caster, QdAction* action, int32_t) {
  if (action == nullptr || IActionWorld::GetCurrentActionWorld() == nullptr) return;
  // Tested before anything is created, since a hand that finds no place in the list could not be
  // found or deleted later.
  if (GetInt(action, SKILL_ACTOR_COUNT) >= kMaxHands) return;
  Kt::GUID guid;
  guid.Generate();
  // Listed before the actor exists, and it stays listed if creation fails. The later hands keep
  // their index and thus their own place in the fan, and GetSkillActor gives null for the failed
  // one.
  AddSkillActorGuid(action, guid);
  const NiPoint3 start = GetHandInitialPosition(caster);
  SkillServices& services = SkillServices::Get();
  IActionActor* hand = services.newPilot ? services.newPilot(guid, GetInt(action, HAND_CLASS_NO)) : nullptr;
  if (hand == nullptr) {
    if (services.messageBox) services.messageBox(kErrorCaption, "Create Skill Actor Failed.");
    return;
  }
  if (services.addObjectToWorld) services.addObjectToWorld(guid, hand, start, kHandObjectGroup);
}

// Adds to the list and does not restart it, so a second call for the same action makes further
// hands up to the limit.
void CreateAllSkillActor(IActionActor* caster, QdAction* action) {
  const int32_t count = GetInt(action, HAND_COUNT);
  for (int32_t i = 0; i < count && i < kMaxHands; ++i) AddSkillActor(caster, action, i);
}

void InitSkillActorAction(IActionActor* caster, QdAction* action, IActionActor* hand) {
  // Without a hand there is no hand action to set.
  if (hand == nullptr) return;
  QdAction* handAction = hand->ReserveTransitAction(kHandAction, 0);
  const std::string texture = skilllib::Text(action, "TRAIL_TEXTURE");
  if (!texture.empty()) {
    hand->StartBodyTrail(texture, skilllib::Int(action, "TRAIL_TOTAL_TIME"), skilllib::Int(action, "TRAIL_BRIGHT_TIME"));
  }
  // The hand gets the GUID and not a pointer, so a caster that leaves the world during the cast is
  // noticed at the next lookup.
  SetGuid(handAction, PARENT_ACTOR_GUID, caster != nullptr ? caster->GetPilotGuid() : Kt::GUID());
  // Set only for the player's own caster, so the casts of others do not shake this player's camera
  // when a hand returns.
  if (caster != nullptr && caster->IsMyActor()) SetFlag(handAction, SHAKE_CAMERA, true);
  // StartLoadingState reads this flag once, so it has to be in place before the hand begins to
  // load.
  SetFlag(handAction, HIDE_CREATION, GetFlag(action, HIDE_HAND_CREATION));
}

void InitAllSkillActorAction(IActionActor* caster, QdAction* action) {
  const int32_t count = ListedHands(action);
  for (int32_t i = 0; i < count; ++i) InitSkillActorAction(caster, action, GetSkillActor(action, i));
}

IActionActor* GetSkillActor(QdAction* action, int32_t index) { return WorldActor(GetSkillActorGuid(action, index)); }

QdAction* GetSkillActorAction(QdAction* action, int32_t index) {
  IActionActor* hand = GetSkillActor(action, index);
  return hand != nullptr ? hand->GetAction() : nullptr;
}

void DeleteSkillActor(const Kt::GUID& guid) {
  IActionWorld* world = IActionWorld::GetCurrentActionWorld();
  if (world != nullptr) world->RemoveObjectOnNextUpdate(guid);
}

// The count and the GUIDs stay in the action; once the actors are gone, lookups through them give
// null.
void DeleteAllSkillActor(QdAction* action) {
  const int32_t count = ListedHands(action);
  for (int32_t i = 0; i < count; ++i) DeleteSkillActor(GetSkillActorGuid(action, i));
}

// Only leaves a request, which replaces one that is still waiting. The hand turns round when
// UpdateNextState next runs on its action.
void SetSkillActorFlyingToStart(QdAction* action, int32_t index) {
  if (QdAction* handAction = GetSkillActorAction(action, index)) SetInt(handAction, HAND_NEXT_STATE, FLYING_BACK);
}

void SetAllSkillActorFlyingToStart(QdAction* action) {
  const int32_t count = ListedHands(action);
  for (int32_t i = 0; i < count; ++i) SetSkillActorFlyingToStart(action, i);
}

bool IsSkillActorReachedTarget(QdAction* action, int32_t index) {
  const QdAction* handAction = GetSkillActorAction(action, index);
  // Any state but FLYING counts as reached, and so does a hand that is gone, so a deleted hand
  // cannot hold up the cast. With no hands listed, the test over all of them is true as well.
  return handAction == nullptr || GetInt(handAction, HAND_STATE) != FLYING;
}

bool IsAllSkillActorReachedTarget(QdAction* action) {
  const int32_t count = ListedHands(action);
  for (int32_t i = 0; i < count; ++i) {
    if (!IsSkillActorReachedTarget(action, i)) return false;
  }
  return true;
}

void StartLoadingState(IActionActor* hand, QdAction* handAction) {
  SetInt(handAction, HAND_STATE, LOADING);
  SetInt(handAction, HAND_NEXT_STATE, LOADING);
  if (hand != nullptr && GetFlag(handAction, HIDE_CREATION)) {
    hand->SetHide(true);
    hand->SetHideShadow(true);
  }
}

void StartFlyingToTargetState(IActionActor* hand, QdAction* handAction) {
  SetInt(handAction, HAND_NEXT_STATE, FLYING);
  if (hand == nullptr) return;
  // Shown again in any case, which undoes the hiding that StartLoadingState may have done.
  hand->SetHide(false);
  hand->SetHideShadow(false);
}

void Finish(QdAction* handAction) { SetInt(handAction, HAND_STATE, FINISHED); }

bool UpdateCurrentState(IActionActor* hand, QdAction* handAction, float time) {
  switch (GetInt(handAction, HAND_STATE)) {
    case LOADING: return UpdateLoadingPosition(hand, handAction);
    case FLYING: UpdateFlyingPosition(hand, handAction, time); return true;
    case ATTACHED: AttachedPosition(hand, handAction); return true;
    case FLYING_BACK: UpdateFlyingBackPosition(hand, handAction, time); return true;
    case FINISHED: return false;
    // Covers BACK, where the hand stays in place and its action goes on until something finishes
    // it.
    default: return true;
  }
}

// Runs the entry step of the new state first and stores the state after it. The request is then
// reset to -1 without a second look, so an entry step must not ask for another state: that request
// would be lost.
void UpdateNextState(IActionActor* hand, QdAction* handAction, float time) {
  const int32_t next = GetInt(handAction, HAND_NEXT_STATE);
  if (next == FLYING) FlyToTarget(hand, handAction, time);
  if (next == ATTACHED && hand != nullptr) hand->PlayNext();
  if (next == FLYING_BACK) FlyBackToStart(hand, handAction, time);
  if (next != -1) SetInt(handAction, HAND_STATE, next);
  SetInt(handAction, HAND_NEXT_STATE, -1);
}

bool UpdateLoadingPosition(IActionActor* hand, QdAction* handAction) {
  IActionActor* parent = WorldActor(GetGuid(handAction, PARENT_ACTOR_GUID));
  // Without its parent a waiting hand has nothing to follow, so it ends itself.
  if (parent == nullptr) {
    Finish(handAction);
    return false;
  }
  if (hand == nullptr) return true;
  hand->SetTranslate(parent->GetNodeWorldPos("char_root") + NiPoint3(0.0f, 0.0f, 10.0f), false);
  if (SkillServices::Get().turnLikeRoot) SkillServices::Get().turnLikeRoot(hand, parent);
  return true;
}

// The start is where the hand is now, beside the caster it has followed while loading, and not
// where it was created.
void FlyToTarget(IActionActor* hand, QdAction* handAction, float time) {
  SetPoint(handAction, FLY_START_POS, PosOf(hand));
  SetFloat(handAction, FLY_START_TIME, time);
  if (hand != nullptr) hand->PlayNext();
}

void UpdateFlyingPosition(IActionActor* hand, QdAction* handAction, float time) {
  const NiPoint3 start = Point(handAction, FLY_START_POS);
  const NiPoint3 direction = Point(handAction, FLY_DIRECTION);
  const float range = static_cast<float>(GetInt(handAction, SKILL_RANGE));
  const float length = (direction * range).Length();
  float ratio = (time - GetFloat(handAction, FLY_START_TIME)) / kFlightSeconds;
  if (ratio > 1.0f) {
    ratio = 1.0f;
    // A call back that is already waiting goes first; writing ATTACHED over it would leave the
    // hand out there.
    if (GetInt(handAction, HAND_NEXT_STATE) != FLYING_BACK) SetInt(handAction, HAND_NEXT_STATE, ATTACHED);
    if (hand != nullptr) hand->EndBodyTrail();
  }
  // Has to be stored before the move, as the target search sweeps from this point to the new
  // position.
  SetPoint(handAction, PREV_ACTOR_POS, PosOf(hand));
  if (hand != nullptr) hand->SetTranslate(start + direction * (length * ratio), false);
}

void AttachedPosition(IActionActor* hand, QdAction* handAction) {
  const IActionActor* target = WorldActor(GetGuid(handAction, FIRST_TARGET_GUID));
  // Repeated on every update, so the hand goes along with a moving target and stays where it is
  // once the target is gone.
  if (hand != nullptr && target != nullptr) hand->SetTranslate(target->GetPos(), false);
}

void FlyBackToStart(IActionActor* hand, QdAction* handAction, float time) {
  // Slot 2 is started only if the action is not in it yet, so its animation does not begin anew.
  if (handAction != nullptr && handAction->GetCurrentSlot() != 2 && handAction->SetSlot(2) && hand != nullptr) {
    hand->PlayCurrentSlot(false);
  }
  // Read before FLY_START_POS is overwritten below. The old start becomes the goal of the way
  // back, so the hand returns to where it was launched even if the caster has moved.
  const NiPoint3 origin = Point(handAction, FLY_START_POS);
  SetFloat(handAction, FLY_START_TIME, time);
  SetPoint(handAction, FLY_START_POS, PosOf(hand));
  SetPoint(handAction, FLY_TARGET_POS, origin);
}

void UpdateFlyingBackPosition(IActionActor* hand, QdAction* handAction, float time) {
  const NiPoint3 start = Point(handAction, FLY_START_POS);
  NiPoint3 direction = Point(handAction, FLY_TARGET_POS) - start;
  // The length is taken before Unitize shortens the vector. A hand 300 units away has covered 150
  // of them after 0.025 seconds.
  const float length = direction.Length();
  direction.Unitize();
  float ratio = (time - GetFloat(handAction, FLY_START_TIME)) / kReturnSeconds;
  if (ratio > 1.0f) {
    ratio = 1.0f;
    UpdateFlyingBackFinished(handAction);
  }
  if (hand != nullptr) hand->SetTranslate(start + direction * (length * ratio), false);
}

// When UpdateNextState takes up BACK, the flight back is no longer updated, so the camera shakes
// at the end of the flight and not on each later update.
void UpdateFlyingBackFinished(QdAction* handAction) {
  SetInt(handAction, HAND_NEXT_STATE, BACK);
  if (GetFlag(handAction, SHAKE_CAMERA) && SkillServices::Get().quakeCamera) {
    SkillServices::Get().quakeCamera(0.2f, 7.0f, 3, 1.0f, 1);
  }
}

}  // namespace deathsnatch

/*
 * Turns script requests about an actor's direction, facing and rotation into calls on the QdActor
 * or on nodes of its model. Directions travel as small bit values, which scripts pass as plain
 * integers and Bits narrows to a byte. Rotations are read either from the actor itself or from a
 * named node below it, and come back as quaternions or unit axis vectors. The fallback differs
 * between these readers, so a caller has to know which one it is using.
 */
#include "client/script/actor/lwActorFacingMethods.h"

#include <algorithm>
#include <cstdint>

#include "client/actor/QdActor.h"
#include "client/actor/QdActorMonster.h"
#include "client/script/LuaClass.h"
#include "client/script/actor/ActorScriptSupport.h"
#include "client/script/lwPoint3.h"
#include "client/script/lwQuaternion.h"
#include "client/world/QdWorld.h"
#include "engine/system/NiFixedString.h"
#include "rules/units/CUnit.h"

namespace lwActorFacingMethods {

using actorscript::AskActor;
using actorscript::FullActorOf;
using actorscript::MainModelNode;
using actorscript::TellActor;

// One bit per direction, so that values can be combined in a byte: left with front, for example,
// is 1 | 4 = 5.
constexpr uint8_t kLeft = 1;
constexpr uint8_t kRight = 2;
constexpr uint8_t kFront = 4;
constexpr uint8_t kBack = 8;

// Drops everything above the low 8 bits: 257 becomes 1 and -1 becomes 255, which sets every bit.
uint8_t Bits(int32_t value) { return static_cast<uint8_t>(value); }

void SetDirection(const lwActor& self, int32_t direction) {
  TellActor(self, [direction](QdActor& a) { a.SetDirection(Bits(direction)); });
}

int32_t GetLastDirection(const lwActor& self) {
  return AskActor(self, int32_t{0}, [](QdActor& a) { return a.GetLastDirection(); });
}

lwPoint3 GetDirectionVector(const lwActor& self, int32_t bits) {
  return AskActor(self, lwPoint3(), [bits](QdActor& a) { return lwPoint3(a.GetDirectionVector(Bits(bits))); });
}

bool IsToLeft(const lwActor& self) {
  // The sign of the cross product's z tells the side. With path normal (0, 1, 0), looking along
  // (-1, 0, 0) gives z = 1 and true, while (1, 0, 0) gives z = -1 and false. Looking exactly along
  // the normal gives 0, which counts as not left.
  return AskActor(self, false, [](QdActor& a) { return a.GetPathNormal().Cross(a.GetLookingDir()).z > 0.0f; });
}

void ClearDirectionSlot(const lwActor&, bool) {}

void SetLookingDirection(const lwActor& self, int32_t bits, bool immediate) {
  TellActor(self, [=](QdActor& a) { a.SetLookingDirection(Bits(bits), immediate); });
}

void SeeFront(const lwActor& self, bool back, bool immediate) {
  // Note the sense of the flag: true faces back (8) and false faces front (4), despite the
  // method's name.
  TellActor(self, [=](QdActor& a) { a.SetLookingDirection(back ? kBack : kFront, immediate); });
}

bool LookAt(const lwActor& self, lwPoint3 target, bool immediate, bool alongPath, bool force) {
  return AskActor(self, false, [&](QdActor& a) { return a.LookAt(target(), immediate, alongPath, force); });
}

// Reduces an arbitrary target point to a plain left or right facing.
void LookAtBidirection(const lwActor& self, lwPoint3 target, bool immediate) {
  TellActor(self, [&](QdActor& a) {
    NiPoint3 level = target() - a.GetPos();
    // Height is removed so that a target far above or below is judged by its horizontal offset
    // alone.
    level.z = 0.0f;
    // Whatever is not exactly kLeft becomes kRight. A target that resolves to front (4) therefore
    // turns the actor right.
    a.SetLookingDirection(a.GetDirFromMovingVector(level) == kLeft ? kLeft : kRight, immediate);
  });
}

void LockBidirection(const lwActor& self, bool on) {
  TellActor(self, [on](QdActor& a) { a.SetLockBidirection(on); });
}

bool IsLockBidirection(const lwActor& self) {
  return AskActor(self, false, [](QdActor& a) { return a.IsLockBidirection(); });
}

// The world names no unit types that face freely yet: every unit locks.
// Back to the map's rule for the unit's kind.
void RestoreLockBidirection(const lwActor& self) {
  const CUnit* unit = actorscript::UnitOf(self);
  const QdWorld* world = QdWorld::GetWorld();
  QdActor* actor = FullActorOf(self);
  // The rule needs all three: the unit for its type, the world for the map settings, and the actor
  // to receive the result. If one is missing, the present lock stays.
  if (unit == nullptr || world == nullptr || actor == nullptr) return;
  // Free direction and lock are opposites, hence the negation: a type that may face freely gets
  // its lock switched off.
  actor->SetLockBidirection(!world->GetFileSettings().IsFreeDirection(unit->UnitType()));
}

void Concil(const lwActor& self, bool enable) {
  TellActor(self, [enable](QdActor& a) { a.SetConcil(enable); });
}

// Only monsters turn toward their target by themselves.
void SetLookTarget(const lwActor& self, bool on) {
  actorscript::TellActor<QdActorMonster>(self, [on](QdActorMonster& monster) { monster.SetLookAtTarget(on); });
}

void SeeLadder(const lwActor& self) {
  actorscript::TellActor(self, [](QdActor& a) { a.SeeLadder(); });
}

// True here says only that there was an actor to rotate. SetRotation below differs: it returns the
// actor's own verdict.
bool SetRotationQuat(const lwActor& self, lwQuaternion rotation) {
  return AskActor(self, false, [&](QdActor& a) {
    a.SetRotate(rotation(), false);
    return true;
  });
}

bool SetRotation(const lwActor& self, float angle, lwPoint3 axis) {
  return AskActor(self, false, [&](QdActor& a) { return a.SetRotation(angle, axis(), false); });
}

lwQuaternion GetRotateQuaternion(const lwActor& self) {
  QdActor* actor = FullActorOf(self);
  // Without an actor the result is the identity rotation, w = 1 first, so a script can apply it
  // and nothing turns.
  if (actor == nullptr) return lwQuaternion(NiQuaternion(1.0f, 0.0f, 0.0f, 0.0f));
  NiQuaternion rotation;
  rotation.FromRotation(actor->GetRotate());
  return lwQuaternion(rotation);
}

// Searches the tree under the actor's NIF root by name; null covers an absent root, a null name
// and a name not found.
NiAVObject* ModelNode(QdActor& actor, const char* name) {
  NiAVObject* root = actor.GetNIFRoot();
  return root != nullptr && name != nullptr ? root->FindByName(NiFixedString(name)) : nullptr;
}

lwQuaternion GetNodeWorldRotate(const lwActor& self, const char* name) {
  // Four zeros are not a valid rotation, so a script can recognise a missing node. It must make
  // that test before using the result, unlike with GetRotateQuaternion.
  const NiQuaternion none(0.0f, 0.0f, 0.0f, 0.0f);
  QdActor* actor = FullActorOf(self);
  NiAVObject* node = actor != nullptr ? MainModelNode(*actor, name) : nullptr;
  if (node == nullptr) return lwQuaternion(none);
  NiQuaternion rotation;
  rotation.FromRotation(node->GetWorldRotate());
  return lwQuaternion(rotation);
}

// Returns one row of the node's rotation matrix as a unit vector, taken from the world rotation or
// from the one relative to the parent.
lwPoint3 GetNodeRotateAxis(const lwActor& self, const char* name, int32_t axis, bool world) {
  QdActor* actor = FullActorOf(self);
  NiAVObject* node = actor != nullptr ? ModelNode(*actor, name) : nullptr;
  if (node == nullptr) return lwPoint3();
  const NiMatrix3& rotation = world ? node->GetWorldRotate() : node->GetRotate();
  // Clamping keeps the row index valid: -3 reads row 0 and 5 reads row 2. It has to happen before
  // the cast, while negative numbers are still negative.
  NiPoint3 row = rotation.GetRow(static_cast<uint32_t>(std::clamp(axis, 0, 2)));
  // Normalises a copy; the node's own matrix is left untouched.
  row.Unitize();
  return lwPoint3(row);
}

void RestoreTwistedActor(const lwActor& self) {
  TellActor(self, [](QdActor& a) {
    // Resets the model root's local rotation directly instead of going through the actor's
    // SetRotate. An actor whose model is not loaded is skipped.
    if (NiAVObject* root = a.GetNIFRoot()) root->SetRotate(NiMatrix3::IDENTITY);
  });
}

void RegisterMethods(lua_State* L) {
  using lua_tinker::AddRawMethod;
  using lua_tinker::FreeMethod;
// Lua sees exactly these function names. The helpers Bits and ModelNode have no line below and
// stay native.
#define VAELORN_ACTOR_FACING_METHOD(name) AddRawMethod<lwActor>(L, #name, &FreeMethod<&name>::Call)
  VAELORN_ACTOR_FACING_METHOD(SetDirection);
  VAELORN_ACTOR_FACING_METHOD(GetLastDirection);
  VAELORN_ACTOR_FACING_METHOD(GetDirectionVector);
  VAELORN_ACTOR_FACING_METHOD(IsToLeft);
  VAELORN_ACTOR_FACING_METHOD(ClearDirectionSlot);
  VAELORN_ACTOR_FACING_METHOD(SetLookingDirection);
  VAELORN_ACTOR_FACING_METHOD(SeeFront);
  VAELORN_ACTOR_FACING_METHOD(LookAt);
  VAELORN_ACTOR_FACING_METHOD(LookAtBidirection);
  VAELORN_ACTOR_FACING_METHOD(LockBidirection);
  VAELORN_ACTOR_FACING_METHOD(IsLockBidirection);
  VAELORN_ACTOR_FACING_METHOD(RestoreLockBidirection);
  VAELORN_ACTOR_FACING_METHOD(Concil);
  VAELORN_ACTOR_FACING_METHOD(SetLookTarget);
  VAELORN_ACTOR_FACING_METHOD(SeeLadder);
  VAELORN_ACTOR_FACING_METHOD(SetRotation);
  VAELORN_ACTOR_FACING_METHOD(SetRotationQuat);
  VAELORN_ACTOR_FACING_METHOD(GetRotateQuaternion);
  VAELORN_ACTOR_FACING_METHOD(GetNodeWorldRotate);
  VAELORN_ACTOR_FACING_METHOD(GetNodeRotateAxis);
  VAELORN_ACTOR_FACING_METHOD(RestoreTwistedActor);
#undef VAELORN_ACTOR_FACING_METHOD
}

}  // namespace lwActorFacingMethods

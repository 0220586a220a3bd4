/*
 * Binds placement, physics and attachment calls on an actor into the script class "Actor". Calls
 * resolve the script value to a QdActor through TellActor, AskActor or FullActorOf, and a value
 * over no actor leaves commands without effect and gives queries a fixed fallback. The node
 * methods share FindBelow, which searches by name under the actor. RegisterMethods is what makes
 * the functions reachable from Lua, so a function without a row there stays unknown to scripts.
 */
#include "client/script/actor/lwActorPlaceMethods.h"

#include <cstdint>
#include <vector>

#include "client/actor/QdActor.h"
#include "client/script/LuaClass.h"
#include "client/script/actor/ActorScriptSupport.h"
#include "client/script/feature/lwTrigger.h"
#include "client/script/lwPoint3.h"
#include "client/world/QdTrigger.h"
#include "client/world/objects/IWorld.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/system/NiFixedString.h"

namespace lwActorPlaceMethods {

using actorscript::AskActor;
using actorscript::FullActorOf;
using actorscript::TellActor;

// World object group that DetachFromObject hands actors to once they leave a node.
constexpr int32_t kDetachedActorGroup = 1;

// A null name ends the search with null before a NiFixedString is built from it. Callers treat
// that like a name that was not found.
NiAVObject* FindBelow(QdActor& actor, const char* name) {
  return name != nullptr ? actor.FindByName(NiFixedString(name)) : nullptr;
}

void SetWorldTranslate(const lwActor& self, lwPoint3 position) {
  actorscript::TellActor(self, [&](QdActor& a) { a.SetWorldTranslate(position()); });
}

// The source is resolved before self is touched, so an empty `other` leaves self exactly as it
// was.
void SetClonePos(const lwActor& self, lwActor other) {
  QdActor* source = FullActorOf(other);
  if (source == nullptr) return;
  TellActor(self, [source](QdActor& a) {
    NiQuaternion rotation;
    // SetRotate is given a quaternion here, so the source's rotation is converted first.
    rotation.FromRotation(source->GetRotate());
    a.SetRotate(rotation, false);
    a.SetPosition(source->GetTranslate());
  });
}

// Straight-line distance: (3,0,0) and (0,4,0) differ by (3,-4,0), which gives 5. The answer is
// also 0 when either value has no actor, so 0 alone does not prove that two actors meet.
float GetDistance(const lwActor& self, lwActor other) {
  const QdActor* actor = FullActorOf(self);
  const QdActor* to = FullActorOf(other);
  return actor != nullptr && to != nullptr ? (actor->GetTranslate() - to->GetTranslate()).Length() : 0.0f;
}

int32_t GetHitObjectABVIndex(const lwActor& self) {
  return AskActor(self, int32_t{0}, [](QdActor& a) { return a.GetHitObjectABVIndex(); });
}

void InitPhysical(const lwActor& self, bool controllerDrives) {
  TellActor(self, [controllerDrives](QdActor& a) { a.InitPhysical(controllerDrives); });
}

// The scene the actor's bodies live in steps its links: the nodes push
// into physics, or physics pulls into the nodes.
void UpdatePhysicalSrc(const lwActor& self, float time, bool force) {
  TellActor(self, [time, force](QdActor& a) {
    // The call names no actor, so it goes to the scene as a whole. An actor whose physics has no
    // scene is skipped.
    if (NiPhysXScene* scene = a.GetPhysics().GetPhysXScene()) scene->ApplySources(time, force);
  });
}
// Counterpart of UpdatePhysicalSrc: results flow from physics back to the nodes, so it belongs
// after the simulation step and the source update before it.
void UpdatePhysicalDest(const lwActor& self, float time, bool force) {
  TellActor(self, [time, force](QdActor& a) {
    if (NiPhysXScene* scene = a.GetPhysics().GetPhysXScene()) scene->ApplyDestinations(time, force);
  });
}
// Does nothing, yet is registered, so scripts calling it find a function rather than nil.
void PhysXSync(const lwActor&) {}

void ReleasePhysX(const lwActor& self) {
  TellActor(self, [](QdActor& a) { a.ReleasePhysX(); });
}

void ReleaseABVShapes(const lwActor& self) {
  TellActor(self, [](QdActor& a) { a.ReleaseABVShapes(); });
}

void SetUpdatePhysXFrameTime(const lwActor& self, float time) {
  // Only stores the value; no physics step runs here.
  TellActor(self, [time](QdActor& a) { a.GetPhysics().fUpdateFrameTime = time; });
}

// A trigger moves with its physics source: the actor entering it is carried
// by the source's last step.
bool ApplyMovingObject_OnEnter(const lwActor& self, lwTrigger trigger) {
  const QdTrigger* moving = trigger.Get();
  if (moving == nullptr) return false;
  return AskActor(self, false, [moving](QdActor& a) { return a.ApplyMovingObject_OnEnter(moving->GetPhysXSource()); });
}
// Reports only whether both actor and trigger exist. The trigger's physics source is handed over
// in OnEnter, and neither this nor OnLeave changes the actor.
bool ApplyMovingObject_OnUpdate(const lwActor& self, lwTrigger trigger) {
  return FullActorOf(self) != nullptr && !trigger.IsNil();
}
bool ApplyMovingObject_OnLeave(const lwActor& self, lwTrigger trigger) {
  return FullActorOf(self) != nullptr && !trigger.IsNil();
}
bool IsOnRidingObject(const lwActor& self) {
  return AskActor(self, false, [](QdActor& a) { return a.IsOnRidingObject(); });
}

// Self owns the node and `other` is hung under it. A missing node, or a found object that is no
// NiNode, leaves `other` where it was.
void AttachToObject(const lwActor& self, lwActor other, const char* node) {
  QdActor* child = FullActorOf(other);
  if (child == nullptr) return;
  TellActor(self, [&](QdActor& a) {
    if (auto* parent = NiDynamicCast<NiNode>(FindBelow(a, node))) parent->AttachChild(child, true);
  });
}

void DetachFromObject(const lwActor& self, const char* node) {
  IWorld* world = IWorld::GetCurrent();
  if (world == nullptr) return;
  TellActor(self, [&](QdActor& a) {
    auto* parent = NiDynamicCast<NiNode>(FindBelow(a, node));
    if (parent == nullptr) return;
    // Gathered before any move, because regrouping a child can change the array being walked.
    // Slots holding actor, empty, mesh, actor yield the two actors; the mesh stays under the node.
    std::vector<QdActor*> children;
    for (uint32_t i = 0; i < parent->GetArrayCount(); ++i) {
      if (auto* child = dynamic_cast<QdActor*>(parent->GetAt(i))) children.push_back(child);
    }
    for (QdActor* child : children) world->AttachToObjectGroup(child, kDetachedActorGroup);
  });
}

// Only the actor's link goes: its former parent still lists it.
void DetachFromParent(const lwActor& self) {
  TellActor(self, [](QdActor& a) { a.ClearParentLink(); });
}

// Here the name is that of the object to remove, not of the node it hangs from as in
// AttachToObject and DetachFromObject.
void DetachChild(const lwActor& self, const char* node) {
  TellActor(self, [node](QdActor& a) {
    NiAVObject* child = FindBelow(a, node);
    NiNode* parent = child != nullptr ? child->GetParent() : nullptr;
    if (parent == nullptr) return;
    // The smart pointer keeps the child alive after its parent lets go, so ReleaseAttached still
    // has a valid object.
    NiPointer<NiAVObject> held = parent->DetachChild(child);
    QdIWorldObject::ReleaseAttached(held, true);
    parent->UpdateProperties();
  });
}

lwPoint3 CheckCollWithCamera(const lwActor& self) {
  return AskActor(self, lwPoint3(), [](QdActor& a) {
    float fU = 0.0f;
    float fV = 0.0f;
    // A hit at 0.25, 0.5 returns (0.25, 0.5, 0) and a miss returns -1 in all three parts, so z
    // separates them. No actor gives the default point instead.
    return a.CheckCollWithCamera(fU, fV) ? lwPoint3(NiPoint3(fU, fV, 0.0f)) : lwPoint3(NiPoint3(-1.0f, -1.0f, -1.0f));
  });
}

void RegisterMethods(lua_State* L) {
  using lua_tinker::AddRawMethod;
  using lua_tinker::FreeMethod;
// The name is used both as Lua string and as function address, so renaming a C++ function also
// renames the script method.
#define VAELORN_ACTOR_PLACE_METHOD(name) AddRawMethod<lwActor>(L, #name, &FreeMethod<&name>::Call)
  VAELORN_ACTOR_PLACE_METHOD(SetWorldTranslate);
  VAELORN_ACTOR_PLACE_METHOD(SetClonePos);
  VAELORN_ACTOR_PLACE_METHOD(GetDistance);
  VAELORN_ACTOR_PLACE_METHOD(GetHitObjectABVIndex);
  VAELORN_ACTOR_PLACE_METHOD(InitPhysical);
  VAELORN_ACTOR_PLACE_METHOD(UpdatePhysicalSrc);
  VAELORN_ACTOR_PLACE_METHOD(UpdatePhysicalDest);
  VAELORN_ACTOR_PLACE_METHOD(PhysXSync);
  VAELORN_ACTOR_PLACE_METHOD(ReleasePhysX);
  VAELORN_ACTOR_PLACE_METHOD(ReleaseABVShapes);
  VAELORN_ACTOR_PLACE_METHOD(SetUpdatePhysXFrameTime);
  VAELORN_ACTOR_PLACE_METHOD(ApplyMovingObject_OnEnter);
  VAELORN_ACTOR_PLACE_METHOD(ApplyMovingObject_OnUpdate);
  VAELORN_ACTOR_PLACE_METHOD(ApplyMovingObject_OnLeave);
  VAELORN_ACTOR_PLACE_METHOD(AttachToObject);
  VAELORN_ACTOR_PLACE_METHOD(DetachFromObject);
  VAELORN_ACTOR_PLACE_METHOD(DetachFromParent);
  VAELORN_ACTOR_PLACE_METHOD(DetachChild);
  VAELORN_ACTOR_PLACE_METHOD(IsOnRidingObject);
  VAELORN_ACTOR_PLACE_METHOD(CheckCollWithCamera);
#undef VAELORN_ACTOR_PLACE_METHOD
}

}  // namespace lwActorPlaceMethods

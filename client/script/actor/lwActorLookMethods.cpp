/*
 * Lets scripts change how an actor looks: tint, alpha, single nodes, body parts, head size, model
 * and equipment. Nearly all the work is done by the actor itself; the functions here check
 * arguments, convert them and hand a lambda to TellActor for changes or to AskActor for answers,
 * whose second argument is the answer for a value over no actor. Item positions come in two forms,
 * a bit number or a ready bit value, and the form differs from method to method, so check which
 * one a function takes before passing a position on.
 */
#include "client/script/actor/lwActorLookMethods.h"

#include <cstdint>
#include <string>

#include "client/actor/IActorItemModel.h"
#include "client/actor/QdActor.h"
#include "client/script/LuaClass.h"
#include "client/script/actor/ActorScriptSupport.h"
#include "base/text/TextConvert.h"
#include "engine/system/NiFixedString.h"

namespace lwActorLookMethods {

using actorscript::AskActor;
using actorscript::TellActor;

// Guards the shifts below: shifting a 32-bit value by a negative count or by 32 and more is
// undefined in C++.
bool IsPositionBit(int32_t position) { return position >= 0 && position < 32; }

// A null name gives null just as a failed search would, so callers need a single test and skip the
// change.
NiAVObject* FindNode(QdActor& actor, const char* name) {
  return name != nullptr ? actor.FindByName(NiFixedString(name)) : nullptr;
}

void SetColor(const lwActor& self, float red, float green, float blue) {
  TellActor(self, [=](QdActor& a) {
    NiAVObject* root = a.GetNIFRoot();
    if (root == nullptr) return;
    // Starting from the current tint keeps its alpha, since only red, green and blue are replaced.
    NiColorA tint = root->GetLocalTint();
    tint.r = red;
    tint.g = green;
    tint.b = blue;
    root->SetTintColor(tint);
  });
}

void SetAlpha(const lwActor& self, float alpha) {
  TellActor(self, [alpha](QdActor& a) { a.SetAlpha(alpha); });
}

bool IsAlphaTransitDone(const lwActor& self) {
  return AskActor(self, false, [](QdActor& a) { return a.IsAlphaTransitDone(); });
}

void Blink(const lwActor& self, bool on, int32_t frequency) {
  TellActor(self, [=](QdActor& a) { a.BlinkThis(on, frequency); });
}

void SetNodeScale(const lwActor& self, const char* node, float scale) {
  TellActor(self, [=](QdActor& a) {
    if (NiAVObject* found = FindNode(a, node)) found->SetScale(scale);
  });
}

// Finds the node and sets its cull flag directly, whereas HideNode leaves the whole job to the
// actor and its own HideNode.
void SetNodeHide(const lwActor& self, const char* node, bool hide) {
  TellActor(self, [=](QdActor& a) {
    if (NiAVObject* found = FindNode(a, node)) found->SetAppCulled(hide);
  });
}

void HideNode(const lwActor& self, const char* node, bool hide) {
  TellActor(self, [=](QdActor& a) { a.HideNode(node != nullptr ? node : "", hide); });
}

void SetNodeAlpha(const lwActor& self, const char* node, float alpha) {
  if (node == nullptr) return;
  TellActor(self, [=](QdActor& a) { a.SetNodeAlpha(node, alpha); });
}

void SetNodeAlphaChange(const lwActor& self, const char* node, float start, float end, float seconds) {
  if (node == nullptr) return;
  TellActor(self, [=](QdActor& a) { a.SetNodeAlphaChange(node, start, end, seconds); });
}

// Takes a bit number: position 3 becomes the mask 8. Outside 0..31 nothing is hidden, yet the
// answer is still true when there is an actor and false when there is none.
bool HideParts(const lwActor& self, int32_t position, bool hide) {
  if (!IsPositionBit(position)) return AskActor(self, false, [](QdActor&) { return true; });
  return AskActor(self, false, [=](QdActor& a) { return a.HideLimitParts(1u << position, hide); });
}

// Uses the same bit number as HideParts, so a script can ask about the position it has just
// hidden; outside 0..31 the count is 0.
int32_t GetPartsHideCnt(const lwActor& self, int32_t position) {
  if (!IsPositionBit(position)) return 0;
  return AskActor(self, int32_t{0}, [position](QdActor& a) { return a.GetPartsHideCnt(1u << position); });
}

// Unlike HideParts, the position goes to the actor as given, with no shift and no range check
// here.
void HideEquipItem(const lwActor& self, int32_t position, bool hide) {
  TellActor(self, [=](QdActor& a) { a.HideEquipItem(position, hide); });
}

// The position is taken as the bit value itself.
void SetItemColor(const lwActor& self, int32_t positionValue, int32_t itemNo) {
  TellActor(self, [=](QdActor& a) { a.SetItemColor(positionValue, itemNo, true); });
}

void SetHeadScale(const lwActor& self, float scale) {
  TellActor(self, [scale](QdActor& a) { a.SetHeadScale(scale); });
}

// Reads the actor's head size, the value SetDefaultHeadSize writes through SetHeadSize;
// SetHeadScale goes through a separate actor call.
float GetDefaultHeadSize(const lwActor& self) {
  return AskActor(self, 0.0f, [](QdActor& a) { return a.GetHeadSize(); });
}

void SetDefaultHeadSize(const lwActor& self, float size) {
  TellActor(self, [size](QdActor& a) { a.SetHeadSize(size); });
}

void SetTargetHeadSize(const lwActor& self, float factor, float time) {
  TellActor(self, [=](QdActor& a) { a.SetTargetHeadSize(factor, time); });
}

void SetSpotLightColor(const lwActor& self, int32_t red, int32_t green, int32_t blue) {
  TellActor(self, [=](QdActor& a) { a.SetSpotLightColor(red, green, blue); });
}

void SetUseLOD(const lwActor& self, bool use) {
  TellActor(self, [use](QdActor& a) { a.SetUseLOD(use); });
}

// A null id drops the call, while a null next action is passed on as an empty text.
void Transformation(const lwActor& self, const char* id, const char* nextAction) {
  if (id == nullptr) return;
  TellActor(self, [=](QdActor& a) { a.Transformation(id, nextAction != nullptr ? nextAction : "", 0); });
}

// A transformation with no next action; a null id therefore changes nothing here either.
void UpdateModel(const lwActor& self, const char* id) { Transformation(self, id, nullptr); }

void RestoreTransformation(const lwActor& self, const char* nextAction) {
  TellActor(self, [=](QdActor& a) { a.RestoreTransformation(nextAction != nullptr ? nextAction : ""); });
}

bool IsTransformed(const lwActor& self) {
  return AskActor(self, false, [](QdActor& a) { return a.IsTransformed(); });
}

void ChangeItemModel(const lwActor& self, int32_t positionValue, const char* path) {
  if (path == nullptr) return;
  TellActor(self, [=](QdActor& a) { a.ChangeItemModel(positionValue, path); });
}

void RestoreItemModel(const lwActor& self, int32_t positionValue) {
  TellActor(self, [positionValue](QdActor& a) { a.RestoreItemModel(positionValue); });
}

// Puts the actor's own placement back to zero offset, scale 1 and no rotation; it does not undo
// Transformation, which is RestoreTransformation's job. The spelling is also the name scripts
// call, so correcting it would break them.
void ResetTransfomation(const lwActor& self) {
  TellActor(self, [](QdActor& a) {
    // The explicit NiAVObject:: runs the base class version even if QdActor has its own; SetScale
    // below goes through the usual lookup.
    a.NiAVObject::SetTranslate(NiPoint3::ZERO);
    a.SetScale(1.0f);
    a.NiAVObject::SetRotate(NiMatrix3::IDENTITY);
  });
}

void EquipAllItem(const lwActor& self) {
  TellActor(self, [](QdActor& a) { a.EquipAllItem(); });
}

// False means either that there is no actor or that AddEquipItem refused.
bool EquipItem(const lwActor& self, int32_t itemNo, bool setToDefault) {
  return AskActor(self, false,
                  [=](QdActor& a) { return a.AddEquipItem(itemNo, setToDefault, QdActor::LOAD_SCRIPT); });
}

// The position is a bit number here; outside 0..31 nothing changes.
void SetDefaultItem(const lwActor& self, int32_t position, int32_t itemNo) {
  if (!IsPositionBit(position)) return;
  // Position 4 becomes the bit value 16, so a script that sets position 4 here must pass 16 to
  // GetDefaultItem to ask about the same place.
  TellActor(self, [=](QdActor& a) { a.SetDefaultItem(static_cast<int32_t>(1u << position), itemNo, nullptr); });
}

// A second script name for SetDefaultItem, with the same bit number and range rule.
void AddToDefaultItem(const lwActor& self, int32_t position, int32_t itemNo) { SetDefaultItem(self, position, itemNo); }

// The position is taken as the bit value itself.
int32_t GetDefaultItem(const lwActor& self, int32_t positionValue) {
  return AskActor(self, int32_t{0}, [positionValue](QdActor& a) { return a.GetDefaultItem(positionValue); });
}

// Only a player's actor has a look to copy.
void CopyEquipItem(const lwActor& self, lwActor source) {
  // The lambda captures source by reference, which holds only while TellActor runs it before
  // returning. A source that is empty or not a full actor reaches CopyEquipItem as null.
  TellActor(self, [&](QdActor& a) { a.CopyEquipItem(dynamic_cast<QdActor*>(source.Get())); });
}

std::string GetEquippedWeaponProjectileID(const lwActor& self) {
  return AskActor(self, std::string(), [](QdActor& a) { return a.GetEquippedWeaponProjectileID(); });
}

void RegisterMethods(lua_State* L) {
  using lua_tinker::AddRawMethod;
  using lua_tinker::FreeMethod;
// Scripts see exactly the C++ function name, so a function added above stays unknown to them until
// it gets a line here.
#define VAELORN_ACTOR_LOOK_METHOD(name) AddRawMethod<lwActor>(L, #name, &FreeMethod<&name>::Call)
  VAELORN_ACTOR_LOOK_METHOD(SetColor);
  VAELORN_ACTOR_LOOK_METHOD(SetAlpha);
  VAELORN_ACTOR_LOOK_METHOD(IsAlphaTransitDone);
  VAELORN_ACTOR_LOOK_METHOD(Blink);
  VAELORN_ACTOR_LOOK_METHOD(SetNodeScale);
  VAELORN_ACTOR_LOOK_METHOD(SetNodeHide);
  VAELORN_ACTOR_LOOK_METHOD(SetNodeAlpha);
  VAELORN_ACTOR_LOOK_METHOD(SetNodeAlphaChange);
  VAELORN_ACTOR_LOOK_METHOD(HideParts);
  VAELORN_ACTOR_LOOK_METHOD(HideNode);
  VAELORN_ACTOR_LOOK_METHOD(GetPartsHideCnt);
  VAELORN_ACTOR_LOOK_METHOD(HideEquipItem);
  VAELORN_ACTOR_LOOK_METHOD(SetItemColor);
  VAELORN_ACTOR_LOOK_METHOD(SetHeadScale);
  VAELORN_ACTOR_LOOK_METHOD(GetDefaultHeadSize);
  VAELORN_ACTOR_LOOK_METHOD(SetDefaultHeadSize);
  VAELORN_ACTOR_LOOK_METHOD(SetTargetHeadSize);
  VAELORN_ACTOR_LOOK_METHOD(SetSpotLightColor);
  VAELORN_ACTOR_LOOK_METHOD(SetUseLOD);
  VAELORN_ACTOR_LOOK_METHOD(UpdateModel);
  VAELORN_ACTOR_LOOK_METHOD(ChangeItemModel);
  VAELORN_ACTOR_LOOK_METHOD(RestoreItemModel);
  VAELORN_ACTOR_LOOK_METHOD(Transformation);
  VAELORN_ACTOR_LOOK_METHOD(RestoreTransformation);
  VAELORN_ACTOR_LOOK_METHOD(ResetTransfomation);
  VAELORN_ACTOR_LOOK_METHOD(IsTransformed);
  VAELORN_ACTOR_LOOK_METHOD(EquipAllItem);
  VAELORN_ACTOR_LOOK_METHOD(EquipItem);
  VAELORN_ACTOR_LOOK_METHOD(AddToDefaultItem);
  VAELORN_ACTOR_LOOK_METHOD(SetDefaultItem);
  VAELORN_ACTOR_LOOK_METHOD(GetDefaultItem);
  VAELORN_ACTOR_LOOK_METHOD(CopyEquipItem);
  VAELORN_ACTOR_LOOK_METHOD(GetEquippedWeaponProjectileID);
#undef VAELORN_ACTOR_LOOK_METHOD
}

}  // namespace lwActorLookMethods

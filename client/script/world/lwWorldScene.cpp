// The "World" methods that stage the map's scene: named objects, their
// animations, particles and sounds, fog and the full-screen focus filter.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "client/script/LuaClass.h"
#include "client/script/world/ParticleRotation.h"
#include "client/script/world/lwWorld.h"
#include "client/world/QdWorld.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/render/QdRenderUtil.h"
#include "client/world/scene/QdSceneSubtree.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiProperty.h"
#include "engine/scene/NiTimeController.h"

namespace {

// A particle of the name at scale 1, or null.
NiPointer<QdParticle> MakeParticle(const char* pcParticle) {
  if (pcParticle == nullptr) return nullptr;
  // The particle is made at scale 1 here; callers apply their own scale afterwards, on the
  // particle or when attaching it to the world.
  return QdParticleMan::Instance().GetParticle(pcParticle, 0, 1.0f, false, true, 0.0f, false, false, false);
}

// Calls kVisit on each controller of the object, then on those of its properties, then on those of
// its children, depth first. The object's own list comes before anything below it.
template <typename Visit>
void EachSceneController(NiObjectNET* pkObject, const Visit& kVisit) {
  // Ends the walk for a name that was not found and for empty child slots, so neither callers nor
  // the loops below need a check of their own.
  if (pkObject == nullptr) return;
  for (NiTimeController* pkController = pkObject->GetControllers(); pkController != nullptr;
       pkController = pkController->GetNext()) {
    kVisit(*pkController);
  }
  // Properties have controllers but are not NiAVObjects, so the recursion into a property ends
  // here after its controller list.
  auto* pkAV = NiDynamicCast<NiAVObject>(pkObject);
  if (pkAV == nullptr) return;
  const NiAVObject::PropertyList& kProperties = pkAV->GetPropertyList();
  for (NiTListIterator kPos = kProperties.GetHeadPos(); kPos; kPos = kProperties.GetNextPos(kPos)) {
    EachSceneController(kProperties.Get(kPos), kVisit);
  }
  if (auto* pkNode = NiDynamicCast<NiNode>(pkAV)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) EachSceneController(pkNode->GetAt(i), kVisit);
  }
}

// Maps 0..255 to 0..1, so 51 gives 0.2 and 255 gives 1. Nothing is clamped: 510 would give 2.
NiColor ByteColor(int32_t iRed, int32_t iGreen, int32_t iBlue) {
  return NiColor(static_cast<float>(iRed) / 255.0f, static_cast<float>(iGreen) / 255.0f,
                 static_cast<float>(iBlue) / 255.0f);
}

// Null both without a world and when the world has no fog property; the fog setters below do
// nothing in either case.
NiFogProperty* FogOf(QdWorld* pkWorld) { return pkWorld != nullptr ? pkWorld->GetFogProperty() : nullptr; }

// Reports a null world and still returns it, so the caller must test the result. The line number
// is passed in because __LINE__ written here would name this helper and not the method that called
// it.
QdWorld* WorldOrAssert(QdWorld* pkWorld, const char* pcFunction, int32_t iLine) {
  if (pkWorld == nullptr) client::AssertLine(pcFunction, iLine, "m_pkWorld");
  return pkWorld;
}

// The named object under the scene root; with bNilIsRoot a nil name is the
// root itself.
NiAVObject* SceneObject(QdWorld* pkWorld, const char* pcName, bool bNilIsRoot) {
  NiNode* pkRoot = pkWorld != nullptr ? pkWorld->GetSceneRoot() : nullptr;
  if (pkRoot == nullptr) return nullptr;
  // A nil name picks the whole scene only for callers that ask for it. The others get null, so a
  // script that passes nil by mistake does not hide or stop everything.
  if (pcName == nullptr) return bNilIsRoot ? pkRoot : nullptr;
  return pkRoot->FindByName(pcName);
}

}  // namespace

// The strings are the names that scripts call. Changing one breaks the scripts that use it, while
// the C++ method behind it can be renamed freely.
void lwWorld::RegisterSceneMethods(lua_State* L) {
  lua_tinker::AddMethod<lwWorld>(L, "HideNode", &lwWorld::HideNode);
  lua_tinker::AddMethod<lwWorld>(L, "DetachObjectByName", &lwWorld::DetachObjectByName);
  lua_tinker::AddMethod<lwWorld>(L, "GetObjectPosByName", &lwWorld::GetObjectPosByName);
  lua_tinker::AddMethod<lwWorld>(L, "GetObjectWorldPosByName", &lwWorld::GetObjectWorldPosByName);
  lua_tinker::AddMethod<lwWorld>(L, "SetStartAnimation", &lwWorld::SetStartAnimation);
  lua_tinker::AddMethod<lwWorld>(L, "SetStartAnimationByName", &lwWorld::SetStartAnimationByName);
  lua_tinker::AddMethod<lwWorld>(L, "SetStopAnimation", &lwWorld::SetStopAnimation);
  lua_tinker::AddMethod<lwWorld>(L, "SetStopAnimationByName", &lwWorld::SetStopAnimationByName);
  lua_tinker::AddMethod<lwWorld>(L, "RestartAnimation", &lwWorld::RestartAnimation);
  lua_tinker::AddMethod<lwWorld>(L, "GetAnimationTime", &lwWorld::GetAnimationTime);
  lua_tinker::AddMethod<lwWorld>(L, "SetAniCycleType_Loop", &lwWorld::SetAniCycleType_Loop);
  lua_tinker::AddMethod<lwWorld>(L, "SetAniCycleType_Reverse", &lwWorld::SetAniCycleType_Reverse);
  lua_tinker::AddMethod<lwWorld>(L, "SetAniCycleType_Clamp", &lwWorld::SetAniCycleType_Clamp);
  lua_tinker::AddMethod<lwWorld>(L, "SetAniType_AppTime", &lwWorld::SetAniType_AppTime);
  lua_tinker::AddMethod<lwWorld>(L, "SetAniType_AppInit", &lwWorld::SetAniType_AppInit);
  lua_tinker::AddMethod<lwWorld>(L, "AttachParticle", &lwWorld::AttachParticle);
  lua_tinker::AddMethod<lwWorld>(L, "AttachParticleSWithRotate", &lwWorld::AttachParticleSWithRotate);
  lua_tinker::AddMethod<lwWorld>(L, "DetachParticle", &lwWorld::DetachParticle);
  lua_tinker::AddMethod<lwWorld>(L, "DetachAllParticle", &lwWorld::DetachAllParticle);
  lua_tinker::AddMethod<lwWorld>(L, "HideParticle", &lwWorld::HideParticle);
  lua_tinker::AddMethod<lwWorld>(L, "ChangeParticleGeneration", &lwWorld::ChangeParticleGeneration);
  lua_tinker::AddMethod<lwWorld>(L, "AttachSound", &lwWorld::AttachSound);
  lua_tinker::AddMethod<lwWorld>(L, "DetachSound", &lwWorld::DetachSound);
  lua_tinker::AddMethod<lwWorld>(L, "UseFog", &lwWorld::UseFog);
  lua_tinker::AddMethod<lwWorld>(L, "SetFogColor", &lwWorld::SetFogColor);
  lua_tinker::AddMethod<lwWorld>(L, "SetFogAlpha", &lwWorld::SetFogAlpha);
  lua_tinker::AddMethod<lwWorld>(L, "SetFogStart", &lwWorld::SetFogStart);
  lua_tinker::AddMethod<lwWorld>(L, "SetFogEnd", &lwWorld::SetFogEnd);
  lua_tinker::AddMethod<lwWorld>(L, "UseFogAdjust", &lwWorld::UseFogAdjust);
  lua_tinker::AddMethod<lwWorld>(L, "UseLODAdjust", &lwWorld::UseLODAdjust);
  lua_tinker::AddMethod<lwWorld>(L, "SetOptimizationLevel", &lwWorld::SetOptimizationLevel);
  lua_tinker::AddMethod<lwWorld>(L, "SetDrawMode", &lwWorld::SetDrawMode);
  lua_tinker::AddMethod<lwWorld>(L, "RestoreDrawMode", &lwWorld::RestoreDrawMode);
  lua_tinker::AddMethod<lwWorld>(L, "SetBGColor", &lwWorld::SetBGColor);
  lua_tinker::AddMethod<lwWorld>(L, "SetShowWorldFocusFilter", &lwWorld::SetShowWorldFocusFilter);
  lua_tinker::AddMethod<lwWorld>(L, "SetShowWorldFocusFilterColorAlpha", &lwWorld::SetShowWorldFocusFilterColorAlpha);
  lua_tinker::AddMethod<lwWorld>(L, "SetShowWorldFocusFilterTexAlpha", &lwWorld::SetShowWorldFocusFilterTexAlpha);
  lua_tinker::AddMethod<lwWorld>(L, "SetShowWorldFocusFilterColorSwitch",
                                 &lwWorld::SetShowWorldFocusFilterColorSwitch);
  lua_tinker::AddMethod<lwWorld>(L, "SetShowWorldFocusFilterTexSwitch", &lwWorld::SetShowWorldFocusFilterTexSwitch);
  lua_tinker::AddMethod<lwWorld>(L, "ResetWorldFocusFilter", &lwWorld::ResetWorldFocusFilter);
  lua_tinker::AddMethod<lwWorld>(L, "GetWorldFocusFilterAlpha", &lwWorld::GetWorldFocusFilterAlpha);
  lua_tinker::AddMethod<lwWorld>(L, "IsEndShowWorldFocusFilter", &lwWorld::IsEndShowWorldFocusFilter);
}

// Sets the cull flag on the named object alone; the object stays in the scene graph, so a later
// call with false shows it again. Use DetachObjectByName to take it out.
void lwWorld::HideNode(const char* pcName, bool bHide) {
  if (NiAVObject* pkObject = SceneObject(World(), pcName, false)) pkObject->SetAppCulled(bHide);
}

bool lwWorld::DetachObjectByName(const char* pcName) {
  QdWorld* pkWorld = World();
  // False covers a missing world and a nil name as well as the world's own refusal.
  return pkWorld != nullptr && pcName != nullptr && pkWorld->DetachObjectByName(pcName);
}

// The translation is relative to the object's parent, so it equals the world position only if the
// parents add no transform of their own. GetObjectWorldPosByName gives the world position.
lwPoint3 lwWorld::GetObjectPosByName(const char* pcName) const {
  NiAVObject* pkObject = SceneObject(World(), pcName, false);
  return pkObject != nullptr ? lwPoint3(pkObject->GetTranslate()) : lwPoint3();
}

lwPoint3 lwWorld::GetObjectWorldPosByName(const char* pcName) const {
  NiAVObject* pkObject = SceneObject(World(), pcName, false);
  // The world translation is the one worked out by the object's last update; a move made since
  // then does not show yet. An unknown name gives a default point, with no separate sign of
  // failure.
  return pkObject != nullptr ? lwPoint3(pkObject->GetWorldTranslate()) : lwPoint3();
}

// Starts the whole scene from the root. The time is passed on as it is, zero included, unlike in
// SetStartAnimationByName.
void lwWorld::SetStartAnimation(float fTime) {
  if (NiAVObject* pkRoot = SceneObject(World(), nullptr, true)) NiTimeController::StartAnimations(pkRoot, fTime);
}

void lwWorld::SetStartAnimationByName(const char* pcName, float fTime) {
  // At 0 each controller takes its start time at its next update.
  if (NiAVObject* pkObject = SceneObject(World(), pcName, false)) {
    // Only an exact 0 is replaced: 2.5 is passed as 2.5, and 0 becomes -FLT_MAX, the mark for a
    // start time not yet set.
    NiTimeController::StartAnimations(pkObject, fTime != 0.0f ? fTime : -FLT_MAX);
  }
}

// Stops the animations of the whole scene; SetStopAnimationByName does so for one named object and
// what lies below it.
void lwWorld::SetStopAnimation() {
  if (NiAVObject* pkRoot = SceneObject(World(), nullptr, true)) NiTimeController::StopAnimations(pkRoot);
}

void lwWorld::SetStopAnimationByName(const char* pcName) {
  if (NiAVObject* pkObject = SceneObject(World(), pcName, false)) NiTimeController::StopAnimations(pkObject);
}

void lwWorld::RestartAnimation(const char* pcName) {
  QdWorld* pkWorld = World();
  // SceneObject returns null for a null world, so once an object is found pkWorld can be used
  // without another check. The restart is timed by the world's accumulated time.
  if (NiAVObject* pkObject = SceneObject(pkWorld, pcName, false)) QdRenderUtil::RestartAnimation(pkObject, pkWorld->GetAccumTime());
}

// Spans the keys of the object's own controllers only; those of its properties and children do not
// count. An unknown name or an object without controllers gives 0.
float lwWorld::GetAnimationTime(const char* pcName) const {
  NiAVObject* pkObject = SceneObject(World(), pcName, false);
  if (pkObject == nullptr) return 0.0f;
  // Both ends start at 0, so the span always includes time 0. Keys from 0.5 to 2 give 2 and not
  // 1.5, while keys from -1 to 2 give 3.
  float fBegin = 0.0f, fEnd = 0.0f;
  for (NiTimeController* pkController = pkObject->GetControllers(); pkController != nullptr;
       pkController = pkController->GetNext()) {
    fBegin = std::min(fBegin, pkController->GetLoKeyTime());
    fEnd = std::max(fEnd, pkController->GetHiKeyTime());
  }
  return fEnd - fBegin;
}

// With a nil name the cycle type is set on the whole scene, as in the other SetAniCycleType and
// SetAniType methods. An unknown name changes nothing.
void lwWorld::SetAniCycleType_Loop(const char* pcName) {
  EachSceneController(SceneObject(World(), pcName, true),
                    [](NiTimeController& kController) { kController.SetCycleType(NiTimeController::LOOP); });
}

// Controllers set to REVERSE run forward to their last key and then back to the first, over and
// over.
void lwWorld::SetAniCycleType_Reverse(const char* pcName) {
  EachSceneController(SceneObject(World(), pcName, true),
                    [](NiTimeController& kController) { kController.SetCycleType(NiTimeController::REVERSE); });
}

// Controllers set to CLAMP stay at their end key once they have passed it, and do not begin again.
void lwWorld::SetAniCycleType_Clamp(const char* pcName) {
  EachSceneController(SceneObject(World(), pcName, true),
                    [](NiTimeController& kController) { kController.SetCycleType(NiTimeController::CLAMP); });
}

void lwWorld::SetAniType_AppTime(const char* pcName) {
  EachSceneController(SceneObject(World(), pcName, true),
                    [](NiTimeController& kController) {
                      // Application time runs at once, application init waits to be started.
                      kController.SetAnimType(NiTimeController::APP_TIME);
                      // Changing the type does not by itself wake a controller that
                      // SetAniType_AppInit turned off, so it is made active here.
                      kController.SetActive(true);
                    });
}

// The counterpart of SetAniType_AppTime. Afterwards the controllers stand still until something
// starts them, such as SetStartAnimationByName on the same object.
void lwWorld::SetAniType_AppInit(const char* pcName) {
  EachSceneController(SceneObject(World(), pcName, true),
                    [](NiTimeController& kController) {
                      kController.SetAnimType(NiTimeController::APP_INIT);
                      // Without this, a controller that is already running would keep going
                      // instead of waiting for its start.
                      kController.SetActive(false);
                    });
}

// Returns what the world answers for the attached particle, or -1 if there is no world, the name
// is nil or no particle could be made.
int32_t lwWorld::AttachParticle(const char* pcParticle, lwPoint3 kPosition, float fScale) {
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr) return -1;
  NiPointer<QdParticle> spParticle = MakeParticle(pcParticle);
  if (spParticle == nullptr) return -1;
  // fScale goes to the world unchecked; the particle itself was made at scale 1.
  return pkWorld->AttachParticle(spParticle, kPosition(), fScale);
}

// Takes two scales: fNodeScale is set on the particle itself, and fParticleScale is handed to the
// world when attaching.
int32_t lwWorld::AttachParticleSWithRotate(const char* pcParticle, lwPoint3 kPosition, float fNodeScale,
                                           lwPoint3 kAngles, float fParticleScale) {
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr) return -1;
  NiPointer<QdParticle> spParticle = MakeParticle(pcParticle);
  if (spParticle == nullptr) return -1;
  // Zero or a negative value leaves the particle at the scale 1 it was made with.
  if (fNodeScale > 0.0f) spParticle->SetScale(fNodeScale);
  // Scale and rotation are set before the particle is handed to the world, so it is never attached
  // unturned.
  spParticle->SetRotate(ParticleRotation(kAngles()));
  return pkWorld->AttachParticle(spParticle, kPosition(), fParticleScale);
}

bool lwWorld::AttachParticleWithRotation(const char* pcParticle, lwPoint3 kPosition, lwQuaternion kRotation,
                                         float fScale, float fParticleScale) {
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr || pcParticle == nullptr) return false;
  // Here the scale is given at creation, through OPTION_SCALE, and not by SetScale later. A scale
  // of zero or less becomes 1: -2 and 0 both give 1, while 0.5 stays 0.5.
  NiPointer<QdParticle> spParticle = QdParticleMan::Instance().GetParticle(
      pcParticle, QdParticle::OPTION_SCALE, fScale > 0.0f ? fScale : 1.0f, false, true, 0.0f, false, false, false);
  if (spParticle == nullptr) return false;
  NiMatrix3 kTurn;
  // The script's quaternion is turned into a matrix, the form in which the particle takes its
  // rotation.
  kRotation().ToRotation(kTurn);
  spParticle->SetRotate(kTurn);
  // A particle that ignores its parent's rotation is also given the turn as its base rotation.
  if (spParticle->IsNoFollowParentRotation()) spParticle->SetBaseRotation(kTurn);
  return pkWorld->AttachParticle(spParticle, kPosition(), fParticleScale) != 0;
}

void lwWorld::DetachParticle(int32_t iSlot) {
  if (QdWorld* pkWorld = World()) pkWorld->DetachParticle(iSlot);
}

void lwWorld::DetachAllParticle() {
  if (QdWorld* pkWorld = World()) pkWorld->DetachAllParticle();
}

// Works on the particle systems of the whole scene, whatever attached them; the other objects stay
// as they are.
void lwWorld::HideParticle(bool bHide) {
  if (NiAVObject* pkRoot = SceneObject(World(), nullptr, true)) SetParticleSystemsHidden(pkRoot, bHide);
}

// Returns true once there is a scene root, even if no object has the given name, so true does not
// prove that an emitter was changed. A nil name means the whole scene.
bool lwWorld::ChangeParticleGeneration(const char* pcName, bool bGenerate) {
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr || pkWorld->GetSceneRoot() == nullptr) return false;
  // The flag is turned round because the helper asks whether to stop: bGenerate true passes false.
  if (NiAVObject* pkObject = SceneObject(pkWorld, pcName, true)) StopParticleEmitters(pkObject, !bGenerate);
  return true;
}

bool lwWorld::AttachSound(const char* pcSound, lwPoint3 kPosition, int32_t iVolume, int32_t iMinDistance,
                          int32_t iMaxDistance) {
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr || pcSound == nullptr) return false;
  // Volume and distances are converted to float without scaling, so a volume of 80 arrives as
  // 80.0.
  return pkWorld->AttachSound(pcSound, kPosition(), static_cast<float>(iVolume), static_cast<float>(iMinDistance),
                              static_cast<float>(iMaxDistance));
}

void lwWorld::DetachSound(const char* pcSound) {
  QdWorld* pkWorld = World();
  if (pkWorld != nullptr && pcSound != nullptr) pkWorld->DetachSound(pcSound);
}

// The on/off switches for fog and its adjustment go through the world and report a missing one;
// the colour, alpha and distance setters act on the fog property directly and skip silently.
void lwWorld::UseFog(bool bOn, bool bAdjust) {
  if (QdWorld* pkWorld = WorldOrAssert(World(), "lwWorld::UseFog", __LINE__)) pkWorld->EnableFog(bOn, bAdjust);
}

// Takes byte values per channel, 0 to 255, while SetFogAlpha passes its float on unscaled.
void lwWorld::SetFogColor(int32_t iRed, int32_t iGreen, int32_t iBlue) {
  if (NiFogProperty* pkFog = FogOf(World())) pkFog->SetFogColor(ByteColor(iRed, iGreen, iBlue));
}

void lwWorld::SetFogAlpha(float fAlpha) {
  if (NiFogProperty* pkFog = FogOf(World())) pkFog->SetFogAlpha(fAlpha);
}

// Start and end are set one at a time and not compared, so keeping them in order is up to the
// script.
void lwWorld::SetFogStart(float fStart) {
  if (NiFogProperty* pkFog = FogOf(World())) pkFog->SetFogStart(fStart);
}

void lwWorld::SetFogEnd(float fEnd) {
  if (NiFogProperty* pkFog = FogOf(World())) pkFog->SetFogEnd(fEnd);
}

void lwWorld::UseFogAdjust(bool bUse) {
  if (QdWorld* pkWorld = WorldOrAssert(World(), "lwWorld::UseFogAdjust", __LINE__)) pkWorld->UseFogAdjust(bUse);
}

void lwWorld::UseLODAdjust(bool bUse) {
  if (QdWorld* pkWorld = WorldOrAssert(World(), "lwWorld::UseLODAdjust", __LINE__)) pkWorld->UseLODAdjust(bUse);
}

void lwWorld::SetOptimizationLevel(int32_t iLevel) {
  if (QdWorld* pkWorld = World()) pkWorld->SetOptimizationLevel(iLevel);
}

void lwWorld::SetDrawMode(int32_t iMode) {
  // The mode number is passed on unchecked; RestoreDrawMode is the call that undoes it.
  if (QdWorld* pkWorld = World()) pkWorld->SetDrawMode(iMode);
}

void lwWorld::RestoreDrawMode() {
  if (QdWorld* pkWorld = World()) pkWorld->RestoreDrawMode();
}

void lwWorld::SetBGColor(int32_t iRed, int32_t iGreen, int32_t iBlue) {
  if (QdWorld* pkWorld = World()) {
    // Scripts give bytes and the world takes fractions, so 255, 0, 51 arrives as 1, 0, 0.2.
    const NiColor kColor = ByteColor(iRed, iGreen, iBlue);
    pkWorld->SetBGColor(kColor.r, kColor.g, kColor.b);
  }
}

// A nil texture name is replaced by an empty string and the call still goes through, whereas the
// texture forms below drop the call on nil.
void lwWorld::SetShowWorldFocusFilter(bool bOn, const char* pcTexture, float fTime) {
  QdWorld* pkWorld = WorldOrAssert(World(), "lwWorld::SetShowWorldFocusFilter", __LINE__);
  if (pkWorld != nullptr) pkWorld->SetShowWorldFocusFilter(bOn, pcTexture != nullptr ? pcTexture : "", fTime);
}

void lwWorld::SetShowWorldFocusFilterColorAlpha(int32_t iColor, float fStart, float fEnd, float fTime, bool bA,
                                                bool bB) {
  QdWorld* pkWorld = WorldOrAssert(World(), "lwWorld::SetShowWorldFocusFilterColorAlpha", __LINE__);
  if (pkWorld != nullptr) {
    // bA is turned round on its way to the world and bB is not, so true, true from a script
    // arrives as false, true. The cast keeps the colour's bits: -1 becomes 0xFFFFFFFF.
    pkWorld->SetShowWorldFocusFilter(static_cast<uint32_t>(iColor), fStart, fEnd, fTime, !bA, bB, false);
  }
}

void lwWorld::SetShowWorldFocusFilterTexAlpha(const char* pcTexture, float fStart, float fEnd, float fTime, bool bA,
                                              bool bB) {
  QdWorld* pkWorld = WorldOrAssert(World(), "lwWorld::SetShowWorldFocusFilterTexAlpha", __LINE__);
  if (pkWorld != nullptr && pcTexture != nullptr) {
    // A std::string as first argument selects the texture form of the overloaded call, as a
    // uint32_t selects the colour form. bA is turned round here as well.
    pkWorld->SetShowWorldFocusFilter(std::string(pcTexture), fStart, fEnd, fTime, !bA, bB, false);
  }
}

// The alphas and the duration come as whole numbers and are only converted to float: 255 arrives
// as 255.0 and not as 1.0.
void lwWorld::SetShowWorldFocusFilterColorSwitch(int32_t iFrom, int32_t iTo, int32_t iAlphaA, int32_t iAlphaB,
                                                 int32_t iDuration, float fPeriod) {
  QdWorld* pkWorld = WorldOrAssert(World(), "lwWorld::SetShowWorldFocusFilterColorSwitch", __LINE__);
  if (pkWorld != nullptr) {
    pkWorld->SetShowWorldFocusFilter(static_cast<uint32_t>(iFrom), static_cast<uint32_t>(iTo),
                                     static_cast<float>(iAlphaA), static_cast<float>(iAlphaB),
                                     static_cast<float>(iDuration), fPeriod);
  }
}

void lwWorld::SetShowWorldFocusFilterTexSwitch(const char* pcFrom, const char* pcTo, int32_t iAlphaA, int32_t iAlphaB,
                                               int32_t iDuration, float fPeriod) {
  QdWorld* pkWorld = WorldOrAssert(World(), "lwWorld::SetShowWorldFocusFilterTexSwitch", __LINE__);
  // Both textures are needed; with either name nil the filter stays as it was.
  if (pkWorld != nullptr && pcFrom != nullptr && pcTo != nullptr) {
    pkWorld->SetShowWorldFocusFilter(std::string(pcFrom), std::string(pcTo), static_cast<float>(iAlphaA),
                                     static_cast<float>(iAlphaB), static_cast<float>(iDuration), fPeriod);
  }
}

void lwWorld::ResetWorldFocusFilter() {
  if (QdWorld* pkWorld = World()) pkWorld->ResetWorldFocusFilter();
}

float lwWorld::GetWorldFocusFilterAlpha() const {
  QdWorld* pkWorld = World();
  // Without a world the answer is 0, the same as for a filter that is fully transparent.
  return pkWorld != nullptr ? pkWorld->GetWorldFocusFilterAlpha() : 0.0f;
}

bool lwWorld::IsEndShowWorldFocusFilter() const {
  QdWorld* pkWorld = World();
  // No world counts as ended, so a script that waits for the filter to finish does not wait for
  // ever.
  return pkWorld == nullptr || pkWorld->IsEndShowWorldFocusFilter();
}

// The follow camera's occluder fading: objects of the world's fade table that
// a ray from the actor's centre to the camera hits fade to their alpha value
// at one unit per second of application time, and back once the ray no
// longer hits them; their own properties come back when the restore ends.
#include <algorithm>

#include "client/world/actions/IActionActor.h"
#include "client/world/camera/CameraSeams.h"
#include "client/world/camera/ICameraWorld.h"
#include "client/world/camera/QdCameraModeFollow.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "engine/collision/NiPickRecord.h"
#include "engine/scene/NiCamera.h"
#include "engine/system/NiColor.h"
#include "engine/scene/NiProperty.h"

namespace {

// FindProperty answers the base type; the cast rests on the ALPHA key naming an NiAlphaProperty.
// Callers must allow for null, since an object need not have one.
NiAlphaProperty* AlphaOf(const NiAVObject& object) {
  return static_cast<NiAlphaProperty*>(object.FindProperty(NiProperty::ALPHA));
}

NiMaterialProperty* MaterialOf(const NiAVObject& object) {
  return static_cast<NiMaterialProperty*>(object.FindProperty(NiProperty::MATERIAL));
}

}  // namespace

// Runs one pick per node of the fade table and gathers the objects hit, each with the alpha of the
// table entry it was found under. The key is the object hit, which may lie below the table's node.
// An object hit twice keeps its first alpha, as emplace does not overwrite.
std::map<NiAVObject*, float> QdCameraModeFollow::FindOccluders(const NiPoint3& center, const NiPoint3& direction) {
  std::map<NiAVObject*, float> hits;
  // Every object on the ray must be found, not just the nearest, and their order does not matter
  // because the map is keyed by object.
  SetUpPick(m_kFadePick, NiPick::FIND_ALL, NiPick::NO_SORT, true);
  for (const auto& [node, fade] : ICameraWorld::GetCurrent()->GetAlphaFadeTable()) {
    m_kFadePick.SetTarget(node);
    m_kFadePick.ClearResults();
    m_kFadePick.PickObjects(center, direction);
    const NiPickResults& results = m_kFadePick.GetResults();
    for (uint32_t i = 0; i < results.GetValidCount(); ++i) hits.emplace(results.GetAt(i)->m_spObject, fade.fAlpha);
  }
  // The pick is a member that outlives the call, so it is left without a target or results.
  m_kFadePick.SetTarget(nullptr);
  m_kFadePick.ClearResults();
  return hits;
}

// Three passes in a fixed order: fades no longer hit turn to restoring, hit objects start or turn
// back, then every entry advances. An entry changed in this call advances with zero elapsed time,
// so its alpha does not jump.
void QdCameraModeFollow::UpdateOccluderFade(float time, float) {
  if (m_pkActor == nullptr || m_pkCamera == nullptr) return;
  NiAVObject* actorRoot = m_pkActor->GetNIFRoot();
  const ICameraWorld* world = ICameraWorld::GetCurrent();
  // Returning early leaves the entries of m_kFades as they stand. Their alpha is worked out from
  // absolute time, so a later call carries on from the start time already stored.
  if (actorRoot == nullptr || world == nullptr || world->GetAlphaFadeTable().empty()) return;
  const NiAVObject* centerNode = actorRoot->FindByName("p_ef_center");
  if (centerNode == nullptr) return;
  const NiPoint3 center = centerNode->GetWorldTranslate();
  const std::map<NiAVObject*, float> hits = FindOccluders(center, m_pkCamera->GetWorldTranslate() - center);
  for (auto& [object, state] : m_kFades) {
    // An entry already restoring is skipped, or its start time would be reset on each call and the
    // restore would never get anywhere.
    if (state.m_bRestoring || hits.count(object) != 0) continue;
    const NiMaterialProperty* material = MaterialOf(*object);
    state.m_bRestoring = true;
    state.m_fStartTime = time;
    // The restore starts from the alpha reached so far, which may still be above the fade value if
    // the ray left early.
    state.m_fFromAlpha = material != nullptr ? material->GetAlpha() : 0.0f;
    // The saved material was never changed, so it still holds the original alpha; an object that
    // had none goes back to fully opaque.
    state.m_fToAlpha = state.m_spSavedMaterial != nullptr ? state.m_spSavedMaterial->GetAlpha() : 1.0f;
  }
  for (const auto& [object, alpha] : hits) {
    const auto found = m_kFades.find(object);
    if (found == m_kFades.end()) {
      StartFade(*object, alpha, time);
    } else if (found->second.m_bRestoring) {
      // Hit again while it comes back: it turns towards its fade value from
      // where it is, still holding the properties it had before it faded.
      const NiMaterialProperty* material = MaterialOf(*object);
      QdFadeState& state = found->second;
      state.m_bRestoring = false;
      state.m_fStartTime = time;
      state.m_fFromAlpha = material != nullptr ? material->GetAlpha() : state.m_fFromAlpha;
      state.m_fToAlpha = alpha;
    }
  }
  for (auto it = m_kFades.begin(); it != m_kFades.end();) {
    NiAVObject& object = *it->first;
    if (AdvanceFade(object, it->second, time)) {
      // Erasing drops the state and its hold on the object, so the object reference must not be
      // used after this.
      it = m_kFades.erase(it);
    } else {
      ++it;
    }
  }
}

// Swaps the object's alpha and material properties for private ones the fade can change, and
// records the originals in a new m_kFades entry. The caller makes sure the object has no entry
// yet.
void QdCameraModeFollow::StartFade(NiAVObject& object, float toAlpha, float time) {
  QdFadeState state;
  state.m_spObject = &object;
  state.m_spSavedAlpha = AlphaOf(object);
  state.m_spSavedMaterial = MaterialOf(object);
  // The state's smart pointers keep the originals alive once they are detached.
  if (state.m_spSavedAlpha != nullptr) object.DetachProperty(state.m_spSavedAlpha);
  if (state.m_spSavedMaterial != nullptr) object.DetachProperty(state.m_spSavedMaterial);
  NiPointer<NiAlphaProperty> alpha;
  if (state.m_spSavedAlpha != nullptr) {
    // A clone is changed, not the original, because a property can be shared with other objects,
    // which would otherwise fade too.
    alpha = static_cast<NiAlphaProperty*>(state.m_spSavedAlpha->Clone());
  } else {
    alpha = new NiAlphaProperty;
    // Plain transparency: at alpha 0.25 a quarter of the object's colour mixes with three quarters
    // of what lies behind it.
    alpha->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
    alpha->SetDestBlendMode(NiAlphaProperty::ALPHA_INVSRCALPHA);
  }
  alpha->SetTestMode(NiAlphaProperty::TEST_GREATEREQUAL);
  alpha->SetAlphaBlending(true);
  alpha->SetExtraValue(static_cast<uint32_t>(-8));
  alpha->SetNoSorterFlag(false);
  NiPointer<NiMaterialProperty> material;
  if (state.m_spSavedMaterial != nullptr) {
    material = static_cast<NiMaterialProperty*>(state.m_spSavedMaterial->Clone());
  } else {
    material = new NiMaterialProperty;
    material->SetDiffuseColor(NiColor(1.0f, 1.0f, 1.0f));
    material->SetAmbientColor(NiColor(1.0f, 1.0f, 1.0f));
    material->SetSpecularColor(NiColor(0.0f, 0.0f, 0.0f));
    material->SetEmittance(NiColor(0.0f, 0.0f, 0.0f));
  }
  object.AttachProperty(alpha);
  object.AttachProperty(material);
  // Attached and detached properties reach the geometry for rendering only through this call.
  object.UpdateProperties();
  state.m_fStartTime = time;
  state.m_fFromAlpha = material->GetAlpha();
  state.m_fToAlpha = toAlpha;
  state.m_fHighestTestRef = static_cast<float>(alpha->GetTestRef()) / 255.0f;
  m_kFades.emplace(&object, state);
}

// Sets the alpha for the given time and returns true only when a restore has ended, which tells
// the caller to erase the entry. A finished fade stays in the map at its end value until the ray
// leaves the object.
bool QdCameraModeFollow::AdvanceFade(NiAVObject& object, QdFadeState& state, float time) {
  if (worldobject::Seams().updateGeometryFlags) worldobject::Seams().updateGeometryFlags(&object, false);
  const float elapsed = time - state.m_fStartTime;
  const bool falling = state.m_fToAlpha < state.m_fFromAlpha;
  // From 1.0 to 0.3, half a second gives 0.5, and the end is reached after 0.7 seconds. Equal ends
  // count as rising and finish at once.
  float alpha = falling ? state.m_fFromAlpha - elapsed : state.m_fFromAlpha + elapsed;
  const bool finished = falling ? alpha <= state.m_fToAlpha : alpha >= state.m_fToAlpha;
  if (finished) alpha = state.m_fToAlpha;
  if (finished && state.m_bRestoring) {
    PutBackProperties(object, state);
    return true;
  }
  if (NiMaterialProperty* material = MaterialOf(object)) material->SetAlpha(alpha);
  if (NiAlphaProperty* property = AlphaOf(object)) {
    // The test drops pixels whose alpha is below the reference, so the reference has to sink with
    // the alpha or the object would vanish early. It never exceeds the value taken in StartFade.
    // With a highest reference of 1.0, alpha 0.5 gives 127.
    const float reference = std::min(std::max(std::min(alpha, state.m_fHighestTestRef), 0.0f), 1.0f);
    property->SetTestRef(static_cast<uint8_t>(255.0f * reference));
  }
  return false;
}

// The fade's own properties come off first, then the saved ones go on; an object that had none
// before ends up with none again.
void QdCameraModeFollow::PutBackProperties(NiAVObject& object, const QdFadeState& state) {
  if (NiAlphaProperty* alpha = AlphaOf(object)) object.DetachProperty(alpha);
  if (NiMaterialProperty* material = MaterialOf(object)) object.DetachProperty(material);
  if (state.m_spSavedAlpha != nullptr) object.AttachProperty(state.m_spSavedAlpha);
  if (state.m_spSavedMaterial != nullptr) object.AttachProperty(state.m_spSavedMaterial);
  object.UpdateProperties();
}

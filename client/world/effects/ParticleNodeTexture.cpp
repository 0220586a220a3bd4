/*
 * Finds a named node in an effect, loads a texture and puts it on one child geometry of the node
 * through shader map 0. The checks run before the first change, so a false answer leaves the
 * effect as it was. The texturing property is edited in place: other geometry that shares it shows
 * the new texture too.
 */
#include "client/world/effects/ParticleNodeTexture.h"

#include "client/world/render/QdNifMan.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"

namespace {

// The geometry at the index under the node, when it is textured.
NiTexturingProperty* TexturingOfChild(NiAVObject* pkNode, int32_t iIndex) {
  auto* pkParent = NiDynamicCast<NiNode>(pkNode);
  if (pkParent == nullptr || iIndex < 0 || static_cast<uint32_t>(iIndex) >= pkParent->GetArrayCount()) return nullptr;
  auto* pkGeometry = NiDynamicCast<NiGeometry>(pkParent->GetAt(static_cast<uint32_t>(iIndex)));
  return pkGeometry != nullptr ? NiDynamicCast<NiTexturingProperty>(pkGeometry->FindProperty(NiProperty::TEXTURING))
                               : nullptr;
}

}  // namespace

bool ChangeParticleNodeTexture(NiAVObject& kParticle, const char* pcNode, int32_t iChild,
                               const std::string& kTexturePath) {
  NiAVObject* pkFound = pcNode != nullptr ? kParticle.FindByName(NiFixedString(pcNode)) : nullptr;
  if (pkFound == nullptr) return false;
  // Asked for only once the node is found, so a wrong node name loads nothing; a wrong child index
  // is noticed only after the load.
  NiPointer<NiSourceTexture> spTexture = QdNifMan::Instance().GetTexture(kTexturePath);
  NiTexturingProperty* pkTexturing = spTexture != nullptr ? TexturingOfChild(pkFound, iChild) : nullptr;
  if (pkTexturing == nullptr) return false;
  if (NiTexturingProperty::ShaderMap* pkMap = pkTexturing->GetShaderMapAt(0)) {
    pkMap->SetTexture(spTexture);
  } else {
    pkTexturing->SetShaderMapAt(0, new NiTexturingProperty::ShaderMap(spTexture, 0, NiTexturingProperty::WRAP_S_WRAP_T,
                                                                      NiTexturingProperty::FILTER_BILERP, 0));
  }
  kParticle.UpdateProperties();
  kParticle.UpdateEffects();
  kParticle.Update(0.0f);
  return true;
}

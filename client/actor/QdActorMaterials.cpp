// The materials of the actor's parts: collected with fresh specular
// properties, their colours saved and moved toward a colour, and the
// definition's texture replacements put on and taken off.
#include <algorithm>
#include <cstring>

#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/SceneWalk.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiHighlightProperty.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiStringExtraData.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiString.h"

namespace {

// The mark may stand anywhere in the string and in any letter case. An object without string extra
// data under this key counts as unmarked.
bool HasNoColorChangeMark(const NiAVObject& kObject) {
  const auto* pkData = NiDynamicCast<NiStringExtraData>(kObject.GetExtraData("UserPropBuffer"));
  return pkData != nullptr && QdActor::FixedStringContainsNoCase(pkData->GetValue(), "NoColorChange");
}

// A piece of the name is enough, in any letter case, so "Bone01" and "Backbone" both match. A
// geometry that matches is left out of the material list.
bool IsBoneGeometry(const NiAVObject& kObject) {
  return QdActor::FixedStringContainsNoCase(kObject.GetName(), "Biped Object") ||
         QdActor::FixedStringContainsNoCase(kObject.GetName(), "Bone");
}

// Linear in each channel: from 0.2 to 1.0 with a part of 0.25 gives 0.4. The part is not limited
// here, so the caller keeps it within 0 and 1.
NiColor Blend(const NiColor& kFrom, const NiColor& kTo, float fPart) {
  return NiColor(kFrom.r + (kTo.r - kFrom.r) * fPart, kFrom.g + (kTo.g - kFrom.g) * fPart,
                 kFrom.b + (kTo.b - kFrom.b) * fPart);
}

}  // namespace

bool QdActor::FixedStringContainsNoCase(const char* pcFixed, const char* pcText) {
  // This test comes before the emptiness test, so one and the same pointer matches whatever it
  // points to, while two different pointers need text on both sides.
  if (pcFixed != nullptr && pcFixed == pcText) return true;
  if (pcFixed == nullptr || pcText == nullptr || *pcFixed == '\0' || *pcText == '\0') return false;
  return NiString(pcFixed).ContainsNoCase(pcText);
}

// Walks the children and appends to m_kMaterialList and m_kPartPropertyList without clearing them,
// so a caller that collects anew clears both first, as OnModelChanging does. The result is false
// for a null node alone; true does not mean that a material was found.
bool QdActor::FindMaterialProp(NiAVObject* pkNode, bool bSkipNoColorChange, bool bDescendAll) {
  auto* pkParent = NiDynamicCast<NiNode>(pkNode);
  if (pkNode == nullptr) return false;
  // A root that is no node has no children to walk, so it gives true with nothing collected.
  if (pkParent == nullptr) {
    NiLogger(12, "[QdActor] FindMaterialProp %s root is NiGeometry\n", static_cast<const char*>(pkNode->GetName()));
    return true;
  }
  for (uint32_t i = 0; i < pkParent->GetArrayCount(); ++i) {
    NiAVObject* pkChild = pkParent->GetAt(i);
    // A marked node is skipped with all that hangs below it, since the recursion never enters it.
    // The mark on the root passed in is not looked at.
    if (pkChild == nullptr || (bSkipNoColorChange && HasNoColorChangeMark(*pkChild))) continue;
    if (auto* pkGeometry = NiDynamicCast<NiGeometry>(pkChild)) {
      if (IsBoneGeometry(*pkGeometry)) continue;
      NiMaterialProperty* pkMaterial = pkGeometry->GetPropertyState()->GetMaterial();
      // The engine's shared default stands for no material of its own.
      if (pkMaterial == nullptr || pkMaterial == NiProperty::GetDefault(NiProperty::MATERIAL)) {
        // The geometry gets a material of its own, because a colour written to the shared default
        // would show on other geometry that uses it.
        pkMaterial = new NiMaterialProperty;
        pkGeometry->AttachProperty(pkMaterial);
        NiLogger(12,
                 "[QdActor.FindMaterialProp] The MaterialProperty has newly "
                 "allocated. It must be deleted. (%p)\n",
                 static_cast<void*>(pkMaterial));
      }
      // The old switch is read before the detach below, which may drop the last reference to the
      // old property. Without an old property the new one starts switched off.
      auto* pkOld = static_cast<NiSpecularProperty*>(pkGeometry->FindProperty(NiProperty::SPECULAR));
      const bool bSpecular = pkOld != nullptr && pkOld->GetSpecular();
      auto* pkSpecular = new NiSpecularProperty;
      pkSpecular->SetSpecular(bSpecular);
      if (pkOld != nullptr) pkGeometry->DetachProperty(pkOld);
      pkGeometry->AttachProperty(pkSpecular);
      m_kPartPropertyList.push_back(SPartProperty{pkSpecular, bSpecular});
      // The geometry draws from its gathered property state, so the state has to be rebuilt after
      // properties are attached or detached.
      pkGeometry->UpdateProperties();
      m_kMaterialList.emplace_back(pkMaterial);
    } else if (NiDynamicCast<NiNode>(pkChild) != nullptr) {
      const char* pcName = pkChild->GetName();
      // A culled node is entered when all are asked for or when its name is exactly "char_root",
      // letter case included. Geometry is collected whether culled or not, as this test is for
      // nodes.
      if (bDescendAll || (pcName != nullptr && std::strcmp(pcName, "char_root") == 0) || !pkChild->GetAppCulled()) {
        FindMaterialProp(pkChild, bSkipNoColorChange, bDescendAll);
      }
    }
  }
  return true;
}

// Takes the materials' present colours as the ones to keep. Without bForce an earlier snapshot
// stays, whatever colours the materials have taken since. A material shared by two parts is listed
// twice but gets one entry, as the map is keyed by the property.
bool QdActor::SaveMaterialColors(bool bForce) {
  if (bForce) m_bMaterialColorsSaved = false;
  if (m_bMaterialColorsSaved) return true;
  m_kColorNodes.clear();
  for (const NiPointer<NiProperty>& spProperty : m_kMaterialList) {
    const auto* pkMaterial = static_cast<const NiMaterialProperty*>(static_cast<NiProperty*>(spProperty));
    m_kColorNodes[spProperty] = SMaterialColors{pkMaterial->GetAmbientColor(), pkMaterial->GetEmittance(),
                                                pkMaterial->GetSpecularColor(), pkMaterial->GetDiffuseColor()};
  }
  m_bMaterialColorsSaved = true;
  return true;
}

void QdActor::SetColorTransit(const NiColor& kColor, float fSeconds) {
  if (!m_bMaterialColorsSaved && !SaveMaterialColors(true)) return;
  m_kColorValues.clear();
  // The blend starts from the colours shown now, not from the saved ones, so a transit that
  // interrupts another goes on without a jump. The saved colours in m_kColorNodes stay untouched.
  for (const auto& kEntry : m_kColorNodes) {
    const auto* pkMaterial = static_cast<const NiMaterialProperty*>(kEntry.first);
    m_kColorValues[kEntry.first] = SMaterialColors{pkMaterial->GetAmbientColor(), pkMaterial->GetEmittance(),
                                                   pkMaterial->GetSpecularColor(), pkMaterial->GetDiffuseColor()};
  }
  m_kColorTransit.kStart = m_kColorTransit.kTarget;
  m_kColorTransit.kTarget = kColor;
  m_kColorTransit.fLength = fSeconds;
  m_kColorTransit.fElapsed = 0.0f;
  DetachFromLights();
}

// Moves the specular colour alone; the other three colours keep their values. The length is the
// divisor and has to be above zero on entry. With a length of 2, 0.5 elapsed and a frame of 0.1,
// the part is 0.6 / 2 = 0.3.
void QdActor::AdvanceColorTransit(float fFrameTime) {
  SColorTransit& kTransit = m_kColorTransit;
  kTransit.fElapsed = std::min(kTransit.fElapsed + fFrameTime, kTransit.fLength);
  const float fPart = std::clamp(kTransit.fElapsed / kTransit.fLength, 0.0f, 1.0f);
  // A black target ends the coloured state, so the lights that SetColorTransit took away come
  // back. The loop below still runs with a part of 1, which brings the materials to the target.
  if (fPart >= 1.0f) {
    kTransit.fLength = 0.0f;
    if (kTransit.kTarget == NiColor(0.0f, 0.0f, 0.0f)) AttachToLights();
  }
  for (const auto& kEntry : m_kColorNodes) {
    const auto kStart = m_kColorValues.find(kEntry.first);
    if (kStart == m_kColorValues.end()) continue;
    static_cast<NiMaterialProperty*>(kEntry.first)
        ->SetSpecularColor(Blend(kStart->second.kSpecular, kTransit.kTarget, fPart));
  }
}

// Looks up each map's current file name in m_kTextureMap and puts the replacement in its place.
// What was there goes to m_kTextureList, from which RestoreTexture puts it back.
void QdActor::ChangeTexture(NiAVObject* pkNode) {
  const ActorServices& kServices = ActorServices::Get();
  if (pkNode == nullptr || m_kTextureMap.empty()) return;
  ForEachSceneObject(pkNode, [this, &kServices](NiAVObject& kObject) {
    auto* pkGeometry = NiDynamicCast<NiGeometry>(&kObject);
    auto* pkTexturing = pkGeometry != nullptr
                            ? static_cast<NiTexturingProperty*>(pkGeometry->FindProperty(NiProperty::TEXTURING))
                            : nullptr;
    if (pkTexturing == nullptr) return;
    const NiTexturingProperty::NiMapArray& kMaps = pkTexturing->GetMaps();
    for (uint32_t i = 0; i < kMaps.GetSize(); ++i) {
      NiTexturingProperty::Map* pkMap = kMaps.GetAt(i);
      auto* pkSource = pkMap != nullptr ? NiDynamicCast<NiSourceTexture>(pkMap->GetTexture()) : nullptr;
      const char* pcFile = pkSource != nullptr ? static_cast<const char*>(pkSource->GetFilename()) : nullptr;
      const auto kFound = pcFile != nullptr ? m_kTextureMap.find(pcFile) : m_kTextureMap.end();
      if (kFound == m_kTextureMap.end()) continue;
      // Without a loader, or when the load fails, the map keeps its old texture and gets no
      // record, so there is nothing to undo for it.
      NiTexture* pkNew = kServices.texture ? kServices.texture(kFound->second) : nullptr;
      if (pkNew == nullptr) {
        client::Error("QdActor::ChangeTexture", "Texture load failed : %s", kFound->second.c_str());
        continue;
      }
      // Recorded before SetTexture, since afterwards GetTexture would give the replacement. The
      // index i lets RestoreTexture find the same map again.
      m_kTextureList.push_back(SReplacedTexture{pkTexturing, i, pkMap->GetTexture()});
      pkMap->SetTexture(pkNew);
    }
  });
}

void QdActor::RestoreTexture() {
  for (const SReplacedTexture& kRecord : m_kTextureList) {
    auto* pkTexturing = static_cast<NiTexturingProperty*>(static_cast<NiProperty*>(kRecord.spTexturing));
    auto* pkOld = static_cast<NiTexture*>(static_cast<NiObject*>(kRecord.spTexture));
    if (pkTexturing == nullptr || pkOld == nullptr) continue;
    if (NiTexturingProperty::Map* pkMap = pkTexturing->GetMapAt(kRecord.uiMap)) pkMap->SetTexture(pkOld);
  }
  // With the list emptied, a second call changes nothing, and the next ChangeTexture starts its
  // records afresh.
  m_kTextureList.clear();
}

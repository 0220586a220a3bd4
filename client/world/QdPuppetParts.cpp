// A puppet's file, its copies, the particles it draws itself and its
// leaving the world's lights.
#include <tinyxml.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "client/world/QdPuppet.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "client/world/objects/QdIWorldObjectBase.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/render/QdRenderer.h"
#include "engine/animation/NiActorManager.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDrawScene.h"
#include "engine/scene/NiDynamicEffect.h"
#include "engine/scene/NiNode.h"

namespace {

constexpr const char* kPuppetParseFunction = "QdPuppet::ParseXml";
constexpr size_t kPuppetVisibleCapacity = 1024;

// Walks the light tree depth first. A light drops the puppet from both its lists and the walk goes
// no deeper there; other nodes pass it to their children, and an empty child slot ends at the null
// test.
void LeaveLights(NiAVObject* pkObject, NiNode* pkPuppet) {
  if (pkObject == nullptr) return;
  if (auto* pkLight = NiDynamicCast<NiDynamicEffect>(pkObject)) {
    pkLight->DetachAffectedNode(pkPuppet);
    pkLight->DetachUnaffectedNode(pkPuppet);
    return;
  }
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) LeaveLights(pkNode->GetAt(i), pkPuppet);
  }
}

// Either seam may be unset, which counts as no. A particle whose z test cannot be asked about is
// therefore left to DrawOverlay.
bool IsZTestParticle(NiAVObject* pkObject) {
  const WorldObjectSeams& kSeams = worldobject::Seams();
  return pkObject != nullptr && kSeams.isEffect && kSeams.isEffect(pkObject) && kSeams.isEffectZTest &&
         kSeams.isEffectZTest(pkObject);
}

bool IsParticle(NiAVObject* pkObject) {
  const WorldObjectSeams& kSeams = worldobject::Seams();
  return pkObject != nullptr && kSeams.isEffect && kSeams.isEffect(pkObject);
}

}  // namespace

QdPuppet::~QdPuppet() {
  // Without this the lights' lists would go on naming a destroyed node.
  if (const IWorld* pkWorld = IWorld::GetCurrent()) LeaveLights(pkWorld->GetLightRoot(), this);
}

void QdPuppet::ProcessClone(NiCloneContext& kContext) {
  QdIWorldObject::ProcessClone(kContext);
  auto* pkClone = dynamic_cast<QdPuppet*>(kContext.GetClone(this));
  // When the context holds no puppet copy of this one, the reload falls on this puppet itself.
  QdPuppet* pkTarget = pkClone != nullptr ? pkClone : this;
  NiActorManager* pkManager = pkTarget->GetActorManager();
  if (pkManager == nullptr) return;
  pkManager->LoadNIFFile(nullptr, true);
  pkManager->Reset();
  pkManager->Update(0.0f);
  // The root comes from the load above: a scene node has one parent, so a single root could not
  // hang below both the original and the copy.
  if (NiAVObject* pkRoot = pkManager->GetNIFRoot()) pkTarget->AttachChild(pkRoot, true);
}

bool QdPuppet::ReloadNif() {
  NiActorManager* pkManager = GetActorManager();
  return pkManager != nullptr && pkManager->LoadNIFFile(nullptr, true);
}

void QdPuppet::Draw(NiRenderer*, NiCullingProcess*) {
  QdRenderer* pkRenderer = QdRenderer::Instance();
  NiCamera* pkCamera = pkRenderer != nullptr ? pkRenderer->GetCamera() : nullptr;
  if (pkCamera == nullptr) return;
  // One array serves every puppet's draw each frame, keeping its room; a
  // draw within a draw takes its own.
  static thread_local NiVisibleArray s_kShared(kPuppetVisibleCapacity, kPuppetVisibleCapacity);
  static thread_local bool s_bSharedInUse = false;
  std::optional<NiVisibleArray> kOwn;
  // A nested draw finds the flag set and builds its own array; clearing the shared one would lose
  // what the outer draw has gathered. Array and flag are thread_local, so each thread has its own
  // pair.
  NiVisibleArray& kVisible = s_bSharedInUse ? kOwn.emplace(kPuppetVisibleCapacity, kPuppetVisibleCapacity) : s_kShared;
  // Remembers who took the shared array. A nested draw must not clear the flag at its end, or the
  // next nested one would take the array while the outer draw still fills it.
  const bool bShared = &kVisible == &s_kShared;
  s_bSharedInUse = true;
  kVisible.RemoveAll();
  for (const auto& kEntry : GetAttachedObjects()) {
    NiAVObject* pkParticle = kEntry.second;
    if (!IsZTestParticle(pkParticle)) continue;
    // The particle is shown just for the culling walk, which gathers its geometry in kVisible. The
    // drawing after the loop works from that list, so the particle can be hidden again at once.
    pkParticle->SetAppCulled(false);
    pkRenderer->CullScene(pkCamera, pkParticle, kVisible, false);
    pkParticle->SetAppCulled(true);
  }
  if (kVisible.GetCount() > 0) NiDrawVisibleSet(pkCamera, kVisible);
  kVisible.RemoveAll();
  if (bShared) s_bSharedInUse = false;
}

void QdPuppet::DrawOverlay(NiRenderer*, NiCamera*, float) {
  QdRenderer* pkRenderer = QdRenderer::Instance();
  if (pkRenderer == nullptr || pkRenderer->GetCamera() == nullptr) return;
  auto kDraw = [pkRenderer](NiAVObject* pkParticle) {
    pkParticle->SetAppCulled(false);
    pkRenderer->CullAndDraw(pkParticle);
    pkParticle->SetAppCulled(true);
  };
  // Takes the attached particles that Draw passes over, so none of this list is drawn by both. The
  // second list is drawn without asking for the z test.
  for (const auto& kEntry : GetAttachedObjects()) {
    if (IsParticle(kEntry.second) && !IsZTestParticle(kEntry.second)) kDraw(kEntry.second);
  }
  for (const auto& kEntry : GetAttachedObjectsNoZTest()) {
    if (IsParticle(kEntry.second)) kDraw(kEntry.second);
  }
}

bool QdPuppet::ParseXml(const TiXmlNode* pkNode, void* pvArgument, bool bUtf8) {
  // Reads an element and its later siblings. For a PUPPET, ParseElement calls back here with the
  // first child, so the children run through this same loop; the first element that fails ends the
  // reading.
  for (const TiXmlNode* pkAt = pkNode; pkAt != nullptr; pkAt = pkAt->NextSibling()) {
    const TiXmlElement* pkElement = pkAt->ToElement();
    if (pkElement != nullptr && !ParseElement(*pkElement, bUtf8)) return false;
  }
  // The file's root brings the model to its first pose.
  const TiXmlElement* pkRoot = pkNode != nullptr ? pkNode->ToElement() : nullptr;
  // The call for the children starts at a tag such as WORLDOBJECT and fails this test, so the
  // update waits until the whole PUPPET has been read.
  if (pkRoot != nullptr && std::strcmp(pkRoot->Value(), "PUPPET") == 0) {
    if (NiActorManager* pkManager = GetActorManager()) pkManager->Update(0.0f);
  }
  (void)pvArgument;
  return true;
}

bool QdPuppet::ParseElement(const TiXmlElement& kElement, bool bUtf8) {
  const char* pcTag = kElement.Value();
  if (std::strcmp(pcTag, "PUPPET") == 0) {
    const TiXmlNode* pkChild = kElement.FirstChild();
    return pkChild == nullptr || ParseXml(pkChild, nullptr, bUtf8);
  }
  if (std::strcmp(pcTag, "WORLDOBJECT") == 0) {
    // The record reads the element alone, not the file's later elements;
    // it becomes the puppet's as it starts reading.
    const std::unique_ptr<TiXmlNode> spAlone(kElement.Clone());
    auto* pkBase = new QdIWorldObjectBase;
    if (!pkBase->ParseXml(spAlone.get(), this, false)) {
      // A failed parse may have stopped before or after the record was handed to the puppet. One
      // already handed over is taken away through the setter; one that was not has no other holder
      // and is deleted here.
      if (GetWorldObjectBase() == pkBase) {
        SetWorldObjectBase(nullptr);
      } else {
        delete pkBase;
      }
      return false;
    }
    SetObjectKind(PUPPET_KIND);
    return true;
  }
  // Accepted without being read here, so that it is not reported as an unknown tag.
  if (std::strcmp(pcTag, "WORLD_EVENT_STATE_INFO") == 0) return true;
  if (std::strcmp(pcTag, "POSITION") == 0) {
    // An axis that is not given stays 0: X="10" Z="5" places the puppet at (10, 0, 5). An unknown
    // attribute is logged and the others still count.
    NiPoint3 kPos(0.0f, 0.0f, 0.0f);
    for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
      const std::string kName = pkAttr->Name();
      float* pfAxis = kName == "X" ? &kPos.x : kName == "Y" ? &kPos.y : kName == "Z" ? &kPos.z : nullptr;
      if (pfAxis == nullptr) {
        client::AssertLine(kPuppetParseFunction, __LINE__, "!\"invalid attribute\"");
        continue;
      }
      *pfAxis = static_cast<float>(std::atof(pkAttr->Value()));
    }
    SetTranslate(kPos);
    return true;
  }
  // Reported but counted as read, so a stray element does not stop the rest of the file.
  client::XmlError(kPuppetParseFunction, &kElement, "XmlParse: Incoreect Tag '%s'", pcTag);
  return true;
}

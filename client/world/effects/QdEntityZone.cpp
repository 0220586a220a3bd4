/*
 * A named zone object that carries a particle effect and draws it in a pass of its own. ParseXml
 * reads the name and, through ParseItem, has the installed creator make the effect. InitPhysX
 * later attaches that effect to the zone, so parsing has to come first. DrawImmediate then shows
 * attached particles just for the length of its own draw call.
 */
#include "client/world/effects/QdEntityZone.h"

#include <tinyxml.h>

#include <cstring>

#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/render/QdRenderer.h"

NiImplementTypeRecord(QdEntityZone, QdIWorldObject);

namespace {

constexpr int32_t kZoneEffectSlot = 1;

// Option mask 0: the effect's own definition applies unchanged.
NiPointer<QdParticle> ManagerEffect(const char* pcID) {
  return QdParticleMan::Instance().GetParticle(pcID, 0, 1.0f, false, true, 0.0f, false, false, false);
}

// Starts at the default, and SetEffectCreator puts the default back for null, so ParseItem can
// call it unchecked.
QdEntityZone::EffectCreator g_pfnZoneEffectCreator = &ManagerEffect;

}  // namespace

void QdEntityZone::SetEffectCreator(EffectCreator pfnCreator) {
  g_pfnZoneEffectCreator = pfnCreator != nullptr ? pfnCreator : &ManagerEffect;
}

QdEntityZone::QdEntityZone() = default;

QdEntityZone::~QdEntityZone() = default;

bool QdEntityZone::ParseXml(const TiXmlNode* pkNode, void*, bool) {
  const TiXmlElement* pkElement = pkNode != nullptr ? pkNode->ToElement() : nullptr;
  if (pkElement == nullptr) return false;
  if (std::strcmp(pkElement->Value(), "ENTITY") == 0) {
    if (const char* pcID = pkElement->Attribute("ID")) SetName(pcID);
    const TiXmlNode* pkChild = pkElement->FirstChild();
    while (pkChild != nullptr && pkChild->ToElement() == nullptr) pkChild = pkChild->NextSibling();
    // Goes on with the first child element only; an ENTITY without one is still a success.
    return pkChild == nullptr || ParseXml(pkChild);
  }
  if (std::strcmp(pkElement->Value(), "ITEM") == 0) return ParseItem(*pkElement);
  // Other tags are accepted and ignored.
  return true;
}

// TYPE="PARTICLE" must come before the ID it marks.
bool QdEntityZone::ParseItem(const TiXmlElement& kItem) {
  bool bParticle = false;
  for (const TiXmlAttribute* pkAttr = kItem.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    if (std::strcmp(pkAttr->Name(), "TYPE") == 0) {
      // Another TYPE value clears the mark again, so an ID counts only under the latest TYPE
      // before it.
      bParticle = std::strcmp(pkAttr->Value(), "PARTICLE") == 0;
    } else if (std::strcmp(pkAttr->Name(), "ID") == 0 && bParticle) {
      m_spEffect = g_pfnZoneEffectCreator(pkAttr->Value());
    }
  }
  return true;
}

QdIWorldObject* QdEntityZone::CreateCopy() {
  auto* pkCopy = new QdEntityZone();
  pkCopy->SetName(GetName());
  return pkCopy;
}

bool QdEntityZone::Update(float fAccumTime, float fFrameTime) {
  QdIWorldObject::Update(fAccumTime, fFrameTime);
  // The base class's result is dropped; the zone reports true on each update.
  return true;
}

NiAVObject* QdEntityZone::GetNIFRoot() const {
  NiAVObject* pkRoot = QdIWorldObject::GetNIFRoot();
  // A zone without a model is its own root, so callers get a node in either case. The cast is
  // needed because the method is const.
  return pkRoot != nullptr ? pkRoot : const_cast<QdEntityZone*>(this);
}

void QdEntityZone::InitPhysX(void*, int32_t) {
  // The physics scene is not used; this call only serves as the moment to attach the effect, under
  // slot 1 and the zone's name.
  if (m_spEffect != nullptr) AttachTo(kZoneEffectSlot, GetName(), m_spEffect);
}

// Attached effects are hidden otherwise: only this pass shows them.
void QdEntityZone::DrawImmediate(NiRenderer*, NiCamera*, int32_t) {
  QdRenderer* pkRenderer = QdRenderer::Instance();
  if (pkRenderer == nullptr) return;
  for (const auto& [iSlot, spObject] : GetAttachedObjects()) {
    auto* pkEffect = NiDynamicCast<QdParticle>(static_cast<NiAVObject*>(spObject));
    // Attached objects that are no particles are left to the other passes.
    if (pkEffect == nullptr) continue;
    pkEffect->SetAppCulled(false);
    pkRenderer->CullAndDraw(pkEffect);
    // Hidden again straight after the draw, or the normal scene pass would draw the effect as
    // well.
    pkEffect->SetAppCulled(true);
  }
}

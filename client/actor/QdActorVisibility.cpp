/*
 * Controls what is seen and heard of an actor: equipment parts, named model nodes, blinking,
 * sounds and circle shadows. Hide requests for parts are counted per limit, so several callers can
 * overlap, while nodes and shadows follow the last call. The shadow flag is stored on the actor so
 * that InitShadow can apply it again to newly attached shadows.
 */
#include <algorithm>
#include <cstdint>

#include "base/text/TextConvert.h"
#include "client/actor/ActorServices.h"
#include "client/actor/IActorItemModel.h"
#include "client/actor/QdActor.h"
#include "engine/system/NiLogger.h"
#include "rules/units/CUnit.h"

bool QdActor::HideLimitParts(uint32_t uiLimit, bool bHide) {
  // The first request sets the count to 1 or 0; later ones add or take one,
  // below 0 too (a negative count shows the part).
  const auto kEntry = m_kHiddenParts.find(uiLimit);
  // The lookup above has to come first, because operator[] adds a missing entry and a first
  // request could no longer be told apart. Hide, hide, show counts 1, 2, 1 and the part stays
  // hidden; show, show, hide counts 0, -1, 0 and it stays visible.
  int32_t& iCount = m_kHiddenParts[uiLimit];
  if (kEntry == m_kHiddenParts.end())
    iCount = bHide ? 1 : 0;
  else if (bHide)
    iCount = iCount < INT32_MAX ? iCount + 1 : iCount;
  else
    iCount = iCount > INT32_MIN ? iCount - 1 : iCount;
  const auto kPart = m_kPartsMap.find(static_cast<int32_t>(uiLimit));
  // The count is kept even when no part is fitted. A part whose own limit differs from the key is
  // left alone.
  if (kPart != m_kPartsMap.end() && kPart->second != nullptr &&
      static_cast<uint32_t>(kPart->second->GetEquipLimit()) == uiLimit) {
    kPart->second->SetAttachedObjectsHidden(iCount >= 1);
  }
  return true;
}

int32_t QdActor::GetPartsHideCnt(uint32_t uiLimit) const {
  const auto kFound = m_kHiddenParts.find(uiLimit);
  return kFound != m_kHiddenParts.end() ? kFound->second : 0;
}

void QdActor::HideNode(const std::string& kName, bool bHide) {
  NiLogger("[QdActor::HideNode] Actor:%s NodeName:%s bHide:%d\n", MB(GetPilotGuid().str()).c_str(), kName.c_str(),
           bHide ? 1 : 0);
  // Without an actor manager the request is dropped, not stored for later.
  if (GetActorManager() != nullptr) SetNodeHide(kName, bHide);
}

void QdActor::SetNodeHide(const std::string& kName, bool bHide) {
  NiAVObject* pkRoot = GetMainNIFRoot();
  NiAVObject* pkNode = pkRoot != nullptr ? pkRoot->FindByName(kName.c_str()) : nullptr;
  if (pkNode != nullptr) pkNode->SetAppCulled(bHide);
}

void QdActor::BlinkThis(bool bBlink, int32_t iFrequency) {
  if (iFrequency < 1) NiLogger(16, "[WARNING](%s-%d) iBlinkFreq > 0\n", "QdActor::BlinkThis", __LINE__);
  m_bBlinkHidden = false;
  m_fBlinkAccumTime = 0.0f;
  m_bBlink = bBlink;
  if (iFrequency < 1) {
    if (bBlink) NiLogger(16, "[WARNING](%s-%d) m_bBlink == false\n", "QdActor::BlinkThis", __LINE__);
    m_fBlinkInterval = 0.0f;
  } else {
    // A frequency of 4 gives an interval of 0.25; values below 1 take the other branch, which
    // keeps zero out of the division.
    m_fBlinkInterval = 1.0f / static_cast<float>(iFrequency);
  }
}

bool QdActor::AttachToSound(int32_t iKind, const char* pcSoundID, float fVolume, float fMinDistance,
                            float fMaxDistance) {
  const CUnit* pkUnit = GetUnit();
  // A hidden NPC plays nothing but still reports success, so a caller cannot read true as proof
  // that a sound was attached.
  if (pkUnit != nullptr && pkUnit->IsUnitType(UT_NPC) && m_bHide) return true;
  return QdIWorldObject::AttachToSound(iKind, pcSoundID, fVolume, fMinDistance, fMaxDistance);
}

void QdActor::SetHideShadow(bool bHide) {
  m_bHideShadow = bHide;
  ActorServices& kServices = ActorServices::Get();
  if (kServices.showCircleShadows) kServices.showCircleShadows(this, !bHide);
}

void QdActor::InitShadow() {
  QdIWorldObject::InitShadow();
  ActorServices& kServices = ActorServices::Get();
  if (kServices.attachCircleShadows) kServices.attachCircleShadows(this);
  // The flag may have been set before these shadows existed, so it is applied again once they are
  // attached.
  if (m_bHideShadow) SetHideShadow(true);
}

/*
 * Sorts effects into three linked lists and two single places, which together describe what
 * reaches an object. Adding and removing first ask ListFor and then MapFor where an effect
 * belongs. The state owns its list items but not the effects they point to, so copies duplicate
 * the items and share the effects.
 */
#include "engine/scene/NiEffectState.h"

#include "engine/scene/NiTextureEffect.h"

NiEffectState::~NiEffectState() {
  FreeList(m_pkLights);
  FreeList(m_pkProjLights);
  FreeList(m_pkProjShadows);
}

NiEffectState::ListItem** NiEffectState::ListFor(const NiDynamicEffect& kEffect) {
  if (kEffect.IsLight()) return &m_pkLights;
  const auto* pkTexture = NiDynamicCast<const NiTextureEffect>(&kEffect);
  if (!pkTexture) return nullptr;
  switch (pkTexture->GetTextureType()) {
    case NiTextureEffect::PROJECTED_LIGHT:
      return &m_pkProjLights;
    case NiTextureEffect::PROJECTED_SHADOW:
      return &m_pkProjShadows;
    default:
      return nullptr;
  }
}

NiDynamicEffect** NiEffectState::MapFor(const NiDynamicEffect& kEffect) {
  const auto* pkTexture = NiDynamicCast<const NiTextureEffect>(&kEffect);
  if (!pkTexture) return nullptr;
  switch (pkTexture->GetTextureType()) {
    case NiTextureEffect::ENVIRONMENT_MAP:
      return &m_pkEnvironmentMap;
    case NiTextureEffect::FOG_MAP:
      return &m_pkFogMap;
    default:
      return nullptr;
  }
}

void NiEffectState::AddEffect(NiDynamicEffect* pkEffect) {
  if (!pkEffect) return;
  if (ListItem** ppkList = ListFor(*pkEffect)) Insert(*ppkList, pkEffect);
  else if (NiDynamicEffect** ppkMap = MapFor(*pkEffect)) *ppkMap = pkEffect;
  // Lights leave this flag alone.
  if (NiIsKindOf(&NiTextureEffect::ms_kTypeRecord, pkEffect)) m_bHasTextureEffects = true;
}

void NiEffectState::RemoveEffect(NiDynamicEffect* pkEffect) {
  if (!pkEffect) return;
  // A map place is emptied only if it still holds this effect, so removing an effect that was
  // replaced earlier leaves its successor in place.
  if (ListItem** ppkList = ListFor(*pkEffect)) Remove(*ppkList, pkEffect);
  else if (NiDynamicEffect** ppkMap = MapFor(*pkEffect); ppkMap && *ppkMap == pkEffect) *ppkMap = nullptr;
  if (pkEffect->IsLight()) return;
  m_bHasTextureEffects = m_pkProjLights || m_pkProjShadows || m_pkEnvironmentMap || m_pkFogMap;
}

NiEffectState* NiEffectState::Copy() const {
  auto* pkCopy = new NiEffectState;
  pkCopy->m_bHasTextureEffects = m_bHasTextureEffects;
  pkCopy->m_pkLights = CopyList(m_pkLights);
  pkCopy->m_pkProjLights = CopyList(m_pkProjLights);
  pkCopy->m_pkProjShadows = CopyList(m_pkProjShadows);
  pkCopy->m_pkEnvironmentMap = m_pkEnvironmentMap;
  pkCopy->m_pkFogMap = m_pkFogMap;
  return pkCopy;
}

NiEffectState* NiEffectState::CopyLights() const {
  // The new state's texture flag stays false, which fits a copy holding lights only.
  auto* pkCopy = new NiEffectState;
  pkCopy->m_pkLights = CopyList(m_pkLights);
  return pkCopy;
}

bool NiEffectState::IsEqual(const NiEffectState* pkOther) const {
  return pkOther && m_pkEnvironmentMap == pkOther->m_pkEnvironmentMap && m_pkFogMap == pkOther->m_pkFogMap &&
         SameList(m_pkLights, pkOther->m_pkLights) && SameList(m_pkProjLights, pkOther->m_pkProjLights) &&
         SameList(m_pkProjShadows, pkOther->m_pkProjShadows);
}

// Walks with a pointer to the link itself, so the head needs no special case. With indices 2, 5, 9
// and a new 7, the walk stops at the link to 9, and the new item goes between 5 and 9.
void NiEffectState::Insert(ListItem*& pkHead, NiDynamicEffect* pkEffect) {
  int32_t iIndex = pkEffect->GetIndex();
  ListItem** ppkLink = &pkHead;
  while (*ppkLink && (*ppkLink)->m_pkEffect->GetIndex() < iIndex) ppkLink = &(*ppkLink)->m_pkNext;
  if (*ppkLink && (*ppkLink)->m_pkEffect->GetIndex() == iIndex) return;
  auto* pkItem = new ListItem;
  pkItem->m_pkEffect = pkEffect;
  pkItem->m_pkNext = *ppkLink;
  *ppkLink = pkItem;
}

void NiEffectState::Remove(ListItem*& pkHead, const NiDynamicEffect* pkEffect) {
  int32_t iIndex = pkEffect->GetIndex();
  for (ListItem** ppkLink = &pkHead; *ppkLink; ppkLink = &(*ppkLink)->m_pkNext) {
    if ((*ppkLink)->m_pkEffect->GetIndex() == iIndex) {
      // The item is kept aside because the link to it is overwritten before it is deleted.
      ListItem* pkItem = *ppkLink;
      *ppkLink = pkItem->m_pkNext;
      delete pkItem;
      return;
    }
  }
}

NiEffectState::ListItem* NiEffectState::CopyList(const ListItem* pkHead) {
  ListItem* pkCopy = nullptr;
  // The tail starts at the head variable, so the first item is stored like later ones and the
  // order is kept.
  ListItem** ppkTail = &pkCopy;
  for (; pkHead; pkHead = pkHead->m_pkNext) {
    auto* pkItem = new ListItem;
    pkItem->m_pkEffect = pkHead->m_pkEffect;
    pkItem->m_pkNext = nullptr;
    *ppkTail = pkItem;
    ppkTail = &pkItem->m_pkNext;
  }
  return pkCopy;
}

void NiEffectState::FreeList(ListItem*& pkHead) {
  while (pkHead) {
    ListItem* pkNext = pkHead->m_pkNext;
    delete pkHead;
    pkHead = pkNext;
  }
}

// Compares effect pointers pair by pair, which is enough because both lists are sorted by index.
bool NiEffectState::SameList(const ListItem* pkA, const ListItem* pkB) {
  for (; pkA && pkB; pkA = pkA->m_pkNext, pkB = pkB->m_pkNext) {
    if (pkA->m_pkEffect != pkB->m_pkEffect) return false;
  }
  // Equal only when both ran out together: lists of 3, 7 and 3 leave one pointer set and give
  // false.
  return pkA == pkB;
}

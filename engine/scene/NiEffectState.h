#pragma once
// The dynamic effects that reach an object: its lights, projected lights and
// projected shadows (each list in ascending order of effect index, without
// duplicates), an environment map and a fog map. The renderer reads it when
// it draws the object's geometry. It holds no references on its effects.
#include "engine/scene/NiRefObject.h"
#include "engine/system/NiMemObject.h"

class NiDynamicEffect;

class NiEffectState : public NiRefObject {
 public:
  // One entry of an effect list.
  struct ListItem : public NiMemObject {
    ListItem* m_pkNext;
    NiDynamicEffect* m_pkEffect;
  };

  NiEffectState() = default;
  ~NiEffectState() override;
  NiEffectState(const NiEffectState&) = delete;
  NiEffectState& operator=(const NiEffectState&) = delete;

  // A light goes into the light list, a texture effect into the place of its
  // texture type; null does nothing.
  void AddEffect(NiDynamicEffect* pkEffect);
  void RemoveEffect(NiDynamicEffect* pkEffect);
  // A new state with the same effects.
  NiEffectState* Copy() const;
  // A new state with the same lights and nothing else.
  NiEffectState* CopyLights() const;
  // The same effects in the same places; false for null.
  bool IsEqual(const NiEffectState* pkOther) const;

  const ListItem* GetLights() const { return m_pkLights; }
  const ListItem* GetProjectedLights() const { return m_pkProjLights; }
  const ListItem* GetProjectedShadows() const { return m_pkProjShadows; }
  NiDynamicEffect* GetEnvironmentMap() const { return m_pkEnvironmentMap; }
  NiDynamicEffect* GetFogMap() const { return m_pkFogMap; }
  bool HasTextureEffects() const { return m_bHasTextureEffects; }

 private:
  // The list a light or projecting texture effect belongs to; null for
  // others.
  ListItem** ListFor(const NiDynamicEffect& kEffect);
  // The single place of an environment or fog map; null for others.
  NiDynamicEffect** MapFor(const NiDynamicEffect& kEffect);
  static void Insert(ListItem*& pkHead, NiDynamicEffect* pkEffect);
  static void Remove(ListItem*& pkHead, const NiDynamicEffect* pkEffect);
  static ListItem* CopyList(const ListItem* pkHead);
  static void FreeList(ListItem*& pkHead);
  static bool SameList(const ListItem* pkA, const ListItem* pkB);

  bool m_bHasTextureEffects = false;
  ListItem* m_pkLights = nullptr;
  ListItem* m_pkProjLights = nullptr;
  ListItem* m_pkProjShadows = nullptr;
  NiDynamicEffect* m_pkEnvironmentMap = nullptr;
  NiDynamicEffect* m_pkFogMap = nullptr;
};

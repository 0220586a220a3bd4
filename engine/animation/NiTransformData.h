#pragma once
// The three key channels of one animated node: rotation (the Euler kind
// included), position and uniform scale, in that stored order.
#include "engine/animation/NiKeyChannel.h"
#include "engine/scene/NiObject.h"

class NiTransformData : public NiObject {
  NiDeclareTypeRecord

 public:
  NiTransformData() = default;

  const NiKeyChannel& GetRotKeys() const { return m_kRotKeys; }
  const NiKeyChannel& GetPosKeys() const { return m_kPosKeys; }
  const NiKeyChannel& GetScaleKeys() const { return m_kScaleKeys; }
  // Each releases the channel's keys held and takes the new ones; null keys
  // or a count of 0 leave the channel empty. The Set forms do not release.
  void ReplaceRotKeys(NiAnimationKey* pkKeys, uint32_t uiCount, NiAnimationKey::KeyType eType);
  void ReplacePosKeys(NiAnimationKey* pkKeys, uint32_t uiCount, NiAnimationKey::KeyType eType);
  void ReplaceScaleKeys(NiAnimationKey* pkKeys, uint32_t uiCount, NiAnimationKey::KeyType eType);
  void SetRotKeys(NiAnimationKey* pkKeys, uint32_t uiCount, NiAnimationKey::KeyType eType);
  void SetPosKeys(NiAnimationKey* pkKeys, uint32_t uiCount, NiAnimationKey::KeyType eType);
  void SetScaleKeys(NiAnimationKey* pkKeys, uint32_t uiCount, NiAnimationKey::KeyType eType);
  bool IsEmpty() const;

  // New data holding each channel's keys of [fBegin, fEnd], rebased.
  NiTransformData* CopyKeyRange(float fBegin, float fEnd) const;
  void EnsureKeysAt(float fStart, float fEnd);

  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  NiKeyChannel m_kRotKeys{NiAnimationKey::ROTKEY};
  NiKeyChannel m_kPosKeys{NiAnimationKey::POSKEY};
  NiKeyChannel m_kScaleKeys{NiAnimationKey::FLOATKEY};
};

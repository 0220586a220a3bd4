#pragma once
// What the one-channel key interpolators of a value share (float, point,
// rotation): the value (the pose without keys, else the last evaluated),
// the shared key data, the search hint, and their stream form (the value's
// floats, then the data's link). Each kind adds its type record and its
// value's update; the template is instantiated by those kinds only.
#include <cstdint>

#include "engine/animation/NiKeyBasedInterpolator.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiPointer.h"

template <class V, class DataT, class KeyFamily, NiAnimationKey::KeyContent CONTENT>
class NiTKeyInterpolator : public NiKeyBasedInterpolator {
 public:
  DataT* GetData() const { return m_spData; }
  void SetData(DataT* pkData) { m_spData = pkData; }
  // Drops the keys; the value holds from now on.
  void SetPoseValue(const V& kValue) {
    m_spData = nullptr;
    m_kValue = kValue;
  }
  const V& GetPoseValue() const { return m_kValue; }

  // No keys: unset; one key (not an Euler one) or linear or hold keys of
  // one value: that value, the keys dropped.
  void CollapseKeys() override {
    if (!m_spData) return;
    if (m_spData->GetNumKeys() == 0) {
      SetPoseValue(m_kUnset);
    } else if (m_spData->GetKeyType() != NiAnimationKey::EULERANGLEKEY &&
               (m_spData->GetNumKeys() == 1 || m_spData->HoldsOneValue())) {
      SetPoseValue(KeyFamily::ValueOf(m_spData->GetKeys()));
    }
  }
  void EnsureKeysAt(float fStart, float fEnd) override {
    if (m_spData) m_spData->EnsureKeysAtEnds(fStart, fEnd);
  }
  NiInterpolator* MakeSequenceCopy(float fBegin, float fEnd) override {
    auto* pkCopy = static_cast<NiTKeyInterpolator*>(NiKeyBasedInterpolator::MakeSequenceCopy(fBegin, fEnd));
    if (m_spData) {
      pkCopy->m_spData = m_spData->CopyKeyRange(fBegin, fEnd);
      pkCopy->m_uiLastIdx = 0;
    }
    return pkCopy;
  }

  uint16_t GetChannelCount() const override { return 1; }
  uint32_t GetChannelKeyCount(uint16_t) const override { return m_spData ? m_spData->GetNumKeys() : 0; }
  KeyType GetChannelKeyType(uint16_t) const override {
    return m_spData ? m_spData->GetKeyType() : NiAnimationKey::BASEKEY;
  }
  KeyContent GetChannelKeyContent(uint16_t) const override { return CONTENT; }
  NiAnimationKey* GetChannelKeys(uint16_t) const override { return m_spData ? m_spData->GetKeys() : nullptr; }
  uint8_t GetChannelKeySize(uint16_t) const override { return m_spData ? m_spData->GetKeySize() : 0; }
  bool IsChannelPosed(uint16_t) const override { return !m_spData && !IsInvalid(m_kValue); }

  void LoadFromStream(NiNIFStream& kStream) override {
    NiKeyBasedInterpolator::LoadFromStream(kStream);
    kStream.ReadValues(reinterpret_cast<float*>(&m_kValue), sizeof(V) / sizeof(float));
    m_spData = kStream.ReadLinkIDNowAs<DataT>();
  }
  bool RegisterForSave(NiNIFStream& kStream) override {
    if (!NiKeyBasedInterpolator::RegisterForSave(kStream)) return false;
    if (m_spData) m_spData->RegisterForSave(kStream);
    return true;
  }
  void SaveToStream(NiNIFStream& kStream) override {
    NiKeyBasedInterpolator::SaveToStream(kStream);
    kStream.WriteValues(reinterpret_cast<const float*>(&m_kValue), sizeof(V) / sizeof(float));
    kStream.SaveLinkID(m_spData);
  }
  bool IsEqual(const NiObject* pkOther) const override {
    if (!NiKeyBasedInterpolator::IsEqual(pkOther)) return false;
    const auto* pkKeyed = static_cast<const NiTKeyInterpolator*>(pkOther);
    return pkKeyed->m_kValue == m_kValue && NiSameObjects(m_spData, pkKeyed->m_spData);
  }

 protected:
  NiTKeyInterpolator(const V& kValue, DataT* pkData, const V& kUnset)
      : m_kValue(kValue), m_spData(pkData), m_kUnset(kUnset) {}

  // A new time takes the keys' value, when there are keys; false (nothing
  // written) while the value is unset.
  bool UpdateValue(float fTime, V& kValue) {
    if (fTime != m_fLastTime && m_spData && m_spData->GetNumKeys() > 0) {
      m_kValue = KeyFamily::InterpolateKeys(fTime, m_spData->GetKeys(), m_spData->GetKeyType(),
                                            m_spData->GetNumKeys(), m_uiLastIdx, m_spData->GetKeySize());
    }
    if (IsInvalid(m_kValue)) return false;
    kValue = m_kValue;
    m_fLastTime = fTime;
    return true;
  }
  void CopyMembers(NiTKeyInterpolator* pkDest, NiCloneContext& kContext) {
    NiKeyBasedInterpolator::CopyMembers(pkDest, kContext);
    pkDest->m_kValue = m_kValue;
    pkDest->m_spData = m_spData;
    pkDest->m_uiLastIdx = m_uiLastIdx;
  }

  V m_kValue;
  NiPointer<DataT> m_spData;
  uint32_t m_uiLastIdx = 0;

 private:
  V m_kUnset;
};

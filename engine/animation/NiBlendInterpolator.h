#pragma once
// An interpolator whose value is the weighted mix of several sources: every
// sequence that drives one target puts its interpolator into an entry with a
// weight, a priority and an ease factor. Only the highest and the next
// priority count; the ease factor of the highest fades the next one in and
// out. With one entry the blend passes that source's value straight on.
//
// Manager-controlled blends evaluate each source at its entry's own time
// (set by its sequence); others at the time they are given.
#include <cstdint>
#include <vector>

#include "engine/animation/NiInterpolator.h"
#include "engine/system/NiPointer.h"

class NiBlendInterpolator : public NiInterpolator {
  NiDeclareTypeRecord

 public:
  static constexpr uint8_t INVALID_INDEX = 255;
  static constexpr uint8_t ms_ucArrayGrowBy = 2;
  static constexpr int8_t NO_PRIORITY = -128;

  struct InterpEntry {
    NiPointer<NiInterpolator> m_spInterpolator;
    float m_fWeight = 0.0f;
    float m_fNormalizedWeight = 0.0f;
    int8_t m_cPriority = 0;
    float m_fEaseSpinner = 0.0f;
    float m_fUpdateTime = INVALID_TIME;
  };

  ~NiBlendInterpolator() override;

  // The first free entry takes the source; INVALID_INDEX when the entries
  // are full and cannot grow.
  virtual uint8_t AddInterpInfo(NiInterpolator* pkInterpolator, float fWeight, int8_t cPriority = 0,
                                float fEaseSpinner = 1.0f);
  // Empties the entry; its source goes to the caller.
  virtual NiPointer<NiInterpolator> RemoveInterpInfo(uint8_t ucIndex);
  // Whether the source gives this blend's kind of value.
  virtual bool AcceptsInterpolator(NiInterpolator* pkInterpolator) const = 0;
  // Two more entries, at most 255; false when no more fit.
  virtual bool GrowEntries();

  void SetPriority(int8_t cPriority, uint8_t ucIndex);
  void SetWeight(float fWeight, uint8_t ucIndex);
  void SetEaseSpinner(float fEaseSpinner, uint8_t ucIndex);
  // The time the entry's source is evaluated at (manager-controlled).
  void SetTime(float fTime, uint8_t ucIndex);
  float GetTime(uint8_t ucIndex) const;
  NiInterpolator* GetInterpolator(uint8_t ucIndex) const;
  float GetWeight(uint8_t ucIndex) const { return m_kEntries[ucIndex].m_fWeight; }
  float GetEaseSpinner(uint8_t ucIndex) const { return m_kEntries[ucIndex].m_fEaseSpinner; }
  float GetNormalizedWeight(uint8_t ucIndex) const { return m_kEntries[ucIndex].m_fNormalizedWeight; }
  int8_t GetPriority(uint8_t ucIndex) const { return m_kEntries[ucIndex].m_cPriority; }
  uint8_t GetArraySize() const { return static_cast<uint8_t>(m_kEntries.size()); }
  uint8_t GetInterpCount() const { return m_ucInterpCount; }
  uint8_t GetSingleIdx() const { return m_ucSingleIdx; }
  int8_t GetHighPriority() const { return m_cHighPriority; }
  int8_t GetNextPriority() const { return m_cNextPriority; }
  bool GetManagerControlled() const { return (m_uFlags & MANAGER_CONTROLLED) != 0; }
  void SetManagerControlled(bool bManaged) {
    m_uFlags = static_cast<uint8_t>(bManaged ? (m_uFlags | MANAGER_CONTROLLED) : (m_uFlags & ~MANAGER_CONTROLLED));
  }
  bool GetOnlyUseHighestWeight() const { return (m_uFlags & ONLY_USE_HIGHEST_WEIGHT) != 0; }
  void SetOnlyUseHighestWeight(bool bOnly);
  float GetWeightThreshold() const { return m_fWeightThreshold; }
  void SetWeightThreshold(float fThreshold);

  // Recomputes the normalised weights when something changed them.
  void NormalizeWeights();
  // The entry of the largest normalised weight above 0, or INVALID_INDEX.
  uint8_t GetHeaviestEntry();

  void CollapseKeys() override;
  void EnsureKeysAt(float fStart, float fEnd) override;

  void LoadFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  NiBlendInterpolator() = default;
  NiBlendInterpolator(bool bManagerControlled, float fWeightThreshold, uint8_t ucArraySize);
  void CopyMembers(NiBlendInterpolator* pkDest, NiCloneContext& kContext);

  // The time the entry's source is evaluated at: its own when the blend is
  // manager-controlled, else the given one. Unset means skip it.
  float EntryTime(uint8_t ucIndex, float fTime) const;
  bool IsOccupied(uint8_t ucIndex) const { return m_kEntries[ucIndex].m_spInterpolator != nullptr; }
  // The weights need normalising again.
  void MarkWeightsDirty();
  // The single entry's time: its own when manager-controlled.
  float SingleEntryTime(float fTime) const { return GetManagerControlled() ? m_fSingleTime : fTime; }
  // Calls fnTake(source, time, normalised weight) for every occupied entry
  // of a weight above 0; an entry whose time is unset or whose fnTake
  // fails takes its weight out of fTotal (from 1). False when none took.
  template <class Take>
  bool BlendEntries(float fTime, float& fTotal, Take fnTake);

  static constexpr uint8_t MANAGER_CONTROLLED = 0x01;
  static constexpr uint8_t ONLY_USE_HIGHEST_WEIGHT = 0x02;
  static constexpr uint8_t COMPUTE_NORMALIZED_WEIGHTS = 0x04;

  uint8_t m_uFlags = 0;
  uint8_t m_ucInterpCount = 0;
  uint8_t m_ucSingleIdx = INVALID_INDEX;
  int8_t m_cHighPriority = NO_PRIORITY;
  int8_t m_cNextPriority = NO_PRIORITY;
  std::vector<InterpEntry> m_kEntries;
  NiInterpolator* m_pkSingleInterpolator = nullptr;
  float m_fWeightThreshold = 0.0f;
  float m_fSingleTime = INVALID_TIME;
  float m_fHighSumOfWeights = INVALID_FLOAT;
  float m_fNextHighSumOfWeights = INVALID_FLOAT;
  float m_fHighEaseSpinner = INVALID_FLOAT;

 private:
  // Folds one priority into the high and next priorities.
  void TakePriority(int8_t cPriority);
  void RecomputePriorities();
  void NormalizeTwoWeights(InterpEntry& kA, InterpEntry& kB);
  void NormalizeManyWeights();
  void LoadCurrentForm(NiNIFStream& kStream);
  void LoadOldForm(NiNIFStream& kStream);
  void LoadEntry(NiNIFStream& kStream, InterpEntry& kEntry, bool bWidePriority);
  // A count, single index or array size of the file that does not fit.
  void CheckLoadedIndices(NiNIFStream& kStream);
};

template <class Take>
bool NiBlendInterpolator::BlendEntries(float fTime, float& fTotal, Take fnTake) {
  fTotal = 1.0f;
  bool bAny = false;
  for (uint32_t i = 0; i < m_kEntries.size(); ++i) {
    InterpEntry& kEntry = m_kEntries[i];
    if (!kEntry.m_spInterpolator || kEntry.m_fNormalizedWeight <= 0.0f) continue;
    float fEntryTime = EntryTime(static_cast<uint8_t>(i), fTime);
    if (fEntryTime == INVALID_TIME || !fnTake(kEntry.m_spInterpolator, fEntryTime, kEntry.m_fNormalizedWeight)) {
      fTotal -= kEntry.m_fNormalizedWeight;
      continue;
    }
    bAny = true;
  }
  return bAny;
}

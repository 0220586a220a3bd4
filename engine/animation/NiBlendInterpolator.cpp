/*
 * Keeps a resizable array of weighted, prioritised sources and works out how much each counts in a
 * blend. Adding, removing or changing an entry marks the weights dirty, and NormalizeWeights
 * recomputes them on the next request. Only the two highest priorities in use share the result,
 * the ease spinner of the higher one deciding how much passes to the lower. With exactly one
 * source, its index, pointer and time are mirrored in separate members that the methods use as a
 * shortcut. Loading handles two stream layouts and then checks the counts and indices against the
 * entries.
 */
#include "engine/animation/NiBlendInterpolator.h"

#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBlendInterpolator, NiInterpolator);

namespace {

// From this version on, the old layout also holds a link to the single source and its time.
constexpr uint32_t VERSION_SINGLE_LINK = 0x0A01006C;   // 10.1.0.108
constexpr uint32_t VERSION_BYTE_FIELDS = 0x0A01006E;   // 10.1.0.110
constexpr uint32_t VERSION_CURRENT_FORM = 0x0A010070;  // 10.1.0.112
// Sizes, counts and indices are held in a byte, which bounds the array.
constexpr uint32_t MAX_ENTRIES = 255;

// Old files store priorities in 32 bits: the lowest value stands for the
// lowest byte priority, anything else keeps its low byte.
int8_t WidePriority(int32_t iPriority) {
  // Keeping the low byte preserves small negative values: -3 is 0xFFFFFFFD, whose low byte 0xFD is
  // -3 again as an int8_t.
  return iPriority == INT32_MIN ? NiBlendInterpolator::NO_PRIORITY : static_cast<int8_t>(iPriority & 0xFF);
}

int8_t ReadPriority(NiNIFStream& kStream, bool bWide) {
  if (!bWide) {
    int8_t cPriority = 0;
    kStream.ReadValue(cPriority);
    return cPriority;
  }
  int32_t iPriority = 0;
  kStream.ReadValue(iPriority);
  return WidePriority(iPriority);
}

// A byte from 10.1.0.110 on, else the low byte of a 16-bit value.
uint32_t ReadSmallCount(NiNIFStream& kStream, bool bWide) {
  if (!bWide) {
    uint8_t ucValue = 0;
    kStream.ReadValue(ucValue);
    return ucValue;
  }
  // All 16 bits are returned, so LoadOldForm can refuse an array size above 255; for the count and
  // the single index it casts the result down to the low byte itself.
  uint16_t usValue = 0;
  kStream.ReadValue(usValue);
  return usValue;
}

}  // namespace

NiBlendInterpolator::NiBlendInterpolator(bool bManagerControlled, float fWeightThreshold, uint8_t ucArraySize)
    : m_uFlags(bManagerControlled ? MANAGER_CONTROLLED : 0), m_kEntries(ucArraySize), m_fWeightThreshold(fWeightThreshold) {}

NiBlendInterpolator::~NiBlendInterpolator() = default;

// Unsetting the three cached sums makes NormalizeManyWeights add them up again; the flag alone
// would let it reuse the old ones.
void NiBlendInterpolator::MarkWeightsDirty() {
  m_uFlags |= COMPUTE_NORMALIZED_WEIGHTS;
  m_fHighSumOfWeights = m_fNextHighSumOfWeights = m_fHighEaseSpinner = INVALID_FLOAT;
}

// Keeps the two highest distinct priorities. With 3 and 1 held, taking 2 gives 3 and 2, taking 5
// then gives 5 and 3, and taking 5 again changes nothing.
void NiBlendInterpolator::TakePriority(int8_t cPriority) {
  if (cPriority <= m_cNextPriority) return;
  if (cPriority > m_cHighPriority) {
    m_cNextPriority = m_cHighPriority;
    m_cHighPriority = cPriority;
  } else if (cPriority != m_cHighPriority) {
    m_cNextPriority = cPriority;
  }
}

// Starts from nothing and offers each occupied entry's priority again, since a priority that has
// gone cannot be replaced from the two kept values alone.
void NiBlendInterpolator::RecomputePriorities() {
  m_cHighPriority = m_cNextPriority = NO_PRIORITY;
  for (const InterpEntry& kEntry : m_kEntries) {
    if (kEntry.m_spInterpolator) TakePriority(kEntry.m_cPriority);
  }
}

// Uses the first free slot, so the index returned can be one that a removed source had before.
// Returns INVALID_INDEX, with nothing changed, when the array is full and cannot grow.
uint8_t NiBlendInterpolator::AddInterpInfo(NiInterpolator* pkInterpolator, float fWeight, int8_t cPriority,
                                           float fEaseSpinner) {
  uint32_t uiIndex = 0;
  while (uiIndex < m_kEntries.size() && IsOccupied(static_cast<uint8_t>(uiIndex))) ++uiIndex;
  if (uiIndex == m_kEntries.size() && !GrowEntries()) return INVALID_INDEX;
  // Taken only after GrowEntries, because a resize can move the entries and would leave an earlier
  // reference dangling.
  InterpEntry& kEntry = m_kEntries[uiIndex];
  kEntry = InterpEntry();
  kEntry.m_spInterpolator = pkInterpolator;
  kEntry.m_fWeight = fWeight;
  kEntry.m_cPriority = cPriority;
  kEntry.m_fEaseSpinner = fEaseSpinner;
  TakePriority(cPriority);
  // The single-source members are valid only while the count is 1, so a second source clears them.
  if (++m_ucInterpCount == 1) {
    m_ucSingleIdx = static_cast<uint8_t>(uiIndex);
    m_pkSingleInterpolator = pkInterpolator;
  } else {
    m_ucSingleIdx = INVALID_INDEX;
    m_pkSingleInterpolator = nullptr;
    m_fSingleTime = INVALID_TIME;
  }
  MarkWeightsDirty();
  return static_cast<uint8_t>(uiIndex);
}

// Returns the source so that the caller can go on holding it, or null for an index out of range or
// an empty slot. Other entries keep their indices.
NiPointer<NiInterpolator> NiBlendInterpolator::RemoveInterpInfo(uint8_t ucIndex) {
  if (ucIndex >= m_kEntries.size() || !IsOccupied(ucIndex)) return nullptr;
  // This reference must be taken before the entry is reset, which drops the entry's own.
  NiPointer<NiInterpolator> spRemoved = m_kEntries[ucIndex].m_spInterpolator;
  int8_t cPriority = m_kEntries[ucIndex].m_cPriority;
  m_kEntries[ucIndex] = InterpEntry();
  // Runs after the reset, so the removed entry no longer counts. A priority below both kept ones
  // cannot affect them and needs no new scan.
  if (cPriority == m_cHighPriority || cPriority == m_cNextPriority) RecomputePriorities();
  --m_ucInterpCount;
  if (m_ucInterpCount == 1) {
    // With two slots the one left must be the other slot; a larger array is searched for its only
    // occupied entry.
    if (m_kEntries.size() == 2) {
      m_ucSingleIdx = ucIndex == 0 ? 1 : 0;
    } else {
      for (uint32_t i = 0; i < m_kEntries.size(); ++i) {
        if (IsOccupied(static_cast<uint8_t>(i))) m_ucSingleIdx = static_cast<uint8_t>(i);
      }
    }
    m_pkSingleInterpolator = m_kEntries[m_ucSingleIdx].m_spInterpolator;
    // From here on GetTime and SetTime use m_fSingleTime for this entry, so its own time is
    // carried over.
    m_fSingleTime = m_kEntries[m_ucSingleIdx].m_fUpdateTime;
  } else if (m_ucInterpCount == 0) {
    m_ucSingleIdx = INVALID_INDEX;
    m_pkSingleInterpolator = nullptr;
    m_fSingleTime = INVALID_TIME;
  }
  MarkWeightsDirty();
  return spRemoved;
}

// Adds ms_ucArrayGrowBy empty slots, cut off at the limit: 250 entries and a step of 10 would give
// 255. Returns false once the array is at the limit.
bool NiBlendInterpolator::GrowEntries() {
  if (m_kEntries.size() >= MAX_ENTRIES) return false;
  size_t stSize = m_kEntries.size() + ms_ucArrayGrowBy;
  m_kEntries.resize(stSize < MAX_ENTRIES ? stSize : MAX_ENTRIES);
  return true;
}

// The index must be below the array size, as it is used without a check; the same holds for the
// weight, ease and time setters.
void NiBlendInterpolator::SetPriority(int8_t cPriority, uint8_t ucIndex) {
  InterpEntry& kEntry = m_kEntries[ucIndex];
  if (kEntry.m_cPriority == cPriority) return;
  kEntry.m_cPriority = cPriority;
  if (cPriority > m_cHighPriority) {
    m_cNextPriority = m_cHighPriority;
    m_cHighPriority = cPriority;
  } else {
    RecomputePriorities();
  }
  MarkWeightsDirty();
}

void NiBlendInterpolator::SetWeight(float fWeight, uint8_t ucIndex) {
  // The only source counts in full whatever its weight, so the call is dropped and the entry keeps
  // the weight it had. SetEaseSpinner does the same.
  if (m_ucInterpCount == 1 && ucIndex == m_ucSingleIdx) return;
  if (m_kEntries[ucIndex].m_fWeight == fWeight) return;
  m_kEntries[ucIndex].m_fWeight = fWeight;
  MarkWeightsDirty();
}

void NiBlendInterpolator::SetEaseSpinner(float fEaseSpinner, uint8_t ucIndex) {
  if (m_ucInterpCount == 1 && ucIndex == m_ucSingleIdx) return;
  if (m_kEntries[ucIndex].m_fEaseSpinner == fEaseSpinner) return;
  m_kEntries[ucIndex].m_fEaseSpinner = fEaseSpinner;
  MarkWeightsDirty();
}

// A lone source's time lives in m_fSingleTime and not in its entry. GetTime makes the same choice,
// and the two must stay in step.
void NiBlendInterpolator::SetTime(float fTime, uint8_t ucIndex) {
  if (m_ucInterpCount == 1 && ucIndex == m_ucSingleIdx) {
    m_fSingleTime = fTime;
  } else {
    m_kEntries[ucIndex].m_fUpdateTime = fTime;
  }
}

float NiBlendInterpolator::GetTime(uint8_t ucIndex) const {
  if (m_ucInterpCount == 1 && ucIndex == m_ucSingleIdx) return m_fSingleTime;
  return m_kEntries[ucIndex].m_fUpdateTime;
}

// Null stands both for an index out of range and for an empty slot.
NiInterpolator* NiBlendInterpolator::GetInterpolator(uint8_t ucIndex) const {
  return ucIndex < m_kEntries.size() ? m_kEntries[ucIndex].m_spInterpolator : nullptr;
}

void NiBlendInterpolator::SetOnlyUseHighestWeight(bool bOnly) {
  m_uFlags = bOnly ? (m_uFlags | ONLY_USE_HIGHEST_WEIGHT) : (m_uFlags & ~ONLY_USE_HIGHEST_WEIGHT);
  MarkWeightsDirty();
}

void NiBlendInterpolator::SetWeightThreshold(float fThreshold) {
  m_fWeightThreshold = fThreshold;
  MarkWeightsDirty();
}

// Under manager control each source runs on the time given through SetTime, and the time passed to
// the update is ignored.
float NiBlendInterpolator::EntryTime(uint8_t ucIndex, float fTime) const {
  return GetManagerControlled() ? GetTime(ucIndex) : fTime;
}

// Does nothing while the weights are up to date, so callers can call it before each blend. One and
// two sources take short paths that leave the cached sums alone.
void NiBlendInterpolator::NormalizeWeights() {
  if (!(m_uFlags & COMPUTE_NORMALIZED_WEIGHTS)) return;
  m_uFlags &= ~COMPUTE_NORMALIZED_WEIGHTS;
  if (m_ucInterpCount == 1) {
    m_kEntries[m_ucSingleIdx].m_fNormalizedWeight = 1.0f;
    return;
  }
  if (m_ucInterpCount == 2) {
    InterpEntry* apkPair[2] = {};
    uint32_t uiFound = 0;
    for (InterpEntry& kEntry : m_kEntries) {
      if (kEntry.m_spInterpolator && uiFound < 2) apkPair[uiFound++] = &kEntry;
    }
    if (uiFound == 2) {
      NormalizeTwoWeights(*apkPair[0], *apkPair[1]);
      return;
    }
  }
  NormalizeManyWeights();
}

// Shares the blend between two sources. With equal priorities the eased weights are just scaled to
// sum to 1. Otherwise the higher priority's ease spinner splits the blend: weights of 1, with A
// higher at ease 0.25 and B at ease 1, give 0.25 * 0.25 = 0.0625 against 0.75 * 1 = 0.75, so about
// 0.08 and 0.92.
void NiBlendInterpolator::NormalizeTwoWeights(InterpEntry& kA, InterpEntry& kB) {
  float fA = kA.m_fWeight * kA.m_fEaseSpinner;
  float fB = kB.m_fWeight * kB.m_fEaseSpinner;
  float& fNA = kA.m_fNormalizedWeight;
  float& fNB = kB.m_fNormalizedWeight;
  if (fA == 0.0f && fB == 0.0f) {
    fNA = fNB = 0.0f;
    return;
  }
  float fX = fA, fY = fB;
  // A higher priority that is fully eased in takes the whole blend, whatever the lower one weighs.
  if (kA.m_cPriority > kB.m_cPriority && kA.m_fEaseSpinner == 1.0f) {
    fX = 1.0f;
    fY = 0.0f;
  } else if (kA.m_cPriority < kB.m_cPriority && kB.m_fEaseSpinner == 1.0f) {
    fX = 0.0f;
    fY = 1.0f;
  } else if (kA.m_cPriority > kB.m_cPriority) {
    fX = kA.m_fEaseSpinner * fA;
    fY = (1.0f - kA.m_fEaseSpinner) * fB;
  } else if (kA.m_cPriority < kB.m_cPriority) {
    fX = (1.0f - kB.m_fEaseSpinner) * fA;
    fY = kB.m_fEaseSpinner * fB;
  }
  // No weight left at all takes no division.
  float fSum = fX + fY;
  fNA = fSum > 0.0f ? fX / fSum : 0.0f;
  fNB = fSum > 0.0f ? fY / fSum : 0.0f;
  if (GetOnlyUseHighestWeight()) {
    bool bFirst = fNA >= fNB;
    fNA = bFirst ? 1.0f : 0.0f;
    fNB = bFirst ? 0.0f : 1.0f;
  } else if (m_fWeightThreshold > 0.0f) {
    // A share under the threshold is dropped and the other source takes all, which keeps the sum
    // at 1.
    if (fNA < m_fWeightThreshold) {
      fNA = 0.0f;
      fNB = 1.0f;
    } else if (fNB < m_fWeightThreshold) {
      fNA = 1.0f;
      fNB = 0.0f;
    }
  }
}

// Handles three or more sources in up to three passes: shares by priority, then the threshold,
// then the choice of the heaviest. Take weights of 1 with priorities 2, 1 and 0 and ease 0.5, 1
// and 1. The sums are 0.5 and 1, the total is 1 * 0.5 + 0.5 * 0.5 = 0.75, and the shares come to
// 1/3, 2/3 and 0.
void NiBlendInterpolator::NormalizeManyWeights() {
  if (m_fHighSumOfWeights == INVALID_FLOAT) {
    m_fHighSumOfWeights = m_fNextHighSumOfWeights = m_fHighEaseSpinner = 0.0f;
    for (const InterpEntry& kEntry : m_kEntries) {
      if (!kEntry.m_spInterpolator) continue;
      float fWeight = kEntry.m_fWeight * kEntry.m_fEaseSpinner;
      if (kEntry.m_cPriority == m_cHighPriority) {
        m_fHighSumOfWeights += fWeight;
        // The largest ease among the highest priority's entries stands for the whole group.
        if (kEntry.m_fEaseSpinner > m_fHighEaseSpinner) m_fHighEaseSpinner = kEntry.m_fEaseSpinner;
      } else if (kEntry.m_cPriority == m_cNextPriority) {
        m_fNextHighSumOfWeights += fWeight;
      }
    }
  }
  float fOneMinusEase = 1.0f - m_fHighEaseSpinner;
  float fTotal = m_fNextHighSumOfWeights * fOneMinusEase + m_fHighEaseSpinner * m_fHighSumOfWeights;
  // A total of 0 gives a factor of 0, so all shares become 0 instead of dividing by zero.
  float fFactor = fTotal > 0.0f ? 1.0f / fTotal : 0.0f;
  for (InterpEntry& kEntry : m_kEntries) {
    if (!kEntry.m_spInterpolator) continue;
    // Stays 0 for entries below the two highest priorities, which take no part in the blend.
    float fScale = 0.0f;
    if (kEntry.m_cPriority == m_cHighPriority) {
      fScale = m_fHighEaseSpinner;
    } else if (kEntry.m_cPriority == m_cNextPriority) {
      fScale = fOneMinusEase;
    }
    kEntry.m_fNormalizedWeight = kEntry.m_fWeight * fScale * kEntry.m_fEaseSpinner * fFactor;
  }

  if (m_fWeightThreshold > 0.0f) {
    float fSum = 0.0f;
    for (InterpEntry& kEntry : m_kEntries) {
      if (!kEntry.m_spInterpolator) continue;
      if (kEntry.m_fNormalizedWeight < m_fWeightThreshold) kEntry.m_fNormalizedWeight = 0.0f;
      fSum += kEntry.m_fNormalizedWeight;
    }
    // Scales the remaining shares back to a sum of 1. With a threshold of 0.2, shares of 0.1, 0.3
    // and 0.6 become 0, 1/3 and 2/3.
    if (fSum != 1.0f) {
      float fRescale = fSum > 0.0f ? 1.0f / fSum : 0.0f;
      for (InterpEntry& kEntry : m_kEntries) {
        if (kEntry.m_spInterpolator) kEntry.m_fNormalizedWeight *= fRescale;
      }
    }
  }

  if (GetOnlyUseHighestWeight()) {
    InterpEntry* pkHeaviest = nullptr;
    for (InterpEntry& kEntry : m_kEntries) {
      if (!kEntry.m_spInterpolator) continue;
      // The strict comparison lets the first of equal entries win; if all shares are 0, the first
      // occupied entry still gets 1.
      if (!pkHeaviest || kEntry.m_fNormalizedWeight > pkHeaviest->m_fNormalizedWeight) pkHeaviest = &kEntry;
    }
    for (InterpEntry& kEntry : m_kEntries) {
      if (kEntry.m_spInterpolator) kEntry.m_fNormalizedWeight = &kEntry == pkHeaviest ? 1.0f : 0.0f;
    }
  }
}

// Brings the weights up to date first, so it can change the entries. Returns INVALID_INDEX when no
// share is above 0, and the lowest index among equals.
uint8_t NiBlendInterpolator::GetHeaviestEntry() {
  if (m_ucInterpCount == 1) return m_ucSingleIdx;
  if (m_kEntries.empty()) return INVALID_INDEX;
  NormalizeWeights();
  uint8_t ucHeaviest = INVALID_INDEX;
  float fLargest = 0.0f;
  for (uint32_t i = 0; i < m_kEntries.size(); ++i) {
    if (m_kEntries[i].m_spInterpolator && m_kEntries[i].m_fNormalizedWeight > fLargest) {
      fLargest = m_kEntries[i].m_fNormalizedWeight;
      ucHeaviest = static_cast<uint8_t>(i);
    }
  }
  return ucHeaviest;
}

void NiBlendInterpolator::CollapseKeys() {
  if (m_ucInterpCount == 1) {
    m_pkSingleInterpolator->CollapseKeys();
    return;
  }
  for (InterpEntry& kEntry : m_kEntries) {
    if (kEntry.m_spInterpolator) kEntry.m_spInterpolator->CollapseKeys();
  }
}

void NiBlendInterpolator::EnsureKeysAt(float fStart, float fEnd) {
  if (m_ucInterpCount == 1) {
    m_pkSingleInterpolator->EnsureKeysAt(fStart, fEnd);
    return;
  }
  for (InterpEntry& kEntry : m_kEntries) {
    if (kEntry.m_spInterpolator) kEntry.m_spInterpolator->EnsureKeysAt(fStart, fEnd);
  }
}

// Reads the fields in the order SaveToStream writes them. The entry's update time is not in the
// stream and keeps its default.
void NiBlendInterpolator::LoadEntry(NiNIFStream& kStream, InterpEntry& kEntry, bool bWidePriority) {
  kEntry.m_spInterpolator = kStream.ReadLinkIDNowAs<NiInterpolator>();
  // A blend cannot take itself as a source; holding itself it would never go.
  if (kEntry.m_spInterpolator == this) {
    kEntry.m_spInterpolator = nullptr;
    kStream.SetDamaged("Blend interpolator whose entry is the blend itself.");
  }
  kStream.ReadValue(kEntry.m_fWeight);
  kStream.ReadValue(kEntry.m_fNormalizedWeight);
  kEntry.m_cPriority = ReadPriority(kStream, bWidePriority);
  kStream.ReadValue(kEntry.m_fEaseSpinner);
}

void NiBlendInterpolator::LoadCurrentForm(NiNIFStream& kStream) {
  kStream.ReadValue(m_uFlags);
  // The stored normalized weights are taken as they are; the next change to an entry marks them
  // dirty again.
  m_uFlags &= ~COMPUTE_NORMALIZED_WEIGHTS;
  uint8_t ucArraySize = 0;
  kStream.ReadValue(ucArraySize);
  m_kEntries.assign(ucArraySize, InterpEntry());
  kStream.ReadValue(m_fWeightThreshold);
  // SaveToStream stops at the same point for such a blend, so reading on would run into the next
  // object's data.
  if (GetManagerControlled()) return;
  kStream.ReadValue(m_ucInterpCount);
  kStream.ReadValue(m_ucSingleIdx);
  kStream.ReadValue(m_cHighPriority);
  kStream.ReadValue(m_cNextPriority);
  kStream.ReadValue(m_fSingleTime);
  kStream.ReadValue(m_fHighSumOfWeights);
  kStream.ReadValue(m_fNextHighSumOfWeights);
  kStream.ReadValue(m_fHighEaseSpinner);
  for (InterpEntry& kEntry : m_kEntries) LoadEntry(kStream, kEntry, false);
  // The link to the single source is read only to move past it; CheckLoadedIndices sets the
  // pointer from the entries.
  kStream.ReadLinkIDNow();
}

// The older layout puts the entries first and the flags after them as separate bools. The width of
// counts and priorities depends on the version.
void NiBlendInterpolator::LoadOldForm(NiNIFStream& kStream) {
  bool bWide = kStream.GetFileVersion() < VERSION_BYTE_FIELDS;
  uint32_t uiArraySize = ReadSmallCount(kStream, bWide);
  if (bWide) {
    // The stored growth step is read to keep the stream position and then dropped.
    uint16_t usGrowBy = 0;
    kStream.ReadValue(usGrowBy);
  }
  if (uiArraySize > MAX_ENTRIES) {
    kStream.SetDamaged("Blend interpolator with more entries than a byte counts.");
    return;
  }
  m_kEntries.assign(uiArraySize, InterpEntry());
  for (InterpEntry& kEntry : m_kEntries) LoadEntry(kStream, kEntry, bWide);
  bool bFlag = false;
  kStream.ReadBool(bFlag);
  m_uFlags = bFlag ? MANAGER_CONTROLLED : 0;
  kStream.ReadValue(m_fWeightThreshold);
  kStream.ReadBool(bFlag);
  if (bFlag) m_uFlags |= ONLY_USE_HIGHEST_WEIGHT;
  m_ucInterpCount = static_cast<uint8_t>(ReadSmallCount(kStream, bWide));
  m_ucSingleIdx = static_cast<uint8_t>(ReadSmallCount(kStream, bWide));
  if (kStream.GetFileVersion() >= VERSION_SINGLE_LINK) {
    kStream.ReadLinkIDNow();
    kStream.ReadValue(m_fSingleTime);
  }
  m_cHighPriority = ReadPriority(kStream, bWide);
  m_cNextPriority = ReadPriority(kStream, bWide);
}

// Other methods index the array with m_ucSingleIdx unchecked, so a mismatch must not get past
// loading. Three slots with two sources need a count of 2; a count of 3 marks the stream damaged
// and leaves an empty blend.
void NiBlendInterpolator::CheckLoadedIndices(NiNIFStream& kStream) {
  uint32_t uiOccupied = 0;
  for (const InterpEntry& kEntry : m_kEntries) uiOccupied += kEntry.m_spInterpolator ? 1 : 0;
  bool bSingleFits = m_ucSingleIdx == INVALID_INDEX || m_ucSingleIdx < m_kEntries.size();
  bool bCountFits = m_ucInterpCount == uiOccupied;
  // One source in use must be the entry the single index names.
  bool bSingleNamed = m_ucInterpCount != 1 || (m_ucSingleIdx < m_kEntries.size() && IsOccupied(m_ucSingleIdx));
  if (!bSingleFits || !bCountFits || !bSingleNamed) {
    kStream.SetDamaged("Blend interpolator whose entry count or single index does not fit its entries.");
    m_kEntries.clear();
    m_ucInterpCount = 0;
    m_ucSingleIdx = INVALID_INDEX;
  }
  // The single source is always the single entry's, which the entry holds.
  m_pkSingleInterpolator = m_ucInterpCount == 1 ? m_kEntries[m_ucSingleIdx].m_spInterpolator : nullptr;
}

void NiBlendInterpolator::LoadFromStream(NiNIFStream& kStream) {
  NiInterpolator::LoadFromStream(kStream);
  if (kStream.GetFileVersion() >= VERSION_CURRENT_FORM) {
    LoadCurrentForm(kStream);
  } else {
    LoadOldForm(kStream);
  }
  CheckLoadedIndices(kStream);
}

bool NiBlendInterpolator::RegisterForSave(NiNIFStream& kStream) {
  if (!NiInterpolator::RegisterForSave(kStream)) return false;
  // SaveToStream writes no links for a manager controlled blend, so its sources are not registered
  // on its behalf.
  if (GetManagerControlled()) return true;
  for (InterpEntry& kEntry : m_kEntries) {
    if (kEntry.m_spInterpolator) kEntry.m_spInterpolator->RegisterForSave(kStream);
  }
  return true;
}

// The order and widths here are what LoadCurrentForm reads, so the two must change together.
void NiBlendInterpolator::SaveToStream(NiNIFStream& kStream) {
  NiInterpolator::SaveToStream(kStream);
  kStream.WriteValue(m_uFlags);
  kStream.WriteValue(GetArraySize());
  kStream.WriteValue(m_fWeightThreshold);
  if (GetManagerControlled()) return;
  kStream.WriteValue(m_ucInterpCount);
  kStream.WriteValue(m_ucSingleIdx);
  kStream.WriteValue(m_cHighPriority);
  kStream.WriteValue(m_cNextPriority);
  kStream.WriteValue(m_fSingleTime);
  kStream.WriteValue(m_fHighSumOfWeights);
  kStream.WriteValue(m_fNextHighSumOfWeights);
  kStream.WriteValue(m_fHighEaseSpinner);
  for (const InterpEntry& kEntry : m_kEntries) {
    kStream.SaveLinkID(kEntry.m_spInterpolator);
    kStream.WriteValue(kEntry.m_fWeight);
    kStream.WriteValue(kEntry.m_fNormalizedWeight);
    kStream.WriteValue(kEntry.m_cPriority);
    kStream.WriteValue(kEntry.m_fEaseSpinner);
  }
  kStream.SaveLinkID(m_pkSingleInterpolator);
}

// Copies settings and entries, cloning the sources, but leaves the single source pointer to
// ProcessClone. Under manager control the copy gets only empty slots.
void NiBlendInterpolator::CopyMembers(NiBlendInterpolator* pkDest, NiCloneContext& kContext) {
  NiInterpolator::CopyMembers(pkDest, kContext);
  pkDest->m_uFlags = m_uFlags;
  pkDest->m_fWeightThreshold = m_fWeightThreshold;
  pkDest->m_kEntries.assign(m_kEntries.size(), InterpEntry());
  if (GetManagerControlled()) return;
  for (size_t i = 0; i < m_kEntries.size(); ++i) {
    const InterpEntry& kSource = m_kEntries[i];
    if (!kSource.m_spInterpolator) continue;
    InterpEntry& kEntry = pkDest->m_kEntries[i];
    kEntry = kSource;
    kEntry.m_spInterpolator = static_cast<NiInterpolator*>(kSource.m_spInterpolator->GetOrCreateClone(kContext));
  }
  pkDest->m_ucInterpCount = m_ucInterpCount;
  pkDest->m_ucSingleIdx = m_ucSingleIdx;
  pkDest->m_fSingleTime = m_fSingleTime;
  pkDest->m_cHighPriority = m_cHighPriority;
  pkDest->m_cNextPriority = m_cNextPriority;
}

void NiBlendInterpolator::ProcessClone(NiCloneContext& kContext) {
  NiInterpolator::ProcessClone(kContext);
  for (InterpEntry& kEntry : m_kEntries) {
    if (kEntry.m_spInterpolator) kEntry.m_spInterpolator->ProcessClone(kContext);
  }
  auto* pkClone = static_cast<NiBlendInterpolator*>(kContext.GetClone(this));
  // The pointer is null unless exactly one source is in use, and then the clone needs nothing
  // more.
  if (!pkClone || !m_pkSingleInterpolator) return;
  NiObject* pkSingle = kContext.GetClone(m_pkSingleInterpolator);
  // Falls back to the original source when the context holds no clone of it.
  pkClone->m_pkSingleInterpolator = pkSingle ? static_cast<NiInterpolator*>(pkSingle) : m_pkSingleInterpolator;
}

bool NiBlendInterpolator::IsEqual(const NiObject* pkOther) const {
  if (!NiInterpolator::IsEqual(pkOther)) return false;
  const auto* pkBlend = static_cast<const NiBlendInterpolator*>(pkOther);
  if (pkBlend->m_kEntries.size() != m_kEntries.size()) return false;
  for (size_t i = 0; i < m_kEntries.size(); ++i) {
    const InterpEntry& kA = m_kEntries[i];
    const InterpEntry& kB = pkBlend->m_kEntries[i];
    if (!NiSameObjects(kA.m_spInterpolator, kB.m_spInterpolator) || kA.m_fWeight != kB.m_fWeight ||
        kA.m_fNormalizedWeight != kB.m_fNormalizedWeight || kA.m_cPriority != kB.m_cPriority ||
        kA.m_fEaseSpinner != kB.m_fEaseSpinner) {
      return false;
    }
  }
  // The dirty bit only says whether cached weights are current, so it is masked out. Update times
  // and the cached sums are not compared either.
  return (m_uFlags & ~COMPUTE_NORMALIZED_WEIGHTS) == (pkBlend->m_uFlags & ~COMPUTE_NORMALIZED_WEIGHTS) &&
         m_fWeightThreshold == pkBlend->m_fWeightThreshold && m_ucInterpCount == pkBlend->m_ucInterpCount &&
         m_ucSingleIdx == pkBlend->m_ucSingleIdx &&
         NiSameObjects(m_pkSingleInterpolator, pkBlend->m_pkSingleInterpolator) &&
         m_fSingleTime == pkBlend->m_fSingleTime && m_cHighPriority == pkBlend->m_cHighPriority &&
         m_cNextPriority == pkBlend->m_cNextPriority;
}

// Lists the settings and counts after the base lines; the entries themselves are not printed.
void NiBlendInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_ucArraySize", GetArraySize()));
  kLines.Add(NiMakeDebugString("ms_ucArrayGrowBy", ms_ucArrayGrowBy));
  kLines.Add(NiMakeDebugString("ManagerControlled", GetManagerControlled()));
  kLines.Add(NiMakeDebugString("m_fWeightThreshold", m_fWeightThreshold));
  kLines.Add(NiMakeDebugString("m_bOnlyUseHighestWeight", GetOnlyUseHighestWeight()));
  kLines.Add(NiMakeDebugString("m_ucInterpCount", m_ucInterpCount));
  kLines.Add(NiMakeDebugString("m_ucSingleIdx", m_ucSingleIdx));
}

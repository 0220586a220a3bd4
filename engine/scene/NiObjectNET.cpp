/*
 * Keeps a name, a sorted array of reference-counted extra data and a controller chain, and carries
 * them through loading, saving, cloning and comparing. Both AddExtraData forms settle the entry's
 * name and end in InsertExtraData, which keeps the order that FindExtraData needs for its binary
 * search. Removal goes through RemoveExtraDataAt, which also clears the remembered look-up.
 * Loading takes three steps in order: LoadFromStream reads link IDs, LinkFromStream resolves them
 * in the same sequence, and PostLink adds the entries of an old chain and strips vertex weights.
 */
#include "engine/scene/NiObjectNET.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiExtraData.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiTimeController.h"
#include "engine/scene/NiVertWeightsExtraData.h"
#include "engine/system/NiMemory.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiObjectNET, NiObject);

namespace {

// Before 5.0.0.11 extra data formed a chain behind one link.
constexpr uint32_t VERSION_EXTRA_DATA_LIST = 0x0500000B;

// Entries are ordered by the address of their name handles.
bool NameBefore(const NiFixedString& kA, const NiFixedString& kB) {
  // Compares addresses, not text, so the order is not alphabetical and can differ between runs.
  // std::less gives a total order even for unrelated pointers, which the built-in < does not
  // promise.
  return std::less<const char*>()(kA, kB);
}

std::string GeneratedExtraDataName(const std::string& kPrefix, unsigned uiNumber) {
  char acSuffix[16];
  std::snprintf(acSuffix, sizeof(acSuffix), "ED%03u", uiNumber);
  return kPrefix + acSuffix;
}

}  // namespace

NiObjectNET::NiObjectNET() = default;

NiObjectNET::~NiObjectNET() { RemoveAllExtraData(); }

NiExtraData* NiObjectNET::GetExtraDataAt(uint16_t usIndex) const {
  return usIndex < m_usExtraDataSize ? m_ppkExtra[usIndex] : nullptr;
}

bool NiObjectNET::SetExtraDataCapacity(uint16_t usCapacity) {
  // A request below the count is raised to it, so no entry is lost: asking for 2 with 5 held gives
  // 5.
  if (usCapacity < m_usExtraDataSize) usCapacity = m_usExtraDataSize;
  if (usCapacity == m_usMaxExtraDataSize) return true;
  auto** ppkNew = static_cast<NiExtraData**>(NiMemAlloc(usCapacity * sizeof(NiExtraData*)));
  // The old array is freed only after the new one is filled, so a failed allocation leaves the
  // entries and the capacity as they were.
  if (!ppkNew) return false;
  for (uint32_t i = 0; i < usCapacity; ++i) ppkNew[i] = i < m_usExtraDataSize ? m_ppkExtra[i] : nullptr;
  NiMemFree(m_ppkExtra);
  m_ppkExtra = ppkNew;
  m_usMaxExtraDataSize = usCapacity;
  return true;
}

bool NiObjectNET::InsertExtraData(NiExtraData* pkExtraData) {
  if (!pkExtraData) return false;
  if (m_usExtraDataSize == 0xFFFF) return false;
  // This reference belongs to the array. Each later failure gives it back, either directly or
  // through RemoveExtraDataAt, which releases the entry it takes out.
  pkExtraData->IncRefCount();
  if (NiIsExactClass(&NiVertWeightsExtraData::ms_kTypeRecord, pkExtraData)) m_bMayHoldVertWeights = true;
  if (m_usExtraDataSize == m_usMaxExtraDataSize) {
    // Capacities grow 0, 1, 3, 7, 15 and so on. The sum is made in 32 bits because it can pass the
    // 16-bit limit: 40000 gives 80001, which is then cut to 65535.
    uint32_t uiCapacity = m_usMaxExtraDataSize * 2u + 1u;
    if (!SetExtraDataCapacity(static_cast<uint16_t>(uiCapacity > 0xFFFF ? 0xFFFF : uiCapacity))) {
      pkExtraData->DecRefCount();
      return false;
    }
  }
  uint16_t usIndex = m_usExtraDataSize++;
  m_ppkExtra[usIndex] = pkExtraData;
  // Sink the entry to its place in handle order.
  for (; usIndex > 0; --usIndex) {
    NiExtraData* pkBefore = m_ppkExtra[usIndex - 1];
    // Equality is tested before order. As the array is sorted, a duplicate is met just before the
    // new entry would stop: with handles at 10, 30 and 40, a new 30 swaps past 40, meets the old
    // 30 and is taken out again, leaving the former order.
    if (pkBefore->GetName() == pkExtraData->GetName()) {
      NiDebugOutput("Error:  unsuccessful attempt to insert ExtraData with ");
      NiDebugOutput("same key (name) for same object.\n");
      RemoveExtraDataAt(usIndex);
      return false;
    }
    if (!NameBefore(pkExtraData->GetName(), pkBefore->GetName())) break;
    m_ppkExtra[usIndex - 1] = pkExtraData;
    m_ppkExtra[usIndex] = pkBefore;
  }
  return true;
}

bool NiObjectNET::AddExtraData(const NiFixedString& kKey, NiExtraData* pkExtraData) {
  if (!kKey.Exists()) {
    NiDebugOutput("Error:  Attempt to add ExtraData with null name.");
    return false;
  }
  if (!pkExtraData) {
    NiDebugOutput("Error:  Attempt to add null ExtraData.");
    return false;
  }
  // The entry must be sorted under the same name it is searched by, so unnamed data take the key
  // and data with another name are refused.
  if (!pkExtraData->GetName().Exists()) {
    pkExtraData->SetName(kKey);
  } else if (pkExtraData->GetName() != kKey) {
    NiDebugOutput("Error:  Conflict between ExtraData key and ExtraData name");
    return false;
  }
  return InsertExtraData(pkExtraData);
}

bool NiObjectNET::AddExtraData(NiExtraData* pkExtraData) {
  if (!pkExtraData) {
    NiDebugOutput("Error:  Attempt to add null ExtraData.");
    return false;
  }
  if (!pkExtraData->GetName().Exists() && pkExtraData->GetTypeRecord()->GetName()[0] != '\0') {
    pkExtraData->SetName(MakeExtraDataName(pkExtraData));
  }
  return InsertExtraData(pkExtraData);
}

// The class name before "ExtraData" (when that is not at its start), then
// "ED" and the entry count in three digits, cut to five characters, so counts
// from 1000 on keep their first three digits. When that name is already held
// (an entry removed earlier, or a count cut to a taken number), inserting would
// refuse the entry and drop it: the three-digit number then advances, wrapping
// at 999, to the first free one. With all 1000 taken the first name stands.
NiFixedString NiObjectNET::MakeExtraDataName(const NiExtraData* pkExtraData) const {
  std::string kClass = pkExtraData->GetTypeRecord()->GetName();
  size_t stFound = kClass.find("ExtraData");
  // A class named NiVertWeightsExtraData gives the prefix "NiVertWeights"; with two entries held,
  // the first name tried is "NiVertWeightsED002".
  std::string kPrefix = (stFound == std::string::npos || stFound == 0) ? std::string() : kClass.substr(0, stFound);
  unsigned uiFirst = m_usExtraDataSize;
  while (uiFirst >= 1000u) uiFirst /= 10u;
  for (unsigned uiStep = 0; uiStep < 1000u; ++uiStep) {
    // The remainder makes the number wrap from 999 to 000, so the 1000 steps try each number once.
    NiFixedString kName(GeneratedExtraDataName(kPrefix, (uiFirst + uiStep) % 1000u).c_str());
    if (FindExtraData(kName) < 0) return kName;
  }
  return NiFixedString(GeneratedExtraDataName(kPrefix, uiFirst).c_str());
}

int32_t NiObjectNET::FindExtraData(const NiFixedString& kKey) const {
  int32_t iLow = 0;
  // Signed indices are needed: an empty array starts with iHigh at -1, and a key sorting before
  // entry 0 also brings it there, which ends the loop.
  int32_t iHigh = static_cast<int32_t>(m_usExtraDataSize) - 1;
  while (iLow <= iHigh) {
    int32_t iMiddle = (iLow + iHigh) / 2;
    const NiFixedString& kName = m_ppkExtra[iMiddle]->GetName();
    if (kName == kKey) return iMiddle;
    if (NameBefore(kKey, kName)) iHigh = iMiddle - 1;
    else iLow = iMiddle + 1;
  }
  return -1;
}

NiExtraData* NiObjectNET::GetExtraData(const NiFixedString& kKey) const {
  if (!kKey.Exists()) {
    NiDebugOutput("Error:  Attempt to retrieve ExtraData with null name.");
    return nullptr;
  }
  // The kept entry's own name is asked: an entry renamed since is no answer.
  NiExtraData* pkKept = m_pkKeptExtra.load(std::memory_order_relaxed);
  if (pkKept && pkKept->GetName() == kKey) return pkKept;
  int32_t iIndex = FindExtraData(kKey);
  if (iIndex < 0) return nullptr;
  // Only a hit is remembered; a look-up that fails leaves the kept entry in place.
  m_pkKeptExtra.store(m_ppkExtra[iIndex], std::memory_order_relaxed);
  return m_ppkExtra[iIndex];
}

bool NiObjectNET::RemoveExtraData(const NiFixedString& kKey) {
  if (m_usExtraDataSize == 0) return false;
  if (!kKey.Exists()) {
    NiDebugOutput("Error:  Attempt to remove ExtraData using a null name.");
    return false;
  }
  int32_t iIndex = FindExtraData(kKey);
  // The sign is tested before the cast, because -1 would become 65535 as a 16-bit index.
  return iIndex >= 0 && RemoveExtraDataAt(static_cast<uint16_t>(iIndex));
}

bool NiObjectNET::RemoveExtraDataAt(uint16_t usIndex) {
  if (usIndex >= m_usExtraDataSize) return false;
  NiExtraData* pkRemoved = m_ppkExtra[usIndex];
  // The kept pointer holds no reference of its own, so it must be cleared before DecRefCount,
  // which may destroy the entry.
  if (m_pkKeptExtra.load(std::memory_order_relaxed) == pkRemoved) m_pkKeptExtra.store(nullptr, std::memory_order_relaxed);
  // Closing the gap keeps the order: removing index 1 from A, B, C, D leaves A, C, D and a null in
  // the freed slot.
  for (uint16_t i = usIndex; i + 1u < m_usExtraDataSize; ++i) m_ppkExtra[i] = m_ppkExtra[i + 1];
  m_ppkExtra[--m_usExtraDataSize] = nullptr;
  pkRemoved->DecRefCount();
  return true;
}

// Takes entries from the end, so nothing has to be shifted. Array and capacity are reset together,
// which lets a later insertion allocate afresh.
void NiObjectNET::RemoveAllExtraData() {
  while (m_usExtraDataSize > 0) RemoveExtraDataAt(m_usExtraDataSize - 1u);
  NiMemFree(m_ppkExtra);
  m_ppkExtra = nullptr;
  m_usMaxExtraDataSize = 0;
}

void NiObjectNET::SetControllers(NiTimeController* pkControllers) { m_spControllers = pkControllers; }

void NiObjectNET::PrependController(NiTimeController* pkController) {
  if (!pkController) return;
  // The old head is linked behind the new one before m_spControllers changes; the other way round,
  // the old chain could lose its last reference.
  pkController->SetNext(m_spControllers);
  m_spControllers = pkController;
}

void NiObjectNET::RemoveController(NiTimeController* pkController) {
  if (!pkController || !m_spControllers) return;
  // The chain may hold the last reference.
  NiPointer<NiTimeController> spKeepAlive(pkController);
  if (m_spControllers == pkController) {
    // The successor is taken over before the removed controller's link is cleared, otherwise the
    // rest of the chain would be cut off.
    m_spControllers = pkController->GetNext();
    pkController->SetNext(nullptr);
    return;
  }
  // Looks one link ahead, because the predecessor is what has to be changed. A controller that is
  // not in the chain leaves everything untouched.
  for (NiTimeController* pkWalk = m_spControllers; pkWalk->GetNext(); pkWalk = pkWalk->GetNext()) {
    if (pkWalk->GetNext() == pkController) {
      pkWalk->SetNext(pkController->GetNext());
      pkController->SetNext(nullptr);
      return;
    }
  }
}

NiTimeController* NiObjectNET::GetController(const NiTypeRecord* pkRecord) const {
  for (NiTimeController* pkWalk = m_spControllers; pkWalk; pkWalk = pkWalk->GetNext()) {
    if (NiIsKindOf(pkRecord, pkWalk)) return pkWalk;
  }
  return nullptr;
}

void NiObjectNET::CopyMembers(NiObjectNET* pkDest, NiCloneContext& kContext) {
  // Registered before any part is cloned, so a part that looks this object up in the context
  // already finds pkDest.
  RegisterClone(pkDest, kContext);
  pkDest->m_kName = kContext.CopyName(m_kName);
  for (uint16_t i = 0; i < m_usExtraDataSize; ++i) {
    if (m_ppkExtra[i]->IsCloneable()) {
      pkDest->AddExtraData(static_cast<NiExtraData*>(m_ppkExtra[i]->CreateClone(kContext)));
    }
  }
  if (m_spControllers) {
    // One call on the head covers the whole chain; no loop follows here.
    pkDest->m_spControllers = static_cast<NiTimeController*>(m_spControllers->CreateClone(kContext));
  }
}

void NiObjectNET::ProcessClone(NiCloneContext& kContext) {
  NiObject::ProcessClone(kContext);
  for (uint16_t i = 0; i < m_usExtraDataSize; ++i) m_ppkExtra[i]->ProcessClone(kContext);
  if (m_spControllers) m_spControllers->ProcessClone(kContext);
}

void NiObjectNET::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  kStream.LoadFixedString(m_kName);
  if (kStream.GetFileVersion() >= VERSION_EXTRA_DATA_LIST) {
    // The count is kept in 16 bits, so 65535 entries are the most an object can hold.
    if (kStream.ReadMultipleLinkIDs() > 0xFFFF) kStream.SetDamaged("Too many extra data.");
  } else {
    kStream.ReadLinkID();
  }
  // The controller link comes last in both layouts, and LinkFromStream has to resolve the links in
  // this same sequence.
  kStream.ReadLinkID();
}

void NiObjectNET::LinkFromStream(NiNIFStream& kStream) {
  NiObject::LinkFromStream(kStream);
  if (kStream.GetFileVersion() >= VERSION_EXTRA_DATA_LIST) {
    uint32_t uiCount = kStream.GetNumberOfLinkIDs();
    // Reserves the room in one step instead of growing entry by entry. The result can be ignored,
    // since InsertExtraData enlarges the array itself when it is full.
    if (uiCount > 0) SetExtraDataCapacity(static_cast<uint16_t>(uiCount > 0xFFFF ? 0xFFFF : uiCount));
    for (uint32_t i = 0; i < uiCount; ++i) {
      // Links that resolve to null are passed over, so fewer entries than uiCount may be attached.
      if (NiExtraData* pkExtraData = kStream.ResolveLinkIDAs<NiExtraData>()) AddExtraData(pkExtraData);
    }
  } else {
    m_pkOldExtraChain = kStream.ResolveLinkIDAs<NiExtraData>();
  }
  m_spControllers = kStream.ResolveLinkIDAs<NiTimeController>();
}

void NiObjectNET::PostLink(NiNIFStream& kStream) {
  NiObject::PostLink(kStream);
  NiExtraData* pkEntry = m_pkOldExtraChain;
  m_pkOldExtraChain = nullptr;
  while (pkEntry) {
    // The successor is fetched before the entry is added, because adding can refuse the entry and
    // release it.
    NiExtraData* pkNext = pkEntry->TakeOldChainNext();
    AddExtraData(pkEntry);
    pkEntry = pkNext;
  }
  // InsertExtraData sets this flag, so entries from either file layout are covered by the time the
  // scan runs.
  if (!m_bMayHoldVertWeights) return;
  m_bMayHoldVertWeights = false;
  // Removal closes the gap, so the scan stays at the same index.
  for (uint16_t i = 0; i < m_usExtraDataSize;) {
    if (NiIsExactClass(&NiVertWeightsExtraData::ms_kTypeRecord, m_ppkExtra[i])) {
      RemoveExtraDataAt(i);
    } else {
      ++i;
    }
  }
}

bool NiObjectNET::RegisterForSave(NiNIFStream& kStream) {
  // An object registered earlier stops here, so shared objects are not walked again and references
  // in a circle come to an end.
  if (!NiObject::RegisterForSave(kStream)) return false;
  if (!kStream.RegisterFixedString(m_kName)) return false;
  for (uint16_t i = 0; i < m_usExtraDataSize; ++i) {
    if (m_ppkExtra[i]->IsStreamable()) m_ppkExtra[i]->RegisterForSave(kStream);
  }
  if (m_spControllers) m_spControllers->RegisterForSave(kStream);
  return true;
}

void NiObjectNET::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  kStream.SaveFixedString(m_kName);
  uint32_t uiStreamable = 0;
  // The count must match the links written below, so both loops apply the same IsStreamable test.
  // With three entries of which one is not streamable, it writes 2 and then two links.
  for (uint16_t i = 0; i < m_usExtraDataSize; ++i) uiStreamable += m_ppkExtra[i]->IsStreamable() ? 1u : 0u;
  kStream.WriteValue(uiStreamable);
  for (uint16_t i = 0; i < m_usExtraDataSize; ++i) {
    if (m_ppkExtra[i]->IsStreamable()) kStream.SaveLinkID(m_ppkExtra[i]);
  }
  kStream.SaveLinkID(NiTimeController::FirstSavedInChain(m_spControllers));
}

bool NiObjectNET::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* pkNET = static_cast<const NiObjectNET*>(pkOther);
  if (m_kName != pkNET->m_kName) return false;

  auto fnStreamable = [](const NiObjectNET* pkObject) {
    std::vector<uint16_t> kIndices;
    for (uint16_t i = 0; i < pkObject->m_usExtraDataSize; ++i) {
      // Entries that are not streamable do not count towards equality, so an object can equal its
      // reloaded copy that lacks them.
      if (pkObject->m_ppkExtra[i]->IsStreamable()) kIndices.push_back(i);
    }
    return kIndices;
  };
  auto kMine = fnStreamable(this);
  auto kTheirs = fnStreamable(pkNET);
  if (kMine.size() != kTheirs.size()) return false;
  // Pairing by position works because both arrays are sorted by the same handle addresses, so
  // equal sets of names line up.
  for (size_t i = 0; i < kMine.size(); ++i) {
    if (!m_ppkExtra[kMine[i]]->IsEqual(pkNET->m_ppkExtra[kTheirs[i]])) return false;
  }

  // Equal lengths are settled first, because the loop below follows pkTheirs without testing it
  // for null.
  if (NiTimeController::CountChain(m_spControllers) != NiTimeController::CountChain(pkNET->m_spControllers)) {
    return false;
  }
  const NiTimeController* pkTheirs = pkNET->m_spControllers;
  for (const NiTimeController* pkWalk = m_spControllers; pkWalk; pkWalk = pkWalk->GetNext()) {
    if (!pkWalk->IsEqual(pkTheirs)) return false;
    pkTheirs = pkTheirs->GetNext();
  }
  return true;
}

void NiObjectNET::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_kName", static_cast<const char*>(m_kName)));
  for (uint16_t i = 0; i < m_usExtraDataSize; ++i) m_ppkExtra[i]->AddDebugStrings(kLines);
  for (const NiTimeController* pkWalk = m_spControllers; pkWalk; pkWalk = pkWalk->GetNext()) {
    pkWalk->AddDebugStrings(kLines);
  }
}

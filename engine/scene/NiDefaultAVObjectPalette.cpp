/*
 * Maps names to scene objects through a hash table with chained entries, filled by SetAVObject, by
 * a load, or by a scene search when a lookup misses. Entries come from one process-wide pool and
 * return through FreeEntry, which first frees the name. SetAVObject and RemoveAll keep m_uiCount
 * in step with the chains, and saving and comparing depend on that. Cloning takes two steps:
 * CreateClone makes the palette, and ProcessClone later enters the cloned objects recorded in the
 * context.
 */
#include "engine/scene/NiDefaultAVObjectPalette.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiMemory.h"

NiImplementTypeRecord(NiDefaultAVObjectPalette, NiAVObjectPalette);

namespace {

using Entry = NiDefaultAVObjectPalette::Entry;

// Entries shared by every palette, taken and returned under one lock; the
// pool grows by blocks that double in size and are kept for the process.
class EntryPool {
 public:
  static EntryPool& Get() {
    static EntryPool s_kPool;
    return s_kPool;
  }
  Entry* Take() {
    std::lock_guard<std::mutex> kLock(m_kLock);
    // Growing happens only when the free list is empty, so Grow may overwrite its head without
    // losing entries.
    if (!m_pkFree) Grow();
    Entry* pkEntry = m_pkFree;
    m_pkFree = pkEntry->m_pkNext;
    return pkEntry;
  }
  // The entry's name must already be freed, since Take hands the entry out again without looking
  // at it.
  void Give(Entry* pkEntry) {
    std::lock_guard<std::mutex> kLock(m_kLock);
    pkEntry->m_pkNext = m_pkFree;
    m_pkFree = pkEntry;
  }

 private:
  void Grow() {
    m_kBlocks.emplace_back(new Entry[m_stBlockSize]);
    Entry* pkBlock = m_kBlocks.back().get();
    // Chains the new block into a free list ending in null. Blocks hold 16, 32, 64 entries and so
    // on; entries stay at their addresses because the vector moves only the owning pointers.
    for (size_t i = 0; i < m_stBlockSize; ++i) pkBlock[i].m_pkNext = i + 1 < m_stBlockSize ? &pkBlock[i + 1] : nullptr;
    m_pkFree = pkBlock;
    m_stBlockSize *= 2;
  }

  std::mutex m_kLock;
  Entry* m_pkFree = nullptr;
  size_t m_stBlockSize = 16;
  std::vector<std::unique_ptr<Entry[]>> m_kBlocks;
};

void FreeEntry(Entry* pkEntry) {
  NiMemFree(pkEntry->m_pcName);
  EntryPool::Get().Give(pkEntry);
}

// An object link of the block: none for the null link; an object that is
// not a scene object fails the load.
NiAVObject* ReadObjectLink(NiNIFStream& kStream) {
  NiObject* pkObject = kStream.ReadLinkIDNow();
  auto* pkAVObject = NiDynamicCast<NiAVObject>(pkObject);
  if (pkObject && !pkAVObject) kStream.SetDamaged("Palette object is not a scene object.");
  return pkAVObject;
}

}  // namespace

NiDefaultAVObjectPalette::~NiDefaultAVObjectPalette() { RemoveAll(); }

// Multiplies by 33 and adds each character, wrapping at 32 bits: "ab" hashes to 97 * 33 + 98 =
// 3299 before the remainder. The cast through signed char gives bytes above 127 the same result
// whether or not plain char is signed. An empty name falls in bucket 0.
uint32_t NiDefaultAVObjectPalette::Bucket(const char* pcName) {
  uint32_t uiHash = 0;
  for (const char* pc = pcName; *pc; ++pc) {
    uiHash = uiHash * 33u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*pc)));
  }
  return uiHash % BUCKET_COUNT;
}

// Names match by case and in full; pcName must not be null, which the public callers test first.
NiDefaultAVObjectPalette::Entry* NiDefaultAVObjectPalette::Find(const char* pcName) const {
  for (Entry* pkEntry = m_apkBuckets[Bucket(pcName)]; pkEntry; pkEntry = pkEntry->m_pkNext) {
    if (std::strcmp(pkEntry->m_pcName, pcName) == 0) return pkEntry;
  }
  return nullptr;
}

void NiDefaultAVObjectPalette::RemoveAll() {
  for (Entry*& pkHead : m_apkBuckets) {
    while (Entry* pkEntry = pkHead) {
      // The head moves on before the entry is freed, because giving it to the pool overwrites
      // m_pkNext.
      pkHead = pkEntry->m_pkNext;
      FreeEntry(pkEntry);
    }
  }
  m_uiCount = 0;
}

// The table answers before the scene, so a name once found keeps its object without a new search.
// A miss in both is not remembered, and the next call searches the scene again.
NiAVObject* NiDefaultAVObjectPalette::GetAVObject(const char* pcName) {
  if (!pcName) return nullptr;
  if (Entry* pkEntry = Find(pcName)) return pkEntry->m_pkObject;
  if (!m_pkScene) return nullptr;
  NiAVObject* pkFound = m_pkScene->FindByName(NiFixedString(pcName));
  if (pkFound) SetAVObject(pcName, pkFound);
  return pkFound;
}

// Adds, replaces or, for a null object, removes the entry of a name; removing an absent name does
// nothing.
void NiDefaultAVObjectPalette::SetAVObject(const char* pcName, NiAVObject* pkObject) {
  if (!pcName) return;
  Entry*& pkHead = m_apkBuckets[Bucket(pcName)];
  // Walks the links rather than the entries, so that an entry can be unhooked the same way at the
  // head and further down the chain.
  Entry** ppkLink = &pkHead;
  while (*ppkLink && std::strcmp((*ppkLink)->m_pcName, pcName) != 0) ppkLink = &(*ppkLink)->m_pkNext;
  Entry* pkEntry = *ppkLink;
  if (pkEntry && pkObject) {
    pkEntry->m_pkObject = pkObject;
  } else if (pkEntry) {
    *ppkLink = pkEntry->m_pkNext;
    FreeEntry(pkEntry);
    --m_uiCount;
  } else if (pkObject) {
    pkEntry = EntryPool::Get().Take();
    // The table keeps its own copy of the name, which lets LoadFromStream free its string right
    // after the call.
    pkEntry->m_pcName = NiMemStrDup(pcName);
    pkEntry->m_pkObject = pkObject;
    pkEntry->m_pkNext = pkHead;
    pkHead = pkEntry;
    ++m_uiCount;
  }
}

NiObject* NiDefaultAVObjectPalette::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiDefaultAVObjectPalette;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiDefaultAVObjectPalette::ProcessClone(NiCloneContext& kContext) {
  NiAVObjectPalette::ProcessClone(kContext);
  auto* pkClone = static_cast<NiDefaultAVObjectPalette*>(kContext.GetClone(this));
  if (!pkClone) return;
  // The scene is replaced only if it was cloned in this context. Entries follow the same rule
  // below: an object without a recorded clone adds nothing to the copy.
  if (auto* pkScene = NiDynamicCast<NiAVObject>(kContext.GetClone(m_pkScene))) pkClone->m_pkScene = pkScene;
  ForEachEntry([&](const char* pcName, NiAVObject* pkObject) {
    if (auto* pkObjectClone = NiDynamicCast<NiAVObject>(kContext.GetClone(pkObject))) {
      pkClone->SetAVObject(pcName, pkObjectClone);
    }
  });
}

void NiDefaultAVObjectPalette::LoadFromStream(NiNIFStream& kStream) {
  NiAVObjectPalette::LoadFromStream(kStream);
  m_pkScene = ReadObjectLink(kStream);
  uint32_t uiCount = 0;
  // An entry takes at least its name length and its link.
  if (!kStream.ReadValue(uiCount) || !kStream.CheckArraySize(uiCount, 8)) return;
  // Name and link are both read before either is judged, so a dropped entry still leaves the
  // stream at the next one. SetAVObject does the counting: if a name occurs twice, the later
  // object wins and the name counts once.
  for (uint32_t i = 0; i < uiCount && !kStream.LoadFailed(); ++i) {
    char* pcName = kStream.LoadCString();
    NiAVObject* pkObject = ReadObjectLink(kStream);
    if (pcName && pkObject) SetAVObject(pcName, pkObject);
    NiMemFree(pcName);
  }
}

void NiDefaultAVObjectPalette::SaveToStream(NiNIFStream& kStream) {
  NiAVObjectPalette::SaveToStream(kStream);
  kStream.SaveLinkID(m_pkScene);
  // The count precedes the entries and must equal the number ForEachEntry visits, since loading
  // reads exactly that many.
  kStream.WriteValue(m_uiCount);
  ForEachEntry([&](const char* pcName, NiAVObject* pkObject) {
    kStream.SaveCString(pcName);
    kStream.SaveLinkID(pkObject);
  });
}

bool NiDefaultAVObjectPalette::IsEqual(const NiObject* pkOther) const {
  if (!NiAVObjectPalette::IsEqual(pkOther)) return false;
  // The other palette's lookups may search its scene and fill its table.
  auto* pkPalette = const_cast<NiDefaultAVObjectPalette*>(static_cast<const NiDefaultAVObjectPalette*>(pkOther));
  // Compared before the lookups, which may add entries to the other palette and change its count.
  if (pkPalette->m_uiCount != m_uiCount) return false;
  bool bEqual = true;
  // Only the names have to be found; the objects behind them may differ. After the first miss
  // bEqual stays false and no further lookup is made.
  ForEachEntry([&](const char* pcName, NiAVObject*) { bEqual = bEqual && pkPalette->GetAVObject(pcName) != nullptr; });
  return bEqual;
}

void NiDefaultAVObjectPalette::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiAVObjectPalette::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}

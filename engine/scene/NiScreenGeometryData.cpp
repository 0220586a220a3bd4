/*
 * Loads, saves, compares and frees a list of small polygons kept beside the triangle data. Their
 * records come from one process-wide pool: LoadElement takes a record for each filled slot, the
 * slot then holds it, and ReleaseElements hands it back on reload and on destruction. In the
 * stream a vertex count of 0 stands for an empty slot, so the others keep their positions through
 * a save and a load. The pool's lock guards its lists and not the contents of a record in use.
 */
#include "engine/scene/NiScreenGeometryData.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/scene/NiStreamFloats.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiScreenGeometryData, NiTriShapeData);

namespace {

// Files before 10.0.1.15 carry the geometry data block alone, followed by
// the triangles in a form of their own.
constexpr uint32_t VERSION_TRIANGLE_BLOCK = 0x0A00010F;
constexpr uint32_t MAX_ELEMENTS = NiTPrimitiveArray<NiScreenGeometryData::ScreenElement*>::MAX_CAPACITY;

using ScreenElement = NiScreenGeometryData::ScreenElement;

// The free list of element records. It grows by blocks, each twice the one
// before; records go back to it, never to the heap, until it is destroyed.
class ElementPool {
 public:
  // Both lists must go together, since the free list holds raw pointers into the blocks. Records
  // still held by a data object are deleted as well, so every holder has to give its own back
  // first.
  void Reset() {
    std::lock_guard<std::mutex> kLock(m_kLock);
    m_kFree.clear();
    m_kBlocks.clear();
    m_uiBlockSize = FIRST_BLOCK_SIZE;
  }

  // With 8 records out, the ninth call adds a block of 16, and the 25th one of 32.
  ScreenElement* Take() {
    std::lock_guard<std::mutex> kLock(m_kLock);
    if (m_kFree.empty()) {
      m_kBlocks.emplace_back(new ScreenElement[m_uiBlockSize]);
      // These pointers survive growth of m_kBlocks, because the vector moves the owning pointers
      // and not the records themselves.
      for (uint32_t i = 0; i < m_uiBlockSize; ++i) m_kFree.push_back(&m_kBlocks.back()[i]);
      m_uiBlockSize *= 2;
    }
    ScreenElement* pkElement = m_kFree.back();
    m_kFree.pop_back();
    pkElement->FreeArrays();
    return pkElement;
  }

  // A record has no destructor to free its arrays, so they should be gone before it comes back
  // here.
  void Give(ScreenElement* pkElement) {
    std::lock_guard<std::mutex> kLock(m_kLock);
    m_kFree.push_back(pkElement);
  }

 private:
  static constexpr uint32_t FIRST_BLOCK_SIZE = 8;

  std::mutex m_kLock;
  std::vector<std::unique_ptr<ScreenElement[]>> m_kBlocks;
  std::vector<ScreenElement*> m_kFree;
  uint32_t m_uiBlockSize = FIRST_BLOCK_SIZE;
};

// Built on first use, so records can be taken even if CreateElementPool has not run.
ElementPool& Pool() {
  static ElementPool s_kPool;
  return s_kPool;
}

bool SameElements(const ScreenElement* pkA, const ScreenElement* pkB) {
  if (!pkA || !pkB) return pkA == pkB;
  // Widened before multiplying: 65535 x 65535 still fits 32 bits but not a signed int. The product
  // is used only once both counts are known to match.
  uint32_t uiTextures = static_cast<uint32_t>(pkA->m_usVertices) * pkA->m_usTextureSets;
  return pkA->m_usVertices == pkB->m_usVertices && pkA->m_usTextureSets == pkB->m_usTextureSets &&
         NiSameArrays(pkA->m_pkVertex, pkB->m_pkVertex, pkA->m_usVertices) &&
         NiSameArrays(pkA->m_pkColor, pkB->m_pkColor, pkA->m_usVertices) &&
         NiSameArrays(pkA->m_pkTexture, pkB->m_pkTexture, uiTextures);
}

}  // namespace

// Can be called again on a cleared record, as deleting null does nothing; Take and ReleaseElements
// both rely on that.
void NiScreenGeometryData::ScreenElement::FreeArrays() {
  delete[] m_pkVertex;
  delete[] m_pkColor;
  delete[] m_pkTexture;
  m_pkVertex = nullptr;
  m_pkColor = nullptr;
  m_pkTexture = nullptr;
  m_usVertices = 0;
  m_usTextureSets = 0;
}

// Allocates nothing by itself; the first block is made by the first Take.
void NiScreenGeometryData::CreateElementPool() { Pool().Reset(); }

void NiScreenGeometryData::DestroyElementPool() { Pool().Reset(); }

NiScreenGeometryData::~NiScreenGeometryData() { ReleaseElements(); }

// The records are not deleted here, because the pool's blocks own them. Only their arrays are
// freed.
void NiScreenGeometryData::ReleaseElements() {
  for (uint32_t i = 0; i < m_kElements.GetSize(); ++i) {
    if (ScreenElement* pkElement = m_kElements.GetAt(i)) {
      pkElement->FreeArrays();
      Pool().Give(pkElement);
    }
  }
  m_kElements.RemoveAll();
}

const NiScreenGeometryData::ScreenElement* NiScreenGeometryData::GetElement(uint32_t uiIndex) const {
  return uiIndex < m_kElements.GetSize() ? m_kElements.GetAt(uiIndex) : nullptr;
}

void NiScreenGeometryData::LoadFromStream(NiNIFStream& kStream) {
  bool bOldLayout = kStream.GetFileVersion() < VERSION_TRIANGLE_BLOCK;
  if (bOldLayout) NiGeometryData::LoadFromStream(kStream);
  else NiTriShapeData::LoadFromStream(kStream);
  // An object loaded a second time gives its old records back before the new ones arrive.
  ReleaseElements();
  kStream.ReadBool(m_bPixelAccurate);
  if (bOldLayout) LoadOldTriangles(kStream);
  uint32_t uiElements = 0;
  kStream.ReadValue(uiElements);
  if (uiElements > MAX_ELEMENTS) {
    kStream.SetDamaged("Too many screen elements.");
    return;
  }
  // Every element holds at least its vertex count.
  if (!kStream.CheckArraySize(uiElements, sizeof(uint16_t))) return;
  // Empty slots are stored as null at their own index. A failed read ends the loop, and the
  // records stored so far stay in the array to be released with it.
  for (uint32_t i = 0; i < uiElements && !kStream.LoadFailed(); ++i) m_kElements.SetAtGrow(i, LoadElement(kStream));
}

// The old form repeats the vertex count, which the geometry data have read
// already, then gives the triangles as a count and an index list.
void NiScreenGeometryData::LoadOldTriangles(NiNIFStream& kStream) {
  // The first count is read only to move the stream past it.
  uint16_t ausCounts[3] = {};
  kStream.ReadValues(ausCounts, 3);
  uint16_t usTriangles = ausCounts[1];
  uint16_t usIndices = ausCounts[2];
  // Computed in 32 bits so that it cannot wrap: 30000 triangles need 90000 indices, more than a
  // 16-bit count can give, and are refused. Spare indices are accepted.
  if (usIndices < 3u * usTriangles) {
    kStream.SetDamaged("Screen geometry with fewer indices than its triangles need.");
    return;
  }
  if (!kStream.CheckArraySize(usIndices, sizeof(uint16_t))) return;
  uint16_t* pusList = usIndices ? new uint16_t[usIndices] : nullptr;
  kStream.ReadValues(pusList, usIndices);
  // The list still belongs to this function until ReplaceTriangles gets it, so the failure path
  // has to delete it.
  if (!CheckIndices(kStream, pusList, usIndices)) {
    delete[] pusList;
    return;
  }
  ReplaceTriangles(usTriangles, pusList);
}

NiScreenGeometryData::ScreenElement* NiScreenGeometryData::LoadElement(NiNIFStream& kStream) {
  uint16_t usVertices = 0;
  kStream.ReadValue(usVertices);
  // Returns before touching the pool, so an empty slot costs no record.
  if (usVertices == 0) return nullptr;
  ScreenElement* pkElement = Pool().Take();
  pkElement->m_usVertices = usVertices;
  bool bPresent = false;
  kStream.ReadBool(bPresent);
  if (bPresent) pkElement->m_pkVertex = NiLoadFloatArray<NiPoint2>(kStream, usVertices);
  kStream.ReadBool(bPresent);
  if (bPresent) pkElement->m_pkColor = NiLoadFloatArray<NiColorA>(kStream, usVertices);
  uint16_t usSets = 0;
  kStream.ReadValue(usSets);
  // One array holds all sets: 4 vertices with 2 sets make 8 coordinate pairs.
  pkElement->m_pkTexture = NiLoadFloatArray<NiPoint2>(kStream, static_cast<uint32_t>(usVertices) * usSets);
  // The set count falls to 0 with a missing array, so that comparing and saving do not count
  // coordinates that are not there.
  pkElement->m_usTextureSets = pkElement->m_pkTexture ? usSets : 0;
  return pkElement;
}

void NiScreenGeometryData::SaveToStream(NiNIFStream& kStream) {
  NiTriShapeData::SaveToStream(kStream);
  kStream.WriteBool(m_bPixelAccurate);
  // Written as 32 bits because the loader reads the slot count at that width, though the array's
  // size is a 16-bit value.
  kStream.WriteValue(static_cast<uint32_t>(m_kElements.GetSize()));
  for (uint32_t i = 0; i < m_kElements.GetSize(); ++i) SaveElement(kStream, m_kElements.GetAt(i));
}

// The order of fields must match LoadElement. A null element is its zero count and nothing more,
// which is where the loader stops too.
void NiScreenGeometryData::SaveElement(NiNIFStream& kStream, const ScreenElement* pkElement) {
  if (!pkElement) {
    kStream.WriteValue(static_cast<uint16_t>(0));
    return;
  }
  uint16_t usVertices = pkElement->m_usVertices;
  kStream.WriteValue(usVertices);
  kStream.WriteBool(pkElement->m_pkVertex != nullptr);
  NiSaveFloatArray(kStream, pkElement->m_pkVertex, usVertices);
  kStream.WriteBool(pkElement->m_pkColor != nullptr);
  NiSaveFloatArray(kStream, pkElement->m_pkColor, usVertices);
  uint16_t usSets = pkElement->m_pkTexture ? pkElement->m_usTextureSets : 0;
  kStream.WriteValue(usSets);
  NiSaveFloatArray(kStream, pkElement->m_pkTexture, static_cast<uint32_t>(usVertices) * usSets);
}

bool NiScreenGeometryData::IsEqual(const NiObject* pkOther) const {
  if (!NiTriShapeData::IsEqual(pkOther)) return false;
  // The cast needs the base comparison to have turned down objects of other types.
  const auto* pkData = static_cast<const NiScreenGeometryData*>(pkOther);
  // Equal sizes are needed before the loop, which uses one index for both arrays.
  if (m_bPixelAccurate != pkData->m_bPixelAccurate || m_kElements.GetSize() != pkData->m_kElements.GetSize() ||
      m_kElements.GetEffectiveSize() != pkData->m_kElements.GetEffectiveSize()) {
    return false;
  }
  for (uint32_t i = 0; i < m_kElements.GetSize(); ++i) {
    if (!SameElements(m_kElements.GetAt(i), pkData->m_kElements.GetAt(i))) return false;
  }
  return true;
}

void NiScreenGeometryData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiTriShapeData::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_bPixelAccurate", m_bPixelAccurate));
  kLines.Add(NiMakeDebugString("Num Elements", static_cast<unsigned int>(m_kElements.GetEffectiveSize())));
}

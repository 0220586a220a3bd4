/*
 * Owns the vertex arrays of a model: positions, normals with optional tangents and binormals,
 * colors and texture sets. One vertex count, together with the set count and tangent method packed
 * in a flag word, gives their lengths, so the create and load steps need those values in place
 * first. An array comes either from new[] or from a block group, and a bit per array records
 * which, so that the release methods return it the right way. Loading follows the file's version,
 * linking then resolves the additional data, and saving writes a single layout. Comparison and
 * sorting of vertices work on the same arrays.
 */
#include "engine/scene/NiGeometryData.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/scene/NiAdditionalGeometryData.h"
#include "engine/scene/NiBlockGroup.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiRenderer.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiGeometryData, NiObject);

namespace {

constexpr uint32_t VERSION_BOOL_PRESENCE = 0x04010000;       // 4.1.0.0
constexpr uint32_t VERSION_SET_COUNT_IN_FLAGS = 0x0500000A;  // 5.0.0.10
constexpr uint32_t VERSION_EARLY_DATA_FLAGS = 0x0A000002;    // 10.0.0.2
constexpr uint32_t VERSION_KEEP_FLAGS = 0x0A000110;          // 10.0.1.16
constexpr uint32_t VERSION_OWN_GROUP_ID = 0x0A010072;        // 10.1.0.114
constexpr uint32_t VERSION_ADDITIONAL_DATA = 0x0A030007;     // 10.3.0.7

// The last data id given out. Ids are 32-bit so that they never repeat in
// the life of the program.
std::atomic<uint32_t> g_uiLastID{0};

// A presence value: a byte from 4.1.0.0 on, four bytes before.
bool ReadPresence(NiNIFStream& kStream) {
  if (kStream.GetFileVersion() >= VERSION_BOOL_PRESENCE) {
    bool bPresent = false;
    kStream.ReadBool(bPresent);
    return bPresent;
  }
  uint32_t uiPresent = 0;
  kStream.ReadValue(uiPresent);
  return uiPresent != 0;
}

// The components an array of T is read and written as.
template <class T>
struct ComponentOf {
  using Type = float;
};
// Shorts need their own entry: counted in floats, sizeof(uint16_t) / sizeof(float) would be 0 and
// nothing would be read.
template <>
struct ComponentOf<uint16_t> {
  using Type = uint16_t;
};

// Turns an element count into the float count the stream writes; 10 points of three floats give
// 30.
template <class T>
uint32_t FloatsOf(uint32_t uiElements) {
  return uiElements * static_cast<uint32_t>(sizeof(T) / sizeof(float));
}

template <class T>
bool SameArrays(const T* pA, const T* pB, uint32_t uiCount) {
  // Two missing arrays are equal, one missing array differs from any present one, and nothing is
  // dereferenced in either case.
  if (!pA || !pB) return pA == pB;
  return std::equal(pA, pA + uiCount, pB);
}

// -1, 0 or 1 for the first of the components that differs.
int CompareFloats(const float* pfA, const float* pfB, uint32_t uiCount) {
  // A component that is neither less nor greater, which includes a NaN on either side, counts as
  // equal and the next one decides.
  for (uint32_t i = 0; i < uiCount; ++i) {
    if (pfA[i] < pfB[i]) return -1;
    if (pfA[i] > pfB[i]) return 1;
  }
  return 0;
}

}  // namespace

// The increment is atomic and yields the new value, so data created on several threads get
// different ids and the first id is 1.
NiGeometryData::NiGeometryData() : m_uiID(++g_uiLastID) {}

// The arrays are taken over, not copied: they are later freed with delete[], so they must come
// from new[] and hold as many elements as the count, set count and method imply.
NiGeometryData::NiGeometryData(uint16_t usVertices, NiPoint3* pkVertex, NiPoint3* pkNormal, NiColorA* pkColor,
                               NiPoint2* pkTexture, uint16_t usTextureSets, uint16_t usNBTMethod)
    : m_usVertices(usVertices),
      m_uiID(++g_uiLastID),
      m_pkVertex(pkVertex),
      m_pkNormal(pkNormal),
      m_pkColor(pkColor),
      m_pkTexture(pkTexture),
      m_usActiveVertices(usVertices) {
  SetFlagsFor(usTextureSets, usNBTMethod);
  // Without positions or vertices the bound keeps its initial value.
  if (m_pkVertex && m_usVertices) RecomputeBound();
}

// The renderer lets go first, while the arrays and the additional data still exist.
NiGeometryData::~NiGeometryData() {
  NiRenderer::ReleaseGeometryData(this);
  m_spAdditionalGeomData = nullptr;
  ReleaseVertexArrays();
}

void NiGeometryData::ReleaseVertexArrays() {
  ReleaseVertices();
  ReleaseNormals();
  ReleaseColors();
  ReleaseTextures();
}

// Drops the arrays whose keep bit is clear. The vertex count and the flag word stay as they were,
// so a set count can outlive its texture array, and ContainsVertexData then depends on the
// renderer's data for what was dropped.
void NiGeometryData::ReleaseUnkeptArrays() {
  if (!(m_ucKeepFlags & KEEP_POSITIONS)) ReleaseVertices();
  if (!(m_ucKeepFlags & KEEP_NORMALS)) ReleaseNormals();
  if (!(m_ucKeepFlags & KEEP_COLORS)) ReleaseColors();
  if (!(m_ucKeepFlags & KEEP_TEXTURES)) ReleaseTextures();
}

// Replaces the set count and the tangent method and leaves the other bits alone. Values too large
// for their field are cut by the masks. No array is touched, so the caller has to keep the array
// lengths in step with the new flags.
void NiGeometryData::SetFlagsFor(uint16_t usTextureSets, uint16_t usNBTMethod) {
  m_usDataFlags =
      static_cast<uint16_t>((m_usDataFlags & ~(TEXTURE_SET_MASK | NBT_METHOD_MASK)) |
                            (usTextureSets & TEXTURE_SET_MASK) | ((usNBTMethod << NBT_METHOD_SHIFT) & NBT_METHOD_MASK));
}

// Clears the array's bit and tells the group that one of its arrays is no longer used. When the
// last bit goes, the link to the group goes too, which is why the call is made through a local
// copy.
void NiGeometryData::ReleaseToGroup(uint8_t ucArray) {
  m_ucGroupArrays &= ~ucArray;
  NiBlockGroup* pkGroup = m_pkGroup;
  // The group may go with this release; its other users keep their own link.
  if (m_ucGroupArrays == 0) m_pkGroup = nullptr;
  if (pkGroup) pkGroup->ReleaseArray();
}

// The array's bit decides the way back: group memory is part of a larger block and must not reach
// delete[]. Setting the pointer to null makes a second release harmless, since the bit is then
// clear and delete[] accepts null.
template <class T>
void NiGeometryData::ReleaseArray(T*& pArray, uint8_t ucArray) {
  if (m_ucGroupArrays & ucArray) ReleaseToGroup(ucArray);
  else delete[] pArray;
  pArray = nullptr;
}

// The template's body is visible in this source file alone; this plain function gives code
// elsewhere a way to release a short array by the same rule.
void NiGeometryData::ReleaseShortArray(uint16_t*& pusArray, uint8_t ucArray) { ReleaseArray(pusArray, ucArray); }

void NiGeometryData::ReleaseVertices() { ReleaseArray(m_pkVertex, GROUP_VERTICES); }

void NiGeometryData::ReleaseNormals() { ReleaseArray(m_pkNormal, GROUP_NORMALS); }

void NiGeometryData::ReleaseColors() { ReleaseArray(m_pkColor, GROUP_COLORS); }

void NiGeometryData::ReleaseTextures() { ReleaseArray(m_pkTexture, GROUP_TEXTURES); }

// Also resets the active count to the full count. Existing arrays are not resized.
void NiGeometryData::SetVertexCount(uint16_t usVertices) {
  m_usVertices = usVertices;
  m_usActiveVertices = usVertices;
}

// Sets lie one after another in a single array: with 100 vertices, set 2 starts at element 200.
// Null when there is no array or the index is not below the set count.
NiPoint2* NiGeometryData::GetTextureSet(uint16_t usSet) const {
  if (!m_pkTexture || usSet >= GetTextureSets()) return nullptr;
  return m_pkTexture + static_cast<uint32_t>(usSet) * m_usVertices;
}

// With a tangent method the normal array holds three blocks of one entry per vertex, so 100
// vertices need 300 entries instead of 100.
uint32_t NiGeometryData::GetNormalCount() const { return (GetNormalBinormalTangentMethod() ? 3u : 1u) * m_usVertices; }

// Any real change of method, even between two nonzero ones, builds a new array into which just the
// normals of the old one are copied. Without normals only the flags change.
void NiGeometryData::SetNormalBinormalTangentMethod(uint16_t usMethod) {
  if (usMethod == GetNormalBinormalTangentMethod()) return;
  // The flags change first because GetNormalCount reads them to size the new array.
  SetFlagsFor(GetTextureSets(), usMethod);
  if (!m_pkNormal) return;
  auto* pkNormals = new NiPoint3[GetNormalCount()];
  std::copy(m_pkNormal, m_pkNormal + m_usVertices, pkNormals);
  if (usMethod && m_usVertices) pkNormals[m_usVertices] = NiPoint3::ZERO;
  // The old array is released only now, after its normals have been copied.
  ReleaseNormals();
  m_pkNormal = pkNormals;
}

// Without positions a count of 0 is passed, so the null array is not paired with a vertex count.
void NiGeometryData::RecomputeBound() { m_kBound.ComputeFromData(m_pkVertex ? m_usVertices : 0, m_pkVertex); }

// The consistency shares its word with the dirty bits, which are kept.
void NiGeometryData::SetConsistency(Consistency eConsistency) {
  m_usDirtyFlags = static_cast<uint16_t>((m_usDirtyFlags & DIRTY_MASK) | eConsistency);
}

void NiGeometryData::SetAdditionalGeometryData(NiAdditionalGeometryData* pkData) { m_spAdditionalGeomData = pkData; }

// Takes the arrays over without releasing the ones held before; Replace does that first. With no
// vertices or no positions the former bound stays.
void NiGeometryData::SetData(uint16_t usVertices, NiPoint3* pkVertex, NiPoint3* pkNormal, NiColorA* pkColor,
                             NiPoint2* pkTexture, uint16_t usTextureSets, uint16_t usNBTMethod) {
  SetVertexCount(usVertices);
  m_pkVertex = pkVertex;
  m_pkNormal = pkNormal;
  m_pkColor = pkColor;
  m_pkTexture = pkTexture;
  if (m_usVertices && m_pkVertex) RecomputeBound();
  SetFlagsFor(usTextureSets, usNBTMethod);
}

// An array passed back in is kept together with its group bit, so it is still returned to the
// right owner later. It must be long enough for the new counts.
void NiGeometryData::Replace(uint16_t usVertices, NiPoint3* pkVertex, NiPoint3* pkNormal, NiColorA* pkColor,
                             NiPoint2* pkTexture, uint16_t usTextureSets, uint16_t usNBTMethod) {
  if (m_pkVertex != pkVertex) ReleaseVertices();
  if (m_pkNormal != pkNormal) ReleaseNormals();
  if (m_pkColor != pkColor) ReleaseColors();
  if (m_pkTexture != pkTexture) ReleaseTextures();
  SetData(usVertices, pkVertex, pkNormal, pkColor, pkTexture, usTextureSets, usNBTMethod);
}

// Allocates only when there is no array yet, sized by the current vertex count. Initializing also
// clears an array that already existed.
void NiGeometryData::CreateVertices(bool bInitialize) {
  if (!m_pkVertex) m_pkVertex = new NiPoint3[m_usVertices];
  if (bInitialize) std::fill(m_pkVertex, m_pkVertex + m_usVertices, NiPoint3::ZERO);
}

// The length follows the tangent method, so the method should be set before this call.
void NiGeometryData::CreateNormals(bool bInitialize) {
  if (!m_pkNormal) m_pkNormal = new NiPoint3[GetNormalCount()];
  if (bInitialize) std::fill(m_pkNormal, m_pkNormal + GetNormalCount(), NiPoint3::ZERO);
}

void NiGeometryData::CreateColors(bool bInitialize) {
  if (!m_pkColor) m_pkColor = new NiColorA[m_usVertices];
  // The initial color is opaque black.
  if (bInitialize) std::fill(m_pkColor, m_pkColor + m_usVertices, NiColorA(0.0f, 0.0f, 0.0f, 1.0f));
}

void NiGeometryData::CreateTextures(bool bInitialize, uint16_t usSets) {
  usSets &= TEXTURE_SET_MASK;
  // The old set count must be compared before SetFlagsFor overwrites it; an array of another set
  // count is released and made anew below.
  if (m_pkTexture && usSets != GetTextureSets()) ReleaseTextures();
  SetFlagsFor(usSets, GetNormalBinormalTangentMethod());
  uint32_t uiCount = static_cast<uint32_t>(usSets) * m_usVertices;
  if (!m_pkTexture) m_pkTexture = new NiPoint2[uiCount];
  if (bInitialize) std::fill(m_pkTexture, m_pkTexture + uiCount, NiPoint2());
}

// Copies one more set of m_usVertices coordinates behind the present ones: with 100 vertices and
// one set, the new array has 200 elements and the new set starts at 100. False, with nothing
// changed, when the maximum is reached.
bool NiGeometryData::AppendTextureSet(const NiPoint2* pkSet) {
  // Sets counted in the flags without an array behind them count as none here.
  uint16_t usSets = m_pkTexture ? GetTextureSets() : 0;
  if (usSets >= MAX_TEXTURE_SETS) return false;
  uint32_t uiOld = static_cast<uint32_t>(usSets) * m_usVertices;
  auto* pkTextures = new NiPoint2[uiOld + m_usVertices];
  if (m_pkTexture) std::copy(m_pkTexture, m_pkTexture + uiOld, pkTextures);
  std::copy(pkSet, pkSet + m_usVertices, pkTextures + uiOld);
  // Released after both copies, so the given set may itself lie in the old array.
  ReleaseTextures();
  m_pkTexture = pkTextures;
  SetFlagsFor(static_cast<uint16_t>(usSets + 1), GetNormalBinormalTangentMethod());
  return true;
}

// The renderer's data are asked first, since they may hold a channel whose array here has been
// released.
bool NiGeometryData::ContainsVertexData(uint32_t uiSemantic) const {
  if (m_pkRendererData && m_pkRendererData->ContainsVertexData(uiSemantic)) return true;
  switch (uiSemantic) {
    case SEMANTIC_POSITION:
      return m_pkVertex != nullptr;
    case SEMANTIC_NORMAL:
      return m_pkNormal != nullptr;
    case SEMANTIC_COLOR:
      return m_pkColor != nullptr;
    case SEMANTIC_TANGENT:
    case SEMANTIC_BINORMAL:
      return m_pkNormal != nullptr && GetNormalBinormalTangentMethod() != 0;
    default:
      if (uiSemantic < SEMANTIC_TEXCOORD0 || uiSemantic > SEMANTIC_TEXCOORD7) return false;
      // Set n needs a count above n: SEMANTIC_TEXCOORD0 + 1 is present from two sets on.
      return m_pkTexture != nullptr && GetTextureSets() > uiSemantic - SEMANTIC_TEXCOORD0;
  }
}

// Compares the chosen channels in a fixed order: positions, normals, colors, then texture sets
// from 0 up. The first difference decides, channels without an array are skipped, and 0 means
// equal in everything compared. Tangents and binormals take no part.
int NiGeometryData::CompareVertices(uint16_t usA, uint16_t usB, uint32_t uiChannels) const {
  int iOrder = 0;
  if ((uiChannels & SORT_POSITIONS) && m_pkVertex) iOrder = CompareFloats(&m_pkVertex[usA].x, &m_pkVertex[usB].x, 3);
  if (!iOrder && (uiChannels & SORT_NORMALS) && m_pkNormal) {
    iOrder = CompareFloats(&m_pkNormal[usA].x, &m_pkNormal[usB].x, 3);
  }
  if (!iOrder && (uiChannels & SORT_COLORS) && m_pkColor)
    iOrder = CompareFloats(&m_pkColor[usA].r, &m_pkColor[usB].r, 4);
  // Texture sets counted in the flags may have no array behind them.
  for (uint16_t usSet = 0; !iOrder && (uiChannels & SORT_TEXTURES) && m_pkTexture && usSet < GetTextureSets();
       ++usSet) {
    const NiPoint2* pkSet = GetTextureSet(usSet);
    iOrder = CompareFloats(&pkSet[usA].x, &pkSet[usB].x, 2);
  }
  return iOrder;
}

// Gives the vertices in sorted order and, for each vertex, its place in that order. The caller
// owns both arrays and frees them with delete[]. Equal vertices end up side by side but in no
// promised order.
void NiGeometryData::BuildSortedIndex(uint32_t uiChannels, uint16_t*& pusSorted, uint16_t*& pusPosition) const {
  pusSorted = new uint16_t[m_usVertices];
  pusPosition = new uint16_t[m_usVertices];
  for (uint16_t i = 0; i < m_usVertices; ++i) pusSorted[i] = i;
  // Quicksort with a median-of-three pivot, on an explicit stack of ranges.
  struct Range {
    int32_t iLow, iHigh;
  };
  Range akStack[64];
  int32_t iTop = 0;
  // With no vertices this range is 0 to -1 and the inner loop does not run.
  akStack[iTop++] = {0, static_cast<int32_t>(m_usVertices) - 1};
  auto kLess = [&](uint16_t usA, uint16_t usB) { return CompareVertices(usA, usB, uiChannels) < 0; };
  while (iTop > 0) {
    Range kRange = akStack[--iTop];
    while (kRange.iLow < kRange.iHigh) {
      int32_t iMid = kRange.iLow + (kRange.iHigh - kRange.iLow) / 2;
      uint16_t* pusLow = &pusSorted[kRange.iLow];
      uint16_t* pusMid = &pusSorted[iMid];
      uint16_t* pusHigh = &pusSorted[kRange.iHigh];
      // These three swaps put low, middle and high in order, so the middle holds the median.
      if (kLess(*pusMid, *pusLow)) std::swap(*pusMid, *pusLow);
      if (kLess(*pusHigh, *pusLow)) std::swap(*pusHigh, *pusLow);
      if (kLess(*pusHigh, *pusMid)) std::swap(*pusHigh, *pusMid);
      // The pivot is kept by value because the swaps below may move it.
      uint16_t usPivot = *pusMid;
      int32_t i = kRange.iLow;
      int32_t j = kRange.iHigh;
      // Both scans stop at entries equal to the pivot, so runs of equal vertices still split
      // evenly. Three equal entries: i and j go from 0 and 2 to 1 and 1, then to 2 and 0, leaving
      // one entry on each side.
      while (i <= j) {
        while (kLess(pusSorted[i], usPivot)) ++i;
        while (kLess(usPivot, pusSorted[j])) --j;
        if (i <= j) std::swap(pusSorted[i++], pusSorted[j--]);
      }
      // Sort the smaller side next and keep the larger for later, so the
      // stack never holds more than log2(count) ranges.
      Range kLeft{kRange.iLow, j};
      Range kRight{i, kRange.iHigh};
      bool bLeftSmaller = j - kRange.iLow < kRange.iHigh - i;
      akStack[iTop++] = bLeftSmaller ? kRight : kLeft;
      kRange = bLeftSmaller ? kLeft : kRight;
    }
  }
  // The inverse of the order: sorted {1, 2, 0} gives positions {2, 0, 1}.
  for (uint16_t i = 0; i < m_usVertices; ++i) pusPosition[pusSorted[i]] = i;
}

uint32_t NiGeometryData::GetBlockAllocationSize() const {
  uint32_t uiSize = NiObject::GetBlockAllocationSize();
  if (m_pkVertex) uiSize += sizeof(NiPoint3) * m_usVertices;
  if (m_pkNormal) uiSize += sizeof(NiPoint3) * GetNormalCount();
  if (m_pkColor) uiSize += sizeof(NiColorA) * m_usVertices;
  if (m_pkTexture) uiSize += sizeof(NiPoint2) * GetTextureSets() * m_usVertices;
  return uiSize;
}

// Reads an array into group memory or a new allocation. For 100 points that is 300 floats, or 1200
// bytes from the group. False for no elements, a size the stream rejects, a full group or a failed
// read.
template <class T>
bool NiGeometryData::LoadArray(NiNIFStream& kStream, T*& pArray, uint32_t uiElements, uint8_t ucArray) {
  using Component = typename ComponentOf<T>::Type;
  uint32_t uiComponents = uiElements * static_cast<uint32_t>(sizeof(T) / sizeof(Component));
  // Checked before any memory is taken, so a rejected count allocates nothing.
  if (uiElements == 0 || !kStream.CheckArraySize(uiComponents, sizeof(Component))) return false;
  if (m_pkGroup) {
    void* pvArray = m_pkGroup->TakeArray(uiComponents * sizeof(Component));
    if (!pvArray) {
      kStream.SetDamaged("Geometry data do not fit their group.");
      return false;
    }
    // From here on the release methods return this array to the group.
    m_ucGroupArrays |= ucArray;
    pArray = static_cast<T*>(pvArray);
  } else {
    pArray = new T[uiElements];
  }
  // The pointer is already stored, so an array whose read fails is still released with the others.
  return kStream.ReadValues(reinterpret_cast<Component*>(pArray), uiComponents);
}

// An empty array counts as success here, whereas LoadArray answers false for it.
bool NiGeometryData::LoadShortArray(NiNIFStream& kStream, uint16_t*& pusArray, uint32_t uiCount, uint8_t ucArray) {
  return uiCount == 0 || LoadArray(kStream, pusArray, uiCount, ucArray);
}

void NiGeometryData::LoadFromStream(NiNIFStream& kStream) {
  // Data loaded into again give their arrays back first, while the group
  // they may have come from is still the one known.
  ReleaseVertexArrays();
  NiObject::LoadFromStream(kStream);
  uint32_t uiVersion = kStream.GetFileVersion();
  if (uiVersion >= VERSION_OWN_GROUP_ID) {
    uint32_t uiGroup = 0;
    kStream.ReadValue(uiGroup);
    // The group has to be known before the first array is loaded, since LoadArray takes its memory
    // from it.
    SetGroup(kStream.GetGroupAt(uiGroup));
  }
  uint16_t usVertices = 0;
  kStream.ReadValue(usVertices);
  // All array lengths below derive from this count.
  SetVertexCount(usVertices);
  if (uiVersion >= VERSION_KEEP_FLAGS) {
    kStream.ReadValue(m_ucKeepFlags);
    kStream.ReadValue(m_ucCompressFlags);
  }
  if (ReadPresence(kStream)) LoadArray(kStream, m_pkVertex, m_usVertices, GROUP_VERTICES);
  // Read ahead of the normals because the tangent method in the flags decides whether there are
  // one or three entries per vertex.
  if (uiVersion >= VERSION_EARLY_DATA_FLAGS) kStream.ReadValue(m_usDataFlags);
  if (ReadPresence(kStream)) LoadArray(kStream, m_pkNormal, GetNormalCount(), GROUP_NORMALS);
  kStream.ReadValues(&m_kBound.m_kCenter.x, 3);
  kStream.ReadValue(m_kBound.m_fRadius);
  if (ReadPresence(kStream)) LoadArray(kStream, m_pkColor, m_usVertices, GROUP_COLORS);
  if (uiVersion < VERSION_SET_COUNT_IN_FLAGS) {
    uint16_t usSets = 0;
    kStream.ReadValue(usSets);
    if (usSets > MAX_TEXTURE_SETS) kStream.SetDamaged("Too many texture sets.");
    SetFlagsFor(usSets, GetNormalBinormalTangentMethod());
  } else if (uiVersion < VERSION_EARLY_DATA_FLAGS) {
    kStream.ReadValue(m_usDataFlags);
  }
  bool bHasTextures = true;
  if (uiVersion < VERSION_BOOL_PRESENCE) {
    uint32_t uiHasTextures = 0;
    kStream.ReadValue(uiHasTextures);
    bHasTextures = uiHasTextures != 0;
  }
  if (bHasTextures && GetTextureSets()) {
    LoadArray(kStream, m_pkTexture, static_cast<uint32_t>(GetTextureSets()) * m_usVertices, GROUP_TEXTURES);
  }
  if (uiVersion >= VERSION_SET_COUNT_IN_FLAGS) kStream.ReadValue(m_usDirtyFlags);
  // The id read here is resolved in LinkFromStream under the same version test. The two must
  // agree, or later links would be matched to the wrong ids.
  if (uiVersion >= VERSION_ADDITIONAL_DATA) kStream.ReadLinkID();
}

void NiGeometryData::LinkFromStream(NiNIFStream& kStream) {
  NiObject::LinkFromStream(kStream);
  // A group no array came from is left to the stream; derived kinds may
  // still take arrays from it after this class's load step.
  if (m_ucGroupArrays == 0) m_pkGroup = nullptr;
  if (kStream.GetFileVersion() >= VERSION_ADDITIONAL_DATA) {
    m_spAdditionalGeomData = kStream.ResolveLinkIDAs<NiAdditionalGeometryData>();
  }
}

bool NiGeometryData::RegisterForSave(NiNIFStream& kStream) {
  bool bRegistered = NiObject::RegisterForSave(kStream);
  // The call stands left of && so that the additional data are registered even when the base class
  // answered false.
  if (m_spAdditionalGeomData) bRegistered = m_spAdditionalGeomData->RegisterForSave(kStream) && bRegistered;
  return bRegistered;
}

void NiGeometryData::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  kStream.WriteValue(kStream.GetGroupIndex(m_pkGroup));
  kStream.WriteValue(m_usVertices);
  kStream.WriteValue(m_ucKeepFlags);
  kStream.WriteValue(m_ucCompressFlags);
  kStream.WriteBool(m_pkVertex != nullptr);
  if (m_pkVertex) kStream.WriteValues(&m_pkVertex->x, FloatsOf<NiPoint3>(m_usVertices));
  // Without a texture array the set count is written as 0, since a loader takes a nonzero count as
  // the promise of texture data.
  uint16_t usDataFlags = m_pkTexture ? m_usDataFlags : static_cast<uint16_t>(m_usDataFlags & ~TEXTURE_SET_MASK);
  kStream.WriteValue(usDataFlags);
  kStream.WriteBool(m_pkNormal != nullptr);
  if (m_pkNormal) kStream.WriteValues(&m_pkNormal->x, FloatsOf<NiPoint3>(GetNormalCount()));
  kStream.WriteValues(&m_kBound.m_kCenter.x, 3);
  kStream.WriteValue(m_kBound.m_fRadius);
  kStream.WriteBool(m_pkColor != nullptr);
  if (m_pkColor) kStream.WriteValues(&m_pkColor->r, FloatsOf<NiColorA>(m_usVertices));
  uint32_t uiTextures = static_cast<uint32_t>(GetTextureSets()) * m_usVertices;
  if (m_pkTexture && uiTextures) kStream.WriteValues(&m_pkTexture->x, FloatsOf<NiPoint2>(uiTextures));
  // The dirty bits describe the running program's state and are left out; only the consistency is
  // saved.
  kStream.WriteValue(static_cast<uint16_t>(m_usDirtyFlags & CONSISTENCY_MASK));
  kStream.SaveLinkID(m_spAdditionalGeomData);
}

// Compares contents, not identity: the data id, the dirty flags and the group an array came from
// are left out.
bool NiGeometryData::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* pkData = static_cast<const NiGeometryData*>(pkOther);
  if (m_usVertices != pkData->m_usVertices || m_usActiveVertices != pkData->m_usActiveVertices) return false;
  if (m_ucKeepFlags != pkData->m_ucKeepFlags || m_ucCompressFlags != pkData->m_ucCompressFlags) return false;
  if (!SameArrays(m_pkVertex, pkData->m_pkVertex, m_usVertices)) return false;
  // The methods must match before the normals are compared, as GetNormalCount of this object is
  // used for both arrays. The set counts are checked ahead of the textures for the same reason.
  if (GetNormalBinormalTangentMethod() != pkData->GetNormalBinormalTangentMethod()) return false;
  if (!SameArrays(m_pkNormal, pkData->m_pkNormal, GetNormalCount())) return false;
  if (m_kBound != pkData->m_kBound) return false;
  if (!SameArrays(m_pkColor, pkData->m_pkColor, m_usVertices)) return false;
  if (GetTextureSets() != pkData->GetTextureSets()) return false;
  if (!SameArrays(m_pkTexture, pkData->m_pkTexture, static_cast<uint32_t>(GetTextureSets()) * m_usVertices)) {
    return false;
  }
  const NiAdditionalGeometryData* pkMine = m_spAdditionalGeomData;
  const NiAdditionalGeometryData* pkTheirs = pkData->m_spAdditionalGeomData;
  // If either side has no additional data, the pointers are equal only when both are null.
  return !pkMine || !pkTheirs ? pkMine == pkTheirs : pkMine->IsEqual(pkTheirs);
}

void NiGeometryData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_usVertices", m_usVertices));
  kLines.Add(NiMakeDebugString("m_usActiveVertices", m_usActiveVertices));
  kLines.Add(NiMakeDebugString("m_pkVertex", static_cast<const void*>(m_pkVertex)));
  kLines.Add(NiMakeDebugString("m_pkNormal", static_cast<const void*>(m_pkNormal)));
  kLines.Add(NiMakeDebugString("NormalBinormalTangent", static_cast<int>(GetNormalBinormalTangentMethod())));
  kLines.Add(m_kBound.GetDebugString("m_kBound"));
  kLines.Add(NiMakeDebugString("m_pkColor", static_cast<const void*>(m_pkColor)));
  kLines.Add(NiMakeDebugString("Num Texture Sets", GetTextureSets()));
  kLines.Add(NiMakeDebugString("m_pkTexture", static_cast<const void*>(m_pkTexture)));
  kLines.Add(NiMakeDebugString("m_usDirtyFlags", m_usDirtyFlags));
  kLines.Add(NiMakeDebugString("m_ucKeepFlags", static_cast<unsigned int>(m_ucKeepFlags)));
  kLines.Add(NiMakeDebugString("m_ucCompressFlags", static_cast<unsigned int>(m_ucCompressFlags)));
  // Additional data append their own lines; without them a single line with 0 is added.
  if (m_spAdditionalGeomData) m_spAdditionalGeomData->AddDebugStrings(kLines);
  else kLines.Add(NiMakeDebugString("m_spAdditionalGeomData", 0));
}

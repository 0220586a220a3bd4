#include "engine/scene/NiScreenElementsData.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiScreenElementsData, NiTriShapeData);

namespace {

constexpr uint32_t MAX_QUANTITY = 0xFFFF;
const NiPoint3 DEFAULT_NORMAL(0.0f, 0.0f, -1.0f);

// A count or step of the constructor: at least uiMin, at most 65535.
uint16_t Quantity(int iValue, uint32_t uiFactor, uint32_t uiMin) {
  int64_t iScaled = static_cast<int64_t>(iValue) * uiFactor;
  return static_cast<uint16_t>(std::min<int64_t>(std::max<int64_t>(iScaled, uiMin), MAX_QUANTITY));
}

// Enough whole steps to cover the shortfall, plus one.
uint16_t GrownCapacity(uint16_t usCapacity, uint16_t usGrowBy, uint32_t uiNeeded) {
  uint32_t uiSteps = static_cast<uint32_t>(static_cast<float>(uiNeeded - usCapacity) / usGrowBy + 0.5f) + 1;
  return static_cast<uint16_t>(std::min<uint32_t>(usCapacity + usGrowBy * uiSteps, MAX_QUANTITY));
}

template <class T>
T* Resized(const T* pOld, uint32_t uiKeep, uint32_t uiCapacity, const T& kFill) {
  T* pNew = new T[uiCapacity];
  std::fill(pNew, pNew + uiCapacity, kFill);
  if (pOld) std::copy(pOld, pOld + uiKeep, pNew);
  return pNew;
}

// The one value of a getter for a single vertex.
template <class T>
bool CopyElement(const T* pElement, T& kValue) {
  if (!pElement) return false;
  kValue = *pElement;
  return true;
}

}  // namespace

NiScreenElementsData::NiScreenElementsData() = default;

NiScreenElementsData::NiScreenElementsData(bool bWantNormals, bool bWantColors, uint16_t usNumTextureSets,
                                           int iMaxPQuantity, int iPGrowBy, int iMaxVQuantity, int iVGrowBy,
                                           int iMaxTQuantity, int iTGrowBy)
    : NiTriShapeData(0, nullptr, nullptr, nullptr, nullptr, usNumTextureSets & TEXTURE_SET_MASK, 0, 0, nullptr),
      m_usMaxPQuantity(Quantity(iMaxPQuantity, 1, 1)),
      m_usPGrowBy(Quantity(iPGrowBy, 1, 1)),
      m_usMaxVQuantity(Quantity(iMaxVQuantity, 1, 1)),
      m_usVGrowBy(Quantity(iVGrowBy, 1, 1)),
      m_usMaxIQuantity(Quantity(iMaxTQuantity, 3, 3)),
      m_usIGrowBy(Quantity(iTGrowBy, 3, 3)) {
  m_akPolygon = new Polygon[m_usMaxPQuantity]();
  m_ausPIndexer = new uint16_t[m_usMaxPQuantity];
  std::fill(m_ausPIndexer, m_ausPIndexer + m_usMaxPQuantity, FREE_HANDLE);
  uint16_t usSets = GetTextureSets();
  NiPoint3* pkNormal = bWantNormals ? Resized<NiPoint3>(nullptr, 0, m_usMaxVQuantity, DEFAULT_NORMAL) : nullptr;
  NiColorA* pkColor = bWantColors ? new NiColorA[m_usMaxVQuantity] : nullptr;
  NiPoint2* pkTexture = usSets ? new NiPoint2[static_cast<uint32_t>(usSets) * m_usMaxVQuantity] : nullptr;
  Replace(0, new NiPoint3[m_usMaxVQuantity], pkNormal, pkColor, pkTexture, usSets, 0);
  ReplaceTriangles(0, new uint16_t[m_usMaxIQuantity]);
}

NiScreenElementsData::~NiScreenElementsData() {
  delete[] m_akPolygon;
  delete[] m_ausPIndexer;
}

// ---------------------------------------------------------------------------
// Polygons

int32_t NiScreenElementsData::Insert(uint16_t usNumVertices, uint16_t usNumTriangles, const uint16_t* ausTriList) {
  if (usNumVertices < 3 || (usNumTriangles && !ausTriList) || !CanGrow()) return INVALID_POLYGON;
  if (!usNumTriangles) {
    usNumTriangles = static_cast<uint16_t>(usNumVertices - 2);
  } else if (std::any_of(ausTriList, ausTriList + 3u * usNumTriangles,
                         [&](uint16_t usIndex) { return usIndex >= usNumVertices; })) {
    return INVALID_POLYGON;
  }
  uint32_t uiVertices = static_cast<uint32_t>(GetVertexCount()) + usNumVertices;
  uint32_t uiTriangles = static_cast<uint32_t>(GetTriangleCount()) + usNumTriangles;
  if (m_usPQuantity >= MAX_QUANTITY || uiVertices > MAX_QUANTITY || 3 * uiTriangles > MAX_QUANTITY) {
    return INVALID_POLYGON;
  }

  ++m_usPQuantity;
  if (m_usPQuantity > m_usMaxPQuantity) {
    ReallocatePolygons(static_cast<uint16_t>(std::min<uint32_t>(m_usMaxPQuantity + m_usPGrowBy, MAX_QUANTITY)));
  }
  uint16_t usIndex = static_cast<uint16_t>(m_usPQuantity - 1);
  Polygon& kPolygon = m_akPolygon[usIndex];
  kPolygon = {usNumVertices, GetVertexCount(), usNumTriangles, static_cast<uint16_t>(3 * GetTriangleCount())};
  // One of the first (polygon count) handles is free: the others hold one
  // polygon each.
  uint16_t usHandle = 0;
  while (m_ausPIndexer[usHandle] != FREE_HANDLE) ++usHandle;
  m_ausPIndexer[usHandle] = usIndex;

  ChangeVertexCount(static_cast<uint16_t>(uiVertices));
  ChangeTriangleCount(static_cast<uint16_t>(uiTriangles));
  uint16_t* pusIndices = TriList() + kPolygon.m_usIOffset;
  uint16_t usFirst = kPolygon.m_usVOffset;
  for (uint32_t i = 0; i < usNumTriangles; ++i) {
    for (uint32_t j = 0; j < 3; ++j) {
      uint32_t uiCorner = ausTriList ? ausTriList[3 * i + j] : (j == 0 ? 0 : i + j);
      pusIndices[3 * i + j] = static_cast<uint16_t>(usFirst + uiCorner);
    }
  }
  MarkAsChanged(VERTEX_MASK);
  return usHandle;
}

bool NiScreenElementsData::Remove(int32_t iPolygon) {
  if (!IsValid(iPolygon)) return false;
  uint16_t usIndex = m_ausPIndexer[iPolygon];
  m_ausPIndexer[iPolygon] = FREE_HANDLE;
  for (uint32_t i = 0; i < m_usMaxPQuantity; ++i) {
    if (m_ausPIndexer[i] != FREE_HANDLE && m_ausPIndexer[i] > usIndex) --m_ausPIndexer[i];
  }
  const Polygon kRemoved = m_akPolygon[usIndex];
  if (m_usPQuantity == 1) {
    ChangeVertexCount(0);
    ChangeTriangleCount(0);
  } else if (usIndex + 1 == m_usPQuantity) {
    ChangeVertexCount(static_cast<uint16_t>(GetVertexCount() - kRemoved.m_usNumVertices));
    ChangeTriangleCount(static_cast<uint16_t>(GetTriangleCount() - kRemoved.m_usNumTriangles));
  } else {
    CloseGap(kRemoved, usIndex);
  }
  m_bBoundNeedsUpdate = true;
  --m_usPQuantity;
  MarkAsChanged(DIRTY_MASK);
  return true;
}

void NiScreenElementsData::CloseGap(const Polygon& kRemoved, uint16_t usIndex) {
  uint16_t usVertices = GetVertexCount();
  uint32_t uiFirst = kRemoved.m_usVOffset;
  uint32_t uiNext = uiFirst + kRemoved.m_usNumVertices;
  auto kMoveDown = [&](auto* pArray) {
    if (pArray) std::copy(pArray + uiNext, pArray + usVertices, pArray + uiFirst);
  };
  kMoveDown(GetVertices());
  kMoveDown(GetNormals());
  kMoveDown(GetColors());
  for (uint16_t usSet = 0; usSet < GetTextureSets(); ++usSet) kMoveDown(GetTextureSet(usSet));
  ChangeVertexCount(static_cast<uint16_t>(usVertices - kRemoved.m_usNumVertices));

  uint16_t* pusList = TriList();
  uint32_t uiRemovedIndices = 3u * kRemoved.m_usNumTriangles;
  uint32_t uiEnd = 3u * GetTriangleCount();
  for (uint32_t i = kRemoved.m_usIOffset + uiRemovedIndices; i < uiEnd; ++i) {
    pusList[i - uiRemovedIndices] = static_cast<uint16_t>(pusList[i] - kRemoved.m_usNumVertices);
  }
  ChangeTriangleCount(static_cast<uint16_t>(GetTriangleCount() - kRemoved.m_usNumTriangles));

  for (uint32_t i = usIndex + 1u; i < m_usPQuantity; ++i) {
    Polygon kMoved = m_akPolygon[i];
    kMoved.m_usVOffset = static_cast<uint16_t>(kMoved.m_usVOffset - kRemoved.m_usNumVertices);
    kMoved.m_usIOffset = static_cast<uint16_t>(kMoved.m_usIOffset - uiRemovedIndices);
    m_akPolygon[i - 1] = kMoved;
  }
}

void NiScreenElementsData::RemoveAll() {
  if (!m_usPQuantity) return;
  std::fill(m_akPolygon, m_akPolygon + m_usMaxPQuantity, Polygon{});
  std::fill(m_ausPIndexer, m_ausPIndexer + m_usMaxPQuantity, FREE_HANDLE);
  m_usPQuantity = 0;
  ChangeVertexCount(0);
  ChangeTriangleCount(0);
  m_bBoundNeedsUpdate = true;
  MarkAsChanged(DIRTY_MASK);
}

bool NiScreenElementsData::IsValid(int32_t iPolygon) const {
  return iPolygon >= 0 && iPolygon < m_usMaxPQuantity && m_ausPIndexer[iPolygon] != FREE_HANDLE;
}

const NiScreenElementsData::Polygon* NiScreenElementsData::Find(int32_t iPolygon) const {
  return IsValid(iPolygon) ? &m_akPolygon[m_ausPIndexer[iPolygon]] : nullptr;
}

uint16_t NiScreenElementsData::GetNumVertices(int32_t iPolygon) const {
  const Polygon* pkPolygon = Find(iPolygon);
  return pkPolygon ? pkPolygon->m_usNumVertices : 0;
}

uint16_t NiScreenElementsData::GetNumTriangles(int32_t iPolygon) const {
  const Polygon* pkPolygon = Find(iPolygon);
  return pkPolygon ? pkPolygon->m_usNumTriangles : 0;
}

void NiScreenElementsData::UpdateBound() {
  m_bBoundNeedsUpdate = false;
  if (GetVertexCount()) RecomputeBound();
}

bool NiScreenElementsData::ScaleVertices(float fXScale, float fYScale) {
  if (!(fXScale > 0.0f && fYScale > 0.0f)) return false;
  NiPoint3* pkVertices = GetVertices();
  for (uint32_t i = 0; pkVertices && i < GetVertexCount(); ++i) {
    pkVertices[i].x *= fXScale;
    pkVertices[i].y *= fYScale;
  }
  MarkPositionsChanged();
  return true;
}

// ---------------------------------------------------------------------------
// Capacities

void NiScreenElementsData::ReallocatePolygons(uint16_t usCapacity) {
  auto* akPolygon = new Polygon[usCapacity]();
  auto* ausIndexer = new uint16_t[usCapacity];
  uint32_t uiKeep = std::min(m_usMaxPQuantity, usCapacity);
  std::copy(m_akPolygon, m_akPolygon + uiKeep, akPolygon);
  std::copy(m_ausPIndexer, m_ausPIndexer + uiKeep, ausIndexer);
  std::fill(ausIndexer + uiKeep, ausIndexer + usCapacity, FREE_HANDLE);
  delete[] m_akPolygon;
  delete[] m_ausPIndexer;
  m_akPolygon = akPolygon;
  m_ausPIndexer = ausIndexer;
  m_usMaxPQuantity = usCapacity;
}

void NiScreenElementsData::ChangeVertexCount(uint16_t usVertices) {
  if (usVertices > m_usMaxVQuantity) {
    ReallocateVertices(GrownCapacity(m_usMaxVQuantity, m_usVGrowBy, usVertices), usVertices);
    return;
  }
  MoveTextureSets(GetVertexCount(), usVertices);
  SetVertexCount(usVertices);
}

void NiScreenElementsData::ReallocateVertices(uint16_t usCapacity, uint16_t usVertices) {
  uint16_t usOld = GetVertexCount();
  uint32_t uiKeep = std::min(usOld, usVertices);
  uint16_t usSets = GetTextureSets();
  NiPoint3* pkVertex = Resized(GetVertices(), uiKeep, usCapacity, NiPoint3());
  NiPoint3* pkNormal = GetNormals() ? Resized(GetNormals(), uiKeep, usCapacity, DEFAULT_NORMAL) : nullptr;
  NiColorA* pkColor = GetColors() ? Resized(GetColors(), uiKeep, usCapacity, NiColorA()) : nullptr;
  NiPoint2* pkTexture = nullptr;
  if (usSets) {
    pkTexture = new NiPoint2[static_cast<uint32_t>(usSets) * usCapacity];
    for (uint16_t usSet = 0; GetTextures() && usSet < usSets; ++usSet) {
      const NiPoint2* pkSet = GetTextureSet(usSet);
      std::copy(pkSet, pkSet + uiKeep, pkTexture + static_cast<uint32_t>(usSet) * usVertices);
    }
  }
  // The bound stays as it was until UpdateBound.
  NiBound kBound = GetBound();
  Replace(usVertices, pkVertex, pkNormal, pkColor, pkTexture, usSets, GetNormalBinormalTangentMethod());
  SetBound(kBound);
  m_usMaxVQuantity = usCapacity;
}

void NiScreenElementsData::MoveTextureSets(uint16_t usFrom, uint16_t usTo) {
  NiPoint2* pkTextures = GetTextures();
  uint16_t usSets = GetTextureSets();
  if (!pkTextures || usSets < 2 || usFrom == usTo) return;
  // Growing, the last set moves first; shrinking, the second does.
  uint32_t uiKeep = std::min(usFrom, usTo);
  for (uint32_t i = 1; i < usSets; ++i) {
    uint32_t uiSet = usTo > usFrom ? usSets - i : i;
    std::memmove(pkTextures + uiSet * usTo, pkTextures + uiSet * usFrom, uiKeep * sizeof(NiPoint2));
  }
}

void NiScreenElementsData::ChangeTriangleCount(uint16_t usTriangles) {
  uint32_t uiIndices = 3u * usTriangles;
  if (uiIndices > m_usMaxIQuantity) ReallocateIndices(GrownCapacity(m_usMaxIQuantity, m_usIGrowBy, uiIndices));
  ReplaceTriangles(usTriangles, TriList());
}

void NiScreenElementsData::ReallocateIndices(uint16_t usCapacity) {
  uint32_t uiKeep = std::min<uint32_t>(GetTriListLength(), usCapacity);
  uint16_t* pusList = Resized<uint16_t>(GetTriList(), uiKeep, usCapacity, 0);
  ReplaceTriangles(GetTriangleCount(), pusList);
  m_usMaxIQuantity = usCapacity;
}

// ---------------------------------------------------------------------------
// Per-polygon access

template <class T>
T* NiScreenElementsData::Element(T* pArray, int32_t iPolygon, uint16_t usVertex) const {
  const Polygon* pkPolygon = Find(iPolygon);
  if (!pArray || !pkPolygon || usVertex >= pkPolygon->m_usNumVertices) return nullptr;
  return pArray + pkPolygon->m_usVOffset + usVertex;
}

template <class T>
T* NiScreenElementsData::First(T* pArray, int32_t iPolygon, uint16_t usRequired) const {
  const Polygon* pkPolygon = Find(iPolygon);
  if (!pArray || !pkPolygon || (usRequired && pkPolygon->m_usNumVertices != usRequired)) return nullptr;
  return pArray + pkPolygon->m_usVOffset;
}

template <class T>
bool NiScreenElementsData::Put(T* pArray, int32_t iPolygon, const T* aValue, uint16_t usRequired, uint16_t usChange) {
  T* pFirst = First(pArray, iPolygon, usRequired);
  if (!pFirst || !aValue) return false;
  std::copy(aValue, aValue + GetNumVertices(iPolygon), pFirst);
  MarkAsChanged(usChange);
  return true;
}

template <class T>
bool NiScreenElementsData::Take(const T* pArray, int32_t iPolygon, T* aValue, uint16_t usRequired) const {
  const T* pFirst = First(pArray, iPolygon, usRequired);
  if (!pFirst || !aValue) return false;
  std::copy(pFirst, pFirst + GetNumVertices(iPolygon), aValue);
  return true;
}

template <class T>
bool NiScreenElementsData::PutFour(T* pArray, int32_t iPolygon, const std::array<T, 4>& akValue, uint16_t usChange) {
  return Put(pArray, iPolygon, akValue.data(), 4, usChange);
}

template <class T>
bool NiScreenElementsData::TakeFour(const T* pArray, int32_t iPolygon, const std::array<T*, 4>& apValue) const {
  T akValue[4];
  if (!Take(pArray, iPolygon, akValue, 4)) return false;
  for (uint32_t i = 0; i < 4; ++i) *apValue[i] = akValue[i];
  return true;
}

template <class T>
bool NiScreenElementsData::PutOne(T* pArray, int32_t iPolygon, uint16_t usVertex, const T& kValue, uint16_t usChange) {
  T* pElement = Element(pArray, iPolygon, usVertex);
  if (!pElement) return false;
  *pElement = kValue;
  MarkAsChanged(usChange);
  return true;
}

template <class T>
bool NiScreenElementsData::FillAll(T* pArray, int32_t iPolygon, const T& kValue, uint16_t usChange) {
  T* pFirst = First(pArray, iPolygon);
  if (!pFirst) return false;
  std::fill(pFirst, pFirst + GetNumVertices(iPolygon), kValue);
  MarkAsChanged(usChange);
  return true;
}

void NiScreenElementsData::MarkPositionsChanged() {
  MarkAsChanged(VERTEX_MASK);
  m_bBoundNeedsUpdate = true;
}

bool NiScreenElementsData::SetVertex(int32_t iPolygon, uint16_t usVertex, const NiPoint2& kValue) {
  NiPoint3* pkVertex = Element(GetVertices(), iPolygon, usVertex);
  if (!pkVertex) return false;
  *pkVertex = NiPoint3(kValue.x, kValue.y, 0.0f);
  MarkPositionsChanged();
  return true;
}

bool NiScreenElementsData::GetVertex(int32_t iPolygon, uint16_t usVertex, NiPoint2& kValue) const {
  const NiPoint3* pkVertex = Element(GetVertices(), iPolygon, usVertex);
  if (!pkVertex) return false;
  kValue = NiPoint2(pkVertex->x, pkVertex->y);
  return true;
}

bool NiScreenElementsData::SetVertices(int32_t iPolygon, const NiPoint2* akValue) {
  NiPoint3* pkVertices = First(GetVertices(), iPolygon);
  if (!pkVertices || !akValue) return false;
  for (uint32_t i = 0; i < GetNumVertices(iPolygon); ++i) pkVertices[i] = NiPoint3(akValue[i].x, akValue[i].y, 0.0f);
  MarkPositionsChanged();
  return true;
}

bool NiScreenElementsData::GetVertices(int32_t iPolygon, NiPoint2* akValue) const {
  const NiPoint3* pkVertices = First(GetVertices(), iPolygon);
  if (!pkVertices || !akValue) return false;
  for (uint32_t i = 0; i < GetNumVertices(iPolygon); ++i) akValue[i] = NiPoint2(pkVertices[i].x, pkVertices[i].y);
  return true;
}

NiPoint3* NiScreenElementsData::GetVertices(int32_t iPolygon) const { return First(GetVertices(), iPolygon); }

bool NiScreenElementsData::SetRectangle(int32_t iPolygon, float fLeft, float fTop, float fWidth, float fHeight) {
  NiPoint3* pkVertices = First(GetVertices(), iPolygon, 4);
  if (!pkVertices) return false;
  pkVertices[0] = NiPoint3(fLeft, fTop, 0.0f);
  pkVertices[1] = NiPoint3(fLeft, fTop + fHeight, 0.0f);
  pkVertices[2] = NiPoint3(fLeft + fWidth, fTop + fHeight, 0.0f);
  pkVertices[3] = NiPoint3(fLeft + fWidth, fTop, 0.0f);
  MarkPositionsChanged();
  return true;
}

bool NiScreenElementsData::GetRectangle(int32_t iPolygon, float& fLeft, float& fTop, float& fWidth,
                                        float& fHeight) const {
  const NiPoint3* pkVertices = First(GetVertices(), iPolygon, 4);
  if (!pkVertices) return false;
  fLeft = pkVertices[0].x;
  fTop = pkVertices[0].y;
  fWidth = pkVertices[2].x - pkVertices[0].x;
  fHeight = pkVertices[2].y - pkVertices[0].y;
  return true;
}

bool NiScreenElementsData::SetNormal(int32_t iPolygon, uint16_t usVertex, const NiPoint3& kValue) {
  return PutOne(GetNormals(), iPolygon, usVertex, kValue, NORMAL_MASK);
}

bool NiScreenElementsData::GetNormal(int32_t iPolygon, uint16_t usVertex, NiPoint3& kValue) const {
  return CopyElement<NiPoint3>(Element(GetNormals(), iPolygon, usVertex), kValue);
}

bool NiScreenElementsData::SetNormals(int32_t iPolygon, const NiPoint3& kUpperLeft, const NiPoint3& kLowerLeft,
                                      const NiPoint3& kLowerRight, const NiPoint3& kUpperRight) {
  return PutFour(GetNormals(), iPolygon, {kUpperLeft, kLowerLeft, kLowerRight, kUpperRight}, NORMAL_MASK);
}

bool NiScreenElementsData::GetNormals(int32_t iPolygon, NiPoint3& kUpperLeft, NiPoint3& kLowerLeft,
                                      NiPoint3& kLowerRight, NiPoint3& kUpperRight) const {
  return TakeFour<NiPoint3>(GetNormals(), iPolygon, {&kUpperLeft, &kLowerLeft, &kLowerRight, &kUpperRight});
}

bool NiScreenElementsData::SetNormals(int32_t iPolygon, const NiPoint3& kCommon) {
  return FillAll(GetNormals(), iPolygon, kCommon, NORMAL_MASK);
}

bool NiScreenElementsData::SetNormals(int32_t iPolygon, const NiPoint3* akValue) {
  return Put(GetNormals(), iPolygon, akValue, 0, NORMAL_MASK);
}

bool NiScreenElementsData::GetNormals(int32_t iPolygon, NiPoint3* akValue) const {
  return Take<NiPoint3>(GetNormals(), iPolygon, akValue, 0);
}

NiPoint3* NiScreenElementsData::GetNormals(int32_t iPolygon) const { return First(GetNormals(), iPolygon); }

bool NiScreenElementsData::SetColor(int32_t iPolygon, uint16_t usVertex, const NiColorA& kValue) {
  return PutOne(GetColors(), iPolygon, usVertex, kValue, COLOR_MASK);
}

bool NiScreenElementsData::GetColor(int32_t iPolygon, uint16_t usVertex, NiColorA& kValue) const {
  return CopyElement<NiColorA>(Element(GetColors(), iPolygon, usVertex), kValue);
}

bool NiScreenElementsData::SetColors(int32_t iPolygon, const NiColorA& kUpperLeft, const NiColorA& kLowerLeft,
                                     const NiColorA& kLowerRight, const NiColorA& kUpperRight) {
  return PutFour(GetColors(), iPolygon, {kUpperLeft, kLowerLeft, kLowerRight, kUpperRight}, COLOR_MASK);
}

bool NiScreenElementsData::GetColors(int32_t iPolygon, NiColorA& kUpperLeft, NiColorA& kLowerLeft,
                                     NiColorA& kLowerRight, NiColorA& kUpperRight) const {
  return TakeFour<NiColorA>(GetColors(), iPolygon, {&kUpperLeft, &kLowerLeft, &kLowerRight, &kUpperRight});
}

bool NiScreenElementsData::SetColors(int32_t iPolygon, const NiColorA& kCommon) {
  return FillAll(GetColors(), iPolygon, kCommon, COLOR_MASK);
}

bool NiScreenElementsData::SetColors(int32_t iPolygon, const NiColorA* akValue) {
  return Put(GetColors(), iPolygon, akValue, 0, COLOR_MASK);
}

bool NiScreenElementsData::GetColors(int32_t iPolygon, NiColorA* akValue) const {
  return Take<NiColorA>(GetColors(), iPolygon, akValue, 0);
}

NiColorA* NiScreenElementsData::GetColors(int32_t iPolygon) const { return First(GetColors(), iPolygon); }

bool NiScreenElementsData::SetTexture(int32_t iPolygon, uint16_t usVertex, uint16_t usSet, const NiPoint2& kValue) {
  return PutOne(GetTextureSet(usSet), iPolygon, usVertex, kValue, TEXTURE_MASK);
}

bool NiScreenElementsData::GetTexture(int32_t iPolygon, uint16_t usVertex, uint16_t usSet, NiPoint2& kValue) const {
  return CopyElement<NiPoint2>(Element(GetTextureSet(usSet), iPolygon, usVertex), kValue);
}

bool NiScreenElementsData::SetTextures(int32_t iPolygon, uint16_t usSet, const NiPoint2& kUpperLeft,
                                       const NiPoint2& kLowerLeft, const NiPoint2& kLowerRight,
                                       const NiPoint2& kUpperRight) {
  return PutFour(GetTextureSet(usSet), iPolygon, {kUpperLeft, kLowerLeft, kLowerRight, kUpperRight}, TEXTURE_MASK);
}

bool NiScreenElementsData::GetTextures(int32_t iPolygon, uint16_t usSet, NiPoint2& kUpperLeft, NiPoint2& kLowerLeft,
                                       NiPoint2& kLowerRight, NiPoint2& kUpperRight) const {
  return TakeFour<NiPoint2>(GetTextureSet(usSet), iPolygon, {&kUpperLeft, &kLowerLeft, &kLowerRight, &kUpperRight});
}

bool NiScreenElementsData::SetTextures(int32_t iPolygon, uint16_t usSet, float fLeft, float fTop, float fRight,
                                       float fBottom) {
  return SetTextures(iPolygon, usSet, NiPoint2(fLeft, fTop), NiPoint2(fLeft, fBottom), NiPoint2(fRight, fBottom),
                     NiPoint2(fRight, fTop));
}

bool NiScreenElementsData::SetTextures(int32_t iPolygon, uint16_t usSet, const NiPoint2* akValue) {
  return Put(GetTextureSet(usSet), iPolygon, akValue, 0, TEXTURE_MASK);
}

bool NiScreenElementsData::GetTextures(int32_t iPolygon, uint16_t usSet, NiPoint2* akValue) const {
  return Take<NiPoint2>(GetTextureSet(usSet), iPolygon, akValue, 0);
}

NiPoint2* NiScreenElementsData::GetTextures(int32_t iPolygon, uint16_t usSet) const {
  return First(GetTextureSet(usSet), iPolygon);
}

const uint16_t* NiScreenElementsData::GetIndices(int32_t iPolygon) const {
  const Polygon* pkPolygon = Find(iPolygon);
  return pkPolygon && GetTriList() ? GetTriList() + pkPolygon->m_usIOffset : nullptr;
}

// ---------------------------------------------------------------------------
// Stream

// The base data as read are sized to their counts; the arrays are made
// again with the capacities the block gives, so that later inserts stay
// inside them.
void NiScreenElementsData::LoadFromStream(NiNIFStream& kStream) {
  NiTriShapeData::LoadFromStream(kStream);
  delete[] m_akPolygon;
  delete[] m_ausPIndexer;
  m_akPolygon = nullptr;
  m_ausPIndexer = nullptr;
  m_usPQuantity = m_usMaxPQuantity = 0;
  m_usPGrowBy = m_usVGrowBy = m_usIGrowBy = 0;
  uint16_t usMaxPolygons = 0;
  kStream.ReadValue(usMaxPolygons);
  if (!kStream.CheckArraySize(usMaxPolygons, sizeof(Polygon) + sizeof(uint16_t))) return;
  m_usMaxPQuantity = usMaxPolygons;
  m_akPolygon = new Polygon[m_usMaxPQuantity]();
  m_ausPIndexer = new uint16_t[m_usMaxPQuantity];
  kStream.ReadValues(reinterpret_cast<uint16_t*>(m_akPolygon), 4u * m_usMaxPQuantity);
  kStream.ReadValues(m_ausPIndexer, m_usMaxPQuantity);
  uint16_t ausCounts[6] = {};
  kStream.ReadValues(ausCounts, 6);
  m_usPGrowBy = ausCounts[0];
  m_usPQuantity = ausCounts[1];
  m_usMaxVQuantity = ausCounts[2];
  m_usVGrowBy = ausCounts[3];
  m_usMaxIQuantity = ausCounts[4];
  m_usIGrowBy = ausCounts[5];
  if (kStream.LoadFailed() || !CheckLoadedPolygons(kStream) || !CheckLoadedHandles(kStream)) {
    // Nothing of a damaged block is used: no polygon, no handle, no insert.
    m_usPQuantity = 0;
    std::fill(m_ausPIndexer, m_ausPIndexer + m_usMaxPQuantity, FREE_HANDLE);
    m_usPGrowBy = m_usVGrowBy = m_usIGrowBy = 0;
    return;
  }
  ReallocateVertices(m_usMaxVQuantity, GetVertexCount());
  ReallocateIndices(m_usMaxIQuantity);
}

bool NiScreenElementsData::CheckLoadedPolygons(NiNIFStream& kStream) {
  if (!CanGrow()) {
    kStream.SetDamaged("Screen elements with a growth step of 0.");
    return false;
  }
  uint32_t uiTriangles = GetTriangleCount();
  if (m_usPQuantity > m_usMaxPQuantity || GetVertexCount() > m_usMaxVQuantity || 3 * uiTriangles > m_usMaxIQuantity ||
      GetTriListLength() != 3 * uiTriangles || (uiTriangles && !GetTriList()) || GetNormalBinormalTangentMethod()) {
    kStream.SetDamaged("Screen elements that do not fit their data.");
    return false;
  }
  // Polygons follow one another without gaps, and each triangle uses its
  // own polygon's vertices only.
  uint32_t uiVertex = 0;
  uint32_t uiIndex = 0;
  for (uint32_t i = 0; i < m_usPQuantity; ++i) {
    const Polygon& kPolygon = m_akPolygon[i];
    uint32_t uiEnd = uiIndex + 3u * kPolygon.m_usNumTriangles;
    bool bInPlace = kPolygon.m_usVOffset == uiVertex && kPolygon.m_usIOffset == uiIndex && uiEnd <= 3 * uiTriangles;
    uint32_t uiLast = uiVertex + kPolygon.m_usNumVertices;
    if (!bInPlace || std::any_of(GetTriList() + uiIndex, GetTriList() + uiEnd,
                                 [&](uint16_t usIndex) { return usIndex < uiVertex || usIndex >= uiLast; })) {
      kStream.SetDamaged("Screen-element polygons out of place.");
      return false;
    }
    uiVertex = uiLast;
    uiIndex = uiEnd;
  }
  if (uiVertex != GetVertexCount() || uiIndex != 3 * uiTriangles) {
    kStream.SetDamaged("Screen-element polygons out of place.");
    return false;
  }
  return true;
}

// Every polygon in use has exactly one handle.
bool NiScreenElementsData::CheckLoadedHandles(NiNIFStream& kStream) {
  std::vector<bool> kTaken(m_usPQuantity, false);
  uint32_t uiUsed = 0;
  for (uint32_t i = 0; i < m_usMaxPQuantity; ++i) {
    uint16_t usIndex = m_ausPIndexer[i];
    if (usIndex == FREE_HANDLE) continue;
    if (usIndex >= m_usPQuantity || kTaken[usIndex]) {
      kStream.SetDamaged("Screen-element handles out of place.");
      return false;
    }
    kTaken[usIndex] = true;
    ++uiUsed;
  }
  if (uiUsed != m_usPQuantity) {
    kStream.SetDamaged("Screen-element handles out of place.");
    return false;
  }
  return true;
}

void NiScreenElementsData::SaveToStream(NiNIFStream& kStream) {
  NiTriShapeData::SaveToStream(kStream);
  kStream.WriteValue(m_usMaxPQuantity);
  kStream.WriteValues(reinterpret_cast<const uint16_t*>(m_akPolygon), 4u * m_usMaxPQuantity);
  kStream.WriteValues(m_ausPIndexer, m_usMaxPQuantity);
  const uint16_t ausCounts[6] = {m_usPGrowBy, m_usPQuantity,    m_usMaxVQuantity,
                                 m_usVGrowBy, m_usMaxIQuantity, m_usIGrowBy};
  kStream.WriteValues(ausCounts, 6);
}

bool NiScreenElementsData::IsEqual(const NiObject* pkOther) const {
  if (!NiTriShapeData::IsEqual(pkOther)) return false;
  const auto* pkData = static_cast<const NiScreenElementsData*>(pkOther);
  if (m_usMaxPQuantity != pkData->m_usMaxPQuantity || m_usPGrowBy != pkData->m_usPGrowBy ||
      m_usPQuantity != pkData->m_usPQuantity || m_usMaxVQuantity != pkData->m_usMaxVQuantity ||
      m_usVGrowBy != pkData->m_usVGrowBy || m_usMaxIQuantity != pkData->m_usMaxIQuantity ||
      m_usIGrowBy != pkData->m_usIGrowBy) {
    return false;
  }
  return m_usMaxPQuantity == 0 ||
         (std::memcmp(m_akPolygon, pkData->m_akPolygon, sizeof(Polygon) * m_usMaxPQuantity) == 0 &&
          std::memcmp(m_ausPIndexer, pkData->m_ausPIndexer, sizeof(uint16_t) * m_usMaxPQuantity) == 0);
}

void NiScreenElementsData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiTriShapeData::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_akPolygon", static_cast<const void*>(m_akPolygon)));
  kLines.Add(NiMakeDebugString("m_ausPIndexer", static_cast<const void*>(m_ausPIndexer)));
  const std::pair<const char*, uint16_t> akCounts[] = {{"m_usMaxPQuantity", m_usMaxPQuantity},
                                                       {"m_usPGrowBy", m_usPGrowBy},
                                                       {"m_usPQuantity", m_usPQuantity},
                                                       {"m_usMaxVQuantity", m_usMaxVQuantity},
                                                       {"m_usVGrowBy", m_usVGrowBy},
                                                       {"m_usMaxIQuantity", m_usMaxIQuantity},
                                                       {"m_usIGrowBy", m_usIGrowBy}};
  for (const auto& kCount : akCounts) {
    kLines.Add(NiMakeDebugString(kCount.first, static_cast<unsigned int>(kCount.second)));
  }
}

/*
 * Converts vertex components from the formats of the geometry data to the Direct3D types of a
 * declaration. PackEntry finds the source array for one input, limits the vertex count to what the
 * destination holds, checks the source indices and then calls a converter from a table indexed by
 * destination and source type. The table is shared by all callers, so a converter put in by
 * SetPacker serves later PackEntry calls until it is replaced or reset. The default converters do
 * no bounds checks of their own and return the bytes of element data written, or 0 when they write
 * nothing.
 */
#include "engine/render/NiDX9VertexPacker.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/NiD3DShaderDeclaration.h"
#include "engine/render/NiDX9VertexBufferManager.h"
#include "engine/scene/NiAdditionalGeometryData.h"
#include "engine/scene/NiGeometryData.h"
#include "engine/scene/NiSkinPartition.h"
#include "engine/system/NiDebugOutput.h"

namespace {

using Parameters = NiDX9VertexPacker::Parameters;
using Packer = NiDX9VertexPacker::Packer;
using AGD = NiAdditionalGeometryData;

// Destination codes as Direct3D numbers its declaration types. The float types run from 0 to 3, so
// a code plus one is the number of floats.
constexpr uint32_t kFloat1 = 0, kFloat4 = 3, kColor = 4, kUByte4 = 5, kShort2 = 6, kShort4 = 7;

// Source kinds in groups of four by component count.
enum class Kind { Invalid, Float, Long, ULong, Short, UShort, Byte, UByte, Blend };

// Types count from 1 in runs of four, one run for each kind. Type 6 gives (6 - 1) / 4 + 1 = 2,
// which is Long, and ComponentsOf gives 5 % 4 + 1 = 2 components. The order of the enumerators is
// therefore part of the calculation.
Kind KindOf(uint32_t uiType) {
  if (uiType == AGD::AGD_NITYPE_INVALID || uiType >= NiDX9VertexPacker::SOURCE_TYPES) return Kind::Invalid;
  return static_cast<Kind>((uiType - 1) / 4 + 1);
}

// Type 0 would wrap here, so callers rule it out through KindOf first.
uint32_t ComponentsOf(uint32_t uiType) { return (uiType - 1) % 4 + 1; }

// The map turns a partition's vertex number into one of the whole mesh; without a map the number
// is used as it is.
const uint8_t* SourceVertex(const Parameters& kParams, uint32_t i) {
  const uint32_t uiVertex = kParams.pusVertexMap ? kParams.pusVertexMap[i] : i;
  return kParams.pucSource + static_cast<size_t>(uiVertex) * kParams.uiSourceStride;
}

// Copies bytes instead of casting the pointer, since a source address need not be aligned for T.
template <typename T>
T Read(const uint8_t* pucSource, uint32_t uiComponent) {
  T value;
  std::memcpy(&value, pucSource + uiComponent * sizeof(T), sizeof(T));
  return value;
}

// A component as a float destination reads it.
float Normalised(Kind eKind, const uint8_t* pucVertex, uint32_t c) {
  switch (eKind) {
    case Kind::Float:
      return Read<float>(pucVertex, c);
    case Kind::Long:
      return std::max(-1.0f, static_cast<float>(Read<int32_t>(pucVertex, c) * (1.0 / 2147483648.0)));
    case Kind::ULong:
      return static_cast<float>(Read<uint32_t>(pucVertex, c) * (1.0 / 4294967296.0));
    case Kind::Short:
      // The divisor is the largest positive value, so 32767 gives exactly 1, and -32768 would fall
      // just below -1 without the limit.
      return std::max(-1.0f, Read<int16_t>(pucVertex, c) / 32767.0f);
    case Kind::UShort:
      return Read<uint16_t>(pucVertex, c) / 65535.0f;
    case Kind::Byte:
      return std::max(-1.0f, Read<int8_t>(pucVertex, c) / 127.0f);
    default:  // unsigned bytes and blend bytes
      return Read<uint8_t>(pucVertex, c) / 255.0f;
  }
}

// A component as an integer destination takes it (floats toward zero).
int64_t Integer(Kind eKind, const uint8_t* pucVertex, uint32_t c) {
  switch (eKind) {
    case Kind::Float: {
      const float fValue = Read<float>(pucVertex, c);
      // Casting a float that the integer type cannot hold is undefined, so infinities and NaN
      // become 0 and the rest is limited to the 32-bit range; 2147483520 is the largest float
      // below 2^31. A value of 7.9 becomes 7 and -7.9 becomes -7.
      return std::isfinite(fValue) ? static_cast<int64_t>(std::clamp(fValue, -2147483648.0f, 2147483520.0f)) : 0;
    }
    case Kind::Long:
      return Read<int32_t>(pucVertex, c);
    case Kind::ULong:
      return Read<uint32_t>(pucVertex, c);
    case Kind::Short:
      return Read<int16_t>(pucVertex, c);
    case Kind::UShort:
      return Read<uint16_t>(pucVertex, c);
    case Kind::Byte:
      return Read<int8_t>(pucVertex, c);
    default:
      return Read<uint8_t>(pucVertex, c);
  }
}

// Components the source lacks, or a whole missing source, are written as zeros, and surplus ones
// are dropped. Two source floats in a three-float entry give x, y, 0. A missing fourth component
// is 0 as well, not 1.
uint32_t PackFloats(const Parameters& kParams) {
  const Kind eKind = KindOf(kParams.uiSourceType);
  if (eKind == Kind::Invalid) return 0;
  const uint32_t uiOut = kParams.uiDestinationType - kFloat1 + 1;
  const uint32_t uiIn = std::min(ComponentsOf(kParams.uiSourceType), uiOut);
  for (uint32_t i = 0; i < kParams.usVertexCount; ++i) {
    float afValues[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    if (kParams.pucSource) {
      const uint8_t* pucVertex = SourceVertex(kParams, i);
      for (uint32_t c = 0; c < uiIn; ++c) afValues[c] = Normalised(eKind, pucVertex, c);
    }
    std::memcpy(kParams.pucDestination + static_cast<size_t>(i) * kParams.uiDestinationStride, afValues,
                uiOut * sizeof(float));
  }
  return kParams.usVertexCount * kParams.uiDestinationElementSize;
}

// Whether a colour can be made from the source type; the others write
// nothing, not even for a missing source.
bool HasColor(Kind eKind, uint32_t uiCount) {
  // Three floats are enough because ColorOf supplies an alpha of 1; shorts need all four, as
  // ColorOf reads the fourth for alpha.
  switch (eKind) {
    case Kind::Float:
      return uiCount >= 3;
    case Kind::Long:
    case Kind::ULong:
      return uiCount == 1;
    case Kind::Short:
    case Kind::UShort:
      return uiCount == 4;
    default:
      return true;
  }
}

// The packed colour of one source vertex of a type that has one.
void ColorOf(Kind eKind, uint32_t uiCount, const uint8_t* pucVertex, uint32_t& uiColor) {
  switch (eKind) {
    case Kind::Float:
      uiColor = NiDX9VertexBufferManager::PackColor(NiColorA(Read<float>(pucVertex, 0), Read<float>(pucVertex, 1),
                                                             Read<float>(pucVertex, 2),
                                                             uiCount == 4 ? Read<float>(pucVertex, 3) : 1.0f));
      return;
    case Kind::Long:
    case Kind::ULong:
      uiColor = Read<uint32_t>(pucVertex, 0);
      return;
    case Kind::Short:
    case Kind::UShort:
      // The high byte of each short is kept, so 0xFFFF gives 255, and the alpha stored last moves
      // to the top byte.
      uiColor = static_cast<uint32_t>(Read<uint16_t>(pucVertex, 3) >> 8) << 24 |
                static_cast<uint32_t>(Read<uint16_t>(pucVertex, 0) >> 8) << 16 |
                static_cast<uint32_t>(Read<uint16_t>(pucVertex, 1) >> 8) << 8 | (Read<uint16_t>(pucVertex, 2) >> 8);
      return;
    default: {  // bytes: missing channels are 0, a missing alpha is opaque
      uint8_t aucBytes[4] = {0, 0, 0, 255};
      std::memcpy(aucBytes, pucVertex, uiCount);
      // With three bytes 10, 20 and 30 the alpha stays 255 and the result is 0xFF0A141E.
      uiColor = static_cast<uint32_t>(aucBytes[3]) << 24 | aucBytes[0] << 16 | aucBytes[1] << 8 | aucBytes[2];
      return;
    }
  }
}

uint32_t PackColors(const Parameters& kParams) {
  const Kind eKind = KindOf(kParams.uiSourceType);
  if (eKind == Kind::Invalid) return 0;
  const uint32_t uiCount = ComponentsOf(kParams.uiSourceType);
  if (!HasColor(eKind, uiCount)) return 0;
  for (uint32_t i = 0; i < kParams.usVertexCount; ++i) {
    // Opaque white is what each vertex gets when the geometry has no colours.
    uint32_t uiColor = 0xFFFFFFFF;
    if (kParams.pucSource) ColorOf(eKind, uiCount, SourceVertex(kParams, i), uiColor);
    std::memcpy(kParams.pucDestination + static_cast<size_t>(i) * kParams.uiDestinationStride, &uiColor, 4);
  }
  return kParams.usVertexCount * kParams.uiDestinationElementSize;
}

// Values are converted without scaling, unlike in PackFloats, and missing components are 0. The
// cast does not clamp: 300 in an unsigned byte becomes 44. Blend sources are refused.
template <typename T, uint32_t Components>
uint32_t PackIntegers(const Parameters& kParams) {
  const Kind eKind = KindOf(kParams.uiSourceType);
  if (eKind == Kind::Invalid || eKind == Kind::Blend) return 0;
  const uint32_t uiIn = std::min(ComponentsOf(kParams.uiSourceType), Components);
  for (uint32_t i = 0; i < kParams.usVertexCount; ++i) {
    T aValues[Components] = {};
    if (kParams.pucSource) {
      const uint8_t* pucVertex = SourceVertex(kParams, i);
      for (uint32_t c = 0; c < uiIn; ++c) aValues[c] = static_cast<T>(Integer(eKind, pucVertex, c));
    }
    std::memcpy(kParams.pucDestination + static_cast<size_t>(i) * kParams.uiDestinationStride, aValues,
                sizeof(aValues));
  }
  return kParams.usVertexCount * kParams.uiDestinationElementSize;
}

// Types without a case get no converter, and PackEntry then writes nothing for them.
Packer DefaultPacker(uint32_t uiDestinationType) {
  if (uiDestinationType <= kFloat4) return &PackFloats;
  if (uiDestinationType == kColor) return &PackColors;
  if (uiDestinationType == kUByte4) return &PackIntegers<uint8_t, 4>;
  if (uiDestinationType == kShort2) return &PackIntegers<int16_t, 2>;
  if (uiDestinationType == kShort4) return &PackIntegers<int16_t, 4>;
  return nullptr;
}

struct Table {
  Packer apfnCells[NiDX9VertexPacker::DESTINATION_TYPES][NiDX9VertexPacker::SOURCE_TYPES];
  Table() { Reset(); }
  void Reset() {
    for (uint32_t d = 0; d < NiDX9VertexPacker::DESTINATION_TYPES; ++d) {
      for (uint32_t s = 0; s < NiDX9VertexPacker::SOURCE_TYPES; ++s)
        apfnCells[d][s] = s == AGD::AGD_NITYPE_INVALID ? nullptr : DefaultPacker(d);
    }
  }
};

// Built on first use, so a converter can be set during static initialisation too, whatever order
// the files are initialised in.
Table& Cells() {
  static Table kTable;
  return kTable;
}

// Where an entry's data comes from.
struct Source {
  const uint8_t* pucData = nullptr;
  uint32_t uiType = AGD::AGD_NITYPE_INVALID;
  uint32_t uiElementSize = 0;
  uint32_t uiStride = 0;
};

// The count doubles as the source type, because the first four types are one to four floats: 3
// means three floats, 12 bytes for each vertex, tightly packed.
Source Floats(const void* pvData, uint32_t uiCount) {
  return {static_cast<const uint8_t*>(pvData), uiCount, uiCount * 4, uiCount * 4};
}

}  // namespace

NiDX9VertexPacker::Packer NiDX9VertexPacker::SetPacker(uint32_t uiDestinationType, uint32_t uiSourceType,
                                                       Packer pfnPacker) {
  if (uiDestinationType >= DESTINATION_TYPES || uiSourceType >= SOURCE_TYPES) return nullptr;
  Packer& rpfnCell = Cells().apfnCells[uiDestinationType][uiSourceType];
  const Packer pfnPrevious = rpfnCell;
  // A null converter restores the default of the cell. The previous one is returned so that a
  // caller can put it back later.
  rpfnCell = pfnPacker ? pfnPacker : (uiSourceType == AGD::AGD_NITYPE_INVALID ? nullptr : DefaultPacker(uiDestinationType));
  return pfnPrevious;
}

void NiDX9VertexPacker::ResetPackers() { Cells().Reset(); }

NiDX9VertexPacker::Packer NiDX9VertexPacker::GetPacker(uint32_t uiDestinationType, uint32_t uiSourceType) {
  if (uiDestinationType >= DESTINATION_TYPES || uiSourceType >= SOURCE_TYPES) return nullptr;
  return Cells().apfnCells[uiDestinationType][uiSourceType];
}

uint32_t NiDX9VertexPacker::PackEntry(uint16_t usVertexCount, const NiGeometryData& kData,
                                      const NiSkinPartition::Partition* pkPartition, int32_t iInput, uint32_t uiType,
                                      uint32_t uiStride, uint8_t* pucDestination, uint32_t uiCapacity) {
  if (uiType >= NiD3DShaderDeclaration::TYPE_UNUSED || iInput == NiD3DShaderDeclaration::SHADERPARAM_INVALID)
    return 0;
  // Blend indices are bytes, copied as they are, never swizzled as a colour.
  if (uiType == kColor && iInput == NiD3DShaderDeclaration::SHADERPARAM_NI_BLENDINDICES) uiType = kUByte4;

  Source kSource;
  uint32_t uiSourceVertices = kData.GetVertexCount();
  const uint32_t uiVertices = kData.GetVertexCount();
  const bool bTangents = kData.GetNormals() && kData.GetNormalBinormalTangentMethod() != 0;
  const uint32_t uiBones = pkPartition ? pkPartition->m_usBonesPerVertex : 0;
  bool bPartitionOrder = false;
  // The mask marks an input as additional data; the remaining bits are the number of its stream.
  if (static_cast<uint32_t>(iInput) & NiD3DShaderDeclaration::SHADERPARAM_EXTRA_DATA_MASK) {
    const NiAdditionalGeometryData* pkExtra = kData.GetAdditionalGeometryData();
    uint8_t* pucData = nullptr;
    uint32_t uiExtraType = 0, uiTotal = 0, uiUnit = 0, uiExtraStride = 0;
    uint16_t usExtraVertices = 0;
    const uint32_t uiStream = static_cast<uint32_t>(iInput) & ~NiD3DShaderDeclaration::SHADERPARAM_EXTRA_DATA_MASK;
    if (!pkExtra ||
        !pkExtra->GetDataStream(uiStream, pucData, uiExtraType, usExtraVertices, uiTotal, uiUnit, uiExtraStride)) {
      NiDebugOutput(
          "WARNING> Attempting to pack additional per-vertex geometry data, but the NiAdditionalGeometryData did "
          "not contain the DataStream.\n");
      return 0;
    }
    kSource = {pucData, uiExtraType, uiUnit, uiExtraStride};
    usVertexCount = usExtraVertices;
    uiSourceVertices = usExtraVertices;
  } else {
    switch (iInput) {
      case NiD3DShaderDeclaration::SHADERPARAM_NI_POSITION:
        kSource = Floats(kData.GetVertices(), 3);
        break;
      case NiD3DShaderDeclaration::SHADERPARAM_NI_NORMAL:
        kSource = Floats(kData.GetNormals(), 3);
        break;
      case NiD3DShaderDeclaration::SHADERPARAM_NI_BINORMAL:
      case NiD3DShaderDeclaration::SHADERPARAM_NI_TANGENT:
        kSource = Floats(nullptr, 3);
        if (bTangents) {
          const uint32_t uiSkip = iInput == NiD3DShaderDeclaration::SHADERPARAM_NI_BINORMAL ? 1 : 2;
          // Binormals and tangents lie behind the normals in the same array: with 100 vertices the
          // binormals start at element 100 and the tangents at 200.
          kSource.pucData = reinterpret_cast<const uint8_t*>(kData.GetNormals() + static_cast<size_t>(uiVertices) * uiSkip);
        }
        break;
      case NiD3DShaderDeclaration::SHADERPARAM_NI_COLOR:
        kSource = Floats(kData.GetColors(), 4);
        break;
      case NiD3DShaderDeclaration::SHADERPARAM_NI_BLENDWEIGHT:
        if (!pkPartition || uiBones < 1 || uiBones > 4 || !pkPartition->m_pfWeights) return 0;
        // At most three weights are read, but the stride spans all of them: with 4 bones, 12 bytes
        // are read out of every 16. Weights and bone indices are already in the partition's vertex
        // order, so the vertex map must not be applied to them.
        kSource = Floats(pkPartition->m_pfWeights, std::min(uiBones, 3u));
        kSource.uiStride = uiBones * 4;
        bPartitionOrder = true;
        break;
      case NiD3DShaderDeclaration::SHADERPARAM_NI_BLENDINDICES:
        if (!pkPartition || uiBones < 1 || uiBones > 4 || !pkPartition->m_pucBonePalette) return 0;
        kSource = {pkPartition->m_pucBonePalette, AGD::AGD_NITYPE_UBYTE1 + uiBones - 1, uiBones, uiBones};
        bPartitionOrder = true;
        break;
      default:
        if (iInput >= NiD3DShaderDeclaration::SHADERPARAM_NI_TEXCOORD0 &&
            iInput <= NiD3DShaderDeclaration::SHADERPARAM_NI_TEXCOORD7) {
          const uint32_t uiSet = static_cast<uint32_t>(iInput - NiD3DShaderDeclaration::SHADERPARAM_NI_TEXCOORD0);
          const bool bHasSet = kData.GetTextures() && uiSet < kData.GetTextureSets();
          // Texture sets lie one after another, each with one coordinate pair for every vertex. A
          // set the data lacks gives a null source, which the default float converter writes as
          // zeros.
          kSource = Floats(bHasSet ? kData.GetTextures() + static_cast<size_t>(uiSet) * uiVertices : nullptr, 2);
          break;
        }
        return 0;
    }
  }
  Parameters kParams;
  kParams.uiDestinationType = uiType;
  kParams.uiSourceType = kSource.uiType;
  kParams.pucSource = kSource.pucData;
  kParams.uiSourceElementSize = kSource.uiElementSize;
  kParams.uiSourceStride = kSource.uiStride;
  kParams.uiDestinationElementSize = NiD3DShaderDeclaration::TypeSize(uiType);
  kParams.uiDestinationStride = uiStride;
  kParams.pucDestination = pucDestination;
  if (pkPartition && !bPartitionOrder) kParams.pusVertexMap = pkPartition->m_pusVertexMap;
  // Never write past the destination nor read past the source.
  if (kParams.uiDestinationElementSize == 0 || uiStride == 0) return 0;
  if (uiCapacity < kParams.uiDestinationElementSize) return 0;
  // The last vertex needs room only for its element, not for a full stride. With capacity 100,
  // element size 12 and stride 32 this gives 88 / 32 + 1 = 3: the third element ends at byte 76,
  // and a fourth would end at 108.
  const uint32_t uiFits = (uiCapacity - kParams.uiDestinationElementSize) / uiStride + 1;
  kParams.usVertexCount = static_cast<uint16_t>(std::min<uint32_t>(usVertexCount, uiFits));
  if (kParams.pucSource) {
    const uint32_t uiReadable = bPartitionOrder ? pkPartition->m_usVertices : uiSourceVertices;
    // One index out of range drops the whole entry before anything is written, as the default
    // converters follow the map unchecked.
    for (uint32_t i = 0; i < kParams.usVertexCount; ++i) {
      const uint32_t uiVertex = kParams.pusVertexMap ? kParams.pusVertexMap[i] : i;
      if (uiVertex >= uiReadable) return 0;
    }
  }
  const Packer pfnPacker = GetPacker(uiType, kParams.uiSourceType);
  return pfnPacker ? pfnPacker(kParams) : 0;
}

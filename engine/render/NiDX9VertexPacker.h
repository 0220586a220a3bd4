#pragma once
// Converts per-vertex source data into the declared Direct3D types: one
// packer per (destination declaration type, source data type) cell of a
// process-wide table, and the packing of one declaration entry from a
// geometry's arrays.
#include <cstdint>

#include "engine/scene/NiSkinPartition.h"

class NiGeometryData;

class NiDX9VertexPacker {
 public:
  static constexpr uint32_t DESTINATION_TYPES = 18;
  static constexpr uint32_t SOURCE_TYPES = 33;

  struct Parameters {
    uint32_t uiDestinationType = 0;
    uint32_t uiSourceType = 0;
    uint16_t usVertexCount = 0;
    // Output vertex i reads source vertex map[i] when present.
    const uint16_t* pusVertexMap = nullptr;
    const uint8_t* pucSource = nullptr;
    uint32_t uiSourceElementSize = 0;
    uint32_t uiSourceStride = 0;
    uint32_t uiDestinationElementSize = 0;
    uint32_t uiDestinationStride = 0;
    uint8_t* pucDestination = nullptr;
  };
  // Writes one element per vertex; the bytes written (0 for none).
  using Packer = uint32_t (*)(const Parameters& kParams);

  // The previous packer of the cell; null restores the cell's default.
  static Packer SetPacker(uint32_t uiDestinationType, uint32_t uiSourceType, Packer pfnPacker);
  static void ResetPackers();
  static Packer GetPacker(uint32_t uiDestinationType, uint32_t uiSourceType);

  // One declaration entry of a geometry (or of a partition of it) into
  // pucDestination, the entry's first byte in vertex 0, with uiCapacity
  // bytes from there: never more vertices than fit, nothing when a vertex
  // map points past the source. The bytes written; 0 when nothing was packed.
  static uint32_t PackEntry(uint16_t usVertexCount, const NiGeometryData& kData,
                            const NiSkinPartition::Partition* pkPartition, int32_t iInput, uint32_t uiType,
                            uint32_t uiStride, uint8_t* pucDestination, uint32_t uiCapacity);
};

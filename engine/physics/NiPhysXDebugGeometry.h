#pragma once
// A physics scene's debug drawing: the SDK's debug points, lines and
// triangles as engine geometry below a debug root the caller attaches. Each
// kind is cut into chunks that fit 16-bit indexing; the geometry of one
// frame is reused by the next, and the renderer rebuilds its buffers only
// when a chunk outgrows the vertex count it was made or last grown with.
#include <cstdint>
#include <vector>

#include "engine/scene/NiNode.h"
#include "engine/system/NiPointer.h"
#include "platform/physics/NxDebugRenderable.h"

class NiGeometry;

class NiPhysXDebugGeometry {
 public:
  // Makes the root and attaches it to the parent unless one exists.
  void Start(NiNode* parent);
  // Detaches and drops the root and forgets the vertex counts.
  void Stop();
  NiNode* GetRoot() const { return m_root; }
  // Places the root so its children sit in world space where physics space
  // is (root transform, points scaled into the world), draws triangles,
  // lines, then points, and updates the root at the time. Nothing without a
  // root that has a parent.
  void Draw(const NxDebugRenderable& data, const NiTransform& rootTransform, float scale, float time);
  // Detaches every child and forgets the vertex counts.
  void Clear();

 private:
  enum Kind { LINES, POINTS, TRIANGLES };
  struct Chunk {
    uint32_t vertices;
    NiPoint3* positions;
    NiPoint3* normals;
    NiColorA* colors;
    uint8_t* connections;
    uint16_t triangles;
    uint16_t* triangleList;
  };

  // One kind's items in chunks of at most (n / (n / limit + 1) + 1).
  void DrawKind(Kind kind, uint32_t items, const NxDebugRenderable& data, float scale);
  static Chunk MakeChunk(Kind kind, uint32_t first, uint32_t count, const NxDebugRenderable& data, float scale);
  // A new child of the kind over the chunk's arrays; its slot.
  uint32_t Create(Kind kind, const Chunk& chunk);
  // Gives the chunk's arrays to the child at the slot.
  void Refill(Kind kind, uint32_t slot, const Chunk& chunk);
  // The first child of the kind at or after the slot, or the slot count.
  uint32_t FindChild(Kind kind, uint32_t from) const;
  void RecordVertices(uint32_t slot, uint32_t vertices);

  NiPointer<NiNode> m_root;
  // Per child slot; 32 bits, so counts never wrap.
  std::vector<uint32_t> m_vertexCounts;
};

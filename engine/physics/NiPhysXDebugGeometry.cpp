/*
 * Turns the SDK's debug triangles, lines and points into child geometries of one root node. Draw
 * places the root, then runs DrawKind once per kind. That method cuts the items into chunks, has
 * MakeChunk build fresh arrays for each, and hands them to an existing child through Refill or to
 * a new one through Create. Children are matched by exact class and slot order, and leftover ones
 * of that kind are detached. Start must come before Draw, which does nothing until the root has a
 * parent.
 */
#include "engine/physics/NiPhysXDebugGeometry.h"

#include "engine/scene/NiLines.h"
#include "engine/scene/NiLinesData.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiParticles.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiVertexColorProperty.h"

namespace {

// Items per geometry before a kind is cut: lines, points, triangles.
constexpr uint32_t DEBUG_CHUNK_LIMITS[] = {16384, 32768, 8192};
// What a refill marks changed in the data: lines, points, triangles.
constexpr uint16_t DEBUG_CHANGED_BITS[] = {7, 5, 55};
// Indexed by Kind, like the tables above. A full triangle chunk has 8192 * 3 = 24576 vertices and
// a full line or point chunk 32768, so 16-bit counts suffice.
constexpr uint32_t DEBUG_VERTICES_PER_ITEM[] = {2, 1, 3};

NiPoint3 ScaledDebugPoint(const NxVec3& point, float scale) {
  return NiPoint3(point.x * scale, point.y * scale, point.z * scale);
}

// Red sits in bits 16 to 23, green in 8 to 15, blue in 0 to 7; the top byte is ignored and alpha
// is 1. For example 0xFF8000 gives about (1, 0.5, 0, 1).
NiColorA DebugColor(NxU32 color) {
  return NiColorA(static_cast<float>((color >> 16) & 0xFF) / 255.0f, static_cast<float>((color >> 8) & 0xFF) / 255.0f,
                  static_cast<float>(color & 0xFF) / 255.0f, 1.0f);
}

const NiTypeRecord& DebugKindRecord(int kind) {
  return kind == 0 ? NiLines::ms_kTypeRecord : kind == 1 ? NiParticles::ms_kTypeRecord : NiTriShape::ms_kTypeRecord;
}

}  // namespace

void NiPhysXDebugGeometry::Start(NiNode* parent) {
  // A second call changes nothing, even with a different parent; call Stop first to move the root.
  if (m_root) return;
  m_root = new NiNode;
  if (parent) parent->AttachChild(m_root);
}

void NiPhysXDebugGeometry::Stop() {
  if (!m_root) return;
  if (NiNode* parent = m_root->GetParent()) parent->DetachChild(m_root);
  m_root = nullptr;
  m_vertexCounts.clear();
}

void NiPhysXDebugGeometry::Clear() {
  if (m_root) {
    // Runs from the last slot down, so a detached child cannot shift those still to be visited.
    // The test comes before the decrement, which lets the unsigned index end at 0.
    for (uint32_t i = m_root->GetArrayCount(); i-- > 0;) m_root->DetachAt(i);
  }
  m_vertexCounts.clear();
}

void NiPhysXDebugGeometry::Draw(const NxDebugRenderable& data, const NiTransform& rootTransform, float scale,
                                float time) {
  if (!m_root || !m_root->GetParent()) return;
  NiTransform inverseParent;
  m_root->GetParent()->GetWorldTransform().Invert(inverseParent);
  // Cancels the parent's world transform, so the root ends up at rootTransform in the world. With
  // unrotated, unscaled transforms, a parent at x = 10 and a target of x = 15 give a local x of 5.
  NiTransform local = inverseParent * rootTransform;
  m_root->SetTranslate(local.m_Translate);
  m_root->SetRotate(local.m_Rotate);
  m_root->SetScale(local.m_fScale);
  DrawKind(TRIANGLES, data.getNbTriangles(), data, scale);
  DrawKind(LINES, data.getNbLines(), data, scale);
  DrawKind(POINTS, data.getNbPoints(), data, scale);
  // Runs last, so the update covers the new placement and all children made or refilled above.
  m_root->Update(time, true);
}

void NiPhysXDebugGeometry::DrawKind(Kind kind, uint32_t items, const NxDebugRenderable& data, float scale) {
  // Adding 1 to both quotients rounds up and still keeps a chunk within the limit. For 20000
  // triangles, 20000 / 8192 + 1 = 3 chunks and 20000 / 3 + 1 = 6667 per chunk, giving 6667, 6667
  // and 6666.
  const uint32_t chunks = items / DEBUG_CHUNK_LIMITS[kind] + 1;
  const uint32_t perChunk = items / chunks + 1;
  uint32_t search = 0;
  // With no items the loop is skipped and search stays 0, so the cleanup below detaches every
  // child of this kind.
  for (uint32_t first = 0; first < items; first += perChunk) {
    const uint32_t count = items - first < perChunk ? items - first : perChunk;
    Chunk chunk = MakeChunk(kind, first, count, data, scale);
    uint32_t slot = FindChild(kind, search);
    // The slot count is FindChild's answer for no match, so a new child is needed.
    if (slot == m_root->GetArrayCount())
      slot = Create(kind, chunk);
    else
      Refill(kind, slot, chunk);
    // Moves past the child just used; otherwise the next chunk would overwrite it.
    search = slot + 1;
  }
  // Detaches children of this kind left from a frame with more chunks. Slots below search are in
  // use or belong to other kinds.
  for (uint32_t i = m_root->GetArrayCount(); i-- > search;) {
    if (NiIsExactClass(&DebugKindRecord(kind), m_root->GetAt(i))) m_root->DetachAt(i);
  }
}

NiPhysXDebugGeometry::Chunk NiPhysXDebugGeometry::MakeChunk(Kind kind, uint32_t first, uint32_t count,
                                                           const NxDebugRenderable& data, float scale) {
  // Arrays a kind doesn't need stay null. The others are newly allocated per call and passed on to
  // the geometry, not freed here.
  Chunk chunk{count * DEBUG_VERTICES_PER_ITEM[kind], nullptr, nullptr, nullptr, nullptr, 0, nullptr};
  chunk.positions = new NiPoint3[chunk.vertices];
  chunk.colors = new NiColorA[chunk.vertices];
  if (kind == LINES) chunk.connections = new uint8_t[chunk.vertices];
  if (kind == TRIANGLES) {
    chunk.normals = new NiPoint3[chunk.vertices];
    chunk.triangles = static_cast<uint16_t>(count);
    chunk.triangleList = new uint16_t[chunk.vertices];
  }
  for (uint32_t i = 0; i < count; ++i) {
    if (kind == POINTS) {
      const NxDebugPoint& point = data.getPoints()[first + i];
      chunk.positions[i] = ScaledDebugPoint(point.p, scale);
      chunk.colors[i] = DebugColor(point.color);
    } else if (kind == LINES) {
      const NxDebugLine& line = data.getLines()[first + i];
      chunk.positions[2 * i] = ScaledDebugPoint(line.p0, scale);
      chunk.positions[2 * i + 1] = ScaledDebugPoint(line.p1, scale);
      chunk.colors[2 * i] = chunk.colors[2 * i + 1] = DebugColor(line.color);
      // The flag says whether a vertex connects to the next one. The pattern 1, 0, 1, 0 draws
      // vertices 0-1 and 2-3 without a line from 1 to 2.
      chunk.connections[2 * i] = 1;
      chunk.connections[2 * i + 1] = 0;
    } else {
      const NxDebugTriangle& triangle = data.getTriangles()[first + i];
      const NiPoint3 corners[3] = {ScaledDebugPoint(triangle.p0, scale), ScaledDebugPoint(triangle.p1, scale),
                                   ScaledDebugPoint(triangle.p2, scale)};
      // One normal for all three corners gives flat shading; its direction follows the order p0,
      // p1, p2.
      const NiPoint3 normal = NiPoint3::UnitCross(corners[1] - corners[0], corners[2] - corners[0]);
      for (uint32_t c = 0; c < 3; ++c) {
        chunk.positions[3 * i + c] = corners[c];
        chunk.normals[3 * i + c] = normal;
        chunk.colors[3 * i + c] = DebugColor(triangle.color);
        // Corners are not shared between triangles, so the indices simply count up: triangle 2
        // uses 6, 7 and 8.
        chunk.triangleList[3 * i + c] = static_cast<uint16_t>(3 * i + c);
      }
    }
  }
  return chunk;
}

uint32_t NiPhysXDebugGeometry::FindChild(Kind kind, uint32_t from) const {
  const uint32_t slots = m_root->GetArrayCount();
  for (uint32_t i = from; i < slots; ++i)
    if (NiIsExactClass(&DebugKindRecord(kind), m_root->GetAt(i))) return i;
  return slots;
}

void NiPhysXDebugGeometry::RecordVertices(uint32_t slot, uint32_t vertices) {
  // Skipped slots get 0, which is below any chunk's vertex count, so their first refill counts as
  // growth.
  if (m_vertexCounts.size() <= slot) m_vertexCounts.resize(slot + 1, 0);
  m_vertexCounts[slot] = vertices;
}

uint32_t NiPhysXDebugGeometry::Create(Kind kind, const Chunk& chunk) {
  const auto vertices = static_cast<uint16_t>(chunk.vertices);
  NiPointer<NiGeometry> geometry;
  if (kind == LINES)
    geometry = new NiLines(vertices, chunk.positions, chunk.colors, nullptr, 0, 0, chunk.connections);
  else if (kind == POINTS)
    geometry = new NiParticles(vertices, chunk.positions, nullptr, chunk.colors, nullptr, nullptr, nullptr);
  else
    geometry = new NiTriShape(vertices, chunk.positions, chunk.normals, chunk.colors, nullptr, 0, 0, chunk.triangles,
                              chunk.triangleList);
  // Read before attaching, when the count is the index the appended child will have.
  const uint32_t slot = m_root->GetArrayCount();
  m_root->AttachChild(geometry);
  geometry->AttachProperty(new NiMaterialProperty);
  auto* colors = new NiVertexColorProperty;
  // Vertex colours act as the emissive term and lighting uses that term alone, so the debug
  // colours don't depend on scene lights.
  colors->SetSourceMode(NiVertexColorProperty::SOURCE_EMISSIVE);
  colors->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
  geometry->AttachProperty(colors);
  // Marks the data as changing often, since later frames refill it.
  geometry->GetModelData()->SetConsistency(NiGeometryData::VOLATILE);
  RecordVertices(slot, chunk.vertices);
  geometry->UpdateProperties();
  return slot;
}

void NiPhysXDebugGeometry::Refill(Kind kind, uint32_t slot, const Chunk& chunk) {
  auto* geometry = static_cast<NiGeometry*>(m_root->GetAt(slot));
  NiGeometryData* data = geometry->GetModelData();
  // Normals are null for lines and points, as MakeChunk makes them for triangles only.
  data->Replace(static_cast<uint16_t>(chunk.vertices), chunk.positions, chunk.normals, chunk.colors, nullptr, 0, 0);
  if (kind == LINES) static_cast<NiLinesData*>(data)->SetFlags(chunk.connections);
  if (kind == TRIANGLES) static_cast<NiTriShapeData*>(data)->ReplaceTriangles(chunk.triangles, chunk.triangleList);
  data->MarkAsChanged(DEBUG_CHANGED_BITS[kind]);
  // The recorded count is a high-water mark. After 300 vertices, refills with 200 or 280 keep the
  // renderer's buffers, while 320 releases them and becomes the new mark.
  if (slot >= m_vertexCounts.size() || m_vertexCounts[slot] < chunk.vertices) {
    NiRenderer::ReleaseGeometryData(data);
    RecordVertices(slot, chunk.vertices);
  }
  geometry->UpdateProperties();
}

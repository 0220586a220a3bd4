/*
 * Turns a mesh description into a checked stream of bytes and turns such a stream back into vertex
 * and index arrays. Cook and Read mirror each other field by field, so a change of layout or
 * limits in one needs the same change in the other. Read builds the search tree last, once the
 * arrays have passed their checks, and saveToDesc then lends those arrays out.
 */
#include "platform/physics/NxCookedMesh.h"

#include "platform/physics/MeshTree.h"
#include "platform/physics/NxMeshDesc.h"
#include "platform/physics/NxStream.h"

// The constructor and destructor are defined here because the unique_ptr to MeshTree needs the
// full type, which the header only forward declares.
NxCookedMesh::NxCookedMesh() = default;
NxCookedMesh::~NxCookedMesh() = default;

// Writes nothing when the description is refused. One triangle over three vertices takes 24 bytes
// of header, 36 of vertices, 12 of indices and 4 of end marker, 76 in all.
bool NxCookedMesh::Cook(Kind kind, const NxSimpleTriangleMesh& desc, NxStream& stream) {
  if (!desc.isValid() || desc.numVertices > MAX_VERTICES || desc.numTriangles > MAX_TRIANGLES) return false;
  stream.storeDword(MAGIC).storeDword(VERSION).storeDword(kind).storeDword(desc.flags);
  stream.storeDword(desc.numVertices).storeDword(desc.numTriangles);
  for (NxU32 i = 0; i < desc.numVertices; ++i)
    stream.storeFloat(desc.points[i].x).storeFloat(desc.points[i].y).storeFloat(desc.points[i].z);
  for (NxU32 i = 0; i < desc.numTriangles * 3; ++i) stream.storeDword(desc.triangles[i]);
  stream.storeDword(MAGIC);
  return true;
}

bool NxCookedMesh::Read(Kind kind, const NxStream& stream) {
  // Dropping the old tree first means that a failed read leaves the mesh without one, even though
  // its arrays may be partly replaced.
  m_tree.reset();
  if (stream.readDword() != MAGIC || stream.readDword() != VERSION || stream.readDword() != kind) return false;
  m_flags = stream.readDword();
  NxU32 vertexCount = stream.readDword();
  NxU32 triangleCount = stream.readDword();
  if (vertexCount == 0 || vertexCount > MAX_VERTICES || triangleCount > MAX_TRIANGLES) return false;
  // Grow as data arrives so a short stream ends the read at its end marker
  // check rather than after a large allocation.
  m_vertices.clear();
  for (NxU32 i = 0; i < vertexCount; ++i) {
    NxVec3 v;
    v.x = stream.readFloat();
    v.y = stream.readFloat();
    v.z = stream.readFloat();
    m_vertices.push_back(v);
  }
  m_triangles.clear();
  // At most 2^21 * 3 = 6291456 indices, so the product fits in 32 bits.
  for (NxU32 i = 0; i < triangleCount * 3; ++i) {
    NxU32 index = stream.readDword();
    if (index >= vertexCount) return false;
    m_triangles.push_back(index);
  }
  if (stream.readDword() != MAGIC) return false;
  m_tree = std::make_unique<MeshTree>(m_vertices, m_triangles);
  return true;
}

bool NxCookedMesh::saveToDesc(NxSimpleTriangleMesh& desc) const {
  desc.numVertices = static_cast<NxU32>(m_vertices.size());
  desc.numTriangles = static_cast<NxU32>(m_triangles.size() / 3);
  desc.points = m_vertices.data();
  desc.triangles = m_triangles.data();
  desc.flags = m_flags;
  return true;
}

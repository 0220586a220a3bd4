#pragma once
// Stencil shadows of one directional light. From the visible triangle
// geometry it builds, in world space, the caster triangles (those whose face
// normal points along the light direction D) and for each of their edges a
// quad reaching 100 units along D; it counts that volume into the stencil
// buffer in two passes that write neither colour nor depth (one winding
// increments, the other decrements) and darkens the pixels whose count is
// at least 1 with a screen quad. A volume holds at most 65535 vertices:
// casters that would not fit are left out.
#include <cstdint>
#include <vector>

#include "engine/scene/NiNode.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiTriShape.h"
#include "engine/system/NiPoint3.h"

class NiVisibleArray;
class QdRenderer;

class QdShadowVolume : public NiNode {
 public:
  static constexpr float EDGE_EXTRUSION = 100.0f;
  static constexpr float EXTRUDE_EDGES_LENGTH = 1000.0f;
  static constexpr uint32_t MAX_VERTICES = 65535;

  struct VolumeTriangle {
    NiPoint3 akCorners[3];
    NiPoint3 kNormal;
  };
  struct VolumeEdge {
    NiPoint3 a;
    NiPoint3 b;
    VolumeTriangle akSides[2];
  };

  QdShadowVolume();
  ~QdShadowVolume() override;

  void UpdateVolume(NiVisibleArray& kVisible, const NiPoint3& kDirection);
  void SetupStencil();
  void RenderPass(QdRenderer* pkRenderer, bool bFront);
  void RenderScreenQuad(QdRenderer* pkRenderer);
  // The side triangles of every edge again, reaching 1000 units along D.
  static void ExtrudeEdges(std::vector<VolumeEdge>& kEdges, const NiPoint3& kDirection);

  NiTriShape* GetVolume() const { return m_spVolume; }
  NiScreenElements* GetScreenQuad() const { return m_spScreenQuad; }
  const std::vector<VolumeTriangle>& GetTriangles() const { return m_kTriangles; }
  std::vector<VolumeEdge>& GetEdges() { return m_kEdges; }

 private:
  void FindCasterTriangles(NiVisibleArray& kVisible, const NiPoint3& kDirection);
  // False when the edge is in the list already (either way round).
  bool IsNewEdge(const NiPoint3& a, const NiPoint3& b) const;
  void AddEdge(const NiPoint3& a, const NiPoint3& b, const NiPoint3& kDirection);
  void BuildVolumeGeometry();
  void BuildScreenQuad();

  NiPointer<NiTriShape> m_spVolume;
  std::vector<VolumeTriangle> m_kTriangles;
  std::vector<VolumeEdge> m_kEdges;
  int32_t m_iTriangleCount = 0;
  int32_t m_iEdgeCount = 0;
  NiPointer<NiScreenElements> m_spScreenQuad;
};

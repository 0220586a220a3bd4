#pragma once
// An emitter that starts particles on the surface of scene meshes: at a
// vertex, at the centre or a random point of an edge, or at the centre or a
// random point of a triangle of one of its meshes, in the mesh's current
// placement (skinned meshes in their current pose). The launch velocity
// follows the mesh normal there, a random direction or a fixed axis.
//
// A mesh, triangle, partition or skin that cannot be sampled, or an index
// outside what the mesh holds, gives no point: the particle keeps the
// position and velocity its slot had.
#include <cstdint>
#include <vector>

#include "engine/particles/NiPSysEmitter.h"
#include "engine/particles/NiPSysMeshEmitterPartition.h"
#include "engine/system/NiPointer.h"

class NiGeometry;
class NiSkinInstance;

class NiPSysMeshEmitter : public NiPSysEmitter {
  NiDeclareTypeRecord

      public : enum InitVelocityType : uint32_t {
        NI_VELOCITY_USE_NORMALS = 0,
        NI_VELOCITY_USE_RANDOM = 1,
        NI_VELOCITY_USE_DIRECTION = 2
      };
  enum EmissionType : uint32_t {
    NI_EMIT_FROM_VERTICES = 0,
    NI_EMIT_FROM_FACE_CENTER = 1,
    NI_EMIT_FROM_EDGE_CENTER = 2,
    NI_EMIT_FROM_FACE_SURFACE = 3,
    NI_EMIT_FROM_EDGE_SURFACE = 4
  };

  NiPSysMeshEmitter();
  NiPSysMeshEmitter(const char* pcName, NiGeometry* pkEmitterMesh, EmissionType eEmissionType,
                    InitVelocityType eVelocityType, const NiPoint3& kEmissionAxis, float fSpeed, float fSpeedVar,
                    float fDeclination, float fDeclinationVar, float fPlanarAngle, float fPlanarAngleVar,
                    const NiColorA& kInitialColor, float fInitialRadius, float fLifeSpan, float fLifeSpanVar,
                    float fRadiusVar);
  ~NiPSysMeshEmitter() override;

  void ComputeStartState(NiPoint3& kPosition, NiParticleRecord& kInfo) override;

  // Null is ignored. The mesh data keeps its CPU arrays after the hand-over
  // to the renderer.
  void AddEmitterMesh(NiGeometry* pkMesh);
  uint32_t GetGeometryEmitterCount() const { return static_cast<uint32_t>(m_kMeshes.size()); }
  NiGeometry* GetGeometryEmitter(uint32_t uiIndex) const;
  NiSkinPartition* GetPartitionRecord(uint32_t uiIndex) const;
  InitVelocityType GetInitVelocityType() const { return m_eInitVelocityType; }
  void SetInitVelocityType(InitVelocityType eType) { m_eInitVelocityType = eType; }
  EmissionType GetEmissionType() const { return m_eEmissionType; }
  void SetEmissionType(EmissionType eType) { m_eEmissionType = eType; }
  const NiPoint3& GetEmissionAxis() const { return m_kEmissionAxis; }
  void SetEmissionAxis(const NiPoint3& kAxis) { m_kEmissionAxis = kAxis; }

  // The vector over an approximate square root of its squared length (a
  // 256-entry table); zero stays zero.
  static NiPoint3 FastUnitize(const NiPoint3& kVector);
  // An approximate square root (one Newton step from the 0x5F3759DF guess).
  static float FastSqrt(float fValue);

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  // Meshes linked before their data get the keep flags once everything is
  // linked.
  void PostLink(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  // The clone samples the clones of the meshes cloned with it.
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // A point (and normal, for normal velocities) in the mesh's frame.
  struct Sample {
    NiPoint3 kPoint;
    NiPoint3 kNormal;
    bool bHasNormal = false;
  };

  static void KeepArraysOf(NiGeometry& kMesh);
  void PrepareSkinPartition(NiGeometry& kMesh, NiPSysMeshEmitterPartition& kRecord);
  bool EmitFromVertex(const NiGeometry& kMesh, Sample& kSample) const;
  bool EmitFromEdge(const NiGeometry& kMesh, Sample& kSample) const;
  bool EmitFromFace(const NiGeometry& kMesh, Sample& kSample) const;
  bool EmitFromSkinnedVertex(const NiGeometry& kMesh, const NiSkinPartition& kSkin, Sample& kSample) const;
  bool EmitFromSkinnedEdge(const NiGeometry& kMesh, const NiSkinPartition& kSkin, Sample& kSample) const;
  bool EmitFromSkinnedFace(const NiGeometry& kMesh, const NiSkinPartition& kSkin, Sample& kSample) const;
  // The three vertices of a picked, preferably non-degenerate triangle.
  static bool PickTriangle(const NiGeometry& kMesh, uint16_t (&ausIndex)[3]);
  // The partition vertices of a picked triangle of the partition.
  static bool PickPartitionTriangle(const NiSkinPartition::Partition& kPartition, uint16_t (&ausIndex)[3]);
  static bool SkinVertex(const NiGeometry& kMesh, const NiSkinPartition::Partition& kPartition, uint16_t usVertex,
                         NiPoint3& kPoint, NiPoint3& kNormal);
  void MeshToSystem(const NiGeometry& kMesh, const Sample& kSample, NiPoint3& kPosition, NiPoint3& kVelocity) const;

  std::vector<NiPointer<NiGeometry>> m_kMeshes;
  std::vector<NiPointer<NiPSysMeshEmitterPartition>> m_kPartitions;
  InitVelocityType m_eInitVelocityType = NI_VELOCITY_USE_NORMALS;
  EmissionType m_eEmissionType = NI_EMIT_FROM_VERTICES;
  NiPoint3 m_kEmissionAxis{1.0f, 0.0f, 0.0f};
};

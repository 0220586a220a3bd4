#pragma once
// Geometry data of a particle set: one vertex per particle, of which the
// first active-count are live, with a radius and a size per particle and
// optional orientations (quaternions, or a spin angle about an axis).
//
// Every per-particle array holds one entry per vertex; arrays handed in are
// taken over (new[]) and released with the object.
#include <cstdint>

#include "engine/scene/NiGeometryData.h"
#include "engine/system/NiQuaternion.h"

class NiParticlesData : public NiGeometryData {
  NiDeclareTypeRecord

 public:
  static NiObject* CreateObject() { return new NiParticlesData; }
  // Data stored under the retired rotating-particles class name, whose
  // blocks hold the older rotation layout.
  static NiObject* CreateRotatingObject();

  NiParticlesData();
  // Radii and sizes start at 1.0.
  NiParticlesData(uint16_t usVertices, NiPoint3* pkVertex, NiPoint3* pkNormal, NiColorA* pkColor,
                  NiQuaternion* pkRotations, float* pfRotationAngles, NiPoint3* pkRotationAxes);
  ~NiParticlesData() override;

  bool IsRotatingData() const { return m_bRotatingData; }

  float* GetRadii() const { return m_pfRadii; }
  float* GetSizes() const { return m_pfSizes; }
  NiQuaternion* GetRotations() const { return m_pkRotations; }
  float* GetRotationAngles() const { return m_pfRotationAngles; }
  NiPoint3* GetRotationAxes() const { return m_pkRotationAxes; }
  // Each releases the array held and takes the given one over.
  void SetRadii(float* pfRadii);
  void SetSizes(float* pfSizes);
  void SetRotations(NiQuaternion* pkRotations);
  void SetRotationAngles(float* pfRotationAngles);
  void SetRotationAxes(NiPoint3* pkRotationAxes);

  // The live count becomes the smaller of the given one and the vertex count.
  void SetActiveVertexCount(uint16_t usActive) override;
  // The last live particle takes the removed one's slot, so the order of the
  // live particles is not kept. A slot that is not live is left alone.
  virtual void RemoveParticle(uint16_t usIndex);
  // Particles have no surface to take normals from.
  void CalculateNormals() override {}

  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  void MoveParticle(uint16_t usFrom, uint16_t usTo);
  void LoadRadii(NiNIFStream& kStream);
  void LoadActiveCount(NiNIFStream& kStream);
  void LoadSizes(NiNIFStream& kStream);
  void LoadRotations(NiNIFStream& kStream);
  void LoadOrientations(NiNIFStream& kStream);

  bool m_bRotatingData = false;
  float* m_pfRadii = nullptr;
  float* m_pfSizes = nullptr;
  NiQuaternion* m_pkRotations = nullptr;
  float* m_pfRotationAngles = nullptr;
  NiPoint3* m_pkRotationAxes = nullptr;
};

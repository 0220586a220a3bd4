#pragma once
// The particle arrays of a particle system: slots 0 to max count - 1, of
// which the first active-count hold the live particles, packed. Each slot
// has, besides the arrays of the base data, a simulation record and, with
// rotations, a rotation speed.
//
// Particles are added in a block behind the live ones and join them only at
// the next resolve (CommitAddedParticles); a removal moves the last live
// particle into the hole, so code that removes while it walks the live
// particles walks from the end.
#include <cstdint>

#include "engine/particles/NiParticleRecord.h"
#include "engine/scene/NiParticlesData.h"

class NiPSysData : public NiParticlesData {
  NiDeclareTypeRecord

      public :
      // AddParticle's answer when no slot is left.
      static constexpr uint16_t INVALID_PARTICLE = 0xFFFF;

  // For the stream loader: no arrays.
  NiPSysData() = default;
  // Positions (and colours, rotation angles and speeds when asked) zeroed,
  // radii and sizes 1, records zero, nothing live or added.
  NiPSysData(uint16_t usMaxCount, bool bHasColors, bool bHasRotations);
  ~NiPSysData() override;

  uint16_t GetMaxCount() const { return GetVertexCount(); }
  NiParticleRecord* GetParticleInfo() const { return m_pkParticleInfo; }
  float* GetRotationSpeeds() const { return m_pfRotationSpeeds; }
  // Takes the array over (new[], max count entries).
  void SetRotationSpeeds(float* pfSpeeds);
  uint16_t GetNumAddedParticles() const { return m_usNumAddedParticles; }
  uint16_t GetAddedParticlesBase() const { return m_usAddedParticlesBase; }
  // How many more particles AddParticle hands out before the next resolve.
  uint16_t GetFreeSlotCount() const;

  // The slot of a new particle, outside the live range until the next
  // resolve; INVALID_PARTICLE when the data is full. The caller fills every
  // array of the slot.
  virtual uint16_t AddParticle();
  // Makes the added particles live, closing the holes that removals left
  // below them since they were added.
  virtual void CommitAddedParticles();
  void RemoveParticle(uint16_t usIndex) override;
  // Nothing live, nothing added.
  void ClearParticles();

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  // Every array, the counts and the bound, duplicated.
  void CopyMembers(NiPSysData* pkDest, NiCloneContext& kContext);
  // The live count as given, without any derived class's bookkeeping.
  void StoreActiveCount(uint16_t usActive) { NiGeometryData::SetActiveVertexCount(usActive); }

 private:
  // Files before 10.3.0.5 give quaternions: each becomes an angle and axis.
  void ConvertOldRotations();
  bool LoadRecords(NiNIFStream& kStream);
  void LoadRotationSpeeds(NiNIFStream& kStream);

  NiParticleRecord* m_pkParticleInfo = nullptr;
  float* m_pfRotationSpeeds = nullptr;
  uint16_t m_usNumAddedParticles = 0;
  uint16_t m_usAddedParticlesBase = 0;
};

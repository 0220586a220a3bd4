#pragma once
// Geometry whose vertices are particles. The system owns its particle data
// and an ordered list of modifiers; once a frame its update controller asks
// it to update, and it runs the modifiers over the particle arrays.
//
// A world-space system keeps its particles in world coordinates: its world
// rotation and translation are replaced by the identity (the scale stays),
// and the true placement is kept as the saved world transform.
#include <cstdint>
#include <vector>

#include "engine/particles/NiPSysData.h"
#include "engine/particles/NiPSysModifier.h"
#include "engine/scene/NiParticles.h"
#include "engine/system/NiPointer.h"

class NiParticleSystem : public NiParticles {
  NiDeclareTypeRecord

      public : using ModifierList = std::vector<NiPointer<NiPSysModifier>>;

  // For the stream loader: no data, world space.
  NiParticleSystem();
  // With data of its own made from the arguments.
  NiParticleSystem(uint16_t usMaxCount, bool bHasColors, bool bHasRotations, bool bWorldSpace);
  NiParticleSystem(NiPSysData* pkData, bool bWorldSpace);
  ~NiParticleSystem() override;

  NiPSysData* GetPSysData() const;
  bool GetWorldSpace() const { return m_bWorldSpace; }
  void SetWorldSpace(bool bWorldSpace) { m_bWorldSpace = bWorldSpace; }
  // The system time of the previous update; NEVER_UPDATED before the first.
  float GetLastTime() const { return m_fLastTime; }
  // A reset happens at the next update.
  void SetResetSystem(bool bReset) { m_bResetSystem = bReset; }
  bool GetResetSystem() const { return m_bResetSystem; }
  bool GetDynamicBounds() const { return m_bDynamicBounds; }
  void SetDynamicBounds(bool bDynamic) { m_bDynamicBounds = bDynamic; }
  // The world transform before world space replaced it.
  const NiTransform& GetSavedWorldTransform() const { return m_kUnmodifiedWorld; }

  // Inserted before the first modifier of a greater order; the modifier's
  // system becomes this one.
  void AddModifier(NiPSysModifier* pkModifier);
  // Takes the modifier off the list; false when it is not there.
  bool RemoveModifier(NiPSysModifier* pkModifier);
  uint32_t GetModifierCount() const { return static_cast<uint32_t>(m_kModifiers.size()); }
  NiPSysModifier* GetModifierAt(uint32_t uiIndex) const;
  // The first modifier of the list with exactly this name handle.
  NiPSysModifier* FindModifierByName(const NiFixedString& kName) const;

  // Lets every modifier initialise a new particle whose slot is filled.
  void PrepareNewParticle(uint16_t usIndex);
  virtual void UpdateSystem(float fTime);
  virtual void UpdateSystemStep(float fTime);
  // Empties the data and forgets the last time; the reset flag stays.
  void ResetParticleSystem();

  // Lowers fMinTime to the begin-key time of every modifier controller of
  // every particle system of the subtree.
  static void FindEarliestParticleCtlrStart(NiAVObject* pkRoot, float& fMinTime);

  void ComputeSelectiveFlags(bool& bSelective, bool bTransforms, bool& bRigid) override;
  void UpdateDown(float fTime, bool bUpdateControllers) override;
  void UpdateSelectedDown(float fTime) override;
  void UpdateRigidDown(float fTime) override;
  void ComputeWorldTransform() override;
  void ComputeWorldBound() override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
  void ProcessClone(NiCloneContext& kContext) override;

  static constexpr float NEVER_UPDATED = -3.4028235e38f;

 protected:
  // The base geometry, the flags and the last time; clones of the
  // modifiers in list order and a clone of the data.
  void CopyMembers(NiParticleSystem* pkDest, NiCloneContext& kContext);

 private:
  bool m_bWorldSpace = true;
  ModifierList m_kModifiers;
  float m_fLastTime = NEVER_UPDATED;
  bool m_bResetSystem = false;
  bool m_bDynamicBounds = false;
  NiTransform m_kUnmodifiedWorld;
};

#pragma once
// The dynamic part of a physics actor as scene files carry it: an SDK body
// description and one linear and one angular velocity per snapshot state.
#include <vector>

#include "engine/scene/NiObject.h"
#include "platform/physics/NxBodyDesc.h"

class NxActor;

class NiPhysXBodyDesc : public NiObject {
  NiDeclareTypeRecord

 public:
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
  bool CanSkip() const override { return true; }

  // State indices at or past the count are refused (false, nothing done).
  virtual bool ToBodyDesc(NxBodyDesc& desc, uint32_t state, const NxMat33& rotation) const;
  virtual void FromBodyDesc(const NxBodyDesc& desc, const NxMat33& rotation);
  // The index of the new state.
  virtual uint32_t AddStateFromActor(const NxActor& actor, const NxMat33& rotation);
  virtual bool UpdateStateFromActor(const NxActor& actor, uint32_t state, const NxMat33& rotation);
  virtual bool RestoreStateToActor(NxActor& actor, uint32_t state, const NxMat33& rotation) const;
  // Grows the states to hold the index.
  void SetStateVelocities(const NxVec3& linear, const NxVec3& angular, uint32_t state, const NxMat33& rotation);

  uint32_t GetStateCount() const { return static_cast<uint32_t>(m_linear.size()); }
  const NxBodyDesc& GetBody() const { return m_body; }
  NxVec3 GetLinearVelocity(uint32_t state) const { return m_linear.at(state); }
  NxVec3 GetAngularVelocity(uint32_t state) const { return m_angular.at(state); }

 private:
  NxBodyDesc m_body;
  std::vector<NxVec3> m_linear;
  std::vector<NxVec3> m_angular;
};

#pragma once
// A source that pushes its node's sampled pose into a dynamic actor, with the
// velocities the two samples imply, but only while an animation sequence
// blends the node with other animation.
#include <cstdint>

#include "engine/physics/NiPhysXRigidBodySrc.h"

class NiControllerSequence;

class NiPhysXDynamicSrc : public NiPhysXRigidBodySrc {
  NiDeclareTypeRecord

 public:
  NiPhysXDynamicSrc() = default;
  // The sequence is not held: it must outlive the source.
  NiPhysXDynamicSrc(NiAVObject* source, NxActor* target, NiControllerSequence* sequence, uint32_t itemIndex)
      : NiPhysXRigidBodySrc(source, target), m_sequence(sequence), m_itemIndex(itemIndex) {}
  ~NiPhysXDynamicSrc() override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void ProcessClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  bool CanSkip() const override { return true; }

  // Only the begin time counts. An item index past the sequence's items
  // moves nothing.
  void ApplyToActors(float beginTime, float endTime) override;

  NiControllerSequence* GetSequence() const { return m_sequence; }
  uint32_t GetItemIndex() const { return m_itemIndex; }

 private:
  // Whether the sequence's blend lets another entry drive the node.
  bool IsBlended() const;

  NiControllerSequence* m_sequence = nullptr;
  uint32_t m_itemIndex = 0;
};

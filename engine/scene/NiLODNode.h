#pragma once
// A switch node whose active child is chosen from the viewing camera each
// time it is collected for drawing: its level-of-detail data decide, unless
// a process-wide forced level says otherwise.
#include <cstdint>

#include "engine/scene/NiLODData.h"
#include "engine/scene/NiSwitchNode.h"
#include "engine/system/NiPointer.h"

class NiLODNode : public NiSwitchNode {
  NiDeclareTypeRecord

 public:
  // The first child is active until the node is first drawn.
  NiLODNode();

  NiLODData* GetLODData() const { return m_spLODData; }
  void SetLODData(NiLODData* pkData) { m_spLODData = pkData; }
  // When off, the node keeps whatever child is active.
  bool GetLODActive() const { return m_bLODActive; }
  void SetLODActive(bool bActive) { m_bLODActive = bActive; }

  // A level of 0 or more overrides every node's choice; -1 gives it back.
  static void SetForcedLevel(int32_t iLevel) { ms_iForcedLevel = iLevel; }
  static int32_t GetForcedLevel() { return ms_iForcedLevel; }

  // Chooses the child, falling back to the nearest lower filled slot.
  void CollectVisible(NiCullingProcess& kProcess) override;
  void ComputeWorldTransform() override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  static int32_t ms_iForcedLevel;

  NiPointer<NiLODData> m_spLODData;
  bool m_bLODActive = true;
};

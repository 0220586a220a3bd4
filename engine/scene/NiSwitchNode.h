#pragma once
// A node that shows at most one child, the active one, chosen by an index.
// It can restrict updating to the active child; the other children are then
// brought up to date the first time they are needed, which a stamp per child
// slot tells.
#include <cstdint>

#include "engine/scene/NiNode.h"
#include "engine/system/NiTArray.h"

class NiSwitchNode : public NiNode {
  NiDeclareTypeRecord

 public:
  static constexpr uint16_t UPDATE_ONLY_ACTIVE_CHILD_MASK = 0x0001;
  static constexpr uint16_t UPDATE_CONTROLLERS_MASK = 0x0002;

  // Updates only the active child, with controllers; no active child.
  NiSwitchNode();

  int32_t GetIndex() const { return m_iIndex; }
  // A slot of the child array, or -1 for none.
  void SetIndex(int32_t iIndex) { m_iIndex = iIndex; }
  // The child at the index; null for none or an empty slot.
  NiAVObject* GetActiveChild() const;
  bool GetUpdateOnlyActiveChild() const { return (m_usSwitchFlags & UPDATE_ONLY_ACTIVE_CHILD_MASK) != 0; }
  void SetUpdateOnlyActiveChild(bool bOnlyActive);
  uint16_t GetSwitchFlags() const { return m_usSwitchFlags; }
  // The update stamp at which the child of the slot was last brought up to
  // date; 0 for never.
  uint32_t GetChildUpdateStamp(uint32_t uiIndex) const;
  uint32_t GetUpdateStamp() const { return m_uiUpdateStamp; }
  // Brings every child that missed an update up to date.
  void UpdateStaleChildren();

  void AttachChild(NiAVObject* pkChild, bool bFirstAvailable = false) override;
  NiPointer<NiAVObject> DetachChild(NiAVObject* pkChild) override;
  NiPointer<NiAVObject> DetachAt(uint32_t uiIndex) override;
  NiPointer<NiAVObject> SetAt(uint32_t uiIndex, NiAVObject* pkChild) override;

  void RunControllers(float fTime) override;
  void RefreshModelBound() override;
  void UpdateDown(float fTime, bool bUpdateControllers) override;
  void UpdateSelectedDown(float fTime) override;
  void UpdateRigidDown(float fTime) override;
  void ComputeWorldBound() override;
  // Collects the active child alone, updating it first when it is stale.
  void CollectVisible(NiCullingProcess& kProcess) override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  void CopyMembers(NiSwitchNode* pkDest, NiCloneContext& kContext);

 private:
  enum class Pass { SELECTIVE, RIGID };

  // The three downward passes when only the active child is updated.
  void UpdateActiveChildDown(float fTime, bool bUpdateControllers);
  void UpdateActiveChildSelected(float fTime, Pass ePass);
  // Stamps the active child and takes its world bound.
  void FinishActiveChild(NiAVObject& kChild);
  void UpdateChildIfStale(uint32_t uiIndex, NiAVObject& kChild);
  void SetChildUpdateStamp(uint32_t uiIndex, uint32_t uiStamp);
  // The stamp of a detached slot is forgotten; the index of a slot that is
  // gone or empty becomes -1.
  void ForgetSlot(uint32_t uiIndex);
  void DropVanishedIndex();

  uint16_t m_usSwitchFlags = UPDATE_ONLY_ACTIVE_CHILD_MASK | UPDATE_CONTROLLERS_MASK;
  int32_t m_iIndex = -1;
  float m_fSavedTime = 0.0f;
  uint32_t m_uiUpdateStamp = 1;
  NiTPrimitiveArray<uint32_t> m_kChildStamps;
};

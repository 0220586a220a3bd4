#pragma once
// The grouping object of the scene graph: an ordered array of child spatial
// objects (slots may be empty) and the recursive passes that keep a subtree
// current. A node holds a reference on each child; a child links back to its
// parent without one. The dynamic effects that act on the subtree and the
// node list each other without references.
#include <cstdint>

#include "engine/scene/NiAVObject.h"
#include "engine/system/NiTArray.h"
#include "engine/system/NiTPointerList.h"

class NiDynamicEffect;

class NiNode : public NiAVObject {
  NiDeclareTypeRecord

 public:
  explicit NiNode(uint16_t usInitialCapacity = 0);
  ~NiNode() override;

  // One past the highest filled slot; empty slots below it count.
  uint16_t GetArrayCount() const { return m_kChildren.GetSize(); }
  // The filled slots.
  uint16_t GetChildCount() const { return m_kChildren.GetEffectiveSize(); }
  // The child at the index; null for an empty slot or past the end.
  NiAVObject* GetAt(uint32_t uiIndex) const;

  // Appends the child after the last slot, or puts it into the first empty
  // slot when asked; a child of another node moves here.
  virtual void AttachChild(NiAVObject* pkChild, bool bFirstAvailable = false);
  virtual NiPointer<NiAVObject> DetachChild(NiAVObject* pkChild);
  virtual NiPointer<NiAVObject> DetachAt(uint32_t uiIndex);
  // Moves the children to the front in their order and shrinks the slots to
  // their number.
  void CompactChildArray();
  // Replaces the child at the index; returns the one replaced.
  virtual NiPointer<NiAVObject> SetAt(uint32_t uiIndex, NiAVObject* pkChild);
  // Refreshes the world bounds of this node and its ancestors.
  virtual void UpdateUpward();

  using EffectList = NiTPointerList<NiDynamicEffect*>;

  // Pair the effect with this node on both sides.
  void AttachEffect(NiDynamicEffect* pkEffect);
  void DetachEffect(NiDynamicEffect* pkEffect);
  const EffectList& GetEffectList() const { return m_kEffectList; }
  // The effects in effect here, computed from the root down; null when none
  // reach the node.
  NiPointer<NiEffectState> GetEffectState();
  // The parent's state without the effects that leave this node out, and
  // with this node's effects; on a copy when asked or when the parent's state
  // had to change, else the parent's state itself.
  NiPointer<NiEffectState> PushLocalEffects(NiEffectState* pkParentState, bool bCopy);

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  // Refuses children of another class and children that would make the
  // graph a cycle.
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

  void RunControllers(float fTime) override;
  void RefreshModelBound() override;
  void ApplyTransformChange(const NiMatrix3& kRotate, const NiPoint3& kTranslate, bool bIntoLocalFrame) override;
  void MarkMaterialsDirty(bool bDirty) override;
  void MarkMaterialsDirtyDefault(bool bDirty) override;
  // Depth-first, pre-order.
  NiAVObject* FindByName(const NiFixedString& kName) override;
  void ComputeSelectiveFlags(bool& bSelective, bool bTransforms, bool& bRigid) override;
  void UpdateDown(float fTime, bool bUpdateControllers) override;
  void UpdateSelectedDown(float fTime) override;
  void UpdateRigidDown(float fTime) override;
  void UpdatePropertyStateDown(NiPropertyState* pkParentState) override;
  void UpdateEffectStateDown(NiEffectState* pkParentState) override;
  void ComputeWorldBound() override;
  void CollectVisible(NiCullingProcess& kProcess) override;
  void ReleaseRendererData(NiRenderer* pkRenderer) override;

 protected:
  void CopyMembers(NiNode* pkDest, NiCloneContext& kContext);
  // Copies or merges the child's world bound into this node's.
  void GrowWorldBound(const NiAVObject& kChild);
  // Pairs a new effect with this node, at either end of the list.
  void AddEffect(NiDynamicEffect* pkEffect, bool bAtHead);
  // Whether the object is this node or one of its ancestors.
  bool IsSelfOrAncestor(const NiAVObject* pkObject) const;

  using ChildArray = NiTObjectArray<NiPointer<NiAVObject>>;

  ChildArray m_kChildren;
  EffectList m_kEffectList;
  // The world bound in the node's own space, kept for rigid updates.
  NiBound m_kModelBound;
};

#pragma once
// An engine object with a place in the scene graph: local and world
// transforms, a world bound, tints, render properties, an optional collision
// object, a weak parent link and a 16-bit flag word.
#include <cstdint>

#include "engine/scene/NiCollisionObject.h"
#include "engine/scene/NiObjectNET.h"
#include "engine/scene/NiProperty.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/system/NiBound.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiMath.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiQuaternion.h"
#include "engine/system/NiTPointerList.h"
#include "engine/system/NiTransform.h"

class NiCullingProcess;
class NiEffectState;
class NiNode;
class NiRenderer;

class NiAVObject : public NiObjectNET {
  NiDeclareTypeRecord

 public:
  // Flag bits.
  static constexpr uint16_t APP_CULLED_MASK = 0x0001;
  static constexpr uint16_t SELECTIVE_UPDATE_MASK = 0x0002;
  static constexpr uint16_t SELECTIVE_TRANSFORMS_MASK = 0x0004;
  static constexpr uint16_t SELECTIVE_PROPERTY_CONTROLLERS_MASK = 0x0008;
  static constexpr uint16_t SELECTIVE_RIGID_MASK = 0x0010;
  static constexpr uint16_t NOT_RIGID_MASK = 0x0080;

  using PropertyList = NiTPointerList<NiPointer<NiProperty>>;

  NiAVObject();
  ~NiAVObject() override;

  // Controllers (when asked), world transforms, bounds and tints down the
  // subtree, then the bounds of the ancestors.
  void Update(float fTime, bool bUpdateControllers = true);
  // The downward part of Update alone: the ancestors' bounds are left to the
  // caller, as when siblings are updated on several threads at once.
  void UpdateSubtree(float fTime, bool bUpdateControllers = true);
  // The selective pass down the subtree, then the bounds of the ancestors.
  void UpdateSelected(float fTime);
  // Hands the property state of the path from the root down the subtree.
  void UpdateProperties();
  // Hands the effect state of the path from the root down the subtree.
  void UpdateEffects();
  // Hands the object to the culling process unless the application culls it.
  void Cull(NiCullingProcess& kProcess);

  // The properties in effect here, computed from the root down.
  NiPointer<NiPropertyState> GetPropertyState();
  // The given state with this object's properties in their slots; on a copy
  // when asked, else in place. Without properties the given state itself.
  NiPointer<NiPropertyState> PushLocalProperties(NiPropertyState* pkState, bool bCopy);

  void AttachProperty(NiProperty* pkProperty);
  NiProperty* FindProperty(uint32_t uiType) const;
  NiPointer<NiProperty> DetachPropertyByType(uint32_t uiType);
  // Takes that very property off the list, releasing the list's reference.
  void DetachProperty(NiProperty* pkProperty);
  const PropertyList& GetPropertyList() const { return m_kPropertyList; }
  bool HasPropertyControllers() const;
  bool HasTransformController() const;

  NiNode* GetParent() const { return m_pkParent; }
  // Detaches from the old parent first.
  void SetParentNode(NiNode* pkParent);
  // Forgets the parent; the parent's child list still holds the object.
  void ClearParentLink() { m_pkParent = nullptr; }

  const NiPoint3& GetTranslate() const { return m_kLocal.m_Translate; }
  void SetTranslate(const NiPoint3& kTranslate) { m_kLocal.m_Translate = kTranslate; }
  const NiMatrix3& GetRotate() const { return m_kLocal.m_Rotate; }
  void SetRotate(const NiMatrix3& kRotate) { m_kLocal.m_Rotate = kRotate; }
  void SetRotate(const NiQuaternion& kRotate) { kRotate.ToRotation(m_kLocal.m_Rotate); }
  float GetScale() const { return m_kLocal.m_fScale; }
  // Scales are never negative.
  void SetScale(float fScale) { m_kLocal.m_fScale = NiAbs(fScale); }
  const NiTransform& GetLocalTransform() const { return m_kLocal; }
  // The whole local transform at once; scales are never negative.
  void SetLocalTransform(const NiTransform& kLocal) {
    m_kLocal = kLocal;
    m_kLocal.m_fScale = NiAbs(kLocal.m_fScale);
  }
  void CopyTransforms(const NiAVObject& kOther);

  const NiPoint3& GetWorldTranslate() const { return m_kWorld.m_Translate; }
  const NiMatrix3& GetWorldRotate() const { return m_kWorld.m_Rotate; }
  float GetWorldScale() const { return m_kWorld.m_fScale; }
  const NiTransform& GetWorldTransform() const { return m_kWorld; }
  const NiBound& GetWorldBound() const { return m_kWorldBound; }
  // For owners that compute the bound of an object they place themselves.
  void SetWorldBound(const NiBound& kBound) { m_kWorldBound = kBound; }

  const NiColorA& GetLocalTint() const { return m_kLocalTint; }
  void SetTintColor(const NiColorA& kTint) { m_kLocalTint = kTint; }
  const NiColorA& GetWorldTint() const { return m_kWorldTint; }

  uint16_t GetFlags() const { return m_usFlags; }
  void SetFlags(uint16_t usFlags) { m_usFlags = usFlags; }
  bool GetAppCulled() const { return (m_usFlags & APP_CULLED_MASK) != 0; }
  void SetAppCulled(bool bCulled) { SetFlag(APP_CULLED_MASK, bCulled); }

  NiCollisionObject* GetCollisionObject() const { return m_spCollisionObject; }
  // The object owns its collision object and sets its back-pointer; a
  // collision object it lets go (or outlives) points at it no longer.
  void SetCollisionObject(NiCollisionObject* pkCollisionObject);

  // Property controllers, then the object's own controllers.
  virtual void RunControllers(float fTime);
  virtual void RefreshModelBound() {}
  virtual void ApplyTransformChange(const NiMatrix3&, const NiPoint3&, bool) {}
  virtual void MarkMaterialsDirty(bool) {}
  virtual void MarkMaterialsDirtyDefault(bool) {}
  // This object when the name is its name handle or equal ignoring case.
  virtual NiAVObject* FindByName(const NiFixedString& kName);
  // Sets the selective-update bits; reports whether the selective pass must
  // visit this object and whether it is rigid.
  virtual void ComputeSelectiveFlags(bool& bSelective, bool bTransforms, bool& bRigid);
  virtual void UpdateDown(float fTime, bool bUpdateControllers);
  virtual void UpdateSelectedDown(float fTime);
  virtual void UpdateRigidDown(float fTime);
  virtual void UpdatePropertyStateDown(NiPropertyState*) {}
  virtual void UpdateEffectStateDown(NiEffectState*) {}
  virtual void ComputeWorldTransform();
  virtual void ComputeWorldBound() {}
  virtual void ComputeWorldTint();
  // Adds what is visible of the object to the culling process's set.
  virtual void CollectVisible(NiCullingProcess&) {}
  // Lets the renderer drop its data for the object's material property.
  virtual void ReleaseRendererData(NiRenderer* pkRenderer);

  // Old files: their flag layouts are converted, their collision settings
  // become collision data, and derived classes find the old flag word in
  // the stream.
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  // Nodes set and clear their children's parent links.
  friend class NiNode;

  void CopyMembers(NiAVObject* pkDest, NiCloneContext& kContext);
  // A change of transform given in the parent's space, moved into this
  // object's own space.
  void ChangeIntoLocalFrame(const NiMatrix3& kRotate, const NiPoint3& kTranslate, NiMatrix3& kLocalRotate,
                            NiPoint3& kLocalTranslate) const;
  // Own controllers always; property controllers when asked.
  void RunSelectiveControllers(float fTime, bool bPropertyControllers);
  void SetFlag(uint16_t usMask, bool bSet) { m_usFlags = bSet ? (m_usFlags | usMask) : (m_usFlags & ~usMask); }
  // The block part of files before 5.0.0.19 that follows the transform.
  void LoadOldCollisionPart(NiNIFStream& kStream);

  NiNode* m_pkParent = nullptr;
  NiBound m_kWorldBound;
  NiColorA m_kWorldTint{1.0f, 1.0f, 1.0f, 1.0f};
  NiColorA m_kLocalTint{0.0f, 0.0f, 0.0f, 0.0f};
  NiTransform m_kLocal;
  NiTransform m_kWorld;
  PropertyList m_kPropertyList;
  NiPointer<NiCollisionObject> m_spCollisionObject;
  uint16_t m_usFlags = SELECTIVE_RIGID_MASK;
};

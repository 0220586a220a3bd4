#pragma once
// A flat polygon in the scene that joins its room with another object, its
// adjoiner, seen through it while the portal is active. The adjoiner is held
// without a reference: its owner (the room group) keeps it alive.
#include <cstdint>

#include "engine/scene/NiAVObject.h"
#include "engine/system/NiBound.h"

class NiCamera;
class NiViewFrustum;

class NiPortal : public NiAVObject {
  NiDeclareTypeRecord

 public:
  static constexpr uint16_t ACTIVE_MASK = 0x0001;
  static constexpr uint16_t IN_STEP_MASK = 0x0002;

  NiPortal() = default;
  // Copies the vertices.
  NiPortal(uint16_t usVertices, const NiPoint3* pkVertices, NiAVObject* pkAdjoiner, bool bActive);
  ~NiPortal() override;
  NiPortal(const NiPortal&) = delete;
  NiPortal& operator=(const NiPortal&) = delete;

  bool GetActive() const { return (m_usPortalFlags & ACTIVE_MASK) != 0; }
  void SetActive(bool bActive);
  uint16_t GetPortalFlags() const { return m_usPortalFlags; }
  NiAVObject* GetAdjoiner() const { return m_pkAdjoiner; }
  void SetAdjoiner(NiAVObject* pkAdjoiner) { m_pkAdjoiner = pkAdjoiner; }
  uint16_t GetVertexCount() const { return m_usVertices; }
  const NiPoint3* GetModelVertices() const { return m_pkModelVertex; }
  const NiPoint3* GetWorldVertices() const { return m_pkWorldVertex; }
  const NiBound& GetModelBound() const { return m_kModelBound; }

  // Bakes the change into the model vertices; the local transform stays. A
  // change given in the parent's space is refused while the scale is 0.
  void ApplyTransformChange(const NiMatrix3& kRotate, const NiPoint3& kTranslate, bool bIntoLocalFrame) override;

  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;

  // Looks through the portal into its adjoiner with the frustum narrowed to
  // the portal's outline; not again further down the same walk.
  void CollectVisible(NiCullingProcess& kProcess) override;
  // Narrows the process's frustum to the screen rectangle of the outline;
  // false when the portal cannot be seen through.
  bool ClipFrustum(NiCullingProcess& kProcess) const;
  // The same for a camera alone: the frustum receives the camera's, then the
  // narrowed one.
  bool ComputeFrustum(const NiCamera& kCamera, NiViewFrustum& kFrustum) const;

  // The world vertices follow the world transform.
  void ComputeWorldTransform() override;
  void ComputeWorldBound() override;

  static NiObject* CreateObject() { return new NiPortal; }

 private:
  void AllocateVertices(uint16_t usVertices);
  enum Narrowing { FACING_AWAY, MISSES, NARROWED };
  Narrowing Narrow(const NiTransform& kCamera, const NiViewFrustum& kFrom, NiViewFrustum& kTo) const;

  uint16_t m_usPortalFlags = 0;
  uint16_t m_usVertices = 0;
  NiPoint3* m_pkModelVertex = nullptr;
  NiAVObject* m_pkAdjoiner = nullptr;
  NiBound m_kModelBound;
  NiPoint3* m_pkWorldVertex = nullptr;
};

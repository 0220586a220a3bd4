#pragma once
// A node whose subtree turns toward the camera that draws it. Its local
// transform places it as usual; when it is collected for drawing it rotates
// its world frame toward the culling camera (fully, about its up axis only,
// or rigidly to the camera's axes) and updates its children again so that
// they follow.
#include <cstdint>

#include "engine/scene/NiNode.h"

class NiCamera;

class NiBillboardNode : public NiNode {
  NiDeclareTypeRecord

 public:
  enum FaceMode : uint16_t {
    // Model z toward the camera, model x level with the node's own y axis.
    ALWAYS_FACE_CAMERA = 0,
    // A turn about model y toward the camera's position.
    ROTATE_ABOUT_UP = 1,
    // Model axes along the camera's right, up and toward-camera axes.
    RIGID_FACE_CAMERA = 2,
    // As ALWAYS_FACE_CAMERA, toward the camera's position.
    ALWAYS_FACE_CENTER = 3,
    // As RIGID_FACE_CAMERA, toward the camera's position.
    RIGID_FACE_CENTER = 4
  };

  static constexpr uint16_t FACE_MODE_MASK = 0x0007;
  // The update-controllers switch handed to the children at cull time.
  static constexpr uint16_t UPDATE_CONTROLLERS_MASK = 0x0008;

  NiBillboardNode();

  FaceMode GetMode() const { return static_cast<FaceMode>(m_usBillboardFlags & FACE_MODE_MASK); }
  void SetMode(FaceMode eMode);
  uint16_t GetBillboardFlags() const { return m_usBillboardFlags; }
  // Sets (on) or clears the bits of the mask.
  void SetFlag(bool bOn, uint16_t usMask);
  // The bits of the mask take the value shifted left; the shifted value is
  // not clipped to the mask.
  void SetFlagField(uint16_t usValue, uint16_t usMask, uint16_t usShift);
  void SetUpdateControllers() { SetFlag(true, UPDATE_CONTROLLERS_MASK); }
  // The time of the last downward update.
  float GetUpdateTime() const { return m_fUpdateTime; }

  // Turns the node's world frame toward the camera, then updates the
  // children with the stored time.
  void RotateToCamera(const NiCamera& kCamera);

  void UpdateDown(float fTime, bool bUpdateControllers) override;
  void UpdateSelectedDown(float fTime) override;
  void UpdateRigidDown(float fTime) override;
  // Centred on the node's origin and wide enough for any turn about it.
  void ComputeWorldBound() override;
  void CollectVisible(NiCullingProcess& kProcess) override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  void CopyMembers(NiBillboardNode* pkDest, NiCloneContext& kContext);

 private:
  // The turn, in the node's own frame, that makes it face the camera.
  NiMatrix3 ComputeFacing(const NiCamera& kCamera) const;
  NiMatrix3 RotateAboutUp(const NiCamera& kCamera) const;

  uint16_t m_usBillboardFlags = ROTATE_ABOUT_UP | UPDATE_CONTROLLERS_MASK;
  float m_fUpdateTime = 0.0f;
};

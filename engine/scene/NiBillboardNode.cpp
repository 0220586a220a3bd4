/*
 * Turns a node toward the camera during culling, since only then is the viewing camera known. The
 * update passes store the time and widen the bound so that it holds for any turn. CollectVisible
 * then calls RotateToCamera, which rebuilds the world transform, multiplies in the turn from
 * ComputeFacing and updates the children with the stored time. The face mode shares one 16-bit
 * word with the flag that tells whether child controllers run in that second update.
 */
#include "engine/scene/NiBillboardNode.h"

#include <cmath>

#include "engine/scene/NiCamera.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiFileVersions.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBillboardNode, NiNode);

namespace {

constexpr uint32_t VERSION_MOVED_FLAG_BITS = 0x04020003;  // 4.2.0.3
constexpr float PI = 3.14159265f;

// Passed along with the mode value for debug text, so the order must follow the values of
// FaceMode.
const char* const g_apcModeNames[] = {"ALWAYS_FACE_CAMERA", "ROTATE_ABOUT_UP", "RIGID_FACE_CAMERA",
                                      "ALWAYS_FACE_CENTER", "RIGID_FACE_CENTER"};

// The axes a billboard lines up with: toward the camera, up and right.
struct Axes {
  NiPoint3 kToward;
  NiPoint3 kUp;
  NiPoint3 kRight;
};

Axes CameraAxes(const NiCamera& kCamera) {
  return {-kCamera.GetWorldDirection(), kCamera.GetWorldUpVector(), kCamera.GetWorldRightVector()};
}

// The same axes seen from a frame with the given world rotation.
Axes InFrame(const Axes& kAxes, const NiMatrix3& kRotate) {
  // A vector times a rotation matrix applies the inverse rotation, which takes world axes into the
  // frame. Multiplying the finished turn by the world rotation later brings them back out.
  return {kAxes.kToward * kRotate, kAxes.kUp * kRotate, kAxes.kRight * kRotate};
}

// The turn by the angle that carries the unit vector kFrom onto kTo (about
// kFrom x kTo).
NiMatrix3 TurnOnto(const NiPoint3& kFrom, const NiPoint3& kTo, float fCos) {
  // Rounding can take the dot product of unit vectors below -1, where acos gives NaN. The upper
  // end needs no such care, as AxesTowardEye returns before calling this at 0.999999 and above.
  float fAngle = fCos <= -1.0f ? PI : std::acos(fCos);
  NiPoint3 kAxis = kTo.Cross(kFrom);
  kAxis.Unitize();
  NiMatrix3 kTurn;
  kTurn.SetAxisRotation(fAngle, kAxis.x, kAxis.y, kAxis.z);
  return kTurn;
}

// The camera's axes turned so that "toward" points from the node at kAt to
// the eye; false when the eye is too close to the node to tell.
bool AxesTowardEye(const NiCamera& kCamera, const NiPoint3& kAt, Axes& kAxes) {
  NiPoint3 kDir = kCamera.GetWorldLocation() - kAt;
  // The limit is on the squared length, so it means about 0.032 units of distance. kAxes is left
  // untouched in this case.
  if (kDir.SqrLength() < 0.001f) return false;
  kDir.Unitize();
  kAxes = CameraAxes(kCamera);
  float fCos = kAxes.kToward.Dot(kDir);
  // Within about 0.08 degrees the camera's own axes serve as they are; the cross product of nearly
  // parallel vectors is too short to give a reliable axis.
  if (fCos >= 0.999999f) return true;
  NiMatrix3 kTurn = TurnOnto(kAxes.kToward, kDir, fCos);
  // Takes kDir itself instead of turning kToward, which keeps rounding out of the facing axis.
  kAxes = {kDir, kTurn * kAxes.kUp, kTurn * kAxes.kRight};
  return true;
}

// Model x right, y up, z toward the camera.
NiMatrix3 RigidTurn(const Axes& kAxes) { return NiMatrix3(kAxes.kRight, kAxes.kUp, kAxes.kToward); }

// Model z toward the camera with model x kept level (no y component), so
// the billboard does not roll with the camera.
NiMatrix3 LevelTurn(const Axes& kAxes) {
  const NiPoint3& b = kAxes.kUp;
  const NiPoint3& c = kAxes.kRight;
  float fLength = std::sqrt(b.y * b.y + c.y * c.y);
  // Up and right both lack a y component when the view runs along y, so x is level for any roll
  // and one fixed choice is returned instead of dividing by almost zero.
  if (fLength <= 1e-6f) return NiMatrix3(-c, -b, kAxes.kToward);
  float fSin = b.y / fLength;
  float fTau = -c.y / fLength;
  // The y part of the first axis is (-b.y * c.y + c.y * b.y) / fLength = 0, and that of the second
  // is fLength, so the billboard stays upright. For an unrolled camera c.y is 0 and b.y positive,
  // which returns right and up unchanged; for a quarter roll with b.y = 0 and c.y = 1 they become
  // -b and c.
  return NiMatrix3(b * fTau + c * fSin, b * fSin - c * fTau, kAxes.kToward);
}

}  // namespace

NiBillboardNode::NiBillboardNode() = default;

void NiBillboardNode::SetFlag(bool bOn, uint16_t usMask) {
  m_usBillboardFlags = static_cast<uint16_t>(bOn ? (m_usBillboardFlags | usMask) : (m_usBillboardFlags & ~usMask));
}

void NiBillboardNode::SetFlagField(uint16_t usValue, uint16_t usMask, uint16_t usShift) {
  // The value is shifted but not masked, so it must fit the field or it spills into neighbouring
  // bits.
  m_usBillboardFlags = static_cast<uint16_t>((m_usBillboardFlags & ~usMask) | (usValue << usShift));
}

void NiBillboardNode::SetMode(FaceMode eMode) {
  m_usBillboardFlags = static_cast<uint16_t>((m_usBillboardFlags & ~FACE_MODE_MASK) | (eMode & FACE_MODE_MASK));
}

void NiBillboardNode::RotateToCamera(const NiCamera& kCamera) {
  // Rebuilt from parent and local first, because the previous call left its turn in m_kWorld and
  // ComputeFacing must start from the unturned rotation.
  m_kWorld = m_pkParent ? m_pkParent->GetWorldTransform() * m_kLocal : m_kLocal;
  m_kWorld.m_Rotate = m_kWorld.m_Rotate * ComputeFacing(kCamera);
  bool bUpdateControllers = (m_usBillboardFlags & UPDATE_CONTROLLERS_MASK) != 0;
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    // The children's world transforms still follow the old orientation, so they are updated again.
    // This node's bound is not, which is why ComputeWorldBound makes it independent of the turn.
    if (NiAVObject* pkChild = m_kChildren.GetAt(i)) pkChild->UpdateDown(m_fUpdateTime, bUpdateControllers);
  }
}

// Returns a turn in the node's own frame, to be multiplied onto the right of the world rotation.
// The two camera modes use the view direction alone, while the centre modes and ROTATE_ABOUT_UP
// depend on where the node stands. An eye too close to a centre-mode node, or an unlisted mode
// value, gives no turn.
NiMatrix3 NiBillboardNode::ComputeFacing(const NiCamera& kCamera) const {
  Axes kAxes = CameraAxes(kCamera);
  switch (GetMode()) {
    case ROTATE_ABOUT_UP:
      return RotateAboutUp(kCamera);
    case ALWAYS_FACE_CAMERA:
      return LevelTurn(InFrame(kAxes, m_kWorld.m_Rotate));
    case RIGID_FACE_CAMERA:
      return RigidTurn(InFrame(kAxes, m_kWorld.m_Rotate));
    case ALWAYS_FACE_CENTER:
      if (!AxesTowardEye(kCamera, m_kWorld.m_Translate, kAxes)) return NiMatrix3::IDENTITY;
      return LevelTurn(InFrame(kAxes, m_kWorld.m_Rotate));
    case RIGID_FACE_CENTER:
      if (!AxesTowardEye(kCamera, m_kWorld.m_Translate, kAxes)) return NiMatrix3::IDENTITY;
      return RigidTurn(InFrame(kAxes, m_kWorld.m_Rotate));
  }
  return NiMatrix3::IDENTITY;
}

NiMatrix3 NiBillboardNode::RotateAboutUp(const NiCamera& kCamera) const {
  // Brings the direction to the eye into model space and drops its y part, so only a turn about
  // model y remains. An eye at x = 3, z = 4 gives length 5, sine 0.6 and cosine 0.8, and model z
  // turns to (0.6, 0, 0.8).
  NiPoint3 kToEye = (kCamera.GetWorldLocation() - m_kWorld.m_Translate) * m_kWorld.m_Rotate;
  float fX = kToEye.x / m_kWorld.m_fScale;
  float fZ = kToEye.z / m_kWorld.m_fScale;
  float fLength = std::sqrt(fX * fX + fZ * fZ);
  // An eye straight above or below the node gives no direction to turn to.
  if (fLength < 1e-12f) return NiMatrix3::IDENTITY;
  float fSin = fX / fLength;
  float fCos = fZ / fLength;
  return NiMatrix3(NiPoint3(fCos, 0.0f, -fSin), NiPoint3(0.0f, 1.0f, 0.0f), NiPoint3(fSin, 0.0f, fCos));
}

void NiBillboardNode::UpdateDown(float fTime, bool bUpdateControllers) {
  // Set whatever bUpdateControllers says; it governs the children's later update in
  // RotateToCamera, not the base call below.
  m_usBillboardFlags |= UPDATE_CONTROLLERS_MASK;
  m_fUpdateTime = fTime;
  NiNode::UpdateDown(fTime, bUpdateControllers);
  ComputeWorldBound();
  ComputeWorldTint();
}

void NiBillboardNode::UpdateSelectedDown(float fTime) {
  // Unlike UpdateDown, this and the rigid pass leave the controller flag as it is and do not
  // compute the tint.
  m_fUpdateTime = fTime;
  NiNode::UpdateSelectedDown(fTime);
  ComputeWorldBound();
}

void NiBillboardNode::UpdateRigidDown(float fTime) {
  m_fUpdateTime = fTime;
  NiNode::UpdateRigidDown(fTime);
  ComputeWorldBound();
}

void NiBillboardNode::ComputeWorldBound() {
  NiNode::ComputeWorldBound();
  if (m_kChildren.GetEffectiveSize() == 0) return;
  // Centring the sphere on the pivot and adding the shift to the radius covers the children at
  // every turn. A centre 3 units from the node with radius 2 becomes a radius of 5 around the
  // node.
  float fShift = (m_kWorldBound.m_kCenter - m_kWorld.m_Translate).Length();
  m_kWorldBound.m_kCenter = m_kWorld.m_Translate;
  m_kWorldBound.m_fRadius += fShift;
}

void NiBillboardNode::CollectVisible(NiCullingProcess& kProcess) {
  // Must come before the base call, which culls the children by the transforms set here. Each
  // culling pass turns the node afresh for its own camera; without one the last orientation stays.
  if (const NiCamera* pkCamera = kProcess.GetCamera()) RotateToCamera(*pkCamera);
  NiNode::CollectVisible(kProcess);
}

NiObject* NiBillboardNode::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBillboardNode;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiBillboardNode::CopyMembers(NiBillboardNode* pkDest, NiCloneContext& kContext) {
  NiNode::CopyMembers(pkDest, kContext);
  // The update time is not copied here; the clone gets its own with its first update.
  pkDest->m_usBillboardFlags = m_usBillboardFlags;
}

// Files before 10.0.1.2 keep the mode in the high byte of the old object
// flags; before 4.2.0.3 the top three bits of that word sat one place lower.
void NiBillboardNode::LoadFromStream(NiNIFStream& kStream) {
  NiNode::LoadFromStream(kStream);
  uint32_t uiVersion = kStream.GetFileVersion();
  if (uiVersion >= VERSION_OWN_FLAGS) {
    kStream.ReadValue(m_usBillboardFlags);
    m_usBillboardFlags |= UPDATE_CONTROLLERS_MASK;
    return;
  }
  uint32_t uiOld = kStream.GetLegacyFlags();
  // Moves the top three bits up one place: 0x2000 becomes 0x4000, while 0x8000 becomes 0x10000 and
  // is dropped by the final mask.
  if (uiVersion < VERSION_MOVED_FLAG_BITS) uiOld = (((uiOld & 0xE000) << 1) | (uiOld & 0x1FFF)) & 0xFFFF;
  // Only the high byte survives, so an old word of 0x0300 gives 3 in the low bits, where the mode
  // is kept.
  m_usBillboardFlags = static_cast<uint16_t>((uiOld >> 8) | UPDATE_CONTROLLERS_MASK);
}

void NiBillboardNode::SaveToStream(NiNIFStream& kStream) {
  NiNode::SaveToStream(kStream);
  // Written without a version check, in the layout that loading expects from VERSION_OWN_FLAGS on.
  kStream.WriteValue(m_usBillboardFlags);
}

bool NiBillboardNode::IsEqual(const NiObject* pkOther) const {
  // Only the mode is compared; a difference in the other flag bits does not make two nodes
  // unequal.
  return NiNode::IsEqual(pkOther) && GetMode() == static_cast<const NiBillboardNode*>(pkOther)->GetMode();
}

void NiBillboardNode::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiNode::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugEnumString("m_eMode", GetMode(), g_apcModeNames));
}

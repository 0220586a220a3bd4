#pragma once
// One reward cube of a result screen: an animated model in front of the
// camera that spins, bobs, lights up under the mouse, carries the selection
// effect once chosen, opens when it wins and hides when it loses. The
// screens drive it through its states.
#include <cstdint>
#include "engine/system/NiMatrix3.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"

class NiActorManager;
class NiAVObject;
class NiNode;
class QdRenderer;

class QdRewardBox {
 public:
  enum State : int32_t {
    STATE_IDLE = 0,
    STATE_PLACED = 1,
    STATE_PLAIN = 2,
    STATE_HIGHLIGHTED = 4,
    STATE_CHOSEN = 8,
    STATE_OPENED = 16,
    STATE_DISCARDED = 32,
  };
  static constexpr const char* kModelPath = "../Data/4_Item/9_Etc/MissionMapCube/MissionMapCube.kfm";
  static constexpr uint32_t kIdleSequence = 1000000;
  static constexpr uint32_t kOpenSequence = 1000001;

  QdRewardBox();
  ~QdRewardBox();
  QdRewardBox(const QdRewardBox&) = delete;
  QdRewardBox& operator=(const QdRewardBox&) = delete;

  void Reset();
  void Release();

  // Nothing without a world, a model, or for the state it is in.
  void SetState(int32_t iState);
  int32_t GetState() const { return m_iState; }
  // False without a model or while idle.
  bool Update(float fAccumTime, float fFrameTime);
  void Draw(QdRenderer* pkRenderer);

  // The place the cube bobs about.
  void SetPosition(const NiPoint3& kPos);
  NiPoint3 GetPosition() const;
  NiMatrix3 GetRotation() const;
  void SetCubeRotation(const NiMatrix3& kRotate);
  bool HitTest(const NiPoint3& kOrigin, const NiPoint3& kDir) const;

  void SetLanded(bool bLanded) { m_bLanded = bLanded; }
  bool GetLanded() const { return m_bLanded; }
  void SetBobAxis(float x, float y, float z) { m_kBobAxis = NiPoint3(x, y, z); }
  const NiPoint3& GetBobAxis() const { return m_kBobAxis; }
  void SetSpinAngle(float fAngle) { m_fSpinAngle = fAngle; }
  float GetSpinAngle() const { return m_fSpinAngle; }
  float GetStateTime() const { return m_fStateTime; }
  NiAVObject* GetModelRoot() const;

  // The lift along the bob axis after the seconds since the bob started:
  // the shape a 60-frame run of the per-frame step would trace, the same at
  // any frame rate.
  static float BobOffset(float fSeconds);

 private:
  NiAVObject* FindObject(const char* pcName) const;
  void AttachSelection(bool bAttach);
  void SetAnimation(uint32_t uiSequence);

  NiPointer<NiActorManager> m_spActorManager;
  NiPointer<NiNode> m_spRoot;
  int32_t m_iState = STATE_IDLE;
  NiPointer<NiAVObject> m_spSelection;
  float m_fStateTime = 0.0f;
  float m_fBobStart = 0.0f;
  float m_fSpinAngle = 0.0f;
  bool m_bLanded = false;
  NiPoint3 m_kBobAxis = NiPoint3(0.0f, 0.0f, 1.0f);
  NiPoint3 m_kBasePos = NiPoint3(0.0f, 0.0f, 0.0f);
};

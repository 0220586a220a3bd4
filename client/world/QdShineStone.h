#pragma once
// A collectible stone of a map: the local player walks into it, the map
// server answers with the item it holds, and the stone rises, hangs and
// flies into the player with a glow showing the item's picture.
#include <cstdint>
#include <vector>

#include "client/world/objects/QdIWorldObject.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/scene/NiGeometry.h"
#include "engine/system/NiPointer.h"

class QdShineStone : public QdIWorldObject {
  NiDeclareTypeRecord

 public:
  enum EState : int32_t { STATE_IDLE = 0, STATE_COLLECTED = 3 };
  enum EPhase : int32_t { PHASE_RISING = 1, PHASE_HANGING = 2, PHASE_FLYING = 3, PHASE_DONE = 4 };
  static constexpr int32_t FIRST_ICON = 78;
  static constexpr int32_t ICON_COUNT = 8;

  QdShineStone();

  static constexpr const char* MODEL_PATH = "../Data/3_World/Palettes/ShineStone/ShineStone.nif";
  static constexpr const char* GLOW_PATH = "../Data/5_Effect/4_UI/ef_shinestone_01.nif";

  // The stone model and the glow that carries the item's picture; either
  // may be missing (nothing is shown of it). The node holding the glow's
  // first particle system moves under the sparkle node, whose emitters run
  // while the stone waits; see-through parts sort in alpha group 1.
  void SetModel(NiAVObject* pkModel, NiAVObject* pkGlow);
  // Every geometry of the model, gathered when the model is set.
  const std::vector<NiPointer<NiGeometry>>& GetModelGeometry() const { return m_kModelGeometry; }
  // The physics scene of the stone model: the world builds the stone's
  // trigger volume from it.
  void SetPhysXScene(NiPhysXScene* pkScene) { m_spPhysXScene = pkScene; }
  NiPhysXScene* GetPhysXScene() const { return m_spPhysXScene; }
  // Back to idle and touchable at its home position.
  void Reset();
  // The local player walked in: asks the server for the content (single
  // mode collects at once). False without a world, when not touchable, or
  // when the touch effect cannot be shown (the stone stays touchable).
  bool Touch(QdIWorldObject* pkActor);
  // The server's answer: the pick-up animation starts.
  void Collect();
  // The picture of icon 78..85 on the glow, with its sound; other icons
  // show nothing.
  void SetIcon(int32_t iIcon);
  void SetHomePosition(const NiPoint3& kHome) { m_kHome = kHome; }
  const NiPoint3& GetHomePosition() const { return m_kHome; }
  void SetTouchable(bool bTouchable) { m_bTouchable = bTouchable; }
  bool IsTouchable() const { return m_bTouchable; }
  void SetItemNo(int32_t iItemNo) { m_iItemNo = iItemNo; }
  int32_t GetState() const { return m_iState; }
  int32_t GetPhase() const { return m_iPhase; }
  bool IsDone() const { return m_bDone; }

  // The stone model: effects attach to its nodes.
  NiAVObject* GetNIFRoot() const override { return m_spModel; }
  bool Update(float fTime, float fFrameTime) override;
  // An idle stone away from the origin that lies wholly outside the current
  // camera's view is hidden and not updated further.
  void UpdateDown(float fTime, bool bUpdateControllers) override;
  void Draw(NiRenderer*, NiCullingProcess*) override {}
  // The z-tested particles attached to the stone, each shown for its draw.
  void DrawImmediate(NiRenderer* pkRenderer, NiCamera* pkCamera, int32_t iPass) override;
  bool ProcessAction(QdAction*) override { return true; }
  // A "STONE" definition: TYPE, ID, RATE, POSX/Y/Z (ITEMBAGNO read, unused).
  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument, bool bUtf8) override;

 private:
  void Animate(float fTime, const NiPoint3& kPlayer);
  NiAVObject* FindIconGeometry();

  NiPointer<NiAVObject> m_spModel;
  std::vector<NiPointer<NiGeometry>> m_kModelGeometry;
  NiPointer<NiAVObject> m_spGlow;
  NiPointer<NiNode> m_spSparkle;
  NiPointer<NiPhysXScene> m_spPhysXScene;
  NiAVObject* m_pkIconGeometry = nullptr;
  bool m_bTouchable = true;
  int32_t m_iState = STATE_IDLE;
  int32_t m_iPhase = 0;
  bool m_bTouched = false;
  float m_fPhaseStart = 0.0f;
  int32_t m_iKind = 0;
  int32_t m_iNumber = -1;
  float m_fRate = 0.0f;
  NiPoint3 m_kHome;
  bool m_bDone = false;
  int32_t m_iItemNo = 0;
};

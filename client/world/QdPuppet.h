#pragma once
// A map object driven by its own animations and not by a game unit: doors,
// levers, scenery that triggers and world events set going. Here: playing
// a sequence and telling when it has run out.
#include <cstdint>
#include <string>
#include <vector>

#include "client/script/values/IScriptPuppet.h"
#include "client/world/objects/QdIWorldObject.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/physics/NiPhysXTransformDest.h"
#include "engine/system/NiFixedString.h"

class TiXmlElement;

class QdPuppet : public QdIWorldObject, public IScriptPuppet {
  NiDeclareTypeRecord

 public:
  static constexpr int32_t NO_SEQUENCE = -2;
  static constexpr int32_t PUPPET_KIND = 6;

  // A puppet of the id standing in the model of the animation file, at the
  // transform's scale and rotation, its actor manager at the start
  // sequence; null when the file gives no actor manager.
  static QdPuppet* CreateFromKFM(const std::string& kID, const std::string& kKfmPath, uint32_t uiStartSequence,
                                 const NiTransform& kTransform, bool bUsePhysX, bool bFixedGroup);
  bool IsUsePhysX() const { return m_bUsePhysX; }
  bool IsFixedCollisionGroup() const { return m_bFixedGroup; }

  QdPuppet() = default;
  // Lights keep the nodes they reach: the puppet leaves every world light.
  ~QdPuppet() override;

  // A copy of the same kind, its node part copied by the engine; the copy
  // loads its own model again and hangs it below itself.
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void ProcessClone(NiCloneContext& kContext) override;
  // Particles attached to a puppet stay hidden in the scene pass; these
  // draw them: the z-tested ones of the first map with the camera, the
  // others after the scene.
  void Draw(NiRenderer* pkRenderer, NiCullingProcess* pkCuller) override;
  void DrawOverlay(NiRenderer* pkRenderer, NiCamera* pkCamera, float fFrameTime) override;
  bool ProcessAction(QdAction*) override { return true; }
  // A puppet file: PUPPET holding WORLDOBJECT (the definition) and
  // POSITION (X, Y, Z); the node's siblings are read as well.
  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument, bool bUtf8) override;
  // Bodies from the physics scenes of the model file, slaved to the scene
  // and driving the puppet's nodes of their names.
  void InitPhysX(void* pkPhysXScene, int32_t iGroup) override;
  void ReleasePhysX() override;
  // The physics nodes get their own names back.
  bool BeforeCleanUp() override;
  void SetInitialTransform(const NiTransform& kTransform) { m_kInitialTransform = kTransform; }
  void SetPlacedFromDefinition(bool bFromDefinition) { m_bFromDefinition = bFromDefinition; }
  // Whether InitPhysX builds bodies, and whether they take group 15 whatever
  // the caller's group.
  void SetPhysXFlags(bool bUsePhysX, bool bFixedGroup) {
    m_bUsePhysX = bUsePhysX;
    m_bFixedGroup = bFixedGroup;
  }
  const std::vector<NiAVObject*>& GetPhysXNodes() const { return m_kPhysXNodes; }
  size_t GetPhysXDestinationCount() const { return m_kDestinations.size(); }
  // The model file read again; false without an actor manager.
  bool ReloadNif() override;
  // The script's view: a sequence by its number (negative: none), the
  // actor manager's target (-1 without one), and an action slot's sequence
  // started over with its sound, the current sequence kept.
  bool PlayAnimation(int32_t iSequenceID) override;
  int32_t GetCurAnimation() const override;
  bool TransitAction(const std::string& kName) override;
  // Set by the first update.
  virtual void OnFirstUpdate() { m_bFirstUpdateDone = true; }
  bool IsFirstUpdateDone() const { return m_bFirstUpdateDone; }

  // The first state is entered at once; later ones play their transit and,
  // when it ends, the state's own animation. What cannot be played is
  // logged: the server drives these states while the game runs.
  QdIWorldObject* SetWorldEventStateID(int32_t iState, int64_t i64Time, bool bImmediate) override;
  // Ends a transit whose animation is done, then updates the animations.
  bool Update(float fAccumTime, float fFrameTime) override;
  // The sequence of the action slot's name.
  bool PlaySlot(const std::string& kSlot);
  bool IsWaitingForTransitEnd() const { return m_bWaitTransitEnd; }

  // The sequence of the id becomes the actor manager's target after a
  // reset; false without an actor manager (logged) or such a sequence.
  bool PlayAnimation(uint32_t uiSequenceID);
  // The sequence named by an animation id.
  bool PlayAnimation(const char* pcAnimationID);
  // True without an actor manager (logged); false while the last sequence
  // played is missing, inactive or no longer the target; then true once no
  // end of that sequence is coming.
  bool IsAnimationDone() const;
  int32_t GetCurrentSequence() const { return m_iCurrentSequence; }

 private:
  void PlayStateChange(int32_t iFrom, int32_t iTo, bool bImmediate);
  const stWorldEventStateInfo* StateInfo() const;

  bool ParseElement(const TiXmlElement& kElement, bool bUtf8);
  void AddPhysXScene(NiPhysXScene& kScene, NiPhysXScene& kParent, const std::string& kModelPath, int32_t iGroup);

  NiTransform m_kInitialTransform;
  std::vector<NiAVObject*> m_kPhysXNodes;
  std::vector<NiFixedString> m_kFormerNames;
  std::vector<NiPointer<NiPhysXTransformDest>> m_kDestinations;
  std::vector<NiPointer<NiPhysXScene>> m_kPhysXScenes;
  NiPhysXScene* m_pkPhysXScene = nullptr;
  bool m_bFromDefinition = false;
  bool m_bFirstUpdateDone = false;
  int32_t m_iCurrentSequence = NO_SEQUENCE;
  bool m_bWaitTransitEnd = false;
  bool m_bUsePhysX = false;
  bool m_bFixedGroup = false;
};

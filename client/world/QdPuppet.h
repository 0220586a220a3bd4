#pragma once
// A map object driven by its own animations and not by a game unit: doors,
// levers, scenery that triggers and world events set going. Here: playing
// a sequence and telling when it has run out.
#include <cstdint>
#include <string>

#include "client/world/objects/QdIWorldObject.h"

class QdPuppet : public QdIWorldObject {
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

  // A copy of the same kind, its node part copied by the engine.
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void Draw(NiRenderer*, NiCullingProcess*) override {}
  bool ProcessAction(QdAction*) override { return true; }
  bool ParseXml(const TiXmlNode*, void*, bool) override { return true; }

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

  int32_t m_iCurrentSequence = NO_SEQUENCE;
  bool m_bWaitTransitEnd = false;
  bool m_bUsePhysX = false;
  bool m_bFixedGroup = false;
};

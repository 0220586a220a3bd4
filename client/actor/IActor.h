#pragma once
// What pilots, the pilot registry and the synchronised move ask of a
// character actor and of the actions it runs, and what the names, titles,
// balloons and marks over it read. The actor class implements it.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "engine/system/NiPoint3.h"

class NiNode;
class QdAction;

class IActor {
 public:
  virtual ~IActor() = default;

  // Queues the named action as the actor's next one.
  virtual void ReserveTransitAction(const std::string& actionID) = 0;
  // Stores or replaces a named text parameter of the actor.
  virtual void SetParam(const std::string& name, const std::string& value) = 0;
  // The moving-direction code (1 left, 2 right, 4 up, 8 down, their sums,
  // 0 none), also handed to the player unit.
  virtual void SetDirection(uint8_t directionCode) = 0;
  // The running action's number and id; 0 and empty without one.
  virtual int32_t GetActionNo() const = 0;
  virtual std::string GetActionID() const = 0;

  // The character controller's position, or the node's without one.
  virtual NiPoint3 GetPos() const = 0;
  virtual bool SetPosition(const NiPoint3& position) = 0;
  virtual void SetMovingDir(const NiPoint3& direction) = 0;
  virtual void SetMovingDelta(const NiPoint3& delta) = 0;
  // An ability of the pilot's unit; 0 without pilot or unit.
  virtual int32_t GetUnitAbil(uint16_t type) const = 0;
  virtual Kt::GUID GetPilotGuid() const = 0;
  // The local player's own actor.
  virtual bool IsMyActor() const = 0;

  // The actor has a pilot (whose unit may still be missing).
  virtual bool HasPilot() const = 0;
  // The pilot's unit's type bits (EUnitType); 0 without a unit.
  virtual uint32_t GetUnitType() const = 0;
  // The pilot's unit's name; empty without a unit.
  virtual std::wstring GetUnitName() const = 0;
  // Where the names and balloons hang: the model's "p_ef_star", or the
  // mount's "p_ef_ridename" while riding; null without pilot, unit or node.
  virtual NiNode* GetNameRootNode() const = 0;
  // Hides the actor with its shadow, name and gauge nodes.
  virtual void SetHide(bool hide) = 0;
  virtual bool IsHide() const = 0;
  // The guild-battle mark over the actor (its mark balloon made on first
  // show), and hiding it.
  virtual void ShowMarkBalloon(uint16_t mark) = 0;
  virtual void HideMarkBalloon() = 0;

  // A native action of the actor's kind; null when it has none of the name.
  virtual QdAction* CreateAction(const std::string& actionID) = 0;
  virtual bool ProcessAction(QdAction* action, bool mine) = 0;
  // Returns the queued actions to the action pool.
  virtual void ClearReservedActions() = 0;
  virtual void SetReservedAction(QdAction* action) = 0;
  // The text parameter of the index, and the point of parameters 0 to 2.
  virtual void SetActionParam(QdAction* action, int index, const std::string& value) = 0;
  virtual NiPoint3 GetActionParamPoint(const QdAction* action) const = 0;
  // Back to the action pool.
  virtual void ReleaseAction(QdAction* action) = 0;
};

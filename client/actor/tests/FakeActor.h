/*
 * Implements IActor with plain public fields: a test sets the fields the getters answer from, runs
 * the code under test, then reads what the recording methods stored. Some calls are appended to
 * lists in order, others only overwrite the last value. Nothing is simulated in between, so
 * reserving or processing an action leaves actionNo and actionID as the test set them.
 */
#pragma once
// An actor for the tests of pilots and moves: what it is asked is recorded;
// its point parameter is the float parameters 0 to 2 of the action.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/actor/IActor.h"
#include "client/world/actions/QdAction.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiPointer.h"

// Sets the point the actor reads from an action.
inline void SetActionPoint(QdAction& action, const NiPoint3& point) {
  action.SetParamFloat(0, point.x);
  action.SetParamFloat(1, point.y);
  action.SetParamFloat(2, point.z);
}

class FakeActor : public IActor {
 public:
  void ReserveTransitAction(const std::string& actionID) override { reserved.push_back(actionID); }
  void SetParam(const std::string& key, const std::string& value) override { params.push_back(key + "=" + value); }
  void SetDirection(uint8_t directionCode) override { directions.push_back(directionCode); }
  int32_t GetActionNo() const override { return actionNo; }
  std::string GetActionID() const override { return actionID; }

  NiPoint3 GetPos() const override { return position; }
  bool SetPosition(const NiPoint3& p) override {
    position = p;
    return true;
  }
  void SetMovingDir(const NiPoint3& d) override { movingDir = d; }
  void SetMovingDelta(const NiPoint3& d) override { movingDelta = d; }
  // An ability the test has not put in abils reads as 0.
  int32_t GetUnitAbil(uint16_t type) const override {
    const auto found = abils.find(type);
    return found != abils.end() ? found->second : 0;
  }
  Kt::GUID GetPilotGuid() const override { return guid; }
  bool IsMyActor() const override { return mine; }

  bool HasPilot() const override { return hasPilot; }
  uint32_t GetUnitType() const override { return unitType; }
  std::wstring GetUnitName() const override { return name; }
  NiNode* GetNameRootNode() const override { return nameRoot; }
  void SetHide(bool hide) override { hidden = hide; }
  bool IsHide() const override { return hidden; }
  void ShowMarkBalloon(uint16_t mark) override { marks.push_back(mark); }
  // Hiding shares the list with showing, so their order can be checked: showing 5 and then hiding
  // leaves {5, 0}.
  void HideMarkBalloon() override { marks.push_back(0); }

  // The fake owns the action and hands out a raw pointer, which stays valid when the vector grows
  // because the unique_ptr keeps the action itself in place. With hasNativeActions off the result
  // is null and nothing is stored.
  QdAction* CreateAction(const std::string& id) override {
    if (!hasNativeActions) return nullptr;
    actions.push_back(std::make_unique<QdAction>());
    actions.back()->SetID(id);
    return actions.back().get();
  }
  // The action is recorded even when acceptActions makes the answer false; processedAsMine keeps
  // just the latest call's flag.
  bool ProcessAction(QdAction* action, bool asMine) override {
    processed.push_back(action);
    processedAsMine = asMine;
    return acceptActions;
  }
  void ClearReservedActions() override { reservedAction = nullptr; }
  void SetReservedAction(QdAction* action) override { reservedAction = action; }
  void SetActionParam(QdAction* action, int index, const std::string& value) override {
    action->SetParam(index, value.c_str());
  }
  NiPoint3 GetActionParamPoint(const QdAction* action) const override {
    return NiPoint3(action->GetParamFloat(0), action->GetParamFloat(1), action->GetParamFloat(2));
  }
  // Records the release without freeing: an action made by CreateAction lives until the fake is
  // destroyed, so a test can still look at it afterwards.
  void ReleaseAction(QdAction* action) override { released.push_back(action); }

  std::vector<std::string> reserved;
  // "key=value" in the order set.
  std::vector<std::string> params;
  std::vector<uint8_t> directions;
  int32_t actionNo = 0;
  std::string actionID;
  NiPoint3 position;
  NiPoint3 movingDir;
  NiPoint3 movingDelta;
  std::map<uint16_t, int32_t> abils;
  Kt::GUID guid;
  bool mine = true;
  bool hasPilot = true;
  uint32_t unitType = 0;
  std::wstring name;
  NiPointer<NiNode> nameRoot;
  bool hidden = false;
  // Marks shown, 0 for each hiding.
  std::vector<uint16_t> marks;
  bool hasNativeActions = true;
  bool acceptActions = true;
  bool processedAsMine = false;
  std::vector<std::unique_ptr<QdAction>> actions;
  std::vector<QdAction*> processed;
  std::vector<QdAction*> released;
  QdAction* reservedAction = nullptr;
};

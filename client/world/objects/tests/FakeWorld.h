/*
 * Answers IWorld calls from public fields that a test fills in beforehand, and notes requests that
 * change something in other public fields for the test to read afterwards. Both state setters go
 * through Answer, which looks the target up in a map and logs the applied calls in one shared
 * list. Scene objects are really attached and detached, so a test can also inspect the node tree.
 * A target, actor or fog the test did not set up gives a not-found or false answer.
 */
#pragma once
// A world for tests: current while it lives, with a clock, a scene root and
// answers the test sets, and a record of what was asked of it.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "client/world/objects/IWorld.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiPointer.h"

class FakeWorld : public IWorld {
 public:
  struct SStateCall {
    std::string kTarget;
    int32_t iState = 0;
    int64_t iStartTime = 0;
  };

  // Remembers the world that was current and puts it back on destruction. Fakes may nest, but must
  // be destroyed in the reverse order of their creation, or a dead one becomes current again.
  FakeWorld() : m_pkPrevious(GetCurrent()) { SetCurrent(this); }
  ~FakeWorld() override { SetCurrent(m_pkPrevious); }
  FakeWorld(const FakeWorld&) = delete;
  FakeWorld& operator=(const FakeWorld&) = delete;

  void AddTalkObject(const Kt::GUID& guid) override { talkObjects.insert(guid); }
  float GetAccumTime() const override { return accumTime; }
  NiNode* GetSceneRoot() const override { return sceneRoot; }
  NiNode* GetLadderRoot() const override { return ladderRoot; }
  // The request is recorded even when the unit is not queued. The erase makes a second call for
  // the same GUID return false.
  bool RemoveUnitFromAddUnitQueue(const Kt::GUID& guid) override {
    removedFromQueue.push_back(guid);
    return queuedUnits.erase(guid) != 0;
  }
  EStateTarget SetPuppetWorldEventState(const std::string& name, int32_t state, int64_t startTime) override {
    return Answer(puppets, name, state, startTime);
  }
  // Ridables are keyed by the GUID's text, so a test must fill the map with MBText(guid); the same
  // text becomes kTarget in the recorded call.
  EStateTarget SetRidableWorldEventState(const Kt::GUID& guid, int32_t state, int64_t startTime) override {
    return Answer(ridables, MBText(guid), state, startTime);
  }
  bool SetActorHidden(const Kt::GUID& guid, bool hidden) override {
    // Checked first because the operator[] below would otherwise add the unknown actor.
    if (actors.count(guid) == 0) return false;
    actors[guid] = hidden;
    return true;
  }

  NiCamera* GetCamera() const override { return camera; }
  bool GetFogDistance(float& distance) const override {
    if (!hasFog) return false;
    // Written only with fog, so the caller's value stays as it was when the answer is false.
    distance = fogDistance;
    return true;
  }
  int32_t GetAttr() const override { return attr; }
  uint32_t GetMapFlags() const override { return mapFlags; }
  bool IsSpotLightOn() const override { return spotLight; }
  void SetSpotLight(bool on) override {
    spotLight = on;
    spotLightSwitches.push_back(on);
  }

  void AttachToObjectGroup(NiAVObject* object, int32_t group) override {
    if (sceneRoot == nullptr) return;
    // Groups are made up to the one asked for: the first object for group 2 creates nodes 0, 1 and
    // 2. The group must not be negative, since the cast would turn it into a huge count.
    while (groups.size() <= static_cast<size_t>(group)) {
      groups.push_back(new NiNode);
      sceneRoot->AttachChild(groups.back());
    }
    groups[group]->AttachChild(object);
  }
  bool FadeOutObject(NiAVObject* object, float seconds) override {
    // Recorded before the detach, because the entry's smart pointer keeps the object alive once
    // its parent lets go of it.
    fadedOut.push_back({object, seconds});
    if (object->GetParent() != nullptr) object->GetParent()->DetachChild(object);
    return true;
  }

  static std::string MBText(const Kt::GUID& guid) {
    const std::wstring wide = guid.str();
    // Narrows character by character, which is enough for the plain ASCII of GUID text.
    return std::string(wide.begin(), wide.end());
  }

  float accumTime = 0.0f;
  NiPointer<NiNode> sceneRoot;
  // A node below the scene root, which keeps it.
  NiNode* ladderRoot = nullptr;
  std::set<Kt::GUID> queuedUnits;
  std::vector<Kt::GUID> removedFromQueue;
  std::set<Kt::GUID> talkObjects;
  // Named or GUID-text targets and how they answer a state.
  std::map<std::string, EStateTarget> puppets;
  std::map<std::string, EStateTarget> ridables;
  std::vector<SStateCall> stateCalls;
  // Actors by pilot GUID, with their hidden flags.
  std::map<Kt::GUID, bool> actors;
  NiPointer<NiCamera> camera;
  bool hasFog = false;
  float fogDistance = 0.0f;
  uint32_t attr = 0;
  uint32_t mapFlags = 0;
  bool spotLight = false;
  std::vector<bool> spotLightSwitches;
  // The object groups made as objects are placed below them.
  std::vector<NiPointer<NiNode>> groups;
  std::vector<std::pair<NiPointer<NiAVObject>, float>> fadedOut;

 private:
  EStateTarget Answer(const std::map<std::string, EStateTarget>& targets, const std::string& name, int32_t state,
                      int64_t startTime) {
    const auto found = targets.find(name);
    if (found == targets.end()) return EStateTarget::NotFound;
    // Only applied states are logged; any other configured answer is returned without a trace in
    // stateCalls.
    if (found->second == EStateTarget::Applied) stateCalls.push_back({name, state, startTime});
    return found->second;
  }

  IWorld* m_pkPrevious;
};

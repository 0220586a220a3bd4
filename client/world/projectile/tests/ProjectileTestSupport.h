#pragma once
// The surroundings of the projectile tests: a world whose rays answer from a
// script of hits and whose range searches can be switched off (so only the
// swept bar finds a unit), the pilot registry with a caster, the skills of
// the hub, a script state, and scenes made by the test in place of scene
// files.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "client/world/actions/tests/ActionScripts.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "client/world/projectile/IProjectileWorld.h"
#include "client/world/projectile/ProjectileSeams.h"
#include "client/world/projectile/ProjectileStartUp.h"
#include "client/world/projectile/QdProjectile.h"
#include "client/world/projectile/QdProjectileMan.h"
#include "engine/scene/NiNode.h"

class ProjectileRayWorld : public FakeActionWorld, public IProjectileWorld {
 public:
  struct SRay {
    NiPoint3 kStart;
    NiPoint3 kDirection;
    float fLength;
    int32_t iKinds;
  };

  // Each ray takes the next scripted answer; without one it misses.
  NiPoint3 ThrowRay(const NiPoint3& start, const NiPoint3& direction, float length, int32_t kinds,
                    int32_t) override {
    rayLog.push_back({start, direction, length, kinds});
    if (answers.empty()) return NiPoint3(-1.0f, -1.0f, -1.0f);
    const NiPoint3 answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void RayCheckObjectRange(QdSortedObjectList& candidates, int32_t actionNo, const NiPoint3& start,
                           uint32_t groups, float range, int32_t kinds, bool unique, IActionActor* caster) override {
    rangeCenters.push_back(start);
    if (rangeFinds) {
      FakeActionWorld::RayCheckObjectRange(candidates, actionNo, start, groups, range, kinds, unique, caster);
    }
  }
  void RayCheckObjectBar(QdSortedObjectList& candidates, int32_t actionNo, const NiPoint3& start,
                         const NiPoint3& direction, uint32_t groups, float width, float length, int32_t kinds,
                         bool unique, IActionActor* caster) override {
    bars.push_back({start, direction, length, width});
    FakeActionWorld::RayCheckObjectBar(candidates, actionNo, start, direction, groups, width, length, kinds, unique,
                                       caster);
  }

  void AttachToRoot(int32_t rootIndex, NiAVObject* object, bool) override {
    attachedRoots.push_back(rootIndex);
    root->AttachChild(object);
  }
  int32_t GetMissionLevel() const override { return missionLevel; }
  void ApplyExtraShaderMap(NiAVObject*) override {}

  struct SBar {
    NiPoint3 kStart;
    NiPoint3 kDirection;
    float fLength;
    float fWidth;
  };
  std::deque<NiPoint3> answers;
  std::vector<SRay> rayLog;
  bool rangeFinds = true;
  std::vector<NiPoint3> rangeCenters;
  std::vector<SBar> bars;
  std::vector<int32_t> attachedRoots;
  NiPointer<NiNode> root = new NiNode;
  int32_t missionLevel = 0;
};

// A scene in place of a scene file: a root named "Scene Root" with the
// named child nodes.
inline NiNode* MakeProjectileScene(const std::vector<std::string>& children = {}) {
  NiNode* scene = new NiNode;
  scene->SetName("Scene Root");
  for (const std::string& name : children) {
    NiNode* child = new NiNode;
    child->SetName(name.c_str());
    scene->AttachChild(child);
  }
  scene->Update(0.0f);
  return scene;
}

inline bool IsFiniteProjectilePoint(const NiPoint3& point) {
  return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

class ProjectileTest : public ::testing::Test {
 protected:
  ProjectileTest() {
    ProjectileSeams::Get().getNif = [this](const std::string& path) {
      loadedPaths.push_back(path);
      return path == "missing.nif" ? nullptr : MakeProjectileScene(sceneChildren);
    };
    registry.Add(caster);
    registry.Add(player);
    registry.player = &player.pilot;
    g_kProjectileMan.Init();
  }
  ~ProjectileTest() override {
    g_kProjectileMan.Clear();
    ProjectileSeams::Get() = ProjectileSeams();
    ActionSeams::Get() = ActionSeams();
    QdActionPool::Instance().Destroy();
  }

  // A definition document under the id; the body goes inside PROJECTILE.
  void AddDefinition(const std::string& id, const std::string& body, const std::string& attributes = "") {
    services.AddDocument(id, "<PROJECTILE ID=\"" + id + "\" " + attributes + "><NIF_PATH>" + id +
                                 ".nif</NIF_PATH>" + body + "</PROJECTILE>");
  }
  // A parsed definition from the text of its document.
  NiPointer<QdProjectile> Parse(const std::string& text) {
    services.AddDocument("parsed", text);
    NiPointer<QdProjectile> definition = new QdProjectile;
    parsed = definition->ParseXml(client::XmlDocumentById("parsed")->FirstChild());
    return definition;
  }
  // A flying clone of the caster's, made without an action.
  NiPointer<QdProjectile> Flying(const std::string& body, int32_t actionNo = 0, const std::string& attributes = "") {
    AddDefinition("p_test", body, attributes);
    NiPointer<QdProjectile> projectile = g_kProjectileMan.CreateNewProjectile("p_test", nullptr, caster.Guid());
    EXPECT_NE(projectile, nullptr);
    if (projectile == nullptr) return projectile;
    projectile->SetParentActionInfo(actionNo, 7, 0);
    projectile->SetParentPilotGuid(caster.Guid());
    return projectile;
  }
  // Advances the world clock to the time and runs one frame of the manager.
  void Frame(float time) {
    const float frameTime = time - world.accumTime;
    world.accumTime = time;
    g_kProjectileMan.Update(time, frameTime);
  }

  ClientServicesRecorder services;
  ActionSkillTable skills;
  ProjectileRayWorld world;
  FakePilotRegistry registry;
  ActionTestCharacter caster{UT_MONSTER, L"Caster"};
  ActionTestCharacter player{UT_PLAYER, L"Player"};
  std::vector<std::string> sceneChildren;
  std::vector<std::string> loadedPaths;
  bool parsed = false;
};

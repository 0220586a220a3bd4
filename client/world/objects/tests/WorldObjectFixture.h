/*
 * Supplies the shared setting for the world object tests. Its constructor stops the deletion
 * worker and points the global seams at the fixture's own members, and its destructor undoes both.
 * Tests steer the hooks by changing those members, such as an effect's flags or the player's
 * position, and the next call through a seam sees the change.
 */
#pragma once
// A loaded world, hooks that treat chosen objects as effects (with their
// finished and depth-test flags) and models made on the spot: a root "Root"
// with a bone "Bone0", animated by an actor manager of its own.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "client/app/QdClientWorkerThread.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "engine/animation/NiActorManager.h"
#include "engine/animation/NiKFMTool.h"

class TestWorldObject : public QdIWorldObject {
 public:
  void Draw(NiRenderer*, NiCullingProcess*) override {}
  bool ProcessAction(QdAction*) override { return false; }
  bool ParseXml(const TiXmlNode*, void*, bool) override { return true; }
  // Writes "+" for a call before the change and "-" for one after it, so a complete change reads
  // "+-".
  void OnModelChanging(bool bBefore) override { modelChanges += bBefore ? "+" : "-"; }
  std::string modelChanges;
};

// An actor manager that knows the KFM file it stands for.
class NamedActorManager : public NiActorManager {
 public:
  NamedActorManager(NiKFMTool* tool, const std::string& path) : NiActorManager(tool, false) {
    m_kKFMFilename = path.c_str();
  }
};

class WorldObjectFixture : public ::testing::Test {
 protected:
  struct SEffectFlags {
    bool bFinished = false;
    bool bZTest = false;
  };

  WorldObjectFixture() {
    // No worker runs here: deferred deletions let go at once.
    m_bWasStopped = Deleter().IsStopped();
    Deleter().SetStop(true);
    world.sceneRoot = new NiNode;
    WorldObjectSeams& seams = worldobject::Seams();
    seams.isEffect = [this](NiAVObject* object) { return effects.count(object) != 0; };
    seams.isEffectFinished = [this](NiAVObject* object) { return effects[object].bFinished; };
    seams.isEffectZTest = [this](NiAVObject* object) { return effects[object].bZTest; };
    seams.makeEffect = [this](const std::string& id, const EffectOptions& options) -> NiPointer<NiAVObject> {
      const float scale = options.fScale;
      NiPointer<NiNode> effect = new NiNode;
      effect->SetName(id.c_str());
      effect->SetScale(scale);
      // The bare index inserts default flags. Being a key in this map is what makes isEffect
      // answer true.
      effects[effect];
      return NiPointer<NiAVObject>(effect);
    };
    seams.loadActorManager = [](const std::string& path) -> NiPointer<NiActorManager> {
      // This one path stands for a model that cannot be loaded; any other path yields a new model.
      return path == "missing.kfm" ? nullptr : MakeModel(path);
    };
    seams.playerPosition = [this](NiPoint3& position) {
      // The position is written even when there is no player; the return value tells the caller
      // whether to use it.
      position = playerPosition;
      return hasPlayer;
    };
  }
  ~WorldObjectFixture() override {
    // Runs before the members are destroyed, so no seam is left pointing at a dead map or flag.
    worldobject::Seams() = WorldObjectSeams();
    Deleter().SetStop(m_bWasStopped);
  }

  static QdClientWorkerThread& Deleter() { return QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY); }

  // Static, so that the loading seam can call it without capturing the fixture. The node and the
  // tool both use the name "Root", and the bone sits 10 above it along z.
  static NiPointer<NiActorManager> MakeModel(const std::string& path = "model.kfm") {
    NiPointer<NiNode> root = new NiNode;
    root->SetName("Root");
    NiPointer<NiNode> bone = new NiNode;
    bone->SetName("Bone0");
    bone->SetTranslate(NiPoint3(0.0f, 0.0f, 10.0f));
    root->AttachChild(bone);
    NiPointer<NiKFMTool> tool = new NiKFMTool;
    tool->SetModelRoot(NiFixedString("Root"));
    NiPointer<NiActorManager> manager = new NamedActorManager(tool, path);
    // EXPECT is used because ASSERT returns without a value and would not compile in a function
    // that returns one.
    EXPECT_TRUE(manager->ChangeNIFRoot(root));
    return manager;
  }

  // An object with a model from its definition.
  NiPointer<TestWorldObject> MakeObject() {
    // The definition is given to the object before the model is set on it. Once this returns, the
    // object's event callback is registered with the manager, which the event tests rely on.
    NiPointer<TestWorldObject> object = new TestWorldObject;
    auto* base = new QdIWorldObjectBase;
    object->SetWorldObjectBase(base);
    EXPECT_TRUE(base->SetActorManager(MakeModel(), object, 1.0f, false, NiQuaternion(1, 0, 0, 0)));
    return object;
  }

  NiPointer<NiAVObject> Effect(bool zTest = false) {
    NiPointer<NiAVObject> effect = worldobject::Seams().makeEffect("fx", EffectOptions::Scaled(1.0f));
    // makeEffect has already registered the node, so this only changes its flag.
    effects[effect].bZTest = zTest;
    return effect;
  }

  ClientServicesRecorder services;
  FakeWorld world;
  std::map<NiAVObject*, SEffectFlags> effects;
  NiPoint3 playerPosition;
  bool hasPlayer = true;

 private:
  bool m_bWasStopped = false;
};

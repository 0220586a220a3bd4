/*
 * Checks how an actor takes on another form and returns to its own. The fixture's loader hands out
 * a new model for each request, counts requests by path and hangs a marked node on the model, so a
 * test can tell which model is in use. The form "wolf" is found through the document service, and
 * its definition also attaches one effect. The tests follow the current model, its visibility, the
 * attached effect and the node for the names through transformation and restoring, including forms
 * that are not found or cannot be loaded.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <map>
#include <string>

#include "base/files/XmlText.h"
#include "base/memory/TSingleton.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/world/objects/ClientServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorManager.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/actor/tests/ActorManagerFiles.h"
#include "client/world/objects/QdIWorldObjectBase.h"
#include "engine/animation/NiActorManager.h"
#include "engine/scene/NiNode.h"
#include "testing/ServiceRegionScope.h"

namespace {

constexpr const char* kOwnForm = "<ACTOR><WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH></WORLDOBJECT></ACTOR>";
// The root differs from the one above because this text is read by a world object base directly,
// while the actor reads the text with the ACTOR element.
constexpr const char* kOtherForm = "<WORLDOBJECT><KFMPATH>other.kfm</KFMPATH></WORLDOBJECT>";

class ActorTransformationTest : public ActorTest {
 protected:
  ActorTransformationTest() {
    worldobject::Seams().loadActorManager = [this](const std::string& path) {
      ++loads[path];
      // The same model file stands behind every path; the forms differ by their manager object and
      // by the node added below.
      NiPointer<NiActorManager> manager(QdActorManager::Create(files.KFMPath().c_str(), false, true));
      // Each model carries its own node for the names over the head.
      auto* root = manager != nullptr ? NiDynamicCast<NiNode>(manager->GetNIFRoot()) : nullptr;
      if (root != nullptr) {
        NiNode* star = new NiNode;
        star->SetName("p_ef_star");
        root->AttachChild(star);
        // A plain pointer: the node belongs to the model's root and lasts as long as that does. A
        // later load of the same path replaces the entry.
        stars[path] = star;
      }
      return manager;
    };
    TiXmlDocument document;
    EXPECT_TRUE(Kt::ParseXmlText(kOwnForm, document));
    EXPECT_TRUE(actor->ParseXml(document.RootElement(), nullptr));
    worldobject::Seams().makeEffect = [](const std::string&, const EffectOptions&) -> NiPointer<NiAVObject> { return new NiNode; };
    EXPECT_TRUE(Kt::ParseXmlText("<ACTOR><WORLDOBJECT><KFMPATH>wolf.kfm</KFMPATH>"
                                 "<ATTACH SLOT='7' EFFECT='ef_fur' TO='Bone0'/></WORLDOBJECT></ACTOR>",
                                 wolf));
    Kt::TSingleton<ClientServices>::Instance().xmlDocumentById = [this](const std::string& id) {
      return id == "wolf" ? &wolf : nullptr;
    };
  }
  ~ActorTransformationTest() override {
    // The service is a singleton that outlives the fixture, and the hook refers to the fixture or
    // to a test's locals. It has to be cleared before they are gone.
    Kt::TSingleton<ClientServices>::Instance().xmlDocumentById = nullptr;
    QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY).ClearAllWorks(true);
  }

  ActorManagerFiles files;
  NiPointer<QdActor> actor = new QdActor;
  std::map<std::string, int> loads;
  std::map<std::string, NiNode*> stars;
  TiXmlDocument wolf;
};

}  // namespace

TEST_F(ActorTransformationTest, AFormParsedAsSubRecordBecomesTheCurrentFormAndLeavesTheOwnOneAlone) {
  QdIWorldObjectBase* own = actor->GetWorldObjectBase();
  ASSERT_NE(own, nullptr);
  NiActorManager* ownManager = own->GetMainActorManager();
  TiXmlDocument document;
  ASSERT_TRUE(Kt::ParseXmlText(kOtherForm, document));
  auto* form = new QdIWorldObjectBase;
  ASSERT_TRUE(form->ParseXml(document.RootElement(), actor, true));
  // The new form hangs beneath the own one. The actor's base stays as it was, while its lookups of
  // the manager and the root node go to the form until it is cleared.
  EXPECT_EQ(actor->GetWorldObjectBase(), own);
  EXPECT_EQ(own->GetSubBase(), form);
  EXPECT_EQ(own->GetMainActorManager(), ownManager);
  EXPECT_EQ(own->GetSubActorManager(), nullptr);
  ASSERT_NE(form->GetMainActorManager(), nullptr);
  EXPECT_EQ(actor->GetActorManager(), form->GetMainActorManager());
  EXPECT_EQ(actor->GetNIFRoot(), form->GetMainActorManager()->GetNIFRoot());
  actor->ClearSubWorldObjectBase();
  EXPECT_EQ(actor->GetActorManager(), ownManager);
}

TEST_F(ActorTransformationTest, ATransformationTakesTheOtherFormUntilRestored) {
  NiActorManager* own = actor->GetActorManager();
  // No document is found under this name, so the actor must stay in its own form and remember no
  // name.
  actor->Transformation("no_such_form", "", 500);
  EXPECT_FALSE(actor->IsTransformed());
  EXPECT_EQ(actor->GetTransformationXml(), "");
  actor->Transformation("wolf", "", 500);
  ASSERT_TRUE(actor->IsTransformed());
  EXPECT_EQ(actor->GetTransformationXml(), "wolf");
  EXPECT_EQ(loads["wolf.kfm"], 1);
  NiActorManager* wolfManager = actor->GetActorManager();
  ASSERT_NE(wolfManager, own);
  // The own model is hidden and not thrown away, which is why restoring can bring back the very
  // same manager.
  EXPECT_TRUE(own->GetNIFRoot()->GetAppCulled());
  EXPECT_FALSE(wolfManager->GetNIFRoot()->GetAppCulled());
  // Slot 7 comes from the ATTACH element in the wolf's definition.
  EXPECT_EQ(actor->GetAttachedObjects().count(7), 1u);
  // The new effect number makes no difference; the load count still being 1 shows that the call
  // stopped early.
  actor->Transformation("wolf", "", 600);  // already transformed: nothing
  EXPECT_EQ(loads["wolf.kfm"], 1);

  actor->RestoreTransformation("");
  EXPECT_FALSE(actor->IsTransformed());
  EXPECT_EQ(actor->GetTransformationXml(), "");
  EXPECT_EQ(actor->GetActorManager(), own);
  EXPECT_FALSE(own->GetNIFRoot()->GetAppCulled());
  EXPECT_EQ(actor->GetWorldObjectBase()->GetSubBase(), nullptr);
}

// A form that is found but cannot be read leaves the actor as it stood:
// its own model shown and current, its names on it.
TEST_F(ActorTransformationTest, AFormThatCannotBeReadLeavesTheOwnModelInPlace) {
  ActorCharacter character(UT_PLAYER, actor);
  TiXmlDocument broken;
  ASSERT_TRUE(Kt::ParseXmlText("<ACTOR><WORLDOBJECT><KFMPATH>missing.kfm</KFMPATH></WORLDOBJECT></ACTOR>", broken));
  Kt::TSingleton<ClientServices>::Instance().xmlDocumentById = [&broken](const std::string& id) {
    return id == "broken" ? &broken : nullptr;
  };
  // The fixture's loader is copied before the hook is replaced. Going through the hook inside the
  // new function would make it call itself without end.
  const auto load = worldobject::Seams().loadActorManager;
  worldobject::Seams().loadActorManager = [load](const std::string& path) {
    return path == "missing.kfm" ? NiPointer<NiActorManager>() : load(path);
  };
  NiActorManager* own = actor->GetActorManager();
  own->GetNIFRoot()->SetAppCulled(false);  // shown, as once loaded
  actor->Transformation("broken", "", 500);
  EXPECT_FALSE(actor->IsTransformed());
  EXPECT_EQ(actor->GetActorManager(), own);
  EXPECT_FALSE(own->GetNIFRoot()->GetAppCulled());
  EXPECT_EQ(actor->GetWorldObjectBase()->GetSubBase(), nullptr);
  // The names must hang on the own model's node, not on one from the failed attempt.
  EXPECT_EQ(actor->GetNameRootNode(), stars["actor.kfm"]);
}

TEST_F(ActorTransformationTest, TheFormsParticlesLeaveWithTheirEffect) {
  actor->Transformation("wolf", "", 500);
  ASSERT_EQ(actor->GetAttachedObjects().count(7), 1u);
  // The particles belong to the effect number given with the transformation, 500. Another number
  // removes nothing, and once they are gone the right one reports false as well.
  EXPECT_FALSE(actor->RemoveTransformParticles(600));
  EXPECT_TRUE(actor->RemoveTransformParticles(500));
  EXPECT_EQ(actor->GetAttachedObjects().count(7), 0u);
  EXPECT_FALSE(actor->RemoveTransformParticles(500));
}

TEST_F(ActorTransformationTest, TheNamesFollowTheModelShownAndTheNewModelTakesTheGlowSwitch) {
  ActorCharacter character(UT_PLAYER, actor);
  std::vector<bool> glows;
  ActorServices::Get().setGlowMap = [&glows](NiAVObject*, bool on) { glows.push_back(on); };
  ASSERT_EQ(actor->GetNameRootNode(), stars["actor.kfm"]);
  actor->Transformation("wolf", "", 500);
  ASSERT_TRUE(actor->IsTransformed());
  EXPECT_EQ(actor->GetNameRootNode(), stars["wolf.kfm"]);
  // Exactly one call is expected, made for the new model with the glow off.
  EXPECT_EQ(glows, std::vector<bool>{false});
  actor->RestoreTransformation("");
  EXPECT_EQ(actor->GetNameRootNode(), stars["actor.kfm"]);
}

// In two service regions one transformation shows its two props at their
// natural size, whether or not its form could be read; elsewhere and for
// other effects they keep theirs.
TEST_F(ActorTransformationTest, OneTransformationsPropsTakeTheirNaturalSizeInTwoRegions) {
  // Regions and effect numbers vary one at a time around the first case. The broken form still
  // gives 1.0 because its document is found, while "no_such_form" has no document and leaves the
  // props at 0.5.
  const struct {
    const char* pcRegion;
    const char* pcForm;
    int32_t iEffect;
    float fScale;
  } kCases[] = {
      {"VIETNAM", "wolf", 170001101, 1.0f},   {"DEVELOP", "wolf", 170001101, 1.0f},
      {"DEVELOP", "broken", 170001101, 1.0f}, {"KOREA", "wolf", 170001101, 0.5f},
      {"VIETNAM", "wolf", 170001102, 0.5f},   {"VIETNAM", "no_such_form", 170001101, 0.5f},
  };
  TiXmlDocument broken;
  ASSERT_TRUE(Kt::ParseXmlText("<ACTOR><WORLDOBJECT><KFMPATH>missing.kfm</KFMPATH></WORLDOBJECT></ACTOR>", broken));
  const auto load = worldobject::Seams().loadActorManager;
  worldobject::Seams().loadActorManager = [load](const std::string& path) {
    return path == "missing.kfm" ? NiPointer<NiActorManager>() : load(path);
  };
  Kt::TSingleton<ClientServices>::Instance().xmlDocumentById = [this, &broken](const std::string& id) {
    return id == "wolf" ? &wolf : id == "broken" ? &broken : nullptr;
  };
  for (const auto& kCase : kCases) {
    // Declared inside the loop, so the region is chosen before this case's actor transforms.
    const vtest::ServiceRegionScope region(kCase.pcRegion);
    // A new actor for each case keeps the scales and the form of the previous case out of this
    // one.
    NiPointer<QdActor> shaped = new QdActor;
    TiXmlDocument document;
    ASSERT_TRUE(Kt::ParseXmlText(kOwnForm, document));
    ASSERT_TRUE(shaped->ParseXml(document.RootElement(), nullptr));
    NiNode* props[2] = {new NiNode, new NiNode};
    props[0]->SetName("Bip01 Prop1");
    props[1]->SetName("Bip01 Prop2");
    for (NiNode* prop : props) {
      // Starting from half size makes the change to the natural size of 1.0 visible.
      prop->SetScale(0.5f);
      shaped->AttachChild(prop);
    }
    shaped->Transformation(kCase.pcForm, "", kCase.iEffect);
    // Measured while the transformation is still in place, before it is restored.
    for (NiNode* prop : props) EXPECT_FLOAT_EQ(prop->GetScale(), kCase.fScale) << kCase.pcRegion << " " << kCase.pcForm;
    shaped->RestoreTransformation("");
  }
}

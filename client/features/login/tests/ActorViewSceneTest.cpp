// The previews' scene of the running client: views are UI models of the
// model container, figures the copies a model makes of live actors.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/PilotSeams.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorPet.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/login/QdActorViewScene.h"
#include "client/features/login/QdMyActorViewMgr.h"
#include "client/ui/QdOverlayServices.h"
#include "client/ui/QdUIModel.h"
#include "client/ui/QdUIModelContainer.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiNode.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "xui/widgets/CXUI_Form.h"

namespace {

// The process-wide registry. Both the overlay and the fixture go through it, so an actor
// registered by Place is found by GUID from either side.
QdPilotMan& Pilots() { return Kt::TSingleton<QdPilotMan>::Instance(); }

// The overlay's copies are new registered actors of the source's kind;
// the registry is where the models find their actors again.
class CopyingOverlay : public QdOverlayServices {
 public:
  // Set by the fixture, because making an actor needs its Place method. It must be set before a
  // view takes a figure: calling an empty std::function throws.
  std::function<QdActor*(bool)> makeCopy;
  IActor* FindActor(const Kt::GUID& guid) override { return dynamic_cast<QdActor*>(Pilots().FindActor(guid)); }
  // The source is ignored and only the pet flag counts. The "copy" is a fresh actor with its own
  // GUID and class code 0, so tests can tell it from its source but can't expect the source's
  // values on it.
  IActor* CopyActorForView(IActor&, bool pet) override { return makeCopy(pet); }
};

// Runs the view manager against the real scene and model container. Both are singletons, as are
// the registry and the seams, so whatever the constructor installs the destructor has to take
// back.
class ActorViewSceneTest : public ::testing::Test {
 protected:
  ActorViewSceneTest() {
    // The form's size becomes the size of the models created on it; the first test reads 64 by 48
    // back from the model.
    form.VSetSize(POINT2(64, 48), false);
    SetOverlayServices(&overlay);
    overlay.makeCopy = [this](bool pet) { return Place(pet, 0); };
    // Releasing a world object does nothing during a test; the actors live through the counted
    // pointers in the actors list instead.
    Kt::TSingleton<PilotSeams>::Instance().releaseWorldObject = [](QdIWorldObject*) {};
    views.SetScene(&QdActorViewScene::Instance());
  }
  // The order matters. The scene and the models go first, while actors and pilots still exist.
  // Then each actor drops its pilot before the registry clears them, because the actors outlive
  // this body: members are destroyed only after it ends. The overlay is a member too, so the
  // global pointer to it is reset here.
  ~ActorViewSceneTest() override {
    views.SetScene(nullptr);
    QdUIModelContainer::Instance().Clear();
    for (auto& actor : actors) actor->SetPilot(nullptr);
    Pilots().ClearAllPilots();
    Kt::TSingleton<PilotSeams>::Instance() = PilotSeams();
    QdOverlayServices* defaults = nullptr;
    SetOverlayServices(defaults);
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
  }

  // A registered actor (a pet actor for a pet) whose model is a bare root.
  QdActor* Place(bool pet, int32_t classCode) {
    // Unit, registry entry and actor share this one GUID, which is why GuidOf(actor) is enough to
    // find any of them.
    const Kt::GUID guid = Kt::GUID::Create();
    NiPointer<QdActor> actor = pet ? new QdActorPet : new QdActor;
    auto* pilot = new QdPilot;
    pilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(pet ? UT_PET : UT_PLAYER, guid));
    pilot->SetWorldObject(actor);
    actor->SetPilot(pilot);
    // The class code is read from the pilot as ability 4009, so a test picks a class by passing,
    // say, 51.
    pilot->SetAbil(4009, classCode);
    // The flag is raised for the insertion alone and put back at once. EXPECT is needed here:
    // ASSERT works only in functions returning void, and it would leave before the flag is reset.
    g_iUseAddUnitThread = 1;
    EXPECT_TRUE(Pilots().InsertPilot(guid, pilot));
    g_iUseAddUnitThread = 0;
    actors.push_back(actor);
    return actor;
  }
  static Kt::GUID GuidOf(QdActor* actor) { return actor->GetPilotGuid(); }
  static QdUIModel* Model(const std::string& name) {
    return QdUIModelContainer::Instance().FindUIModel(QdMyActorViewMgr::ModelName(name));
  }

  // Members are destroyed in reverse order, so the renderer, declared first, outlives the form,
  // the views and the actors.
  vtest::ClientRenderer renderer{128, 96, false};
  XUI::CXUI_Form form;
  CopyingOverlay overlay;
  QdMyActorViewMgr views;
  std::vector<NiPointer<QdActor>> actors;
};

TEST_F(ActorViewSceneTest, ACharacterViewHoldsACopyFramedByTheViewsZoomLimits) {
  ASSERT_TRUE(views.InitView(&form, "CHAROTHERINFO", false));
  QdUIModel* model = Model("CHAROTHERINFO");
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->Size().x, 64);
  EXPECT_EQ(model->Size().y, 48);

  // Two separate refusals: a GUID that no actor has, then a registered actor with a view name that
  // was never initialised.
  EXPECT_FALSE(views.UpdateActorView("CHAROTHERINFO", Kt::GUID::Create())) << "no such actor";
  EXPECT_FALSE(views.UpdateActorView("NOVIEW", GuidOf(Place(false, 0)))) << "no such model";
  QdActor* source = Place(false, 51);
  ASSERT_TRUE(views.UpdateActorView("CHAROTHERINFO", GuidOf(source)));
  QdActor* copy = QdActorViewScene::Copy(QdMyActorViewMgr::ModelName("CHAROTHERINFO"), false);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, source) << "the view holds its own copy";
  // The figure starts at the upper zoom limit, so a view opens at 1.0 and can only be taken down,
  // to 0.2 at the lowest.
  EXPECT_FLOAT_EQ(model->ZoomMin(), 0.2f);
  EXPECT_FLOAT_EQ(model->ZoomMax(), 1.0f);
  EXPECT_FLOAT_EQ(model->OrthoZoom(), 1.0f);
  EXPECT_FALSE(views.UpdateActorView("CHAROTHERINFO", GuidOf(source))) << "one figure a view";

  // 5.0 lies above the maximum and ends at 1.0; 0.5 lies between 0.2 and 1.0 and is kept as given.
  views.UpdateOrthoZoom("CHAROTHERINFO", 5.0f, 0, 0);
  EXPECT_FLOAT_EQ(model->OrthoZoom(), 1.0f) << "clamped to the limits";
  views.UpdateOrthoZoom("CHAROTHERINFO", 0.5f, 0, 0);
  EXPECT_FLOAT_EQ(model->OrthoZoom(), 0.5f);

  // Held by value, so it keeps the old direction while the copy makes a quarter turn (1.5707964
  // radians).
  const NiPoint3 before = copy->GetLookingDir();
  EXPECT_TRUE(views.Rotate("CHAROTHERINFO", 1.5707964f));
  EXPECT_FALSE(copy->GetLookingDir() == before) << "the copy turned";

  // Deleting removes the figure but not the model. That is why InitView then returns false
  // although the view is usable: it reports that no new model was made.
  EXPECT_TRUE(views.DeleteActor("CHAROTHERINFO"));
  EXPECT_EQ(QdActorViewScene::Copy(QdMyActorViewMgr::ModelName("CHAROTHERINFO"), false), nullptr);
  EXPECT_FALSE(views.Rotate("CHAROTHERINFO", 1.0f));
  EXPECT_FALSE(views.InitView(&form, "CHAROTHERINFO", false)) << "the model stays for the next opening";
  EXPECT_EQ(Model("CHAROTHERINFO"), model);
  EXPECT_TRUE(views.UpdateActorView("CHAROTHERINFO", GuidOf(source))) << "and takes a figure again";
}

TEST_F(ActorViewSceneTest, APetViewTakesOnlyAPetAndItsColourFollowsThePet) {
  ASSERT_TRUE(views.InitView(&form, "PetActor", false));
  QdActor* character = Place(false, 0);
  EXPECT_FALSE(views.UpdatePetView("PetActor", GuidOf(character))) << "no pet";
  QdActor* pet = Place(true, 0);
  ASSERT_TRUE(views.UpdatePetView("PetActor", GuidOf(pet)));
  const std::string model = QdMyActorViewMgr::ModelName("PetActor");
  // The second argument chooses between the pet and the character figure of a model. A pet view
  // answers only to true; the same model asked for a character gives null.
  auto* copy = dynamic_cast<QdActorPet*>(QdActorViewScene::Copy(model, true));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(QdActorViewScene::Copy(model, false), nullptr);
  EXPECT_FLOAT_EQ(Model("PetActor")->ZoomMin(), 0.2f);

  // The colour changes on the source after the copy was made, so the 7 reaches the copy through
  // the sync call.
  pet->GetQdPilot()->SetAbil(QdActorPet::kAbilColor, 7);
  QdActorViewScene::Instance().SyncPetColour(model, GuidOf(pet));
  EXPECT_EQ(copy->GetQdPilot()->GetAbil(QdActorPet::kAbilColor), 7);
  QdActorViewScene::Instance().SyncPetColour(model, Kt::GUID::Create());
  EXPECT_EQ(copy->GetQdPilot()->GetAbil(QdActorPet::kAbilColor), 7) << "no such pet: nothing changes";

  EXPECT_FALSE(views.CopyPetAppearance("PetActor", GuidOf(character))) << "a character is no pet";
  EXPECT_TRUE(views.DeleteActor("PetActor"));
  EXPECT_EQ(QdActorViewScene::Copy(model, true), nullptr);
}

TEST_F(ActorViewSceneTest, APlayersPetIsTheItemInItsPetSlot) {
  QdActor* character = Place(false, 0);
  CUnit* unit = character->GetQdPilot()->GetUnit();
  unit->GetInven()->SetOwnerGuid(GuidOf(character));
  EXPECT_TRUE(QdActorViewScene::Instance().PetOfPlayer(GuidOf(character)).IsNull()) << "an empty pet slot";
  // No pet actor is placed in this test. The answer comes from the inventory alone, and the item's
  // GUID is what PetOfPlayer returns.
  QdBase_Item pet;
  pet.SetItemNo(1);
  pet.SetCount(1);
  pet.Guid(Kt::GUID::Create());
  ASSERT_EQ(unit->GetInven()->SetItemDirect(pet, QdInventory::kPetSlot), Kt::S_OK);
  EXPECT_EQ(QdActorViewScene::Instance().PetOfPlayer(GuidOf(character)), pet.Guid());
  EXPECT_TRUE(QdActorViewScene::Instance().PetOfPlayer(Kt::GUID::Create()).IsNull()) << "no such player";
}

TEST_F(ActorViewSceneTest, TheEquipmentPreviewsNeedTheFigureAndTheItemsDefinition) {
  ASSERT_TRUE(views.InitView(&form, "STYLEINFO", false));
  QdActor* source = Place(false, 0);
  ASSERT_TRUE(views.UpdateActorView("STYLEINFO", GuidOf(source)));
  // Showing a figure doesn't choose it for previews; SetMyActor does. The two refusals around that
  // call therefore have different causes, and the second one shows that a chosen actor isn't
  // enough without an item definition.
  EXPECT_FALSE(views.PreviewEquip(100, 0)) << "no actor chosen";
  ASSERT_TRUE(views.SetMyActor("STYLEINFO"));
  EXPECT_FALSE(views.PreviewEquip(100, 0)) << "no definition of the item";
  EXPECT_TRUE(views.SetActorEquip("STYLEINFO", GuidOf(source)));
  EXPECT_FALSE(views.SetActorEquip("STYLEINFO", Kt::GUID::Create()));
  // The first reset gives up the chosen actor, so the second has nothing left to reset and returns
  // false.
  EXPECT_TRUE(views.ResetMyActor());
  EXPECT_FALSE(views.ResetMyActor());
}

}  // namespace

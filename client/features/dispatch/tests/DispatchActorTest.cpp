#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/actor/QdActorPet.h"
#include "client/actor/QdPilot.h"
#include "client/actor/ActorServices.h"
#include "client/actor/IActorBalloons.h"
#include "client/actor/IActorNumbers.h"
#include "client/features/dispatch/DispatchActor.h"
#include "client/net/ports/IDispatchEnergyGauge.h"
#include "client/ui/QdEnergyGauge.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/player/QdPet.h"
#include "rules/player/QdPlayer.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/tests/WorldFixture.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

TEST(DispatchActorTest, ANamePlateCallReachesTheActor) {
  NiPointer<NameRecordingActor> actor = new NameRecordingActor;
  DispatchActor port;
  port.Bind(actor, nullptr);
  port.UpdateName(L"");
  port.UpdateName(L"Rex");
  // The empty name has to arrive as well, so the port may not filter it out.
  EXPECT_EQ(actor->names, (std::vector<std::wstring>{L"", L"Rex"}));
}

// A handler's particle on the actor takes every option, looping only when
// asked to.
TEST(DispatchActorTest, AHandlersParticleSetsEveryOption) {
  std::vector<std::string> made;
  worldobject::Seams().makeEffect = [&made](const std::string& id, const EffectOptions& options) {
    made.push_back(id + " " + std::to_string(options.uiMask) + " " + std::to_string(options.iLoop));
    // The hook makes no object, which is why AttachParticle answers false although the request was
    // recorded with its options.
    return NiPointer<NiAVObject>();
  };
  NiPointer<QdActor> actor = new QdActor;
  DispatchActor port;
  port.Bind(actor, nullptr);
  EXPECT_FALSE(port.AttachParticle("ef_repair_item", 8386, "char_root", 1.0f));
  EXPECT_EQ(made, std::vector<std::string>{"ef_repair_item 255 0"});
  worldobject::Seams() = WorldObjectSeams();
}

// The state handlers reach the actor: its death flag, its awake mark and its
// talk balloon.
TEST(DispatchActorTest, StateHandlersReachTheActorsDeathFlagAwakeMarkAndBalloon) {
  struct Balloons : IActorBalloons {
    explicit Balloons(std::vector<std::string>& log) : log(log) {}
    void ShowChatBalloon(int32_t type, const std::wstring& text, int32_t life, bool flag) override {
      // Copying wide characters one by one into a narrow string works for plain ASCII such as the
      // zzz used below.
      log.push_back("show " + std::to_string(type) + " " + std::string(text.begin(), text.end()) + " " +
                    std::to_string(life) + " " + std::to_string(flag));
    }
    void HideChatBalloon() override { log.push_back("hide"); }
    void ShowMarkBalloon(uint16_t) override {}
    void HideMarkBalloon() override {}
    void SetHideBalloon(bool) override {}
    bool IsTalkBalloonShown() const override { return false; }
    std::vector<std::string>& log;
  };
  std::vector<std::string> log;
  // The hooks are in place before the actor is made, so it gets the recorder whenever it asks for
  // its balloons.
  ActorServices::Get().makeBalloons = [&log](IActor&) -> std::unique_ptr<IActorBalloons> {
    return std::make_unique<Balloons>(log);
  };
  worldobject::Seams().makeEffect = [&log](const std::string& id, const EffectOptions&) {
    log.push_back("effect " + id);
    return NiPointer<NiAVObject>();
  };
  worldobject::Seams().playSound = [&log](int32_t, const std::string& id, float, float, float, NiAVObject*) {
    log.push_back("sound " + id);
    return true;
  };
  NiPointer<QdActor> actor = new QdActor;
  DispatchActor port;
  port.Bind(actor, nullptr);
  EXPECT_FALSE(port.IsDieEffectApplied());
  // The port's question about the death effect is answered by the actor's reserve flag, so setting
  // that flag is enough to turn the answer.
  actor->SetReserveFlag(true);
  EXPECT_TRUE(port.IsDieEffectApplied());
  port.PlayAwakePointMaxEffect();
  port.ShowChatBalloon(2, L"zzz", 0, 1);
  port.HideChatBalloon();
  // The order counts: the awake mark makes its effect before its sound, and the balloon's last
  // argument arrives as a flag, written as 1.
  const std::vector<std::string> expected = {"effect ef_awake_point_max", "sound Com_awaketime", "show 2 zzz 0 1",
                                             "hide"};
  EXPECT_EQ(log, expected);
  // The actor is let go first, while the hooks and the log its balloons write to still exist.
  actor = nullptr;
  ActorServices::Get().makeBalloons = nullptr;
  worldobject::Seams() = WorldObjectSeams();
}

TEST(DispatchActorTest, SoundsPlayOnTheActorAndAnUnknownParticleIsNotAttached) {
  struct Played {
    int32_t kind;
    std::string id;
    float volume, nearDistance, farDistance;
    NiAVObject* object;
  };
  std::vector<Played> played;
  worldobject::Seams().playSound = [&played](int32_t kind, const std::string& id, float volume, float nearDistance,
                                             float farDistance, NiAVObject* object) {
    played.push_back({kind, id, volume, nearDistance, farDistance, object});
    return true;
  };
  NiPointer<QdActor> actor = new QdActor;
  DispatchActor port;
  port.Bind(actor, nullptr);

  port.AttachToSound("Com_lvup", 0.0f, 80.0f, 180.0f);
  // This must stop the test on failure, because the lines after it read the first entry.
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].kind, 0);
  EXPECT_EQ(played[0].id, "Com_lvup");
  EXPECT_EQ(played[0].volume, 0.0f);
  EXPECT_EQ(played[0].nearDistance, 80.0f);
  EXPECT_EQ(played[0].farDistance, 180.0f);
  // The sound is tied to the actor itself, and the three numbers arrive in the order they were
  // given.
  EXPECT_EQ(played[0].object, actor);

  // No effect hook is installed in this test, so the name goes to the real particle look-up. Both
  // ways of attaching must answer false and leave the actor's list empty.
  EXPECT_FALSE(port.AttachParticle("no_such_particle", 8382, "char_root", 1.0f));
  EXPECT_FALSE(port.AttachParticleToPoint("no_such_particle", 8382, POINT3(1.0f, 2.0f, 3.0f), 1.0f));
  EXPECT_TRUE(actor->GetAttachedObjects().empty());
  worldobject::Seams() = WorldObjectSeams();
  // The manager's cache goes before the engine's static data does.
  QdParticleMan::Instance().Release();
}

// A pilot over the test's pet unit, which it lets go unreleased.
class ColourPetPilot : public QdPilot {
 public:
  explicit ColourPetPilot(CUnit* unit) { m_pkUnit = unit; }
  // The pointer is cleared before the base destructor runs, so QdPilot never gets to handle a unit
  // that belongs to the test.
  ~ColourPetPilot() override { m_pkUnit = nullptr; }
};

TEST(DispatchActorTest, AColourChangeReachesOnlyAPet) {
  QdPet unit;
  // The pilot is declared after the unit and so is destroyed before it; the pointer it holds stays
  // good for its whole life.
  ColourPetPilot pilot(&unit);
  NiPointer<QdActorPet> pet = new QdActorPet;
  pet->SetPilot(&pilot);
  pet->SetPetKind(1);
  // The body texture is swapped for pet_07.dds, and the 07 in that name is what the ability is
  // expected to become.
  pet->GetTextureMapToEdit()["pet_body.dds"] = "pet_07.dds";
  DispatchActor port;
  port.Bind(pet, nullptr);
  port.ApplyColor();
  EXPECT_EQ(unit.GetAbil(QdActorPet::kAbilColor), 7) << "read from its texture name";
  // The actor gives up the pilot, which is a local of this test, before either is destroyed.
  pet->SetPilot(nullptr);

  NiPointer<QdActor> plain = new QdActor;
  port.Bind(plain, nullptr);
  // Nothing is compared for the plain actor: the calls only have to come back without a pet or a
  // gauge to work on.
  port.ApplyColor();
  port.SetMPBarValue(10, 20);  // no gauge: nothing
}

// Writes the numbers an actor asks for.
class NumberLines : public IActorNumbers {
 public:
  void OtherActorDamage(int32_t value, const NiPoint3&, bool, bool, int32_t kind, int32_t, int32_t) override {
    // Value and kind are kept, while position and flags are dropped, so expected lines do not
    // depend on where the actor stands.
    lines.push_back("damage " + std::to_string(value) + " kind " + std::to_string(kind));
  }
  void OwnSideDamage(int32_t value, const NiPoint3&, bool, bool, bool, int32_t, int32_t) override {
    lines.push_back("own damage " + std::to_string(value));
  }
  void Heal(int32_t value, const NiPoint3&, bool hp) override {
    lines.push_back((hp ? "hp " : "mp ") + std::to_string(value));
  }
  void Count(int32_t value, const NiPoint3&) override { lines.push_back("count " + std::to_string(value)); }
  void SimpleText(int32_t, const NiPoint3&) override {}
  std::vector<std::string> lines;
};

// An actor without a pilot holds 0 of every ability: a rise from 0 is no
// heal, a change of another ability shows nothing.
// An equip notice names the inventory and asks for the item's effects: the
// actor gets both.
TEST(DispatchActorTest, AnEquipNoticeBringsTheItemsEffectOnlyWhenAsked) {
  QdPlayer unit;
  ColourPetPilot pilot(&unit);
  NiPointer<QdActor> actor = new QdActor;
  actor->SetPilot(&pilot);
  QdBase_Item item;
  item.SetItemNo(2003);
  item.SetCount(1);
  // The setup must hold, or the checks for no effects would pass just because there is no item at
  // all.
  ASSERT_EQ(unit.GetInven()->SetItemDirect(item, SItemPos(11, 3)), Kt::S_OK);
  std::vector<int32_t> effects;
  ActorServices::Get().itemEffect = [&effects](int32_t itemNo, SItemPOTParticleInfo&) {
    effects.push_back(itemNo);
    // The item number is noted and no particle is supplied, so the test sees the request alone.
    return false;
  };
  DispatchActor port;
  port.Bind(actor, nullptr);
  // Three calls narrow it down: inventory 7 is empty at slot 3, inventory 11 has the item but no
  // effect is asked for, and the last call has both and asks once for item 2003.
  port.EquipItemByPos(7, 3, true);
  EXPECT_TRUE(effects.empty()) << "the equipment inventory holds nothing there";
  port.EquipItemByPos(11, 3, false);
  EXPECT_TRUE(effects.empty());
  port.EquipItemByPos(11, 3, true);
  EXPECT_EQ(effects, std::vector<int32_t>{2003});
  ActorServices::Get() = ActorServices();
  actor->SetPilot(nullptr);
}

TEST(DispatchActorTest, HealNumbersAndHPChangeNoticesReachTheActor) {
  NumberLines numbers;
  ActorServices::Get().numbers = [&numbers]() { return &numbers; };
  NiPointer<QdActor> actor = new QdActor;
  DispatchActor port;
  port.Bind(actor, nullptr);
  port.ShowHpMpNumber(25, true);
  port.ShowHpMpNumber(5, false);
  port.ShowExpNumber(120);
  port.ShowExpNumber(-1);
  port.ShowAbilChange(Kt::GUID(), 101, 30, 30);
  port.ShowAbilChange(Kt::GUID(), 7, 30, 30);
  // Six calls leave four lines. The experience of -1 and the change of ability 7 show nothing, and
  // the notice for ability 101 comes out as damage of 30 and not as a heal.
  EXPECT_EQ(numbers.lines, (std::vector<std::string>{"hp 25", "mp 5", "count 120", "damage 30 kind 3"}));
  ActorServices::Get().numbers = nullptr;
}

}  // namespace

// A teleport's release ends the following, and a colour item that has no
// definition leaves the actor's line.
TEST(DispatchActorTest, ReleaseEndsFollowingAndAColourWithoutItemIsLogged) {
  NiPointer<QdActor> actor = new QdActor;
  DispatchActor port;
  port.Bind(actor, nullptr);
  actor->SetStartFollow(Kt::GUID::Create());
  // The following is confirmed first, so the false after the release is known to come from the
  // release.
  ASSERT_TRUE(port.IsNowFollowing());
  port.ReleaseLinkedActor();
  EXPECT_FALSE(port.IsNowFollowing());

  EngineLogCapture log(12);
  port.SetItemColor(2, 424242, true);
  // The item number 424242 stands before the word Item and the first argument, 2, in the brackets;
  // the match includes the line break at the end.
  EXPECT_TRUE(log.Saw("[QdActor] SetItemColor, Can't Find 424242 Item(2) from defmgr\n"));
}

namespace {

// The ability reactions reach the gauge over the actor, key the basic
// combos by the equipped weapon's type and see the actor's followers.
TEST(DispatchActorTest, TheGaugeComboKeyAndFollowersAreTheActors) {
  NiPointer<QdActor> actor = new QdActor;
  DispatchActor port;
  port.Bind(actor, nullptr);
  EXPECT_EQ(port.GetEnergyGauge(), nullptr);

  QdEnergyGauge gauge;
  actor->SetHPGaugeBar(&gauge);
  IDispatchEnergyGauge* view = port.GetEnergyGauge();
  ASSERT_NE(view, nullptr);
  // The view writes through to the gauge: the maximum of 200 is read back from both sides.
  view->SetValues(200, 150, 100);
  EXPECT_EQ(view->GetMaximum(), 200);
  EXPECT_EQ(gauge.GetMaxValue(), 200);
  view->Init(4);
  EXPECT_EQ(gauge.GetKind(), 4);
  view->Refresh();
  // The gauge is declared after the actor and is destroyed first, so it must be taken off here or
  // the actor would be left with a dangling pointer. The port then answers null again, as it did
  // before a gauge was set.
  actor->SetHPGaugeBar(nullptr);
  EXPECT_EQ(port.GetEnergyGauge(), nullptr);

  // Without an equipped weapon type the key is 0; afterwards it is the type number itself.
  EXPECT_EQ(port.GetComboKey(), 0);
  actor->SetEquippedWeaponType(4);
  EXPECT_EQ(port.GetComboKey(), 4);

  EXPECT_FALSE(port.HasFollowList());
  const Kt::GUID follower = Kt::GUID::Create();
  actor->AddFollowingMeActor(follower);
  EXPECT_TRUE(port.HasFollowList());
  // Removing the one follower empties the list, so the answer follows its content and not whether
  // it was ever used.
  actor->RemoveFollowingMeActor(follower);
  EXPECT_FALSE(port.HasFollowList());
}

}  // namespace

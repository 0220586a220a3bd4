/*
 * Checks how an actor gets its worn parts: which item a position shows, how its model is loaded,
 * hung, hidden and taken off, and how sub-players and pets are dressed. Item models and their
 * manager are replaced by recorders, so a test reads back what the actor asked of them. A request
 * reaches the manager either as an immediate Load or as a worker job, and a test finishes a job
 * itself by calling EquipItemProc. By default the last two digits of an item number are its
 * position, and the equip limit is the bit of that position: 203 sits at position 3, limit 8.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "client/actor/IActorItemModel.h"
#include "client/actor/IActorItemModels.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorPet.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/actor/tests/DressedActor.h"
#include "client/actor/tests/ScopedItemDefs.h"
#include "client/actor/tests/ScopedPetClass.h"
#include "client/actor/tests/StandInItemModels.h"
#include "base/memory/TSingleton.h"
#include "base/text/PackedTime.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdBaseItemContainer.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/time/QdGameClock.h"

namespace {

// A model hanging on "dummy" (skinned to "Bone0" above the rigid limits)
// that says what it is and records what is done with it.
class RecordedItemModel : public StandInItemModel {
 public:
  // The base is built before the members, so the recipe comes from a static function that works
  // from the arguments alone.
  RecordedItemModel(int32_t itemNo, int32_t limit, uint32_t plus = 0)
      : StandInItemModel(Recipe(itemNo, limit)), itemNo(itemNo), limit(limit), plus(plus) {}
  int32_t GetItemNo() const override { return itemNo; }
  int32_t GetEquipLimit() const override { return limit; }
  uint32_t GetPlusLevel() const override { return plus; }
  // The plus level is copied in at each call, so a test may change plus after construction and the
  // enchant info still agrees with it. The pointer leads into the model and lives as long as the
  // model does.
  const SEnchantInfo* GetEnchantInfo() const override {
    enchant.SetPlusLevel(plus);
    return &enchant;
  }
  // Number and plus level must both match: 203 at +0 and 203 at +3 are different items, so the
  // second replaces the first instead of being dropped as a repeat.
  bool IsSameItem(const IActorItemModel& other) const override {
    return other.GetItemNo() == itemNo && other.GetPlusLevel() == plus;
  }
  std::string GetPath() const override { return path; }
  int32_t GetHairType() const override { return hairType; }
  int32_t GetWeaponType() const override { return weaponType; }
  uint8_t GetAnimFolderNum() const override { return animFolder; }
  bool IsWeapon() const override { return weaponType != 0; }
  void SelectHairNode(const std::string& variant) override { variants.push_back(variant); }
  // The call is recorded and then passed on, so the base class still does its own hiding.
  void SetAttachedObjectsHidden(bool hide) override {
    hidden = hide;
    StandInItemModel::SetAttachedObjectsHidden(hide);
  }
  void PrintItemInfo() const override {
    if (printed != nullptr) printed->push_back(itemNo);
  }
  // Both directions go into nodeHides, but worn takes just the hiding one, because worn lists what
  // putting the part on started.
  void SetHideNodes(QdActor&, bool hide) override {
    nodeHides.push_back(hide);
    if (hide) worn.push_back("hide nodes");
  }
  void SetColor(float red, float green, float blue, int32_t) override { color = {red, green, blue}; }
  // Overwrites the plus level the model was made with. The manager makes its models at plus 0, so
  // a higher level seen later shows that an item or a default record was handed over.
  void SetItemInfo(const QdBase_Item& item) override {
    plus = item.EnchantInfo().GetPlusLevel();
    shown.push_back(item.ItemNo());
  }
  void AttachEnchantEffect() override { worn.push_back("enchant"); }
  void AddStatusEffects(QdPilot* pilot) override {
    worn.push_back("status effects");
    statusPilot = pilot;
  }

  int32_t itemNo;
  int32_t limit;
  uint32_t plus;
  std::string path = "Item/model_01.nif";
  int32_t hairType = 1;
  int32_t weaponType = 0;
  uint8_t animFolder = 1;
  bool hidden = false;
  std::vector<std::string> variants;
  std::vector<bool> nodeHides;
  std::vector<int32_t>* printed = nullptr;
  std::vector<float> color;
  // What wearing it started, in order, and whose pilot took its effects.
  std::vector<std::string> worn;
  QdPilot* statusPilot = nullptr;
  // The worn items handed to the model.
  std::vector<int32_t> shown;
  mutable SEnchantInfo enchant;

 private:
  // The comparison is strict: item 120 has limit 1 << 20, which is 0x100000, and still hangs on
  // the dummy, while item 121 with 0x200000 is skinned to the bone.
  static SRecipe Recipe(int32_t itemNo, int32_t limit) {
    SRecipe recipe;
    recipe.iItemNo = itemNo;
    recipe.iLimit = limit;
    // Body clothes are skinned to the wearer's bone.
    if (limit > 0x100000) {
      recipe.kBones = {"Bone0"};
    } else {
      recipe.kAttachTo = "dummy";
    }
    return recipe;
  }
};

// The item-model manager: models made on request, worker jobs kept until
// the test hands their models over, a refusing worker, and the cache.
class RecordedItemModels : public IActorItemModels {
 public:
  struct SJob {
    Kt::GUID kActor;
    int32_t iItemNo;
  };
  // Models made here and models a test makes itself land in the same list, so models.size() counts
  // both.
  IActorItemModel* Load(int32_t itemNo, int32_t, int32_t) override { return failLoad ? nullptr : Make(itemNo); }
  // As the worker: a job taken counts on its actor.
  bool QueueLoad(const Kt::GUID& actor, int32_t itemNo, bool, int32_t, int32_t) override {
    // A refusal leaves before the job is recorded or counted, so the actor has to keep the request
    // itself and ask again.
    if (refuse) return false;
    jobs.push_back({actor, itemNo});
    // The count goes up just for actors a test has listed in actors. For others the job is
    // recorded and their equip count is left alone by this class.
    for (QdActor* counted : actors)
      if (counted->GetPilotGuid() == actor) counted->IncEquipCount();
    return true;
  }
  // Keeps the number alone. The model stays owned by models, so a test can still look into one
  // that was given back.
  void Cache(IActorItemModel* model) override { cached.push_back(model->GetItemNo()); }
  void ApplyTextureChange(int32_t color, NiAVObject* root) override { textureChanges.push_back({color, root}); }
  // The list owns each model through a unique_ptr, so the raw pointers handed out stay valid when
  // the vector grows. shape runs before the model is returned, so the actor meets it already
  // altered.
  RecordedItemModel* Make(int32_t itemNo) {
    models.push_back(std::make_unique<RecordedItemModel>(itemNo, limitOf(itemNo)));
    if (shape) shape(*models.back());
    return models.back().get();
  }

  // 406 gives 1 << 6, which is 64. The last two digits must stay within the bits of an int32_t,
  // and a test with a number outside this scheme replaces the function.
  std::function<int32_t(int32_t)> limitOf = [](int32_t itemNo) { return 1 << (itemNo % 100); };
  std::function<void(RecordedItemModel&)> shape;
  bool refuse = false;
  bool failLoad = false;
  // The actors whose jobs the worker counts.
  std::vector<QdActor*> actors;
  std::vector<SJob> jobs;
  std::vector<int32_t> cached;
  std::vector<std::unique_ptr<RecordedItemModel>> models;
  std::vector<std::pair<int32_t, NiAVObject*>> textureChanges;
};

class ActorEquipTest : public ActorTest {
 protected:
  ActorDresser dresser;
  ActorEquipTest() {
    // gtest builds a new fixture for each test, so each test installs its own manager, with no
    // jobs, models or cached numbers left from the one before.
    ActorServices::Get().itemModels = [this] { return &models; };
  }
  // Puts an item into the unit's inventory kind at the position.
  template <typename Character>
  static void Wear(Character& character, uint8_t kind, uint8_t position, int32_t itemNo, bool expired = false) {
    // A failed ASSERT returns from Wear alone, which is why Wear returns void, and the calling
    // test goes on. Kind 7 is the equipment and kind 11 the cash items.
    QdBaseItemContainer* container = nullptr;
    ASSERT_EQ(character.unit.GetInven()->GetContainer(kind, container), 0);
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    if (expired) {
      // A time limit of no time from a day before the game clock's.
      const win32::SYSTEMTIME today{2024, 3, 0, 8, 0, 0, 0, 0};
      // In a SYSTEMTIME the third field is the weekday and the fourth the day, so the clock stands
      // seven days after the creation date below. With no duration set, the limit has run out.
      Kt::TSingleton<QdGameClock>::Instance().Begin(&today, &today);
      item.EnchantInfo().SetTimeLimit(true);
      item.SetCreateDate(Kt::PackedTime(win32::SYSTEMTIME{2024, 3, 5, 1, 0, 0, 0, 0}));
      // Confirms the set-up itself. Without it, a case for expired items could run on an item that
      // still counts.
      ASSERT_TRUE(item.IsUseTimeOver());
    }
    ASSERT_EQ(container->SetItemDirect(item, SItemPos(kind, position)), 0);
  }

  RecordedItemModels models;

  // A player and its registered sub-player, both dressed.
  struct TwinPair {
    // Takes the fixture because the dresser and Register belong to it. The player's unit holds the
    // sub-player's GUID and the sub-player is registered, so a test on the pair varies just the
    // player's class.
    explicit TwinPair(ActorEquipTest& test) : sub(UT_SUB_PLAYER) {
      test.dresser.Dress(*player.actor);
      test.dresser.Dress(*sub.actor);
      test.Register(sub);
      player.unit.SetSubPlayerGuid(sub.Guid());
    }
    PlayerActorCharacter player;
    ActorCharacter sub;
  };
};

}  // namespace

// The thousands digit of an item number names its source and equals the expected kind: 6 team, 5
// equipment set look, 4 cash set look, 3 cash, 2 equipment, 1 default. So 4003 is the cash set
// look at position 3, and 0 with kind 0 means that nothing is shown.
TEST_F(ActorEquipTest, AppearanceFollowsTheSourcesInTheirOrder) {
  struct SCase {
    const char* pcWhat;
    int32_t iPosition;
    int32_t iOptions;
    // These say which sources are present, not which one wins. In the expired case the cash set
    // look 4003 is present too, yet 5003 is shown: an expired cash item takes the cash set look
    // out with it.
    bool bTeam, bSetCash, bCash, bCashExpired, bSetEquip, bEquip, bDefault;
    int32_t iItemNo;
    int32_t iKind;
  };
  const SCase kCases[] = {
      {"team first", 3, 0, true, true, true, false, true, true, true, 6003, 6},
      {"cash set look", 3, 0, false, true, true, false, true, true, true, 4003, 4},
      {"cash", 3, 0, false, false, true, false, true, true, true, 3003, 3},
      {"expired cash", 3, 0, false, true, true, true, true, true, true, 5003, 5},
      {"cash hidden", 3, 1 << 10, false, false, true, false, false, true, true, 2003, 2},
      {"both hidden", 3, (1 << 10) | (1 << 20), false, false, true, false, false, true, true, 1003, 1},
      {"equipment", 3, 0, false, false, false, false, false, true, true, 2003, 2},
      {"no equipment at 13", 13, 0, false, false, false, false, false, true, true, 1013, 1},
      {"default", 3, 0, false, false, false, false, false, false, true, 1003, 1},
      {"nothing", 3, 0, false, false, false, false, false, false, false, 0, 0},
  };
  for (const SCase& entry : kCases) {
    // A new character for each case, so no source set for one case can show through in the next.
    ActorCharacter character;
    const int32_t position = entry.iPosition;
    character.unit.Set(50201, entry.iOptions);
    if (entry.bTeam) character.actor->SetTeamItem(position, 6000 + position);
    if (entry.bSetCash) character.actor->SetSetCashLookItem(position, 4000 + position);
    if (entry.bCash) Wear(character, 11, static_cast<uint8_t>(position), 3000 + position, entry.bCashExpired);
    if (entry.bSetEquip) character.actor->SetSetEquipLookItem(position, 5000 + position);
    if (entry.bEquip) Wear(character, 7, static_cast<uint8_t>(position), 2000 + position);
    if (entry.bDefault) character.actor->AddToDefaultItem(1 << position, 1000 + position, nullptr);
    // Starts at a value that is no kind, so the case that shows nothing also proves that 0 was
    // written.
    int32_t kind = -1;
    EXPECT_EQ(character.actor->GetAppearanceItemNo(position, kind, QdActor::SAppearanceSources()), entry.iItemNo)
        << entry.pcWhat;
    EXPECT_EQ(kind, entry.iKind) << entry.pcWhat;
  }
}

// The first argument is an equip limit, not a position. Limit 3 is turned away, 1 and 2 are taken,
// and a second item for limit 2 replaces the first, so 21 is left. Removing tells whether there
// was anything to remove.
TEST_F(ActorEquipTest, DefaultItemsTakeEvenLimitsAndOne) {
  ActorCharacter character;
  QdActor& actor = *character.actor;
  actor.AddToDefaultItem(3, 77, nullptr);
  actor.AddToDefaultItem(1, 10, nullptr);
  actor.AddToDefaultItem(2, 20, nullptr);
  actor.AddToDefaultItem(2, 21, nullptr);
  EXPECT_EQ(actor.GetDefaultItem(3), 0);
  EXPECT_EQ(actor.GetDefaultItem(1), 10);
  EXPECT_EQ(actor.GetDefaultItem(2), 21);
  EXPECT_TRUE(actor.RemoveDefaultItem(2));
  EXPECT_FALSE(actor.RemoveDefaultItem(2));
  EXPECT_TRUE(character.actor->EquipItemByPos(7, 0, false));  // the hair colour has no model
  EXPECT_TRUE(models.jobs.empty());
}

// This actor is not made the local player, so its loads go through the worker. Of the four
// requests, 103 becomes a job and 104, 105 and 107 wait, which gives a count of 1 and a queue of
// 3. A test that plays the worker must hand each result back through EquipItemProc, since that is
// what moves the queue on.
TEST_F(ActorEquipTest, AnotherPlayersRequestsWaitAndLoadedModelsJumpTheQueue) {
  ActorCharacter other;
  models.actors.push_back(other.actor);
  dresser.Dress(*other.actor);
  for (int32_t position : {3, 4, 5, 7}) other.actor->AddToDefaultItem(1 << position, 100 + position, nullptr);
  for (int32_t position : {3, 4, 5, 7}) EXPECT_TRUE(other.actor->EquipItemByPos(7, position, false));
  // One worker load at a time; the rest wait in order.
  ASSERT_EQ(models.jobs.size(), 1u);
  EXPECT_EQ(models.jobs[0].iItemNo, 103);
  EXPECT_EQ(other.actor->GetEquipCount(), 1);
  EXPECT_EQ(other.actor->GetEquipQueueSize(), 3u);
  // The loaded model goes to the front and is attached at the next frame;
  // the next request's load starts then.
  other.actor->EquipItemProc(103, true, models.Make(103), QdActor::LOAD_BY_POSITION);
  EXPECT_EQ(other.actor->GetEquipQueueSize(), 4u);
  // One update does two things: it attaches 103, which gives its count back, and then starts 104,
  // which takes a count again. That is why the count reads 1 both before and after.
  other.actor->UpdateEquipQueue();
  ASSERT_NE(other.actor->GetPart(8), nullptr);
  EXPECT_EQ(other.actor->GetPart(8)->GetItemNo(), 103);
  ASSERT_EQ(models.jobs.size(), 2u);
  EXPECT_EQ(models.jobs[1].iItemNo, 104);
  EXPECT_EQ(other.actor->GetEquipCount(), 1);
  // A model that cannot be made releases its count, never below 0.
  models.failLoad = true;
  // The job for 104 holds the one count, so this failure brings it to 0. The three calls after it
  // have no count to give back and must leave it at 0.
  other.actor->EquipItemProc(104, true, nullptr, QdActor::LOAD_BY_POSITION);
  other.actor->EquipItemProc(105, true, nullptr, QdActor::LOAD_BY_POSITION);
  other.actor->EquipItemProc(107, true, nullptr, QdActor::LOAD_BY_POSITION);
  other.actor->EquipItemProc(107, true, nullptr, QdActor::LOAD_BY_POSITION);
  EXPECT_EQ(other.actor->GetEquipCount(), 0);
}

// Who made a model decides who gives it back: one the actor loaded for itself returns to the cache
// when it cannot hang, while one passed in is left to the caller, who still holds it.
TEST_F(ActorEquipTest, AnEquipWithoutAModelMakesItAndGivesBackOneThatCannotHang) {
  ActorCharacter mine;
  dresser.Dress(*mine.actor);
  MakeLocalPlayer(mine);
  // The item-change handler asks by number alone.
  EXPECT_TRUE(mine.actor->EquipItemProc(203, true, nullptr, QdActor::LOAD_NOW));
  ASSERT_NE(mine.actor->GetPart(8), nullptr);
  EXPECT_EQ(mine.actor->GetPart(8)->GetItemNo(), 203);
  EXPECT_TRUE(models.cached.empty());

  // A model made here that finds no dummy goes back to the cache, by either road.
  models.shape = [](RecordedItemModel& model) { model.RenameOwnDummy("elsewhere"); };
  // From here on, models come out of Make with their dummy renamed, so they find no place to hang.
  // EquipItemProc and AddEquipItem are both tried, because each has to return the model it made.
  EXPECT_FALSE(mine.actor->EquipItemProc(304, true, nullptr, QdActor::LOAD_NOW));
  EXPECT_FALSE(mine.actor->AddEquipItem(305, false, QdActor::LOAD_NOW));
  EXPECT_EQ(models.cached, (std::vector<int32_t>{304, 305}));
  // One handed in stays with the caller.
  EXPECT_FALSE(mine.actor->EquipItemProc(306, true, models.Make(306), QdActor::LOAD_NOW));
  EXPECT_EQ(models.cached, (std::vector<int32_t>{304, 305}));
}

// A refused request still answers true, since it has been kept: the count stays 0 and the queue
// holds 1. The next update after the worker accepts again sends it, and the two numbers change
// places.
TEST_F(ActorEquipTest, ARefusedWorkerJobWaitsAndIsAskedAgain) {
  ActorCharacter other;
  models.actors.push_back(other.actor);
  dresser.Dress(*other.actor);
  other.actor->AddToDefaultItem(8, 103, nullptr);
  models.refuse = true;
  EXPECT_TRUE(other.actor->EquipItemByPos(7, 3, false));
  EXPECT_EQ(other.actor->GetEquipCount(), 0);
  EXPECT_EQ(other.actor->GetEquipQueueSize(), 1u);
  models.refuse = false;
  other.actor->UpdateEquipQueue();
  ASSERT_EQ(models.jobs.size(), 1u);
  EXPECT_EQ(models.jobs[0].iItemNo, 103);
  EXPECT_EQ(other.actor->GetEquipCount(), 1);
  EXPECT_EQ(other.actor->GetEquipQueueSize(), 0u);
}

TEST_F(ActorEquipTest, TheSameItemAttachesOnceAndAPartThatCannotHangKeepsTheOldOne) {
  ActorCharacter mine;
  dresser.Dress(*mine.actor);
  MakeLocalPlayer(mine);
  QdActor& actor = *mine.actor;
  RecordedItemModel* first = models.Make(203);
  ASSERT_TRUE(actor.EquipItem(first, 203, false));
  RecordedItemModel* again = models.Make(203);
  // Answers true although nothing is attached, because the wanted item is already on. The spare
  // model goes to the cache and the part in place stays the first one.
  EXPECT_TRUE(actor.EquipItem(again, 203, false));
  EXPECT_EQ(again->GetAttachedCount(), 0u);
  EXPECT_EQ(actor.GetPart(8), first);
  EXPECT_EQ(models.cached, std::vector<int32_t>{203});
  RecordedItemModel* plus = models.Make(203);
  // Raised before the model is put on, so the comparison sees 203 at +3 against the worn 203 at +0
  // and treats it as a change.
  plus->plus = 3;
  ASSERT_TRUE(actor.EquipItem(plus, 203, false));
  EXPECT_EQ(first->restored, 1);
  RecordedItemModel* stranded = models.Make(303);
  stranded->RenameOwnDummy("elsewhere");
  // Same position as the worn part. The new model has to find its place before the old one is
  // taken off, so a failure leaves the old part on with nothing restored.
  EXPECT_FALSE(actor.EquipItem(stranded, 303, false));
  EXPECT_EQ(actor.GetPart(8), plus);
  EXPECT_EQ(plus->restored, 0);
}

// A window copying the character takes its model once after each change of
// its parts.
TEST_F(ActorEquipTest, TheModelIsHandedOnceAfterEachChangeOfItsParts) {
  ActorCharacter mine;
  dresser.Dress(*mine.actor);
  MakeLocalPlayer(mine);
  QdActor& actor = *mine.actor;
  EXPECT_EQ(actor.GetNIFRootIfPartsChanged(), actor.GetNIFRoot()) << "a new actor counts as changed";
  // Reading the root uses up the change: the first call returns it and the next returns null until
  // a part changes again. Two readers of the same actor would therefore take the change from each
  // other.
  EXPECT_EQ(actor.GetNIFRootIfPartsChanged(), nullptr);
  EXPECT_FALSE(actor.IsPartAttached(8));
  ASSERT_TRUE(actor.EquipItem(models.Make(203), 203, false));
  EXPECT_TRUE(actor.IsPartAttached(8));
  ASSERT_NE(actor.GetNIFRoot(), nullptr);
  EXPECT_EQ(actor.GetNIFRootIfPartsChanged(), actor.GetNIFRoot());
  EXPECT_EQ(actor.GetNIFRootIfPartsChanged(), nullptr);
  EXPECT_EQ(actor.GetEquippedWeapon(), nullptr);
  EXPECT_EQ(actor.GetEquippedWeaponProjectileID(), "");
}

// Item 406 sits at position 6, limit 64, and a weapon type other than 0 makes the model a weapon.
// Taking it off does not set everything to 0: the limit goes back to 64 and the animation folder
// to 1, so neither tells whether a weapon is worn. The type, the item number and the weapon
// pointer do.
TEST_F(ActorEquipTest, AWeaponSetsTheWeaponStateAndTakingItOffResetsIt) {
  ActorCharacter mine;
  dresser.Dress(*mine.actor);
  MakeLocalPlayer(mine);
  RecordedItemModel* sword = models.Make(406);
  sword->weaponType = 3;
  sword->animFolder = 4;
  ASSERT_TRUE(mine.actor->EquipItem(sword, 406, false));
  EXPECT_EQ(mine.actor->GetEquippedWeaponType(), 3);
  EXPECT_EQ(mine.actor->GetWeaponAnimFolder(), 4);
  EXPECT_EQ(mine.actor->GetWeaponItemNo(), 406);
  EXPECT_EQ(mine.actor->GetEquippedWeapon(), sword);
  ASSERT_NE(sword->GetMeshRoot(), nullptr);
  EXPECT_EQ(mine.actor->GetItemModelRoot(64), sword->GetMeshRoot()) << "a projectile starts from it";
  EXPECT_EQ(mine.actor->GetItemModelRoot(8), nullptr);
  EXPECT_TRUE(mine.actor->DetachParts(64));
  EXPECT_EQ(mine.actor->GetItemModelRoot(64), nullptr);
  EXPECT_EQ(mine.actor->GetEquippedWeaponType(), 0);
  EXPECT_EQ(mine.actor->GetWeaponEquipLimit(), 64);
  EXPECT_EQ(mine.actor->GetWeaponAnimFolder(), 1);
  EXPECT_EQ(mine.actor->GetWeaponItemNo(), 0);
}

// The hide is requested before the sword exists, so it has to be remembered by limit and applied
// when a part for that limit arrives. Node hiding is separate: it starts when the part goes on and
// ends when it comes off, whether or not loading is done.
TEST_F(ActorEquipTest, APartPutOnAShownCharacterTakesItsLimitsHidingAndHidesItsNodes) {
  struct SCase {
    bool bLoaded;
    bool bHidden;
  };
  // Before loading completes, completion itself applies the hiding.
  for (const SCase& kCase : {SCase{true, true}, SCase{false, false}}) {
    ActorCharacter mine;
    dresser.Dress(*mine.actor);
    MakeLocalPlayer(mine);
    QdActor& actor = *mine.actor;
    actor.SetLoadingDone(kCase.bLoaded);
    ASSERT_TRUE(actor.HideLimitParts(0x40, true));  // riding hides the weapon
    RecordedItemModel* sword = models.Make(406);
    ASSERT_TRUE(actor.EquipItem(sword, 406, false));
    EXPECT_EQ(sword->hidden, kCase.bHidden) << kCase.bLoaded;
    EXPECT_EQ(sword->nodeHides, std::vector<bool>{true});
    ASSERT_TRUE(actor.DetachParts(64));
    EXPECT_EQ(sword->nodeHides, (std::vector<bool>{true, false}));
  }
}

// A part is hidden while the count of its limit is above 0, so every hide needs its own show. The
// steps trace 1, 2, 1, 0, -1, 0, 1, 0, and the sword is hidden at 1 and 2 alone. The count is not
// held at 0, so one show too many uses up the next hide.
TEST_F(ActorEquipTest, PartHidingCountsItsRequesters) {
  ActorCharacter mine;
  dresser.Dress(*mine.actor);
  MakeLocalPlayer(mine);
  RecordedItemModel* sword = models.Make(406);
  ASSERT_TRUE(mine.actor->EquipItem(sword, 406, false));
  QdActor& actor = *mine.actor;
  struct SStep {
    bool bHide;
    int32_t iCount;
    bool bHidden;
  };
  // Riding and a ladder both hide the weapon; it shows after the last.
  // A show too many goes below 0: the next hide still shows the weapon.
  for (const SStep& step : {SStep{true, 1, true}, SStep{true, 2, true}, SStep{false, 1, true}, SStep{false, 0, false},
                            SStep{false, -1, false}, SStep{true, 0, false}, SStep{true, 1, true},
                            SStep{false, 0, false}}) {
    EXPECT_TRUE(actor.HideLimitParts(0x40, step.bHide));
    EXPECT_EQ(actor.GetPartsHideCnt(0x40), step.iCount);
    EXPECT_EQ(sword->hidden, step.bHidden);
  }
  // The action side names the limit by its bit.
  actor.HideParts(6, false);
  EXPECT_EQ(actor.GetPartsHideCnt(0x40), -1);
  EXPECT_FALSE(sword->hidden);
  // Bit numbers outside 0 to 31 are ignored. A shift by -1 that kept just the low five bits would
  // land on bit 31, which is why the count of 0x80000000 is the one read.
  actor.HideParts(-1, true);
  actor.HideParts(32, true);
  EXPECT_EQ(actor.GetPartsHideCnt(0x80000000u), 0);
  // Every limit is counted, one no part holds too.
  for (uint32_t uiLimit : {0u, 0x41u, 0xFFFFFFFFu}) {
    EXPECT_TRUE(actor.HideLimitParts(uiLimit, true));
    EXPECT_EQ(actor.GetPartsHideCnt(uiLimit), 1);
  }
  // Shows that a limit is counted as a whole value. If it were split into bits, 0x41 and
  // 0xFFFFFFFF would each add one to the weapon's count of -1, bringing it to 1 and hiding the
  // sword.
  EXPECT_FALSE(sword->hidden);
}

TEST_F(ActorEquipTest, HairVariantsFollowTheHat) {
  const struct {
    const char* pcPath;
    int32_t iType;
    const char* pcVariant;
  } kCases[] = {{"Char/Hair/hair_03.nif", 2, "hair_02"}, {"Char\\Hair\\hair_03.nif", 1, "hair_01"},
                {"hair_05.nif", 0, "hair_00"},           {"Char/Hair/hair_03", 2, ""},
                {".nif", 2, ""},                         {"hair_03.nif", 12, ""}};
  for (const auto& entry : kCases) {
    EXPECT_EQ(QdActor::HairVariantName(entry.pcPath, entry.iType), entry.pcVariant) << entry.pcPath;
  }
  ActorCharacter mine;
  dresser.Dress(*mine.actor);
  MakeLocalPlayer(mine);
  RecordedItemModel* hair = models.Make(101);
  hair->path = "Char/Hair/hair_03.nif";
  RecordedItemModel* hat = models.Make(120);
  hat->hairType = 2;
  ASSERT_TRUE(mine.actor->EquipItem(hair, 101, false));
  ASSERT_TRUE(mine.actor->EquipItem(hat, 120, false));
  // The hair put on first, without a hat, selects hair_01. The hat's type 2 then selects hair_02
  // on the hair already worn, so the hat has to reach back to another part.
  EXPECT_EQ(hair->variants, (std::vector<std::string>{"hair_01", "hair_02"}));
}


// The worn item lends its model its plus level (the enchant glow's); a
// model of another item over it gets nothing.
TEST_F(ActorEquipTest, AWornItemGivesItsModelItsPlusLevel) {
  ActorCharacter mine;
  dresser.Dress(*mine.actor);
  MakeLocalPlayer(mine);
  QdActor& actor = *mine.actor;
  Wear(mine, 7, 3, 2003);
  QdBaseItemContainer* equipment = nullptr;
  ASSERT_EQ(mine.unit.GetInven()->GetContainer(7, equipment), 0);
  // Wear takes no plus level, so the item is changed in place inside the container, before the
  // actor looks it up.
  equipment->find(SItemPos(7, 3))->second.EnchantInfo().SetPlusLevel(6);
  ASSERT_TRUE(actor.AddEquipItem(2003, false, QdActor::LOAD_NOW));
  auto* worn = dynamic_cast<RecordedItemModel*>(actor.GetPart(8));
  ASSERT_NE(worn, nullptr);
  EXPECT_EQ(worn->shown, std::vector<int32_t>{2003});
  EXPECT_EQ(worn->GetPlusLevel(), 6u);
  // Known before it hangs: the same item at the same plus level is no change.
  RecordedItemModel* again = models.Make(2003);
  // The new model starts at plus 0, so it equals the worn one just because the item's +6 is handed
  // to it before the two are compared. Compared first, it would count as a change and be attached.
  ASSERT_TRUE(actor.EquipItemProc(2003, false, again, QdActor::LOAD_NOW));
  EXPECT_EQ(actor.GetPart(8), worn);
  // The unit still wears 2003 at this position. 4003 is a different number, so it must not borrow
  // that item's plus level and stays at 0.
  ASSERT_TRUE(actor.AddEquipItem(4003, false, QdActor::LOAD_NOW));
  auto* look = dynamic_cast<RecordedItemModel*>(actor.GetPart(8));
  ASSERT_NE(look, nullptr);
  EXPECT_TRUE(look->shown.empty());
  EXPECT_EQ(look->GetPlusLevel(), 0u);
}

// Shown by its default record, a model takes that record's enchantment.
TEST_F(ActorEquipTest, ADefaultItemGivesItsModelItsEnchantment) {
  ActorCharacter mine;
  dresser.Dress(*mine.actor);
  MakeLocalPlayer(mine);
  SEnchantInfo enchant;
  enchant.SetPlusLevel(4);
  mine.actor->AddToDefaultItem(8, 1003, &enchant);
  // Nothing is worn at position 3, so the default record is what the position shows, and the model
  // receives both its number 1003 and its +4.
  ASSERT_TRUE(mine.actor->EquipItemByPos(7, 3, false));
  auto* part = dynamic_cast<RecordedItemModel*>(mine.actor->GetPart(8));
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->shown, std::vector<int32_t>{1003});
  EXPECT_EQ(part->GetPlusLevel(), 4u);
}

// UnequipItem looks at what the position shows at the time of the call, so the item has to leave
// its container first. If something is left to show, that is put on; otherwise the part comes off.
TEST_F(ActorEquipTest, TakingAnItemOffShowsWhatLiesBelowOrTakesThePartOff) {
  ActorCharacter mine;
  dresser.Dress(*mine.actor);
  MakeLocalPlayer(mine);
  QdActor& actor = *mine.actor;
  Wear(mine, 7, 3, 2003);
  Wear(mine, 11, 4, 3004);
  ASSERT_TRUE(actor.AddEquipItem(3004, false, QdActor::LOAD_NOW));
  ASSERT_NE(actor.GetPart(16), nullptr);
  // The cash item leaves its inventory: nothing lies below at position 4.
  QdBaseItemContainer* cash = nullptr;
  ASSERT_EQ(mine.unit.GetInven()->GetContainer(11, cash), 0);
  cash->Clear();
  EXPECT_TRUE(actor.UnequipItem(11, 4, 0, QdActor::LOAD_NOW, false, true));
  EXPECT_EQ(actor.GetPart(16), nullptr);
  EXPECT_FALSE(actor.UnequipItem(11, 4, 3004, QdActor::LOAD_NOW, false, true));  // no longer requested
  // A default item below a position takes its place.
  ASSERT_TRUE(actor.AddEquipItem(2003, false, QdActor::LOAD_NOW));
  // Adding a default item does not redress the actor: 2003 stays on until the position is asked
  // about again.
  actor.AddToDefaultItem(8, 1003, nullptr);
  QdBaseItemContainer* equipment = nullptr;
  ASSERT_EQ(mine.unit.GetInven()->GetContainer(7, equipment), 0);
  equipment->Clear();
  EXPECT_TRUE(actor.UnequipItem(7, 3, 0, QdActor::LOAD_NOW, false, true));
  ASSERT_NE(actor.GetPart(8), nullptr);
  EXPECT_EQ(actor.GetPart(8)->GetItemNo(), 1003);
}

// The return value is that of the last position tried, so false does not mean that dressing
// failed. Each pass makes a model for 102 and for 103, four in all. The second pair is recognised
// as already worn and goes to the cache.
TEST_F(ActorEquipTest, EquippingEverythingAttachesEachShownPositionOnce) {
  ActorCharacter mine;
  dresser.Dress(*mine.actor);
  MakeLocalPlayer(mine);
  mine.actor->AddToDefaultItem(4, 102, nullptr);
  mine.actor->AddToDefaultItem(8, 103, nullptr);
  EXPECT_FALSE(mine.actor->EquipAllItem());  // the last position, 25, shows nothing
  ASSERT_NE(mine.actor->GetPart(4), nullptr);
  ASSERT_NE(mine.actor->GetPart(8), nullptr);
  // The second pass asks for the same items and attaches nothing new.
  EXPECT_EQ(models.models.size(), 4u);
  EXPECT_EQ(models.cached, (std::vector<int32_t>{102, 103}));
}

// A status effect dresses positions in its items while it lasts; when it
// ends each of them is dressed again in the actor's own look, and one with
// none below loses its part.
TEST_F(ActorEquipTest, AnEffectsItemsOverrideTheirPositionsUntilThePositionsAreDressedAgain) {
  ActorCharacter mine;
  dresser.Dress(*mine.actor);
  MakeLocalPlayer(mine);
  QdActor& actor = *mine.actor;
  actor.AddToDefaultItem(4, 102, nullptr);
  actor.AddToDefaultItem(8, 103, nullptr);
  // The list gives items to single positions and the second argument serves the positions not
  // listed, with 0 for none. Kind 7 marks an item that comes from here.
  actor.SetEquipOverride({{3, 503}, {5, 505}}, 0);
  struct SLook {
    int32_t iPosition;
    int32_t iItemNo;
    int32_t iKind;
  };
  auto Looks = [&actor](std::initializer_list<SLook> kLooks) {
    for (const SLook& kLook : kLooks) {
      int32_t kind = -1;
      EXPECT_EQ(actor.GetAppearanceItemNo(kLook.iPosition, kind, QdActor::SAppearanceSources()), kLook.iItemNo)
          << kLook.iPosition;
      EXPECT_EQ(kind, kLook.iKind) << kLook.iPosition;
    }
  };
  Looks({{3, 503, 7}, {5, 505, 7}, {2, 102, 1}, {6, 0, 0}});
  actor.EquipAllItem();
  ASSERT_NE(actor.GetPart(8), nullptr);
  EXPECT_EQ(actor.GetPart(8)->GetItemNo(), 503);
  ASSERT_NE(actor.GetPart(32), nullptr);
  EXPECT_EQ(actor.GetPart(4)->GetItemNo(), 102);
  // An item for every other position.
  actor.SetEquipOverride({{3, 503}}, 604);
  Looks({{3, 503, 7}, {2, 604, 7}});
  // The end clears both.
  actor.SetEquipOverride({}, 604);
  Looks({{3, 103, 1}, {2, 102, 1}});
  // Ending the override changes what the positions would show but not the parts already on, so
  // each one is dressed again by its position and the item that was there. Position 3 falls back
  // to 103, and position 5, with nothing below, loses its part.
  EXPECT_TRUE(actor.ChangePart(3, 503));
  EXPECT_TRUE(actor.ChangePart(5, 505));
  ASSERT_NE(actor.GetPart(8), nullptr);
  EXPECT_EQ(actor.GetPart(8)->GetItemNo(), 103);
  EXPECT_EQ(actor.GetPart(32), nullptr);
  EXPECT_EQ(actor.GetPart(4)->GetItemNo(), 102);
}

TEST_F(ActorEquipTest, CopyingAPlayersLookTakesCashThenEquipmentThenTheBaseLook) {
  // Item definitions naming their equip limits.
  const ScopedItemDefs defs({{715003, 5002, 8}, {716006, 5002, 64}, {716003, 5002, 8}, {715005, 5002, 32}});

  // The numbers are chosen apart so that each result names its source: 715003 is cash, 716003 the
  // equipment beneath it, and 7001 and 7021 the base look. What the source shows becomes the
  // copy's default items.
  PlayerActorCharacter source;
  dresser.Dress(*source.actor);
  Wear(source, 11, 3, 715003);  // cash over equipment at position 3
  Wear(source, 7, 3, 716003);
  Wear(source, 7, 6, 716006);
  Wear(source, 11, 5, 715005);  // hidden by the display options (cash bit 8)
  source.unit.SetAbil(50201, 1 << 8, false, false);
  ASSERT_TRUE(source.unit.SetLookSlot(1, 7001));
  ASSERT_TRUE(source.unit.SetLookSlot(21, 7021));

  ActorCharacter copy;
  dresser.Dress(*copy.actor);
  copy.actor->SetDefaultItem(16, 4444, nullptr);  // position 4: nothing shows there any more
  copy.actor->CopyEquipItem(source.actor);
  EXPECT_EQ(copy.actor->GetDefaultItem(8), 715003);
  EXPECT_EQ(copy.actor->GetDefaultItem(64), 716006);
  EXPECT_EQ(copy.actor->GetDefaultItem(32), 0);
  EXPECT_EQ(copy.actor->GetDefaultItem(2), 7001);
  EXPECT_EQ(copy.actor->GetDefaultItem(1 << 21), 7021);
  EXPECT_EQ(copy.actor->GetDefaultItem(1), 0);  // the empty base look of position 0
  EXPECT_EQ(copy.actor->GetDefaultItem(16), 0);

  // A source that is no player copies nothing.
  ActorCharacter monster(UT_MONSTER);
  dresser.Dress(*monster.actor);
  // Set again, because the copy above has cleared it. It now shows that a source that is a monster
  // or null leaves the existing default items in place.
  copy.actor->SetDefaultItem(16, 4444, nullptr);
  copy.actor->CopyEquipItem(monster.actor);
  copy.actor->CopyEquipItem(nullptr);
  EXPECT_EQ(copy.actor->GetDefaultItem(16), 4444);
}

// The look is copied into the sub-player's default items whatever the class. The weapon 330100005
// is requested just in the second call, after the player's class has become 52, so the same pair
// shows both outcomes.
TEST_F(ActorEquipTest, ASubPlayerTakesItsPlayersLookAndTheTwinWeaponOfItsClass) {
  PlayerActorCharacter player;
  dresser.Dress(*player.actor);
  ASSERT_TRUE(player.unit.SetLookSlot(1, 7001));
  ASSERT_TRUE(player.unit.SetLookSlot(21, 7021));
  ActorCharacter sub(UT_SUB_PLAYER);
  dresser.Dress(*sub.actor);
  sub.actor->EquipAllItemFrom(*player.actor);
  EXPECT_EQ(sub.actor->GetDefaultItem(2), 7001);
  EXPECT_EQ(sub.actor->GetDefaultItem(1 << 21), 7021);
  EXPECT_FALSE(sub.actor->IsEquipRequested(330100005));
  // Without the upgrade table the class stands for its grade (ability 4009).
  player.unit.SetClassOrLevelRaw(2, 52);
  sub.actor->EquipAllItemFrom(*player.actor);
  EXPECT_TRUE(sub.actor->IsEquipRequested(330100005));
  // Not a player: nothing taken.
  ActorCharacter monster(UT_MONSTER);
  ActorCharacter other(UT_SUB_PLAYER);
  other.actor->EquipAllItemFrom(*monster.actor);
  EXPECT_EQ(other.actor->GetDefaultItem(2), 0);
}

TEST_F(ActorEquipTest, OnlyTheSubPlayerClassesReachTheirSubPlayersActor) {
  TwinPair twins(*this);
  PlayerActorCharacter& player = twins.player;
  ActorCharacter& sub = twins.sub;
  const struct {
    int32_t classNo;
    bool reached;
  } cases[] = {{51, false}, {52, true}, {54, true}, {56, true}, {58, true}, {60, false}};
  // The link between the two stays the same throughout, so the class alone decides: 52, 54, 56 and
  // 58 find the sub-player, and their neighbours 51 and 60 do not.
  for (const auto& entry : cases) {
    player.unit.SetClassOrLevelRaw(2, entry.classNo);
    EXPECT_EQ(player.actor->GetSubPlayer() == sub.actor, entry.reached) << entry.classNo;
  }
  ActorCharacter other(UT_PLAYER);  // not a real player unit
  dresser.Dress(*other.actor);
  other.unit.Set(2, 52);
  EXPECT_EQ(other.actor->GetSubPlayer(), nullptr);
}

TEST_F(ActorEquipTest, EveryFiveSecondsShownCashItemsNotYetWornAreRequested) {
  PlayerActorCharacter player;
  dresser.Dress(*player.actor);
  Wear(player, 11, 3, 5103);
  Wear(player, 11, 5, 5105);  // hidden by the display options (cash bit 8)
  player.unit.SetAbil(50201, 1 << 8, false, false);
  // Given a value first so that the check below can see it set to 0 along with the request.
  player.unit.SetAbil(106, 9, false, false);
  ASSERT_EQ(player.unit.GetAbil(106), 9);
  QdActor& actor = *player.actor;
  int refreshed = 0;
  ActorServices::Get().refreshCharInfo = [&refreshed] { ++refreshed; };
  actor.CheckCashEquipment(4.9f);
  EXPECT_TRUE(models.jobs.empty());
  // Two cash items are worn, but just one job follows, as the display options hide 5105. Ability
  // 106 is cleared and the information window is refreshed once in the same step.
  actor.CheckCashEquipment(5.0f);
  ASSERT_EQ(models.jobs.size(), 1u);
  EXPECT_EQ(models.jobs[0].iItemNo, 5103);
  EXPECT_EQ(player.unit.GetAbil(106), 0);
  EXPECT_EQ(refreshed, 1) << "the character information shows the change";
  // Requested already: nothing more.
  actor.CheckCashEquipment(10.0f);
  EXPECT_EQ(models.jobs.size(), 1u);
  EXPECT_EQ(refreshed, 1);
  // The callback holds a reference to the local counter, so it must be gone before the counter is.
  ActorServices::Get().refreshCharInfo = nullptr;
}

namespace {

// The cast is unchecked and valid just for characters that were built with a QdActorPet.
QdActorPet& PetOf(ActorCharacter& character) { return static_cast<QdActorPet&>(*character.actor); }

}  // namespace

// Kind 1 paints its textures with the colour ability, and while that is 0 it reads the number from
// a texture name: pet_07.dds gives 7, which is also written back to the ability. Kind 0 never asks
// for a texture change; a colour of 5 turns pet_07.dds into pet_05.dds instead. Names that are too
// short or have no readable number stay as they are.
TEST_F(ActorEquipTest, APetsColourComesFromItsAbilityOrItsFirstTextureName) {
  const struct {
    const char* pcWhat;
    int32_t iKind;
    int32_t iColor;
    int32_t iColorAfter;
    bool bApplied;
    const char* pcNameAfter;
  } kCases[] = {
      {"kind 1 without a colour reads the name", 1, 0, 7, true, "pet_07.dds"},
      {"kind 1 with its colour", 1, 12, 12, true, "pet_07.dds"},
      {"kind 1 with an unreadable name", 1, 0, 0, false, "pet_x7.dds"},
      {"kind 0 without a colour keeps its textures", 0, 0, 0, false, "pet_07.dds"},
      {"kind 0 writes its colour into the names", 0, 5, 5, false, "pet_05.dds"},
  };
  for (const auto& kCase : kCases) {
    ActorCharacter pet(UT_PET, new QdActorPet);
    PetOf(pet).SetPetKind(kCase.iKind);
    pet.unit.Set(QdActorPet::kAbilColor, kCase.iColor);
    const bool bUnreadable = std::string(kCase.pcNameAfter) == "pet_x7.dds";
    pet.actor->GetTextureMapToEdit()["pet_body.dds"] = bUnreadable ? "pet_x7.dds" : "pet_07.dds";
    pet.actor->GetTextureMapToEdit()["short.dds"] = "07.dds";  // too short to carry a colour
    // The recorder belongs to the fixture and outlives the pet of each case, so changes left from
    // the previous case would be counted here.
    models.textureChanges.clear();
    PetOf(pet).RefreshColorTexture();
    EXPECT_EQ(pet.unit.GetAbil(QdActorPet::kAbilColor), kCase.iColorAfter) << kCase.pcWhat;
    EXPECT_EQ(pet.actor->GetTextureMap().at("pet_body.dds"), kCase.pcNameAfter) << kCase.pcWhat;
    EXPECT_EQ(pet.actor->GetTextureMap().at("short.dds"), "07.dds") << kCase.pcWhat;
    ASSERT_EQ(models.textureChanges.size(), kCase.bApplied ? 1u : 0u) << kCase.pcWhat;
    if (kCase.bApplied) {
      EXPECT_EQ(models.textureChanges[0].first, kCase.iColorAfter) << kCase.pcWhat;
      EXPECT_EQ(models.textureChanges[0].second, pet.actor->GetNIFRoot()) << kCase.pcWhat;
    }
  }
  // Without a pilot nothing is read or applied.
  NiPointer<QdActorPet> lone = new QdActorPet;
  lone->SetPetKind(1);
  lone->GetTextureMapToEdit()["pet_body.dds"] = "pet_07.dds";
  models.textureChanges.clear();
  lone->RefreshColorTexture();
  EXPECT_TRUE(models.textureChanges.empty());
}

// Completing the load applies the colour once, and repeating the call adds nothing. A part put on
// afterwards has to be coloured as well, so attaching 1004 brings the count to 2.
TEST_F(ActorEquipTest, APetTakesItsColourOnceLoadedAndWithEveryPart) {
  ActorCharacter pet(UT_PET, new QdActorPet);
  dresser.Dress(*pet.actor);
  MakeLocalPlayer(pet);  // its parts load at once
  PetOf(pet).SetPetKind(2);
  pet.unit.Set(QdActorPet::kAbilColor, 9);
  PetOf(pet).DoLoadingComplete();
  ASSERT_EQ(models.textureChanges.size(), 1u);
  PetOf(pet).DoLoadingComplete();  // loaded already
  EXPECT_EQ(models.textureChanges.size(), 1u);
  ASSERT_TRUE(pet.actor->AddEquipItem(1004, false, QdActor::LOAD_NOW));
  EXPECT_EQ(models.textureChanges.size(), 2u);
}

TEST_F(ActorEquipTest, APetWearsItsEquipmentAndItsClassDefaultsElsewhere) {
  // Pet class 42 at level 3 wears 10002 on its body, 20021 and 30022.
  tagTblDefClassPet row = PetClassRowOf(42, 0, 2, 3);
  row.m9[3] = 10002;
  row.m9[4] = 20021;
  row.m9[5] = 30022;
  const ScopedPetClass petClass(row, 3, 3);
  ASSERT_TRUE(petClass.IsBuilt());

  // The pet wears what the source's unit holds (a window's copy wears its
  // source pet's equipment).
  ActorCharacter source(UT_PET, new QdActorPet);
  source.unit.Set(2, 42);
  source.unit.Set(1, 3);
  Wear(source, 7, 3, 7003);
  Wear(source, 7, 21, 5021);  // its own item before the class's
  ActorCharacter pet(UT_PET, new QdActorPet);
  dresser.Dress(*pet.actor);
  MakeLocalPlayer(pet);  // its parts load at once
  // Put on first so that the dressing below has something to take off: neither the source nor the
  // class has an item for position 5.
  ASSERT_TRUE(pet.actor->AddEquipItem(8005, false, QdActor::LOAD_NOW));
  ASSERT_NE(pet.actor->GetPart(32), nullptr);

  // The source's own items come first and the class fills the rest: 7003 and 5021 are the
  // source's, while 10002 and 30022 come from the class row. 5021 and the class's 20021 both claim
  // position 21, and the worn one wins.
  PetOf(pet).EquipPetItems(source.actor);
  const struct {
    int32_t iLimit;
    int32_t iItemNo;
  } kWorn[] = {{4, 10002}, {8, 7003}, {1 << 21, 5021}, {1 << 22, 30022}, {32, 0}};
  for (const auto& kPart : kWorn) {
    const IActorItemModel* pkPart = pet.actor->GetPart(kPart.iLimit);
    EXPECT_EQ(pkPart != nullptr ? pkPart->GetItemNo() : 0, kPart.iItemNo) << kPart.iLimit;
  }

  // A pet class without a definition leaves what it has.
  for (int32_t iLimit : {4, 8}) EXPECT_EQ(source.actor->GetPart(iLimit), nullptr) << "the source is untouched";
  source.unit.Set(2, 43);
  PetOf(pet).EquipPetItems(source.actor);
  EXPECT_NE(pet.actor->GetPart(4), nullptr);
  EXPECT_NE(pet.actor->GetPart(1 << 22), nullptr);
  PetOf(pet).EquipPetItems(nullptr);
}

// Put on in the order 406, 203, 101 and printed the other way round, so the output follows the
// positions and not the order of dressing. The models share one list, which makes that order
// visible.
TEST_F(ActorEquipTest, EveryWornPartLogsItsItemInPositionOrder) {
  ActorCharacter mine;
  dresser.Dress(*mine.actor);
  MakeLocalPlayer(mine);
  std::vector<int32_t> printed;
  for (int32_t itemNo : {406, 203, 101}) {
    RecordedItemModel* model = models.Make(itemNo);
    model->printed = &printed;
    ASSERT_TRUE(mine.actor->EquipItem(model, itemNo, false));
  }
  mine.actor->PrintPartsInfo();
  EXPECT_EQ(printed, (std::vector<int32_t>{101, 203, 406})) << "positions 2, 8 and 64";
}

// The colour is the default item of limit 1, a position without a model of its own, and it is
// applied when a part of limit 2, the hair, goes on. Without that default item SetColor is not
// called at all, so the hair keeps the colour of its model.
TEST_F(ActorEquipTest, HairPutOnTakesTheDefaultHairColour) {
  const ScopedItemDefs defs({{9101, 5012, 0x00FF80}});  // a colour item
  ASSERT_NE(Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(9101), nullptr);

  for (const bool bColoured : {true, false}) {
    ActorCharacter mine;
    dresser.Dress(*mine.actor);
    MakeLocalPlayer(mine);
    if (bColoured) mine.actor->AddToDefaultItem(1, 9101, nullptr);
    RecordedItemModel* face = models.Make(102);
    RecordedItemModel* hair = models.Make(101);
    ASSERT_TRUE(mine.actor->EquipItem(face, 102, false));
    ASSERT_TRUE(mine.actor->EquipItem(hair, 101, true));
    EXPECT_TRUE(face->color.empty()) << "only the hair is coloured";
    if (bColoured) {
      // The definition's 0x00FF80 splits into red 0x00, green 0xFF and blue 0x80, each divided by
      // 255, which gives 0, 1 and 128/255.
      EXPECT_EQ(hair->color, (std::vector<float>{0.0f, 1.0f, 128.0f / 255.0f}));
      EXPECT_EQ(mine.actor->GetDefaultItem(1), 9101);
    } else {
      EXPECT_TRUE(hair->color.empty());
    }
  }
}

TEST_F(ActorEquipTest, ATwinClassDressesItsSubPlayer) {
  // By its last two digits 330100005 would sit at position 5, limit 32. It is the sub-player's
  // weapon, so it is given limit 64 here.
  models.limitOf = [](int32_t itemNo) { return itemNo == 330100005 ? 64 : 1 << (itemNo % 100); };
  const struct {
    int32_t classNo;
    bool dressed;
  } cases[] = {{52, true}, {58, true}, {51, false}};
  for (const auto& entry : cases) {
    TwinPair twins(*this);
    PlayerActorCharacter& player = twins.player;
    ActorCharacter& sub = twins.sub;
    player.unit.SetClassOrLevelRaw(2, entry.classNo);
    // The hair and the face are the player's own; the weapon is the sub-player's.
    for (int32_t itemNo : {101, 102, 406, 103}) {
      ASSERT_TRUE(player.actor->EquipItem(models.Make(itemNo), itemNo, false)) << itemNo;
    }
    // The player's 406 is not passed on; the sub-player gets its own weapon at limit 64 instead.
    // Item 103 stays with the player alone, so limit 8 is empty even for a twin class. No worker
    // job is completed here, so these parts are loaded at once.
    const struct {
      int32_t limit;
      int32_t itemNo;
    } worn[] = {{2, 101}, {4, 102}, {64, 330100005}, {8, 0}};
    for (const auto& part : worn) {
      const IActorItemModel* model = sub.actor->GetPart(part.limit);
      EXPECT_EQ(model != nullptr ? model->GetItemNo() : 0, entry.dressed ? part.itemNo : 0)
          << entry.classNo << " limit " << part.limit;
    }
  }
}

TEST_F(ActorEquipTest, TheTwinsOuterCoverHidesTheCoverBelowIt) {
  const struct {
    const char* what;
    EUnitType type;
    int32_t classNo;
    bool hides;
  } cases[] = {{"sub-player", UT_SUB_PLAYER, 0, true}, {"twin class", UT_PLAYER, 54, true},
               {"other class", UT_PLAYER, 51, false}};
  for (const auto& entry : cases) {
    // Both orders are tried because the hiding has to work whether the outer cover arrives over a
    // worn cover or is already there when the cover goes on.
    for (const bool bOuterFirst : {false, true}) {
      ActorCharacter character(entry.type);
      dresser.Dress(*character.actor);
      character.unit.Set(2, entry.classNo);
      RecordedItemModel* cover = models.Make(123);  // 0x800000
      RecordedItemModel* outer = models.Make(127);  // 0x8000000
      for (RecordedItemModel* model : bOuterFirst ? std::vector{outer, cover} : std::vector{cover, outer}) {
        ASSERT_TRUE(character.actor->EquipItem(model, model->itemNo, false)) << entry.what;
      }
      EXPECT_EQ(cover->hidden, entry.hides) << entry.what << " outer first " << bOuterFirst;
      EXPECT_FALSE(outer->hidden) << entry.what;
      // Exactly 1 in either order. A second request for the same outer cover would leave the cover
      // hidden after a single show.
      EXPECT_EQ(character.actor->GetPartsHideCnt(0x800000), entry.hides ? 1 : 0) << entry.what;
      // The outer cover comes off: the cover shows again unless kept hidden.
      const bool bKeep = bOuterFirst;
      EXPECT_TRUE(character.actor->UnequipItem(7, 27, 0, QdActor::LOAD_NOW, bKeep, false)) << entry.what;
      EXPECT_EQ(character.actor->GetPart(0x8000000), nullptr);
      EXPECT_EQ(cover->hidden, entry.hides && bKeep) << entry.what << " kept " << bKeep;
    }
  }
}

TEST_F(ActorEquipTest, AWornModelShowsItsEnchantGivesItsEffectsAndAFaceShowsTheEars) {
  ActorCharacter mine;
  NiNode* root = dresser.Dress(*mine.actor);
  ASSERT_NE(root, nullptr);
  MakeLocalPlayer(mine);
  auto* ear = new NiNode;
  ear->SetName("D_ear");
  ear->SetAppCulled(true);
  // The root's reference now keeps the node alive, so the bare pointer can be read for as long as
  // the actor has its model.
  root->AttachChild(ear);
  RecordedItemModel* hair = models.Make(101);
  ASSERT_TRUE(mine.actor->EquipItem(hair, 101, false));
  EXPECT_TRUE(ear->GetAppCulled()) << "only a face shows the ears";
  // The order counts as well as the content: the enchant effect, then the status effects for the
  // wearer's own pilot, then the node hiding.
  EXPECT_EQ(hair->worn, (std::vector<std::string>{"enchant", "status effects", "hide nodes"}));
  EXPECT_EQ(hair->statusPilot, &mine.pilot);
  RecordedItemModel* face = models.Make(102);
  ASSERT_TRUE(mine.actor->EquipItem(face, 102, false));
  EXPECT_FALSE(ear->GetAppCulled());
  // A part that cannot hang starts nothing.
  RecordedItemModel* stranded = models.Make(303);
  stranded->RenameOwnDummy("elsewhere");
  // The effects start after the model has found its place, so a failed attach leaves nothing
  // running that would have to be undone.
  EXPECT_FALSE(mine.actor->EquipItem(stranded, 303, false));
  EXPECT_TRUE(stranded->worn.empty());
}

TEST_F(ActorEquipTest, ADefaultPartBecomesThePlayersBaseLookAndLeavesTheMaterialListStale) {
  PlayerActorCharacter player;
  dresser.Dress(*player.actor);
  const struct {
    int32_t itemNo;  // position = the last two digits
    bool toDefault;
    int32_t lookSlot;  // the base-look slot of the position; -1 for none
    int32_t looked;
  } cases[] = {{102, true, 2, 102}, {101, false, 1, 0}, {121, true, 3, 121}, {103, true, -1, 0}};
  for (const auto& entry : cases) {
    // Reset in each case, so every part must mark the list stale by itself, whether or not it
    // becomes a default item.
    player.actor->SetMaterialListStale(false);
    ASSERT_TRUE(player.actor->EquipItem(models.Make(entry.itemNo), entry.itemNo, entry.toDefault)) << entry.itemNo;
    EXPECT_FALSE(player.actor->IsMaterialListCurrent()) << entry.itemNo;
    const int32_t limit = 1 << (entry.itemNo % 100);
    EXPECT_EQ(player.actor->GetDefaultItem(limit), entry.toDefault ? entry.itemNo : 0) << entry.itemNo;
    if (entry.lookSlot >= 0) EXPECT_EQ(player.unit.GetLook().aiSlots[entry.lookSlot], entry.looked) << entry.itemNo;
  }
  const SPlayerLook look = player.unit.GetLook();
  // Slots are not positions: position 21 is kept in slot 3, while position 3 has no slot. 103
  // therefore becomes a default item but appears nowhere in the look, and 101, not put on as a
  // default, leaves slot 1 at 0.
  EXPECT_EQ(std::vector<int32_t>(std::begin(look.aiSlots), std::end(look.aiSlots)),
            (std::vector<int32_t>{0, 0, 102, 121, 0, 0, 0}))
      << "position 3 has no base look";
}

// The enchant is stored with the default record when the part goes on. Without it the record would
// mean glove 105 at +0, which differs from the worn +6, and asking for the position would replace
// the glove.
TEST_F(ActorEquipTest, ADefaultPartKeepsItsEnchantSoAskingAgainAttachesNothing) {
  ActorCharacter mine;
  dresser.Dress(*mine.actor);
  MakeLocalPlayer(mine);
  const ScopedItemDefs defs({{105, 5002, 32}});  // worn at position 5
  RecordedItemModel* glove = models.Make(105);
  glove->plus = 6;
  ASSERT_TRUE(mine.actor->EquipItem(glove, 105, true));
  SEnchantInfo enchant;
  ASSERT_TRUE(mine.actor->GetDefaultItemEnchant(32, enchant));
  EXPECT_EQ(enchant.GetPlusLevel(), 6u);
  // The default item of position 5 is the worn +6 glove: nothing to load.
  EXPECT_TRUE(mine.actor->EquipItemByPos(7, 5, false));
  EXPECT_EQ(mine.actor->GetPart(32), glove);
  // The one model is the glove the test made itself, so the request was answered without even
  // loading a model to compare.
  EXPECT_EQ(models.models.size(), 1u);
}

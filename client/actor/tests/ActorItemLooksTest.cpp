/*
 * Dresses actors with recording parts and checks what the actor does to their looks: hiding,
 * colours, head scale, swapped meshes and the player's custom colours. A part goes on through
 * EquipItem under a limit bit, and later calls find it by that limit or by the bit's position. The
 * model then shows what reached it, in its colour, variants, hidden flag and scene nodes. Colour
 * tests first fill the shared item definitions, which the fixture empties again when it ends.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/IActorItemModel.h"
#include "client/actor/QdActor.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/actor/tests/DressedActor.h"
#include "engine/scene/NiNode.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"

namespace {

// A part at one limit whose mesh carries the dummy "dummy" it hangs on, a
// model root, a mesh that can be swapped for "other" meshes, and its colour
// and hiding recorded.
class LooksModel : public IActorItemModel {
 public:
  // The body runs after the default member initialisers, so mesh already exists here. It is held
  // as a NiAVObject, hence the cast down to NiNode before the dummy can be attached.
  LooksModel(int32_t limit, int32_t hairType = 1) : limit(limit), hairType(hairType), root(new NiNode) {
    mesh->SetName("own_mesh");
    auto* own = new NiNode;
    own->SetName("dummy");
    static_cast<NiNode*>(static_cast<NiAVObject*>(mesh))->AttachChild(own);
  }
  // Wear passes the same limit + 1000 to EquipItem, so the number the actor is told and the one
  // the model reports agree.
  int32_t GetItemNo() const override { return limit + 1000; }
  int32_t GetEquipLimit() const override { return limit; }
  uint32_t GetPlusLevel() const override { return 0; }
  bool IsSameItem(const IActorItemModel&) const override { return false; }
  std::string GetPath() const override { return "hair_01.nif"; }
  int32_t GetHairType() const override { return hairType; }
  int32_t GetWeaponType() const override { return 0; }
  uint8_t GetAnimFolderNum() const override { return 1; }
  void SelectHairNode(const std::string& variant) override { variants.push_back(variant); }
  void SetAttachedObjectsHidden(bool hide) override { hidden = hide; }
  NiAVObject* GetModelRoot() const override { return root; }
  void SetColor(float r, float g, float b, int32_t second) override { color = {r, g, b, static_cast<float>(second)}; }
  NiAVObject* GetMeshRoot() const override { return mesh; }
  std::string GetAttachTo() const override { return "dummy"; }
  NiAVObject* GetOriginalMeshRoot() const override { return original; }
  // Leaves the new mesh without a parent. Hanging it on the dummy is left to the actor, which is
  // what the tests look for.
  void ChangeModel(const std::string& path) override {
    original = mesh;
    mesh = new NiNode;
    mesh->SetName(path.c_str());
  }
  // Needs an earlier ChangeModel: with original still null this would leave the part without a
  // mesh.
  void RestoreOriginalModel() override {
    mesh = original;
    original = nullptr;
  }

  int32_t limit;
  int32_t hairType;
  NiPointer<NiNode> root;
  // The wearer's dummy the mesh hangs on once worn.
  NiPointer<NiNode> dummy;
  NiPointer<NiAVObject> mesh = new NiNode;
  NiPointer<NiAVObject> original;
  bool hidden = false;
  // Empty until SetColor is called, then red, green, blue and the second value as a float.
  std::vector<float> color;
  void ApplyCustomColor(const std::vector<NiColor>& colors) override { customColors = colors; }
  std::vector<std::string> variants;
  std::vector<NiColor> customColors;
};

class ActorItemLooksTest : public ActorTest {
 protected:
  ActorItemLooksTest() { dresser.Dress(*character.actor); }
  // The item definitions live in a singleton, so the rows built by ColourItems would otherwise
  // reach later tests.
  ~ActorItemLooksTest() override { Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear(); }
  // Puts a new part on the actor and notes the node its mesh was hung on. The models are held by
  // unique_ptr, so a returned reference stays valid when a later Wear grows the vector.
  LooksModel& Wear(int32_t limit, int32_t hairType = 1) {
    models.push_back(std::make_unique<LooksModel>(limit, hairType));
    EXPECT_TRUE(character.actor->EquipItem(models.back().get(), limit + 1000, false));
    models.back()->dummy = models.back()->mesh->GetParent();
    return *models.back();
  }
  // Colour items: 9001 is 0x00FF80 with second value 7; 9002 has no colour.
  static void ColourItems() {
    CItemDefMgr::CONT_ROW rows;
    CItemDefMgr::CONT_ABIL_ROW abils;
    for (int32_t itemNo : {9001, 9002}) {
      tagTblDefItem row;
      row.m0[0] = itemNo;
      rows[tagTBL_KEY<int>(itemNo)] = row;
    }
    // The ability row is tied to its item by number: item 9001 lists 90010 in abilRows, and row
    // 90010 carries the colour under 5012 and the second value under 5013.
    tagTblDefItemAbil& abil = abils[tagTBL_KEY<int>(90010)];
    abil.rowNo = 90010;
    abil.abilType[0] = 5012;
    abil.abilValue[0] = 0x00FF80;
    abil.abilType[1] = 5013;
    abil.abilValue[1] = 7;
    rows[tagTBL_KEY<int>(9001)].abilRows[0] = 90010;
    // The build's data checks may refuse these bare rows; the rows stand.
    CItemDefMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
    defs.Build(rows, abils);
    // A fatal assertion leaves just this helper, not the calling test.
    ASSERT_NE(defs.GetDef(9001), nullptr);
    ASSERT_EQ(defs.GetDef(9001)->GetAbil(5012), 0x00FF80);
  }

  ActorDresser dresser;
  ActorCharacter character;
  std::vector<std::unique_ptr<LooksModel>> models;
};

}  // namespace

TEST_F(ActorItemLooksTest, HidingAPositionHidesItsPartAndTheHairFollowsTheHeadGear) {
  LooksModel& hair = Wear(2);
  // 0x100000 is 1 << 20, so this hat is the part at position 20 in the HideEquipItem calls below.
  LooksModel& hat = Wear(0x100000, 3);
  // Drops the variants chosen while dressing, so that only those caused by hiding and showing are
  // compared.
  hair.variants.clear();
  QdActor& actor = *character.actor;
  actor.HideEquipItem(20, true);
  EXPECT_TRUE(hat.hidden);
  actor.HideEquipItem(20, false);
  EXPECT_FALSE(hat.hidden);
  // With the hat hidden the hair takes its own type 1, and with the hat back it takes the hat's
  // type 3. The number replaces the digits of "hair_01".
  EXPECT_EQ(hair.variants, (std::vector<std::string>{"hair_01", "hair_03"}));
  for (int32_t position : {-1, 32, 5}) actor.HideEquipItem(position, true);  // nothing there: no change
  EXPECT_FALSE(hair.hidden);
}

TEST_F(ActorItemLooksTest, ItemColoursComeFromTheColourItem) {
  ColourItems();
  LooksModel& hair = Wear(2);
  QdActor& actor = *character.actor;
  EXPECT_FALSE(actor.SetItemColor(2, 9999, true));  // no definition
  EXPECT_FALSE(actor.SetItemColor(8, 9001, true));  // no part
  ASSERT_TRUE(actor.SetItemColor(2, 9001, true));
  ASSERT_EQ(hair.color.size(), 4u);
  EXPECT_FLOAT_EQ(hair.color[0], 0.0f);
  EXPECT_FLOAT_EQ(hair.color[1], 1.0f);
  // 0x00FF80 splits into 0x00, 0xFF and 0x80, each divided by 255: 0, 1 and 128/255.
  EXPECT_FLOAT_EQ(hair.color[2], 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(hair.color[3], 7.0f);
  // Limit 2 is 1 << 1, so the hair's default is kept at position 1.
  EXPECT_EQ(actor.GetDefaultItem(1), 9001);
  // An item with a definition but no colour is accepted, yet without the keep flag the default
  // stays 9001.
  ASSERT_TRUE(actor.SetItemColor(2, 9002, false));
  EXPECT_EQ(actor.GetDefaultItem(1), 9001);
}

TEST_F(ActorItemLooksTest, HeadScaleMovesHairAndFaceAndItsOffsetsAddUp) {
  LooksModel& hair = Wear(2);
  character.actor->SetHeadScale(1.5f);
  EXPECT_EQ(hair.root->GetScale(), 1.0f);  // no face: nothing moves
  LooksModel& face = Wear(4);
  character.actor->SetHeadScale(1.5f);
  character.actor->SetHeadScale(1.5f);
  for (const LooksModel* part : {&hair, &face}) {
    // Two calls give an offset of 2 but a scale of 1.5: the offset is added on each call while the
    // scale is set. The hair is also at 2, not 3, so the call without a face added nothing.
    EXPECT_FLOAT_EQ(part->root->GetTranslate().x, 2.0f);
    EXPECT_FLOAT_EQ(part->root->GetScale(), 1.5f);
  }
}

TEST_F(ActorItemLooksTest, AChangedMeshHangsWhereTheOldOneHungUntilRestoredOrDetached) {
  LooksModel& weapon = Wear(64);
  QdActor& actor = *character.actor;
  {
    EngineLogCapture log(12);
    actor.RestoreItemModel(64);  // never changed: nothing
    actor.ChangeItemModel(8, "missing.xml");
    EXPECT_TRUE(log.Saw("QdActor::RestoreItemModel pkEquipItem->GetOriginalMeshRoot() is NULL\n")) << log.Text();
    EXPECT_TRUE(log.Saw("QdActor::ChangeItemModel Parts Not Found\n")) << log.Text();
  }
  // Neither refused call has touched the mesh: it still hangs first on its dummy.
  EXPECT_EQ(weapon.dummy->GetAt(0), weapon.mesh);
  {
    EngineLogCapture log(12);
    actor.ChangeItemModel(64, "sword.xml");
    for (const char* line : {"QdActor::ChangeItemModel pkTargetNode:", "QdActor::ChangeItemModel ChangeModel Start\n",
                             "QdActor::ChangeItemModel ChangeModel Finished\n",
                             "QdActor::ChangeItemModel Attach New Mesh Root\n"}) {
      EXPECT_TRUE(log.Saw(line)) << line << log.Text();
    }
  }
  ASSERT_NE(weapon.original, nullptr);
  // The new mesh has taken the old one's parent. The old one is kept by the model but hangs
  // nowhere, so the two are not drawn together.
  EXPECT_EQ(weapon.mesh->GetParent(), weapon.dummy);
  EXPECT_EQ(weapon.original->GetParent(), nullptr);
  EXPECT_STREQ(static_cast<const char*>(weapon.mesh->GetName()), "sword.xml");
  actor.RestoreItemModel(64);
  EXPECT_STREQ(static_cast<const char*>(weapon.mesh->GetName()), "own_mesh");
  EXPECT_EQ(weapon.mesh->GetParent(), weapon.dummy);
  actor.ChangeItemModel(64, "axe.xml");
  // Detaching a changed part brings its own mesh back without a call to RestoreItemModel.
  EXPECT_TRUE(actor.DetachParts(64));
  EXPECT_STREQ(static_cast<const char*>(weapon.mesh->GetName()), "own_mesh");
}

TEST_F(ActorItemLooksTest, AHairColourKeptAsDefaultBecomesThePlayersBaseLook) {
  ColourItems();
  PlayerActorCharacter player;
  dresser.Dress(*player.actor);
  LooksModel hair(2);
  ASSERT_TRUE(player.actor->EquipItem(&hair, 1002, false));
  ASSERT_TRUE(player.actor->SetItemColor(2, 9002, false));
  // Without the keep flag the player's base look is left alone; the same call with the flag writes
  // 9001 into slot 0.
  EXPECT_EQ(player.unit.GetLook().aiSlots[0], 0);
  ASSERT_TRUE(player.actor->SetItemColor(2, 9001, true));
  EXPECT_EQ(player.unit.GetLook().aiSlots[0], 9001);
  EXPECT_EQ(player.actor->GetDefaultItem(1), 9001);
  // hair is destroyed before player, so it is taken off while it still exists.
  player.actor->DetachParts(2);
}

TEST_F(ActorItemLooksTest, APlayersCustomColoursReachEveryPartInTheValuesByteOrder) {
  PlayerActorCharacter player;
  dresser.Dress(*player.actor);
  LooksModel hair(2);
  LooksModel coat(8);
  ASSERT_TRUE(player.actor->EquipItem(&hair, 1002, false));
  ASSERT_TRUE(player.actor->EquipItem(&coat, 1008, false));
  std::vector<NiColor> colors;
  EXPECT_FALSE(player.actor->GetCustomItemColor(colors));  // none set
  player.actor->ApplyCustomItemColors();
  EXPECT_TRUE(hair.customColors.empty());

  // Five colours of three bytes fill bytes 0 to 14. Bytes 0 to 2 give 255, 0, 51, so 1, 0, 0.2;
  // bytes 12 to 14 give 0.4, 0.8, 1. The last byte, 7, belongs to no colour.
  uint8_t bytes[16] = {255, 0, 51, 0, 0, 0, 0, 0, 0, 0, 0, 0, 102, 204, 255, 7};
  Kt::GUID value;
  std::memcpy(&value, bytes, sizeof(bytes));
  player.unit.SetCustomColor(value);
  ASSERT_TRUE(player.actor->GetCustomItemColor(colors));
  ASSERT_EQ(colors.size(), 5u);
  EXPECT_EQ(colors[0], NiColor(1.0f, 0.0f, 0.2f));
  EXPECT_EQ(colors[4], NiColor(0.4f, 0.8f, 1.0f));
  player.actor->ApplyCustomItemColors();
  EXPECT_EQ(hair.customColors, colors);
  EXPECT_EQ(coat.customColors, colors);
  ActorCharacter other;  // not a real player unit
  EXPECT_FALSE(other.actor->GetCustomItemColor(colors));
  // The vector held five colours before this call, so a refusal also empties what the caller
  // passed in.
  EXPECT_TRUE(colors.empty());
  player.actor->DetachParts(2);
  player.actor->DetachParts(8);
}

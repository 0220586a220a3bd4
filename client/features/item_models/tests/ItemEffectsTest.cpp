// What a worn model adds and gives back: enchant effect names, attached nodes given back,
// borrowed meshes, the reset before the cache and the status effects on the wearer.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientStatusEffectWorld.h"
#include "client/features/item_models/QdItemEx.h"
#include "client/features/item_models/tests/ItemModelFixture.h"
#include "client/world/effects/IStatusEffectActor.h"
#include "client/world/effects/IStatusEffectPilot.h"
#include "client/world/effects/QdStatusEffectMan.h"
#include "client/world/effects/tests/StatusEffectMaker.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiTriShapeData.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

constexpr int32_t kGlove = 4001;
constexpr int32_t kGlowSword = 4003;

// The name is built from a weapon code, a two-digit level code and, for types 7, 8 and 12, a hand.
// Type 7 at level 12 and position 2 gives "clw", "03" and "r". Levels 11 and 12 share code 03, 25
// and 29 share 06, and level 4 is too low for any name. Type 1 ignores the position, so 2 adds no
// hand there.
TEST(ItemEnchantEffectNames, WeaponCodeLevelCodeAndHand) {
  struct Case {
    int32_t iWeaponType;
    int32_t iLevel;
    int32_t iAttachPos;
    const char* pcName;
  } const kCases[] = {
      {7, 12, 2, "ef_Enchant_clw_03_r"}, {7, 12, 0, "ef_Enchant_clw_03_"}, {8, 5, 1, "ef_Enchant_kat_01_l"},
      {12, 30, 3, "ef_Enchant_clw_07_l"}, {1, 4, 2, ""},                   {1, 5, 2, "ef_Enchant_swd_01"},
      {2, 10, 0, "ef_Enchant_swd_02"},   {3, 16, 0, "ef_Enchant_spr_04"},  {11, 20, 0, "ef_Enchant_spr_05"},
      {5, 25, 4, "ef_Enchant_bow_06"},   {6, 29, 0, "ef_Enchant_csb_06"},  {9, 11, 0, "ef_Enchant_swd_03"},
      {0, 12, 0, ""},                    {1, 40, 0, "ef_Enchant_swd_0"},
  };
  for (const Case& kCase : kCases) {
    EXPECT_EQ(QdItemEx::EnchantEffectName(kCase.iWeaponType, kCase.iLevel, kCase.iAttachPos), kCase.pcName)
        << kCase.iWeaponType << "/" << kCase.iLevel << "/" << kCase.iAttachPos;
  }
}

// Other tests in the same process may already have drawn numbers, so the first value is not fixed;
// only its sign and the step to the next one are checked.
TEST(ItemEffectInstances, CountUpOneAtATime) {
  const int32_t iFirst = QdItemEx::NewEffectInstanceNo();
  EXPECT_GE(iFirst, 0);
  EXPECT_EQ(QdItemEx::NewEffectInstanceNo(), iFirst + 1);
}

// The male model of a weapon (region 64) read from the ITEM text; null when
// the text does not parse.
std::unique_ptr<QdItemEx> MaleWeaponOf(itemtest::ItemWorld& kWorld, int32_t iItemNo, const std::string& kText) {
  // The definition has to exist before Def() is asked for it below. The pair {5002, 64} gives the
  // item its equip limit of 64.
  kWorld.Define({{iItemNo, "", {{5002, 64}}}});
  TiXmlDocument kDocument("weapon.xml");
  kDocument.Parse(kText.c_str());
  auto spItem = std::make_unique<QdItemEx>();
  // The gender decides which section ParseXml reads, so it is set before parsing; the texts used
  // with this helper have only a MALE section.
  spItem->SetGender(QdItemEx::GENDER_MALE);
  if (!spItem->ParseXml(kDocument.RootElement(), const_cast<CItemDef*>(kWorld.Def(iItemNo)))) return nullptr;
  return spItem;
}

class ItemAttachTest : public ::testing::Test {
 protected:
  // A glove whose mesh holds a dummy "Dummy_Hand" with the part "glove_part"
  // below it, and an "ef_enchant_01" node without an effect.
  void SetUp() override {
    ASSERT_TRUE(m_kWorld.RendererReady());
    NiPointer<NiNode> spRoot = new NiNode;
    spRoot->SetName("glove_root");
    NiPointer<NiNode> spDummy = new NiNode;
    spDummy->SetName("Dummy_Hand");
    NiPointer<NiNode> spPart = new NiNode;
    spPart->SetName("glove_part");
    spDummy->AttachChild(spPart);
    spRoot->AttachChild(spDummy);
    NiPointer<NiNode> spEnchant = new NiNode;
    spEnchant->SetName("ef_enchant_01");
    spRoot->AttachChild(spEnchant);
    // The item loads its own scene from this file, so the nodes built above are not the ones in
    // the model. Tests must look theirs up by name through Find.
    const std::string kMesh = m_kWorld.WriteMesh("glove.nif", spRoot);
    m_spItem = MaleWeaponOf(m_kWorld, kGlove, "<ITEM WEAPON='7'><MALE><MESH>" + kMesh + "</MESH></MALE></ITEM>");
    ASSERT_NE(m_spItem, nullptr);
  }
  // Searches the item's present mesh, so a part that has been moved to a wearer is no longer
  // found. Fetch a part before moving it and hold it in a NiPointer.
  NiAVObject* Find(const char* pcName) const { return m_spItem->GetMeshRoot()->FindByName(pcName); }

  itemtest::ItemWorld m_kWorld;
  std::unique_ptr<QdItemEx> m_spItem;
};

// The way back is found by name: the part hangs under the wearer's "Dummy_Hand", so it returns to
// the node called "Dummy_Hand" in the item's own mesh. The two nodes are different objects that
// share nothing but that name.
TEST_F(ItemAttachTest, AttachedPartsGoBackUnderTheNodeOfTheirWearerParentsName) {
  NiPointer<NiNode> spWearer = new NiNode;
  NiPointer<NiNode> spHand = new NiNode;
  spHand->SetName("Dummy_Hand");
  spWearer->AttachChild(spHand);
  NiPointer<NiAVObject> spPart = Find("glove_part");
  spHand->AttachChild(spPart);
  m_spItem->AddAttachedObject(spPart);
  // The same part is added a second time; one restore must still leave no record of it.
  m_spItem->AddAttachedObject(spPart);
  EXPECT_TRUE(m_spItem->HoldsAttachedNode(spPart));
  m_spItem->SetAttachedObjectsHidden(true);
  EXPECT_TRUE(spPart->GetAppCulled());
  m_spItem->RestoreAttachedObject();
  EXPECT_EQ(spPart->GetParent(), Find("Dummy_Hand"));
  EXPECT_EQ(spHand->GetChildCount(), 0u);
  EXPECT_FALSE(m_spItem->HoldsAttachedNode(spPart));
}

// What a projectile starts from: the first part hung on the wearer, when it
// is a node.
TEST_F(ItemAttachTest, TheFirstAttachedNodeIsTheFirstPartHungWhenItIsANode) {
  EXPECT_EQ(m_spItem->GetFirstAttachedNode(), nullptr) << "nothing hung yet";
  NiPointer<NiAVObject> spPart = Find("glove_part");
  // Three vertices and one triangle make the smallest usable shape. Only its type matters here: a
  // NiTriShape is a geometry and not a NiNode.
  auto* pkPositions = new NiPoint3[3]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
  NiPointer<NiTriShape> spShape =
      new NiTriShape(new NiTriShapeData(3, pkPositions, nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2}));
  m_spItem->AddAttachedObject(spPart);
  m_spItem->AddAttachedObject(spShape);
  EXPECT_EQ(m_spItem->GetFirstAttachedNode(), spPart);
  // The same two parts in the other order: with the shape first the answer is null, so there is no
  // falling back to a node hung later.
  QdItemEx kSkinned;
  kSkinned.AddAttachedObject(spShape);
  kSkinned.AddAttachedObject(spPart);
  EXPECT_EQ(kSkinned.GetFirstAttachedNode(), nullptr) << "a geometry hung first";
}

TEST_F(ItemAttachTest, APartWithoutItsOriginalParentStaysDetachedAndIsReported) {
  // The recorder for channel 8 must exist before the restore, or the report would go by unseen.
  itemtest::ChannelLines kErrors(8);
  NiPointer<NiNode> spElsewhere = new NiNode;
  spElsewhere->SetName("Unknown_Node");
  // The restore takes the part from its parent without giving it a new one, so this pointer keeps
  // the part alive for the check of its parent.
  NiPointer<NiAVObject> spPart = Find("glove_part");
  spElsewhere->AttachChild(spPart);
  m_spItem->AddAttachedObject(spPart);
  m_spItem->RestoreAttachedObject();
  EXPECT_EQ(spPart->GetParent(), nullptr);
  EXPECT_TRUE(kErrors.Has("Can't find Original Parent. I'm Orphan.. p.p"));
}

// One call must undo three things: the parts' hidden state, the record of attached parts and
// whatever hangs below the enchant node. The enchant node itself stays.
TEST_F(ItemAttachTest, ThePreparationForTheCacheShowsPartsAndEndsEffects) {
  NiPointer<NiAVObject> spPart = Find("glove_part");
  m_spItem->AddAttachedObject(spPart);
  m_spItem->SetAttachedObjectsHidden(true);
  auto* pkEnchant = static_cast<NiNode*>(Find("ef_enchant_01"));
  // An empty child plays the part of a running effect; the mesh file holds this node without
  // children.
  pkEnchant->AttachChild(new NiNode);
  m_spItem->PrepareForCache();
  EXPECT_FALSE(spPart->GetAppCulled());
  EXPECT_FALSE(m_spItem->HoldsAttachedNode(spPart));
  EXPECT_EQ(pkEnchant->GetChildCount(), 0u);
}

// ChangeModel records the own mesh as the original even when, as here, no other mesh takes its
// place. Two calls in a row need only one restore, after which the original is null again and the
// own mesh is still in use.
TEST_F(ItemAttachTest, ABorrowedMeshNeedsAnAnimationAndTheOwnOneComesBack) {
  NiAVObject* pkOwn = m_spItem->GetMeshRoot();
  m_spItem->ChangeModel("other.xml");
  EXPECT_EQ(m_spItem->GetMeshRoot(), pkOwn);
  EXPECT_EQ(m_spItem->GetOriginalMeshRoot(), pkOwn);
  m_spItem->ChangeModel("other.xml");
  m_spItem->RestoreOriginalModel();
  EXPECT_EQ(m_spItem->GetMeshRoot(), pkOwn);
  EXPECT_EQ(m_spItem->GetOriginalMeshRoot(), nullptr);
}

}  // namespace

namespace {

// A sword with one status effect, worn by a pilot's actor the status
// effects know.
class ItemStatusEffectsTest : public ::testing::Test {
 protected:
  // The status effect's document is registered before any test adds the effect. Unit and pilot are
  // created under one GUID, which is also the key by which InstancesOnTheWearer finds the wearer.
  void SetUp() override {
    ASSERT_TRUE(m_kWorld.RendererReady());
    statuseffecttest::MakeStatusEffects(m_kServices);
    m_kServices.AddDocument("se_glow", "<STATUS_EFFECT/>");
    NiPointer<NiNode> spRoot = new NiNode;
    spRoot->SetName("sword_root");
    const std::string kMesh = m_kWorld.WriteMesh("sword.nif", spRoot);
    m_spItem = MaleWeaponOf(m_kWorld, kGlowSword,
                            "<ITEM><MALE><MESH>" + kMesh + "</MESH><STATUSEFFECT ID='se_glow'/></MALE></ITEM>");
    ASSERT_NE(m_spItem, nullptr);
    m_kGuid = Kt::GUID::Create();
    m_pkPilot = new QdPilot;
    m_pkPilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_MONSTER, m_kGuid));
    m_spActor = new QdActor;
    // Pilot and actor are linked in both directions, and TearDown has to undo the actor's side by
    // hand.
    m_pkPilot->SetWorldObject(m_spActor);
    m_spActor->SetPilot(m_pkPilot);
    ASSERT_TRUE(Pilots().InsertPilot(m_kGuid, m_pkPilot));
  }
  // The order matters: the item goes first, then the effect world's entry for the pilot, then the
  // pilot itself, and the definitions and units that these used are released last.
  void TearDown() override {
    m_spItem.reset();
    QdClientStatusEffectWorld::Instance().ForgetPilot(m_kGuid);
    // m_spActor lives until the fixture is destroyed, which is after the pilot has been removed,
    // so its pointer to the pilot is cleared first.
    m_spActor->SetPilot(nullptr);
    // RemovePilot fails when the manager never took the pilot, for example after a failed
    // insertion; the fixture then still owns it and deletes it.
    if (!Pilots().RemovePilot(m_kGuid)) delete m_pkPilot;
    QdStatusEffectMan::Instance().ReleaseDefinitions();
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
  }
  static QdPilotMan& Pilots() { return Kt::TSingleton<QdPilotMan>::Instance(); }
  // SIZE_MAX stands for a wearer that cannot be found. Returning 0 instead would let the checks
  // for "no instances" pass without any wearer at all.
  size_t InstancesOnTheWearer() {
    IStatusEffectPilot* pkFace = QdClientStatusEffectWorld::Instance().FindPilot(m_kGuid);
    IStatusEffectActor* pkActor = pkFace != nullptr ? pkFace->GetActor() : nullptr;
    return pkActor != nullptr ? pkActor->GetStatusEffectInstances().size() : SIZE_MAX;
  }

  itemtest::ItemWorld m_kWorld;
  ClientServicesRecorder m_kServices;
  std::unique_ptr<QdItemEx> m_spItem;
  Kt::GUID m_kGuid;
  QdPilot* m_pkPilot = nullptr;
  NiPointer<QdActor> m_spActor;
};

TEST_F(ItemStatusEffectsTest, AddedTwiceTheWearerHoldsOneInstanceAndRemovingTakesItOff) {
  m_spItem->AddStatusEffects(m_pkPilot);
  ASSERT_EQ(InstancesOnTheWearer(), 1u);
  // The instance number is kept because the count alone cannot show a replacement: it is 1 after
  // the first adding and 1 after the second, and only the changed number tells them apart.
  const int32_t iFirst = m_spItem->GetStatusEffects()[0].iInstance;
  EXPECT_GE(iFirst, 0);
  m_spItem->AddStatusEffects(m_pkPilot);
  EXPECT_EQ(InstancesOnTheWearer(), 1u) << "the second adding replaces the first";
  EXPECT_NE(m_spItem->GetStatusEffects()[0].iInstance, iFirst);
  m_spItem->RemoveStatusEffects(m_pkPilot);
  EXPECT_EQ(InstancesOnTheWearer(), 0u);
  // -1 marks an effect that is not on a wearer at present, the same value a freshly parsed item
  // has.
  EXPECT_EQ(m_spItem->GetStatusEffects()[0].iInstance, -1);
  m_spItem->AddStatusEffects(nullptr);
  EXPECT_EQ(InstancesOnTheWearer(), 0u) << "no wearer, nothing added";
}

TEST(ItemHairVariants, OnlyTheNamedVariantStaysAndComesBackWhole) {
  itemtest::ItemWorld kWorld;
  ASSERT_TRUE(kWorld.RendererReady());
  NiPointer<NiNode> spRoot = new NiNode;
  spRoot->SetName("hat_root");
  // The names differ in case from each other and from the names passed to SelectHairNode below, so
  // the test also covers matching in any case.
  for (const char* pcName : {"Hair_01", "hair_02"}) {
    NiPointer<NiNode> spVariant = new NiNode;
    spVariant->SetName(pcName);
    // This mark makes a node a hair variant. "brim" is added without it and so is treated as an
    // ordinary part of the hat.
    itemtest::MarkUserProp(*spVariant, "QD_HAIR_NODE");
    spVariant->AttachChild(itemtest::TexturedShape((std::string(pcName) + "_shape").c_str(), "hair.dds"));
    spRoot->AttachChild(spVariant);
  }
  spRoot->AttachChild(itemtest::TexturedShape("brim", "hat.dds"));
  const std::string kMesh = kWorld.WriteMesh("hat.nif", spRoot);
  kWorld.Define({{4002, "", {{5002, 0x100000}}}});
  const std::string kText = "<ITEM><MALE><MESH>" + kMesh + "</MESH></MALE></ITEM>";
  TiXmlDocument kDocument("hat.xml");
  kDocument.Parse(kText.c_str());
  QdItemEx kHat;
  kHat.SetGender(QdItemEx::GENDER_MALE);
  ASSERT_TRUE(kHat.ParseXml(kDocument.RootElement(), const_cast<CItemDef*>(kWorld.Def(4002))));
  NiAVObject* pkRoot = kHat.GetMeshRoot();
  // Taken before the first selection, because an unselected variant is detached from the tree and
  // FindByName could not reach it afterwards. The NiPointer also keeps it alive meanwhile.
  NiPointer<NiAVObject> spFirst = pkRoot->FindByName("Hair_01");
  kHat.SelectHairNode("HAIR_02");
  EXPECT_EQ(spFirst->GetParent(), nullptr);
  ASSERT_NE(pkRoot->FindByName("hair_02_shape"), nullptr);
  EXPECT_FALSE(pkRoot->FindByName("hair_02_shape")->GetAppCulled());
  // Unmarked parts are hidden but stay in the tree, whereas unselected variants are taken out of
  // it.
  EXPECT_TRUE(pkRoot->FindByName("brim")->GetAppCulled());
  kHat.SelectHairNode("hair_01");
  EXPECT_EQ(spFirst->GetParent(), pkRoot);
  EXPECT_EQ(pkRoot->FindByName("hair_02"), nullptr);
  // Ends the selection: the variant detached last is put back, so both are in the tree again
  // whichever was chosen.
  kHat.PrepareForCache();
  EXPECT_NE(pkRoot->FindByName("hair_02"), nullptr);
  EXPECT_NE(pkRoot->FindByName("Hair_01"), nullptr);
}

}  // namespace

namespace {

// Bones are matched by name. "Bip01 Spine" exists below both roots and is exchanged for the item's
// node, while "Bip01 Tail" exists only on the wearer's side and is kept. The skin's root parent
// moves to the item root as well.
TEST(ItemUnskinning, SkinnedPartsTakeTheItemRootsBonesOfTheSameNames) {
  NiPointer<NiNode> spItemRoot = new NiNode;
  spItemRoot->SetName("item_root");
  NiPointer<NiNode> spOwnBone = new NiNode;
  spOwnBone->SetName("Bip01 Spine");
  spItemRoot->AttachChild(spOwnBone);
  NiPointer<NiNode> spWearerRoot = new NiNode;
  spWearerRoot->SetName("item_root");
  NiPointer<NiNode> spWearerBone = new NiNode;
  spWearerBone->SetName("Bip01 Spine");
  NiPointer<NiNode> spWearerOnly = new NiNode;
  spWearerOnly->SetName("Bip01 Tail");
  NiPointer<NiNode> spPart = new NiNode;
  NiPointer<NiNode> spInner = new NiNode;
  // The shape hangs two levels below the part, so looking only at the part's direct children would
  // miss it.
  spPart->AttachChild(spInner);
  auto* pkPositions = new NiPoint3[3]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
  NiPointer<NiTriShape> spShape =
      new NiTriShape(new NiTriShapeData(3, pkPositions, nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2}));
  NiAVObject* apkBones[2] = {spWearerBone, spWearerOnly};
  // The bone count of 2 must agree with the records allocated here and with the entries of
  // apkBones.
  auto* pkData = new NiSkinData(2, new NiSkinData::BoneRecord[2], NiTransform(), nullptr);
  spShape->SetSkinInstance(new NiSkinInstance(pkData, spWearerRoot, apkBones));
  spInner->AttachChild(spShape);
  QdItemEx kItem;
  kItem.UnskinningParts(spItemRoot, spPart);
  NiSkinInstance* pkSkin = spShape->GetSkinInstance();
  EXPECT_EQ(pkSkin->GetBones()[0], spOwnBone);
  EXPECT_EQ(pkSkin->GetBones()[1], spWearerOnly);
  EXPECT_EQ(pkSkin->GetRootParent(), spItemRoot);
}

}  // namespace

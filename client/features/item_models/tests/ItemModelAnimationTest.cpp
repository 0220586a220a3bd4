// Items with their own animation: the KFM controller follows the shown
// mesh, also while another item's mesh is borrowed.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <string>

#include "client/actor/QdAMPool2.h"
#include "client/actor/tests/ActorManagerFiles.h"
#include "client/features/item_models/QdItemEx.h"
#include "client/features/item_models/tests/ItemModelFixture.h"
#include "engine/animation/NiActorManager.h"
#include "engine/animation/NiControllerManager.h"
#include "engine/scene/NiNode.h"
#include "testing/FreshRun.h"

namespace {

// The path is empty because the tests parse the ITEM text themselves and need the definition only
// as an argument of ParseXml.
constexpr int32_t kWings = 4101;

class ItemModelAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_kWorld.RendererReady());
    m_kWorld.Define({{kWings, "", {{5002, 0x200000}}}});
    m_kOwnMesh = WriteMesh("wings.nif", "wings_root");
    // The borrowed look sits under COMMON and not under a gender, and ChangeModel finds it by this
    // file name.
    m_kWorld.WriteXml("other_wings.xml",
                      "<ITEM><COMMON><MESH>" + WriteMesh("other.nif", "other_root") + "</MESH></COMMON></ITEM>");
  }
  // Both meshes have the same inner tree, "Root" over "Bone0", so the controller can bind to
  // either. Only the outer root's name differs, and the tests use it to tell which mesh is shown.
  std::string WriteMesh(const std::string& kFile, const char* pcRoot) {
    NiPointer<NiNode> spRoot = new NiNode;
    spRoot->SetName(pcRoot);
    // The controller's model root, named by the animation file.
    NiPointer<NiNode> spModel = new NiNode;
    spModel->SetName("Root");
    NiPointer<NiNode> spBone = new NiNode;
    spBone->SetName("Bone0");
    spModel->AttachChild(spBone);
    spRoot->AttachChild(spModel);
    return m_kWorld.WriteMesh(kFile, spRoot);
  }
  // The text is parsed in memory; "wings.xml" is only the document's name. The gender has to be
  // set before ParseXml, because the text holds nothing but a MALE section.
  std::unique_ptr<QdItemEx> Model(const std::string& kKfm) {
    const std::string kText =
        "<ITEM NAME='Wings'><MALE><KFMPATH>" + kKfm + "</KFMPATH><MESH>" + m_kOwnMesh + "</MESH></MALE></ITEM>";
    TiXmlDocument kDocument("wings.xml");
    kDocument.Parse(kText.c_str());
    auto spItem = std::make_unique<QdItemEx>();
    spItem->SetGender(QdItemEx::GENDER_MALE);
    EXPECT_TRUE(spItem->ParseXml(kDocument.RootElement(), const_cast<CItemDef*>(m_kWorld.Def(kWings))));
    return spItem;
  }
  // An item's controller comes from the pool, which keeps its managers to
  // the end: each test runs alone and lets the pool go while the engine
  // stands, as the program's shut-down does.
  bool Alone() {
    // A false result tells the caller to return at once. It is also kept for TearDown, so that
    // only the run that did the work destroys the pool.
    m_bAlone = vtest::InFreshRun();
    return m_bAlone;
  }
  void TearDown() override {
    // TearDown runs before the fixture's members are destroyed, so the renderer in m_kWorld still
    // exists while the pool lets its managers go.
    if (m_bAlone) QdAMPool2::Instance().Destroy();
  }
  // A missing root gives "" and not null, so a string comparison fails with a readable message.
  static const char* ControllerRootName(const QdItemEx& kItem) {
    NiAVObject* pkRoot = kItem.GetActorManager()->GetNIFRoot();
    return pkRoot != nullptr ? static_cast<const char*>(pkRoot->GetName()) : "";
  }

  itemtest::ItemWorld m_kWorld;
  ActorManagerFiles m_kFiles;
  CountingSequenceSource m_kSource;
  std::string m_kOwnMesh;
  bool m_bAlone = false;
};

TEST_F(ItemModelAnimationTest, TheControllerDrivesTheMeshAndAMissingOneIsReported) {
  if (!Alone()) return;
  // Opened before the model is built, because the pool would write its complaint during the parse.
  itemtest::ChannelLines kPoolLines(9);
  auto spItem = Model(m_kFiles.KFMPath());
  ASSERT_TRUE(spItem->HasActorManager());
  EXPECT_FALSE(kPoolLines.Has("Unknown ObjectID")) << "asked for as an item model's controller";
  const QdAMPool2::AMInfo* pkEntry = QdAMPool2::Instance().FindEntry(m_kFiles.KFMPath());
  ASSERT_NE(pkEntry, nullptr);
  EXPECT_EQ(pkEntry->iObjectID, 10);
  EXPECT_EQ(spItem->GetObjectKind(), 10);
  // The controller drives the very object that is shown, not a copy of it.
  EXPECT_EQ(spItem->GetActorManager()->GetNIFRoot(), spItem->GetMeshRoot());
  itemtest::ChannelLines kErrors(8);
  itemtest::ShownBoxes kBoxes;
  // A lost KFM file does not fail the parse, which Model() checks. The item keeps its mesh and its
  // kind 10 and merely has no controller.
  auto spLost = Model("../Data/none.kfm");
  EXPECT_FALSE(spLost->HasActorManager());
  EXPECT_EQ(spLost->GetObjectKind(), 10);
  EXPECT_TRUE(kErrors.Has("can't load Wings item's kfm ../Data/none.kfm"));
  EXPECT_EQ(kBoxes.Lines(), std::vector<std::string>{"QdItemEx::ParseXml|can't load Wings item's kfm ../Data/none.kfm"});
}

TEST_F(ItemModelAnimationTest, ABorrowedMeshIsShownUntilTheOwnOneIsRestored) {
  if (!Alone()) return;
  auto spItem = Model(m_kFiles.KFMPath());
  ASSERT_TRUE(spItem->HasActorManager());
  // The smart pointer keeps the item's own mesh alive through the exchange, so the pointer
  // comparisons below stay meaningful.
  NiPointer<NiAVObject> spOwn = spItem->GetMeshRoot();
  spItem->ChangeModel("other_wings.xml");
  EXPECT_STREQ(spItem->GetMeshRoot()->GetName(), "other_root");
  EXPECT_STREQ(ControllerRootName(*spItem), "other_root");
  EXPECT_EQ(spItem->GetOriginalMeshRoot(), spOwn);
  // Borrowing twice must not store the borrowed mesh as the original, or the item's own mesh could
  // no longer be restored.
  spItem->ChangeModel("other_wings.xml");
  EXPECT_EQ(spItem->GetOriginalMeshRoot(), spOwn);
  spItem->RestoreOriginalModel();
  EXPECT_EQ(spItem->GetMeshRoot(), spOwn);
  // Null means that nothing is borrowed at the moment.
  EXPECT_EQ(spItem->GetOriginalMeshRoot(), nullptr);
  EXPECT_STREQ(ControllerRootName(*spItem), "wings_root");
  spItem->ChangeModel("other_wings.xml");
  // The item is still showing the borrowed mesh here. PrepareForCache has to undo that itself, or
  // the next wearer would get the other item's look.
  spItem->PrepareForCache();
  EXPECT_EQ(spItem->GetMeshRoot(), spOwn);
}

// A model handed to the cache lets go of the sequences it took while worn;
// the next wearer loads them again.
TEST_F(ItemModelAnimationTest, AModelHandedToTheCacheLetsItsSequencesGo) {
  if (!Alone()) return;
  auto spItem = Model(m_kFiles.KFMPath());
  ASSERT_TRUE(spItem->HasActorManager());
  NiActorManager* pkManager = spItem->GetActorManager();
  ASSERT_TRUE(pkManager->SetTargetAnimation(5));
  // After the update the manager holds one loaded sequence, which gives the cache step something
  // to release.
  pkManager->Update(1.0f);
  ASSERT_EQ(pkManager->GetControllerManager()->GetSequenceCount(), 1u);
  spItem->PrepareForCache();
  EXPECT_EQ(pkManager->GetControllerManager()->GetSequenceCount(), 0u);
  EXPECT_EQ(pkManager->GetTargetAnimation(), NiActorManager::INVALID_SEQUENCE_ID);
  // The count is taken after the release, so the increase by one below can only come from the
  // GetSequence call in between.
  const int iLoads = m_kSource.loads[5];
  EXPECT_NE(pkManager->GetSequence(5), nullptr);
  EXPECT_EQ(m_kSource.loads[5], iLoads + 1);
}

}  // namespace

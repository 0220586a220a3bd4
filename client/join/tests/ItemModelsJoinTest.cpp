// The program's installation joins the item models: the actors' model
// manager builds and keeps models, the set tables read at start-up answer
// the actors' set extras, shut-down empties the cache, furniture takes its
// replacement textures through the item models, and a model an equipment
// worker builds reaches its actor through the world's frame.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/IActorItemModel.h"
#include "client/actor/IActorItemModels.h"
#include "client/actor/ItemExtras.h"
#include "client/actor/QdActor.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/app/tests/RegisteredActor.h"
#include "client/app/QdXmlLoader.h"
#include "client/features/item_models/QdItemMan.h"
#include "client/join/ClientJoin.h"
#include "client/join/tests/JoinWorkingFolder.h"
#include "client/script/LuaRun.h"
#include "client/script/QdScriptState.h"
#include "client/world/QdWorld.h"
#include "client/world/render/QdNifMan.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/ItemsWithResources.h"
#include "rules/tables/CTableDataManager.h"
#include "testing/TempDir.h"

namespace {

constexpr int32_t kJoinSword = 5101;

// A working folder with the sword's ITEM file, mesh and set tables, and the
// sword's definition; everything set goes back whatever the outcome.
class ItemModelsJoinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_kDir.Entered());
    UseLooseXml(m_kDir);
    NiPointer<NiNode> spScene = new NiNode;
    spScene->SetName("join_sword");
    vtest::WriteFile(m_kDir / "Data/sword.nif", "");
    NiNIFStream kStream;
    kStream.InsertObject(spScene);
    ASSERT_TRUE(kStream.Save((m_kDir / "Data/sword.nif").c_str()));
    vtest::WriteFile(m_kDir / "XML/sword.xml",
                     "<ITEM WEAPON='1' WEAPON_ATTACH_POS='RIGHT'><MALE><MESH>../Data/sword.nif</MESH></MALE></ITEM>");
    vtest::WriteFile(m_kDir / "XML/SetEffectTable.xml",
                     "<SET_EFFECT_TABLE><SET NO='9' NODE_ID1='chest' EFFECT_ID1='ef_aura'/></SET_EFFECT_TABLE>");
    vtest::WriteFile(m_kDir / "XML/SetItemEffectTable.xml",
                     "<SET_ITEM_EFFECT_TABLE><SET NO='300' SET_EFFECT_ID='9' SETITEM_PARTICLE_ID1='p_set' "
                     "SETITEM_PARTICLE_POT1='4'><CHANGE_ITEM EQUIP_POS='6' EQUIP_ITEM='7001' INV_TYPE='CASH'/></SET>"
                     "</SET_ITEM_EFFECT_TABLE>");
    ASSERT_TRUE(DefineItemsWithResources({{kJoinSword, "sword.xml", {{5002, 64}}}}));
  }
  void TearDown() override {
    QdItemMan::Instance().ClearCache();
    QdItemMan::Instance().ParseXml_SetItemEffectTable(L"", L"");
    QdXmlLoader::Destroy();
    QdNifMan::Instance().DeleteAll();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
  }

  JoinWorkingFolder m_kDir;
};

}  // namespace

TEST_F(ItemModelsJoinTest, ActorsGetTheirModelsFromTheCacheAndShutDownEmptiesIt) {
  JoinClientParts();
  const auto& kModels = ActorServices::Get().itemModels;
  ASSERT_TRUE(kModels);
  IActorItemModels* pkModels = kModels();
  ASSERT_NE(pkModels, nullptr);
  IActorItemModel* pkSword = pkModels->Load(kJoinSword, 1, 1);
  ASSERT_NE(pkSword, nullptr);
  EXPECT_EQ(pkSword->GetItemNo(), kJoinSword);
  EXPECT_EQ(pkSword->GetAttachTo(), "p_wp_r_hand");
  ASSERT_NE(pkSword->GetMeshRoot(), nullptr);
  EXPECT_STREQ(pkSword->GetMeshRoot()->GetName(), "join_sword");
  pkModels->Cache(pkSword);
  EXPECT_EQ(pkModels->Load(kJoinSword, 1, 1), pkSword);
  pkModels->Cache(pkSword);
  EXPECT_EQ(QdItemMan::Instance().CacheSize(), 1u);
  QdShutDownRegistry::Instance().Run(QdShutDownRegistry::ITEM_MODELS);
  EXPECT_EQ(QdItemMan::Instance().CacheSize(), 0u);
}

TEST_F(ItemModelsJoinTest, TheSetTablesReadAtStartUpAnswerTheActorsSetExtras) {
  JoinClientParts();
  ASSERT_TRUE(QdStartUpRegistry::Instance().Run(QdStartUpRegistry::SET_EFFECTS, "ItemModelsJoinTest"));
  const ActorServices& kServices = ActorServices::Get();
  ASSERT_TRUE(kServices.setParticles && kServices.setLooks && kServices.setItemEffect && kServices.itemEffect);
  EXPECT_EQ(kServices.setParticles(300), (std::vector<std::pair<std::string, std::string>>{{"chest", "ef_aura"}}));
  const std::vector<SSetLook> kLooks = kServices.setLooks(300);
  ASSERT_EQ(kLooks.size(), 1u);
  EXPECT_EQ(kLooks[0].iPosition, 6);
  EXPECT_EQ(kLooks[0].iItemNo, 7001);
  EXPECT_EQ(kLooks[0].iInventory, 11);
  SItemPOTParticleInfo kEffect;
  ASSERT_TRUE(kServices.setItemEffect(300, kEffect));
  EXPECT_EQ(kEffect.kParticleID, "p_set");
  EXPECT_EQ(kEffect.iPOT, 4);
  EXPECT_FALSE(kServices.setItemEffect(301, kEffect));
  EXPECT_FALSE(kServices.itemEffect(kJoinSword, kEffect));
}

namespace {

// The world's frame runs its steps only while the script's gate says so.
class ItemModelsJoinWorldGate {
 public:
  ItemModelsJoinWorldGate() {
    EXPECT_EQ(QdScriptState::Instance().Open(), 0);
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_tinker::RunScriptString(kGuard.GetState(), "function UpdateWorld() return true end");
  }
  ~ItemModelsJoinWorldGate() { QdScriptState::Instance().Close(); }
  ItemModelsJoinWorldGate(const ItemModelsJoinWorldGate&) = delete;
  ItemModelsJoinWorldGate& operator=(const ItemModelsJoinWorldGate&) = delete;
};

// The program's equipment workers, running for one test and stopped after
// it as they were found.
class ItemModelsJoinWorkers {
 public:
  ItemModelsJoinWorkers() { EXPECT_TRUE(Group().Start(1, -1)); }
  ~ItemModelsJoinWorkers() { Stop(); }
  ItemModelsJoinWorkers(const ItemModelsJoinWorkers&) = delete;
  ItemModelsJoinWorkers& operator=(const ItemModelsJoinWorkers&) = delete;

  void Stop() {
    Group().SetStop(true);
    Group().Join();
    Group().SetStop(false);
  }

 private:
  static QdClientWorkerThread& Group() { return QdClientWorkerThread::Group(QdClientWorkerThread::EQUIPMENT); }
};

bool WaitForEquipQueue(QdWorld& kWorld, size_t uiSize) {
  const auto kEnd = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (kWorld.GetEquipQueueSize() < uiSize) {
    if (std::chrono::steady_clock::now() > kEnd) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace

// Another player's sword is built on an equipment worker and waits in the
// world's queue; the world's frame hands it to the actor, whose own frame
// puts it on (this actor has no body to hang it on, so it goes back to the
// cache, and the actor's count of loads in flight falls back to 0).
TEST_F(ItemModelsJoinTest, AWorkersModelReachesItsActorThroughTheWorldsFrame) {
  JoinClientParts();
  ItemModelsJoinWorldGate kGate;
  apptest::RegisteredActor kOther;
  ASSERT_TRUE(kOther.IsRegistered());
  kOther.Actor().GetUnit()->SetAbil(3, 1, false, false);  // male: the sword's model is a male one
  auto spWorld = std::make_unique<QdWorld>();
  {
    ItemModelsJoinWorkers kWorkers;
    ASSERT_TRUE(kOther.Actor().AddEquipItem(kJoinSword, false, QdActor::LOAD_SCRIPT));
    ASSERT_TRUE(WaitForEquipQueue(*spWorld, 1));
  }
  EXPECT_EQ(kOther.Actor().GetEquipQueueSize(), 0u) << "the worker does not reach the actor itself";
  EXPECT_EQ(kOther.Actor().GetEquipCount(), 1);
  EXPECT_EQ(QdItemMan::Instance().CacheSize(), 0u);

  spWorld->Update(0.0f, 0.1f);
  EXPECT_EQ(spWorld->GetEquipQueueSize(), 0u);
  ASSERT_EQ(kOther.Actor().GetEquipQueueSize(), 1u) << "the world's frame hands the sword to the actor";
  kOther.Actor().UpdateEquipQueue();
  EXPECT_EQ(kOther.Actor().GetEquipQueueSize(), 0u);
  EXPECT_EQ(kOther.Actor().GetEquipCount(), 0);
  EXPECT_EQ(QdItemMan::Instance().CacheSize(), 1u) << "the sword no body could wear";
}

// A worker's model whose actor is gone, or whose world ended first, or that
// finds no world, goes back to the cache: none is lost.
TEST_F(ItemModelsJoinTest, AWorkersModelWithoutItsActorOrWorldGoesBackToTheCache) {
  JoinClientParts();
  ItemModelsJoinWorldGate kGate;
  const auto& fnBuild = ClientHooks().equipItem;
  ASSERT_TRUE(fnBuild);
  fnBuild(Kt::GUID::Create(), kJoinSword, 0, 1, 1);
  EXPECT_EQ(QdItemMan::Instance().CacheSize(), 1u) << "no world";
  {
    auto spWorld = std::make_unique<QdWorld>();
    fnBuild(Kt::GUID::Create(), kJoinSword, 0, 1, 1);
    EXPECT_EQ(QdItemMan::Instance().CacheSize(), 0u) << "the cached sword is queued";
    EXPECT_EQ(spWorld->GetEquipQueueSize(), 1u);
    spWorld->Update(0.0f, 0.1f);
    EXPECT_EQ(spWorld->GetEquipQueueSize(), 0u);
    EXPECT_EQ(QdItemMan::Instance().CacheSize(), 1u) << "nobody of that GUID";
    fnBuild(Kt::GUID::Create(), kJoinSword, 0, 1, 1);
    EXPECT_EQ(spWorld->GetEquipQueueSize(), 1u);
  }
  EXPECT_EQ(QdItemMan::Instance().CacheSize(), 1u) << "the world's end gives back what it held";
}

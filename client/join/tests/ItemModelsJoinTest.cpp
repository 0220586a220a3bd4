// The program's installation joins the item models: the actors' model
// manager builds and keeps models, the set tables read at start-up answer
// the actors' set extras, shut-down empties the cache, and furniture takes
// its replacement textures through the item models.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/IActorItemModel.h"
#include "client/actor/IActorItemModels.h"
#include "client/actor/ItemExtras.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/app/QdXmlLoader.h"
#include "client/features/item_models/QdItemMan.h"
#include "client/join/ClientJoin.h"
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
    std::filesystem::create_directories(m_kDir / "bin");
    char acPrevious[PATH_MAX] = {};
    if (::getcwd(acPrevious, sizeof acPrevious)) m_kPrevious = acPrevious;
    ASSERT_EQ(::chdir((m_kDir / "bin").c_str()), 0);
    ClientSwitches().bUsePack = false;
    QdXmlLoader::Destroy();
    vtest::WriteFile(m_kDir / "XML/path.xml", "<PATH></PATH>");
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
    if (!m_kPrevious.empty() && ::chdir(m_kPrevious.c_str()) != 0) std::perror("chdir");
  }

  vtest::TempDir m_kDir;
  std::string m_kPrevious;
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
  SItemEffect kEffect;
  ASSERT_TRUE(kServices.setItemEffect(300, kEffect));
  EXPECT_EQ(kEffect.kTexts[SItemEffect::TEXT_PARTICLE], "p_set");
  EXPECT_EQ(kEffect.iFlags, 4);
  EXPECT_FALSE(kServices.setItemEffect(301, kEffect));
  EXPECT_FALSE(kServices.itemEffect(kJoinSword, kEffect));
}

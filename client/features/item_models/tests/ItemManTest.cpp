// The item model cache and the set effect tables.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "client/app/QdClientWorkerThread.h"
#include "client/features/item_models/QdItemEx.h"
#include "client/features/item_models/QdItemMan.h"
#include "client/features/item_models/tests/ItemModelFixture.h"
#include "engine/scene/NiNode.h"

namespace {

// The fixture defines kAxe to kPaired for each test. kSelf and kPing get their definitions only in
// the test about models that lead back to their own file.
constexpr int32_t kAxe = 3001;
constexpr int32_t kNoResource = 3002;
constexpr int32_t kShortPath = 3003;
constexpr int32_t kBroken = 3004;
constexpr int32_t kPaired = 3005;
constexpr int32_t kSelf = 3006;
constexpr int32_t kPing = 3007;

// Resumes one character after each hit, so overlapping matches count separately: "aaa" holds "aa"
// twice.
size_t CountOf(const std::string& kText, const std::string& kPart) {
  size_t uiCount = 0;
  for (size_t uiAt = kText.find(kPart); uiAt != std::string::npos; uiAt = kText.find(kPart, uiAt + 1)) ++uiCount;
  return uiCount;
}

// The manager and the worker group are process-wide, so whatever a test leaves in them would reach
// the next one. SetUp and TearDown bracket that shared state.
class ItemManTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no test runs without a renderer.
    ASSERT_TRUE(m_kWorld.RendererReady());
    NiPointer<NiNode> spScene = new NiNode;
    spScene->SetName("axe_root");
    m_kMesh = m_kWorld.WriteMesh("axe.nif", spScene);
    const std::string& kMesh = m_kMesh;
    // Both genders name the same mesh, so a male and a female model of this item differ by their
    // cache key and not by what they show.
    m_kWorld.WriteXml("axe.xml", "<ITEM><MALE><MESH>" + kMesh + "</MESH></MALE><FEMALE><MESH>" + kMesh +
                                     "</MESH></FEMALE></ITEM>");
    // The file is readable but has neither a MALE nor a FEMALE section, which makes the build
    // itself fail rather than the lookup before it.
    m_kWorld.WriteXml("broken.xml", "<ITEM><PET/></ITEM>");
    m_kWorld.WriteXml("paired.xml", "<ITEM ADDITIANL_ITEM='left.xml'><FEMALE><MESH>" + kMesh + "</MESH></FEMALE></ITEM>");
    m_kWorld.WriteXml("left.xml", "<ITEM WEAPON_ATTACH_POS='LEFT'><FEMALE><MESH>" + kMesh + "</MESH></FEMALE></ITEM>");
    // Each row reaches a different outcome: kNoResource has an empty path, kShortPath a path of
    // one character, and kBroken a real file that yields no model. The second resource row of
    // kPaired sets it apart from kAxe.
    m_kWorld.Define({{kAxe, "axe.xml", {{5002, 64}}},
                     {kNoResource, "", {}},
                     {kShortPath, "a", {}},
                     {kBroken, "broken.xml", {}},
                     {kPaired, "paired.xml", {{5002, 64}, {5005, 2}}}});
    // The group stays stopped for the whole test. Its earlier state was read when the fixture was
    // constructed, before this line changes it.
    m_kDeletion.SetStop(true);
  }
  void TearDown() override {
    // The cache is emptied while the deletion group is still stopped; only then does the group get
    // its former state back.
    QdItemMan::Instance().ClearCache();
    m_kDeletion.SetStop(m_bDeletionStopped);
  }
  // The file lands one level above the working folder "bin", so the client code sees it as
  // "../Config.ini".
  void SetItemCache(int iValue) const {
    vtest::WriteFile(m_kWorld.Above("Config.ini"), "[Debug]\nUseItemCache=" + std::to_string(iValue) + "\n");
  }

  itemtest::ItemWorld m_kWorld;
  std::string m_kMesh;
  QdClientWorkerThread& m_kDeletion = QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY);
  // Must stay declared after m_kDeletion: members are initialised in declaration order, and this
  // one reads through that reference.
  const bool m_bDeletionStopped = m_kDeletion.IsStopped();
  QdItemMan& m_kMan = QdItemMan::Instance();
};

// The key is item number, gender and class together. Within one key the models come out first in,
// first out.
TEST_F(ItemManTest, HandedBackModelsComeOutInTheOrderTheyWentInForTheirKeyOnly) {
  QdItemEx* pkFirst = m_kMan.GetItem(kAxe, QdItemEx::GENDER_MALE, 1);
  QdItemEx* pkSecond = m_kMan.GetItem(kAxe, QdItemEx::GENDER_MALE, 1);
  QdItemEx* pkFemale = m_kMan.GetItem(kAxe, QdItemEx::GENDER_FEMALE, 1);
  ASSERT_NE(pkFirst, nullptr);
  ASSERT_NE(pkSecond, nullptr);
  ASSERT_NE(pkFemale, nullptr);
  EXPECT_NE(pkFirst, pkSecond);
  EXPECT_EQ(pkFirst->GetXmlPath(), "axe.xml");
  // The female model goes in first on purpose: a cache that ignored the key and handed out its
  // oldest entry would return her for the male request below.
  m_kMan.CacheItem(pkFemale);
  m_kMan.CacheItem(pkFirst);
  m_kMan.CacheItem(pkSecond);
  QdItemEx* pkOtherClass = m_kMan.GetItem(kAxe, QdItemEx::GENDER_MALE, 2);
  EXPECT_NE(pkOtherClass, pkFirst);
  EXPECT_NE(pkOtherClass, pkSecond);
  // A request that finds no match takes nothing out, so the three models handed in are still
  // there.
  EXPECT_EQ(m_kMan.CacheSize(), 3u);
  // This model was never handed to the cache, so the test has to delete it itself.
  delete pkOtherClass;
  itemtest::ChannelLines kDebug(12);
  QdItemEx* pkAgain = m_kMan.GetItem(kAxe, QdItemEx::GENDER_MALE, 1);
  EXPECT_EQ(pkAgain, pkFirst);
  EXPECT_EQ(m_kMan.GetItem(kAxe, QdItemEx::GENDER_MALE, 1), pkSecond);
  // The female model is still found after both male ones have left, so taking entries of one key
  // does not disturb another.
  EXPECT_EQ(m_kMan.TakeFromCache(kAxe, QdItemEx::GENDER_FEMALE, 1), pkFemale);
  // The expected text stops at "0x" because the address after it differs from run to run.
  EXPECT_TRUE(kDebug.Has("[QdItemMan] GetItem no(3001), gend(1), class(1), path(axe.xml) - inside Cache 0x"));
  // All three have been taken out again, so they belong to the test and ClearCache in TearDown no
  // longer meets them.
  delete pkFirst;
  delete pkSecond;
  delete pkFemale;
}

TEST_F(ItemManTest, AModelHandedBackTwiceIsKeptOnce) {
  QdItemEx* pkItem = m_kMan.GetItem(kAxe, QdItemEx::GENDER_MALE, 1);
  ASSERT_NE(pkItem, nullptr);
  itemtest::ChannelLines kDebug(9);
  m_kMan.CacheItem(pkItem);
  // If the second hand-back were kept too, two later requests could receive the same object and
  // both would own it.
  m_kMan.CacheItem(pkItem);
  EXPECT_EQ(m_kMan.CacheSize(), 1u);
  EXPECT_TRUE(kDebug.Has("already in Cache"));
  // Null is accepted and answered with 0.
  EXPECT_EQ(m_kMan.CacheItem(nullptr), 0);
}

TEST_F(ItemManTest, TheCacheSwitchIsReadAtEveryHandBack) {
  // The capture has to be open before the first GetItem, since both creations are counted at the
  // end.
  itemtest::ChannelLines kDebug(12);
  SetItemCache(0);
  // With the switch at 0 the model is not kept, so the next request for the same key finds nothing
  // and must build again.
  m_kMan.CacheItem(m_kMan.GetItem(kAxe, QdItemEx::GENDER_MALE, 1));
  EXPECT_EQ(m_kMan.CacheSize(), 0u);
  // The same manager picks up the new value without a restart, which shows that the setting is not
  // remembered from the first hand-back.
  SetItemCache(1);
  m_kMan.CacheItem(m_kMan.GetItem(kAxe, QdItemEx::GENDER_MALE, 1));
  EXPECT_EQ(m_kMan.CacheSize(), 1u);
  // Two creations prove that the second GetItem was no cache hit. One would mean that the first
  // model had been kept in spite of the switch.
  EXPECT_EQ(CountOf(kDebug.Text(), "- create new"), 2u);
}

TEST_F(ItemManTest, ModelsThatCannotBeHadAreNoneAndAFailedBuildIsBoxed) {
  itemtest::ChannelLines kErrors(8);
  itemtest::ShownBoxes kBoxes;
  // Neither 0 nor 9999 is defined, so both stop at the definition lookup. The cases that follow
  // get one stage further each.
  EXPECT_EQ(m_kMan.GetItem(0, 1, 1), nullptr);
  EXPECT_EQ(m_kMan.GetItem(9999, 1, 1), nullptr);
  EXPECT_TRUE(kErrors.Has("Can't Find Item from ItemDefMgr"));
  EXPECT_EQ(m_kMan.GetItem(kNoResource, 1, 1), nullptr);
  EXPECT_TRUE(kErrors.Has("Can't Find ContDefRes"));
  EXPECT_EQ(m_kMan.GetItem(kShortPath, 1, 1), nullptr);
  // The one-character path gives null before any build is tried, so the line for a failed build
  // must not appear for item 3003.
  EXPECT_FALSE(kErrors.Has("Failed(3003"));
  EXPECT_TRUE(kBoxes.Lines().empty()) << "only asserted";
  // A failed build, on a worker thread too, shows its box without a caption
  // and logs the same line.
  QdItemEx* pkBroken = reinterpret_cast<QdItemEx*>(1);
  std::thread kWorker([&] { pkBroken = m_kMan.GetItem(kBroken, QdItemEx::GENDER_MALE, 1); });
  // The join comes before pkBroken is read, so the worker's write is complete and visible here.
  // The pointer started as a non-null dummy, so null afterwards shows that the worker really
  // stored a result.
  kWorker.join();
  EXPECT_EQ(pkBroken, nullptr);
  EXPECT_TRUE(kErrors.Has("[QdItemEx] GetItemFromDef, CreateObjectFromFile Failed(3004,1,broken.xml)\n"));
  // ShownBoxes joins caption and text with "|", so a line that begins with "|" is a box with an
  // empty caption. Comparing the whole list also proves that there was exactly one box.
  EXPECT_EQ(kBoxes.Lines(),
            std::vector<std::string>{"|[QdItemEx] GetItemFromDef, CreateObjectFromFile Failed(3004,1,broken.xml)\n"});
}

TEST_F(ItemManTest, SetTablesKeepCompletePairsAndPositiveChangeItems) {
  // The pairs are matched by their number. In the first SET, 2 and 5 are complete, 3 has a node
  // but no effect and is dropped, and the gaps at 1 and 4 do not end the search. The second SET
  // with NO 7 adds nothing to the first.
  m_kWorld.WriteXml("SetEffectTable.xml",
                    "<SET_EFFECT_TABLE>"
                    "<SET NO='7' NODE_ID2='hand' EFFECT_ID2='ef_hand' NODE_ID3='head' NODE_ID5='foot' EFFECT_ID5='ef_foot'/>"
                    "<SET NO='7' NODE_ID1='late' EFFECT_ID1='ef_late'/>"
                    "<OTHER NO='8'/>"
                    "</SET_EFFECT_TABLE>");
  // Set 101 points to effect set 7 of the first table. Its third CHANGE_ITEM has item 0 and is
  // dropped, so three of the four remain. Set 102 has no attributes besides its number and no
  // children, which is the empty case for every getter.
  m_kWorld.WriteXml("SetItemEffectTable.xml",
                    "<SET_ITEM_EFFECT_TABLE>"
                    "<SET NO='101' SET_EFFECT_ID='7' SETITEM_PARTICLE_ID1='p_set' SETITEM_PARTICLE_NODE_ID1='chest' "
                    "SETITEM_PARTICLE_POT1='3' SETITEM_PARTICLE_SCALE1='2' SETITEM_PARTICLE_DETACH_WHEN_ACTION_END1='TRUE'>"
                    "<CHANGE_ITEM EQUIP_POS='3' EQUIP_ITEM='501' INV_TYPE='CASH'/>"
                    "<CHANGE_ITEM EQUIP_POS='4' EQUIP_ITEM='502' INV_TYPE='EQUIP'/>"
                    "<CHANGE_ITEM EQUIP_POS='5' EQUIP_ITEM='0'/>"
                    "<CHANGE_ITEM EQUIP_POS='6' EQUIP_ITEM='503'/>"
                    "</SET>"
                    "<SET NO='102'/>"
                    "</SET_ITEM_EFFECT_TABLE>");
  // A manager of its own keeps these tables out of the shared instance that the other tests use.
  QdItemMan kMan;
  kMan.ParseXml_SetItemEffectTable(L"SetEffectTable.xml", L"SetItemEffectTable.xml");
  // The caller asks with the item set number 101; the step to effect set 7 has already been made
  // inside the manager.
  const std::vector<stSetEffectNode>* pkEffects = kMan.GetSetEffects(101);
  ASSERT_NE(pkEffects, nullptr);
  ASSERT_EQ(pkEffects->size(), 2u);
  EXPECT_EQ((*pkEffects)[0].kNodeID, "hand");
  EXPECT_EQ((*pkEffects)[0].kEffectID, "ef_hand");
  EXPECT_EQ((*pkEffects)[1].kNodeID, "foot");
  EXPECT_EQ(kMan.GetSetEffects(102), nullptr);
  std::list<stChangeItemInfo> kItems;
  ASSERT_TRUE(kMan.GetChangeItems(101, kItems));
  ASSERT_EQ(kItems.size(), 3u);
  auto kIt = kItems.begin();
  EXPECT_EQ(kIt->iEquipPos, 3);
  EXPECT_EQ(kIt->iItemNo, 501);
  // CASH becomes 11 and EQUIP becomes 7, while an entry without INV_TYPE keeps 0. The two checks
  // below step the iterator before they read.
  EXPECT_EQ(kIt->iInvType, 11);
  EXPECT_EQ((++kIt)->iInvType, 7);
  EXPECT_EQ((++kIt)->iInvType, 0);
  EXPECT_FALSE(kMan.GetChangeItems(102, kItems));
  SItemPOTParticleInfo kParticle;
  ASSERT_TRUE(kMan.GetSetPOTParticleInfo(101, kParticle));
  EXPECT_EQ(kParticle.kParticleID, "p_set");
  EXPECT_EQ(kParticle.kNodeName, "chest");
  EXPECT_EQ(kParticle.iPOT, 3);
  EXPECT_EQ(kParticle.fScale, 2.0f);
  EXPECT_TRUE(kParticle.bDetachWhenActionEnd);
  EXPECT_FALSE(kMan.GetSetPOTParticleInfo(102, kParticle));
}

TEST_F(ItemManTest, AnUnreadableFirstTableLeavesBothEmpty) {
  // This table is well formed and would give item 501 for set 101. Finding nothing therefore shows
  // that the failed first file stopped the parse before the second was used.
  m_kWorld.WriteXml("SetItemEffectTable.xml", "<SET_ITEM_EFFECT_TABLE><SET NO='101' SET_EFFECT_ID='7'>"
                                              "<CHANGE_ITEM EQUIP_POS='3' EQUIP_ITEM='501'/></SET>"
                                              "</SET_ITEM_EFFECT_TABLE>");
  QdItemMan kMan;
  kMan.ParseXml_SetItemEffectTable(L"NoSuchTable.xml", L"SetItemEffectTable.xml");
  std::list<stChangeItemInfo> kItems;
  EXPECT_FALSE(kMan.GetChangeItems(101, kItems));
}

TEST_F(ItemManTest, ItemParticleTable) {
  // The second row names an item but no particle, and such a row must count as no entry at all.
  m_kWorld.WriteXml("ItemPot.xml", "<ITEM_POT_PARTICLE>"
                                   "<POT_PARTICLE_INFO ITEM_NO='3001' ITEM_PARTICLE_ID1='p_axe' ITEM_PARTICLE_NODE_ID1='blade' "
                                   "ITEM_PARTICLE_POT1='1' ITEM_PARTICLE_EVENT_KEY1='swing'/>"
                                   "<POT_PARTICLE_INFO ITEM_NO='3002'/>"
                                   "</ITEM_POT_PARTICLE>");
  QdItemMan kMan;
  kMan.ParseXML_ItemPOTParticleInfo(L"ItemPot.xml");
  SItemPOTParticleInfo kParticle;
  ASSERT_TRUE(kMan.GetItemPOTParticleInfo(3001, kParticle));
  EXPECT_EQ(kParticle.kParticleID, "p_axe");
  EXPECT_EQ(kParticle.kNodeName, "blade");
  EXPECT_EQ(kParticle.iPOT, 1);
  EXPECT_EQ(kParticle.kEventKey, "swing");
  EXPECT_FALSE(kMan.GetItemPOTParticleInfo(3002, kParticle));
}

}  // namespace

namespace {

// The outer model is requested with class 1, yet the additional one has class 0: the gender is
// passed on, the class is not. Its attach node "p_wp_l_hand" follows from WEAPON_ATTACH_POS='LEFT'
// in left.xml.
TEST_F(ItemManTest, AnAdditionalModelIsBuiltForTheItemsOwnGender) {
  QdItemEx* pkPaired = m_kMan.GetItem(kPaired, QdItemEx::GENDER_FEMALE, 1);
  ASSERT_NE(pkPaired, nullptr);
  QdItemEx* pkLeft = pkPaired->GetAdditionalModel();
  ASSERT_NE(pkLeft, nullptr);
  EXPECT_EQ(pkLeft->GetXmlPath(), "left.xml");
  EXPECT_EQ(pkLeft->GetGender(), QdItemEx::GENDER_FEMALE);
  EXPECT_EQ(pkLeft->GetClass(), 0);
  EXPECT_EQ(pkLeft->GetAttachTo(), "p_wp_l_hand");
  EXPECT_NE(pkLeft->GetMeshRoot(), nullptr);
  EXPECT_EQ(pkPaired->GetAdditionalItem(), pkLeft);
  // Only the outer model is deleted. pkLeft was reached through it and must not be used after this
  // line.
  delete pkPaired;
  m_kWorld.WriteXml("left.xml", "<ITEM><MALE/></ITEM>");
  // The loader is dropped after the rewrite, so the next build reads the new left.xml. That text
  // has no FEMALE section, so no additional model can come of it, but the outer model must still
  // be built.
  QdXmlLoader::Destroy();
  QdItemEx* pkAlone = m_kMan.GetItem(kPaired, QdItemEx::GENDER_FEMALE, 1);
  ASSERT_NE(pkAlone, nullptr);
  EXPECT_EQ(pkAlone->GetAdditionalModel(), nullptr);
  delete pkAlone;
}

TEST_F(ItemManTest, AnAdditionalModelComingBackToItsOwnFileIsRefused) {
  // Itself, and a pair naming each other.
  const std::string kFemale = "><FEMALE><MESH>" + m_kMesh + "</MESH></FEMALE></ITEM>";
  // kFemale starts with the ">" that closes the ITEM tag opened in each of these strings.
  m_kWorld.WriteXml("self.xml", "<ITEM ADDITIANL_ITEM='self.xml'" + kFemale);
  m_kWorld.WriteXml("ping.xml", "<ITEM ADDITIANL_ITEM='pong.xml'" + kFemale);
  m_kWorld.WriteXml("pong.xml", "<ITEM ADDITIANL_ITEM='ping.xml'" + kFemale);
  m_kWorld.Define({{kSelf, "self.xml", {{5002, 64}, {5005, 2}}}, {kPing, "ping.xml", {{5002, 64}, {5005, 2}}}});
  QdXmlLoader::Destroy();
  QdItemEx* pkSelf = m_kMan.GetItem(kSelf, QdItemEx::GENDER_FEMALE, 1);
  ASSERT_NE(pkSelf, nullptr);
  EXPECT_EQ(pkSelf->GetAdditionalModel(), nullptr);
  delete pkSelf;
  QdItemEx* pkPing = m_kMan.GetItem(kPing, QdItemEx::GENDER_FEMALE, 1);
  ASSERT_NE(pkPing, nullptr);
  ASSERT_NE(pkPing->GetAdditionalModel(), nullptr);
  EXPECT_EQ(pkPing->GetAdditionalModel()->GetXmlPath(), "pong.xml");
  // Ping builds pong, and pong would lead back to ping.xml, which is already being built. The
  // chain ends there with null; without that check it would never end.
  EXPECT_EQ(pkPing->GetAdditionalModel()->GetAdditionalModel(), nullptr);
  delete pkPing;
}

}  // namespace

namespace {

TEST_F(ItemManTest, WorkerLoadsGoToTheEquipmentWorkers) {
  QdClientWorkerThread& kEquipment = QdClientWorkerThread::Group(QdClientWorkerThread::EQUIPMENT);
  const bool bWasStopped = kEquipment.IsStopped();
  // The group is shared with the whole process, so the test compares against the count found here
  // instead of expecting one.
  const size_t uiBefore = kEquipment.WorksWaiting();
  kEquipment.SetStop(true);
  EXPECT_FALSE(m_kMan.QueueLoad(Kt::GUID::Create(), kAxe, false, 1, 1));
  kEquipment.SetStop(false);
  // The group is running again, so the null GUID alone is the reason for this refusal.
  EXPECT_FALSE(m_kMan.QueueLoad(Kt::GUID::NullData(), kAxe, false, 1, 1));
  EXPECT_TRUE(m_kMan.QueueLoad(Kt::GUID::Create(), kAxe, true, 1, 1));
  EXPECT_EQ(kEquipment.WorksWaiting(), uiBefore + 1);
  // The queued load is removed before the old state returns, so it cannot run after the test has
  // taken its files away.
  kEquipment.ClearAllWorks(true);
  kEquipment.SetStop(bWasStopped);
}

}  // namespace

// Dropped item boxes: the transform table file, the definition, the name
// colour, the arc, the landing, the hop to the picker and the expiry.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "client/world/effects/QdDropBox.h"
#include "client/world/effects/QdDropTransformTable.h"
#include "base/files/XmlText.h"
#include "base/text/TextConvert.h"
#include "client/actor/IActorItemModel.h"
#include "client/actor/IActorItemModels.h"
#include "client/actor/tests/ActorTestPilot.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/world/effects/QdNifParticle.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "client/world/render/QdHelperWorld.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiProperty.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/units/QdGroundItemBox.h"

namespace {

// A picker's actor that keeps what is attached to it.
class RecordingOwner : public QdIWorldObject {
 public:
  bool ParseXml(const TiXmlNode*, void*, bool) override { return true; }
  void Draw(NiRenderer*, NiCullingProcess*) override {}
  bool ProcessAction(QdAction*) override { return true; }
  bool AttachTo(int32_t iSlot, const char* pcTargetName, NiAVObject* pkObject) override {
    // A refusal leaves the three records untouched, so a test sees it as a null spAttached.
    if (bRefuse) return false;
    iAttachedSlot = iSlot;
    kAttachedTarget = pcTargetName;
    spAttached = pkObject;
    return true;
  }

  bool bRefuse = false;
  int32_t iAttachedSlot = 0;
  std::string kAttachedTarget;
  NiPointer<NiAVObject> spAttached;
};

// A name text that keeps what it was told to say and each drawing.
class RecordingNameText : public IDropBoxNameText {
 public:
  // Held by value, so a later colour change on the box does not alter a drawing already recorded.
  struct Drawing {
    NiPoint3 kAt;
    NiColorA kColor;
    bool bWriteDepth;
  };
  void SetText(const std::wstring& kText) override { ms_kTexts.push_back(kText); }
  void Draw(NiCamera&, const NiPoint3& kAt, const NiColorA& kColor, bool bWriteDepth) override {
    ms_kDrawings.push_back({kAt, kColor, bWriteDepth});
  }

  static std::unique_ptr<IDropBoxNameText> Make() {
    // Counted before the refusal, so ms_iMade is the number of requests, refused ones included.
    ++ms_iMade;
    return ms_bRefuse ? nullptr : std::make_unique<RecordingNameText>();
  }
  static void Reset() {
    ms_kTexts.clear();
    ms_kDrawings.clear();
    ms_iMade = 0;
    ms_bRefuse = false;
  }
  // Static because the box owns its name text: the records must stay readable whichever box made
  // the text and after that box is gone. They also outlive a test, which is why the fixture's
  // constructor calls Reset.
  static inline std::vector<std::wstring> ms_kTexts;
  static inline std::vector<Drawing> ms_kDrawings;
  static inline int ms_iMade = 0;
  static inline bool ms_bRefuse = false;
};

// Ground at height 3 under every point.
class FlatGroundWorld : public QdHelperWorld {
 public:
  float GetAccumTime() const override { return 0.0f; }
  bool HasPhysicsScene() const override { return false; }
  RayHit Raycast(const NiPoint3& kOrigin, const NiPoint3&, uint32_t, uint32_t, float, uint32_t) override {
    RayHit kHit;
    // A non-null shape is what marks a hit; a default RayHit stands for a miss. Any non-null
    // pointer will do here.
    kHit.pkShape = this;
    kHit.kImpact = NiPoint3(kOrigin.x, kOrigin.y, 3.0f);
    return kHit;
  }
};

// An item model whose mesh has a "dummy" node standing off its origin.
class RecordingItemModel : public IActorItemModel {
 public:
  explicit RecordingItemModel(int32_t iItemNo, const std::string& kTarget)
      : m_iItemNo(iItemNo), m_kTarget(kTarget), m_spMesh(new NiNode), m_spDummy(new NiNode) {
    m_spDummy->SetName("dummy");
    // An offset that is not zero on any axis, so that a test can tell whether the box moved this
    // node to its origin or left it alone.
    m_spDummy->SetTranslate(NiPoint3(5.0f, 6.0f, 7.0f));
    m_spMesh->AttachChild(m_spDummy);
  }
  int32_t GetItemNo() const override { return m_iItemNo; }
  int32_t GetEquipLimit() const override { return 0; }
  uint32_t GetPlusLevel() const override { return 0; }
  bool IsSameItem(const IActorItemModel&) const override { return false; }
  std::string GetPath() const override { return std::string(); }
  int32_t GetHairType() const override { return 1; }
  int32_t GetWeaponType() const override { return 0; }
  uint8_t GetAnimFolderNum() const override { return 0; }
  void SelectHairNode(const std::string&) override {}
  NiAVObject* GetMeshRoot() const override { return m_spMesh; }
  std::string GetTargetNodeName() const override { return m_kTarget; }

  NiNode* Dummy() const { return m_spDummy; }

 private:
  int32_t m_iItemNo;
  std::string m_kTarget;
  NiPointer<NiNode> m_spMesh;
  NiPointer<NiNode> m_spDummy;
};

// The models it built, with the gender and class asked, and those taken
// back.
class RecordingItemModels : public IActorItemModels {
 public:
  IActorItemModel* Load(int32_t iItemNo, int32_t iGender, int32_t iClass) override {
    kLoads.push_back({iItemNo, iGender, iClass});
    // Each call builds a new model and nothing is reused, so the size of kLoads tells how often a
    // box really asked. The model stays owned by kModels; the unique_ptr keeps its address valid
    // when the vector grows.
    kModels.push_back(std::make_unique<RecordingItemModel>(iItemNo, kTarget));
    return kModels.back().get();
  }
  bool QueueLoad(const Kt::GUID&, int32_t, bool, int32_t, int32_t) override { return false; }
  // The model is only noted, not destroyed, so a test can still look at its mesh after the box has
  // handed it back.
  void Cache(IActorItemModel* pkModel) override { kCached.push_back(pkModel); }

  // Copied into a model when it is built, so a test that wants another target must set this before
  // the box loads.
  std::string kTarget = "dummy";
  std::vector<std::vector<int32_t>> kLoads;
  std::vector<std::unique_ptr<RecordingItemModel>> kModels;
  std::vector<IActorItemModel*> kCached;
};

// Written from the format: an unknown attribute, a repeated id, a rotation
// given by its angle alone.
const char kTransformFile[] = R"(<?xml version="1.0"?>
<DROP_TRANSFORM>
  <ITEM ID="7" EFF_NAME="ef_drop_gold" ROT_SPEED="2" SCALE="1.5" ROT_X="1" ROT_ANGLE="1" POS_Z="3"
        ORIGIN_X="4" UPDOWN="2" UPDOWN_SPEED="6" COLOUR="red"/>
  <ITEM ID="7" SCALE="9"/>
  <ITEM ID="8" ROT_ANGLE="2"/>
  <BOX/>
</DROP_TRANSFORM>)";

// The box reaches its surroundings through static hooks, and the lambdas given to them capture
// nothing, so what they read and write has to be static here. The constructor sets that state anew
// for each test, and the destructor takes the hooks away so that no later test runs into them.
class DropBoxTest : public ::testing::Test {
 protected:
  DropBoxTest() {
    // The table is a singleton that reads its file once; rows loaded by an earlier test would
    // otherwise be served to this one.
    QdDropTransformTable::Instance().Reset();
    QdDropBox::WorldHooks kHooks;
    kHooks.findOwnerActor = [](const Kt::GUID&, bool* pbPilotFound) -> QdIWorldObject* {
      // Gives three cases: an actor, a pilot without an actor (null, but the flag is true), and
      // nobody (null and false). The caller may pass no flag at all.
      if (pbPilotFound != nullptr) *pbPilotFound = ms_bOwnerExists || ms_bOwnerPilotOnly;
      return ms_bOwnerExists ? static_cast<QdIWorldObject*>(ms_spOwner) : nullptr;
    };
    // Counts the request and removes nothing, so a test can go on updating a box that has asked to
    // be removed.
    kHooks.removeOnNextUpdate = [](const Kt::GUID&) { ++ms_iRemovals; };
    QdDropBox::SetWorldHooks(kHooks);
    QdDropBox::SetEffectCreator([](const char* pcID, float fScale) -> NiPointer<QdParticle> {
      ms_kEffects.emplace_back(pcID, fScale);
      return new QdNifParticle;
    });
    ms_kEffects.clear();
    ms_iRemovals = 0;
    ms_bOwnerExists = true;
    ms_bOwnerPilotOnly = false;
    ms_spOwner = new RecordingOwner();
    ms_spOwner->SetTranslate(NiPoint3(100.0f, 0.0f, 0.0f));
    // Carries the new translate into the world transform. The qualified call picks the scene
    // graph's own update, not one the world object may declare under the same name.
    ms_spOwner->NiAVObject::Update(0.0f);
    RecordingNameText::Reset();
    QdDropBox::SetNameTextMaker(&RecordingNameText::Make);
    // Names the item after its number without looking at any definition, so a text such as "item
    // 7301" shows which item was asked for.
    QdDropBox::SetItemNamer([](int32_t iItemNo, const SEnchantInfo&, std::wstring& kOut) {
      kOut = L"item " + std::to_wstring(iItemNo);
      return true;
    });
  }
  ~DropBoxTest() override {
    QdDropBox::SetWorldHooks({});
    ms_spOwner = nullptr;
    QdDropTransformTable::Instance().Reset();
    // The definitions live in a singleton too; without this an item number of one test would still
    // be defined in the next, and the cases that need a missing definition would depend on the
    // test order.
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear();
    QdDropBox::SetEffectCreator(nullptr);
    QdDropBox::SetNameTextMaker(nullptr);
    QdDropBox::SetItemNamer(nullptr);
  }

  // A camera looking along +x, its up +z and its right -y.
  static NiPointer<NiCamera> AlongX() {
    NiPointer<NiCamera> spCamera = new NiCamera;
    spCamera->SetRotate(NiMatrix3(NiPoint3(1, 0, 0), NiPoint3(0, 0, 1), NiPoint3(0, -1, 0)));
    // SetRotate changes the local rotation only; the directions the camera has in the world follow
    // with Update.
    spCamera->Update(0.0f);
    return spCamera;
  }
  // Boxes take their item models of these until the test ends.
  static void UseItemModels(RecordingItemModels& kModels) {
    // Passed through a static because the hook's lambda captures nothing. The models must outlive
    // the boxes, which hand them back when they go, so a test declares its models before its
    // boxes.
    ms_pkItemModels = &kModels;
    // A new set that holds the item models alone, without the owner and removal hooks of the
    // fixture's constructor.
    QdDropBox::WorldHooks kHooks;
    kHooks.itemModels = []() -> IActorItemModels* { return ms_pkItemModels; };
    QdDropBox::SetWorldHooks(kHooks);
  }
  // A box holding one of the item, over the ground under (10, 20).
  static NiPointer<QdDropBox> GroundedBox(int32_t iItemNo) {
    NiPointer<QdDropBox> spBox = new QdDropBox();
    QdBase_Item kItem;
    kItem.SetItemNo(iItemNo);
    kItem.SetCount(1);
    spBox->SetItem(kItem);
    FlatGroundWorld kGround;
    // The world is a local of this function, so the current world must be cleared again before
    // returning. The box keeps the ground height of 3 that the probe gave it and needs no world
    // afterwards to draw its name.
    QdHelperWorld::SetCurrent(&kGround);
    spBox->CheckGround(NiPoint3(10.0f, 20.0f, 50.0f));
    QdHelperWorld::SetCurrent(nullptr);
    return spBox;
  }

  // Item definitions of the numbers with their abilities (the type mask is
  // a column of the item row).
  using Abilities = std::vector<std::pair<uint16_t, int32_t>>;
  // Builds one item row and one ability row for each entry. For {7003, type 410006, mask 2} the
  // item row 7003 gets m12 = 2 and points to ability row 70030, whose slot 0 holds the type.
  static void ItemDefinitions(const std::vector<std::pair<int32_t, Abilities>>& kItems) {
    CItemDefMgr::CONT_ROW kRows;
    CItemDefMgr::CONT_ABIL_ROW kAbils;
    for (const auto& [iItemNo, kAbilities] : kItems) {
      tagTblDefItem kRow;
      kRow.m0[0] = iItemNo;
      // Ten times the item number gives each item an ability row number of its own.
      const int32_t iAbilRow = iItemNo * 10;
      tagTblDefItemAbil& kAbil = kAbils[tagTBL_KEY<int>(iAbilRow)];
      kAbil.rowNo = iAbilRow;
      size_t uiSlot = 0;
      for (const auto& [usType, iValue] : kAbilities) {
        // The mask goes into the item row and takes no ability slot; skipping it before uiSlot is
        // raised keeps the slots filled without a gap.
        if (usType == QdDropBox::kAbilTypeMask) {
          kRow.m12 = static_cast<int16_t>(iValue);
          continue;
        }
        kAbil.abilType[uiSlot] = usType;
        kAbil.abilValue[uiSlot++] = iValue;
      }
      kRow.abilRows[0] = iAbilRow;
      kRows[tagTBL_KEY<int>(iItemNo)] = kRow;
    }
    // The build's data checks may refuse these bare rows; the rows stand.
    CItemDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
    kDefs.Build(kRows, kAbils);
    // Checks that the rows can be found even though the result of Build is ignored. ASSERT_NE
    // needs a function that returns void, so this helper cannot return a value.
    for (const auto& kItem : kItems) ASSERT_NE(kDefs.GetDef(kItem.first), nullptr);
  }

  // The picker's actor stands at (100, 0, 0).
  static inline NiPointer<RecordingOwner> ms_spOwner;
  static inline bool ms_bOwnerExists = true;
  // The owner's pilot is there but its world object is no actor.
  static inline bool ms_bOwnerPilotOnly = false;
  static inline int ms_iRemovals = 0;
  // The effects made, with their scales.
  static inline std::vector<std::pair<std::string, float>> ms_kEffects;
  static inline RecordingItemModels* ms_pkItemModels = nullptr;
  // Stands in for the client's services: files holds what a path reads as, and the errors are
  // collected. As a member it is built before the constructor's body runs and is still there while
  // the destructor's body clears the singletons.
  ClientServicesRecorder m_kServices;
};

TEST_F(DropBoxTest, TheTransformTableKeepsFirstRowsAndNormalisedRotations) {
  m_kServices.files[QdDropTransformTable::kPath] = kTransformFile;
  QdDropTransformTable& kTable = QdDropTransformTable::Instance();
  ASSERT_TRUE(kTable.Load(QdDropTransformTable::kPath));
  // The file is exchanged for an empty one, so a second read would show up as a missing row 7
  // below.
  m_kServices.files[QdDropTransformTable::kPath] = "<DROP_TRANSFORM/>";
  EXPECT_TRUE(kTable.Load(QdDropTransformTable::kPath)) << "read once";
  const SDropTransform* pkRow = kTable.Find(7);
  ASSERT_NE(pkRow, nullptr);
  // The second ITEM with ID 7 asks for a scale of 9; the first row wins.
  EXPECT_EQ(pkRow->fScale, 1.5f);
  EXPECT_EQ(pkRow->kEffect, L"ef_drop_gold");
  EXPECT_EQ(pkRow->fSpinSpeed, 2.0f);
  // Only POS_Z is given, and the axes left out are 0.
  EXPECT_EQ(pkRow->kPosition, NiPoint3(0.0f, 0.0f, 3.0f));
  EXPECT_EQ(pkRow->kOrigin, NiPoint3(4.0f, 0.0f, 0.0f));
  EXPECT_EQ(pkRow->fBobHeight, 2.0f);
  // ROT_ANGLE goes into w and ROT_X into x as they stand, then the quaternion is brought to length
  // 1: (1, 1) has the length sqrt(2), so both become about 0.707.
  EXPECT_FLOAT_EQ(pkRow->kRotation.w, 1.0f / std::sqrt(2.0f));
  EXPECT_FLOAT_EQ(pkRow->kRotation.x, 1.0f / std::sqrt(2.0f));
  const SDropTransform* pkAngleOnly = kTable.Find(8);
  ASSERT_NE(pkAngleOnly, nullptr);
  // Row 8 has w = 2 and no axis; divided by its length of 2 it becomes the identity rotation.
  EXPECT_EQ(pkAngleOnly->kRotation.w, 1.0f);
  EXPECT_EQ(pkAngleOnly->kRotation.x, 0.0f);
  // The row names no UPDOWN_SPEED, so the default of 13 stays.
  EXPECT_EQ(pkAngleOnly->fBobSpeed, 13.0f);
  EXPECT_EQ(kTable.Find(9), nullptr);
  // The unknown COLOUR costs one log line but not the row. The repeated id and the BOX tag are
  // passed over without a word.
  EXPECT_EQ(m_kServices.errors,
            std::vector<std::string>{"QdDropBox::ParseTransformXml: QdItemEx : Unknown attribute - COLOUR"});
  EXPECT_TRUE(m_kServices.boxes.empty());
}

// Only a successful load counts as the one read. A missing file and an empty path both return
// false and leave the table ready for another try.
TEST_F(DropBoxTest, AMissingTableIsReadAgainLater) {
  QdDropTransformTable& kTable = QdDropTransformTable::Instance();
  EXPECT_FALSE(kTable.Load(QdDropTransformTable::kPath));
  EXPECT_FALSE(kTable.Load(""));
  m_kServices.files[QdDropTransformTable::kPath] = kTransformFile;
  EXPECT_TRUE(kTable.Load(QdDropTransformTable::kPath));
  EXPECT_NE(kTable.Find(8), nullptr);
}

// Boxes are filled on the add-unit workers: the first of several at once
// reads the table, the others wait for it.
TEST_F(DropBoxTest, BoxesFilledOnWorkersAtOnceReadTheTableOnce) {
  m_kServices.files[QdDropTransformTable::kPath] = kTransformFile;
  static std::atomic<int> s_iReads{0};
  s_iReads = 0;
  ClientServices& kServices = Kt::TSingleton<ClientServices>::Instance();
  // Taken by value before the hook is replaced: the wrapper below calls this copy, where a call
  // through the hook itself would come back to the wrapper without end.
  const auto kRead = kServices.xmlDocumentByPath;
  kServices.xmlDocumentByPath = [kRead](const std::string& kPath) {
    ++s_iReads;
    // Keeps the first reader inside the read while the other workers arrive. Without the pause it
    // could be done before they start, and the test would pass even if nobody waited.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return kRead(kPath);
  };
  std::atomic<int> iFound{0};
  std::vector<std::thread> kWorkers;
  for (int i = 0; i < 6; ++i) {
    kWorkers.emplace_back([&iFound] {
      QdDropTransformTable& kTable = QdDropTransformTable::Instance();
      // Asks for the row as well, so a worker let through before the rows are in place is not
      // counted.
      if (kTable.Load(QdDropTransformTable::kPath) && kTable.Find(7) != nullptr) ++iFound;
    });
  }
  for (std::thread& kWorker : kWorkers) kWorker.join();
  EXPECT_EQ(s_iReads.load(), 1);
  EXPECT_EQ(iFound.load(), 6);
}

TEST_F(DropBoxTest, TheDefinitionGivesSoundsParticleAndOwnerEffect) {
  TiXmlDocument kDocument;
  ASSERT_TRUE(Kt::ParseXmlText(R"(<DROPBOX>
      <WORLDOBJECT/>
      <DROP_TRANSFORM DROP_SOUND="drop_box" CATCH_SOUND="catch_box" EFFECT="ef_box"/>
      <PARTICLE NAME="ef_shine" NODE="top"/>
      <OWNER EFFECT="ef_got"/>
      <TYPE LOVE_BASEITEM="1"/>
      <LID/>
    </DROPBOX>)",
                               kDocument));
  NiPointer<QdDropBox> spBox = new QdDropBox();
  EXPECT_TRUE(spBox->ParseXml(kDocument.RootElement()));
  EXPECT_EQ(spBox->GetObjectKind(), 8);
  EXPECT_EQ(spBox->GetTransform().kDropSound, "drop_box");
  EXPECT_EQ(spBox->GetTransform().kEffect, L"ef_box");
  EXPECT_EQ(spBox->GetParticleName(), "ef_shine");
  EXPECT_EQ(spBox->GetOwnerEffect(), "ef_got");
  // LID is reported, yet ParseXml has returned true: an unknown tag does not spoil the definition.
  // WORLDOBJECT and TYPE are known and leave no error. The whole text is compared, spelling
  // included.
  EXPECT_EQ(m_kServices.xmlErrors, std::vector<std::string>{"QdDropBox::ParseXml: XmlParse: Incoreect Tag 'LID'"});
  spBox->Catch(1.0f);
  // The sound named by the definition stands, where boxes without one take theirs from the item's
  // kind.
  EXPECT_EQ(spBox->GetCatchSound(), "catch_box");
}

// The owner effect goes on the picker's actor at its node when the box
// goes, not before.
TEST_F(DropBoxTest, ABoxThatGoesLeavesItsOwnerEffectOnThePicker) {
  TiXmlDocument kDocument;
  ASSERT_TRUE(Kt::ParseXmlText(R"(<DROPBOX><OWNER EFFECT="ef_loop" EFFECT_TARGET="hand"/></DROPBOX>)", kDocument));
  NiPointer<QdDropBox> spBox = new QdDropBox();
  ASSERT_TRUE(spBox->ParseXml(kDocument.RootElement()));
  spBox->Catch(1.0f);
  // The pick-up alone attaches nothing; BeforeCleanUp below is what makes the effect and hands it
  // over.
  EXPECT_EQ(ms_spOwner->spAttached, nullptr);
  spBox->BeforeCleanUp();
  EXPECT_NE(ms_spOwner->spAttached, nullptr);
  EXPECT_EQ(ms_spOwner->iAttachedSlot, QdDropBox::kOwnerEffectSlot);
  EXPECT_EQ(ms_spOwner->kAttachedTarget, "hand");
  EXPECT_EQ(ms_kEffects.back(), std::make_pair(std::string("ef_loop"), 1.0f));

  // Emptied by hand so that a null at the end proves nothing new was attached.
  ms_spOwner->spAttached = nullptr;
  ms_bOwnerExists = false;
  NiPointer<QdDropBox> spLost = new QdDropBox();
  ASSERT_TRUE(spLost->ParseXml(kDocument.RootElement()));
  spLost->BeforeCleanUp();
  EXPECT_EQ(ms_spOwner->spAttached, nullptr) << "no picker, no effect";
}

// An effect the picker's actor does not take is let go on a memory worker.
TEST_F(DropBoxTest, AnOwnerEffectThePickerRefusesGoesToTheDeferredDelete) {
  TiXmlDocument kDocument;
  ASSERT_TRUE(Kt::ParseXmlText(R"(<DROPBOX><OWNER EFFECT="ef_loop"/></DROPBOX>)", kDocument));
  // Static so that the creator can fill it without a capture. It keeps a reference of its own,
  // which lets the test count who else holds the effect.
  static NiPointer<QdParticle> s_spRefusedEffect;
  QdDropBox::SetEffectCreator([](const char*, float) -> NiPointer<QdParticle> {
    s_spRefusedEffect = new QdNifParticle;
    return s_spRefusedEffect;
  });
  NiPointer<QdParticle>& spMade = s_spRefusedEffect;
  ms_spOwner->bRefuse = true;
  NiPointer<QdDropBox> spBox = new QdDropBox();
  ASSERT_TRUE(spBox->ParseXml(kDocument.RootElement()));
  QdClientWorkerThread& kMemory = QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY);
  // The worker group is shared by the whole process, so the test compares with the number waiting
  // beforehand and does not expect 0.
  const size_t uiWaiting = kMemory.WorksWaiting();
  // There was no Catch; BeforeCleanUp tries the hand-over in any case.
  spBox->BeforeCleanUp();
  ASSERT_NE(spMade, nullptr);
  EXPECT_EQ(ms_spOwner->spAttached, nullptr);
  EXPECT_EQ(kMemory.WorksWaiting(), uiWaiting + 1);
  // One reference is the static pointer's, the other the queued work's: the box itself has let go.
  EXPECT_EQ(spMade->GetRefCount(), 2u) << "the worker's work holds it";
  // No worker runs here: the queued deletion is dropped with the test.
  kMemory.ClearAllWorks(true);
  EXPECT_EQ(spMade->GetRefCount(), 1u);
  // Drops the last reference now, since the static would keep the effect until the process ends.
  spMade = nullptr;
}

TEST_F(DropBoxTest, NameColours) {
  NiPointer<QdDropBox> spBox = new QdDropBox();
  spBox->SetNameColor(0xFF8000);
  EXPECT_EQ(spBox->GetNameColor().r, 1.0f);
  // The number is read as red, green, blue from the high byte down: 0xFF gives 1, 0x80 is 128 /
  // 255 = 0.502, 0x00 gives 0. The alpha is not part of it and is set to 1.
  EXPECT_NEAR(spBox->GetNameColor().g, 0.502f, 0.001f);
  EXPECT_EQ(spBox->GetNameColor().b, 0.0f);
  EXPECT_EQ(spBox->GetNameColor().a, 1.0f);
}

// The kind, and so the sounds, come from the item type of the shown item's
// definition; a definition without a type reads as an etc item, a missing
// definition as money.
TEST_F(DropBoxTest, TheItemsDefinitionGivesTheKind) {
  ItemDefinitions({{7001, {{QdDropBox::kAbilItemType, 410011}}},
                   {7002, {{QdDropBox::kAbilTypeMask, 4}}},
                   {7003, {{QdDropBox::kAbilItemType, 410006}, {QdDropBox::kAbilTypeMask, 2}}},
                   {7004, {{QdDropBox::kAbilItemType, 400004}}},
                   {7005, {{QdDropBox::kAbilItemType, 123}}}});
  struct Case {
    int32_t iItemNo;
    const char* pcCatch;
    bool bMoney;
    bool bOther;
  };
  // 7002 has a mask but no type and so counts as an etc item. 7003 has both and goes by its type.
  // 123 matches none of the other kinds and ends up with 7004 among the other items. 9999 is left
  // undefined on purpose.
  const Case kCases[] = {{7001, "Catch_Coin", true, false},     {7002, "Catch_ETC", false, false},
                         {7003, "Catch_UseItem", false, false}, {7004, "Catch_Weapon", false, true},
                         {7005, "Catch_Weapon", false, true},   {9999, "Catch_Coin", true, false}};
  for (const Case& kCase : kCases) {
    NiPointer<QdDropBox> spBox = new QdDropBox();
    spBox->SetItemNo(kCase.iItemNo);
    spBox->Catch(1.0f);
    EXPECT_EQ(spBox->GetCatchSound(), kCase.pcCatch) << kCase.iItemNo;
    EXPECT_EQ(spBox->IsMoney(), kCase.bMoney) << kCase.iItemNo;
    EXPECT_EQ(spBox->IsOtherItem(), kCase.bOther) << kCase.iItemNo;
  }
  NiPointer<QdDropBox> spBox = new QdDropBox();
  spBox->SetItemNo(7002);
  // An item without the ability reads as the unset value; the mask comes from its own column and
  // is there all the same.
  EXPECT_EQ(spBox->GetAbil(QdDropBox::kAbilItemType), QdDropBox::kUnsetItemType);
  EXPECT_TRUE(spBox->IsItemTypeMask4());
  EXPECT_FALSE(spBox->IsItemTypeMask2());
}

// Only the types that take it get the table's row; its sounds come with it.
TEST_F(DropBoxTest, TableTypesTakeTheirRowsTransform) {
  m_kServices.files[QdDropTransformTable::kPath] = kTransformFile;
  ItemDefinitions({{7101, {{QdDropBox::kAbilItemType, 420000}, {QdDropBox::kAbilTransformRow, 7}}},
                   {7102, {{QdDropBox::kAbilItemType, 400004}, {QdDropBox::kAbilTransformRow, 7}}},
                   {7103, {{QdDropBox::kAbilOwnTransform, 1}, {QdDropBox::kAbilTransformRow, 8}}},
                   {7104, {{QdDropBox::kAbilItemType, 400020}, {QdDropBox::kAbilTransformRow, 99}}}});
  struct Case {
    int32_t iItemNo;
    float fScale;
    float fBobSpeed;
  };
  // 7101 gets row 7. 7102 names the same row, but its type does not take one. 7103 has no type and
  // gets row 8 through its own-transform ability. 7104 may take a row, but 99 is not in the file.
  // The last three all show the defaults 1.0 and 13.
  const Case kCases[] = {{7101, 1.5f, 6.0f}, {7102, 1.0f, 13.0f}, {7103, 1.0f, 13.0f}, {7104, 1.0f, 13.0f}};
  for (const Case& kCase : kCases) {
    NiPointer<QdDropBox> spBox = new QdDropBox();
    spBox->SetItemNo(kCase.iItemNo);
    spBox->SetOriginMesh();
    EXPECT_EQ(spBox->GetTransform().fScale, kCase.fScale) << kCase.iItemNo;
    EXPECT_EQ(spBox->GetTransform().fBobSpeed, kCase.fBobSpeed) << kCase.iItemNo;
  }
  NiPointer<QdDropBox> spRowEight = new QdDropBox();
  spRowEight->SetItemNo(7103);
  spRowEight->SetOriginMesh();
  // Row 8 sets neither scale nor bob speed, so the loop above cannot tell it from the defaults;
  // the row's id can.
  EXPECT_EQ(spRowEight->GetTransform().iID, 8);
}

TEST_F(DropBoxTest, AHeldItemNamesTheBoxAndAnEmptyOneClearsTheName) {
  ItemDefinitions({{7201, {{QdDropBox::kAbilItemType, 400004}}}});
  NiPointer<QdDropBox> spBox = new QdDropBox();
  QdBase_Item kItem;
  kItem.SetItemNo(7201);
  kItem.SetCount(1);
  spBox->SetName(L"old");
  spBox->SetItem(kItem);
  EXPECT_EQ(spBox->GetItemNo(), 7201);
  ASSERT_EQ(spBox->Items().size(), 1u);
  EXPECT_TRUE(spBox->IsNameVisible());
  // An item without a number clears the name, while the box's list still counts one entry.
  spBox->SetItem(QdBase_Item());
  EXPECT_TRUE(spBox->GetName().empty());
  EXPECT_EQ(spBox->Items().size(), 1u);
}

TEST_F(DropBoxTest, ItemsAreReadByPositionAndNothingPastTheEnd) {
  NiPointer<QdDropBox> spBox = new QdDropBox();
  QdBase_Item kItem;
  kItem.SetItemNo(7201);
  kItem.SetCount(1);
  EXPECT_EQ(spBox->AddItem(kItem), 0);
  ASSERT_EQ(spBox->GetItemCount(), 1u);
  ASSERT_NE(spBox->GetItem(0), nullptr);
  EXPECT_EQ(spBox->GetItem(0)->ItemNo(), 7201);
  EXPECT_EQ(spBox->GetItem(1), nullptr);
  EXPECT_TRUE(spBox->GetName().empty()) << "adding an item names nothing";
  // AddItem only fills the list. The shown item number and the name are the work of SetItem, so
  // both are untouched here.
  EXPECT_EQ(spBox->GetItemNo(), 0);
}

// A grade whose colour text is missing names the box in white, never in an
// unreadable black.
TEST_F(DropBoxTest, AGradeWithoutItsColourTextNamesInWhite) {
  ItemDefinitions({{7202, {{QdDropBox::kAbilItemType, 400004}}}});
  NiPointer<QdDropBox> spBox = new QdDropBox();
  QdBase_Item kItem;
  kItem.SetItemNo(7202);
  kItem.SetCount(1);
  spBox->SetItem(kItem);
  EXPECT_EQ(spBox->GetNameColor().r, 1.0f);
  EXPECT_EQ(spBox->GetNameColor().g, 1.0f);
  EXPECT_EQ(spBox->GetNameColor().b, 1.0f);
}

// A see-through box gets its blending once, however often its mesh is set
// up (the item, then the drop of a money box).
TEST_F(DropBoxTest, ASeeThroughBoxBlendsOnce) {
  ItemDefinitions({{7203, {{QdDropBox::kAbilItemType, 400004}}}});
  NiPointer<QdDropBox> spBox = new QdDropBox();
  // Comes before SetItem, which sets up the mesh for the first time and with it the blending.
  spBox->SetOpaque(false);
  QdBase_Item kItem;
  kItem.SetItemNo(7203);
  kItem.SetCount(1);
  spBox->SetItem(kItem);
  spBox->SetOriginMesh();
  spBox->SetOfferer(Kt::GUID(), NiPoint3(0.0f, 0.0f, 0.0f), 5.0f, 0.0f);
  int32_t iAlphas = 0;
  const NiAVObject::PropertyList& kProperties = spBox->GetPropertyList();
  // Walks the whole list because a lookup by type would give back one alpha property and hide a
  // second.
  for (NiTListIterator kPos = kProperties.GetHeadPos(); kPos != nullptr; kPos = kProperties.GetNextPos(kPos)) {
    iAlphas += kProperties.Get(kPos)->GetPropertyType() == NiProperty::ALPHA ? 1 : 0;
  }
  EXPECT_EQ(iAlphas, 1);
}

TEST_F(DropBoxTest, TheDropHeightAndTheLaunchSpeed) {
  // A height of 0 lets the box choose its own between 3.7 and 7.3. Fifty boxes sample that range,
  // and the small margin allows for float rounding.
  for (int i = 0; i < 50; ++i) {
    NiPointer<QdDropBox> spBox = new QdDropBox();
    spBox->SetOfferer(Kt::GUID(), NiPoint3(0.0f, 0.0f, 0.0f), 0.0f, 0.0f);
    EXPECT_GE(spBox->GetDropHeight(), 3.7f - 1e-5f);
    EXPECT_LE(spBox->GetDropHeight(), 7.3f + 1e-5f);
  }
  NiPointer<QdDropBox> spBox = new QdDropBox();
  spBox->SetOfferer(Kt::GUID(), NiPoint3(0.0f, 0.0f, 0.0f), 5.0f, 0.0f);
  // A given height is used as it is: 5 needs a launch speed of sqrt(500), about 22.4.
  EXPECT_FLOAT_EQ(spBox->GetLaunchSpeed(), std::sqrt(500.0f));
  EXPECT_EQ(spBox->GetBoxState(), QdDropBox::BOX_DROP);
}

// An opaque box plays its drop effect on the box; a see-through one none.
TEST_F(DropBoxTest, OnlyAnOpaqueBoxPlaysItsDropEffect) {
  NiPointer<QdDropBox> spOpaque = new QdDropBox();
  spOpaque->SetOfferer(Kt::GUID(), NiPoint3(0.0f, 0.0f, 0.0f), 5.0f, 0.0f);
  ASSERT_EQ(ms_kEffects.size(), 1u);
  EXPECT_EQ(ms_kEffects[0].first, "ef_Drop_Item_01");
  EXPECT_NE(NiDynamicCast<QdNifParticle>(spOpaque->GetAt(0)), nullptr);
  NiPointer<QdDropBox> spClear = new QdDropBox();
  // Must come before SetOfferer, which is the call that makes the drop effect. A new box is
  // opaque, as the first one shows.
  spClear->SetOpaque(false);
  spClear->SetOfferer(Kt::GUID(), NiPoint3(0.0f, 0.0f, 0.0f), 5.0f, 0.0f);
  EXPECT_EQ(ms_kEffects.size(), 1u);
}

TEST_F(DropBoxTest, AStartBelowTheAnchorLandsAtOnce) {
  NiPointer<QdDropBox> spBox = new QdDropBox();
  spBox->SetTranslate(NiPoint3(10.0f, 0.0f, 50.0f));
  spBox->NiAVObject::Update(0.0f);
  // The box's own place at z = 50 is where it has to land; the offerer's point at z = 0 is where
  // it starts. It is already below its goal, so the first update ends the drop.
  spBox->SetOfferer(Kt::GUID(), NiPoint3(0.0f, 0.0f, 0.0f), 5.0f, 0.0f);
  EXPECT_TRUE(spBox->Update(0.1f, 0.016f));
  EXPECT_EQ(spBox->GetBoxState(), QdDropBox::BOX_IDLE);
  // The idle box floats 5 over the landing place: 50 + 5.
  EXPECT_EQ(spBox->GetTranslate().z, 55.0f);
}

TEST_F(DropBoxTest, APickedBoxHopsToItsOwnerAndGoesAfterTheHop) {
  NiPointer<QdDropBox> spBox = new QdDropBox();
  spBox->SetOfferer(Kt::GUID(), NiPoint3(0.0f, 0.0f, 10.0f), 5.0f, 0.0f);
  spBox->Catch(2.0f);
  EXPECT_TRUE(spBox->Update(2.3f, 0.016f));
  // The picker stands at x = 100 and the box started at 0, so a growing x shows that it is on its
  // way.
  EXPECT_GT(spBox->GetTranslate().x, 0.0f);
  EXPECT_TRUE(spBox->Update(2.69f, 0.016f));
  // The two updates fix the end of the hop between 0.69 and 0.695 seconds after the pick-up at
  // 2.0.
  EXPECT_FALSE(spBox->Update(2.695f, 0.016f));
  EXPECT_TRUE(spBox->IsRemoveReserved());
  EXPECT_EQ(ms_iRemovals, 1);
  EXPECT_FALSE(spBox->Update(2.7f, 0.016f)) << "a reserved box stays gone";
}

// An owner gone from the world takes the box away silently; an owner whose
// pilot holds no actor is written to the log.
TEST_F(DropBoxTest, APickUpWhoseOwnerLeftRemovesTheBox) {
  const struct {
    bool bPilotOnly;
    bool bLogged;
  } kCases[] = {{false, false}, {true, true}};
  for (const auto& kCase : kCases) {
    ms_iRemovals = 0;
    NiPointer<QdDropBox> spBox = new QdDropBox();
    spBox->SetOfferer(Kt::GUID(), NiPoint3(0.0f, 0.0f, 10.0f), 5.0f, 0.0f);
    spBox->Catch(2.0f);
    ms_bOwnerExists = false;
    ms_bOwnerPilotOnly = kCase.bPilotOnly;
    EngineLogCapture kLog(0);
    // 0.1 seconds after the pick-up the hop is far from over, so the box can only be going because
    // its owner was not found.
    EXPECT_FALSE(spBox->Update(2.1f, 0.016f));
    EXPECT_EQ(ms_iRemovals, 1);
    // Compares the text up to the bracket only, since what follows names the owner.
    EXPECT_EQ(kLog.Saw("[QdDropBox::Update] can't find owner("), kCase.bLogged) << kCase.bPilotOnly;
  }
}

// The drop time and the update time are the same world clock, in seconds;
// the stay of 31000 is counted in milliseconds.
TEST_F(DropBoxTest, ABoxNobodyTakesGoesAfter31000Milliseconds) {
  NiPointer<QdDropBox> spBox = new QdDropBox();
  spBox->SetOfferer(Kt::GUID(), NiPoint3(0.0f, 0.0f, 10.0f), 5.0f, 100.0f);
  EXPECT_TRUE(spBox->Update(100.0f, 0.016f));
  // (130.5 - 100) x 1000 = 30500 is still below 31000; a second later it is 31500 and the box
  // goes.
  EXPECT_TRUE(spBox->Update(130.5f, 0.016f));
  EXPECT_FALSE(spBox->Update(131.5f, 0.016f));
  EXPECT_EQ(ms_iRemovals, 1);
}

// A hidden box (held by its dropper) keeps its anchor where it stands and
// says why on the verbose channel.
TEST_F(DropBoxTest, AHiddenBoxKeepsItsAnchorUnderItself) {
  NiPointer<QdDropBox> spBox = new QdDropBox();
  spBox->SetHide(true);
  spBox->SetTranslate(NiPoint3(4.0f, 5.0f, 6.0f));
  spBox->NiAVObject::Update(0.0f);
  EngineLogCapture kVerbose(9);
  EXPECT_TRUE(spBox->Update(1.0f, 0.016f));
  EXPECT_EQ(spBox->GetAnchor(), NiPoint3(4.0f, 5.0f, 6.0f));
  // The zeros for the chase show that no pick-up has begun. The float is written with six
  // decimals, so the text must match to the last digit.
  EXPECT_NE(kVerbose.Text().find("m_eBoxState = 1 m_bChaseOwner = 0 m_fChaseStartTime = 0.000000"), std::string::npos);
}

// The name stands 37 over the ground the probe found, after a copy in a
// fifth of its colour half a unit up and right on the screen that leaves
// the depth buffer alone.
TEST_F(DropBoxTest, TheNameStandsOverTheGroundAfterADarkCopy) {
  ItemDefinitions({{7301, {{QdDropBox::kAbilItemType, 400004}}}, {7302, {{QdDropBox::kAbilItemType, 400004}}}});
  NiPointer<NiCamera> spCamera = AlongX();
  NiPointer<QdDropBox> spBox = new QdDropBox();
  QdBase_Item kItem;
  kItem.SetItemNo(7301);
  kItem.SetCount(1);
  spBox->SetItem(kItem);
  spBox->SetNameColor(0xFF8000);
  spBox->DrawImmediate(nullptr, spCamera, 0);
  // Without ground the box does not even ask for a name text.
  EXPECT_EQ(RecordingNameText::ms_iMade, 0) << "no ground found yet";

  spBox = GroundedBox(7301);
  // Set after the item, because SetItem gives the box a name colour of its own.
  spBox->SetNameColor(0xFF8000);
  spBox->DrawImmediate(nullptr, spCamera, 0);
  spBox->DrawImmediate(nullptr, spCamera, 0);
  EXPECT_EQ(RecordingNameText::ms_iMade, 1);
  EXPECT_EQ(RecordingNameText::ms_kTexts, std::vector<std::wstring>{L"item 7301"});
  // Two draws of two drawings each: the copy first, then the name. The entries 2 and 3 below
  // belong to the second draw, which reuses the text made by the first.
  ASSERT_EQ(RecordingNameText::ms_kDrawings.size(), 4u);
  const RecordingNameText::Drawing& kShadow = RecordingNameText::ms_kDrawings[2];
  // The name is at 3 + 37 = 40. Half a unit up adds 0.5 to z, and half a unit right is -0.5 in y
  // for this camera: 20 - 0.5 = 19.5.
  EXPECT_EQ(kShadow.kAt, NiPoint3(10.0f, 19.5f, 40.5f));
  EXPECT_FLOAT_EQ(kShadow.kColor.r, 0.2f);
  EXPECT_FLOAT_EQ(kShadow.kColor.g, 0.2f * 128.0f / 255.0f);
  EXPECT_EQ(kShadow.kColor.b, 0.0f);
  EXPECT_EQ(kShadow.kColor.a, 1.0f);
  // Copy and name share x = 10, which is the same depth for a camera looking along x. A copy that
  // wrote its depth could get in the way of the name drawn after it.
  EXPECT_FALSE(kShadow.bWriteDepth);
  const RecordingNameText::Drawing& kName = RecordingNameText::ms_kDrawings[3];
  EXPECT_EQ(kName.kAt, NiPoint3(10.0f, 20.0f, 40.0f));
  EXPECT_EQ(kName.kColor, NiColorA(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
  EXPECT_TRUE(kName.bWriteDepth);

  // A script's item number renames the shown text; one without a
  // definition changes nothing.
  spBox->SetItemNum(9999);
  spBox->SetItemNum(7302);
  EXPECT_EQ(spBox->GetItemNo(), 7302);
  // Two entries and not three: the number without a definition never reached the text, and 7302
  // was given to it straight away, without another draw.
  EXPECT_EQ(RecordingNameText::ms_kTexts, (std::vector<std::wstring>{L"item 7301", L"item 7302"}));
}

TEST_F(DropBoxTest, NoNameOverHiddenTakenUnknownOrNamelessBoxes) {
  ItemDefinitions({{7311, {{QdDropBox::kAbilItemType, 400004}}},
                   {7312, {{QdDropBox::kAbilItemType, 400004}, {QdDropBox::kAbilNameHidden, 1}}}});
  NiPointer<NiCamera> spCamera = AlongX();
  struct Case {
    const char* pcWhat;
    int32_t iItemNo;
    void (*pfnBefore)(QdDropBox& kBox);
  };
  // Each case starts from a box with ground under it, so only the condition it names can keep the
  // name away. The change is made after the ground was found and just before the draw.
  const Case kCases[] = {{"hidden", 7311, [](QdDropBox& kBox) { kBox.SetHide(true); }},
                         {"taken", 7311, [](QdDropBox& kBox) { kBox.Catch(1.0f); }},
                         {"no definition", 9999, [](QdDropBox&) {}},
                         {"name hidden by its definition", 7312, [](QdDropBox&) {}},
                         {"no item", 0, [](QdDropBox&) {}}};
  for (const Case& kCase : kCases) {
    NiPointer<QdDropBox> spBox = GroundedBox(kCase.iItemNo);
    kCase.pfnBefore(*spBox);
    spBox->DrawImmediate(nullptr, spCamera, 0);
    EXPECT_TRUE(RecordingNameText::ms_kDrawings.empty()) << kCase.pcWhat;
  }
  // The name text is not even requested for such boxes, let alone drawn.
  EXPECT_EQ(RecordingNameText::ms_iMade, 0);
}

// Without the name font the box logs once and tries again about a second later.
TEST_F(DropBoxTest, ARefusedNameTextIsLoggedOnceAndAskedForAgainLater) {
  ItemDefinitions({{7321, {{QdDropBox::kAbilItemType, 400004}}}});
  NiPointer<NiCamera> spCamera = AlongX();
  NiPointer<QdDropBox> spBox = GroundedBox(7321);
  RecordingNameText::ms_bRefuse = true;
  {
    EngineLogCapture kAsserts(16);
    spBox->DrawImmediate(nullptr, spCamera, 0);
    spBox->DrawImmediate(nullptr, spCamera, 0);
    const std::string kText = kAsserts.Text();
    const size_t uiFirst = kText.find("m_pNameText");
    ASSERT_NE(uiFirst, std::string::npos);
    // Searching on from just behind the first match proves that two refused draws leave a single
    // line.
    EXPECT_EQ(kText.find("m_pNameText", uiFirst + 1), std::string::npos);
  }
  EXPECT_EQ(RecordingNameText::ms_iMade, 1) << "not asked again on the next frame";
  RecordingNameText::ms_bRefuse = false;
  int iDraws = 0;
  // The bound of 1000 ends the loop if the box never asks again; the checks below then fail
  // instead of the test hanging.
  while (RecordingNameText::ms_iMade == 1 && iDraws < 1000) {
    spBox->DrawImmediate(nullptr, spCamera, 0);
    ++iDraws;
  }
  EXPECT_EQ(RecordingNameText::ms_iMade, 2);
  // The wait is counted in draws, not read from a clock. The second draw of the block above comes
  // before this count, so the new request falls on the box's 62nd draw.
  EXPECT_EQ(iDraws, 60) << "60 draws after the refusal";
  // The draw that gets its text uses it at once, for the copy and the name.
  EXPECT_EQ(RecordingNameText::ms_kDrawings.size(), 2u);
}

// An item whose type takes a table row shows its own model in the row's
// scale and rotation, its target node at the box's origin, in place of
// what the box showed; the model goes back when the box goes.
TEST_F(DropBoxTest, TableItemsShowTheirOwnModel) {
  m_kServices.files[QdDropTransformTable::kPath] = kTransformFile;
  ItemDefinitions({{7401, {{QdDropBox::kAbilItemType, 420000}, {QdDropBox::kAbilTransformRow, 7}}},
                   {7402, {{QdDropBox::kAbilItemType, 400004}, {QdDropBox::kAbilTransformRow, 7}}}});
  RecordingItemModels kModels;
  UseItemModels(kModels);

  NiPointer<QdDropBox> spBox = new QdDropBox();
  // Stands for whatever the box showed before; the child count of 1 below proves that the item's
  // model replaced it and was not added to it.
  spBox->AttachChild(new NiNode);
  QdBase_Item kItem;
  kItem.SetItemNo(7401);
  kItem.SetCount(1);
  spBox->SetItem(kItem);
  // A single request for item 7401, with 1 as the gender and 0 as the class.
  ASSERT_EQ(kModels.kLoads, (std::vector<std::vector<int32_t>>{{7401, 1, 0}}));
  const RecordingItemModel& kModel = *kModels.kModels.front();
  EXPECT_EQ(spBox->GetItemModel(), &kModel);
  ASSERT_EQ(spBox->GetChildCount(), 1u);
  EXPECT_EQ(kModel.GetMeshRoot()->GetParent(), spBox);
  // The node began at (5, 6, 7) and is moved to the origin, while scale and rotation of row 7 go
  // to the mesh root above it.
  EXPECT_EQ(kModel.Dummy()->GetTranslate(), NiPoint3(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(kModel.GetMeshRoot()->GetScale(), 1.5f);
  NiQuaternion kRotation;
  kRotation.FromRotation(kModel.GetMeshRoot()->GetRotate());
  EXPECT_NEAR(kRotation.w, 1.0f / std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(kRotation.x, 1.0f / std::sqrt(2.0f), 1e-5f);
  spBox->SetOriginMesh();
  EXPECT_EQ(kModels.kLoads.size(), 1u) << "the same item keeps its model";

  spBox->BeforeCleanUp();
  // The very pointer that Load gave out comes back, once, and the mesh no longer hangs under the
  // box.
  EXPECT_EQ(kModels.kCached, std::vector<IActorItemModel*>{kModels.kModels.front().get()});
  EXPECT_EQ(kModel.GetMeshRoot()->GetParent(), nullptr);
  EXPECT_EQ(spBox->GetItemModel(), nullptr);

  NiPointer<QdDropBox> spPlain = new QdDropBox();
  // 7402 names row 7 as well, but its type does not take a row, so no model is asked for.
  spPlain->SetItemNo(7402);
  spPlain->SetOriginMesh();
  EXPECT_EQ(kModels.kLoads.size(), 1u) << "other types keep the definition's model";
}

TEST_F(DropBoxTest, AModelWithoutItsTargetNodeIsShownAndLogged) {
  m_kServices.files[QdDropTransformTable::kPath] = kTransformFile;
  ItemDefinitions({{7411, {{QdDropBox::kAbilOwnTransform, 1}, {QdDropBox::kAbilTransformRow, 8}}}});
  RecordingItemModels kNoTarget;
  kNoTarget.kTarget = "missing";
  UseItemModels(kNoTarget);
  EngineLogCapture kAsserts(16);
  {
    NiPointer<QdDropBox> spBox = new QdDropBox();
    // SetItemNum loads the model by itself; SetItemNo needs a SetOriginMesh after it.
    spBox->SetItemNum(7411);
    ASSERT_EQ(kNoTarget.kModels.size(), 1u);
    EXPECT_EQ(kNoTarget.kModels.front()->GetMeshRoot()->GetParent(), spBox);
    // With no target node to line up, the mesh is attached as it is and its inner offset stays.
    EXPECT_EQ(kNoTarget.kModels.front()->Dummy()->GetTranslate(), NiPoint3(5.0f, 6.0f, 7.0f));
  }
  EXPECT_TRUE(kAsserts.Saw("pTarget"));
  // The box went at the end of the block without BeforeCleanUp, so its destruction has handed the
  // model back.
  EXPECT_EQ(kNoTarget.kCached.size(), 1u) << "a box never in a world hands its model back too";
}

// A box moved before its physics is set up says so with its pilot's name
// (none without a pilot) and its GUID, and moves all the same.
TEST_F(DropBoxTest, AMoveWithoutControllerNamesTheBoxsPilot) {
  QdGroundItemBox kUnit;
  kUnit.SetName(L"Chest");
  ActorTestPilot kPilot(&kUnit);
  const struct {
    QdPilot* pkPilot;
    const char* pcName;
  } kCases[] = {{&kPilot, "Chest"}, {nullptr, ""}};
  for (const auto& kCase : kCases) {
    NiPointer<QdDropBox> spBox = new QdDropBox();
    spBox->SetPilot(kCase.pkPilot);
    EngineLogCapture kLog(0);
    // InitPhysX was never called, so there is no controller to move; the box logs that and still
    // takes the new position.
    spBox->SetPosition(NiPoint3(1.0f, 2.0f, 3.0f));
    const std::string kLine = std::string("[QdActor] SetPosition, ") + kCase.pcName + "(" +
                              MB(spBox->GetGuid().str()) + ") actor has no Character Controller\n";
    EXPECT_TRUE(kLog.Saw(kLine)) << kLog.Text();
    EXPECT_EQ(spBox->GetTranslate(), NiPoint3(1.0f, 2.0f, 3.0f));
    spBox->SetPilot(nullptr);
  }
}

}  // namespace

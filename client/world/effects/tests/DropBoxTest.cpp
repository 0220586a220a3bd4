// Dropped item boxes: the transform table file, the definition, the name
// colour, the arc, the landing, the hop to the picker and the expiry.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "client/world/effects/QdDropBox.h"
#include "client/world/effects/QdDropTransformTable.h"
#include "base/files/XmlText.h"
#include "client/world/effects/QdNifParticle.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/scene/NiProperty.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"

namespace {

// A picker's actor that keeps what is attached to it.
class RecordingOwner : public QdIWorldObject {
 public:
  bool ParseXml(const TiXmlNode*, void*, bool) override { return true; }
  void Draw(NiRenderer*, NiCullingProcess*) override {}
  bool ProcessAction(QdAction*) override { return true; }
  bool AttachTo(int32_t iSlot, const char* pcTargetName, NiAVObject* pkObject) override {
    iAttachedSlot = iSlot;
    kAttachedTarget = pcTargetName;
    spAttached = pkObject;
    return true;
  }

  int32_t iAttachedSlot = 0;
  std::string kAttachedTarget;
  NiPointer<NiAVObject> spAttached;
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

class DropBoxTest : public ::testing::Test {
 protected:
  DropBoxTest() {
    QdDropTransformTable::Instance().Reset();
    QdDropBox::WorldHooks kHooks;
    kHooks.findOwnerActor = [](const Kt::GUID&) -> QdIWorldObject* {
      return ms_bOwnerExists ? static_cast<QdIWorldObject*>(ms_spOwner) : nullptr;
    };
    kHooks.removeOnNextUpdate = [](const Kt::GUID&) { ++ms_iRemovals; };
    QdDropBox::SetWorldHooks(kHooks);
    QdDropBox::SetEffectCreator([](const char* pcID, float fScale) -> NiPointer<QdParticle> {
      ms_kEffects.emplace_back(pcID, fScale);
      return new QdNifParticle;
    });
    ms_kEffects.clear();
    ms_iRemovals = 0;
    ms_bOwnerExists = true;
    ms_spOwner = new RecordingOwner();
    ms_spOwner->SetTranslate(NiPoint3(100.0f, 0.0f, 0.0f));
    ms_spOwner->NiAVObject::Update(0.0f);
  }
  ~DropBoxTest() override {
    QdDropBox::SetWorldHooks({});
    ms_spOwner = nullptr;
    QdDropTransformTable::Instance().Reset();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear();
    QdDropBox::SetEffectCreator(nullptr);
  }

  // Item definitions of the numbers with their abilities (the type mask is
  // a column of the item row).
  using Abilities = std::vector<std::pair<uint16_t, int32_t>>;
  static void ItemDefinitions(const std::vector<std::pair<int32_t, Abilities>>& kItems) {
    CItemDefMgr::CONT_ROW kRows;
    CItemDefMgr::CONT_ABIL_ROW kAbils;
    for (const auto& [iItemNo, kAbilities] : kItems) {
      tagTblDefItem kRow;
      kRow.m0[0] = iItemNo;
      const int32_t iAbilRow = iItemNo * 10;
      tagTblDefItemAbil& kAbil = kAbils[tagTBL_KEY<int>(iAbilRow)];
      kAbil.rowNo = iAbilRow;
      size_t uiSlot = 0;
      for (const auto& [usType, iValue] : kAbilities) {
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
    for (const auto& kItem : kItems) ASSERT_NE(kDefs.GetDef(kItem.first), nullptr);
  }

  // The picker's actor stands at (100, 0, 0).
  static inline NiPointer<RecordingOwner> ms_spOwner;
  static inline bool ms_bOwnerExists = true;
  static inline int ms_iRemovals = 0;
  // The effects made, with their scales.
  static inline std::vector<std::pair<std::string, float>> ms_kEffects;
  ClientServicesRecorder m_kServices;
};

TEST_F(DropBoxTest, TheTransformTableKeepsFirstRowsAndNormalisedRotations) {
  m_kServices.files[QdDropTransformTable::kPath] = kTransformFile;
  QdDropTransformTable& kTable = QdDropTransformTable::Instance();
  ASSERT_TRUE(kTable.Load(QdDropTransformTable::kPath));
  m_kServices.files[QdDropTransformTable::kPath] = "<DROP_TRANSFORM/>";
  EXPECT_TRUE(kTable.Load(QdDropTransformTable::kPath)) << "read once";
  const SDropTransform* pkRow = kTable.Find(7);
  ASSERT_NE(pkRow, nullptr);
  EXPECT_EQ(pkRow->fScale, 1.5f);
  EXPECT_EQ(pkRow->kEffect, L"ef_drop_gold");
  EXPECT_EQ(pkRow->fSpinSpeed, 2.0f);
  EXPECT_EQ(pkRow->kPosition, NiPoint3(0.0f, 0.0f, 3.0f));
  EXPECT_EQ(pkRow->kOrigin, NiPoint3(4.0f, 0.0f, 0.0f));
  EXPECT_EQ(pkRow->fBobHeight, 2.0f);
  EXPECT_FLOAT_EQ(pkRow->kRotation.w, 1.0f / std::sqrt(2.0f));
  EXPECT_FLOAT_EQ(pkRow->kRotation.x, 1.0f / std::sqrt(2.0f));
  const SDropTransform* pkAngleOnly = kTable.Find(8);
  ASSERT_NE(pkAngleOnly, nullptr);
  EXPECT_EQ(pkAngleOnly->kRotation.w, 1.0f);
  EXPECT_EQ(pkAngleOnly->kRotation.x, 0.0f);
  EXPECT_EQ(pkAngleOnly->fBobSpeed, 13.0f);
  EXPECT_EQ(kTable.Find(9), nullptr);
  EXPECT_EQ(m_kServices.errors,
            std::vector<std::string>{"QdDropBox::ParseTransformXml: QdItemEx : Unknown attribute - COLOUR"});
  EXPECT_TRUE(m_kServices.boxes.empty());
}

TEST_F(DropBoxTest, AMissingTableIsReadAgainLater) {
  QdDropTransformTable& kTable = QdDropTransformTable::Instance();
  EXPECT_FALSE(kTable.Load(QdDropTransformTable::kPath));
  EXPECT_FALSE(kTable.Load(""));
  m_kServices.files[QdDropTransformTable::kPath] = kTransformFile;
  EXPECT_TRUE(kTable.Load(QdDropTransformTable::kPath));
  EXPECT_NE(kTable.Find(8), nullptr);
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
  EXPECT_EQ(m_kServices.xmlErrors, std::vector<std::string>{"QdDropBox::ParseXml: XmlParse: Incoreect Tag 'LID'"});
  spBox->Catch(1.0f);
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
  EXPECT_EQ(ms_spOwner->spAttached, nullptr);
  spBox->BeforeCleanUp();
  EXPECT_NE(ms_spOwner->spAttached, nullptr);
  EXPECT_EQ(ms_spOwner->iAttachedSlot, QdDropBox::kOwnerEffectSlot);
  EXPECT_EQ(ms_spOwner->kAttachedTarget, "hand");
  EXPECT_EQ(ms_kEffects.back(), std::make_pair(std::string("ef_loop"), 1.0f));

  ms_spOwner->spAttached = nullptr;
  ms_bOwnerExists = false;
  NiPointer<QdDropBox> spLost = new QdDropBox();
  ASSERT_TRUE(spLost->ParseXml(kDocument.RootElement()));
  spLost->BeforeCleanUp();
  EXPECT_EQ(ms_spOwner->spAttached, nullptr) << "no picker, no effect";
}

TEST_F(DropBoxTest, NameColours) {
  NiPointer<QdDropBox> spBox = new QdDropBox();
  spBox->SetNameColor(0xFF8000);
  EXPECT_EQ(spBox->GetNameColor().r, 1.0f);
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
  spBox->SetItem(QdBase_Item());
  EXPECT_TRUE(spBox->GetName().empty());
  EXPECT_EQ(spBox->Items().size(), 1u);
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
  spBox->SetOpaque(false);
  QdBase_Item kItem;
  kItem.SetItemNo(7203);
  kItem.SetCount(1);
  spBox->SetItem(kItem);
  spBox->SetOriginMesh();
  spBox->SetOfferer(Kt::GUID(), NiPoint3(0.0f, 0.0f, 0.0f), 5.0f, 0.0f);
  int32_t iAlphas = 0;
  const NiAVObject::PropertyList& kProperties = spBox->GetPropertyList();
  for (NiTListIterator kPos = kProperties.GetHeadPos(); kPos != nullptr; kPos = kProperties.GetNextPos(kPos)) {
    iAlphas += kProperties.Get(kPos)->GetPropertyType() == NiProperty::ALPHA ? 1 : 0;
  }
  EXPECT_EQ(iAlphas, 1);
}

TEST_F(DropBoxTest, TheDropHeightAndTheLaunchSpeed) {
  for (int i = 0; i < 50; ++i) {
    NiPointer<QdDropBox> spBox = new QdDropBox();
    spBox->SetOfferer(Kt::GUID(), NiPoint3(0.0f, 0.0f, 0.0f), 0.0f, 0.0f);
    EXPECT_GE(spBox->GetDropHeight(), 3.7f - 1e-5f);
    EXPECT_LE(spBox->GetDropHeight(), 7.3f + 1e-5f);
  }
  NiPointer<QdDropBox> spBox = new QdDropBox();
  spBox->SetOfferer(Kt::GUID(), NiPoint3(0.0f, 0.0f, 0.0f), 5.0f, 0.0f);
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
  spClear->SetOpaque(false);
  spClear->SetOfferer(Kt::GUID(), NiPoint3(0.0f, 0.0f, 0.0f), 5.0f, 0.0f);
  EXPECT_EQ(ms_kEffects.size(), 1u);
}

TEST_F(DropBoxTest, AStartBelowTheAnchorLandsAtOnce) {
  NiPointer<QdDropBox> spBox = new QdDropBox();
  spBox->SetTranslate(NiPoint3(10.0f, 0.0f, 50.0f));
  spBox->NiAVObject::Update(0.0f);
  spBox->SetOfferer(Kt::GUID(), NiPoint3(0.0f, 0.0f, 0.0f), 5.0f, 0.0f);
  EXPECT_TRUE(spBox->Update(0.1f, 0.016f));
  EXPECT_EQ(spBox->GetBoxState(), QdDropBox::BOX_IDLE);
  EXPECT_EQ(spBox->GetTranslate().z, 55.0f);
}

TEST_F(DropBoxTest, APickedBoxHopsToItsOwnerAndGoesAfterTheHop) {
  NiPointer<QdDropBox> spBox = new QdDropBox();
  spBox->SetOfferer(Kt::GUID(), NiPoint3(0.0f, 0.0f, 10.0f), 5.0f, 0.0f);
  spBox->Catch(2.0f);
  EXPECT_TRUE(spBox->Update(2.3f, 0.016f));
  EXPECT_GT(spBox->GetTranslate().x, 0.0f);
  EXPECT_TRUE(spBox->Update(2.69f, 0.016f));
  EXPECT_FALSE(spBox->Update(2.695f, 0.016f));
  EXPECT_TRUE(spBox->IsRemoveReserved());
  EXPECT_EQ(ms_iRemovals, 1);
  EXPECT_FALSE(spBox->Update(2.7f, 0.016f)) << "a reserved box stays gone";
}

TEST_F(DropBoxTest, APickUpWhoseOwnerLeftRemovesTheBox) {
  NiPointer<QdDropBox> spBox = new QdDropBox();
  spBox->SetOfferer(Kt::GUID(), NiPoint3(0.0f, 0.0f, 10.0f), 5.0f, 0.0f);
  spBox->Catch(2.0f);
  ms_bOwnerExists = false;
  EXPECT_FALSE(spBox->Update(2.1f, 0.016f));
  EXPECT_EQ(ms_iRemovals, 1);
}

// The drop time and the update time are the same world clock, in seconds.
TEST_F(DropBoxTest, ABoxNobodyTakesGoesAfter31Seconds) {
  NiPointer<QdDropBox> spBox = new QdDropBox();
  spBox->SetOfferer(Kt::GUID(), NiPoint3(0.0f, 0.0f, 10.0f), 5.0f, 100.0f);
  EXPECT_TRUE(spBox->Update(131.0f, 0.016f));
  EXPECT_FALSE(spBox->Update(131.5f, 0.016f));
  EXPECT_EQ(ms_iRemovals, 1);
}

}  // namespace

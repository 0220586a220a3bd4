// Bone levels of detail from the art's tags: levels, reduced skins, the
// switch, and art errors reported through the message box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StepStream.h"
#include "engine/animation/NiBoneLODController.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiStringExtraData.h"
#include "engine/scene/NiTriShape.h"
#include "engine/system/NiMessageBox.h"
#include "engine/system/NiPointer.h"

namespace {

// Holds the last text that RecordLODMessage was given. The hook is a plain function pointer with
// no argument for test data, so the result has to travel through a global, and a test that reads
// it must clear it first.
std::string g_kLODMessage;

// Joins caption and text with a bar, so that one prefix comparison in a test checks both.
int RecordLODMessage(const char* pcText, const char* pcCaption, unsigned int) {
  g_kLODMessage = std::string(pcCaption) + "|" + pcText;
  return 0;
}

void TagObject(NiObjectNET* pkObject, const char* pcText) {
  pkObject->AddExtraData(new NiStringExtraData(NiFixedString(pcText)));
}

// Root > B0 (bone level 2) > B1 (1) > B2 (0); a three-vertex skin with one
// vertex on each bone, shown at levels 0 to 2; and one further bone
// outside the root, weighting nothing unless asked.
struct LODScene {
  // The one counted pointer of the struct. The bare pointers below stay good only while the scene
  // graph holds their objects, so each node has to hang below spScene before a test uses it.
  NiPointer<NiNode> spScene = new NiNode;
  NiNode* pkRoot = new NiNode;
  NiNode* apkBones[3] = {new NiNode, new NiNode, new NiNode};
  NiNode* pkOutside = new NiNode;
  NiTriShape* pkSkin = nullptr;

  // fOutsideWeight becomes the weight of the fourth bone record, the one of pkOutside; 0 leaves
  // that bone in the skin's list without effect.
  explicit LODScene(float fOutsideWeight = 0.0f) {
    spScene->AttachChild(pkRoot);
    spScene->AttachChild(pkOutside);
    pkRoot->SetName("Root");
    pkOutside->SetName("Outside");
    TagObject(pkRoot, "NiBoneLOD#BoneRoot#");
    NiNode* pkParent = pkRoot;
    // The number after the last mark is the bone's level. It falls down the chain: B0 gets 2, B1
    // gets 1 and B2 gets 0, so a higher level of detail number drops bones from the leaf end
    // first.
    const char* apcTags[] = {"NiBoneLOD#Bone#2", "NiBoneLOD#Bone#1", "NiBoneLOD#Bone#0"};
    for (int i = 0; i < 3; ++i) {
      apkBones[i]->SetName(NiFixedString(("B" + std::to_string(i)).c_str()));
      TagObject(apkBones[i], apcTags[i]);
      pkParent->AttachChild(apkBones[i]);
      // The next bone hangs below this one, which makes a chain and not three siblings.
      pkParent = apkBones[i];
    }
    auto* pkVerts = new NiPoint3[3]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(2, 0, 0)};
    pkSkin = new NiTriShape(3, pkVerts, nullptr, nullptr, nullptr, 0, 0, 0, nullptr);
    pkSkin->SetName("Skin");
    // The two numbers are the first and the last level at which the skin is shown, here 0 and 2.
    TagObject(pkSkin, "NiBoneLOD#Skin#0#2#");
    pkRoot->AttachChild(pkSkin);
    auto* pkRecords = new NiSkinData::BoneRecord[4];
    for (uint16_t i = 0; i < 4; ++i) {
      pkRecords[i].m_usVerts = 1;
      pkRecords[i].m_pkBoneVertData = new NiSkinData::VertexWeight[1];
      // Record 3 wraps round to vertex 0, so the outside bone shares that vertex with B0, while
      // vertices 1 and 2 belong to B1 and B2 alone.
      pkRecords[i].m_pkBoneVertData[0].m_usVert = static_cast<uint16_t>(i % 3);
      pkRecords[i].m_pkBoneVertData[0].m_fWeight = i == 3 ? fOutsideWeight : 1.0f;
    }
    auto* pkData = new NiSkinData(4, pkRecords, NiTransform(), pkVerts);
    // The order must match the records: entry i is the bone whose weights stand in pkRecords[i].
    NiAVObject* apkSkinBones[] = {apkBones[0], apkBones[1], apkBones[2], pkOutside};
    pkSkin->SetSkinInstance(new NiSkinInstance(pkData, pkRoot, apkSkinBones));
  }
  // Looks only at the first controller of the root; the result is null when the conversion made
  // none.
  NiBoneLODController* Controller() const { return NiDynamicCast<NiBoneLODController>(pkRoot->GetControllers()); }
};

TEST(NiBoneLODController, TaggedBonesMakeLevelsWithReducedSkins) {
  LODScene kScene;
  ASSERT_TRUE(NiBoneLODController::CreateBoneLODControllers(kScene.spScene));
  NiBoneLODController* pkController = kScene.Controller();
  ASSERT_TRUE(pkController);
  // The highest bone tag is 2, and levels count from 0, so there are three.
  EXPECT_EQ(pkController->GetNumberOfBoneLODs(), 3u);
  EXPECT_EQ(pkController->GetBoneLOD(), 0);
  // Level 0 is already the current one, and a call that changes nothing returns false.
  EXPECT_FALSE(pkController->SetBoneLOD(0));
  // The exact root and skin tags are gone; bone tags stay.
  EXPECT_EQ(kScene.pkRoot->GetExtraDataSize(), 0u);
  EXPECT_EQ(kScene.pkSkin->GetExtraDataSize(), 0u);
  EXPECT_EQ(kScene.apkBones[1]->GetExtraDataSize(), 1u);

  // At level 2 only bones tagged 2 or higher stay in use, which leaves B0; B1 and B2 lose their
  // selective update flag below.
  ASSERT_TRUE(pkController->SetBoneLOD(2));
  EXPECT_TRUE(kScene.apkBones[0]->GetFlags() & NiAVObject::SELECTIVE_UPDATE_MASK);
  EXPECT_FALSE(kScene.apkBones[1]->GetFlags() & NiAVObject::SELECTIVE_UPDATE_MASK);
  EXPECT_FALSE(kScene.apkBones[2]->GetFlags() & NiAVObject::SELECTIVE_UPDATE_MASK);
  NiSkinInstance* pkReduced = kScene.pkSkin->GetSkinInstance();
  ASSERT_EQ(pkReduced->GetBoneCount(), 1u);
  EXPECT_EQ(pkReduced->GetBones()[0], kScene.apkBones[0]);
  // The vertices of the dropped B1 and B2 go to B0, the nearest ancestor still in use: its own one
  // and their two make 3. The outside bone weighs nothing and is left out of the reduced skin.
  EXPECT_EQ(pkReduced->GetSkinData()->GetBoneData()[0].m_usVerts, 3);
  EXPECT_FALSE(kScene.pkSkin->GetAppCulled());

  // Valid levels end at 2, so 3 is refused; -1 is accepted and hides the skin.
  EXPECT_FALSE(pkController->SetBoneLOD(3));
  ASSERT_TRUE(pkController->SetBoneLOD(-1));
  EXPECT_TRUE(kScene.pkSkin->GetAppCulled());
}

TEST(NiBoneLODController, AWeightedBoneOutsideTheRootStopsTheConversion) {
  // The hook is shared by the whole program, so the old one is kept and put back at the end. The
  // checks in between are EXPECTs, so that a failed one still reaches that last line.
  NiMessageBoxFunction pfnOld = NiGetMessageBoxHook();
  NiSetMessageBoxHook(&RecordLODMessage);
  g_kLODMessage.clear();
  LODScene kWeighted(0.5f);
  EXPECT_FALSE(NiBoneLODController::CreateBoneLODControllers(kWeighted.spScene));
  // rfind with position 0 can match only at the start, so this compares the beginning and leaves
  // the rest of the message free.
  EXPECT_EQ(g_kLODMessage.rfind("Bone LOD Creation Error|Bone \"Outside\" affecting skin \"Skin\"", 0), 0u)
      << g_kLODMessage;
  EXPECT_EQ(kWeighted.Controller(), nullptr);

  // The same scene with weight 0 converts, so it is the weight and not the mere presence of the
  // bone in the skin's list that stops the conversion.
  LODScene kUnweighted(0.0f);
  EXPECT_TRUE(NiBoneLODController::CreateBoneLODControllers(kUnweighted.spScene));
  NiSetMessageBoxHook(pfnOld);
}

// A level beyond what tags may name is ignored, not allocated.
TEST(NiBoneLODController, AHugeBoneLevelIsIgnored) {
  LODScene kScene;
  // The old tag has to go first, or B2 would carry two bone tags.
  kScene.apkBones[2]->RemoveAllExtraData();
  TagObject(kScene.apkBones[2], "NiBoneLOD#Bone#2000000000");
  ASSERT_TRUE(NiBoneLODController::CreateBoneLODControllers(kScene.spScene));
  // The count still comes from the tags 2 and 1 of the other bones: the highest is 2, which gives
  // levels 0 to 2.
  EXPECT_EQ(kScene.Controller()->GetNumberOfBoneLODs(), 3u);
}

// A skin tagged for levels 2 to 1 names no level: it is switched, and so
// hidden at every level.
TEST(NiBoneLODController, ASkinOfAReversedLevelPairIsNeverShown) {
  LODScene kScene;
  kScene.pkSkin->RemoveAllExtraData();
  TagObject(kScene.pkSkin, "NiBoneLOD#Skin#2#1#");
  ASSERT_TRUE(NiBoneLODController::CreateBoneLODControllers(kScene.spScene));
  NiBoneLODController* pkController = kScene.Controller();
  ASSERT_TRUE(pkController);
  // The skin is still registered as switched geometry although no level lists it, as the empty
  // lists from GetSkinData show.
  EXPECT_TRUE(pkController->IsSkinGeometry(kScene.pkSkin));
  std::vector<NiTriBasedGeom*> kGeometries;
  std::vector<NiSkinInstance*> kSkins;
  pkController->GetSkinData(kGeometries, kSkins);
  EXPECT_TRUE(kGeometries.empty());
  // The controller starts at level 0, so both steps are real changes and SetBoneLOD returns true
  // for each.
  for (int32_t iLevel : {1, 2}) {
    ASSERT_TRUE(pkController->SetBoneLOD(iLevel));
    EXPECT_TRUE(kScene.pkSkin->GetAppCulled()) << iLevel;
  }
}

// After the time controller part: level, level count, the bone-list slots
// (count and links each), the skin-list slots (count and geometry and skin
// links each), the skin geometries.
TEST(NiBoneLODController, ReadsItsRecord) {
  vtest::Bytes kBytes;
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // next controller
  vtest::PutU16(kBytes, 0x0048);
  animtest::PutF32s(kBytes, {1, 0, 0, 0});
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // target
  vtest::PutU32(kBytes, 1);           // level 1
  vtest::PutU32(kBytes, 2);           // two levels
  // Two slots follow: the first holds one bone with a null link, the second is empty.
  vtest::PutU32(kBytes, 2);           // bone-list slots
  vtest::PutU32(kBytes, 1);
  vtest::PutU32(kBytes, 0xFFFFFFFF);
  vtest::PutU32(kBytes, 0);
  // Again two slots, but here an entry takes two links, geometry and skin, so a count of 1 is
  // followed by two values.
  vtest::PutU32(kBytes, 2);  // skin-list slots
  vtest::PutU32(kBytes, 1);
  vtest::PutU32(kBytes, 0xFFFFFFFF);
  vtest::PutU32(kBytes, 0xFFFFFFFF);
  vtest::PutU32(kBytes, 0);
  vtest::PutU32(kBytes, 1);  // skin geometries
  vtest::PutU32(kBytes, 0xFFFFFFFF);
  animtest::StepReader kReader(kBytes, animtest::V20_2_0_8);
  NiPointer<NiBoneLODController> spController = new NiBoneLODController;
  spController->LoadFromStream(kReader.Stream());
  ASSERT_FALSE(kReader.Stream().LoadFailed());
  EXPECT_EQ(kReader.BytesRead(), kBytes.size());
  EXPECT_EQ(spController->GetBoneLOD(), 1);
  EXPECT_EQ(spController->GetNumberOfBoneLODs(), 2u);

  // The first 34 bytes end just after the level count: 4 for the next link, 2 for the flags, 16
  // for four floats, 4 for the target, 4 for the level and 4 for the count. The slot count can
  // then be replaced by one that the data cannot hold.
  vtest::Bytes kHuge(kBytes.begin(), kBytes.begin() + 34);
  vtest::PutU32(kHuge, 0xFFFFFFFF);  // bone-list slots past the bytes
  animtest::StepReader kHugeReader(kHuge, animtest::V20_2_0_8);
  NiPointer<NiBoneLODController> spHuge = new NiBoneLODController;
  spHuge->LoadFromStream(kHugeReader.Stream());
  EXPECT_TRUE(kHugeReader.Stream().LoadFailed());
}

TEST(NiBoneLODController, ASceneWithoutARootMakesNothing) {
  NiPointer<NiNode> spScene = new NiNode;
  EXPECT_FALSE(NiBoneLODController::CreateBoneLODControllers(spScene));
}

}  // namespace

// Kept updates: a plain subtree whose inputs did not change is not updated
// again, and every change to those inputs gives the results a full update
// gives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/NiNode.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiUpdateEpoch.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/SkinTestSupport.h"
#include "engine/system/NiQuaternion.h"

namespace {

using scenetest::AlphaProperty;
using scenetest::Collider;
using scenetest::Leaf;
using scenetest::Slider;
using scenetest::Ticker;

// A triangle at the given offset.
NiTriShapeData* KeptTriangleData(float fOffset) {
  // The offset shifts all three corners along x, so different offsets give different bounds. Each
  // call allocates its own vertex and index arrays, so no two data objects share them.
  auto* pkVertices = new NiPoint3[3]{NiPoint3(fOffset, 0, 0), NiPoint3(fOffset + 1, 0, 0), NiPoint3(fOffset, 2, 1)};
  return new NiTriShapeData(3, pkVertices, nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2});
}

NiMatrix3 KeptTurn(float fAngle) {
  NiMatrix3 kTurn;
  kTurn.SetRotationAboutZ(fAngle);
  return kTurn;
}

// root - arm - hand - finger (own data), thumb (shared data)
//      - other - stone (shared data)
struct KeptScene {
  // Transforms, scales and a tint are set at several depths, so a world value kept by mistake
  // differs from the right one instead of matching it by chance. No update runs here; the caller
  // does the first one, which is what creates the kept updates.
  KeptScene() {
    spShared = KeptTriangleData(-2.0f);
    spFinger = new NiTriShape(KeptTriangleData(1.0f));
    spThumb = new NiTriShape(spShared);
    spStone = new NiTriShape(spShared);
    spFinger->AttachProperty(spAlpha);
    spRoot->SetTranslate(NiPoint3(1, -2, 0.5f));
    spRoot->SetScale(0.75f);
    spArm->SetTranslate(NiPoint3(4, 0, 1));
    spArm->SetRotate(KeptTurn(0.4f));
    spArm->SetTintColor(NiColorA(0.5f, 1.0f, 1.0f, 0.25f));
    spHand->SetScale(1.5f);
    spHand->SetTranslate(NiPoint3(0, 3, 0));
    spFinger->SetTranslate(NiPoint3(0.5f, 0.25f, 0));
    spThumb->SetRotate(KeptTurn(-1.1f));
    spOther->SetTranslate(NiPoint3(-7, 2, 2));
    spStone->SetScale(2.0f);
    spRoot->AttachChild(spArm);
    spRoot->AttachChild(spOther);
    spArm->AttachChild(spHand);
    spHand->AttachChild(spFinger);
    spHand->AttachChild(spThumb);
    spOther->AttachChild(spStone);
  }

  // The order is fixed, so an index names the same object in two scenes. Entries may be null:
  // spExtra until a change makes one, spRoot once a change has dropped it.
  std::vector<NiAVObject*> Objects() const {
    return {spRoot, spArm, spHand, spOther, spFinger, spThumb, spStone, spExtra};
  }

  NiPointer<NiNode> spRoot = new NiNode, spArm = new NiNode, spHand = new NiNode, spOther = new NiNode;
  NiPointer<NiTriShapeData> spShared;
  NiPointer<NiTriShape> spFinger, spThumb, spStone;
  NiPointer<AlphaProperty> spAlpha = new AlphaProperty;
  // Made by a change.
  NiPointer<NiTriShape> spExtra;
  NiPointer<Ticker> spTicker;
  NiPointer<Collider> spCollider;
};

struct KeptUpdateCase {
  const char* pcName;
  std::function<void(KeptScene&)> change;
  // The update after the change; the root's by default.
  std::function<void(KeptScene&)> update;
};

std::vector<KeptUpdateCase> KeptUpdateCases() {
  return {
      {"a shape moves", [](KeptScene& k) { k.spFinger->SetTranslate(NiPoint3(2, 2, 2)); }, nullptr},
      {"a node turns", [](KeptScene& k) { k.spHand->SetRotate(KeptTurn(0.9f)); }, nullptr},
      {"the root turns by a quaternion",
       [](KeptScene& k) { k.spRoot->SetRotate(NiQuaternion(0.8f, 0.0f, 0.6f, 0.0f)); }, nullptr},
      {"a node scales", [](KeptScene& k) { k.spArm->SetScale(3.0f); }, nullptr},
      {"a node's tint", [](KeptScene& k) { k.spHand->SetTintColor(NiColorA(0.25f, 0.5f, 1.0f, 1.0f)); }, nullptr},
      {"a node's bound set from outside",
       [](KeptScene& k) { k.spHand->SetWorldBound(NiBound{{100, 0, 0}, 1.0f}); }, nullptr},
      {"a shape attached",
       [](KeptScene& k) {
         k.spExtra = new NiTriShape(KeptTriangleData(9.0f));
         k.spHand->AttachChild(k.spExtra);
       },
       nullptr},
      {"a shape moved to another node", [](KeptScene& k) { k.spOther->AttachChild(k.spFinger); }, nullptr},
      {"a subtree kept as a root attached under a node",
       [](KeptScene& k) {
         k.spExtra = new NiTriShape(KeptTriangleData(-5.0f));
         // This update is kept with no parent above the shape. Attaching must release it, or the
         // hand's update would skip the shape and leave it without the transforms of the hand, arm
         // and root.
         k.spExtra->Update(0.5f);
         k.spHand->AttachChild(k.spExtra);
       },
       [](KeptScene& k) { k.spHand->Update(0.5f); }},
      {"a shape detached", [](KeptScene& k) { k.spHand->DetachChild(k.spThumb); }, nullptr},
      {"a slot emptied", [](KeptScene& k) { k.spHand->DetachAt(0); }, nullptr},
      {"a slot replaced",
       [](KeptScene& k) {
         k.spExtra = new NiTriShape(KeptTriangleData(-5.0f));
         k.spHand->SetAt(1, k.spExtra);
       },
       nullptr},
      {"the slots compacted",
       [](KeptScene& k) {
         k.spHand->DetachAt(0);
         k.spHand->CompactChildArray();
       },
       nullptr},
      {"own model data's bound set",
       [](KeptScene& k) { k.spFinger->GetModelData()->SetBound(NiBound{{0, 5, 0}, 3.0f}); }, nullptr},
      {"own model data's vertices moved",
       [](KeptScene& k) {
         // Writing through the vertex pointer passes no setter. The kept update depends on the
         // bound computed from the vertices, so RecomputeBound has to follow the write.
         k.spFinger->GetModelData()->GetVertices()[2] = NiPoint3(0, 20, 0);
         k.spFinger->GetModelData()->RecomputeBound();
       },
       nullptr},
      {"shared model data's bound set", [](KeptScene& k) { k.spShared->SetBound(NiBound{{1, 1, 1}, 6.0f}); },
       nullptr},
      {"a shape skinned to a bone in another branch",
       [](KeptScene& k) {
         // The thumb hangs under the hand, while its bone is the stone under the other node. Its
         // world bound then depends on an object that is not among its ancestors, which a check of
         // its parent and own data alone would not notice.
         NiSkinData* pkSkin = skintest::MakeSkinData(1, {{{0, 1.0f}}}, {NiPoint3(0, 0, 0)});
         pkSkin->GetBoneData()[0].m_kBound = NiBound{{1, 0, 0}, 2.0f};
         NiAVObject* apkBones[] = {k.spStone};
         k.spThumb->SetSkinInstance(new NiSkinInstance(pkSkin, k.spRoot, apkBones));
       },
       [](KeptScene& k) {
         // Moves the bone on each of the two repeats, 2 units in all, while nothing in the thumb's
         // own branch changes.
         k.spStone->SetTranslate(k.spStone->GetTranslate() + NiPoint3(1, 0, 0));
         k.spRoot->Update(0.5f);
       }},
      {"a shape given new model data", [](KeptScene& k) { k.spThumb->SetModelData(KeptTriangleData(30.0f)); },
       nullptr},
      {"a controller on a node",
       [](KeptScene& k) {
         auto* pkSlider = new Slider;
         pkSlider->SetLoKeyTime(0.0f);
         pkSlider->SetHiKeyTime(100.0f);
         pkSlider->SetTarget(k.spHand);
         k.spTicker = pkSlider;
       },
       nullptr},
      {"a controller on a shared property",
       [](KeptScene& k) {
         // The controller sits on the finger's property, not on the finger itself, so a look at
         // the object's own controllers would miss it.
         k.spTicker = new Ticker;
         k.spTicker->SetTarget(k.spAlpha);
       },
       nullptr},
      {"a collision object",
       [](KeptScene& k) {
         k.spCollider = new Collider;
         k.spThumb->SetCollisionObject(k.spCollider);
       },
       nullptr},
      {"transforms copied", [](KeptScene& k) { k.spHand->CopyTransforms(*k.spOther); }, nullptr},
      {"a selective pass between",
       [](KeptScene& k) {
         bool bSelective = false, bRigid = true;
         k.spRoot->ComputeSelectiveFlags(bSelective, true, bRigid);
         k.spRoot->UpdateSelected(0.5f);
       },
       nullptr},
      {"a parent moved alone before its child's update",
       [](KeptScene& k) {
         // ComputeWorldTransform moves the arm's world transform without updating its children.
         // The hand's own update then has to see that its parent moved, though no setter of the
         // hand was called.
         k.spArm->SetTranslate(NiPoint3(-3, -3, 0));
         k.spArm->ComputeWorldTransform();
       },
       [](KeptScene& k) { k.spHand->Update(0.5f); }},
      {"a subtree detached and updated as a root", [](KeptScene& k) { k.spRoot->DetachChild(k.spArm); },
       [](KeptScene& k) { k.spArm->Update(0.5f); }},
      {"a subtree's parent destroyed", [](KeptScene& k) { k.spRoot = nullptr; },
       [](KeptScene& k) { k.spArm->Update(0.5f); }},
      {"a replaced child updated as a root",
       [](KeptScene& k) {
         // The finger leaves slot 0 but lives on through spFinger. Updated as a root, it must drop
         // the transforms of its former parents and not keep the world values it had under the
         // hand.
         k.spExtra = new NiTriShape(KeptTriangleData(-5.0f));
         k.spHand->SetAt(0, k.spExtra);
       },
       [](KeptScene& k) { k.spFinger->Update(0.5f); }},
  };
}

// The same steps twice: once keeping what may be kept, once with every kept
// update made stale before each update, which makes each a full one. The
// update after the change runs twice: what must run on every update must
// still run on the second.
TEST(NiKeptUpdate, EveryChangeGivesTheResultsOfAFullUpdate) {
  for (const KeptUpdateCase& kCase : KeptUpdateCases()) {
    SCOPED_TRACE(kCase.pcName);
    KeptScene kKept, kFull;
    // The kept scene runs to its end first: the epoch is shared by both scenes, so an Advance for
    // the full one would also make the kept updates of the other stale.
    for (bool bKept : {true, false}) {
      KeptScene& kScene = bKept ? kKept : kFull;
      kScene.spRoot->Update(0.5f);
      kCase.change(kScene);
      for (int iRepeat = 0; iRepeat < 2; ++iRepeat) {
        if (!bKept) NiUpdateEpoch::Advance();
        if (kCase.update) kCase.update(kScene);
        else kScene.spRoot->Update(0.5f);
      }
    }
    const std::vector<NiAVObject*> kKeptObjects = kKept.Objects(), kFullObjects = kFull.Objects();
    for (size_t i = 0; i < kKeptObjects.size(); ++i) {
      // Both scenes ran the same case, so a null in one means a null at the same index in the
      // other.
      if (!kKeptObjects[i]) continue;
      SCOPED_TRACE("object " + std::to_string(i));
      EXPECT_EQ(kKeptObjects[i]->GetWorldTransform(), kFullObjects[i]->GetWorldTransform());
      EXPECT_EQ(kKeptObjects[i]->GetWorldBound(), kFullObjects[i]->GetWorldBound());
      EXPECT_EQ(kKeptObjects[i]->GetWorldTint(), kFullObjects[i]->GetWorldTint());
    }
    // A skipped controller or collider need not change a world value, so the numbers of calls are
    // compared too.
    if (kKept.spTicker) EXPECT_EQ(kKept.spTicker->m_iUpdates, kFull.spTicker->m_iUpdates);
    if (kKept.spCollider) EXPECT_EQ(kKept.spCollider->m_iWorldUpdates, kFull.spCollider->m_iWorldUpdates);
  }
}

TEST(NiKeptUpdate, AChangeReleasesTheKeptUpdatesOfItsAncestorsOnly) {
  KeptScene kScene;
  kScene.spRoot->Update(0.0f);
  for (NiAVObject* pkObject : kScene.Objects()) {
    if (pkObject) EXPECT_TRUE(pkObject->IsUpdateKept(NiUpdateEpoch::Current()));
  }

  kScene.spFinger->SetTranslate(NiPoint3(1, 1, 1));
  // The epoch is read after the change. Had the setter advanced it, thumb and other would be stale
  // under the new value and the last two checks would fail; the release has to go up the parent
  // chain instead.
  const uint32_t uiEpoch = NiUpdateEpoch::Current();
  EXPECT_FALSE(kScene.spFinger->IsUpdateKept(uiEpoch));
  EXPECT_FALSE(kScene.spHand->IsUpdateKept(uiEpoch));
  EXPECT_FALSE(kScene.spRoot->IsUpdateKept(uiEpoch));
  EXPECT_TRUE(kScene.spThumb->IsUpdateKept(uiEpoch));
  EXPECT_TRUE(kScene.spOther->IsUpdateKept(uiEpoch));

  // The shapes that share model data do not know each other: a change of
  // its bound releases every kept update.
  kScene.spRoot->Update(0.0f);
  // This releases even the finger, whose data are not the shared ones. The loop reads the epoch
  // again, since a value taken before this call could miss a release made by advancing it.
  kScene.spShared->SetBound(NiBound{{0, 0, 0}, 2.0f});
  for (NiAVObject* pkObject : kScene.Objects()) {
    if (pkObject) EXPECT_FALSE(pkObject->IsUpdateKept(NiUpdateEpoch::Current()));
  }
}

TEST(NiKeptUpdate, ModelDataForgetsTheShapesThatLeaveIt) {
  NiPointer<NiNode> spRoot = new NiNode;
  // These pointers keep both data objects alive after their shapes have gone, so their bounds can
  // still be set below.
  NiPointer<NiTriShapeData> spLeft = KeptTriangleData(0.0f), spOrphaned = KeptTriangleData(2.0f);
  NiPointer<NiTriShape> spMoved = new NiTriShape(spLeft);
  spRoot->AttachChild(spMoved);
  // The node holds the only reference to this shape, so DetachAt(1) destroys it.
  spRoot->AttachChild(new NiTriShape(spOrphaned));
  spRoot->Update(0.0f);
  // One shape takes other data, the other is destroyed: a change of the
  // bounds they left reaches neither.
  spMoved->SetModelData(KeptTriangleData(1.0f));
  spRoot->DetachAt(1);
  // Everything is kept again from here, so a release seen at the end can come from the two
  // SetBound calls alone.
  spRoot->Update(0.0f);
  spLeft->SetBound(NiBound{{0, 0, 0}, 5.0f});
  spOrphaned->SetBound(NiBound{{0, 0, 0}, 5.0f});
  EXPECT_TRUE(spMoved->IsUpdateKept(NiUpdateEpoch::Current()));
  EXPECT_TRUE(spRoot->IsUpdateKept(NiUpdateEpoch::Current()));
}

// A node class of its own that counts its updates and places itself one
// step further along x on each, past the setters.
class UpdateCountingNode : public NiNode {
 public:
  void UpdateDown(float fTime, bool bUpdateControllers) override {
    // The count rises before the base class runs, since ComputeWorldTransform reads it during that
    // call: x is 1 after the first update and 2 after the second.
    ++m_iUpdates;
    NiNode::UpdateDown(fTime, bUpdateControllers);
  }
  // Ignores the parent and the local transform and writes m_kWorld directly, so no setter
  // announces the move; a child learns of it by being updated afterwards.
  void ComputeWorldTransform() override {
    m_kWorld.MakeIdentity();
    m_kWorld.m_Translate = NiPoint3(static_cast<float>(m_iUpdates), 0, 0);
  }
  int m_iUpdates = 0;
};

TEST(NiKeptUpdate, OnlyPlainObjectsKeepTheirUpdates) {
  NiPointer<NiNode> spRoot = new NiNode, spPlain = new NiNode, spControlled = new NiNode, spHolder = new NiNode;
  NiPointer<UpdateCountingNode> spCounting = new UpdateCountingNode;
  NiPointer<NiNode> spCarried = new NiNode;
  spRoot->AttachChild(spCounting);
  spCounting->AttachChild(spCarried);
  NiPointer<NiTriShape> spShape = new NiTriShape(KeptTriangleData(0.0f));
  NiPointer<Leaf> spLeaf = new Leaf;
  spRoot->AttachChild(spPlain);
  spRoot->AttachChild(spControlled);
  spRoot->AttachChild(spHolder);
  spPlain->AttachChild(spShape);
  spHolder->AttachChild(spLeaf);
  NiPointer<Ticker> spTicker = new Ticker;
  spTicker->SetTarget(spControlled);

  spRoot->Update(0.0f);
  const uint32_t uiEpoch = NiUpdateEpoch::Current();
  EXPECT_TRUE(spPlain->IsUpdateKept(uiEpoch));
  EXPECT_TRUE(spShape->IsUpdateKept(uiEpoch));
  EXPECT_FALSE(spControlled->IsUpdateKept(uiEpoch));
  EXPECT_FALSE(spLeaf->IsUpdateKept(uiEpoch));
  // The holder and the root are plain themselves, but a node whose child must run on every update
  // cannot be kept, or the walk would not reach that child.
  EXPECT_FALSE(spHolder->IsUpdateKept(uiEpoch));
  EXPECT_FALSE(spRoot->IsUpdateKept(uiEpoch));
  EXPECT_FALSE(spCounting->IsUpdateKept(uiEpoch));

  // Controllers and other node classes run on every update; the kept
  // subtree is not visited.
  spRoot->Update(1.0f);
  EXPECT_EQ(spTicker->m_iUpdates, 2);
  EXPECT_EQ(spCounting->m_iUpdates, 2);
  // The carried node is plain and unchanged, yet its parent stepped from x = 1 to x = 2, so it has
  // to be computed again.
  EXPECT_EQ(spCarried->GetWorldTranslate(), NiPoint3(2, 0, 0));
  EXPECT_TRUE(spPlain->IsUpdateKept(uiEpoch));
}

}  // namespace

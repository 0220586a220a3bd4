#pragma once
// The item-model manager as the actor tests stand it in: small models built
// from a recipe (a rigid part on a dummy, a skinned part on named bones),
// loaded on a worker thread and handed over by the test, and a record of
// what went back to the cache. A model keeps where each of its nodes hung
// so that it can take back what it lent to a character.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "client/actor/IActorItemModel.h"
#include "client/actor/IActorItemModels.h"
#include "client/actor/QdActor.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/system/NiPointer.h"

class StandInItemModel : public IActorItemModel {
 public:
  // What a model is made of.
  struct SRecipe {
    int32_t iItemNo = 0;
    int32_t iLimit = 0;
    // Rigid: the dummy it hangs on, and nodes its mesh carries beside it.
    std::string kAttachTo;
    std::vector<std::string> kExtraNodes;
    // Skinned: the bones of its one geometry, and the name of its top node
    // (the name of the character's node it goes under).
    std::vector<std::string> kBones;
    std::string kTopName = "Root";
    bool bWeapon = false;
    int32_t iWeaponType = 0;
    uint8_t byAnimFolder = 1;
  };

  explicit StandInItemModel(const SRecipe& kRecipe) : m_kRecipe(kRecipe), m_spTop(new NiNode), m_spMesh(new NiNode) {
    m_spMesh->SetName("mesh");
    m_spTop->AttachChild(m_spMesh);
    if (kRecipe.kBones.empty()) {
      m_spTop->SetName("item_root");
      auto* pkDummy = new NiNode;
      pkDummy->SetName(kRecipe.kAttachTo.c_str());
      pkDummy->SetTranslate(NiPoint3(5.0f, 0.0f, 0.0f));
      m_spMesh->AttachChild(pkDummy);
      for (const std::string& kName : kRecipe.kExtraNodes) {
        auto* pkNode = new NiNode;
        pkNode->SetName(kName.c_str());
        m_spMesh->AttachChild(pkNode);
      }
    } else {
      m_spTop->SetName(kRecipe.kTopName.c_str());
      BuildSkin();
    }
    RecordParents(m_spTop);
  }

  int32_t GetItemNo() const override { return m_kRecipe.iItemNo; }
  int32_t GetEquipLimit() const override { return m_kRecipe.iLimit; }
  uint32_t GetPlusLevel() const override { return 0; }
  bool IsSameItem(const IActorItemModel& kOther) const override { return kOther.GetItemNo() == GetItemNo(); }
  std::string GetPath() const override { return "Item/standin_01.nif"; }
  int32_t GetHairType() const override { return 1; }
  int32_t GetWeaponType() const override { return m_kRecipe.iWeaponType; }
  uint8_t GetAnimFolderNum() const override { return m_kRecipe.byAnimFolder; }
  void SelectHairNode(const std::string&) override {}
  void SetAttachedObjectsHidden(bool bHide) override {
    for (const NiPointer<NiAVObject>& spNode : m_kAttached) spNode->SetAppCulled(bHide);
  }
  NiAVObject* GetMeshRoot() const override { return m_spMesh; }
  NiActorManager* GetActorManager() const override { return m_spManager; }
  std::string GetAttachTo() const override { return m_kRecipe.kAttachTo; }
  IActorItemModel* GetAdditionalItem() const override { return m_pkAdditional; }
  bool IsWeapon() const override { return m_kRecipe.bWeapon; }
  SPartAniInfo GetAniInfo() const override { return m_kAniInfo; }
  void AddAttachedObject(NiAVObject* pkNode) override { m_kAttached.emplace_back(pkNode); }
  void RestoreAttachedObject() override {
    ++restored;
    for (const NiPointer<NiAVObject>& spNode : m_kAttached) {
      if (NiNode* pkParent = spNode->GetParent()) pkParent->DetachChild(spNode);
      const auto kHome = m_kParents.find(spNode);
      if (kHome != m_kParents.end() && kHome->second != nullptr) kHome->second->AttachChild(spNode, true);
    }
    m_kAttached.clear();
  }
  bool HoldsAttachedNode(const NiAVObject* pkNode) const override {
    for (const NiAVObject* pkAt = pkNode; pkAt != nullptr; pkAt = pkAt->GetParent()) {
      for (const NiPointer<NiAVObject>& spNode : m_kAttached) {
        if (spNode == pkAt) return true;
      }
    }
    return false;
  }

  void SetActorManager(NiActorManager* pkManager, const SPartAniInfo& kAniInfo) {
    m_spManager = pkManager;
    m_kAniInfo = kAniInfo;
  }
  void SetAdditionalItem(IActorItemModel* pkAdditional) { m_pkAdditional = pkAdditional; }
  // The model's own dummy takes another name than the one it hangs on.
  void RenameOwnDummy(const char* pcName) {
    if (NiAVObject* pkDummy = m_spMesh->FindByName(m_kRecipe.kAttachTo.c_str())) pkDummy->SetName(pcName);
  }
  NiNode* GetTop() const { return m_spTop; }
  NiTriShape* GetSkinnedShape() const { return m_spShape; }
  size_t GetAttachedCount() const { return m_kAttached.size(); }
  // How often the model took its nodes back.
  int restored = 0;

 private:
  // The model's own copy of the bones beside its mesh, and one triangle
  // skinned to them with the top node as root parent.
  void BuildSkin() {
    std::vector<NiAVObject*> kBoneNodes;
    for (const std::string& kName : m_kRecipe.kBones) {
      auto* pkBone = new NiNode;
      pkBone->SetName(kName.c_str());
      m_spTop->AttachChild(pkBone);
      kBoneNodes.push_back(pkBone);
    }
    auto* pkPositions = new NiPoint3[3]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
    m_spShape = new NiTriShape(
        new NiTriShapeData(3, pkPositions, nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2}));
    m_spShape->SetName("mesh_shape");
    const auto uiBones = static_cast<uint32_t>(kBoneNodes.size());
    auto* pkData = new NiSkinData(uiBones, new NiSkinData::BoneRecord[uiBones], NiTransform(), nullptr);
    m_spShape->SetSkinInstance(new NiSkinInstance(pkData, m_spTop, kBoneNodes.data()));
    m_spMesh->AttachChild(m_spShape);
  }

  void RecordParents(NiAVObject* pkObject) {
    m_kParents[pkObject] = pkObject->GetParent();
    if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
      for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
        if (pkNode->GetAt(i) != nullptr) RecordParents(pkNode->GetAt(i));
      }
    }
  }

  SRecipe m_kRecipe;
  NiPointer<NiNode> m_spTop;
  NiPointer<NiNode> m_spMesh;
  NiPointer<NiTriShape> m_spShape;
  NiPointer<NiActorManager> m_spManager;
  SPartAniInfo m_kAniInfo;
  IActorItemModel* m_pkAdditional = nullptr;
  std::map<const NiAVObject*, NiPointer<NiNode>> m_kParents;
  std::vector<NiPointer<NiAVObject>> m_kAttached;
};

// A rigid part on "dummy" (item number 5000 + its limit) that records each
// hide or show.
class HidingPart : public StandInItemModel {
 public:
  explicit HidingPart(int32_t iLimit) : StandInItemModel(Recipe(iLimit)) {}
  void SetAttachedObjectsHidden(bool bHide) override {
    hidden.push_back(bHide);
    StandInItemModel::SetAttachedObjectsHidden(bHide);
  }

  std::vector<bool> hidden;

 private:
  static SRecipe Recipe(int32_t iLimit) {
    SRecipe kRecipe;
    kRecipe.iItemNo = iLimit + 5000;
    kRecipe.iLimit = iLimit;
    kRecipe.kAttachTo = "dummy";
    return kRecipe;
  }
};

class StandInItemModels : public IActorItemModels {
 public:
  ~StandInItemModels() override { JoinWorkers(); }

  // The recipe of each item number the manager can build.
  std::map<int32_t, StandInItemModel::SRecipe> recipes;
  // The actors whose jobs the worker counts.
  std::vector<QdActor*> actors;

  IActorItemModel* Load(int32_t iItemNo, int32_t, int32_t) override { return Build(iItemNo); }
  // As the worker: a job taken counts on its actor.
  bool QueueLoad(const Kt::GUID& kActor, int32_t iItemNo, bool bSetToDefault, int32_t, int32_t) override {
    for (QdActor* pkCounted : actors)
      if (pkCounted->GetPilotGuid() == kActor) pkCounted->IncEquipCount();
    m_kWorkers.emplace_back([this, iItemNo, bSetToDefault] {
      StandInItemModel* pkModel = Build(iItemNo);
      const std::lock_guard<std::mutex> kGuard(m_kLock);
      m_kLoaded.push_back({iItemNo, bSetToDefault, pkModel});
    });
    return true;
  }
  void Cache(IActorItemModel* pkModel) override {
    const std::lock_guard<std::mutex> kGuard(m_kLock);
    cached.push_back(pkModel->GetItemNo());
  }

  // The worker loads finished so far, in the order they ended, after
  // every worker has ended.
  struct SLoaded {
    int32_t iItemNo;
    bool bSetToDefault;
    StandInItemModel* pkModel;
  };
  std::vector<SLoaded> TakeLoaded() {
    JoinWorkers();
    const std::lock_guard<std::mutex> kGuard(m_kLock);
    std::vector<SLoaded> kLoaded;
    kLoaded.swap(m_kLoaded);
    return kLoaded;
  }
  StandInItemModel* Build(int32_t iItemNo) {
    const auto kRecipe = recipes.find(iItemNo);
    if (kRecipe == recipes.end()) return nullptr;
    auto spModel = std::make_unique<StandInItemModel>(kRecipe->second);
    const std::lock_guard<std::mutex> kGuard(m_kLock);
    m_kModels.push_back(std::move(spModel));
    return m_kModels.back().get();
  }

  std::vector<int32_t> cached;

 private:
  void JoinWorkers() {
    for (std::thread& kWorker : m_kWorkers) kWorker.join();
    m_kWorkers.clear();
  }

  std::mutex m_kLock;
  std::vector<std::thread> m_kWorkers;
  std::vector<std::unique_ptr<StandInItemModel>> m_kModels;
  std::vector<SLoaded> m_kLoaded;
};

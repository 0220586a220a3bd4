#pragma once
// Overlays over actors under test: a UI scene on the recording device, a
// current world whose camera looks along +x from the origin (its up is +z,
// its right -y) through an orthographic view of 128 x 96 units, so a world
// point (d, y, z) lands on the 128 x 96 screen at (64 - y, 48 - z), and the
// images of the overlays written where the client finds them.
#include <cstdint>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "client/actor/tests/FakeActor.h"
#include "client/ui/QdOverlayServices.h"
#include "client/ui/tests/UISceneFixture.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "client/world/render/QdNifMan.h"
#include "engine/animation/NiActorManager.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriBasedGeom.h"
#include "rules/units/QdControlUnit.h"

namespace uitest {

// The local player for the overlays: a unit with the groups the test sets.
class OverlayPlayer : public QdControlUnit {
 public:
  EUnitType UnitType() const override { return UT_PLAYER; }
  bool ChangeClassLevel(const tagTypeValue&) override { return false; }
  bool SetLevelLimit(int16_t) override { return false; }
  const Kt::GUID& GetPartyGuid() const override { return party; }
  const Kt::GUID& GetExpeditionGuid() const override { return expedition; }
  Kt::GUID party;
  Kt::GUID expedition;
};

// The rest of the client as the overlays see it, with a record of what
// they asked.
class RecordingOverlayServices : public QdOverlayServices {
 public:
  uint32_t NowMs() override { return nowMs; }
  float AppTime() override { return appTime; }
  IActor* FindActor(const Kt::GUID& guid) override {
    const auto found = actors.find(guid);
    return found == actors.end() ? nullptr : found->second;
  }
  CUnit* PlayerUnit() override { return player; }
  bool IsInQuestDialog() override { return questDialog; }
  bool FindListedParty(const Kt::GUID& guid, SListedGroup& out) override { return Listed(parties, guid, out); }
  void RequestJoinParty(const Kt::GUID& guid) override { partyJoins.push_back(guid); }
  bool FindListedExpedition(const Kt::GUID& guid, SListedGroup& out) override {
    return Listed(expeditions, guid, out);
  }
  void RequestJoinExpedition(const Kt::GUID& guid) override { expeditionJoins.push_back(guid); }
  void AddWarnData(const std::wstring& text, int32_t, bool) override { warnings.push_back(text); }
  IActor* CopyActorForView(IActor& source, bool pet) override {
    if (!makeCopies) return nullptr;
    copies.push_back(std::make_unique<FakeActor>());
    copies.back()->guid = Kt::GUID::Create();
    copies.back()->hidden = true;
    copies.back()->name = source.GetUnitName() + (pet ? L" pet copy" : L" copy");
    actors[copies.back()->guid] = copies.back().get();
    return copies.back().get();
  }
  // Every copy's model is the one the test hangs here.
  NiNode* ActorRoot(IActor& actor) override {
    for (const auto& copy : copies)
      if (copy.get() == &actor) return copyRoot;
    return nullptr;
  }
  void RemoveFromWorld(const Kt::GUID& guid) override { removed.push_back(guid); }
  void DrawActorInView(IActor& actor, NiCamera*, bool) override {
    drawn.push_back(actor.GetUnitName() + (actor.IsHide() ? L" hidden" : L" shown"));
  }
  void UpdateActorInView(IActor& actor, float, float) override { updated.push_back(actor.GetUnitName()); }
  NiPointer<NiActorManager> LoadActorManager(const std::string& kfmPath) override {
    const auto found = actorManagers.find(kfmPath);
    return found == actorManagers.end() ? nullptr : found->second;
  }
  int32_t OptionValue(const std::string& section, const std::string& key) override {
    const auto found = options.find(section + "/" + key);
    return found == options.end() ? 0 : found->second;
  }
  bool IsActionKeyHeld(int32_t action) override { return heldActions.count(action) != 0; }
  bool InCharacterSelect() override { return characterSelect; }
  bool FollowCameraDistance(float& distance) override {
    distance = cameraDistance;
    return cameraDistance > 0.0f;
  }
  int32_t PetClassAbil(int32_t, int32_t, uint16_t type) override { return type == 6010 ? petGaugeKind : 0; }
  bool CanShowBossWarning(const Kt::GUID&) override { return bossWarning; }
  bool PlayerRunsShop() override { return runsShop; }
  void ShowMessageBox(int32_t textNo) override { messageBoxes.push_back(textNo); }
  void AskVisitShop(const std::wstring& question, const Kt::GUID& owner) override {
    shopQuestions.emplace_back(question, owner);
  }

  uint32_t nowMs = 1000;
  float appTime = 0.0f;
  std::map<Kt::GUID, IActor*> actors;
  CUnit* player = nullptr;
  bool questDialog = false;
  std::map<Kt::GUID, SListedGroup> parties;
  std::map<Kt::GUID, SListedGroup> expeditions;
  std::vector<Kt::GUID> partyJoins;
  std::vector<Kt::GUID> expeditionJoins;
  std::vector<std::wstring> warnings;
  bool makeCopies = true;
  std::map<std::string, int32_t> options;
  std::set<int32_t> heldActions;
  bool characterSelect = false;
  float cameraDistance = 0.0f;
  int32_t petGaugeKind = 6;
  bool bossWarning = false;
  bool runsShop = false;
  std::vector<int32_t> messageBoxes;
  std::vector<std::pair<std::wstring, Kt::GUID>> shopQuestions;
  std::vector<std::unique_ptr<FakeActor>> copies;
  std::vector<Kt::GUID> removed;
  NiNode* copyRoot = nullptr;
  std::vector<std::wstring> drawn;
  std::vector<std::wstring> updated;
  // The actor managers the pool gives by KFM path.
  std::map<std::string, NiPointer<NiActorManager>> actorManagers;

 private:
  static bool Listed(const std::map<Kt::GUID, SListedGroup>& listed, const Kt::GUID& guid, SListedGroup& out) {
    const auto found = listed.find(guid);
    if (found == listed.end()) return false;
    out = found->second;
    return true;
  }
};

class OverlayTest : public UISceneTest {
 protected:
  explicit OverlayTest(bool drawing = false) : UISceneTest(drawing, 128, 96) {}

  void SetUp() override {
    UISceneTest::SetUp();
    SetOverlayServices(&services_);
    world_.camera = new NiCamera;
    NiViewFrustum frustum(-64, 64, 48, -48, 1, 1000, true);
    world_.camera->SetViewFrustum(frustum);
    world_.camera->SetRotate(NiMatrix3(NiPoint3(1, 0, 0), NiPoint3(0, 0, 1), NiPoint3(0, -1, 0)));
    world_.camera->Update(0.0f);
    renderer_.Wrapper().SetCameraData(world_.camera);
  }
  void TearDown() override {
    // Textures are cached by path, and every test has its own folder.
    QdNifMan::Instance().DeleteAll();
    QdOverlayServices* defaults = nullptr;
    SetOverlayServices(defaults);
    UISceneTest::TearDown();
  }

  // An image of the size under "../Data/" (the client's folder is bin/),
  // every texel the B, G, R, A bytes given.
  std::string Image(const std::string& relative, uint16_t width, uint16_t height,
                    const std::string& bgra = std::string("\x80\x80\x80\xFF", 4)) {
    std::string pixels;
    pixels.reserve(4u * width * height);
    for (uint32_t i = 0; i < 1u * width * height; ++i) pixels += bgra;
    const bool dds = relative.size() > 4 && relative.compare(relative.size() - 4, 4, ".dds") == 0;
    vtest::WriteFile(dir_ / ("Data/" + relative),
                     dds ? DdsBytes(width, height, pixels) : vtest::TgaBytes(width, height, pixels));
    return "../Data/" + relative;
  }

  // Vertex and texture coordinate k of the first shape under the node.
  static NiTriBasedGeom* Shape(NiNode* node, uint32_t child = 0) {
    return node && child < node->GetArrayCount() ? static_cast<NiTriBasedGeom*>(node->GetAt(child)) : nullptr;
  }
  static NiPoint3 Vertex(NiNode* node, int k, uint32_t child = 0) {
    return Shape(node, child)->GetModelData()->GetVertices()[k];
  }
  static NiPoint2 UV(NiNode* node, int k, uint32_t child = 0) {
    return Shape(node, child)->GetModelData()->GetTextures()[k];
  }

  // An actor of the registry whose name node stands at the world point.
  FakeActor& Actor(const NiPoint3& anchor, const std::wstring& name = L"Bo") {
    actors_.push_back(std::make_unique<FakeActor>());
    FakeActor& actor = *actors_.back();
    actor.guid = Kt::GUID::Create();
    actor.name = name;
    actor.unitType = UT_PLAYER;
    actor.position = anchor;
    actor.nameRoot = new NiNode;
    actor.nameRoot->SetTranslate(anchor);
    actor.nameRoot->Update(0.0f);
    services_.actors[actor.guid] = &actor;
    return actor;
  }

  FakeWorld world_;
  RecordingOverlayServices services_;
  std::vector<std::unique_ptr<FakeActor>> actors_;
};

}  // namespace uitest

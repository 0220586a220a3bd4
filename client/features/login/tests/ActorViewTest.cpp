// Character and pet previews over a recording UI scene.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "client/features/login/QdMyActorViewMgr.h"
#include "client/features/login/tests/LoginTestSupport.h"

namespace logintest {
namespace {

// Stands in for the real scene: models and figures are names in sets, actors are entries a test
// fills in, and the calls that would change the picture are written to a log as short texts. Tests
// compare that log as one string, which checks the order of the calls as well as their values.
class RecordingViewScene : public IActorViewScene {
 public:
  // The set refuses a duplicate name, so a second creation returns false, as InitView does for a
  // view that already has its model.
  bool CreateModel(const std::string& kModel, XUI::CXUI_Wnd*, bool) override { return kModels.insert(kModel).second; }
  bool HasModel(const std::string& kModel) const override { return kModels.count(kModel) != 0; }
  bool FindActor(const Kt::GUID& kActor, SActorViewSource& kOut) const override {
    const auto kFound = kActors.find(kActor);
    if (kFound == kActors.end()) return false;
    kOut = kFound->second;
    return true;
  }
  // Takes any figure, even a second one for the same model, and logs nothing. When a view refuses
  // a second figure, the refusal comes from the manager, which can ask HasCopy.
  bool AddCopy(const std::string& kModel, const Kt::GUID&, bool bPet) override {
    (bPet ? kPets : kCharacters).insert(kModel);
    return true;
  }
  bool HasCopy(const std::string& kModel, bool bPet) const override {
    return (bPet ? kPets : kCharacters).count(kModel) != 0;
  }
  void RemoveCopy(const std::string& kModel, bool bPet) override {
    (bPet ? kPets : kCharacters).erase(kModel);
    Log("remove(" + kModel + (bPet ? ",pet)" : ")"));
  }
  void SetZoomLimits(const std::string&, float fMinimum, float fMaximum) override {
    Log("limits(" + Number(fMinimum) + "," + Number(fMaximum) + ")");
  }
  // The zoom is logged as received, without clamping to the limits set before.
  void SetZoom(const std::string&, float fZoom, int32_t iX, int32_t iY) override {
    Log("zoom(" + Number(fZoom) + "," + std::to_string(iX) + "," + std::to_string(iY) + ")");
  }
  // Logged in the order horizontal, vertical, size offset, mode, framed node, factor;
  // "fit(0.5,0.8,3,1,pet,2)" is a fit on the pet node with size offset 3.
  void Fit(const std::string&, const SActorViewFit& kFit, bool bPetNode, float fFactor) override {
    Log("fit(" + Number(kFit.fHorizontal) + "," + Number(kFit.fVertical) + "," + Number(kFit.fSizeOffset) + "," +
        std::to_string(kFit.iMode) + (bPetNode ? ",pet," : ",root,") + Number(fFactor) + ")");
  }
  // The angle is left out of the log: tests see which kind of figure turned, not how far.
  void Rotate(const std::string&, bool bPet, float) override { Log(bPet ? "rotate(pet)" : "rotate"); }
  void Draw(const std::string&, XUI::CXUI_Wnd*) override { Log("draw"); }
  void AddToDrawList(const std::string&) override { Log("drawlist"); }
  void PlayAction(const std::string&, const std::string& kAction) override { Log("action(" + kAction + ")"); }
  bool CopyEquipment(const std::string&, const Kt::GUID&) override { return true; }
  bool CopyPetAppearance(const std::string&, const Kt::GUID&) override { return true; }
  Kt::GUID PlayerActor() const override { return kPlayer; }
  Kt::GUID PetOfPlayer(const Kt::GUID&) const override { return kPlayerPet; }
  void SyncPetColour(const std::string&, const Kt::GUID&) override { Log("petcolour"); }
  bool PreviewEquip(const std::string&, int32_t iItemNo, int32_t iMode) override {
    Log("preview(" + std::to_string(iItemNo) + "," + std::to_string(iMode) + ")");
    return true;
  }
  bool PreviewItemColor(const std::string&, int32_t, int32_t) override { return true; }
  void EquipAllItems(const std::string&) override { Log("equipall"); }

  // Joins the logged calls with " | " and empties the log, so each check covers only what happened
  // since the previous one. Calling it without using the result discards earlier calls.
  std::string Calls() {
    std::string kText;
    for (const std::string& kCall : kLog) kText += (kText.empty() ? "" : " | ") + kCall;
    kLog.clear();
    return kText;
  }

  std::set<std::string> kModels;
  std::set<std::string> kCharacters;
  std::set<std::string> kPets;
  std::map<Kt::GUID, SActorViewSource> kActors;
  Kt::GUID kPlayer;
  Kt::GUID kPlayerPet;

 private:
  // A stream prints 0.2f as "0.2" and 1.0f as "1", where std::to_string would give "0.200000" and
  // "1.000000"; the expected texts rely on the short form.
  static std::string Number(float fValue) {
    std::ostringstream kText;
    kText << fValue;
    return kText.str();
  }
  void Log(const std::string& kCall) { kLog.push_back(kCall); }

  std::vector<std::string> kLog;
};

class ActorViewTest : public LoginTest {
 protected:
  // The player's actor is entered with default values, so UpdateMyActorView finds a source; a test
  // that needs a certain class changes that entry first.
  void SetUp() override {
    LoginTest::SetUp();
    m_kScene.kPlayer = FilledGuid(1);
    m_kScene.kActors[m_kScene.kPlayer] = SActorViewSource();
    QdMyActorViewMgr::Instance().SetScene(&m_kScene);
    m_pkWindow = Open(L"FRM_WAIT_CARD");
  }
  // The view manager is a singleton and outlives the test. Figures and the chosen actor are given
  // up while the scene is still set, and only then is the scene detached, since m_kScene ends with
  // the fixture. Results are ignored because a test may have left some of these views empty.
  void TearDown() override {
    for (const char* pcName : {"STYLEINFO", "PetActor", "CHAROTHERINFO"}) Views().DeleteActor(pcName);
    Views().ResetMyActor();
    QdMyActorViewMgr::Instance().SetScene(nullptr);
    LoginTest::TearDown();
  }
  static QdMyActorViewMgr& Views() { return QdMyActorViewMgr::Instance(); }

  RecordingViewScene m_kScene;
  XUI::CXUI_Wnd* m_pkWindow = nullptr;
};

TEST_F(ActorViewTest, AViewHoldsOneFigureFramedForItsClass) {
  EXPECT_TRUE(Views().InitView(m_pkWindow, "STYLEINFO", true));
  EXPECT_TRUE(m_kScene.HasModel("QdMyActorViewSTYLEINFO"));
  // Nothing to turn or zoom before a figure stands in the view.
  EXPECT_FALSE(Views().Rotate("STYLEINFO", 1.0f));
  // This call has no result to check; the empty log below shows that the manager stopped it before
  // the scene.
  Views().UpdateOrthoZoom("STYLEINFO", 0.5f, 1, 2);
  EXPECT_EQ(m_kScene.Calls(), "");
  m_kScene.kActors[m_kScene.kPlayer].iClassCode = 51;
  EXPECT_TRUE(Views().UpdateMyActorView("STYLEINFO"));
  // Limits come first, then the zoom, then the fit. Class code 51 gives the vertical 0.9 and the
  // size offset -6 here.
  EXPECT_EQ(m_kScene.Calls(), "limits(0.2,1) | zoom(1,0,0) | fit(0.5,0.9,-6,1,root,2)");
  // Neither this refusal nor the next reaches the log: the following check lists only the turn and
  // the removal.
  EXPECT_FALSE(Views().UpdateMyActorView("STYLEINFO"));
  EXPECT_FALSE(Views().InitView(m_pkWindow, "STYLEINFO", true));
  EXPECT_TRUE(Views().Rotate("STYLEINFO", 1.0f));
  EXPECT_TRUE(Views().DeleteActor("STYLEINFO"));
  EXPECT_EQ(m_kScene.Calls(), "rotate | remove(QdMyActorViewSTYLEINFO)");
  EXPECT_FALSE(Views().DeleteActor("STYLEINFO"));
}

TEST_F(ActorViewTest, APetWithoutAScaleIsFramedAtEightTenths) {
  const Kt::GUID kPet = FilledGuid(7);
  SActorViewSource kSource;
  kSource.bPet = true;
  // The pet's own offset comes back as the third value of the fit, while the 0.8 before it stands
  // in for the scale that was not set.
  kSource.fPetSizeOffset = 3.0f;
  m_kScene.kActors[kPet] = kSource;
  Views().InitView(m_pkWindow, "PetActor", false);
  // The refusal leaves no trace in the log, so the framing calls checked below belong to
  // UpdatePetView alone.
  EXPECT_FALSE(Views().UpdateActorView("PetActor", kPet)) << "a pet is no character";
  EXPECT_TRUE(Views().UpdatePetView("PetActor", kPet));
  EXPECT_EQ(m_kScene.Calls(), "limits(0.2,1) | zoom(1,0,0) | fit(0.5,0.8,3,1,pet,2)");
  EXPECT_TRUE(Views().Rotate("PetActor", 0.5f));
  EXPECT_TRUE(Views().DeleteActor("PetActor"));
  EXPECT_EQ(m_kScene.Calls(), "rotate(pet) | remove(QdMyActorViewPetActor,pet)");
}

TEST_F(ActorViewTest, EquipmentPreviewsNeedMyActor) {
  EXPECT_FALSE(Views().PreviewEquip(1001, 0));
  Views().InitView(m_pkWindow, "STYLEINFO", true);
  Views().UpdateMyActorView("STYLEINFO");
  // Drops the framing calls of the new figure, so that the last check sees only the preview and
  // the reset.
  m_kScene.Calls();
  EXPECT_TRUE(Views().SetMyActor("STYLEINFO"));
  EXPECT_TRUE(Views().PreviewEquip(1001, 1));
  EXPECT_TRUE(Views().ResetMyActor());
  // With no chosen actor left this returns false and doesn't dress the figure again: "equipall"
  // appears once in the log.
  EXPECT_FALSE(Views().ResetMyActor());
  EXPECT_EQ(m_kScene.Calls(), "preview(1001,1) | equipall");
}

}  // namespace
}  // namespace logintest

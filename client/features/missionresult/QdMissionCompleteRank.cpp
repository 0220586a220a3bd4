// The mission screen's rank medal and the end spot behind it: two model
// views drawn over the result form while the rank is revealed and shown.
#include <string>

#include "client/features/missionresult/QdMissionComplete.h"
#include "client/ui/QdUIModel.h"
#include "client/ui/QdUIModelContainer.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "xui/base/CXUI_Globals.h"

namespace {

constexpr const char* kEndSpotNif = "ef_endspot_NIF";
constexpr float kZoomRange = 30.0f;
// The medal's picture when the player is not among the members.
constexpr int32_t kUnknownGradePicture = 5;
// The layout the medal's rectangle is placed for.
constexpr int32_t kLayoutWidth = 1024;
constexpr int32_t kLayoutHeight = 768;

QdUIModel* FindModel(const char* pcName) { return QdUIModelContainer::Instance().FindUIModel(pcName); }

// When InitRenderModel refuses, nothing is set up. A NIF that can't be loaded still leaves a model
// under the name, which is why RevealRankModel checks GetNIF separately.
void CreateModel(const char* pcName, int32_t iSize, const char* pcPath, const char* pcNif, float fZoom,
                 bool bUpdate) {
  if (!QdUIModelContainer::Instance().InitRenderModel(pcName, POINT2(iSize, iSize), bUpdate, true)) return;
  QdUIModel* pkModel = FindModel(pcName);
  if (NiPointer<NiNode> spNif = QdNifMan::Instance().GetNif(pcPath)) pkModel->AddNIF(pcNif, spNif, false, false, false);
  pkModel->SetOrthoZoomMinMax(-kZoomRange, kZoomRange);
  // The offset is added to the zoom the model already has; it does not replace it.
  pkModel->OrthoZoom() += fZoom;
}

void SetPlaneTexture(NiNode& kRoot, const char* pcNode, NiTexture* pkTexture) {
  NiAVObject* pkObject = kRoot.FindByName(NiFixedString(pcNode));
  auto* pkTexturing =
      pkObject != nullptr ? static_cast<NiTexturingProperty*>(pkObject->FindProperty(NiProperty::TEXTURING)) : nullptr;
  if (pkTexturing != nullptr) pkTexturing->SetBaseTexture(pkTexture);
}

}  // namespace

// Without a renderer no model is made, and the draw and reveal methods then do nothing because
// they look their model up by name on each call. The medal is created with updates off, the end
// spot with updates on.
void QdMissionComplete::CreateModels() {
  if (QdRenderer::GetRenderer(QdRenderer::Instance()) == nullptr) return;
  CreateModel(kRankModel, 550, "../Data/5_Effect/4_UI/ef_ms_rank.nif", kRankNif, 5.8f, false);
  CreateModel(kEndSpotModel, 600, "../Data/5_Effect/4_UI/ef_endspot_01.nif", kEndSpotNif, 29.0f, true);
}

void QdMissionComplete::DrawRankModel(bool bCentred) const {
  POINT2 kPosition(0, 0);
  if (bCentred) {
    // Half the difference to the layout keeps the medal centred: 1280x1024 gives (128, 128), and a
    // smaller 800x600 gives (-112, -84).
    const POINT2& kScreen = XUI::Globals().screenSize;
    kPosition = POINT2((kScreen.x - kLayoutWidth) / 2, (kScreen.y - kLayoutHeight) / 2);
  }
  if (FindModel(kRankModel) != nullptr)
    QdUIModelContainer::Instance().RenderModel(kRankModel, QdRenderer::Instance(), kPosition);
}

void QdMissionComplete::DrawEndSpot() const {
  if (FindModel(kEndSpotModel) != nullptr)
    QdUIModelContainer::Instance().RenderModel(kEndSpotModel, QdRenderer::Instance(), POINT2(0, 0));
}

void QdMissionComplete::RevealRankModel(float fNow) {
  QdUIModel* pkModel = FindModel(kRankModel);
  if (pkModel == nullptr) return;
  tagMissionMemberResult kMine;
  // Pictures count from 0 and grades from 1, so grade 1 loads ef_ms_rank_0.dds.
  const int32_t iPicture = GetMyMember(kMine) ? kMine.byRankGrade - 1 : kUnknownGradePicture;
  if (NiNode* pkNif = pkModel->GetNIF(kRankNif)) {
    const NiPointer<NiSourceTexture> spTexture =
        QdNifMan::Instance().GetTexture("../Data/5_Effect/9_Tex/ef_ms_rank_" + std::to_string(iPicture) + ".dds");
    // If the picture is missing, the planes keep the texture they have and the medal still
    // appears.
    if (spTexture != nullptr) {
      SetPlaneTexture(*pkNif, "Plane02", spTexture);
      SetPlaneTexture(*pkNif, "Plane04", spTexture);
    }
  }
  // Updates go on and one update runs before the animation starts and the first draw.
  pkModel->SetEnableUpdate(true);
  pkModel->Update(fNow, m_fFrameTime);
  pkModel->StartNIFAnimation(kRankNif);
  DrawRankModel(true);
}

// The model stays in the container, so a later reveal can switch its updates on again.
void QdMissionComplete::StopRankModel() const {
  if (QdUIModel* pkModel = FindModel(kRankModel)) pkModel->SetEnableUpdate(false);
}

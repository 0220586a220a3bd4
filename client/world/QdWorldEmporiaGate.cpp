// Guild tags on emporium gates: the owner's mark cut from the guild-mark
// atlas onto the gate's logo plate, and its name drawn into the gate's name
// plate (by the window library, which has the fonts).
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/objects/ClientServices.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiGeometryData.h"

namespace {

constexpr int32_t kNoGuildMark = 111;

}  // namespace

void QdWorld::SetGuildMarkCell(NiAVObject* pkLogo, int32_t iIndex) {
  NiGeometry* pkGeometry = NiDynamicCast<NiGeometry>(pkLogo);
  NiGeometryData* pkData = pkGeometry != nullptr ? pkGeometry->GetModelData() : nullptr;
  if (pkData == nullptr || pkData->GetTextures() == nullptr || pkData->GetVertexCount() < 4) return;
  float fCell = 0.0f;
  int32_t iPerRow = 0;
  QdWorldServices::Get().GetGuildMarkAtlas(fCell, iPerRow);
  // An atlas without columns holds every cell in its first row.
  const int32_t iColumns = iPerRow > 0 ? iPerRow : 1;
  const float fU = static_cast<float>(iIndex % iColumns) * fCell;
  const float fV = static_cast<float>(iIndex / iColumns) * fCell;
  NiPoint2* pkUV = pkData->GetTextures();
  pkUV[0] = NiPoint2(fU + fCell, fV + fCell);
  pkUV[1] = NiPoint2(fU + fCell, fV);
  pkUV[2] = NiPoint2(fU, fV + fCell);
  pkUV[3] = NiPoint2(fU, fV);
  pkData->MarkAsChanged(NiGeometryData::TEXTURE_MASK);
}

void QdWorld::DrawEmporiaGates() {
  if (m_kContEmporiaGateInfo.empty() || m_spSceneRoot == nullptr) return;
  QdWorldServices& kServices = QdWorldServices::Get();
  for (auto kIt = m_kContEmporiaGateInfo.begin(); kIt != m_kContEmporiaGateInfo.end();) {
    NiAVObject* pkGate = m_spSceneRoot->FindByName(NiFixedString(kIt->first.c_str()));
    if (pkGate == nullptr) {
      client::Error("QdWorld::DrawEmporiaGate", "Cannot GetObjectByName m_kContEmporiaGateInfo[%s]", kIt->first.c_str());
      kIt = m_kContEmporiaGateInfo.erase(kIt);
      continue;
    }
    const SEmporiaGateInfo& kInfo = kIt->second;
    SetGuildMarkCell(pkGate->FindByName(NiFixedString("GuildLogoTag")),
                     kInfo.kGuild.IsNull() ? kNoGuildMark : kInfo.byMarkIndex);
    const EGateName eName = kServices.DrawGuildNameTag(pkGate->FindByName(NiFixedString("GuildNameTag")),
                                                       kInfo.kGuildName);
    // Without the font or a frame the rest waits for the next frame.
    if (eName == EGateName::NotNow) return;
    kIt = eName == EGateName::Drawn ? m_kContEmporiaGateInfo.erase(kIt) : std::next(kIt);
  }
}

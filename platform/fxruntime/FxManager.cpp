#include "platform/fxruntime/FxManager.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/fonts/NiFont.h"
#include "engine/fonts/NiScreenFontString.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiScreenElementsData.h"
#include "engine/scene/NiTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "platform/fxruntime/FxAllocator.h"
#include "platform/fxruntime/FxAssetManager.h"
#include "platform/fxruntime/FxEffectRecord.h"
#include "platform/fxruntime/FxIntegrationContext.h"
#include "platform/fxruntime/FxObject.h"
#include "platform/fxruntime/FxSoundManager.h"

namespace {

constexpr char FX_MANIFEST_TAG[4] = {'F', 'X', 'S', 'B'};
constexpr uint32_t FX_MANIFEST_VERSION = 1;
constexpr uint8_t FX_KIND_QUAD = 1;
constexpr uint8_t FX_KIND_TEXT = 2;
// The font a text component falls back to.
constexpr const char* FX_DEFAULT_FONT = "Arial10_BA.NFF";
// Bytes of the part a screen effect keeps in component memory.
constexpr size_t FX_COMPONENT_BYTES = 64;

// Screen text drawn through its font string when the render list is drawn.
class FxScreenText : public NiScreenElements {
 public:
  explicit FxScreenText(NiScreenFontString* pkText) : NiScreenElements(new NiScreenElementsData), m_spText(pkText) {}
  void RenderImmediate(NiRenderer* pkRenderer) override { m_spText->Draw(pkRenderer); }

 private:
  NiPointer<NiScreenFontString> m_spText;
};

class FxManifestReader {
 public:
  FxManifestReader(const uint8_t* pucData, size_t uiCount) : m_pucData(pucData), m_uiCount(uiCount) {}
  template <class T>
  bool Read(T& value) {
    if (m_uiCount - m_uiAt < sizeof(T)) return false;
    std::memcpy(&value, m_pucData + m_uiAt, sizeof(T));
    m_uiAt += sizeof(T);
    return true;
  }
  bool ReadText(size_t uiLength, std::string& kOut) {
    if (m_uiCount - m_uiAt < uiLength) return false;
    kOut.assign(reinterpret_cast<const char*>(m_pucData + m_uiAt), uiLength);
    m_uiAt += uiLength;
    return true;
  }
  size_t Left() const { return m_uiCount - m_uiAt; }

 private:
  const uint8_t* m_pucData;
  size_t m_uiCount;
  size_t m_uiAt = 0;
};

NiPointer<NiAVObject> MakeFxQuad(const std::string& kName, FxAssetManager* pkAssets) {
  NiPointer<NiScreenElements> spQuad = new NiScreenElements(new NiScreenElementsData(false, true, 1, 1, 1, 4, 1, 2, 1));
  auto* pkData = static_cast<NiScreenElementsData*>(spQuad->GetModelData());
  const int32_t iPolygon = pkData->Insert(4);
  pkData->SetRectangle(iPolygon, 0.25f, 0.25f, 0.5f, 0.5f);
  pkData->SetColors(iPolygon, NiColorA(1.0f, 1.0f, 1.0f, 1.0f));
  pkData->SetTextures(iPolygon, 0, 0.0f, 0.0f, 1.0f, 1.0f);
  NiPointer<NiTexture> spTexture;
  if (pkAssets) pkAssets->LoadTexture(spTexture, kName.c_str());
  if (spTexture) {
    NiPointer<NiTexturingProperty> spTexturing = new NiTexturingProperty;
    spTexturing->SetBaseTexture(spTexture);
    spQuad->AttachProperty(spTexturing);
  }
  spQuad->UpdateProperties();
  spQuad->Update(0.0f);
  return spQuad.operator NiScreenElements*();
}

NiPointer<NiAVObject> MakeFxText(const std::string& kName, FxAssetManager* pkAssets) {
  NiFont* pkFont = pkAssets ? pkAssets->LoadFont(FX_DEFAULT_FONT) : nullptr;
  if (!pkFont) return nullptr;
  NiPointer<NiScreenFontString> spText = new NiScreenFontString(
      pkFont, 0, static_cast<uint32_t>(kName.size() + 1), kName.c_str(), NiColorA(1.0f, 1.0f, 1.0f, 1.0f), 0, 0, 0, 0);
  NiPointer<FxScreenText> spScreen = new FxScreenText(spText);
  return spScreen.operator FxScreenText*();
}

}  // namespace

namespace FxStudio {

bool Manager::ms_bFailNextCreate = false;
float Manager::ms_fDefaultDuration = 1.0f;

Manager* Manager::Create() {
  if (ms_bFailNextCreate) {
    ms_bFailNextCreate = false;
    return nullptr;
  }
  void* pvBlock = GetAllocator()->Allocate(sizeof(Manager), MEMORY_MANAGER);
  return pvBlock ? new (pvBlock) Manager : nullptr;
}

void Manager::Destroy(Manager* pkManager) {
  if (!pkManager) return;
  if (pkManager->m_pkContext) pkManager->m_pkContext->SetManager(nullptr);
  pkManager->~Manager();
  GetAllocator()->Free(pkManager, MEMORY_MANAGER);
}

// Effects still running end here; their nodes then report them finished.
Manager::~Manager() {
  while (!m_kEffects.empty()) {
    EffectRecord* pkRecord = m_kEffects.back();
    if (pkRecord->pkOwner) pkRecord->pkOwner->ForgetEffect();
    EndEffect(pkRecord);
  }
  FreeBank();
}

void Manager::FreeBank() {
  if (m_pvBank) GetAllocator()->Free(m_pvBank, MEMORY_BANK);
  m_pvBank = nullptr;
  m_uiBankSize = 0;
  m_uiBankChecksum = 0;
  m_bManifest = false;
  m_kManifest.clear();
}

bool Manager::ParseManifest(const uint8_t* pucData, size_t uiCount, std::vector<ManifestEntry>& kOut) {
  FxManifestReader kReader(pucData + sizeof(FX_MANIFEST_TAG), uiCount - sizeof(FX_MANIFEST_TAG));
  uint32_t uiVersion = 0;
  uint32_t uiEffects = 0;
  if (!kReader.Read(uiVersion) || uiVersion != FX_MANIFEST_VERSION || !kReader.Read(uiEffects)) return false;
  // Each effect takes at least seven bytes.
  if (uiEffects > kReader.Left() / 7) return false;
  for (uint32_t i = 0; i < uiEffects; ++i) {
    ManifestEntry kEntry;
    uint16_t usLength = 0;
    if (!kReader.Read(usLength) || !kReader.ReadText(usLength, kEntry.kName) || !kReader.Read(kEntry.fDuration) ||
        !kReader.Read(kEntry.ucKind))
      return false;
    kOut.push_back(kEntry);
  }
  return true;
}

bool Manager::LoadBank(const void* pvData, size_t uiCount) {
  if (!pvData || uiCount == 0) return false;
  const auto* pucData = static_cast<const uint8_t*>(pvData);
  std::vector<ManifestEntry> kManifest;
  const bool bManifest = uiCount >= sizeof(FX_MANIFEST_TAG) && std::memcmp(pucData, FX_MANIFEST_TAG, 4) == 0;
  if (bManifest && !ParseManifest(pucData, uiCount, kManifest)) return false;
  void* pvCopy = GetAllocator()->Allocate(uiCount, MEMORY_BANK);
  if (!pvCopy) return false;
  FreeBank();
  std::memcpy(pvCopy, pvData, uiCount);
  m_pvBank = pvCopy;
  m_uiBankSize = uiCount;
  for (size_t i = 0; i < uiCount; ++i) m_uiBankChecksum = m_uiBankChecksum * 31 + pucData[i];
  m_bManifest = bManifest;
  m_kManifest = std::move(kManifest);
  return true;
}

EffectRecord* Manager::StartEffect(const std::string& kName, FxObject* pkOwner) {
  void* pvBlock = GetAllocator()->Allocate(sizeof(EffectRecord), MEMORY_FX);
  if (!pvBlock) return nullptr;
  auto* pkRecord = new (pvBlock) EffectRecord;
  pkRecord->pkManager = this;
  pkRecord->pkOwner = pkOwner;
  pkRecord->kName = kName;
  pkRecord->fDuration = ms_fDefaultDuration;
  if (m_bManifest) {
    const auto kFound = std::find_if(m_kManifest.begin(), m_kManifest.end(),
                                     [&kName](const ManifestEntry& kEntry) { return kEntry.kName == kName; });
    pkRecord->bKnown = kFound != m_kManifest.end();
    if (pkRecord->bKnown) {
      pkRecord->fDuration = kFound->fDuration;
      pkRecord->ucKind = kFound->ucKind;
    }
  }
  if (pkRecord->ucKind == FX_KIND_QUAD || pkRecord->ucKind == FX_KIND_TEXT)
    pkRecord->pvComponent = GetAllocator()->Allocate(FX_COMPONENT_BYTES, MEMORY_FX_COMPONENT);
  m_kEffects.push_back(pkRecord);
  return pkRecord;
}

void Manager::EndEffect(EffectRecord* pkRecord) {
  const auto kFound = std::find(m_kEffects.begin(), m_kEffects.end(), pkRecord);
  if (kFound == m_kEffects.end()) return;
  m_kEffects.erase(kFound);
  FxSoundManager* pkSound = m_pkContext ? m_pkContext->GetSoundManager() : nullptr;
  if (pkSound && pkRecord->uiSound != 0) pkSound->StopSound(pkRecord->uiSound);
  if (pkRecord->pvComponent) GetAllocator()->Free(pkRecord->pvComponent, MEMORY_FX_COMPONENT);
  pkRecord->~EffectRecord();
  GetAllocator()->Free(pkRecord, MEMORY_FX);
}

void Manager::AdvanceEffect(EffectRecord& kRecord, float fFrameTime) {
  if (kRecord.bFinished) return;
  FxSoundManager* pkSound = m_pkContext ? m_pkContext->GetSoundManager() : nullptr;
  if (!kRecord.bStarted) {
    kRecord.bStarted = true;
    if (pkSound) kRecord.uiSound = pkSound->PlaySound(kRecord.kName.c_str(), 1.0f, 1.0f, 0.0f, false);
  }
  kRecord.fElapsed += fFrameTime;
  kRecord.bFinished = !kRecord.bKnown || (kRecord.fDuration > 0.0f && kRecord.fElapsed >= kRecord.fDuration);
  if (kRecord.bFinished && pkSound && kRecord.uiSound != 0) {
    pkSound->StopSound(kRecord.uiSound);
    kRecord.uiSound = 0;
  }
}

void Manager::Update(float fFrameTime) {
  ++m_uiUpdates;
  for (EffectRecord* pkRecord : m_kEffects) AdvanceEffect(*pkRecord, fFrameTime);
  FxIntegrationContext::RenderList* pkList = m_pkContext ? m_pkContext->GetRenderList() : nullptr;
  if (!pkList) return;
  pkList->RemoveAll();
  FxAssetManager* pkAssets = m_pkContext->GetAssetManager();
  for (EffectRecord* pkRecord : m_kEffects) {
    if (pkRecord->bFinished || !pkRecord->pvComponent) continue;
    if (!pkRecord->spScreenObject) {
      pkRecord->spScreenObject = pkRecord->ucKind == FX_KIND_QUAD ? MakeFxQuad(pkRecord->kName, pkAssets)
                                                                  : MakeFxText(pkRecord->kName, pkAssets);
    }
    if (!pkRecord->spScreenObject) continue;
    pkList->Add(pkRecord->spScreenObject);
    if (pkAssets) pkAssets->Hold(pkRecord->spScreenObject);
  }
}

}  // namespace FxStudio

// Generated materials: 200 variants of the standard material (maps and
// lights) built cold - programs generated and compiled - against the same
// variants built with their programs loaded from the program cache files,
// in the same run. The ratio of the two times is the figure to quote.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchDevice.h"
#include "bench/BenchEngine.h"
#include "engine/material/NiStandardMaterial.h"
#include "engine/render/NiD3DGPUProgramCache.h"
#include "engine/render/NiD3DMaterialProgramCache.h"
#include "engine/render/NiDX9RendererLibrary.h"
#include "engine/scene/NiDirectionalLight.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiPointLight.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiSpotLight.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "platform/d3dx/D3DXShader.h"

namespace {

constexpr int MAP_SETS = 10;
constexpr int LIGHT_SETS = 20;

NiTexturingProperty::Map* BenchMap(NiTexture* pkTexture) { return new NiTexturingProperty::Map(pkTexture, 0); }

// Ten map sets (a base map with every mix of dark, detail and glow maps,
// then a decal with and without a dark map) times twenty light sets (0-4
// point lights, with or without a directional and a spot light).
struct MaterialVariants {
  MaterialVariants() {
    bench::StartEngine();
    NiDX9RendererLibraryInit();
    spRenderer = bench::CreateRenderer(64, 64, {});
    NiTexture::FormatPrefs kPrefs;
    kPrefs.m_ePixelLayout = 2;
    kPrefs.m_eMipMapped = 0;
    spTexture = NiSourceTexture::Create(new NiPixelData(4, 4, NiPixelFormatDesc::FMT_A8R8G8B8, 1), kPrefs);
    spShape = new NiTriShape(3, new NiPoint3[3]{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, new NiPoint3[3], nullptr,
                             new NiPoint2[3], 1, 0, 1, new uint16_t[3]{0, 1, 2});
    for (int iMaps = 0; iMaps < MAP_SETS; ++iMaps) {
      auto* pkTexturing = new NiTexturingProperty;
      pkTexturing->SetMapAt(NiTexturingProperty::BASE_INDEX, BenchMap(spTexture));
      const int iMix = iMaps < 8 ? iMaps : (iMaps == 9 ? 1 : 0);
      if (iMix & 1) pkTexturing->SetMapAt(NiTexturingProperty::DARK_INDEX, BenchMap(spTexture));
      if (iMix & 2) pkTexturing->SetMapAt(NiTexturingProperty::DETAIL_INDEX, BenchMap(spTexture));
      if (iMix & 4) pkTexturing->SetMapAt(NiTexturingProperty::GLOW_INDEX, BenchMap(spTexture));
      if (iMaps >= 8) pkTexturing->SetDecalAt(0, BenchMap(spTexture));
      kStates.push_back(new NiPropertyState);
      kStates.back()->SetProperty(pkTexturing);
    }
    for (int iLights = 0; iLights < LIGHT_SETS; ++iLights) {
      kEffects.push_back(new NiEffectState);
      for (int i = 0; i < iLights % 5; ++i) AddLight(new NiPointLight, iLights);
      if ((iLights / 5) & 1) AddLight(new NiDirectionalLight, iLights);
      if ((iLights / 5) & 2) AddLight(new NiSpotLight, iLights);
    }
    kFolder = std::filesystem::temp_directory_path() / "vaelorn-material-cache-bench";
    std::filesystem::remove_all(kFolder);
    std::filesystem::create_directories(kFolder);
    // The cache files the cold build leaves behind, written once.
    NiPointer<NiMaterial> spMaterial = Configured(true, false);
    if (BuildAll(*spMaterial) != MAP_SETS * LIGHT_SETS) return;
    bWritten = true;
    for (uint32_t uiType = 0; uiType < 2; ++uiType) {
      auto* pkCache = static_cast<NiD3DMaterialProgramCache*>(
          static_cast<NiStandardMaterial*>(static_cast<NiMaterial*>(spMaterial))->GetProgramCache(uiType));
      bWritten = bWritten && pkCache && pkCache->GetCache()->Save();
    }
  }
  ~MaterialVariants() {
    std::filesystem::remove_all(kFolder);
    kLights.clear();
    kEffects.clear();
    kStates.clear();
    spShape = nullptr;
    spTexture = nullptr;
    spRenderer = nullptr;
    NiDX9RendererLibraryShutdown();
  }
  void AddLight(NiLight* pkLight, int iLights) {
    kLights.push_back(pkLight);
    kEffects[iLights]->AddEffect(pkLight);
  }
  // A fresh standard material whose caches live in the folder: filled and
  // saved as programs are made, or loaded from there at once. Lit per
  // pixel, every variant has a pixel program of its own.
  NiMaterial* Configured(bool bWrite, bool bLoad) const {
    NiMaterial* pkMaterial = NiStandardMaterial::CreateDefaultMaterial();
    static_cast<NiStandardMaterial*>(pkMaterial)->SetForcePerPixelLighting(true);
    const std::string kPath = kFolder.string();
    spRenderer->ConfigureMaterialSystem(pkMaterial, bWrite, false, bLoad, false, kPath.c_str());
    return pkMaterial;
  }
  // The number of variants that got a shader.
  int BuildAll(NiMaterial& kMaterial) const {
    int iBuilt = 0;
    for (const NiPointer<NiPropertyState>& spState : kStates) {
      for (const NiPointer<NiEffectState>& spEffects : kEffects) {
        iBuilt += kMaterial.GetCurrentShader(spShape, nullptr, spState, spEffects, 0) != nullptr;
      }
    }
    return iBuilt;
  }

  NiPointer<NiDX9Renderer> spRenderer;
  NiPointer<NiSourceTexture> spTexture;
  NiPointer<NiTriShape> spShape;
  std::vector<NiPointer<NiPropertyState>> kStates;
  std::vector<NiPointer<NiEffectState>> kEffects;
  std::vector<NiPointer<NiLight>> kLights;
  std::filesystem::path kFolder;
  bool bWritten = false;
};

MaterialVariants& Variants() {
  static MaterialVariants s_kVariants;
  return s_kVariants;
}

void BM_MaterialVariantsGeneratedAndCompiled(benchmark::State& state) {
  MaterialVariants& kVariants = Variants();
  for (auto _ : state) {
    D3DXCompileLog::Clear();
    NiPointer<NiMaterial> spMaterial = kVariants.Configured(false, false);
    if (kVariants.BuildAll(*spMaterial) != MAP_SETS * LIGHT_SETS) state.SkipWithError("a variant got no shader");
  }
  state.counters["variants"] = MAP_SETS * LIGHT_SETS;
  state.counters["compiles"] = static_cast<double>(D3DXCompileLog::Records().size());
}
BENCHMARK(BM_MaterialVariantsGeneratedAndCompiled)->Unit(benchmark::kMillisecond);

void BM_MaterialVariantsFromTheProgramCache(benchmark::State& state) {
  MaterialVariants& kVariants = Variants();
  if (!kVariants.bWritten) state.SkipWithError("the program cache files were not written");
  for (auto _ : state) {
    D3DXCompileLog::Clear();
    NiPointer<NiMaterial> spMaterial = kVariants.Configured(false, true);
    if (kVariants.BuildAll(*spMaterial) != MAP_SETS * LIGHT_SETS) state.SkipWithError("a variant got no shader");
    if (!D3DXCompileLog::Records().empty()) state.SkipWithError("a program was compiled, not loaded");
  }
  state.counters["variants"] = MAP_SETS * LIGHT_SETS;
}
BENCHMARK(BM_MaterialVariantsFromTheProgramCache)->Unit(benchmark::kMillisecond);

}  // namespace

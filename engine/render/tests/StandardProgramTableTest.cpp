// Every program the standard material makes for 0 to 2 lights (each kind,
// per vertex and per pixel), fog off and on, skinning off and on and one or
// two texture sets translates, and each pass's pair of programs links as
// the GL backend links it (drawing them would add the driver's code
// generation, seconds a program, and the pixel tests draw the programs).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/material/NiStandardFragmentLibrary.h"
#include "engine/material/NiStandardMaterial.h"
#include "engine/render/NiD3DPass.h"
#include "engine/render/NiD3DPixelShader.h"
#include "engine/render/NiD3DShader.h"
#include "engine/render/NiD3DVertexShader.h"
#include "engine/render/tests/DrawingRenderer.h"
#include "platform/d3d9/D3D9ShaderTranslation.h"
#include "platform/d3d9/IDirect3DPixelShader9.h"
#include "platform/d3d9/IDirect3DVertexShader9.h"
#include "platform/d3d9gl/D3D9GLContext.h"
#include "platform/d3d9gl/D3D9GLPrograms.h"

namespace {

// The standard material with its shader table reachable by descriptor.
class TableStandardMaterial : public NiStandardMaterial {
 public:
  TableStandardMaterial() : NiStandardMaterial(CreateStandardFragmentLibrary(), false) { AddDefaultFallbacks(); }
  using NiStandardMaterial::GetShaderForDescriptor;
};

struct TableLights {
  const char* pcName;
  uint32_t uiPoint, uiSpot, uiDirectional;
};

using TableDescriptor = NiStandardMaterialDescriptor;

// Lit, normals, a base map on set 0 and, with two sets, a transformed dark
// map on set 1.
TableDescriptor TableCase(const TableLights& kLights, bool bPerPixel, bool bFog, bool bSkinned, uint32_t uiSets) {
  TableDescriptor kDescriptor;
  kDescriptor.Set(TableDescriptor::SKINNING_MODE, bSkinned ? 1 : 0);
  kDescriptor.Set(TableDescriptor::NORMAL_MODE, 1);
  kDescriptor.Set(TableDescriptor::VERTEX_COLOR_LIGHTING, 1);
  kDescriptor.Set(TableDescriptor::APPLY_MODULATE, 1);
  kDescriptor.Set(TableDescriptor::FOG_MODE, bFog ? 1 : 0);
  kDescriptor.Set(TableDescriptor::TEXCOORD_SET_COUNT, uiSets);
  kDescriptor.Set(TableDescriptor::BASE_MAP, 1);
  kDescriptor.SetMapUsage(0, 0, false);
  if (uiSets == 2) {
    kDescriptor.Set(TableDescriptor::DARK_MAP, 1);
    kDescriptor.SetMapUsage(1, 1, true);
  }
  kDescriptor.Set(TableDescriptor::PER_VERTEX_LIGHTING, bPerPixel ? 0 : 1);
  kDescriptor.Set(TableDescriptor::POINT_LIGHT_COUNT, kLights.uiPoint);
  kDescriptor.Set(TableDescriptor::SPOT_LIGHT_COUNT, kLights.uiSpot);
  kDescriptor.Set(TableDescriptor::DIRECTIONAL_LIGHT_COUNT, kLights.uiDirectional);
  return kDescriptor;
}

class StandardProgramTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_kDrawing.Start(true)) << "no OpenGL context could be made";
    m_spMaterial = new TableStandardMaterial;
    ASSERT_TRUE(m_kDrawing.Renderer()->ConfigureMaterialSystem(m_spMaterial, false, false, false, false, nullptr));
    m_spContext = D3D9GLContext::Create();
    ASSERT_NE(m_spContext, nullptr);
  }
  void TearDown() override {
    if (m_spContext) {
      m_spContext->MakeCurrent();
      m_kPrograms.Forget();
    }
    m_spMaterial = nullptr;
    m_kDrawing.Stop();
  }

  // Links the pass's programs on a context of the test's own; the reason
  // when they do not link.
  std::string Link(NiD3DPass& kPass) {
    const char* pcReason = nullptr;
    m_spContext->MakeCurrent();
    m_kPrograms.Find(kPass.GetVertexShader()->GetVertexShader(), kPass.GetPixelShader()->GetPixelShader(), pcReason);
    return pcReason ? pcReason : "";
  }

  rendertest::DrawingRenderer m_kDrawing;
  NiPointer<TableStandardMaterial> m_spMaterial;
  std::unique_ptr<D3D9GLContext> m_spContext;
  D3D9GLPrograms m_kPrograms;
};

TEST_F(StandardProgramTableTest, EveryCombinationTranslatesAndLinks) {
  static const TableLights s_akLights[] = {{"none", 0, 0, 0},      {"point", 1, 0, 0},
                                           {"spot", 0, 1, 0},      {"directional", 0, 0, 1},
                                           {"point+directional", 1, 0, 1}, {"spot+directional", 0, 1, 1}};
  uint32_t uiPasses = 0;
  for (const TableLights& kLights : s_akLights) {
    for (bool bPerPixel : {false, true}) {
      if (bPerPixel && kLights.uiPoint + kLights.uiSpot + kLights.uiDirectional == 0) continue;
      for (bool bFog : {false, true}) {
        for (bool bSkinned : {false, true}) {
          for (uint32_t uiSets : {1u, 2u}) {
            const TableDescriptor kDescriptor = TableCase(kLights, bPerPixel, bFog, bSkinned, uiSets);
            char acKey[NiMaterialKey::KEY_TEXT_SIZE];
            kDescriptor.GenerateKey(acKey, sizeof(acKey));
            SCOPED_TRACE(::testing::Message() << acKey << ": lights " << kLights.pcName << (bPerPixel ? " per pixel" : "")
                                              << (bFog ? ", fog" : "") << (bSkinned ? ", skinned" : "") << ", "
                                              << uiSets << " sets");
            auto* pkShader = dynamic_cast<NiD3DShader*>(m_spMaterial->GetShaderForDescriptor(kDescriptor));
            ASSERT_NE(pkShader, nullptr);
            for (uint32_t uiPass = 0; uiPass < pkShader->GetPassCount(); ++uiPass) {
              EXPECT_EQ(Link(*pkShader->GetPass(uiPass)), "") << "pass " << uiPass;
              ++uiPasses;
            }
          }
        }
      }
    }
  }
  // Programs shared between cases are linked once.
  EXPECT_GE(uiPasses, 88u);
  EXPECT_LE(m_kPrograms.ProgramsBuilt(), uiPasses);
}

}  // namespace

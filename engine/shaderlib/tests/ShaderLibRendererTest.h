#pragma once
// A fixture for tests that need the renderer library started, a renderer on
// the stand-in machine and the shader factory's error reports kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/NiDX9RendererLibrary.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "engine/scene/NiShaderFactory.h"

class ShaderLibRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NiDX9RendererLibraryInit();
    m_spRenderer = rendertest::CreateRenderer(32, 32);
    ASSERT_NE(m_spRenderer, nullptr);
    Errors().clear();
    NiShaderFactory::SetErrorFunction(&RecordError);
  }
  void TearDown() override {
    m_spRenderer = nullptr;
    NiDX9RendererLibraryShutdown();
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().Reset();
  }
  // The texts the shader factory was given to report.
  static std::vector<std::string>& Errors() {
    static std::vector<std::string> s_kErrors;
    return s_kErrors;
  }

  NiPointer<NiDX9Renderer> m_spRenderer;

 private:
  static uint32_t RecordError(const char* pcText, uint32_t, bool) {
    Errors().push_back(pcText);
    return 0;
  }
};

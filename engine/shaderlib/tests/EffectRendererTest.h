/*
 * Starts and stops the effect library around each test and offers helpers that compile an effect,
 * find its parts and draw with it. A test usually passes the file from Compile to ShaderOf and the
 * resulting shader to Draw, which runs the renderer's pass sequence. Messages sent through the
 * engine's callback are gathered in one static list that SawMessage searches.
 */
#pragma once
// A fixture for effect tests on a stand-in renderer: the engine's mapping
// names and the effect library started, effects compiled on the renderer's
// device, and the engine's messages kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/material/NiConstantMap.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/shaderlib/NiD3DXEffectFile.h"
#include "engine/shaderlib/NiD3DXEffectFileCache.h"
#include "engine/shaderlib/NiD3DXEffectLibraryStartup.h"
#include "engine/shaderlib/NiD3DXEffectShader.h"
#include "engine/shaderlib/tests/ShaderLibRendererTest.h"
#include "engine/system/NiBound.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiTransform.h"

class EffectRendererTest : public ShaderLibRendererTest {
 protected:
  void SetUp() override {
    ShaderLibRendererTest::SetUp();
    NiConstantMap::CreatePredefinedMappings();
    // Shuts the library down before starting it, so that a test does not inherit state from an
    // earlier one.
    NiD3DXEffectLibraryShutdown();
    NiD3DXEffectLibraryInit();
    NiD3DXEffectFileCache::SetEffectRenderer(m_spRenderer);
    // The list outlives each fixture, so it is emptied before recording begins.
    Messages().clear();
    NiSetMessageCallback(&RecordMessage);
  }
  void TearDown() override {
    // The callback goes first, so messages from the teardown itself are not recorded.
    NiSetMessageCallback(nullptr);
    // The fixture's references are dropped while the cache and the library are still up.
    m_kFiles.clear();
    NiD3DXEffectFileCache::ShutdownEffects();
    NiD3DXEffectLibraryShutdown();
    NiConstantMap::DestroyPredefinedMappings();
    ShaderLibRendererTest::TearDown();
  }

  // A linked effect file of the text, held by the fixture.
  NiD3DXEffectFile* Compile(const std::string& text) {
    // Names follow the number of files held: effect0.fx, then effect1.fx. A failed compile adds no
    // file, so its name is used again.
    const std::string name = "effect" + std::to_string(m_kFiles.size()) + ".fx";
    NiD3DXEffectFile* file = NiD3DXEffectFileCache::GetInstance()->CreateEffectFromMemory(name, text);
    if (file) m_kFiles.emplace_back(file);
    return file;
  }
  static NiD3DXEffectParameter* FindParameter(const NiD3DXEffectFile& file, const char* name) {
    for (const auto& parameter : file.GetParameters()) {
      if (std::string(parameter->GetName()) == name) return parameter.get();
    }
    return nullptr;
  }
  // The initialised shader of a shader name and implementation.
  NiD3DXEffectShader* ShaderOf(NiD3DXEffectFile& file, const char* name, uint32_t implementation = 0) {
    NiD3DXEffectTechniqueSet* set = file.GetTechniqueSet(name);
    NiD3DXEffectShader* shader = set ? set->GetD3DShader(m_spRenderer, implementation) : nullptr;
    if (shader) shader->Initialize();
    return shader;
  }
  // Every pass drawn for the geometry (at the identity unless a world
  // transform is given).
  void Draw(NiD3DXEffectShader& shader, NiGeometry* geometry, const NiPropertyState* state = nullptr,
            const NiEffectState* effects = nullptr, const NiSkinInstance* skin = nullptr,
            const NiTransform* placed = nullptr) {
    NiTransform world;
    world.MakeIdentity();
    if (placed) world = *placed;
    const NiBound bound;
    shader.PreProcessPipeline(geometry, skin, nullptr, state, effects, world, bound);
    // FirstPass and NextPass return how many passes are left, so a shader that reports 0 at the
    // start draws nothing, yet PostProcessPipeline still runs.
    for (uint32_t left = shader.FirstPass(); left > 0; left = shader.NextPass()) {
      shader.SetupPass(geometry, skin, nullptr, state, effects, world, bound);
      shader.SetupTransformations(geometry, skin, nullptr, nullptr, state, effects, world, bound);
      shader.SetupShaderPrograms(geometry, skin, nullptr, nullptr, state, effects, world, bound);
      shader.PostRender(geometry, skin, nullptr, nullptr, state, effects, world, bound);
    }
    shader.PostProcessPipeline(geometry, skin, nullptr, state, effects, world, bound);
  }
  // A static inside the function lets the static callback reach the list without a fixture object.
  static std::vector<std::string>& Messages() {
    static std::vector<std::string> s_kMessages;
    return s_kMessages;
  }
  // Matches any part of a message, so a test can look for a fragment.
  static bool SawMessage(const std::string& text) {
    for (const std::string& message : Messages()) {
      if (message.find(text) != std::string::npos) return true;
    }
    return false;
  }

  // Keeps the compiled files alive for the length of the test, as Compile returns plain pointers.
  std::vector<NiD3DXEffectFilePtr> m_kFiles;

 private:
  static void RecordMessage(const char* text) { Messages().push_back(text); }
};

// Start-up shader loading: 64 shaders read from their binary files against
// the same shaders compiled from their text files, in the same run. The
// ratio of the two times is the figure to quote.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "engine/shaderlib/NSBShader.h"
#include "engine/shaderlib/NSFFileCollector.h"

namespace {

// Writes generated shader texts into a temporary folder once and compiles them there, so that text
// and binary files lie side by side before either benchmark is timed. One benchmark then loads
// each binary file into a new shader object, and the other runs the parser over the whole folder
// again. Both share the folder through a function-local static, made by whichever runs first and
// deleted at exit, so either can also be run alone. One iteration handles the full set of shaders
// in both, so their times divide directly.
constexpr int SHADER_COUNT = 64;

// One text shader of the size the game's shaders have: attributes, objects,
// a packing definition and two implementations of two passes.
std::string ShaderText(int index) {
  // The same "Shader" plus index is spelled out again for the text file's name and for the .NSB
  // path that is loaded, so a change of naming has to be made in all three places.
  std::string name = "Shader" + std::to_string(index);
  return "NSFShader " + name +
         " {\n"
         "  \"A generated shader\"\n"
         "  Attributes {\n"
         "    Attrib_Float Scale Artist 1.0 [0.0 2.0]\n"
         "    Attrib_Point4 Tint Artist 1.0, 1.0, 1.0, 1.0\n"
         "    Attrib_Color Glow Artist 1.0, 0.5, 0.25\n"
         "    Attrib_Texture Base Artist \"base.dds\"\n"
         "    Attrib_Texture Detail Artist \"detail.dds\"\n"
         "  }\n"
         "  Objects { Effect_EnvironmentMap 0 Env }\n"
         "  PackingDef Standard {\n"
         "    PD_Stream 0 PDP_Position 0 PDT_Float3 PDP_Normal 3 PDT_Float3 PDP_TexCoord0 7 PDT_Float2\n"
         "  }\n"
         "  Implementation High {\n"
         "    Requirements { VSVersion = v2.0 PSVersion = v2.0 Platform = DX9 UsesNiRenderState = true }\n"
         "    PackingDef Standard\n"
         "    Pass {\n"
         "      RenderStates { AlphaBlendEnable = true Save SrcBlend = SrcAlpha DestBlend = InvSrcAlpha ZWriteEnable = false }\n"
         "      VSProgram shaders/" + name + ".vsh main vs_2_0\n"
         "      PSProgram shaders/" + name + ".psh main ps_2_0\n"
         "      VS_ConstantMap {\n"
         "        CM_Defined WorldViewProj 0 0\n"
         "        CM_Attribute Scale 4 1 0\n"
         "        CM_Attribute Tint 5 1 0\n"
         "        CM_Constant Half 6 1 0.5, 0.5, 0.5, 0.5\n"
         "      }\n"
         "      PS_ConstantMap { CM_Attribute Glow 0 1 0 }\n"
         "      Stage 0 Base { TSS_Texture = <Base> TSS_ColorOp = TOP_Modulate TSS_ColorArg1 = TA_Texture "
         "TSS_ColorArg2 = TA_Diffuse TSS_TexCoordIndex = 0 }\n"
         "      Sampler 0 Base { TSamp_MinFilter = TexF_Linear TSamp_MagFilter = TexF_Linear TSamp_AddressU = TAddr_Wrap }\n"
         "    }\n"
         "    Pass {\n"
         "      RenderStates { AlphaBlendEnable = true SrcBlend = One DestBlend = One }\n"
         "      Stage 0 Detail { TSS_Texture = <Detail> TSS_ColorOp = TOP_Add TSS_ColorArg1 = TA_Texture "
         "TSS_ColorArg2 = TA_Current }\n"
         "    }\n"
         "  }\n"
         "  Implementation Low {\n"
         "    Requirements { VSVersion = v1.1 PSVersion = v1.1 Platform = DX9 }\n"
         "    Pass { Stage 0 { TSS_Texture = NTM_Base TSS_ColorOp = TOP_SelectArg1 TSS_ColorArg1 = TA_Texture } }\n"
         "  }\n"
         "}\n";
}

struct ShaderFolder {
  ShaderFolder() {
    bench::StartEngine();
    path = std::filesystem::temp_directory_path() / "vaelorn-shader-startup-bench";
    // The path is the same in every run, so files left by a run that was stopped early are cleared
    // before new ones are written; the parser works on the whole folder and would otherwise meet
    // them too.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    for (int i = 0; i < SHADER_COUNT; ++i) {
      // The stream is a temporary that closes at the end of this statement, so each text is fully
      // on disk before the parser below reads the folder.
      std::ofstream(path / ("Shader" + std::to_string(i) + ".nsf")) << ShaderText(i);
    }
    // The binary files the text compiles to.
    RunShaderParser(path.string().c_str(), false);
  }
  ~ShaderFolder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

// Both benchmarks call this ahead of their timed loop, which keeps writing and first compiling the
// shaders out of the figures.
const ShaderFolder& Folder() {
  static ShaderFolder folder;
  return folder;
}

void BM_ShadersFromBinaryFiles(benchmark::State& state) {
  const ShaderFolder& folder = Folder();
  std::vector<std::string> files;
  // The paths are built beforehand so that joining strings is not timed. The extension is in
  // capitals here, which matters on a file system that tells case apart.
  for (int i = 0; i < SHADER_COUNT; ++i) files.push_back((folder.path / ("Shader" + std::to_string(i) + ".NSB")).string());
  for (auto _ : state) {
    for (const std::string& file : files) {
      // Each file gets a new object, let go by its smart pointer at the end of the body, so making
      // and releasing it count in the time as well.
      NSBShaderPtr shader = new NSBShader();
      // A load that gives up early would look fast, so it is reported as an error instead of
      // passing as a good time.
      if (!shader->Load(file.c_str())) state.SkipWithError("a binary shader did not load");
      benchmark::DoNotOptimize(shader.operator NSBShader*());
    }
  }
}
// The time shown is for all 64 shaders: 3.2 ms would be 0.05 ms for each.
BENCHMARK(BM_ShadersFromBinaryFiles)->Unit(benchmark::kMillisecond);

// Compiling the folder writes the binary files, as start-up from text does.
void BM_ShadersFromTextFiles(benchmark::State& state) {
  const ShaderFolder& folder = Folder();
  for (auto _ : state) {
    // The parser's result is compared with the number of shaders, so a single text that fails to
    // compile turns the run into an error. The temporary string lives until the call returns,
    // which keeps the pointer valid.
    if (RunShaderParser(folder.path.string().c_str(), false) != SHADER_COUNT) {
      state.SkipWithError("a text shader did not compile");
    }
  }
}
BENCHMARK(BM_ShadersFromTextFiles)->Unit(benchmark::kMillisecond);

}  // namespace

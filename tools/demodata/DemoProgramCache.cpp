/*
 * Turns a one-line source into the bytes of an empty GPU program cache file. The line is split and
 * checked first, then the engine's cache object saves itself into a scratch folder, and the file
 * found there under the target's name is moved to the temporary path whose content becomes the
 * result. Failures are reported as faults against the source.
 */
#include "tools/demodata/DemoProgramCache.h"

#include <filesystem>
#include <vector>

#include "engine/render/NiD3DGPUProgramCache.h"
#include "engine/scene/NiGPUProgram.h"
#include "engine/system/NiPointer.h"
#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoTempFile.h"
#include "tools/demodata/DemoText.h"

namespace demodata {

namespace {

struct ProgramCacheLine {
  std::string material;
  uint32_t type = 0;
  std::string profile;
};

bool ReadProgramCacheLine(const std::string& file, const std::vector<DemoLine>& lines, ProgramCacheLine& cache,
                          DemoFaults& faults) {
  if (lines.size() != 1) {
    // With too many lines the fault points at the second, the first one too many; an empty source
    // has no line to name, hence 0.
    faults.Add(file, lines.empty() ? 0 : lines[1].number, "a program cache is one line");
    return false;
  }
  const std::vector<DemoWord>& words = lines[0].words;
  if (words.size() != 4 || words[0].text != "cache" || (words[2].text != "vertex" && words[2].text != "pixel")) {
    faults.Add(file, lines[0].number, "a program cache is \"cache MATERIAL vertex|pixel PROFILE\"");
    return false;
  }
  cache.material = words[1].text;
  cache.type = words[2].text == "vertex" ? NiGPUProgram::PROGRAM_VERTEX : NiGPUProgram::PROGRAM_PIXEL;
  cache.profile = words[3].text;
  return true;
}

}  // namespace

bool BuildDemoProgramCache(const std::string& file, const std::string& target, const std::string& text, Bytes& made,
                           DemoFaults& faults) {
  std::vector<DemoLine> lines;
  ProgramCacheLine cache;
  // Past this check lines holds exactly one entry, which the lines[0] uses below rely on.
  if (!SplitDemoSource(file, text, lines, faults) || !ReadProgramCacheLine(file, lines, cache, faults)) return false;
  const std::string name = std::filesystem::path(target).filename().string();
  bool named = true;
  // The cache writes into a folder of its own, under the name it gives itself.
  const bool saved = SaveThroughTempFile(".cache", [&](const std::string& path) {
    const std::filesystem::path folder = path + ".folder";
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    NiPointer<NiD3DGPUProgramCache> spCache =
        new NiD3DGPUProgramCache(0, folder.string().c_str(), cache.type, NiFixedString(cache.profile.c_str()),
                                 cache.material.c_str(), false, false, false, false);
    const bool written = spCache->Save();
    // This move is also the name check: for material NiStandardMaterial and profile vs_2_0, a
    // target not called NiStandardMaterial_vs_2_0_DX9.cache isn't found in the folder, so the
    // rename fails.
    std::filesystem::rename(folder / name, path, failure);
    // Taken before remove_all, which overwrites the same error code.
    named = !failure;
    std::filesystem::remove_all(folder, failure);
    return written && named;
  }, made);
  if (!named) {
    faults.Add(file, lines[0].number, "the cache names its file " + cache.material + "_" + cache.profile + "_DX9.cache");
    return false;
  }
  if (!saved) faults.Add(file, lines[0].number, "the program cache could not be written");
  return saved;
}

}  // namespace demodata

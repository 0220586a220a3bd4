/*
 * Walks the demo folder, turns its sources into named outputs held in memory, and writes the run
 * folder once all of them have passed. ReadDemoSources chooses by top folder or file name, and
 * AddAreaFile then chooses a builder by suffix. Faults are collected while the walk goes on, so
 * one run can report several. Table sources are gathered during the walk and dumped together after
 * it. BuildDemoData changes the run folder only when reading has left no fault.
 */
#include "tools/demodata/DemoBuild.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

#include "base/files/PackScramble.h"
#include "base/files/WholeFile.h"
#include "base/text/TextConvert.h"
#include "tools/demodata/DemoChecks.h"
#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoOutputs.h"
#include "tools/demodata/DemoAnimation.h"
#include "tools/demodata/DemoEntityScene.h"
#include "tools/demodata/DemoFxBank.h"
#include "tools/demodata/DemoGif.h"
#include "tools/demodata/DemoModel.h"
#include "tools/demodata/DemoScene.h"
#include "tools/demodata/DemoSound.h"
#include "tools/demodata/DemoTableSources.h"
#include "tools/demodata/DemoText.h"
#include "tools/demodata/DemoMovie.h"
#include "tools/demodata/DemoProgramCache.h"
#include "tools/demodata/DemoTone.h"
#include "tools/demodata/DemoTexture.h"

namespace demodata {

namespace fs = std::filesystem;

namespace {

// Folders copied or generated file by file: demo folder, run folder.
constexpr const char* kDemoAreas[][2] = {
    {"xml", "XML"},       {"script", "script"}, {"data", "Data"}, {"bgm", "BGM"},
    {"server", "server"}, {"shader", "Shader"}, {"sound", "Sound"},   {"movie", "Movie"}};
constexpr const char* kTableArea = "tables";
constexpr const char* kTableFolder = "Table";
constexpr const char* kDataFolder = "Data";
// Where Debian's minetest-data lays its models, textures and sounds.
constexpr const char* kFreeArtFolder = VAELORN_FREE_ART;

// The bytes are taken unchanged, with no conversion of line ends or encoding. A failed read is not
// reported here; AddAreaFile treats empty text as the sign of one.
std::string ReadSource(const fs::path& path) {
  Bytes bytes;
  Kt::ReadWholeFile(UTF8ToUNI(path.string()), bytes);
  return std::string(bytes.begin(), bytes.end());
}

// The patch text "N.N.N" (a line end allowed), scrambled as the patch reader
// expects.
void AddPatchId(const std::string& file, const std::string& text, DemoOutputs& outputs, DemoFaults& faults) {
  std::string patch = text;
  while (!patch.empty() && (patch.back() == '\n' || patch.back() == '\r')) patch.pop_back();
  std::vector<DemoWord> parts;
  size_t start = 0;
  for (size_t dot = patch.find('.');; dot = patch.find('.', start)) {
    parts.push_back({patch.substr(start, dot == std::string::npos ? std::string::npos : dot - start), false});
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  const int64_t highs[] = {0xFFFF, 0xFFFF, 0x7FFFFFFF};
  int64_t value = 0;
  bool sane = parts.size() == 3;
  // The numbers are parsed only to check their ranges: 65535 passes as a first part and 65536 does
  // not. What gets scrambled below is the text itself, without its line end.
  for (size_t i = 0; sane && i < 3; ++i) sane = ParseDemoInteger(parts[i], 0, highs[i], value);
  if (!sane) {
    faults.Add(file, 1, "the patch text is three numbers joined by \".\" (two of 16 bits, one of 31)");
    return;
  }
  Bytes scrambled;
  Kt::ScrambleBytes(Bytes(patch.begin(), patch.end()), scrambled);
  outputs.Add("Patch.ID", scrambled);
}

// A model converted from the package's free art, and its animation file
// with the sequences beside the scene.
void AddModelFiles(const std::string& file, const std::string& scene, const std::string& text, DemoOutputs& outputs,
                   DemoFaults& faults) {
  DemoModelFiles files;
  if (!BuildDemoModel(file, text, kFreeArtFolder, files, faults)) return;
  outputs.Add(scene, files.scene);
  if (files.animationName.empty()) return;
  // Keeps the part up to and including the last slash: "Data/npc/a.nif" gives "Data/npc/". Without
  // a slash, npos + 1 wraps to 0 and the folder is empty.
  const std::string folder = scene.substr(0, scene.rfind('/') + 1);
  outputs.Add(folder + files.animationName, files.animation.animation);
  for (auto& [name, bytes] : files.animation.sequences) outputs.Add(folder + name, std::move(bytes));
}

// One file of an area: generated, checked or copied.
void AddAreaFile(const std::string& file, const fs::path& path, const std::string& target, DemoOutputs& outputs,
                 DemoFaults& faults) {
  // The suffix decides the builder, and the output name is the target with that suffix cut off, so
  // each number below must equal its suffix's length: "Data/ui/a.dds.tex" less 4 is
  // "Data/ui/a.dds". A builder that returns false adds no output.
  const std::string text = ReadSource(path);
  Bytes made;
  // An empty file is refused even where it would only be copied.
  if (text.empty()) {
    faults.Add(file, 0, "is empty or cannot be read");
  } else if (HasSuffix(target, ".tex")) {
    const std::string image = target.substr(0, target.size() - 4);
    if (BuildDemoTexture(file, image, text, kFreeArtFolder, made, faults)) outputs.Add(image, made);
  } else if (HasSuffix(target, ".animation")) {
    // "Data/a/fighter.kfm.animation" less 10 is "Data/a/fighter.kfm", and its sequence
    // fighter_idle.kf goes to "Data/a/fighter_idle.kf".
    const std::string animation = target.substr(0, target.size() - 10);
    DemoAnimationFiles files;
    if (BuildDemoAnimation(file, text, files, faults)) {
      outputs.Add(animation, files.animation);
      // The sequences lie beside the animation file, which names them so.
      const std::string folder = animation.substr(0, animation.rfind('/') + 1);
      for (auto& [name, bytes] : files.sequences) outputs.Add(folder + name, std::move(bytes));
    }
  } else if (HasSuffix(target, ".sound")) {
    if (BuildDemoSound(file, text, kFreeArtFolder, made, faults))
      outputs.Add(target.substr(0, target.size() - 6), made);
  } else if (HasSuffix(target, ".frames")) {
    if (BuildDemoGif(file, text, made, faults)) outputs.Add(target.substr(0, target.size() - 7), made);
  } else if (HasSuffix(target, ".tone")) {
    if (BuildDemoTone(file, text, made, faults)) outputs.Add(target.substr(0, target.size() - 5), made);
  } else if (HasSuffix(target, ".movie")) {
    if (BuildDemoMovie(file, text, made, faults)) outputs.Add(target.substr(0, target.size() - 6), made);
  } else if (HasSuffix(target, ".model")) {
    AddModelFiles(file, target.substr(0, target.size() - 6), text, outputs, faults);
  } else if (HasSuffix(target, ".entities")) {
    const std::string scene = target.substr(0, target.size() - 9);
    if (BuildDemoEntityScene(file, text, made, faults)) outputs.Add(scene, made);
  } else if (HasSuffix(target, ".fxbank")) {
    const std::string bank = target.substr(0, target.size() - 7);
    if (BuildDemoFxBank(file, text, made, faults)) outputs.Add(bank, made);
  } else if (HasSuffix(target, ".programcache")) {
    const std::string cache = target.substr(0, target.size() - 13);
    if (BuildDemoProgramCache(file, cache, text, made, faults)) outputs.Add(cache, made);
  } else if (HasSuffix(target, ".scene")) {
    const std::string scene = target.substr(0, target.size() - 6);
    // Any other suffix is copied. The two tests short-circuit, so the XML check runs only for
    // ".xml", the Lua check only for ".lua", and a file of another kind passes both unchecked.
    if (BuildDemoScene(file, text, made, faults)) outputs.Add(scene, made);
  } else if ((!HasSuffix(target, ".xml") || CheckDemoXml(file, text, faults)) &&
             (!HasSuffix(target, ".lua") || CheckDemoLua(file, text, faults))) {
    outputs.Add(target, Bytes(text.begin(), text.end()));
  }
}

// The regular files below a folder in name order, each checked to lie in the
// demo folder.
std::vector<fs::path> AreaFiles(const fs::path& root, const fs::path& folder, DemoFaults& faults) {
  std::vector<fs::path> files;
  std::error_code failure;
  for (const auto& entry : fs::recursive_directory_iterator(folder, failure)) {
    // The iterator enters real folders by itself, so they are skipped here. It does not enter
    // linked ones, but a link to a folder still goes on to the test below, so that one leading
    // outside is reported.
    if (!entry.is_symlink() && entry.is_directory()) continue;
    // Links are resolved before comparing, so what counts is where a file really lies. This needs
    // root to be canonical as well, or files inside it could seem to lie outside.
    const fs::path real = fs::weakly_canonical(entry.path(), failure);
    const std::string relative = fs::relative(real, root, failure).generic_string();
    if (failure || relative.empty() || relative.rfind("..", 0) == 0) {
      faults.Add(entry.path().lexically_relative(root).generic_string(), 0, "leads out of the demo folder");
      continue;
    }
    // A link to a folder inside the demo folder adds nothing: its files are
    // read where they lie.
    if (fs::is_regular_file(real)) files.push_back(entry.path());
  }
  // Folder iteration has no fixed order. Sorting makes outputs and faults come in the same order
  // on every run.
  std::sort(files.begin(), files.end());
  return files;
}

// The client finds files whatever their case, so two folders spelt alike
// but for case would become one and hide each other's files.
bool SameFolderSpelling(const std::string& file, std::map<std::string, std::string>& folders, DemoFaults& faults) {
  // Checks each enclosing folder from the innermost outwards: for "data/Npc/a.txt" first
  // "data/Npc", then "data". The path must be relative, since the parent of "/" is "/" again and
  // the loop would not end.
  for (fs::path path = fs::path(file).parent_path(); !path.empty(); path = path.parent_path()) {
    const std::string folder = path.generic_string();
    std::string key = folder;
    // The parameter is unsigned char because tolower is undefined for negative values, which the
    // bytes of UTF-8 names can have as plain char.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    // emplace leaves an existing entry alone and returns it, so the first spelling seen becomes
    // the known one. After "data/Npc", a file in "data/npc" is the one reported.
    const auto known = folders.emplace(key, folder).first;
    if (known->second == folder) continue;
    faults.Add(file, 0, "lies in " + folder + ", which differs from " + known->second + " only in case");
    return false;
  }
  return true;
}

}  // namespace

bool ReadDemoSources(const std::string& demoFolder, DemoOutputs& outputs, DemoFaults& faults) {
  std::error_code failure;
  // AreaFiles compares resolved paths against this one, so it has to be canonical.
  const fs::path root = fs::canonical(demoFolder, failure);
  if (failure || !fs::is_directory(root)) {
    faults.Add(demoFolder, 0, "is not a folder");
    return false;
  }
  DemoTableSources tables;
  std::map<std::string, std::string> folders;
  for (const fs::path& path : AreaFiles(root, root, faults)) {
    // The relative path is taken from the entry's own name and not from a link's target, so a
    // linked file is placed by where the link sits.
    const std::string file = path.lexically_relative(root).generic_string();
    if (!SameFolderSpelling(file, folders, faults)) continue;
    // For a file at the top, find returns npos and the area is the whole name. "Config.ini" thus
    // matches no folder and reaches the name tests below.
    const std::string area = file.substr(0, file.find('/'));
    const auto mapped = std::find_if(std::begin(kDemoAreas), std::end(kDemoAreas),
                                     [&area](const auto& pair) { return area == pair[0]; });
    if (mapped != std::end(kDemoAreas)) {
      // Only the first folder is renamed: "xml/ui/a.xml" becomes "XML/ui/a.xml".
      AddAreaFile(file, path, (*mapped)[1] + file.substr(area.size()), outputs, faults);
    } else if (area == kTableArea && HasSuffix(file, ".txt")) {
      // Tables are only gathered here. A file in the tables folder that does not end in ".txt"
      // falls through to the layout fault.
      tables.Add(file, ReadSource(path), faults);
    } else if (file == "Config.ini") {
      const std::string text = ReadSource(path);
      outputs.Add("Config.ini", Bytes(text.begin(), text.end()));
    } else if (file == "message.ini") {
      const std::string text = ReadSource(path);
      outputs.Add("bin/message.ini", Bytes(text.begin(), text.end()));
    } else if (file == "Patch.ID.txt") {
      AddPatchId(file, ReadSource(path), outputs, faults);
    } else if (file != "README.md" && file != "CMakeLists.txt") {
      faults.Add(file, 0, "is not part of the demo layout");
    }
  }
  // The dump is made only from a complete set of sources. It can add faults of its own, hence the
  // second look at faults, which also counts any the caller passed in.
  if (faults.Empty()) tables.WriteDump(kTableFolder, outputs, faults);
  return faults.Empty();
}

bool BuildDemoData(const std::string& demoFolder, const std::string& runFolder, DemoFaults& faults) {
  DemoOutputs outputs;
  if (!ReadDemoSources(demoFolder, outputs, faults)) return false;
  // The packs lie beside the data folders they are made of and stay.
  std::vector<std::string> managed = {kTableFolder};
  for (const auto& area : kDemoAreas) {
    // Data itself is left out, because managing it would cover the packs lying directly inside it.
    // Its subfolders are added one by one below.
    if (std::string(area[1]) != kDataFolder) managed.push_back(area[1]);
  }
  std::error_code failure;
  // The names come from the run folder and not from the outputs, so a subfolder whose sources are
  // all gone is still cleared of stale files. If the Data folder does not exist yet, the error
  // code form gives an empty loop instead of throwing.
  for (const auto& entry : fs::directory_iterator(fs::path(runFolder) / kDataFolder, failure)) {
    if (entry.is_directory()) managed.push_back(std::string(kDataFolder) + "/" + entry.path().filename().string());
  }
  std::string error;
  // Stale files go first, and the writing starts only if their removal succeeded.
  if (!outputs.RemoveStale(runFolder, managed, error) || !outputs.WriteAll(runFolder, error)) {
    faults.Add(runFolder, 0, error);
    return false;
  }
  return true;
}

}  // namespace demodata

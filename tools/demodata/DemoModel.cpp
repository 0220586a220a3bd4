/*
 * Turns a model description into the bytes of a scene and, when it names an animation, of an
 * animation file. The lines are first gathered into one source and checked as a whole; then the
 * model and its texture are read from the package's folder, the scene is built and saved, and the
 * sequences are made from the same imported model. A sequence is either cut out of the model's own
 * keys or built from one bone's pose at the first tick. The first fault ends the build, and the
 * caller's files may be partly filled by then.
 */
#include "tools/demodata/DemoModel.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMemory.h"
#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoFreeArt.h"
#include "tools/demodata/DemoModelImport.h"
#include "tools/demodata/DemoModelScene.h"
#include "tools/demodata/DemoScene.h"
#include "tools/demodata/DemoSkin.h"
#include "tools/demodata/DemoText.h"

namespace demodata {

namespace {

constexpr int64_t kLastModelSequenceID = 0x7FFFFFFF;
constexpr int64_t kLastModelFrame = 1000000;

// How a sequence is made: from the file's frames, or from a bone's pose.
struct ModelSequenceLine {
  DemoSequence sequence;
  std::string kind;  // frames, recoil or fall
  // First and last frame, counted from the source's first tick.
  int64_t frames[2] = {};
  std::string bone;
  float values[3] = {};  // degrees, seconds and (a fall) the height
};

// What the description has said so far. An empty text means the line has not been given, which is
// how ReadModelLine notices a second one.
struct ModelSource {
  std::string from;
  std::string texture;
  NiColor tint{1.0f, 1.0f, 1.0f};
  DemoModelLook look;
  // Axis and degrees; without a "turn" line it is no turn at all.
  float turn[4] = {0.0f, 0.0f, 1.0f, 0.0f};
  float scale = 1.0f;
  std::string animation;
  float framesPerSecond = 0.0f;
  // The tick of frame 0, and the one whose pose a recoil or a fall starts from.
  float firstTick = 0.0f;
  std::vector<ModelSequenceLine> sequences;
};

bool ReadModelSequence(const DemoLine& line, ModelSource& source, std::string& why) {
  // Set before any check, so that each plain return false below already has its reason.
  why = "a sequence is \"sequence ID NAME FILE\" (an id from 0 to 2147483647, a plain file name ending in \".kf\") "
        "and \"frames A B\", \"recoil BONE DEGREES SECONDS\" or \"fall BONE DEGREES SECONDS HEIGHT\", and "
        "maybe \"once\"";
  ModelSequenceLine made;
  // "once": it plays once and holds its last keys (a fall always does).
  const bool once = line.words.back().text == "once";
  // The count without a closing "once": "sequence 3 Walk walk.kf frames 0 30 once" has 8 words and
  // counts as 7, so the lengths below hold with and without it.
  const size_t words = line.words.size() - (once ? 1 : 0);
  made.sequence.loops = !once;
  // Six words at least, as words up to number 5 are read below before the exact count is checked.
  if (words < 6 || !ParseDemoInteger(line.words[1], 0, kLastModelSequenceID, made.sequence.id)) return false;
  made.sequence.name = line.words[2].text;
  made.sequence.file = line.words[3].text;
  made.kind = line.words[4].text;
  // The length test turns down a bare ".kf".
  if (!HasSuffix(made.sequence.file, ".kf") || made.sequence.file.size() <= 3 ||
      made.sequence.file.find_first_of("/\\") != std::string::npos) {
    return false;
  }
  size_t at = 4;
  if (made.kind == "frames") {
    // The last frame is at least one past the first, so the sequence's length is above 0.
    if (words != 7 || !ParseDemoInteger(line.words[5], 0, kLastModelFrame, made.frames[0]) ||
        !ParseDemoInteger(line.words[6], made.frames[0] + 1, kLastModelFrame, made.frames[1])) {
      return false;
    }
  } else if (made.kind == "recoil" || made.kind == "fall") {
    // The degrees, the seconds and (a fall) the height.
    const size_t count = made.kind == "fall" ? 3 : 2;
    made.bone = line.words[5].text;
    // Stands on the bone's word; the numbers are the words after it.
    at = 5;
    // Written as not above 0 so that a NaN is refused too.
    if (words != 6 + count || !ReadDemoFloats(line, at, made.values, count) || !(made.values[1] > 0.0f))
      return false;
  } else {
    return false;
  }
  // Ids and files must differ from those of the earlier sequences; names may repeat.
  for (const ModelSequenceLine& other : source.sequences) {
    if (other.sequence.id == made.sequence.id || other.sequence.file == made.sequence.file) {
      why = "a sequence's id and file are its own";
      return false;
    }
  }
  source.sequences.push_back(made);
  return true;
}

// One line into the source; false with the reason.
bool ReadModelLine(const DemoLine& line, ModelSource& source, std::string& why) {
  const std::string& key = line.words[0].text;
  size_t at = 0;
  if (key == "sequence") return ReadModelSequence(line, source, why);
  why = "a line is \"from FILE\", \"texture FILE\", \"tint R G B\", \"root NODE\", \"skin NAME\", "
        "\"turn X Y Z DEGREES\", \"scale S\", \"node NAME [at X Y Z]\", \"animation FILE\", \"frames FPS TICK\" or \"sequence\"";
  // The keys that take a single text share one rule: two words, and at most one such line in a
  // source. A repeated tint, turn, scale or frames line instead replaces the earlier one.
  std::string* text = key == "from"        ? &source.from
                      : key == "texture"   ? &source.texture
                      : key == "root"      ? &source.look.root
                      : key == "skin"      ? &source.look.skin
                      : key == "animation" ? &source.animation
                                           : nullptr;
  if (text != nullptr) {
    if (line.words.size() != 2 || !text->empty()) return false;
    *text = line.words[1].text;
    return true;
  }
  float values[4] = {};
  // Node lines add up; one without "at" stands at the origin.
  if (key == "node" && line.words.size() == 2) {
    source.look.extraNodes.push_back({line.words[1].text, NiPoint3(0.0f, 0.0f, 0.0f)});
    return true;
  }
  if (key == "node" && line.words.size() == 6 && line.words[2].text == "at") {
    at = 2;
    if (!ReadDemoFloats(line, at, values, 3)) return false;
    source.look.extraNodes.push_back({line.words[1].text, NiPoint3(values[0], values[1], values[2])});
    return true;
  }
  if (key == "tint" && line.words.size() == 4 && ReadDemoFloats(line, at, values, 3)) {
    source.tint = NiColor(values[0], values[1], values[2]);
    return true;
  }
  if (key == "turn" && line.words.size() == 5 && ReadDemoFloats(line, at, source.turn, 4)) {
    // About the axis made unit.
    const float length = std::sqrt(source.turn[0] * source.turn[0] + source.turn[1] * source.turn[1] +
                                   source.turn[2] * source.turn[2]);
    // "turn 0 0 2 90" becomes the axis 0 0 1 with 90 degrees. An axis of length 0 returns false
    // below, and the build ends before the turn is used.
    for (int i = 0; i < 3; ++i) source.turn[i] /= length;
    return length > 0.0f;
  }
  if (key == "scale" && line.words.size() == 2)
    return ReadDemoFloats(line, at, &source.scale, 1) && source.scale > 0.0f;
  if (key == "frames" && line.words.size() == 3 && ReadDemoFloats(line, at, values, 2) && values[0] > 0.0f) {
    source.framesPerSecond = values[0];
    source.firstTick = values[1];
    return true;
  }
  return false;
}

bool ReadModelSource(const std::string& file, const std::string& text, ModelSource& source, DemoFaults& faults) {
  std::vector<DemoLine> lines;
  if (!SplitDemoSource(file, text, lines, faults)) return false;
  for (const DemoLine& line : lines) {
    std::string why;
    if (!ReadModelLine(line, source, why)) {
      faults.Add(file, line.number, why);
      return false;
    }
  }
  if (source.from.empty() || source.look.root.empty() || source.look.skin.empty()) {
    faults.Add(file, 0, "a model names its file (\"from\"), its root node and its skin");
    return false;
  }
  // Sequences and an animation file come together or not at all. The frame rate stays 0 until a
  // "frames" line sets it, and every sequence cut from frames divides by it.
  if (source.sequences.empty() != source.animation.empty() ||
      (!source.sequences.empty() && !(source.framesPerSecond > 0.0f))) {
    faults.Add(file, 0, "the sequences go in the animation file, with the frame rate (\"frames FPS TICK\")");
    return false;
  }
  return true;
}

// The keys of the channel between the ticks, from 0 s.
template <class Value>
std::vector<std::pair<float, Value>> KeysBetween(const std::vector<std::pair<float, Value>>& keys, float first,
                                                 float last, float framesPerSecond) {
  std::vector<std::pair<float, Value>> kept;
  for (const auto& key : keys) {
    // Both ends count: from tick 10 to 40 at 30 frames a second, a key at tick 25 lands at 0.5 s
    // and one at 41 is dropped. No key is made up at the ends.
    if (key.first >= first && key.first <= last) kept.emplace_back((key.first - first) / framesPerSecond, key.second);
  }
  return kept;
}

// The node's pose at the tick: its key there, or where it stands.
void PoseAt(const DemoImportedModel& model, const std::string& node, float tick, NiPoint3& place, NiQuaternion& turn) {
  // The node must be one of the model's; MakeModelSequence checks that before it calls.
  const auto standing = std::find_if(model.nodes.begin(), model.nodes.end(),
                                     [&node](const DemoModelNode& each) { return each.name == node; });
  place = standing->local.m_Translate;
  turn.FromRotation(standing->local.m_Rotate);
  for (const DemoNodeKeys& channel : model.channels) {
    if (channel.node != node) continue;
    // The last key at or before the tick wins, with no blending, which relies on keys in time
    // order: of keys at 0, 10 and 20, tick 15 takes the one at 10. Before the first key the
    // standing pose remains.
    for (const auto& key : channel.places) {
      if (key.first <= tick) place = key.second;
    }
    for (const auto& key : channel.turns) {
      if (key.first <= tick) turn = key.second;
    }
  }
}

// The pose turned by the degrees about its parent's x axis.
NiQuaternion TurnedAboutX(const NiQuaternion& pose, float degrees) {
  const float turn[4] = {1.0f, 0.0f, 0.0f, degrees};
  NiMatrix3 start;
  pose.ToRotation(start);
  NiQuaternion quaternion;
  // The turn stands on the left, so it acts after the pose, in the parent's axes; the other way
  // round it would turn about the bone's own x axis.
  quaternion.FromRotation(DemoTurn(turn) * start);
  return quaternion;
}

// A sequence from its line; false with the reason when its bone or frames
// are not the model's.
bool MakeModelSequence(const ModelSequenceLine& line, const ModelSource& source, const DemoImportedModel& model,
                       DemoSequence& sequence, std::string& why) {
  // Brings the id, name, file and looping from the line; the nodes and the length are filled in
  // below.
  sequence = line.sequence;
  if (line.kind == "frames") {
    // With the first tick at 1, "frames 0 30" covers the ticks 1 to 31, which is 1 s at 30 frames
    // a second.
    const float first = source.firstTick + static_cast<float>(line.frames[0]);
    const float last = source.firstTick + static_cast<float>(line.frames[1]);
    for (const DemoNodeKeys& channel : model.channels) {
      DemoNodeKeys keys{channel.node, KeysBetween(channel.places, first, last, source.framesPerSecond),
                        KeysBetween(channel.turns, first, last, source.framesPerSecond)};
      // A channel with no key in the range is left out, so the sequence does not drive that node.
      if (!keys.places.empty() || !keys.turns.empty()) sequence.nodes.push_back(std::move(keys));
    }
    // Taken from the frames asked for, not from the last key, which may come earlier.
    sequence.length = (last - first) / source.framesPerSecond;
    if (sequence.nodes.empty()) why = "the model has no keys in the frames of " + sequence.name;
    return !sequence.nodes.empty();
  }
  // Checked first because PoseAt uses the node it finds without a test of its own.
  const bool bone = std::any_of(model.nodes.begin(), model.nodes.end(),
                                [&line](const DemoModelNode& node) { return node.name == line.bone; });
  if (!bone) {
    why = "the bone " + line.bone + " of " + sequence.name + " is no node of the model";
    return false;
  }
  NiPoint3 place;
  NiQuaternion pose;
  PoseAt(model, line.bone, source.firstTick, place, pose);
  if (line.kind == "recoil") {
    const float seconds = line.values[1];
    // The place stays fixed while the turn goes out and back: over 0.4 s the bone is fully turned
    // at 0.2 s and in its first pose again at 0.4 s, so a looping recoil joins without a jump.
    sequence.nodes.push_back({line.bone,
                              {{0.0f, place}, {seconds, place}},
                              {{0.0f, pose}, {seconds / 2.0f, TurnedAboutX(pose, line.values[0])}, {seconds, pose}}});
    sequence.length = seconds;
    return true;
  }
  const float seconds = line.values[1];
  // The height replaces the bone's y in its parent's space; x and z stay.
  const NiPoint3 lying(place.x, line.values[2], place.z);
  sequence.nodes.push_back({line.bone, {{0.0f, place}, {seconds, lying}},
                            {{0.0f, pose}, {seconds, TurnedAboutX(pose, line.values[0])}}});
  sequence.length = seconds;
  // The sequence ends away from its first pose, so it never loops, whether or not the line says
  // "once".
  sequence.loops = false;
  return true;
}

bool SaveModelScene(NiNode* root, Bytes& scene) {
  // Comes before the stream takes the scene, so that what is saved is the partitioned skins.
  PartitionDemoSkins(root);
  NiNIFStream stream;
  stream.InsertObject(root);
  char* buffer = nullptr;
  uint32_t size = 0;
  if (!stream.Save(buffer, size)) return false;
  // The stream hands over a buffer from the engine's allocator: its bytes are copied out, and
  // NiMemFree, not delete, gives it back.
  scene.assign(buffer, buffer + size);
  NiMemFree(buffer);
  return true;
}

}  // namespace

bool BuildDemoModel(const std::string& file, const std::string& text, const std::string& packageFolder,
                    DemoModelFiles& files, DemoFaults& faults) {
  ModelSource source;
  if (!ReadModelSource(file, text, source, faults)) return false;
  std::string modelPath, texturePath, why;
  if (!FreeArtFile(file, 0, packageFolder, source.from, modelPath, faults) ||
      (!source.texture.empty() && !FreeArtFile(file, 0, packageFolder, source.texture, texturePath, faults))) {
    return false;
  }
  DemoImportedModel model;
  NiPointer<NiPixelData> texture;
  if (!ImportDemoModel(modelPath, model, why)) {
    faults.Add(file, 0, source.from + " " + why);
    return false;
  }
  if (!texturePath.empty() && (texture = ReadDemoPng(texturePath, source.tint, why)) == nullptr) {
    faults.Add(file, 0, source.texture + " " + why);
    return false;
  }
  source.look.place.m_Rotate = DemoTurn(source.turn);
  source.look.place.m_Translate = NiPoint3(0.0f, 0.0f, 0.0f);
  source.look.place.m_fScale = source.scale;
  NiPointer<NiNode> root;
  // The scene is saved only once it has been made. SaveModelScene gives no reason of its own, so
  // an empty why gets the general text.
  if (!MakeDemoModelScene(model, source.look, texture, root, why) || !SaveModelScene(root, files.scene)) {
    faults.Add(file, 0, why.empty() ? "the scene cannot be written" : why);
    return false;
  }
  files.animationName = source.animation;
  // A model without an animation is complete with its scene; ReadModelSource has made sure that no
  // sequences are left over.
  if (source.animation.empty()) return true;
  std::vector<DemoSequence> sequences;
  for (const ModelSequenceLine& line : source.sequences) {
    sequences.emplace_back();
    if (!MakeModelSequence(line, source, model, sequences.back(), why)) {
      faults.Add(file, 0, why);
      return false;
    }
  }
  // stem drops only the last extension: "a/b.nif.txt" gives "b.nif".
  const std::string sceneName = std::filesystem::path(file).stem().string();
  if (!WriteDemoAnimation(sceneName, source.look.root, sequences, files.animation, why)) {
    faults.Add(file, 0, why);
    return false;
  }
  return true;
}

}  // namespace demodata

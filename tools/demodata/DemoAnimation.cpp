/*
 * Turns a line-based animation description into one KFM file and one KF file per sequence, all
 * held in memory as bytes. The text is split into lines, ReadAnimationLines fills a model name, a
 * root name and a list of sequences, and each key line extends the sequence read last.
 * WriteDemoAnimation then works from those plain structs alone, so a caller that fills
 * DemoSequence values itself can use it without any text. Reading ends at the first fault, and
 * nothing is written until the whole description has passed.
 */
#include "tools/demodata/DemoAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/NiAnimationLibrary.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiKFMTool.h"
#include "engine/animation/NiPosKey.h"
#include "engine/animation/NiRotKey.h"
#include "engine/animation/NiTextKeyExtraData.h"
#include "engine/animation/NiTransformData.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMemory.h"
#include "engine/system/NiPointer.h"
#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoLinearKeys.h"
#include "tools/demodata/DemoScene.h"
#include "tools/demodata/DemoTempFile.h"
#include "tools/demodata/DemoText.h"

namespace demodata {

namespace {

// The largest signed 32-bit value. Ids are read as int64_t within this range, so the cast to
// uint32_t in WriteDemoAnimation loses nothing.
constexpr int64_t kLastSequenceID = 0x7FFFFFFF;

bool ReadSequenceLine(const DemoLine& line, const std::vector<DemoSequence>& sequences, DemoSequence& sequence,
                      std::string& why) {
  // The general message is set first so that the early returns below report it; only the duplicate
  // check replaces it.
  why = "a sequence is \"sequence ID NAME FILE\" and maybe \"once\": an id from 0 to 2147483647 and a file name "
        "ending in \".kf\"";
  const size_t words = line.words.size();
  if ((words != 4 && words != 5) || !ParseDemoInteger(line.words[1], 0, kLastSequenceID, sequence.id)) return false;
  if (words == 5 && line.words[4].text != "once") return false;
  sequence.loops = words != 5;
  sequence.name = line.words[2].text;
  sequence.file = line.words[3].text;
  // The size test refuses a bare ".kf". Separators are refused because the name is later joined to
  // the folder of the animation file, so "a/b.kf" fails and "b.kf" passes.
  if (!HasSuffix(sequence.file, ".kf") || sequence.file.size() <= 3 ||
      sequence.file.find_first_of("/\\") != std::string::npos) {
    return false;
  }
  // Only id and file are compared; two sequences may share a name.
  for (const DemoSequence& other : sequences) {
    if (other.id == sequence.id || other.file == sequence.file) {
      why = "a sequence's id and file are its own";
      return false;
    }
  }
  return true;
}

// A turn as the scene descriptions make one, about the axis made unit.
bool TurnOf(const float turn[4], NiQuaternion& rotation) {
  const float length = std::sqrt(turn[0] * turn[0] + turn[1] * turn[1] + turn[2] * turn[2]);
  // A zero axis has no direction and would divide by zero below. Written as a negation, the test
  // refuses a NaN length too.
  if (!(length > 0.0f)) return false;
  // Only the axis is scaled; the angle passes through in degrees. "0 0 2 90" has length 2 and
  // becomes 0 0 1 with 90.
  const float unit[4] = {turn[0] / length, turn[1] / length, turn[2] / length, turn[3]};
  rotation.FromRotation(DemoTurn(unit));
  return true;
}

// Keeps a channel's times strictly rising: after keys at 0 and 1, another at 1 is refused. Places
// and turns are separate lists, so a node may get its place and its turn for the same time on two
// lines.
template <class Value>
bool AddKey(std::vector<std::pair<float, Value>>& keys, float time, const Value& value) {
  if (!keys.empty() && keys.back().first >= time) return false;
  keys.emplace_back(time, value);
  return true;
}

bool ReadKeyLine(const DemoLine& line, DemoSequence& sequence, std::string& why) {
  why = "a key is \"key NODE TIME\" (seconds from 0), then \"at X Y Z\", \"turn X Y Z DEGREES\" or both";
  float time = 0.0f;
  // Four words leave room for at least one option word. The negated comparison refuses NaN as well
  // as negative times.
  if (line.words.size() < 4 || !ParseDemoFloat(line.words[2], time) || !(time >= 0.0f)) return false;
  bool hasPlace = false, hasTurn = false;
  float place[3] = {}, turn[4] = {};
  // ReadDemoFloats moves i along to the last number it takes, so ++i lands on the next option. In
  // "key chest 0 at 0 0 45" i goes from 3 to 6 and the loop ends at 7. A second "at" or "turn"
  // leaves read false and fails the line.
  for (size_t i = 3; i < line.words.size(); ++i) {
    const std::string& option = line.words[i].text;
    bool read = false;
    if (option == "at" && !hasPlace) {
      read = hasPlace = ReadDemoFloats(line, i, place, 3);
    } else if (option == "turn" && !hasTurn) {
      read = hasTurn = ReadDemoFloats(line, i, turn, 4);
    }
    if (!read) return false;
  }
  NiQuaternion rotation;
  if (hasTurn && !TurnOf(turn, rotation)) {
    why = "a key's turn needs an axis";
    return false;
  }
  const std::string& node = line.words[1].text;
  auto keys = std::find_if(sequence.nodes.begin(), sequence.nodes.end(),
                           [&node](const DemoNodeKeys& each) { return each.node == node; });
  // A node's first key appends its entry. The iterator that insert returns must be kept, since
  // growing the vector invalidates the old one.
  if (keys == sequence.nodes.end()) keys = sequence.nodes.insert(keys, DemoNodeKeys{node, {}, {}});
  if ((hasPlace && !AddKey(keys->places, time, NiPoint3(place[0], place[1], place[2]))) ||
      (hasTurn && !AddKey(keys->turns, time, rotation))) {
    why = "the keys of a node come in time order, one a time";
    return false;
  }
  // The length is the latest key of any node, whatever order the nodes come in: chest up to 2 and
  // then arm up to 1 still gives 2.
  sequence.length = std::max(sequence.length, time);
  return true;
}

NiPointer<NiControllerSequence> MakeSequence(const DemoSequence& source) {
  NiPointer<NiControllerSequence> sequence =
      new NiControllerSequence(NiFixedString(source.name.c_str()), static_cast<uint32_t>(source.nodes.size()), 0);
  for (const DemoNodeKeys& keys : source.nodes) {
    auto* data = new NiTransformData;
    // A channel without keys is left out of the transform data, so a node that only turns gets no
    // position keys.
    if (!keys.places.empty()) {
      data->ReplacePosKeys(DemoLinearKeys(NiAnimationKey::POSKEY, keys.places, &NiPosKey::m_Pos),
                           static_cast<uint32_t>(keys.places.size()), NiAnimationKey::LINKEY);
    }
    if (!keys.turns.empty()) {
      data->ReplaceRotKeys(DemoLinearKeys(NiAnimationKey::ROTKEY, keys.turns, &NiRotKey::m_kQuat),
                           static_cast<uint32_t>(keys.turns.size()), NiAnimationKey::LINKEY);
    }
    // The tag ties the interpolator to its target by node name and controller type, so the name
    // must match a node of the model for the keys to move it.
    NiControllerSequence::TargetTag tag;
    tag.m_kObjectName = NiFixedString(keys.node.c_str());
    tag.m_kControllerType = NiFixedString("NiTransformController");
    sequence->AddInterpolator(new NiTransformInterpolator(data), tag);
  }
  // The key range and the end text key take the same length, so they agree: with a last key at 2,
  // both run from 0 to 2.
  sequence->SetKeyRange(0.0f, source.length);
  sequence->SetCycleType(source.loops ? NiControllerSequence::LOOP : NiControllerSequence::CLAMP);
  auto* textKeys = new NiTextKeyExtraData;
  const NiTextKey ends[] = {{0.0f, NiAnimationStartKeyName()}, {source.length, NiAnimationEndKeyName()}};
  textKeys->AddKeys(ends, 2);
  sequence->SetTextKeys(textKeys);
  return sequence;
}

bool SaveSequence(NiControllerSequence* sequence, Bytes& bytes) {
  NiNIFStream stream;
  stream.InsertObject(sequence);
  char* buffer = nullptr;
  uint32_t size = 0;
  if (!stream.Save(buffer, size)) return false;
  bytes.assign(buffer, buffer + size);
  // The stream hands over a buffer from the engine's allocator, so it goes back through NiMemFree,
  // and only after its bytes are copied.
  NiMemFree(buffer);
  return true;
}

// The lines into the model, its root and the sequences; false at the first
// fault.
bool ReadAnimationLines(const std::string& file, const std::vector<DemoLine>& lines, std::string& model,
                        std::string& root, std::vector<DemoSequence>& sequences, DemoFaults& faults) {
  for (const DemoLine& line : lines) {
    const std::string& key = line.words[0].text;
    std::string why;
    bool read = false;
    if (key == "sequence") {
      DemoSequence sequence;
      read = ReadSequenceLine(line, sequences, sequence, why);
      if (read) sequences.push_back(sequence);
    } else if (key == "key") {
      why = "a key follows its sequence";
      // The emptiness test must come first, because back() on an empty vector is undefined.
      read = !sequences.empty() && ReadKeyLine(line, sequences.back(), why);
    } else {
      // An unknown word leaves value null and fails below. Testing that the target is still empty
      // is what limits "model" and "root" to one line each.
      std::string* value = key == "model" ? &model : key == "root" ? &root : nullptr;
      why = "a line is \"model FILE\", \"root NODE\" (each once), \"sequence\" or \"key\"";
      read = value != nullptr && line.words.size() == 2 && value->empty();
      if (read) *value = line.words[1].text;
    }
    if (!read) {
      faults.Add(file, line.number, why);
      return false;
    }
  }
  if (model.empty() || root.empty()) {
    faults.Add(file, 0, "an animation names its model and its root node");
    return false;
  }
  // A sequence with no keys, or with keys only at 0, has length 0, and its start and end text keys
  // would fall together.
  for (const DemoSequence& sequence : sequences) {
    if (sequence.length > 0.0f) continue;
    faults.Add(file, 0, "the sequence " + sequence.name + " needs keys after its start");
    return false;
  }
  return true;
}

}  // namespace

bool BuildDemoAnimation(const std::string& file, const std::string& text, DemoAnimationFiles& files,
                        DemoFaults& faults) {
  std::vector<DemoLine> lines;
  if (!SplitDemoSource(file, text, lines, faults)) return false;
  std::string model, root;
  std::vector<DemoSequence> sequences;
  if (!ReadAnimationLines(file, lines, model, root, sequences, faults)) return false;
  std::string why;
  if (!WriteDemoAnimation(model, root, sequences, files, why)) {
    faults.Add(file, 0, why);
    return false;
  }
  return true;
}

bool WriteDemoAnimation(const std::string& model, const std::string& root, const std::vector<DemoSequence>& sequences,
                        DemoAnimationFiles& files, std::string& why) {
  NiPointer<NiKFMTool> tool = new NiKFMTool;
  tool->SetModelPath(NiFixedString(model.c_str()));
  tool->SetModelRoot(NiFixedString(root.c_str()));
  // Cleared so that a reused struct keeps no earlier sequences. When the function returns false,
  // files may hold some of the sequences and must not be used.
  files.sequences.clear();
  for (const DemoSequence& sequence : sequences) {
    Bytes bytes;
    // The tool records the bare file name, which is why the KF files have to lie beside the
    // animation file. The temporary pointer from MakeSequence lives until the whole condition is
    // evaluated, so the sequence stays alive while it is saved.
    if (tool->AddSequence(static_cast<uint32_t>(sequence.id), NiFixedString(sequence.file.c_str()), 0) !=
            NiKFMTool::KFM_SUCCESS ||
        !SaveSequence(MakeSequence(sequence), bytes)) {
      why = "the sequence " + sequence.name + " could not be written";
      return false;
    }
    files.sequences.emplace_back(sequence.file, std::move(bytes));
  }
  const auto save = [&tool](const std::string& path) { return tool->SaveFile(path.c_str()) == NiKFMTool::KFM_SUCCESS; };
  // The tool saves to a path, not to memory, so its bytes are collected by way of a temporary
  // file.
  if (!SaveThroughTempFile(".kfm", save, files.animation)) {
    why = "the animation file could not be written";
    return false;
  }
  return true;
}

}  // namespace demodata

#pragma once
// Animation files from small text descriptions ("name.kfm.animation" makes
// "name.kfm"): the model file and the name of its root node, and the
// sequences, each a KF file of its own beside the animation file:
//
//   model fighter.nif
//   root fighter
//   sequence 1000001 idle fighter_idle.kf
//   key chest 0 at 0 0 45
//   key chest 1 at 0 0 43
//   key chest 2 at 0 0 45
//
// "sequence ID NAME FILE" starts a sequence (id 0 to 2147483647, each id
// and file once; the file a plain name ending in ".kf"); the "key NODE TIME"
// lines after it move a node of the model at a time in seconds, "at X Y Z"
// to a place and "turn X Y Z DEGREES" to a turn about the axis, each as the
// scene descriptions place and turn their objects. Between keys a node
// moves and turns evenly; a node keeps what no key of it gives (a place or
// a turn). A sequence loops from 0 to its last key, with the text keys
// "start" and "end" at both ends. The files are written by the engine's
// animation tool and scene-file stream in their binary forms.
#include <string>
#include <utility>
#include <vector>

#include "engine/system/NiPoint3.h"
#include "engine/system/NiQuaternion.h"
#include "tools/demodata/DemoOutputs.h"

namespace demodata {

class DemoFaults;

// The keys of one node in one sequence, each channel in time order.
struct DemoNodeKeys {
  std::string node;
  std::vector<std::pair<float, NiPoint3>> places;
  std::vector<std::pair<float, NiQuaternion>> turns;
};

struct DemoSequence {
  int64_t id = 0;
  std::string name;
  std::string file;
  std::vector<DemoNodeKeys> nodes;  // in the order of their first keys
  float length = 0.0f;
  bool loops = true;  // else it stops at its last key (a fall)
};

struct DemoAnimationFiles {
  Bytes animation;
  // KF file name, its bytes.
  std::vector<std::pair<std::string, Bytes>> sequences;
};

bool BuildDemoAnimation(const std::string& file, const std::string& text, DemoAnimationFiles& files,
                        DemoFaults& faults);

// The animation file of the model and its root node with the sequences'
// KF files; false with the reason when one cannot be written.
bool WriteDemoAnimation(const std::string& model, const std::string& root, const std::vector<DemoSequence>& sequences,
                        DemoAnimationFiles& files, std::string& why);

}  // namespace demodata

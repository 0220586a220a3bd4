#pragma once
// Builds the run folder's data from the demo sources. Each part of the demo
// folder has its place in the run folder:
//
//   Config.ini     -> Config.ini          message.ini -> bin/message.ini
//   Patch.ID.txt   -> Patch.ID (the patch text "N.N.N", scrambled)
//   tables/*.txt   -> Table/TB.BIN, Table/TB2.BIN
//   xml/           -> XML/      (every .xml must parse)
//   script/        -> script/   (every .lua must compile)
//   data/          -> Data/     bgm/ -> BGM/      server/ -> server/
//   sound/         -> Sound/
//
// Inside those folders "x.tex" makes the texture "x", "x.scene" the scene
// "x", "x.entities" the entity scene "x", "x.animation" the animation
// file "x" with the KF files of its sequences beside it and "x.model" the
// scene "x" converted from the package minetest-data (DemoModel.h),
// "x.sound" the RIFF WAV "x" decoded from its OGG files (DemoSound.h),
// "x.tone" the RIFF WAV "x" of its notes (DemoTone.h); any other file is
// copied. README.md and CMakeLists.txt are the folder's own; anything else
// at its top is a fault. No source may lie
// outside the demo folder (a link out of it is refused). Nothing is written
// unless every source passes; then every output goes in place through a
// temporary file and a rename, and the files of the managed folders that no
// source makes any more are removed. The engine must run (scenes).
#include <string>

namespace demodata {

class DemoFaults;
class DemoOutputs;

// Reads and checks every source into the outputs; false when there are
// faults.
bool ReadDemoSources(const std::string& demoFolder, DemoOutputs& outputs, DemoFaults& faults);

// Reads the sources and, when all pass, writes the run folder; false with
// faults otherwise.
bool BuildDemoData(const std::string& demoFolder, const std::string& runFolder, DemoFaults& faults);

}  // namespace demodata

#pragma once
// Models converted from the free art of the package minetest-data, read
// from where it is installed at build time ("name.nif.model" makes
// "name.nif", and the animation file it names with its KF files):
//
//   from games/minetest_game/mods/player_api/models/character.b3d
//   texture games/minetest_game/mods/player_api/models/character.png
//   tint 0.55 0.7 1
//   root fighter
//   skin fighter_skin
//   turn 0 1 1 180
//   scale 5.3
//   node char_root
//   node p_ef_star at 0 0 100
//   animation fighter.kfm
//   frames 30 1
//   sequence 1000001 idle fighter_idle.kf frames 0 79
//   sequence 1000004 hit fighter_hit.kf recoil Body -25 0.4
//   sequence 1000005 die fighter_die.kf fall Body -90 0.8 2.3
//
// "from" and "texture" name files below the package's folder; the texture
// (a PNG) is kept in the scene file, each texel's colour times the "tint"
// (default white). The scene's root is a node "root NAME" holding the
// file's nodes, the file's top node turned ("turn X Y Z DEGREES", as the
// scene descriptions turn) and scaled ("scale S") into the demo's frame:
// z up, the front toward -y. Its meshes are skinned shapes over the file's
// bones named "skin NAME" (a second one NAME_1...), lit and textured.
// "node NAME" adds an empty node below the root (where effects hang), at
// its origin or "at X Y Z" in the demo's frame.
// "frames FPS TICK" says the animation's frame rate and the tick of its
// frame 0; each "sequence ID NAME FILE" of the animation file is the
// file's keys from one frame to another ("frames A B", looping), a recoil
// of a bone ("recoil BONE DEGREES SECONDS": it turns by the degrees about
// its parent's x axis, as "turn" does, and back again, looping) or a fall
// ("fall BONE DEGREES SECONDS HEIGHT": it turns by the degrees about that
// axis and drops to the height, and stays there), both from the bone's
// pose at frame 0.
#include <string>

#include "tools/demodata/DemoAnimation.h"
#include "tools/demodata/DemoOutputs.h"

namespace demodata {

class DemoFaults;

struct DemoModelFiles {
  Bytes scene;
  std::string animationName;  // empty without "animation"
  DemoAnimationFiles animation;
};

// The package's files are read below packageFolder; a missing one is a
// fault that names the package.
bool BuildDemoModel(const std::string& file, const std::string& text, const std::string& packageFolder,
                    DemoModelFiles& files, DemoFaults& faults);

}  // namespace demodata

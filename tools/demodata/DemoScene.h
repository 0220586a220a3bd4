#pragma once
// Scenes from small text descriptions ("name.nif.scene" makes "name.nif"),
// one object a line, the first a node that is the scene's root:
//
//   node stage
//   quad floor parent stage size 600 400 color 0.35 0.3 0.25
//   ambient fill parent stage color 0.4 0.4 0.45
//   directional sun parent stage color 0.9 0.85 0.8 turn 0 1 0 60
//   node char_root_select_01 parent stage at -210 40 0
//
// Options after the name: "parent NAME" (every object but the root),
// "at X Y Z", "turn X Y Z DEGREES" (about the axis), "size W D" (quads: a
// floor in the x-y plane, facing +z), "color R G B" (0 to 1; quads and
// lights) and "textured" (quads: the colour on a 2 x 2 texture kept in the
// file, over a white material; models drawn in one batch keep their own),
// "texture FILE" (quads and skins: the texture file, as the program finds
// it from its folder, over a white material: a map's props, whose textures
// the map reloads from their files), "unlit" (with a texture: its colour
// whatever the lights), "glow" (quads: a soft pool of the colour's light,
// lit by itself, on a 16 x 16 texture fading from the middle, added to what
// lies below) or "shine" (quads and cards, untextured: the colour shines
// by itself whatever the lights; a card's alpha fades it). Lights light
// the whole scene. "camera NAME parent P at X Y Z look X Y Z" adds a node
// NAME holding a camera that looks from its place
// at the point (both in P's frame, z up); the camera is also one of the
// file's top-level objects, where a map's loader finds it. "bob H SECONDS"
// on a node raises it by H and lowers it again in the time, over and over.
// "physics NAME", after the root, adds a physics scene beside it, as a map
// needs, with static actors: "floor Z" a ground plane at that height facing
// up, "box W D H" a box whose top is the origin, "trigger W D H" a box
// standing on the origin, its destination the root, as trigger volumes are
// bound to the node of their trigger's name. "skin NAME parent P size W H
// bones B..." adds a skinned plate (DemoSkin.h) over the nodes B named
// before it, below P, the bones taking the rest of the line; "bands N" cuts
// it into N bands (1 to 64), "color" and "textured" colour it as a quad's.
// It stands on its parent's origin: no "at" or "turn".
// The scene is written through the engine's scene-file stream in its
// current version; the engine must run.
#include <string>

#include "engine/system/NiMatrix3.h"
#include "engine/system/NiPoint3.h"
#include "tools/demodata/DemoOutputs.h"

namespace demodata {

class DemoFaults;

bool BuildDemoScene(const std::string& file, const std::string& text, Bytes& scene, DemoFaults& faults);

// A camera's rotation from where it stands toward the point it looks at:
// its columns are the viewing direction, the up and the right vectors (z
// is up).
NiMatrix3 DemoCameraRotation(const NiPoint3& at, const NiPoint3& look);
// "turn X Y Z DEGREES": the rotation by the degrees about the axis.
NiMatrix3 DemoTurn(const float turn[4]);

}  // namespace demodata

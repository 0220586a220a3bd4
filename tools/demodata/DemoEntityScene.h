#pragma once
// Entity scenes (GSA) from small text descriptions ("name.gsa.entities"
// makes "name.gsa"), one entity a line, KIND NAME [options]:
//
//   model ground nif ground.nif physics
//   model tree_1 nif tree.nif type Object at 350 600 0
//   camera main_camera type MainCamera at 120 -520 420 look 120 80 0
//   ambient fill_light color 0.5 0.5 0.55 lights ground
//   directional sun color 0.9 0.85 0.75 turn 0 1 0 -55 lights ground
//   sound wind media "..\\Sound\\wind.wav" at 0 0 100 volume 0.5 range 800 attenuation 100
//   actor banner_1 kfm banner.kfm at 600 500 0
//
// Every entity may take "type TYPE" (the map loader's Type), "at X Y Z"
// and "turn X Y Z DEGREES" (about the axis). A model names its scene file
// with "nif PATH" and with "physics" loads the physics of that file into the
// map; a camera looks from its place at "look X Y Z"; an "ambient" or
// "directional" light has "color R G B" (0 to 1; a directional light
// shines along its turned x axis) and lights each entity "lights NAME"
// names; a sound plays "media PATH" at "volume V" within "range R", fully
// up to "attenuation A" (0 when not given); an
// actor is the animated actor of "kfm PATH". Paths are relative to the
// scene's folder. Every entity is an instance of one palette entity, as the
// maker's attributes are kept only for instances. The scene is written by
// the engine's entity-scene writer; the engine must run.
#include <string>

#include "tools/demodata/DemoOutputs.h"

namespace demodata {

class DemoFaults;

bool BuildDemoEntityScene(const std::string& file, const std::string& text, Bytes& scene, DemoFaults& faults);

}  // namespace demodata

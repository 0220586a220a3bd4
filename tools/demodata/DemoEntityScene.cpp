/*
 * Turns lines of the form KIND NAME [options] into an engine scene and returns the bytes of its
 * saved text form. The lines are first read into EntityLine values, and engine objects are made
 * only when every line has passed. Each entity then gets a transformation component followed by
 * one component for its kind. Lights are linked to their targets by name in a second pass, which
 * is why names must be unique and why an entity may stand after the light that names it.
 */
#include "tools/demodata/DemoEntityScene.h"

#include <map>
#include <vector>

#include "engine/entity/NiActorComponent.h"
#include "engine/entity/NiCameraComponent.h"
#include "engine/entity/NiEntityLibrary.h"
#include "engine/entity/NiEntityNames.h"
#include "engine/entity/NiEntityStreamingAscii.h"
#include "engine/entity/NiGeneralComponent.h"
#include "engine/entity/NiGeneralEntity.h"
#include "engine/entity/NiLightComponent.h"
#include "engine/entity/NiScene.h"
#include "engine/entity/NiSceneGraphComponent.h"
#include "engine/entity/NiTransformationComponent.h"
#include "engine/system/NiColor.h"
#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoScene.h"
#include "tools/demodata/DemoTempFile.h"
#include "tools/demodata/DemoText.h"

namespace demodata {

namespace {

// The options of one entity line, as read.
struct EntityLine {
  std::string kind;
  std::string name;
  std::string type;
  std::string path;  // nif, kfm or media
  NiPoint3 at;
  NiPoint3 look;
  // A turn of 0 degrees about the z axis, so an entity without "turn" stands unrotated. The axis
  // is not zero even by default.
  float turn[4] = {0.0f, 0.0f, 1.0f, 0.0f};
  NiColor color{1.0f, 1.0f, 1.0f};
  float volume = 1.0f;
  float range = 0.0f;
  float attenuation = 0.0f;
  // The order is kept: a name's place here becomes its index in the light's list of affected
  // entities.
  std::vector<std::string> lit;  // lights: the entities they light
  bool physics = false;
  // A flag of its own, because 0 0 0 is a valid point to look at and cannot stand for a missing
  // one.
  bool hasLook = false;
  // Kept because LinkLights reports unknown names after the source lines have been read.
  int line = 0;
};

// The option word of each kind that names its file.
const char* PathOption(const std::string& kind) {
  // Null means that the kind takes no file. Callers must test for that before comparing, since a
  // std::string cannot be compared with a null pointer.
  return kind == "model" ? "nif" : kind == "actor" ? "kfm" : kind == "sound" ? "media" : nullptr;
}

bool IsLightKind(const std::string& kind) { return kind == "ambient" || kind == "directional"; }

// On entry i is at the option word; on success it is left at the last word taken, and the caller's
// loop steps on from there. In "at 1 2 3" it moves three words, in "physics" none. An option that
// does not suit the kind falls through to the final false.
bool ReadEntityOption(const DemoLine& line, size_t& i, EntityLine& entity) {
  const std::string& option = line.words[i].text;
  const bool hasValue = i + 1 < line.words.size();
  float values[3] = {};
  if (option == "type" && hasValue && entity.type.empty()) {
    entity.type = line.words[++i].text;
  } else if (option == "at" && ReadDemoFloats(line, i, values, 3)) {
    entity.at = NiPoint3(values[0], values[1], values[2]);
  } else if (option == "turn" && entity.kind != "camera") {
    // A camera takes no turn, because MakeEntity works out its rotation from "at" and "look".
    return ReadDemoFloats(line, i, entity.turn, 4);
  } else if (PathOption(entity.kind) != nullptr && option == PathOption(entity.kind) && hasValue &&
             entity.path.empty()) {
    entity.path = line.words[++i].text;
  } else if (option == "physics" && entity.kind == "model" && !entity.physics) {
    entity.physics = true;
  } else if (option == "look" && entity.kind == "camera" && ReadDemoFloats(line, i, values, 3)) {
    entity.look = NiPoint3(values[0], values[1], values[2]);
    entity.hasLook = true;
  } else if (option == "color" && IsLightKind(entity.kind) && ReadDemoFloats(line, i, values, 3)) {
    entity.color = NiColor(values[0], values[1], values[2]);
  } else if (option == "lights" && IsLightKind(entity.kind) && hasValue) {
    // Each "lights" takes one name and may be repeated: "lights a lights b" gives a at index 0 and
    // b at 1.
    entity.lit.push_back(line.words[++i].text);
  } else if (option == "volume" && entity.kind == "sound") {
    return ReadDemoFloats(line, i, &entity.volume, 1);
  } else if (option == "range" && entity.kind == "sound") {
    return ReadDemoFloats(line, i, &entity.range, 1);
  } else if (option == "attenuation" && entity.kind == "sound") {
    return ReadDemoFloats(line, i, &entity.attenuation, 1);
  } else {
    return false;
  }
  return true;
}

bool ReadEntityLine(const DemoLine& line, EntityLine& entity, std::string& why) {
  if (line.words.size() < 2) {
    why = "an entity line is KIND NAME [options]";
    return false;
  }
  entity.kind = line.words[0].text;
  entity.name = line.words[1].text;
  entity.line = line.number;
  if (entity.kind != "model" && entity.kind != "camera" && !IsLightKind(entity.kind) && entity.kind != "sound" &&
      entity.kind != "actor") {
    why = "unknown entity kind " + entity.kind + " (model, camera, ambient, directional, sound, actor)";
    return false;
  }
  for (size_t i = 2; i < line.words.size(); ++i) {
    if (!ReadEntityOption(line, i, entity)) {
      why = "option " + line.words[i].text + " is unknown for a " + entity.kind + " or lacks its values";
      return false;
    }
  }
  // Required options are checked after the loop, since options may come in any order.
  if (PathOption(entity.kind) != nullptr && entity.path.empty()) {
    why = std::string("a ") + entity.kind + " needs \"" + PathOption(entity.kind) + " PATH\"";
    return false;
  }
  // A camera looking at its own position has no direction from which to make a rotation.
  if (entity.kind == "camera" && (!entity.hasLook || entity.look == entity.at)) {
    why = "a camera needs \"look X Y Z\" away from where it stands";
    return false;
  }
  return true;
}

// A component holding its own properties, as the maker adds them.
NiGeneralComponent* NamedComponent(const char* name) {
  auto* component = new NiGeneralComponent;
  component->SetName(name);
  return component;
}

void AddGeneralProperty(NiGeneralComponent& component, const char* name, const NiFixedString& type) {
  component.AddProperty(name, name, type, type, nullptr);
}

// The component that makes the entity what its kind says.
NiComponentInterface* KindComponent(const EntityLine& entity) {
  // ReadEntityLine lets only six kinds through, so whatever passes the four tests here is an
  // ambient or a directional light.
  if (entity.kind == "model") {
    auto* model = new NiSceneGraphComponent;
    model->SetString(NiSceneGraphComponent::NIF_FILE_PATH, entity.path.c_str(), 0);
    return model;
  }
  if (entity.kind == "actor") {
    auto* actor = new NiActorComponent;
    actor->SetString(NiActorComponent::KFM_FILE_PATH, entity.path.c_str(), 0);
    return actor;
  }
  if (entity.kind == "camera") return new NiCameraComponent;
  if (entity.kind == "sound") {
    NiGeneralComponent* sound = NamedComponent("Sound Object");
    // A general component is given its properties by name and type first; the values set below use
    // the same names, so both places must change together.
    AddGeneralProperty(*sound, "Media Path", NiEntityNames::STRING);
    AddGeneralProperty(*sound, "Volume", NiEntityNames::FLOAT);
    AddGeneralProperty(*sound, "Affect Range", NiEntityNames::FLOAT);
    AddGeneralProperty(*sound, "Affect Attenuation", NiEntityNames::FLOAT);
    sound->SetString("Media Path", entity.path.c_str(), 0);
    sound->SetFloat("Volume", entity.volume, 0);
    sound->SetFloat("Affect Range", entity.range, 0);
    sound->SetFloat("Affect Attenuation", entity.attenuation, 0);
    return sound;
  }
  // An ambient light lights with its colour everywhere, a directional one
  // only where it shines.
  auto* light = new NiLightComponent;
  const bool ambient = entity.kind == "ambient";
  light->SetString(NiLightComponent::LIGHT_TYPE,
                   ambient ? NiLightComponent::AMBIENT_TYPE : NiLightComponent::DIRECTIONAL_TYPE, 0);
  light->SetColor(NiLightComponent::DIFFUSE, entity.color, 0);
  light->SetColor(NiLightComponent::AMBIENT, ambient ? entity.color : NiColor(0.0f, 0.0f, 0.0f), 0);
  return light;
}

NiGeneralEntity* MakeEntity(const EntityLine& entity, NiEntityInterface* palette) {
  auto* made = new NiGeneralEntity(entity.name.c_str(), NiTemplateId(), 2);
  made->StoreMaster(palette);
  // Without a type, none: a new entity's default is "Object".
  made->SetObjectType(entity.type.c_str());
  made->SetUsePhysX(entity.physics);
  auto* transform = new NiTransformationComponent;
  transform->SetPoint3(NiTransformationComponent::TRANSLATION, entity.at, 0);
  transform->SetMatrix3(NiTransformationComponent::ROTATION,
                        entity.kind == "camera" ? DemoCameraRotation(entity.at, entity.look) : DemoTurn(entity.turn),
                        0);
  transform->SetFloat(NiTransformationComponent::SCALE, 1.0f, 0);
  // The order matters: the transformation comes first and the kind's component second, because
  // LinkLights fetches the light with GetComponentAt(1).
  made->AddComponent(transform, false);
  made->AddComponent(KindComponent(entity), false);
  return made;
}

// Each light's entities, which may stand before or after it.
bool LinkLights(const std::string& file, const std::vector<EntityLine>& entities,
                const std::map<std::string, NiGeneralEntity*>& byName, DemoFaults& faults) {
  // An unknown name does not end the pass, so all of them are reported at once. The gap it leaves
  // in the indices does not matter, because the scene is then not written.
  bool linked = true;
  for (const EntityLine& entity : entities) {
    for (size_t i = 0; i < entity.lit.size(); ++i) {
      const auto found = byName.find(entity.lit[i]);
      if (found == byName.end()) {
        faults.Add(file, entity.line, "the light " + entity.name + " lights " + entity.lit[i] + ", which is no entity");
        linked = false;
        continue;
      }
      NiComponentInterface* light = byName.at(entity.name)->GetComponentAt(1);
      light->SetEntityPointer(NiLightComponent::AFFECTED_ENTITIES, found->second, static_cast<uint32_t>(i));
    }
  }
  return linked;
}

}  // namespace

bool BuildDemoEntityScene(const std::string& file, const std::string& text, Bytes& scene, DemoFaults& faults) {
  std::vector<DemoLine> lines;
  if (!SplitDemoSource(file, text, lines, faults)) return false;
  std::vector<EntityLine> entities;
  // Turns false at any bad line while reading goes on, so that one run shows the faults of all
  // lines.
  bool whole = true;
  for (const DemoLine& line : lines) {
    EntityLine entity;
    std::string why;
    if (!ReadEntityLine(line, entity, why)) {
      faults.Add(file, line.number, why);
      whole = false;
      continue;
    }
    // A repeated name is still added to the list, but whole is now false and no entity gets built.
    // Past this point byName can therefore hold one entity per name.
    for (const EntityLine& before : entities) {
      if (before.name != entity.name) continue;
      faults.Add(file, line.number, "the name " + entity.name + " is used twice");
      whole = false;
    }
    entities.push_back(entity);
  }
  // The message is for a source without entity lines. If lines were there but failed, their own
  // faults have been added already.
  if (entities.empty() && whole) faults.Add(file, 0, "a scene needs at least one entity");
  if (!whole || entities.empty()) return false;

  // The smart pointers release the palette and the scene on every return below. The scene is
  // declared later and so is released before the palette its entities have as master.
  NiPointer<NiGeneralEntity> palette = new NiGeneralEntity("Demo Palette", NiTemplateId(), 0);
  NiPointer<NiScene> made = new NiScene("demo");
  std::map<std::string, NiGeneralEntity*> byName;
  for (const EntityLine& entity : entities) {
    NiGeneralEntity* placed = MakeEntity(entity, palette);
    made->AddEntity(placed);
    // The map holds bare pointers, which rely on the scene to keep the entities alive.
    byName[entity.name] = placed;
  }
  // Linking waits until all entities exist and must be done before the scene is saved, or the
  // lights would be written without their targets.
  if (!LinkLights(file, entities, byName, faults)) return false;
  NiEntityStreamingAscii writer;
  writer.AddScene(made);
  const auto save = [&writer](const std::string& path) { return writer.Save(path.c_str()); };
  // The writer saves to a path, so the bytes of the scene also come back by way of a temporary
  // file.
  if (!SaveThroughTempFile(".gsa", save, scene)) {
    faults.Add(file, 0, "the entity scene could not be written");
    return false;
  }
  return true;
}

}  // namespace demodata

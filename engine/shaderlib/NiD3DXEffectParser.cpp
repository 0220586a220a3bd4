/*
 * Translates the names an effect file uses for objects, their properties and predefined semantics
 * into type codes, mapping codes and uniform spellings. A property name goes through the object
 * mapping table to a mapping name, which ShaderConstantMappings turns into a code; the refining
 * step can switch such a name to its undimmed, model-space or spot form. The table must be created
 * before properties are looked up, otherwise none is found. Objects without an index of their own
 * are numbered by shared counters that run on until they are reset.
 */
#include "engine/shaderlib/NiD3DXEffectParser.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "engine/shaderlib/ShaderConstantMappings.h"
#include "engine/system/NiStricmp.h"

namespace {

struct ObjectTypeName {
  const char* name;
  uint32_t type;
  // Index of the type's counter, or -1 when its objects are not counted.
  int counter;
};

const ObjectTypeName kObjectTypes[] = {
    {"GeneralLight", 1, 0},       {"PointLight", 2, 1},        {"DirectionalLight", 3, 2},
    {"SpotLight", 4, 3},          {"EnvironmentMap", 5, -1},   {"ProjectedShadowMap", 6, 4},
    {"ProjectedLightMap", 7, 5},  {"FogMap", 8, -1},
};
// Shader maps use the last of the seven counters, after the six that the object types refer to.
constexpr int kShaderMapCounter = 6;
uint32_t g_auiCounters[7] = {};

struct ObjectProperty {
  const char* property;
  const char* mapping;
};

const ObjectProperty kObjectProperties[] = {
    {"Dimmer", "Dimmer"},
    {"Ambient", "Ambient"},
    {"Diffuse", "Diffuse"},
    {"Specular", "Specular"},
    {"Position", "WorldPosition"},
    {"Direction", "WorldDirection"},
    {"World", "WorldTransform"},
    {"Attenuation", "Attenuation"},
    {"SpotAttenuation", "SpotAttenuation"},
    {"Projection", "WorldProjectionMatrix"},
    {"ProjectionTranslation", "WorldProjectionTranslation"},
    {"ClippingPlane", "WorldClippingPlane"},
    {"TexCoordGen", "TexCoordGen"},
};

std::unique_ptr<std::vector<ObjectProperty>> g_pkObjectMappings;

bool EndsWith(const std::string& text, const char* suffix) {
  std::string tail(suffix);
  // The size test comes first because the subtraction would wrap for a text shorter than the
  // suffix.
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Searching backwards from position 0 can match only at the very start.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

// Names match in any case, and an unknown one gives 0 with the index untouched. Without a given
// index, the first PointLight gets 0 and the second 1, while a SpotLight counts separately. A
// given index does not advance the counter.
uint32_t NiD3DXEffectParser::GetObjectType(const std::string& name, uint32_t& index, bool indexGiven) {
  for (const ObjectTypeName& type : kObjectTypes) {
    if (NiStricmp(name.c_str(), type.name) != 0) continue;
    if (!indexGiven && type.counter >= 0) index = g_auiCounters[type.counter]++;
    return type.type;
  }
  return 0;
}

uint32_t NiD3DXEffectParser::NextShaderMapIndex() { return g_auiCounters[kShaderMapCounter]++; }

void NiD3DXEffectParser::ResetCounters() {
  for (uint32_t& counter : g_auiCounters) counter = 0;
}

void NiD3DXEffectParser::CreateObjectMappingTable() {
  g_pkObjectMappings = std::make_unique<std::vector<ObjectProperty>>(std::begin(kObjectProperties),
                                                                      std::end(kObjectProperties));
}

void NiD3DXEffectParser::DestroyObjectMappingTable() { g_pkObjectMappings.reset(); }

bool NiD3DXEffectParser::HasObjectMappingTable() { return g_pkObjectMappings != nullptr; }

std::string NiD3DXEffectParser::FindObjectMappingName(const std::string& property) {
  // An empty string means not found, whether the table or the entry is missing.
  if (!g_pkObjectMappings) return {};
  for (const ObjectProperty& entry : *g_pkObjectMappings) {
    if (NiStricmp(property.c_str(), entry.property) == 0) return entry.mapping;
  }
  return {};
}

bool NiD3DXEffectParser::FindObjectMapping(const std::string& property, uint32_t& mapping) {
  std::string name = FindObjectMappingName(property);
  return !name.empty() && ShaderConstantMappings::LookUpObjectMapping(name.c_str(), mapping);
}

// The rules are tried in order and the first match wins. Mapping names are compared with case, the
// annotation values without.
std::string NiD3DXEffectParser::RefineObjectMappingName(const std::string& mapping, const std::string& usage,
                                                        const std::string& space,
                                                        const std::string& attenuation) {
  if ((mapping == "Ambient" || mapping == "Diffuse" || mapping == "Specular") &&
      NiStricmp(usage.c_str(), "Undimmed") == 0) {
    return "Undimmed" + mapping;
  }
  if (StartsWith(mapping, "World") && mapping != "WorldProjectionTransform" &&
      NiStricmp(space.c_str(), "Model") == 0) {
    // Five is the length of "World": "WorldPosition" becomes "ModelPosition".
    return "Model" + mapping.substr(5);
  }
  if (mapping == "Attenuation" && NiStricmp(attenuation.c_str(), "Spot") == 0) return "SpotAttenuation";
  return mapping;
}

// Brings the spellings of inverse and transpose into one form, with the base name in lower case:
// "WorldIT", "WorldInverseTranspose" and "InvWorldTranspose" all give "InvworldTranspose".
std::string NiD3DXEffectParser::NormalizePredefinedSemantic(const std::string& semantic) {
  std::string rest;
  for (char c : semantic) rest += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  bool inverse = false;
  bool transpose = false;
  // The size tests here and below leave at least one character of the base name.
  if (rest.size() >= 3 && EndsWith(rest, "it")) {
    rest.resize(rest.size() - 2);
    inverse = transpose = true;
  } else {
    // The transpose ending is removed before the inverse is looked for, since it hides an inverse
    // ending: "worldinversetranspose" first has to become "worldinverse".
    if (rest.size() > 9 && EndsWith(rest, "transpose")) {
      rest.resize(rest.size() - 9);
      transpose = true;
    } else if (rest.size() > 5 && EndsWith(rest, "trans")) {
      rest.resize(rest.size() - 5);
      transpose = true;
    }
    // One inverse mark is removed at most, the prefix taking precedence over the endings.
    if (rest.size() >= 4 && StartsWith(rest, "inv")) {
      rest.erase(0, 3);
      inverse = true;
    } else if (rest.size() >= 8 && EndsWith(rest, "inverse")) {
      rest.resize(rest.size() - 7);
      inverse = true;
    } else if (rest.size() >= 2 && EndsWith(rest, "i")) {
      rest.resize(rest.size() - 1);
      inverse = true;
    }
  }
  char name[512];
  // A result longer than 511 characters is cut to fit the buffer.
  std::snprintf(name, sizeof(name), "%s%s%s", inverse ? "Inv" : "", rest.c_str(), transpose ? "Transpose" : "");
  return name;
}

#pragma once
// The renderer's shader constant-mapping names: which object mappings exist
// and suit which object types, and the predefined mappings with their data
// types. The effect library's start-up installs the engine's names; until
// something is installed no name is known and every type is 0.
#include <cstdint>

struct ShaderConstantMappings {
  bool (*lookUpObjectMapping)(const char* name, uint32_t& mapping) = nullptr;
  bool (*isObjectTypeValidForMapping)(uint32_t objectType, uint32_t mapping) = nullptr;
  uint32_t (*getPredefinedMappingType)(const char* name) = nullptr;
  bool (*lookUpPredefinedMapping)(const char* name, uint32_t& mapping) = nullptr;

  static void Install(const ShaderConstantMappings& mappings);
  // The engine's own constant-mapping names and numbers.
  static ShaderConstantMappings EngineMappings();

  static bool LookUpObjectMapping(const char* name, uint32_t& mapping);
  static bool IsObjectTypeValidForMapping(uint32_t objectType, uint32_t mapping);
  static uint32_t GetPredefinedMappingType(const char* name);
  static bool LookUpPredefinedMapping(const char* name, uint32_t& mapping);
};

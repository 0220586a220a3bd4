/*
 * Routes mapping queries through a table of function pointers that can be replaced at run time.
 * Install copies a table into g_kInstalled, and each static query forwards to its pointer there,
 * or answers false or 0 when the pointer is null.
 */
#include "engine/shaderlib/ShaderConstantMappings.h"

#include "engine/material/NiConstantMap.h"

namespace {
ShaderConstantMappings g_kInstalled;
}  // namespace

// Replaces the whole table; a pointer left null in the new one switches its query off.
void ShaderConstantMappings::Install(const ShaderConstantMappings& mappings) { g_kInstalled = mappings; }

ShaderConstantMappings ShaderConstantMappings::EngineMappings() {
  ShaderConstantMappings mappings;
  mappings.lookUpObjectMapping = &NiConstantMap::LookUpObjectMapping;
  // The engine's function takes the mapping first. Both arguments are plain numbers, so the
  // compiler would not notice a mix-up.
  mappings.isObjectTypeValidForMapping = [](uint32_t objectType, uint32_t mapping) {
    return NiConstantMap::IsObjectTypeValidForMapping(mapping, objectType);
  };
  mappings.getPredefinedMappingType = &NiConstantMap::GetPredefinedMappingTypeByName;
  // The engine also reports a register count, which this interface has no place for and drops.
  mappings.lookUpPredefinedMapping = [](const char* name, uint32_t& mapping) {
    uint32_t registers = 0;
    return NiConstantMap::LookUpPredefinedMapping(name, mapping, registers);
  };
  return mappings;
}

bool ShaderConstantMappings::LookUpObjectMapping(const char* name, uint32_t& mapping) {
  return g_kInstalled.lookUpObjectMapping && name && g_kInstalled.lookUpObjectMapping(name, mapping);
}

bool ShaderConstantMappings::IsObjectTypeValidForMapping(uint32_t objectType, uint32_t mapping) {
  return g_kInstalled.isObjectTypeValidForMapping && g_kInstalled.isObjectTypeValidForMapping(objectType, mapping);
}

uint32_t ShaderConstantMappings::GetPredefinedMappingType(const char* name) {
  return g_kInstalled.getPredefinedMappingType && name ? g_kInstalled.getPredefinedMappingType(name) : 0;
}

bool ShaderConstantMappings::LookUpPredefinedMapping(const char* name, uint32_t& mapping) {
  return g_kInstalled.lookUpPredefinedMapping && name && g_kInstalled.lookUpPredefinedMapping(name, mapping);
}

#pragma once
// The names of the constant mappings the renderer fills shader constants
// from: predefined mappings (transforms, material, time, texture sizes) and
// object mappings (values of one light or texture effect), with their data
// types. Also the base of the renderer's constant maps.
#include <cstddef>
#include <cstdint>

#include "engine/scene/NiRefObject.h"
#include "engine/system/NiFixedString.h"

class NiDynamicEffect;
class NiEffectState;

class NiConstantMap : public NiRefObject {
 public:
  // Answer of the base entry operations: the renderer's maps implement them.
  static constexpr uint32_t ENTRY_NOT_SUPPORTED = 48;
  static constexpr uint32_t PREDEFINED_COUNT = 137;
  static constexpr uint32_t OBJECT_MAPPING_COUNT = 25;
  // Room for a mapping name and its terminator.
  static constexpr size_t NAME_CAPACITY = 260;

  enum ObjectType : uint32_t {
    OT_GENERAL_LIGHT = 1,
    OT_POINT_LIGHT = 2,
    OT_DIRECTIONAL_LIGHT = 3,
    OT_SPOT_LIGHT = 4,
    OT_ENVIRONMENT_MAP = 5,
    OT_PROJECTED_SHADOW_MAP = 6,
    OT_PROJECTED_LIGHT_MAP = 7,
    OT_FOG_MAP = 8,
  };

  explicit NiConstantMap(uint32_t uiProgramType) : m_uiProgramType(uiProgramType) {}
  uint32_t GetProgramType() const { return m_uiProgramType; }

  virtual uint32_t AddEntry() { return ENTRY_NOT_SUPPORTED; }
  virtual uint32_t AddPredefinedEntry() { return ENTRY_NOT_SUPPORTED; }
  virtual uint32_t AddAttributeEntry() { return ENTRY_NOT_SUPPORTED; }
  virtual uint32_t AddConstantEntry() { return ENTRY_NOT_SUPPORTED; }
  virtual uint32_t AddGlobalEntry() { return ENTRY_NOT_SUPPORTED; }
  virtual uint32_t AddOperatorEntry() { return ENTRY_NOT_SUPPORTED; }
  virtual uint32_t AddObjectEntry() { return ENTRY_NOT_SUPPORTED; }

  // The name tables live between these two calls (engine start and end).
  static void CreatePredefinedMappings();
  static void DestroyPredefinedMappings();

  // Names are compared ignoring case. A register-count suffix ("_3") is read
  // first; the count is written whenever a suffix is read.
  static bool LookUpPredefinedMapping(const char* pcName, uint32_t& uiId, uint32_t& uiRegisterCount);
  static bool LookUpPredefinedMappingName(uint32_t uiId, NiFixedString& kName);
  // Attribute type code of the mapping's value (0 for none).
  static uint32_t GetPredefinedMappingType(uint32_t uiId, uint32_t uiRegisterCount);
  static uint32_t GetPredefinedMappingTypeByName(const char* pcName);
  // The name without its register-count suffix; false when the capacity is
  // below NAME_CAPACITY.
  static bool SplitMappingName(const char* pcName, char* pcBaseName, size_t stCapacity, uint32_t& uiRegisterCount);

  static bool LookUpObjectMapping(const char* pcName, uint32_t& uiId);
  static bool LookUpObjectMappingName(uint32_t uiId, NiFixedString& kName);
  static uint32_t GetObjectMappingType(uint32_t uiId, uint32_t& uiRegisterCount, uint32_t& uiFloatCount);
  static bool IsObjectTypeValidForMapping(uint32_t uiId, uint32_t uiObjectType);
  static const char* GetObjectTypeName(uint32_t uiObjectType);
  // The index-th enabled effect of the object type; null when there are fewer.
  static NiDynamicEffect* GetDynamicEffectForObject(const NiEffectState* pkState, uint32_t uiObjectType,
                                                    uint32_t uiIndex);

 private:
  uint32_t m_uiProgramType;
};

// Hands the name tables to the core library's start-up and shut-down while
// the program starts. Every source file that includes this header makes
// one; the first does it.
class NiConstantMapRegistration {
 public:
  NiConstantMapRegistration();

 private:
  static int ms_iConstructions;
};

static NiConstantMapRegistration s_kNiConstantMapRegistration;

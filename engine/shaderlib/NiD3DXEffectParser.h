#pragma once
// Reads what a compiled effect says about its parameters and techniques:
// the names of object properties and object types, the automatic object
// and shader-map indices of one effect file, and the spellings of
// predefined semantics.
#include <cstdint>
#include <string>

#include "platform/d3dx/D3DXEffectTypes.h"

class ID3DXBaseEffect;
struct NiD3DXEffectParameterDesc;
struct NiD3DXEffectTechniqueDesc;

class NiD3DXEffectParser {
 public:
  // The description of the parameter of that index in its kind's record,
  // or null for a parameter the engine does not bind.
  static NiD3DXEffectParameterDesc* ParseParameter(ID3DXBaseEffect* effect, uint32_t index);
  static NiD3DXEffectTechniqueDesc* ParseTechnique(ID3DXBaseEffect* effect, uint32_t index);
  static NiD3DXEffectTechniqueDesc* ParseTechniqueByHandle(ID3DXBaseEffect* effect, D3DXHANDLE technique);
  static bool GetEffectCounts(ID3DXBaseEffect* effect, uint32_t& parameters, uint32_t& techniques);
  static bool IsParameterUsedByTechnique(ID3DXBaseEffect* effect, const char* parameter, const char* technique);
  // The text of the first annotation of that name (any letter case), or
  // empty.
  static std::string FindAnnotationText(ID3DXBaseEffect* effect, D3DXHANDLE object, const char* name);

  // Object types by name ("PointLight" 2 ...); 0 for any other name. When
  // the index was not given and the type counts its objects, the index is
  // the type's counter, which then moves on.
  static uint32_t GetObjectType(const std::string& name, uint32_t& index, bool indexGiven);
  // The next automatic index of a shader-map texture.
  static uint32_t NextShaderMapIndex();
  // Every counter back to 0, before each effect file.
  static void ResetCounters();

  // The object properties an effect may name ("Position" ...), built at
  // library start-up and freed at shut-down.
  static void CreateObjectMappingTable();
  static void DestroyObjectMappingTable();
  static bool HasObjectMappingTable();
  // The name of the renderer's object mapping for a property (any letter
  // case); empty when unknown or before start-up.
  static std::string FindObjectMappingName(const std::string& property);
  // The mapping id of a property, through the renderer's mapping names.
  static bool FindObjectMapping(const std::string& property, uint32_t& mapping);
  // The form of a mapping name that an effect's "Usage", "Space" or
  // "Attenuation" annotation asks for ("Undimmed", "Model", "Spot").
  static std::string RefineObjectMappingName(const std::string& mapping, const std::string& usage,
                                             const std::string& space, const std::string& attenuation);

  // The predefined mapping name a semantic may stand for when it is not
  // one itself: inverse and transpose spelled as suffixes or an "inv"
  // prefix ("WorldViewProjIT" -> "InvWorldViewProjTranspose").
  static std::string NormalizePredefinedSemantic(const std::string& semantic);

 private:
  // The description of one parameter, before it is given its name.
  static NiD3DXEffectParameterDesc* DescribeParameter(ID3DXBaseEffect* effect, D3DXHANDLE handle,
                                                      const D3DXPARAMETER_DESC& parameter);
};

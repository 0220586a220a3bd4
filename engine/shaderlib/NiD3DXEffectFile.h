#pragma once
// One compiled effect file: its name, the effect the runtime made of it
// (linked when it was made on a device), and what was read from it once:
// its parameters, the attributes they offer and its techniques grouped into
// one set per shader name. Counted: the cache holds every file it made, and
// each library holds the files it offers.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/NiRefObject.h"
#include "engine/shaderlib/NiD3DXEffectAttributeList.h"
#include "engine/shaderlib/NiD3DXEffectParameter.h"
#include "engine/shaderlib/NiD3DXEffectTechniqueSet.h"
#include "engine/system/NiPointer.h"

class ID3DXBaseEffect;
class ID3DXEffect;
class IDirect3DDevice9;
class NiRenderer;

class NiD3DXEffectFile : public NiRefObject {
 public:
  using TechniqueSets = std::map<std::string, NiD3DXEffectTechniqueSetPtr>;

  explicit NiD3DXEffectFile(const std::string& name) : m_kName(name) {}
  // Releases the effect.
  ~NiD3DXEffectFile() override;
  NiD3DXEffectFile(const NiD3DXEffectFile&) = delete;
  NiD3DXEffectFile& operator=(const NiD3DXEffectFile&) = delete;

  const std::string& GetName() const { return m_kName; }
  void SetName(const std::string& name) { m_kName = name; }
  // An ID3DXEffect when compiled on a device, an effect compiler otherwise.
  ID3DXBaseEffect* GetEffect() const { return m_pkEffect; }
  // The effect that runs passes: null for a compiler or no effect.
  ID3DXEffect* GetD3DXEffect() const;
  bool IsLinked() const { return m_bLinked; }
  bool IsParsed() const { return m_bParsed; }

  // Takes the effect (its reference); false for the effect already held.
  // Without a device the file is parsed but not linked.
  bool SetEffect(ID3DXBaseEffect* effect, IDirect3DDevice9* device);
  // Reads the parameters and techniques once in the file's life; the
  // parameters no technique uses are dropped.
  bool Parse(IDirect3DDevice9* device);
  // Looks up every parameter's and technique's handle in a linked effect.
  bool LinkHandles();
  // The effect goes; techniques lose their handles and shaders their device
  // data, parameters their textures.
  void ReleaseEffect();
  // Compiles the file again on the renderer's device when it has no linked
  // effect.
  bool Recreate(NiRenderer* renderer);
  void OnLostDevice();
  void OnResetDevice();

  // By shader name (exact); null when absent.
  NiD3DXEffectTechniqueSet* GetTechniqueSet(const std::string& name) const;
  const TechniqueSets& GetTechniqueSets() const { return m_kTechniqueSets; }
  const std::vector<std::unique_ptr<NiD3DXEffectParameter>>& GetParameters() const { return m_kParameters; }
  const NiD3DXEffectAttributeList& GetAttributes() const { return m_kAttributes; }

 private:
  void AddTechnique(NiD3DXEffectTechnique* technique);

  std::string m_kName;
  ID3DXBaseEffect* m_pkEffect = nullptr;
  bool m_bLinked = false;
  bool m_bParsed = false;
  TechniqueSets m_kTechniqueSets;
  std::vector<std::unique_ptr<NiD3DXEffectParameter>> m_kParameters;
  NiD3DXEffectAttributeList m_kAttributes;
};

using NiD3DXEffectFilePtr = NiPointer<NiD3DXEffectFile>;

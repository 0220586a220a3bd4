#pragma once
// Gives every new particle of a mesh particle system its instance (from
// its generation's pool, else a clone of the generation's mesh), and each
// update places every instance at its particle and animates it with the
// particle's age as its time.
#include <cstdint>
#include <vector>

#include "engine/particles/NiPSysModifier.h"
#include "engine/system/NiPointer.h"

class NiAVObject;

class NiPSysMeshUpdateModifier : public NiPSysModifier {
  NiDeclareTypeRecord

      public : NiPSysMeshUpdateModifier()
      : NiPSysModifier(nullptr, ORDER_MESH_UPDATE) {}
  explicit NiPSysMeshUpdateModifier(const char* pcName) : NiPSysModifier(pcName, ORDER_MESH_UPDATE) {}
  ~NiPSysMeshUpdateModifier() override;

  // The instance is hidden until its particle becomes live.
  void Initialize(NiPSysData* pkData, uint16_t usIndex) override;
  void Update(float fTime, NiPSysData* pkData) override;

  // Mesh g serves particles of generation g; later generations use the
  // last mesh.
  uint32_t GetMeshCount() const { return static_cast<uint32_t>(m_kMeshes.size()); }
  NiAVObject* GetMeshAt(uint32_t uiIndex) const;
  void SetMeshAt(uint32_t uiIndex, NiAVObject* pkMesh);

  NiObject* CreateClone(NiCloneContext& kContext) override;
  // The order is 6500 whatever the file says.
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  // Old files get one pool per mesh; newer ones that ask for it have their
  // pools filled with clones.
  void PostLink(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  std::vector<NiPointer<NiAVObject>> m_kMeshes;
};

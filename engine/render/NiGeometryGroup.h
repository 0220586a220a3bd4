#pragma once
// Decides where the vertices of its member geometry live: for each stream of
// a member's buffer data it hands out a vertex region. The kinds are the
// block, private and ring groups. A group that goes (with its renderer's
// manager) leaves its members' buffer data without a group, which the next
// remove or add drops.
#include <atomic>
#include <cstdint>
#include <unordered_set>

#include "engine/scene/NiSkinPartition.h"

class IDirect3DDevice9;
class NiGeometryBufferData;
class NiGeometryData;
class NiScreenTexture;
class NiSkinInstance;

class NiGeometryGroup {
 public:
  NiGeometryGroup() = default;
  virtual ~NiGeometryGroup();
  NiGeometryGroup(const NiGeometryGroup&) = delete;
  NiGeometryGroup& operator=(const NiGeometryGroup&) = delete;

  // Releases every shared buffer the group holds.
  virtual void Purge() = 0;
  // Each add gives the object new buffer data in this group (nothing when it
  // has some already).
  virtual void AddScreenTexture(NiScreenTexture& kScreenTexture);
  virtual void AddGeometry(NiGeometryData& kData, NiSkinInstance* pkSkin, NiSkinPartition::Partition* pkPartition);
  // Each remove takes the object's buffer data out of its group (when it
  // still has one), destroys it and clears the object's pointer.
  static void RemoveScreenTexture(NiScreenTexture& kScreenTexture);
  static void RemovePartition(NiSkinPartition::Partition& kPartition);
  static void RemoveGeometry(NiGeometryData& kData);
  // The region of a stream of a member; false (no region) when no buffer
  // could be made.
  virtual bool CreateRegion(NiGeometryBufferData& kData, uint32_t uiStream) = 0;
  // Gives back the region of a stream and clears it in the buffer data.
  virtual void ReleaseRegion(NiGeometryBufferData& kData, uint32_t uiStream) = 0;
  virtual bool IsRingGroup() const { return false; }

  void Join(NiGeometryBufferData& kData);
  // Releases every stream's region and the index buffer.
  void Leave(NiGeometryBufferData& kData);
  uint32_t GetMemberCount() const { return m_uiMembers.load(); }
  bool IsEmpty() const { return GetMemberCount() == 0; }

  // Holds one reference.
  void SetDevice(IDirect3DDevice9* pkDevice);
  IDirect3DDevice9* GetDevice() const { return m_pkDevice; }

 protected:
  // Vertex flags of geometry data: normals, colours, tangents and the
  // texture sets the device can use.
  uint32_t VertexFlagsOf(const NiGeometryData& kData) const;
  // Every member leaves, its regions given back; each kind's destructor
  // calls it while the kind's own region handling still runs.
  void ReleaseMembers();

 private:
  static void Destroy(NiGeometryBufferData* pkData);

  std::atomic<uint32_t> m_uiMembers{0};
  std::unordered_set<NiGeometryBufferData*> m_kMembers;
  IDirect3DDevice9* m_pkDevice = nullptr;
};

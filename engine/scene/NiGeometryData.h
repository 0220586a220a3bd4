#pragma once
// The per-vertex arrays of a drawable shape (positions, normals with
// optional binormals and tangents, colours, texture coordinates), its model
// bound, and the flags that tell the renderer what changed and how the data
// may change. Geometry objects share it; the concrete kinds add how vertices
// form primitives.
//
// Arrays handed in are taken over: they come from new[] and are released
// with delete[], except those carved from a file's block group, which are
// given back to the group.
#include <cstdint>

#include "engine/scene/NiObject.h"
#include "engine/system/NiBound.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiPoint2.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"

class NiAdditionalGeometryData;

class NiGeometryData : public NiObject {
  NiDeclareTypeRecord

 public:
  // Dirty word, bits 0-11: what changed since the renderer last took the
  // data.
  static constexpr uint16_t VERTEX_MASK = 0x0001;
  static constexpr uint16_t NORMAL_MASK = 0x0002;
  static constexpr uint16_t COLOR_MASK = 0x0004;
  static constexpr uint16_t TEXTURE_MASK = 0x0008;
  static constexpr uint16_t DIRTY_MASK = 0x0FFF;
  // Dirty word, bits 12-15: how the data may change (the part that is saved).
  enum Consistency : uint16_t { MUTABLE = 0x0000, STATIC = 0x4000, VOLATILE = 0x8000 };
  static constexpr uint16_t CONSISTENCY_MASK = 0xF000;

  // Data flags: texture set count in bits 0-5, normal-binormal-tangent
  // method in bits 12-15 (0: normals only).
  static constexpr uint16_t TEXTURE_SET_MASK = 0x003F;
  static constexpr uint16_t MAX_TEXTURE_SETS = 63;
  static constexpr uint16_t NBT_METHOD_MASK = 0xF000;
  static constexpr uint32_t NBT_METHOD_SHIFT = 12;

  // Channels compared by BuildSortedIndex.
  static constexpr uint32_t SORT_POSITIONS = 0x1;
  static constexpr uint32_t SORT_NORMALS = 0x2;
  static constexpr uint32_t SORT_COLORS = 0x4;
  static constexpr uint32_t SORT_TEXTURES = 0x8;

  // Vertex semantics asked by the renderer's shader declarations.
  enum VertexSemantic : uint32_t {
    SEMANTIC_POSITION = 0,
    SEMANTIC_NORMAL = 3,
    SEMANTIC_COLOR = 4,
    SEMANTIC_TEXCOORD0 = 5,
    SEMANTIC_TEXCOORD7 = 12,
    SEMANTIC_TANGENT = 13,
    SEMANTIC_BINORMAL = 14
  };

  // The renderer's data for the object, owned by the renderer.
  class RendererData {
   public:
    virtual ~RendererData() = default;
    virtual bool ContainsVertexData(uint32_t uiSemantic) const = 0;
  };

  // Asks the current renderer to drop its data, then releases the arrays.
  ~NiGeometryData() override;

  uint16_t GetVertexCount() const { return m_usVertices; }
  // Sets the vertex count and the active vertex count.
  virtual void SetVertexCount(uint16_t usVertices);
  uint16_t GetActiveVertexCount() const { return m_usActiveVertices; }
  virtual void SetActiveVertexCount(uint16_t usActive) { m_usActiveVertices = usActive; }
  // Unique among the data objects ever made.
  uint32_t GetID() const { return m_uiID; }

  NiPoint3* GetVertices() const { return m_pkVertex; }
  NiPoint3* GetNormals() const { return m_pkNormal; }
  NiColorA* GetColors() const { return m_pkColor; }
  NiPoint2* GetTextures() const { return m_pkTexture; }
  // The start of a texture set; null past the set count.
  NiPoint2* GetTextureSet(uint16_t usSet) const;
  uint16_t GetTextureSets() const { return m_usDataFlags & TEXTURE_SET_MASK; }
  uint16_t GetNormalBinormalTangentMethod() const { return (m_usDataFlags & NBT_METHOD_MASK) >> NBT_METHOD_SHIFT; }
  // Replaces the normal array by one sized for the method, keeping the
  // normals.
  void SetNormalBinormalTangentMethod(uint16_t usMethod);
  uint16_t GetDataFlags() const { return m_usDataFlags; }

  const NiBound& GetBound() const { return m_kBound; }
  void SetBound(const NiBound& kBound) { m_kBound = kBound; }
  // The bound of the vertices (zero without any).
  void RecomputeBound();

  uint16_t GetDirtyFlags() const { return m_usDirtyFlags; }
  void MarkAsChanged(uint16_t usChanged) { m_usDirtyFlags |= usChanged & DIRTY_MASK; }
  void ClearChanges() { m_usDirtyFlags &= CONSISTENCY_MASK; }
  Consistency GetConsistency() const { return static_cast<Consistency>(m_usDirtyFlags & CONSISTENCY_MASK); }
  void SetConsistency(Consistency eConsistency);

  // Keep flags: the arrays kept once a renderer has its own copy.
  static constexpr uint8_t KEEP_POSITIONS = 0x01;
  static constexpr uint8_t KEEP_NORMALS = 0x02;
  static constexpr uint8_t KEEP_COLORS = 0x04;
  static constexpr uint8_t KEEP_TEXTURES = 0x08;
  static constexpr uint8_t KEEP_INDICES = 0x10;
  static constexpr uint8_t KEEP_BONE_DATA = 0x20;
  uint8_t GetKeepFlags() const { return m_ucKeepFlags; }
  void SetKeepFlags(uint8_t ucFlags) { m_ucKeepFlags = ucFlags; }
  // Releases the vertex arrays the keep flags do not keep; kinds with
  // indices release those too unless KEEP_INDICES.
  virtual void ReleaseUnkeptArrays();
  uint8_t GetCompressFlags() const { return m_ucCompressFlags; }
  void SetCompressFlags(uint8_t ucFlags) { m_ucCompressFlags = ucFlags; }

  NiAdditionalGeometryData* GetAdditionalGeometryData() const { return m_spAdditionalGeomData; }
  void SetAdditionalGeometryData(NiAdditionalGeometryData* pkData);
  RendererData* GetRendererData() const { return m_pkRendererData; }
  void SetRendererData(RendererData* pkData) { m_pkRendererData = pkData; }

  // Takes the arrays (keeping those it already holds).
  void SetData(uint16_t usVertices, NiPoint3* pkVertex, NiPoint3* pkNormal, NiColorA* pkColor, NiPoint2* pkTexture,
               uint16_t usTextureSets, uint16_t usNBTMethod);
  // Releases every array that the new ones replace, then takes them.
  void Replace(uint16_t usVertices, NiPoint3* pkVertex, NiPoint3* pkNormal, NiColorA* pkColor, NiPoint2* pkTexture,
               uint16_t usTextureSets, uint16_t usNBTMethod);
  // Make a missing array; when asked, clear it (colours to opaque black).
  void CreateVertices(bool bInitialize);
  void CreateNormals(bool bInitialize);
  void CreateColors(bool bInitialize);
  void CreateTextures(bool bInitialize, uint16_t usSets);
  // Adds a set of vertex-count points behind the others; false when 63 sets
  // are there already.
  bool AppendTextureSet(const NiPoint2* pkSet);

  // Whether the data hold the arrays a shader input needs.
  virtual bool ContainsVertexData(uint32_t uiSemantic) const;
  // Normals from the primitives of the concrete kind.
  virtual void CalculateNormals() = 0;

  // The vertex order sorted by the asked channels, and for each vertex its
  // place in that order (both new[] arrays of vertex-count entries).
  void BuildSortedIndex(uint32_t uiChannels, uint16_t*& pusSorted, uint16_t*& pusPosition) const;
  // Three-way order of two vertices over the asked channels, as the sorted
  // index uses it.
  int CompareVertices(uint16_t usA, uint16_t usB, uint32_t uiChannels) const;

  uint32_t GetBlockAllocationSize() const override;
  NiBlockGroup* GetGroup() const override { return m_pkGroup; }
  void SetGroup(NiBlockGroup* pkGroup) override { m_pkGroup = pkGroup; }

  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  NiGeometryData();
  NiGeometryData(uint16_t usVertices, NiPoint3* pkVertex, NiPoint3* pkNormal, NiColorA* pkColor, NiPoint2* pkTexture,
                 uint16_t usTextureSets, uint16_t usNBTMethod);

  // Entries of the normal array: 1 or 3 per vertex.
  uint32_t GetNormalCount() const;
  // Sets the vertex count alone, the active count staying.
  void StoreVertexCount(uint16_t usVertices) { m_usVertices = usVertices; }

  // Which arrays came from the block group; derived kinds mark theirs with
  // the bits from GROUP_DERIVED on.
  static constexpr uint8_t GROUP_VERTICES = 0x1;
  static constexpr uint8_t GROUP_NORMALS = 0x2;
  static constexpr uint8_t GROUP_COLORS = 0x4;
  static constexpr uint8_t GROUP_TEXTURES = 0x8;
  static constexpr uint8_t GROUP_DERIVED = 0x10;

  // Reads uiCount 16-bit values into a new array, carved from the object's
  // group while loading when it has one; false (the load failed) when the
  // file is short. Nothing is made for a count of 0.
  bool LoadShortArray(NiNIFStream& kStream, uint16_t*& pusArray, uint32_t uiCount, uint8_t ucArray);
  // Frees the array, or gives it back to the group it came from.
  void ReleaseShortArray(uint16_t*& pusArray, uint8_t ucArray);

 private:
  template <class T>
  void ReleaseArray(T*& pArray, uint8_t ucArray);
  template <class T>
  bool LoadArray(NiNIFStream& kStream, T*& pArray, uint32_t uiElements, uint8_t ucArray);

  void SetFlagsFor(uint16_t usTextureSets, uint16_t usNBTMethod);
  void ReleaseVertices();
  void ReleaseNormals();
  void ReleaseColors();
  void ReleaseTextures();
  void ReleaseVertexArrays();
  // Gives back one array to the group; forgets the group with its last one.
  void ReleaseToGroup(uint8_t ucArray);

  NiBlockGroup* m_pkGroup = nullptr;
  uint8_t m_ucGroupArrays = 0;
  uint16_t m_usVertices = 0;
  uint32_t m_uiID;
  NiBound m_kBound;
  NiPoint3* m_pkVertex = nullptr;
  NiPoint3* m_pkNormal = nullptr;
  NiColorA* m_pkColor = nullptr;
  NiPoint2* m_pkTexture = nullptr;
  uint16_t m_usActiveVertices = 0;
  uint16_t m_usDataFlags = 0;
  uint16_t m_usDirtyFlags = 0;
  uint8_t m_ucKeepFlags = 0;
  uint8_t m_ucCompressFlags = 0;
  NiPointer<NiAdditionalGeometryData> m_spAdditionalGeomData;
  RendererData* m_pkRendererData = nullptr;
};

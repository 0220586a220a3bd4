#pragma once
// Which textures a surface uses and how: eight fixed map slots (base, dark,
// detail, gloss, glow, bump, normal, parallax), any number of decal maps
// after them and a separate list of shader maps addressed by number. The
// property owns its maps.
#include <cstdint>

#include "engine/scene/NiProperty.h"
#include "engine/scene/NiTexture.h"
#include "engine/scene/NiTextureTransform.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiFlagBits.h"
#include "engine/system/NiMemObject.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiTArray.h"

class NiPixelData;

class NiTexturingProperty : public NiProperty {
  NiDeclareTypeRecord

 public:
  enum ApplyMode : uint16_t { APPLY_REPLACE, APPLY_DECAL, APPLY_MODULATE };
  enum ClampMode : uint16_t { CLAMP_S_CLAMP_T, CLAMP_S_WRAP_T, WRAP_S_CLAMP_T, WRAP_S_WRAP_T };
  enum FilterMode : uint16_t {
    FILTER_NEAREST,
    FILTER_BILERP,
    FILTER_TRILERP,
    FILTER_NEAREST_MIPNEAREST,
    FILTER_NEAREST_MIPLERP,
    FILTER_BILERP_MIPNEAREST
  };
  enum MapClassID : uint32_t { MAP_CLASS_BASE, MAP_CLASS_BUMP, MAP_CLASS_PARALLAX, MAP_CLASS_SHADER };
  // Map slots; the slot names add "Shader" as index 9.
  enum MapIndex : uint32_t {
    BASE_INDEX,
    DARK_INDEX,
    DETAIL_INDEX,
    GLOSS_INDEX,
    GLOW_INDEX,
    BUMP_INDEX,
    NORMAL_INDEX,
    PARALLAX_INDEX,
    DECAL_BASE,
    SHADER_BASE,
    MAP_NAME_COUNT
  };

  class Map : public NiMemObject {
   public:
    // Wrapping, bilinear, coordinate set 0, no texture.
    Map();
    // Takes over the transform.
    Map(NiTexture* pkTexture, uint32_t uiTextureIndex, ClampMode eClamp = WRAP_S_WRAP_T,
        FilterMode eFilter = FILTER_BILERP, NiTextureTransform* pkTransform = nullptr);
    Map(const Map& kOther);
    Map& operator=(const Map&) = delete;
    virtual ~Map();

    virtual void LoadFromStream(NiNIFStream& kStream);
    virtual void SaveToStream(NiNIFStream& kStream) const;
    virtual MapClassID GetMapKind() const { return MAP_CLASS_BASE; }
    // A copy of the same kind.
    virtual Map* Clone() const { return new Map(*this); }
    // Same kind, texture, flags, transform and the kind's own values; the
    // enabled flag is not compared.
    virtual bool IsEqual(const Map& kOther) const;
    // The kind's own lines, then texture, clamp, filter and coordinate set.
    virtual void AddDebugStrings(NiDebugStringArray& kLines) const;

    NiTexture* GetTexture() const { return m_spTexture; }
    void SetTexture(NiTexture* pkTexture) { m_spTexture = pkTexture; }
    ClampMode GetClampMode() const {
      return static_cast<ClampMode>(NiGetFlagField(m_usFlags, CLAMP_MASK, CLAMP_SHIFT));
    }
    void SetClampMode(ClampMode eMode) { NiSetFlagField(m_usFlags, CLAMP_MASK, CLAMP_SHIFT, eMode); }
    FilterMode GetFilterMode() const {
      return static_cast<FilterMode>(NiGetFlagField(m_usFlags, FILTER_MASK, FILTER_SHIFT));
    }
    void SetFilterMode(FilterMode eMode) { NiSetFlagField(m_usFlags, FILTER_MASK, FILTER_SHIFT, eMode); }
    uint32_t GetTextureIndex() const { return m_usFlags & TEXCOORD_MASK; }
    void SetTextureIndex(uint32_t uiIndex) { NiSetFlagField(m_usFlags, TEXCOORD_MASK, 0, uiIndex); }
    uint16_t GetFlags() const { return m_usFlags; }
    // The map owns its transform; setting another deletes the old one.
    NiTextureTransform* GetTextureTransform() const { return m_pkTextureTransform; }
    void SetTextureTransform(NiTextureTransform* pkTransform);
    bool GetEnabled() const { return m_bEnabled; }
    void SetEnabled(bool bEnabled) { m_bEnabled = bEnabled; }

   private:
    static constexpr uint16_t TEXCOORD_MASK = 0x00FF;
    static constexpr uint16_t FILTER_MASK = 0x0F00;
    static constexpr uint16_t FILTER_SHIFT = 8;
    static constexpr uint16_t CLAMP_MASK = 0x3000;
    static constexpr uint16_t CLAMP_SHIFT = 12;

    uint16_t m_usFlags;
    NiPointer<NiTexture> m_spTexture;
    NiTextureTransform* m_pkTextureTransform = nullptr;
    bool m_bEnabled = true;
  };

  class BumpMap : public Map {
   public:
    using Map::Map;

    void LoadFromStream(NiNIFStream& kStream) override;
    void SaveToStream(NiNIFStream& kStream) const override;
    MapClassID GetMapKind() const override { return MAP_CLASS_BUMP; }
    Map* Clone() const override { return new BumpMap(*this); }
    bool IsEqual(const Map& kOther) const override;
    void AddDebugStrings(NiDebugStringArray& kLines) const override;

    float m_fLumaScale = 1.0f;
    float m_fLumaOffset = 0.0f;
    float m_fBumpMat00 = 0.5f;
    float m_fBumpMat01 = 0.0f;
    float m_fBumpMat10 = 0.0f;
    float m_fBumpMat11 = 0.5f;
  };

  class ParallaxMap : public Map {
   public:
    using Map::Map;

    void LoadFromStream(NiNIFStream& kStream) override;
    void SaveToStream(NiNIFStream& kStream) const override;
    MapClassID GetMapKind() const override { return MAP_CLASS_PARALLAX; }
    Map* Clone() const override { return new ParallaxMap(*this); }
    bool IsEqual(const Map& kOther) const override;
    void AddDebugStrings(NiDebugStringArray& kLines) const override;

    float m_fParallaxOffset = 0.5f;
  };

  // A map a shader asks for by its number.
  class ShaderMap : public Map {
   public:
    ShaderMap() = default;
    ShaderMap(NiTexture* pkTexture, uint32_t uiTextureIndex, ClampMode eClamp, FilterMode eFilter, uint32_t uiID,
              NiTextureTransform* pkTransform = nullptr)
        : Map(pkTexture, uiTextureIndex, eClamp, eFilter, pkTransform), m_uiID(uiID) {}

    void LoadFromStream(NiNIFStream& kStream) override;
    void SaveToStream(NiNIFStream& kStream) const override;
    MapClassID GetMapKind() const override { return MAP_CLASS_SHADER; }
    Map* Clone() const override { return new ShaderMap(*this); }
    bool IsEqual(const Map& kOther) const override;
    void AddDebugStrings(NiDebugStringArray& kLines) const override;

    uint32_t m_uiID = 0;
  };

  using NiMapArray = NiTPrimitiveArray<Map*>;
  using NiShaderMapArray = NiTPrimitiveArray<ShaderMap*>;

  // Nine empty slots, multi-texture off, APPLY_MODULATE.
  NiTexturingProperty();
  // A base map with a source texture of the image or the file, in the
  // default format preferences.
  explicit NiTexturingProperty(NiPixelData* pkPixelData);
  explicit NiTexturingProperty(const char* pcFilename);
  ~NiTexturingProperty() override;

  ApplyMode GetApplyMode() const { return static_cast<ApplyMode>(NiGetFlagField(m_usFlags, APPLY_MASK, APPLY_SHIFT)); }
  void SetApplyMode(ApplyMode eMode);
  // A map in a slot above the base one.
  bool IsMultiTexture() const { return (m_usFlags & MULTITEXTURE_MASK) != 0; }
  uint32_t GetDecalMapCount() const { return NiGetFlagField(m_usFlags, DECAL_COUNT_MASK, DECAL_COUNT_SHIFT); }
  uint16_t GetFlags() const { return m_usFlags; }

  const NiMapArray& GetMaps() const { return m_kMaps; }
  // The map in a slot; null for an empty slot or past the array.
  Map* GetMapAt(uint32_t uiIndex) const;
  Map* GetBaseMap() const { return GetMapAt(BASE_INDEX); }
  // Stores the map; what the slot held is not deleted.
  void SetMapAt(uint32_t uiIndex, Map* pkMap);
  // Decal n sits in slot 8 + n; the map it replaces is deleted.
  void SetDecalAt(uint32_t uiDecal, Map* pkMap);
  const NiShaderMapArray* GetShaderMaps() const { return m_pkShaderMaps; }
  ShaderMap* GetShaderMapAt(uint32_t uiIndex) const;
  // The shader map it replaces is deleted.
  void SetShaderMapAt(uint32_t uiIndex, ShaderMap* pkMap);

  // These make a default base map first when there is none.
  void SetBaseTexture(NiTexture* pkTexture);
  // Null without a base map.
  NiTexture* GetBaseTexture() const {
    Map* pkBase = GetBaseMap();
    return pkBase ? pkBase->GetTexture() : nullptr;
  }
  void SetBaseClampMode(ClampMode eMode);
  void SetBaseFilterMode(FilterMode eMode);
  // The player's world-quality switch as last applied to the property.
  void SetWorldQuality(uint8_t bySwitch) { m_byWorldQuality = bySwitch; }
  uint8_t GetWorldQuality() const { return m_byWorldQuality; }

  // The slot of "Base" ... "Decal" or "Shader" (9): the same shared string
  // or the same text ignoring case.
  static bool FindMapSlot(const NiFixedString& kName, uint32_t& uiIndex);
  static const NiFixedString& GetMapSlotName(uint32_t uiIndex);
  // Run by the core library's start-up and shut-down.
  static void InitMapSlotNames();
  static void ReleaseMapSlotNames();
  // The names of the clamp and filter modes; null for a value without one.
  static const char* GetClampModeName(uint32_t uiMode);
  static const char* GetFilterModeName(uint32_t uiMode);

  uint32_t GetPropertyType() const override { return TEXTURING; }
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  static constexpr uint16_t MULTITEXTURE_MASK = 0x0001;
  static constexpr uint16_t APPLY_MASK = 0x000E;
  static constexpr uint16_t APPLY_SHIFT = 1;
  static constexpr uint16_t DECAL_COUNT_MASK = 0x0FF0;
  static constexpr uint16_t DECAL_COUNT_SHIFT = 4;
  static constexpr uint32_t INITIAL_MAP_SLOTS = 9;

  // Multi-texture is on when the map just stored is present or any slot
  // from 1 on holds a map.
  void UpdateMultiTexture(const Map* pkStored);
  void SetDecalCount(uint32_t uiCount);
  void DeleteMaps();
  // Grows the array when needed and stores the map.
  void StoreMap(uint32_t uiIndex, Map* pkMap);
  Map* LoadMap(NiNIFStream& kStream, uint32_t uiFileIndex);
  void LoadShaderMaps(NiNIFStream& kStream);
  // Old files kept their decals from slot 6 on.
  void MoveOldDecals();
  void LinkShaderMaps(NiNIFStream& kStream);

  static NiFixedString ms_akMapSlotNames[MAP_NAME_COUNT];

  uint16_t m_usFlags = 0;
  NiMapArray m_kMaps;
  uint8_t m_byWorldQuality = 0;
  NiShaderMapArray* m_pkShaderMaps = nullptr;
};

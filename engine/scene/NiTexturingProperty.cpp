/*
 * Keeps a property's texture maps in numbered slots, with decals following the fixed slots in the
 * same array and shader maps in a second array made on demand. The property owns its maps and each
 * map owns its texture transform, while textures are held by reference. The flag word repeats
 * facts about the slots, the decal count and the multitexture bit, so code that changes slots has
 * to keep it in step. Loading builds the maps first; the link step then hands out the textures and
 * moves the decals of old files to their present slots. Saving uses a single layout, whatever
 * version was loaded.
 */
#include "engine/scene/NiTexturingProperty.h"

#include <cstdio>
#include <iterator>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiFileVersions.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiStricmp.h"

NiImplementTypeRecord(NiTexturingProperty, NiProperty);

namespace {

constexpr uint32_t V3_3_0_13 = 0x0303000D;
constexpr uint32_t V4_1_0_0 = 0x04010000;
constexpr uint32_t V5_0_0_17 = 0x05000011;
constexpr uint32_t V10_0_1_10 = 0x0A00010A;
constexpr uint32_t V20_1_0_2 = 0x14010002;

// The digit 3 is the clamp mode and the digit 1 the filter mode, both being indexes into the name
// tables below.
constexpr uint16_t DEFAULT_MAP_FLAGS = 0x3100;  // WRAP_S_WRAP_T, FILTER_BILERP, set 0

const char* const g_apcClampNames[] = {"CLAMP_S_CLAMP_T", "CLAMP_S_WRAP_T", "WRAP_S_CLAMP_T", "WRAP_S_WRAP_T"};
const char* const g_apcFilterNames[] = {"FILTER_NEAREST",         "FILTER_BILERP",
                                        "FILTER_TRILERP",         "FILTER_NEAREST_MIPNEAREST",
                                        "FILTER_NEAREST_MIPLERP", "FILTER_BILERP_MIPNEAREST"};
// One label for each fixed slot, in slot order. AddDebugStrings indexes this table directly for
// slots below DECAL_BASE, so a new fixed slot needs a label here.
const char* const g_apcSlotLabels[] = {"MultiTexture Base Map",   "MultiTexture Dark Map",  "MultiTexture Detail Map",
                                       "MultiTexture Gloss Map",  "MultiTexture Glow Map",  "MultiTexture Bump Map",
                                       "MultiTexture Normal Map", "MultiTexture Parallax Map"};
// The order matches the slot numbers up to the first decal. InitMapSlotNames and FindMapSlot read
// MAP_NAME_COUNT entries, so the table and that constant have to change together.
const char* const g_apcSlotNames[] = {"Base", "Dark",     "Detail", "Gloss", "Glow",
                                      "Bump", "Normal", "Parallax", "Decal", "Shader"};

// Maps older than the flag word carry their fields as 32-bit values.
uint32_t ReadU32(NiNIFStream& kStream) {
  uint32_t uiValue = 0;
  kStream.ReadValue(uiValue);
  return uiValue;
}

// A map count of at most uiMost; every map takes at least its has-map flag.
// A count past either limit fails the load and reads as none.
uint32_t ReadMapCount(NiNIFStream& kStream, uint32_t uiMost) {
  uint32_t uiCount = ReadU32(kStream);
  if (!kStream.CheckArraySize(uiCount, 1)) return 0;
  if (uiCount <= uiMost) return uiCount;
  kStream.SetDamaged("Texturing property with more maps than it can hold.");
  return 0;
}

void SkipU16(NiNIFStream& kStream, uint32_t uiCount) {
  for (uint32_t i = 0; i < uiCount; ++i) {
    uint16_t usIgnored = 0;
    kStream.ReadValue(usIgnored);
  }
}

bool ReadHasMap(NiNIFStream& kStream) {
  if (kStream.GetFileVersion() >= V4_1_0_0) {
    bool bHasMap = false;
    kStream.ReadBool(bHasMap);
    return bHasMap;
  }
  return ReadU32(kStream) != 0;
}

// Gives a map the size of the array it is stored in: a store past the used
// size raises it, an empty store at the last index keeps it.
template <class T>
void SetUsedSize(NiTPrimitiveArray<T*>& kArray, uint32_t uiSize) {
  // A size of zero never passes the test, so uiSize - 1 cannot wrap around.
  if (uiSize > kArray.GetSize()) kArray.SetAtGrow(uiSize - 1, nullptr);
}

}  // namespace

NiFixedString NiTexturingProperty::ms_akMapSlotNames[MAP_NAME_COUNT];

// ---------------------------------------------------------------------------
// Maps

NiTexturingProperty::Map::Map() : m_usFlags(DEFAULT_MAP_FLAGS) {}

// Takes ownership of the transform, which the destructor deletes. The flag word starts at zero and
// the three setters fill in its fields.
NiTexturingProperty::Map::Map(NiTexture* pkTexture, uint32_t uiTextureIndex, ClampMode eClamp, FilterMode eFilter,
                              NiTextureTransform* pkTransform)
    : m_usFlags(0), m_spTexture(pkTexture), m_pkTextureTransform(pkTransform) {
  SetTextureIndex(uiTextureIndex);
  SetClampMode(eClamp);
  SetFilterMode(eFilter);
}

// The transform is duplicated because each map deletes its own; sharing the pointer would delete
// it twice. The texture is shared by reference.
NiTexturingProperty::Map::Map(const Map& kOther)
    : NiMemObject(),
      m_usFlags(kOther.m_usFlags),
      m_spTexture(kOther.m_spTexture),
      m_pkTextureTransform(kOther.m_pkTextureTransform ? new NiTextureTransform(*kOther.m_pkTextureTransform)
                                                       : nullptr),
      m_bEnabled(kOther.m_bEnabled) {}

NiTexturingProperty::Map::~Map() { delete m_pkTextureTransform; }

void NiTexturingProperty::Map::SetTextureTransform(NiTextureTransform* pkTransform) {
  // Setting the transform already held must do nothing, as the delete below would otherwise leave
  // the map with a dangling pointer. Any other call hands over ownership, and null removes the
  // transform.
  if (pkTransform == m_pkTextureTransform) return;
  delete m_pkTextureTransform;
  m_pkTextureTransform = pkTransform;
}

void NiTexturingProperty::Map::LoadFromStream(NiNIFStream& kStream) {
  const uint32_t uiVersion = kStream.GetFileVersion();
  // Only the link ID is read here. The texture itself arrives through SetTexture when the property
  // is linked.
  kStream.ReadLinkID();
  if (uiVersion >= V20_1_0_2) {
    // From this version on, one 16-bit word holds clamp mode, filter mode and texture index, which
    // older files store as three 32-bit values.
    kStream.ReadValue(m_usFlags);
  } else {
    SetClampMode(static_cast<ClampMode>(ReadU32(kStream)));
    SetFilterMode(static_cast<FilterMode>(ReadU32(kStream)));
    SetTextureIndex(ReadU32(kStream));
  }
  if (uiVersion < V10_3_0_4) SkipU16(kStream, 2);
  if (uiVersion < V4_1_0_16) SkipU16(kStream, 1);
  if (uiVersion >= V10_0_1_10) {
    uint8_t ucHasTransform = 0;
    kStream.ReadValue(ucHasTransform);
    // Only the value 1 announces a transform; with any other value no transform data is read.
    if (ucHasTransform == 1) {
      auto* pkTransform = new NiTextureTransform;
      pkTransform->LoadFromStream(kStream);
      SetTextureTransform(pkTransform);
    }
  }
}

void NiTexturingProperty::Map::SaveToStream(NiNIFStream& kStream) const {
  kStream.SaveLinkID(m_spTexture);
  kStream.WriteValue(m_usFlags);
  // The flag is written even without a transform, since the loader expects it in front of the
  // optional data.
  kStream.WriteBool(m_pkTextureTransform != nullptr);
  if (m_pkTextureTransform) m_pkTextureTransform->SaveToStream(kStream);
}

bool NiTexturingProperty::Map::IsEqual(const Map& kOther) const {
  // The map kinds are compared first, and the derived IsEqual methods rely on it: they cast the
  // other map to their own type once this method has returned true.
  if (GetMapKind() != kOther.GetMapKind() || m_usFlags != kOther.m_usFlags) return false;
  if (!NiSameObjects(m_spTexture, kOther.m_spTexture)) return false;
  // If either transform is missing, the maps are equal only when both are, which the pointer
  // comparison decides.
  if (!m_pkTextureTransform || !kOther.m_pkTextureTransform) {
    return m_pkTextureTransform == kOther.m_pkTextureTransform;
  }
  return !m_pkTextureTransform->Differs(*kOther.m_pkTextureTransform);
}

void NiTexturingProperty::Map::AddDebugStrings(NiDebugStringArray& kLines) const {
  kLines.Add(NiMakeDebugString("m_spTexture ", static_cast<const void*>(m_spTexture)));
  kLines.Add(NiMakeEnumDebugString("Clamp Mode ", GetClampModeName(GetClampMode())));
  kLines.Add(NiMakeEnumDebugString("Filter Mode", GetFilterModeName(GetFilterMode())));
  kLines.Add(NiMakeDebugString("Texture Coord Index ", GetTextureIndex()));
}

void NiTexturingProperty::BumpMap::LoadFromStream(NiNIFStream& kStream) {
  Map::LoadFromStream(kStream);
  // The six floats follow the common map data. SaveToStream lists them in the same order, and the
  // two lists have to stay alike.
  for (float* pfValue : {&m_fLumaScale, &m_fLumaOffset, &m_fBumpMat00, &m_fBumpMat01, &m_fBumpMat10, &m_fBumpMat11}) {
    kStream.ReadValue(*pfValue);
  }
}

void NiTexturingProperty::BumpMap::SaveToStream(NiNIFStream& kStream) const {
  Map::SaveToStream(kStream);
  for (float fValue : {m_fLumaScale, m_fLumaOffset, m_fBumpMat00, m_fBumpMat01, m_fBumpMat10, m_fBumpMat11}) {
    kStream.WriteValue(fValue);
  }
}

bool NiTexturingProperty::BumpMap::IsEqual(const Map& kOther) const {
  if (!Map::IsEqual(kOther)) return false;
  // The cast holds because Map::IsEqual has already rejected a map of another kind.
  const auto& kBump = static_cast<const BumpMap&>(kOther);
  return m_fLumaScale == kBump.m_fLumaScale && m_fLumaOffset == kBump.m_fLumaOffset &&
         m_fBumpMat00 == kBump.m_fBumpMat00 && m_fBumpMat01 == kBump.m_fBumpMat01 &&
         m_fBumpMat10 == kBump.m_fBumpMat10 && m_fBumpMat11 == kBump.m_fBumpMat11;
}

void NiTexturingProperty::BumpMap::AddDebugStrings(NiDebugStringArray& kLines) const {
  kLines.Add(NiMakeDebugString("m_fLumaScale", m_fLumaScale));
  kLines.Add(NiMakeDebugString("m_fLumaOffset", m_fLumaOffset));
  kLines.Add(NiMakeDebugString("m_fBumpMat00", m_fBumpMat00));
  kLines.Add(NiMakeDebugString("m_fBumpMat01", m_fBumpMat01));
  kLines.Add(NiMakeDebugString("m_fBumpMat10", m_fBumpMat10));
  kLines.Add(NiMakeDebugString("m_fBumpMat11", m_fBumpMat11));
  Map::AddDebugStrings(kLines);
}

void NiTexturingProperty::ParallaxMap::LoadFromStream(NiNIFStream& kStream) {
  Map::LoadFromStream(kStream);
  // The offset comes after the common map data, matching the order in SaveToStream.
  kStream.ReadValue(m_fParallaxOffset);
}

void NiTexturingProperty::ParallaxMap::SaveToStream(NiNIFStream& kStream) const {
  Map::SaveToStream(kStream);
  kStream.WriteValue(m_fParallaxOffset);
}

bool NiTexturingProperty::ParallaxMap::IsEqual(const Map& kOther) const {
  // The short-circuit matters: the cast is reached only after the base comparison has found both
  // maps to be of the same kind.
  return Map::IsEqual(kOther) && m_fParallaxOffset == static_cast<const ParallaxMap&>(kOther).m_fParallaxOffset;
}

void NiTexturingProperty::ParallaxMap::AddDebugStrings(NiDebugStringArray& kLines) const {
  kLines.Add(NiMakeDebugString("m_fParallaxOffset", m_fParallaxOffset));
  Map::AddDebugStrings(kLines);
}

void NiTexturingProperty::ShaderMap::LoadFromStream(NiNIFStream& kStream) {
  Map::LoadFromStream(kStream);
  // The ID follows the common map data, as SaveToStream writes it.
  kStream.ReadValue(m_uiID);
}

void NiTexturingProperty::ShaderMap::SaveToStream(NiNIFStream& kStream) const {
  Map::SaveToStream(kStream);
  kStream.WriteValue(m_uiID);
}

bool NiTexturingProperty::ShaderMap::IsEqual(const Map& kOther) const {
  return Map::IsEqual(kOther) && m_uiID == static_cast<const ShaderMap&>(kOther).m_uiID;
}

void NiTexturingProperty::ShaderMap::AddDebugStrings(NiDebugStringArray& kLines) const {
  kLines.Add(NiMakeDebugString("m_uiID", static_cast<unsigned int>(m_uiID)));
  Map::AddDebugStrings(kLines);
}

// ---------------------------------------------------------------------------
// The property

NiTexturingProperty::NiTexturingProperty() : m_kMaps(INITIAL_MAP_SLOTS, 1) {
  // Makes the fixed slots exist as empty entries from the start, so the size counts them before
  // any map is stored.
  SetUsedSize(m_kMaps, INITIAL_MAP_SLOTS);
  SetApplyMode(APPLY_MODULATE);
}

NiTexturingProperty::NiTexturingProperty(NiPixelData* pkPixelData) : NiTexturingProperty() {
  // The delegated constructor has already prepared the slots. The new map belongs to the property
  // and uses texture index 0.
  SetMapAt(BASE_INDEX, new Map(NiSourceTexture::Create(pkPixelData, NiTexture::GetDefaultFormatPreferences()), 0));
}

NiTexturingProperty::NiTexturingProperty(const char* pcFilename) : NiTexturingProperty() {
  SetMapAt(BASE_INDEX, new Map(NiSourceTexture::Create(pcFilename, NiTexture::GetDefaultFormatPreferences()), 0));
}

NiTexturingProperty::~NiTexturingProperty() { DeleteMaps(); }

void NiTexturingProperty::DeleteMaps() {
  // The array holds plain pointers, so the maps are deleted one by one before it is emptied. Empty
  // slots are null, which delete ignores.
  for (uint32_t i = 0; i < m_kMaps.GetSize(); ++i) delete m_kMaps.GetAt(i);
  m_kMaps.RemoveAll();
  if (m_pkShaderMaps) {
    for (uint32_t i = 0; i < m_pkShaderMaps->GetSize(); ++i) delete m_pkShaderMaps->GetAt(i);
    delete m_pkShaderMaps;
    // Null stands for having no shader maps, and it lets the property be loaded again or destroyed
    // after this call.
    m_pkShaderMaps = nullptr;
  }
}

void NiTexturingProperty::SetApplyMode(ApplyMode eMode) { NiSetFlagField(m_usFlags, APPLY_MASK, APPLY_SHIFT, eMode); }

void NiTexturingProperty::SetDecalCount(uint32_t uiCount) {
  NiSetFlagField(m_usFlags, DECAL_COUNT_MASK, DECAL_COUNT_SHIFT, uiCount);
}

void NiTexturingProperty::UpdateMultiTexture(const Map* pkStored) {
  // A map just stored settles the answer without a scan; null forces a look at every slot from 1
  // on. The base slot does not count: a base map alone leaves the bit clear, while base and dark
  // together set it.
  bool bMulti = pkStored != nullptr;
  for (uint32_t i = 1; !bMulti && i < m_kMaps.GetSize(); ++i) bMulti = m_kMaps.GetAt(i) != nullptr;
  NiSetFlagBit(m_usFlags, MULTITEXTURE_MASK, bMulti);
}

NiTexturingProperty::Map* NiTexturingProperty::GetMapAt(uint32_t uiIndex) const {
  return uiIndex < m_kMaps.GetSize() ? m_kMaps.GetAt(uiIndex) : nullptr;
}

// Writes the pointer and nothing else: the slot's previous map is not deleted and the flag word
// stays as it was. MoveOldDecals depends on this when it shifts maps between slots.
void NiTexturingProperty::StoreMap(uint32_t uiIndex, Map* pkMap) { m_kMaps.SetAtGrow(uiIndex, pkMap); }

void NiTexturingProperty::SetMapAt(uint32_t uiIndex, Map* pkMap) {
  StoreMap(uiIndex, pkMap);
  // The base slot has no influence on the multitexture bit, so storing there needs no update.
  if (uiIndex != BASE_INDEX) UpdateMultiTexture(pkMap);
}

void NiTexturingProperty::SetDecalAt(uint32_t uiDecal, Map* pkMap) {
  const uint32_t uiIndex = DECAL_BASE + uiDecal;
  Map* pkOld = GetMapAt(uiIndex);
  // Storing the map that is already there must neither count it again nor delete it.
  if (pkOld != pkMap) {
    uint32_t uiCount = GetDecalMapCount();
    // The count changes only when a slot goes from empty to filled or back. Replacing one decal
    // with another keeps it, while filling an empty slot beside one decal raises it from 1 to 2.
    if (!pkOld && pkMap) ++uiCount;
    if (pkOld && !pkMap) --uiCount;
    SetDecalCount(uiCount);
    StoreMap(uiIndex, pkMap);
    // The old map is deleted only after the slot has its new value, so the array never holds a
    // deleted pointer.
    delete pkOld;
  }
  UpdateMultiTexture(pkMap);
}

NiTexturingProperty::ShaderMap* NiTexturingProperty::GetShaderMapAt(uint32_t uiIndex) const {
  // A missing array and an index past its end both read as an empty slot, so callers need not
  // check either.
  return m_pkShaderMaps && uiIndex < m_pkShaderMaps->GetSize() ? m_pkShaderMaps->GetAt(uiIndex) : nullptr;
}

void NiTexturingProperty::SetShaderMapAt(uint32_t uiIndex, ShaderMap* pkMap) {
  if (!m_pkShaderMaps) m_pkShaderMaps = new NiShaderMapArray(0, 1);
  if (uiIndex < m_pkShaderMaps->GetSize()) {
    ShaderMap* pkOld = m_pkShaderMaps->GetAt(uiIndex);
    // Returning early keeps the map from being deleted while it is still in its slot.
    if (pkOld == pkMap) return;
    m_pkShaderMaps->SetAt(uiIndex, pkMap);
    // Shader maps are owned by the property, so the replaced one is deleted here. No count or flag
    // bit follows them.
    delete pkOld;
  } else if (pkMap) {
    // Null past the end is ignored, so clearing a slot that does not exist never grows the array.
    m_pkShaderMaps->SetAtGrow(uiIndex, pkMap);
  }
}

void NiTexturingProperty::SetBaseTexture(NiTexture* pkTexture) {
  // A missing base map is created with the default flags, wrapping in both directions and bilinear
  // filtering.
  if (!GetBaseMap()) SetMapAt(BASE_INDEX, new Map);
  GetBaseMap()->SetTexture(pkTexture);
}

void NiTexturingProperty::SetBaseClampMode(ClampMode eMode) {
  // A map created here has no texture yet. A later SetBaseTexture finds this map and keeps the
  // clamp mode set on it.
  if (!GetBaseMap()) SetMapAt(BASE_INDEX, new Map);
  GetBaseMap()->SetClampMode(eMode);
}

void NiTexturingProperty::SetBaseFilterMode(FilterMode eMode) {
  if (!GetBaseMap()) SetMapAt(BASE_INDEX, new Map);
  GetBaseMap()->SetFilterMode(eMode);
}

void NiTexturingProperty::InitMapSlotNames() {
  for (uint32_t i = 0; i < MAP_NAME_COUNT; ++i) ms_akMapSlotNames[i] = g_apcSlotNames[i];
}

void NiTexturingProperty::ReleaseMapSlotNames() {
  // Assigning null drops the references to the shared strings, leaving the static array itself in
  // place.
  for (NiFixedString& kName : ms_akMapSlotNames) kName = nullptr;
}

bool NiTexturingProperty::FindMapSlot(const NiFixedString& kName, uint32_t& uiIndex) {
  if (!kName.Exists()) return false;
  // The first pass compares with the shared names; the second falls back to the text and ignores
  // case, so "glow" still finds index 4. When neither matches, uiIndex keeps its value.
  for (uint32_t i = 0; i < MAP_NAME_COUNT; ++i) {
    if (ms_akMapSlotNames[i] == kName) {
      uiIndex = i;
      return true;
    }
  }
  for (uint32_t i = 0; i < MAP_NAME_COUNT; ++i) {
    if (NiStricmp(g_apcSlotNames[i], kName) == 0) {
      // The result is an index into the names, not always a slot of the map array: "Shader" gives
      // 9, which among the maps is the second decal.
      uiIndex = i;
      return true;
    }
  }
  return false;
}

const char* NiTexturingProperty::GetClampModeName(uint32_t uiMode) {
  // The mode may come from a file and lie outside the table; it then has no name and the result is
  // null.
  return uiMode < std::size(g_apcClampNames) ? g_apcClampNames[uiMode] : nullptr;
}

const char* NiTexturingProperty::GetFilterModeName(uint32_t uiMode) {
  return uiMode < std::size(g_apcFilterNames) ? g_apcFilterNames[uiMode] : nullptr;
}

const NiFixedString& NiTexturingProperty::GetMapSlotName(uint32_t uiIndex) {
  // The result is a reference, so the null name has to outlive the call, which the static object
  // ensures.
  static const NiFixedString s_kNone;
  return uiIndex < MAP_NAME_COUNT ? ms_akMapSlotNames[uiIndex] : s_kNone;
}

NiObject* NiTexturingProperty::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiTexturingProperty;
  CopyMembers(pkClone, kContext);
  // The flag word is copied whole, including decal count and multitexture bit. The maps therefore
  // go in through StoreMap; SetDecalAt would count the decals a second time.
  pkClone->m_usFlags = m_usFlags;
  pkClone->m_kMaps.SetAllocatedSize(m_kMaps.GetSize());
  for (uint32_t i = 0; i < m_kMaps.GetSize(); ++i) {
    if (const Map* pkMap = m_kMaps.GetAt(i)) pkClone->StoreMap(i, pkMap->Clone());
  }
  // Empty slots are skipped in the loop, so trailing ones have to be added here. IsEqual compares
  // the array sizes and would otherwise tell a clone from its source.
  SetUsedSize(pkClone->m_kMaps, m_kMaps.GetSize());
  if (m_pkShaderMaps) {
    pkClone->m_pkShaderMaps = new NiShaderMapArray(m_pkShaderMaps->GetSize(), 1);
    for (uint32_t i = 0; i < m_pkShaderMaps->GetSize(); ++i) {
      if (const ShaderMap* pkMap = m_pkShaderMaps->GetAt(i)) {
        // Clone returns a Map pointer, and the cast relies on a shader map cloning itself as a
        // ShaderMap.
        pkClone->m_pkShaderMaps->SetAt(i, static_cast<ShaderMap*>(pkMap->Clone()));
      }
    }
    SetUsedSize(*pkClone->m_pkShaderMaps, m_pkShaderMaps->GetSize());
  }
  return pkClone;
}

namespace {

// Both empty, or both present and equal.
template <class T>
bool SlotsEqual(const T* pkA, const T* pkB) {
  // If either slot is empty, comparing the pointers yields true only when both are null, and
  // IsEqual is never called through a null pointer.
  return (!pkA || !pkB) ? pkA == pkB : pkA->IsEqual(*pkB);
}

}  // namespace

bool NiTexturingProperty::IsEqual(const NiObject* pkOther) const {
  if (!NiProperty::IsEqual(pkOther)) return false;
  const auto* pkTexturing = static_cast<const NiTexturingProperty*>(pkOther);
  // The flag word covers apply mode, decal count and multitexture bit, so cheap differences end
  // the comparison before any map is visited.
  if (m_usFlags != pkTexturing->m_usFlags || m_kMaps.GetSize() != pkTexturing->m_kMaps.GetSize()) return false;
  for (uint32_t i = 0; i < m_kMaps.GetSize(); ++i) {
    if (!SlotsEqual(m_kMaps.GetAt(i), pkTexturing->m_kMaps.GetAt(i))) return false;
  }
  const NiShaderMapArray* pkMine = m_pkShaderMaps;
  const NiShaderMapArray* pkTheirs = pkTexturing->m_pkShaderMaps;
  // A missing shader map array equals only another missing one, not an array that is present but
  // empty.
  if (!pkMine || !pkTheirs) return pkMine == pkTheirs;
  if (pkMine->GetSize() != pkTheirs->GetSize()) return false;
  for (uint32_t i = 0; i < pkMine->GetSize(); ++i) {
    if (!SlotsEqual(pkMine->GetAt(i), pkTheirs->GetAt(i))) return false;
  }
  return true;
}

void NiTexturingProperty::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiProperty::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  for (uint32_t i = 0; i < m_kMaps.GetSize(); ++i) {
    const Map* pkMap = m_kMaps.GetAt(i);
    if (!pkMap) continue;
    char acLabel[64];
    // The label table ends at the fixed slots. Decals get a number counted from DECAL_BASE, so
    // slot 9 appears as decal map 1.
    if (i < DECAL_BASE) {
      std::snprintf(acLabel, sizeof(acLabel), "%s", g_apcSlotLabels[i]);
    } else {
      std::snprintf(acLabel, sizeof(acLabel), "MultiTexture Decal Map %u", i - DECAL_BASE);
    }
    kLines.Add(NiMakeDebugString(acLabel, i));
    pkMap->AddDebugStrings(kLines);
  }
  if (!m_pkShaderMaps) return;
  for (uint32_t i = 0; i < m_pkShaderMaps->GetSize(); ++i) {
    const ShaderMap* pkMap = m_pkShaderMaps->GetAt(i);
    if (!pkMap) continue;
    kLines.Add(NiMakeDebugString("Shader Map", i));
    pkMap->AddDebugStrings(kLines);
  }
}

// ---------------------------------------------------------------------------
// Streaming. The load step queues the map count and a has-map flag per slot
// for the link step, which resolves the textures in the same order.

NiTexturingProperty::Map* NiTexturingProperty::LoadMap(NiNIFStream& kStream, uint32_t uiFileIndex) {
  const uint32_t uiVersion = kStream.GetFileVersion();
  Map* pkMap;
  if (uiFileIndex == BUMP_INDEX && uiVersion >= V3_3_0_13) {
    pkMap = new BumpMap;
  } else if (uiFileIndex == PARALLAX_INDEX && uiVersion >= V20_2_0_5) {
    pkMap = new ParallaxMap;
  } else {
    pkMap = new Map;
  }
  pkMap->LoadFromStream(kStream);
  return pkMap;
}

void NiTexturingProperty::LoadFromStream(NiNIFStream& kStream) {
  NiProperty::LoadFromStream(kStream);
  // Loading replaces the contents, so maps from the constructor or an earlier load are deleted
  // first.
  DeleteMaps();
  const uint32_t uiVersion = kStream.GetFileVersion();
  if (uiVersion >= V20_1_0_2) {
    kStream.ReadValue(m_usFlags);
    // The stored decal count is dropped because LinkFromStream counts the decals again as it meets
    // them.
    SetDecalCount(0);
  } else {
    uint32_t uiApply = ReadU32(kStream);
    // The stored apply modes 3 and 4 are both read as APPLY_MODULATE.
    if (uiApply == 3 || uiApply == 4) uiApply = APPLY_MODULATE;
    SetApplyMode(static_cast<ApplyMode>(uiApply));
  }

  // The count is capped below the array's capacity because the slot count derived from it can be
  // two higher.
  uint32_t uiFileCount = ReadMapCount(kStream, NiMapArray::MAX_CAPACITY - 3);
  // Files before the normal and parallax slots, and before the bump slot,
  // hold fewer fixed slots.
  const bool bNoBumpSlot = uiVersion < V3_3_0_13;
  // An old file with 7 maps gets 9 slots, while one with 6 keeps 6, as it has nothing past the
  // bump slot.
  uint32_t uiSlots = (uiVersion < V20_2_0_5 && uiFileCount > 6) ? uiFileCount + 2 : uiFileCount;
  m_kMaps.SetAllocatedSize(uiSlots);
  SetUsedSize(m_kMaps, uiSlots);
  // Files without a bump slot queue one flag more than they have maps. With 7 maps the queue holds
  // the count 8, five flags, a zero for the bump slot and the last two flags.
  kStream.AddLinkIDCount(bNoBumpSlot ? uiFileCount + 1 : uiFileCount);
  for (uint32_t i = 0; i < uiFileCount && !kStream.LoadFailed(); ++i) {
    uint32_t uiSlot = i;
    if (bNoBumpSlot && i >= BUMP_INDEX) {
      // Everything from position 5 on moves up by one, leaving the bump slot empty.
      uiSlot = i + 1;
      if (i == BUMP_INDEX) kStream.AddLinkIDCount(0);
    }
    bool bHasMap = ReadHasMap(kStream);
    // The flag is queued for an empty slot too, since the link step takes one for each slot and
    // would otherwise match later textures to the wrong maps.
    kStream.AddLinkIDCount(bHasMap ? 1 : 0);
    if (bHasMap) StoreMap(uiSlot, LoadMap(kStream, i));
  }
  // The link step takes count + 1 flags even when the maps end before the
  // bump slot.
  if (bNoBumpSlot && uiFileCount <= BUMP_INDEX) kStream.AddLinkIDCount(0);
  if (uiVersion >= V5_0_0_17) LoadShaderMaps(kStream);
  // StoreMap leaves the multitexture bit alone, so it is worked out once here from all the slots.
  UpdateMultiTexture(nullptr);
}

void NiTexturingProperty::LoadShaderMaps(NiNIFStream& kStream) {
  uint32_t uiCount = ReadMapCount(kStream, NiShaderMapArray::MAX_CAPACITY);
  // The count is queued even when it is zero, because LinkShaderMaps takes it for every file of
  // this version range.
  kStream.AddLinkIDCount(uiCount);
  if (uiCount == 0) return;
  m_pkShaderMaps = new NiShaderMapArray(uiCount, 1);
  for (uint32_t i = 0; i < uiCount && !kStream.LoadFailed(); ++i) {
    bool bHasMap = false;
    kStream.ReadBool(bHasMap);
    kStream.AddLinkIDCount(bHasMap ? 1 : 0);
    if (!bHasMap) continue;
    auto* pkMap = new ShaderMap;
    pkMap->LoadFromStream(kStream);
    m_pkShaderMaps->SetAt(i, pkMap);
  }
}

void NiTexturingProperty::LinkFromStream(NiNIFStream& kStream) {
  NiProperty::LinkFromStream(kStream);
  // The first number queued is the slot count; the loop then takes one flag per slot, in the order
  // in which LoadFromStream queued them.
  const uint32_t uiCount = kStream.GetNumberOfLinkIDs();
  SetDecalCount(0);
  for (uint32_t i = 0; i < uiCount && !kStream.LoadFailed(); ++i) {
    if (kStream.GetNumberOfLinkIDs() == 0) continue;
    // The link is resolved before the slot is looked up, so an ID is consumed even if no map is
    // there and the following ones stay aligned.
    NiTexture* pkTexture = kStream.ResolveLinkIDAs<NiTexture>();
    if (Map* pkMap = GetMapAt(i)) {
      pkMap->SetTexture(pkTexture);
      // Only slots from DECAL_BASE on are counted here. Old decals still in slots 6 and 7 are
      // added by MoveOldDecals.
      if (i >= DECAL_BASE) SetDecalCount(GetDecalMapCount() + 1);
    }
  }
  // The maps may move only after the loop above, which matches textures to maps by their slots at
  // load time.
  if (kStream.GetFileVersion() < V20_2_0_5) MoveOldDecals();
  if (kStream.GetFileVersion() >= V5_0_0_17) LinkShaderMaps(kStream);
}

// Old files held their decals from slot 6 on: a map of slot 6 becomes the
// decal of slot 8 and one of slot 7 that of slot 9, the decals already
// present moving up behind them. A slot-7 map without one in slot 6 while
// decals are present would land on the first of them; it takes the free
// slot 8 instead, so that every map is kept.
void NiTexturingProperty::MoveOldDecals() {
  Map* pkSix = GetMapAt(NORMAL_INDEX);
  Map* pkSeven = GetMapAt(PARALLAX_INDEX);
  const uint32_t uiMoved = (pkSix ? 1u : 0u) + (pkSeven ? 1u : 0u);
  if (uiMoved == 0) return;
  const bool bDecalsPresent = GetDecalMapCount() != 0;
  if (bDecalsPresent) {
    // Runs from the top down so that no map is overwritten before it has moved. With maps in slots
    // 6 to 9, slot 9 goes to 11 and 8 to 10, then 6 goes to 8 and 7 to 9.
    for (uint32_t i = m_kMaps.GetSize(); i-- > DECAL_BASE;) StoreMap(i + uiMoved, m_kMaps.GetAt(i));
  }
  StoreMap(NORMAL_INDEX, nullptr);
  // Without a map from slot 6 this stores null, clearing the entry whose decal, if there was one,
  // has just moved up.
  StoreMap(DECAL_BASE, pkSix);
  if (pkSeven) {
    StoreMap(PARALLAX_INDEX, nullptr);
    StoreMap(pkSix || !bDecalsPresent ? DECAL_BASE + 1 : DECAL_BASE, pkSeven);
  }
  // The moved maps were not counted while linking: two decals present and two moved give 4. The
  // multitexture bit needs no update, since the maps only move between slots above the base.
  SetDecalCount(GetDecalMapCount() + uiMoved);
}

void NiTexturingProperty::LinkShaderMaps(NiNIFStream& kStream) {
  // Takes the count and flags that LoadShaderMaps queued after those of the ordinary maps, so this
  // must run after the loop in LinkFromStream.
  const uint32_t uiCount = kStream.GetNumberOfLinkIDs();
  for (uint32_t i = 0; i < uiCount && !kStream.LoadFailed(); ++i) {
    if (kStream.GetNumberOfLinkIDs() == 0) continue;
    NiTexture* pkTexture = kStream.ResolveLinkIDAs<NiTexture>();
    if (ShaderMap* pkMap = GetShaderMapAt(i)) pkMap->SetTexture(pkTexture);
  }
}

bool NiTexturingProperty::RegisterForSave(NiNIFStream& kStream) {
  NiProperty::RegisterForSave(kStream);
  for (uint32_t i = 0; i < m_kMaps.GetSize(); ++i) {
    const Map* pkMap = m_kMaps.GetAt(i);
    // Maps are written as part of the property, but textures are objects of their own that a map
    // refers to by link ID, so they have to be registered before saving.
    if (pkMap && pkMap->GetTexture()) pkMap->GetTexture()->RegisterForSave(kStream);
  }
  for (uint32_t i = 0; m_pkShaderMaps && i < m_pkShaderMaps->GetSize(); ++i) {
    const ShaderMap* pkMap = m_pkShaderMaps->GetAt(i);
    if (pkMap && pkMap->GetTexture()) pkMap->GetTexture()->RegisterForSave(kStream);
  }
  return true;
}

void NiTexturingProperty::SaveToStream(NiNIFStream& kStream) {
  NiProperty::SaveToStream(kStream);
  kStream.WriteValue(m_usFlags);
  // The size includes empty slots, and each slot writes a flag, because a map's position in the
  // file is what tells its slot on loading.
  kStream.WriteValue(static_cast<uint32_t>(m_kMaps.GetSize()));
  for (uint32_t i = 0; i < m_kMaps.GetSize(); ++i) {
    const Map* pkMap = m_kMaps.GetAt(i);
    kStream.WriteBool(pkMap != nullptr);
    if (pkMap) pkMap->SaveToStream(kStream);
  }
  // A missing array is written as a count of zero, which LoadShaderMaps turns back into no array
  // at all.
  const uint32_t uiShaderCount = m_pkShaderMaps ? m_pkShaderMaps->GetSize() : 0;
  kStream.WriteValue(uiShaderCount);
  for (uint32_t i = 0; i < uiShaderCount; ++i) {
    const ShaderMap* pkMap = m_pkShaderMaps->GetAt(i);
    kStream.WriteBool(pkMap != nullptr);
    if (pkMap) pkMap->SaveToStream(kStream);
  }
}

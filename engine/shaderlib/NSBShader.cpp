/*
 * Reads and writes binary shader files and chooses which implementation a device can run. Loading
 * goes from the header, which fixes version and byte order, to the body, whose parts are read in
 * the same order as SaveBody writes them. Each implementation loaded also widens the shader's
 * version and platform summary. Selection works on the loaded list: CheckImplementation judges one
 * entry against the device's limits, and PickImplementation adds a stricter test against its
 * current versions.
 */
#include "engine/shaderlib/NSBShader.h"

#include <algorithm>

#include "engine/scene/NiShaderFactory.h"
#include "engine/shaderlib/NSBCapabilities.h"
#include "engine/shaderlib/NSBStream.h"
#include "engine/system/NiFile.h"

namespace {
constexpr unsigned int FILE_BUFFER = 32 * 1024;
// A packing definition: name length, flag and count.
constexpr uint32_t MIN_PACKING_BYTES = 12;
// An implementation's smallest file form: names, index, flag, four present
// flags and the pass count.
constexpr uint32_t MIN_IMPLEMENTATION_BYTES = 36;

// Requirement values with "no requirement" read as the lowest version.
struct Versions {
  uint32_t pixel;
  uint32_t vertex;
  uint32_t user;
};

// The substitutes are Direct3D 9 version tokens for 0.0, whose high half is 0xFFFF for pixel and
// 0xFFFE for vertex shaders. Tokens of one kind compare as plain integers: 0xFFFF0200 (2.0) is
// below 0xFFFF0300 (3.0).
Versions RequiredVersions(const NSBRequirementSet& requirements) {
  return {requirements.m_uiPSVersion != 0 ? requirements.m_uiPSVersion : 0xFFFF0000u,
          requirements.m_uiVSVersion != 0 ? requirements.m_uiVSVersion : 0xFFFE0000u,
          requirements.m_uiUserVersion != 0 ? requirements.m_uiUserVersion : 0xFFFE0000u};
}
}  // namespace

// The list holds no null entries, so names are compared without a test. The shader keeps ownership
// of the result.
NSBPackingDef* NSBShader::FindPackingDef(const std::string& name, bool create) {
  for (const auto& def : m_kPackingDefs) {
    if (def->GetName() == name) return def.get();
  }
  if (!create) return nullptr;
  m_kPackingDefs.push_back(std::make_unique<NSBPackingDef>());
  m_kPackingDefs.back()->SetName(name);
  return m_kPackingDefs.back().get();
}

// A name match wins and the index is then ignored. Otherwise a new entry goes into the given slot,
// destroying any entry of another name there. Index 3 on an empty list gives four slots, with 0 to
// 2 null, so code that walks the list must test for null.
NSBImplementation* NSBShader::FindImplementation(const std::string& name, bool create, uint32_t index) {
  for (const auto& implementation : m_kImplementations) {
    if (implementation && implementation->GetName() == name) return implementation.get();
  }
  if (!create || index >= NSBStream::MAX_SLOTS) return nullptr;
  if (index >= m_kImplementations.size()) m_kImplementations.resize(index + 1);
  m_kImplementations[index] = std::make_unique<NSBImplementation>();
  m_kImplementations[index]->SetName(name);
  m_kImplementations[index]->SetIndex(index);
  return m_kImplementations[index].get();
}

NSBImplementation* NSBShader::GetImplementation(uint32_t index) const {
  return index < m_kImplementations.size() ? m_kImplementations[index].get() : nullptr;
}

// Counts filled slots only, so it can be smaller than the array; it is not a bound for indices.
uint32_t NSBShader::GetImplementationCount() const {
  return static_cast<uint32_t>(std::count_if(m_kImplementations.begin(), m_kImplementations.end(),
                                             [](const auto& implementation) { return implementation != nullptr; }));
}

bool NSBShader::Load(const char* path) {
  std::unique_ptr<NiFile> file(NiFile::GetFile(path, NiFile::READ_ONLY, FILE_BUFFER));
  if (!file) return false;
  return LoadBinary(*file, file->GetFileSize());
}

bool NSBShader::Save(const char* path, bool swap) {
  std::unique_ptr<NiFile> file(NiFile::GetFile(path, NiFile::WRITE_ONLY, FILE_BUFFER));
  if (!file) return false;
  // Flushing is part of success, so buffered data that cannot be written out makes the save fail.
  return SaveBinary(*file, swap) && file->Flush();
}

// The magic and the version are little-endian in every file; the byte that
// follows from 0x10010 on says whether the rest is (1) or not.
bool NSBShader::ReadHeader(NiBinaryStream& stream, uint32_t size, uint32_t& version) {
  stream.SetEndianSwap(false);
  NSBStream header(stream, size, 0);
  uint32_t magic = 0;
  // Files newer than CURRENT_VERSION are refused, as their layout is unknown here.
  if (!header.ReadU32(magic) || magic != NSBStream::MAGIC || !header.ReadU32(version) ||
      version > NSBStream::CURRENT_VERSION) {
    return false;
  }
  // Older files have no byte-order byte; swapping stays off for their body.
  if (version < 0x00010010) return true;
  uint8_t endian = 0;
  // This byte is read from the raw stream rather than through the NSBStream, so the bytes left are
  // checked by hand.
  if (header.BytesLeft() < 1 || stream.ReadArray(&endian, 1) != 1) return false;
  stream.SetEndianSwap(endian != 1);
  return true;
}

bool NSBShader::LoadBinary(NiBinaryStream& stream, uint32_t size) {
  uint32_t version = 0;
  if (!ReadHeader(stream, size, version)) return false;
  // The body needs its own NSBStream because the header's was made with version 0, and loaders
  // choose fields by version.
  NSBStream body(stream, size, version);
  return LoadBody(body);
}

bool NSBShader::SaveBinary(NiBinaryStream& stream, bool swap) {
  // Swapping must be off until the magic and version are out, because ReadHeader reads them
  // unswapped. The byte after them is 0 for a swapped body and 1 otherwise.
  stream.SetEndianSwap(false);
  uint8_t endian = swap ? 0 : 1;
  NSBStream body(stream, 0, NSBStream::CURRENT_VERSION);
  if (!body.WriteU32(NSBStream::MAGIC) || !body.WriteU32(NSBStream::CURRENT_VERSION) ||
      stream.WriteArray(&endian, 1) != 1) {
    return false;
  }
  stream.SetEndianSwap(swap);
  return SaveBody(body);
}

// Fills the shader in place, so a failure part way leaves what was read before it.
bool NSBShader::LoadBody(NSBStream& stream) {
  if (!stream.ReadString(m_kName) || !stream.ReadString(m_kDescription)) return false;
  if (stream.GetVersion() >= 0x00010006 &&
      !LoadPresent(stream, m_spUserDefinedDataSet, [] { return new NSBUserDefinedDataSet(); })) {
    return false;
  }
  return m_kGlobalAttributes.LoadBinary(stream) && m_kAttributes.LoadBinary(stream) && LoadPackingDefs(stream) &&
         LoadImplementations(stream);
}

bool NSBShader::SaveBody(NSBStream& stream) const {
  if (!stream.WriteString(m_kName) || !stream.WriteString(m_kDescription) ||
      !SavePresent(stream, m_spUserDefinedDataSet) || !m_kGlobalAttributes.SaveBinary(stream) ||
      !m_kAttributes.SaveBinary(stream) || !stream.WriteU32(GetPackingDefCount())) {
    return false;
  }
  for (const auto& def : m_kPackingDefs) {
    if (!def->SaveBinary(stream)) return false;
  }
  // The count must match the entries written below, so empty slots are left out of both.
  // Implementations in slots 0 and 2 come back in slots 0 and 1.
  if (!stream.WriteU32(GetImplementationCount())) return false;
  for (const auto& implementation : m_kImplementations) {
    if (implementation && !implementation->SaveBinary(stream)) return false;
  }
  return true;
}

bool NSBShader::LoadPackingDefs(NSBStream& stream) {
  uint32_t count = 0;
  if (!stream.ReadCount(count, MIN_PACKING_BYTES)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    auto def = std::make_unique<NSBPackingDef>();
    if (!def->LoadBinary(stream)) return false;
    // A definition whose name is already held replaces it in the same position, which frees the
    // old object and invalidates pointers to it. With no match `existing` is null, no held entry
    // equals it, and the new one is appended.
    NSBPackingDef* existing = FindPackingDef(def->GetName(), false);
    auto same = std::find_if(m_kPackingDefs.begin(), m_kPackingDefs.end(),
                             [existing](const auto& held) { return held.get() == existing; });
    if (same != m_kPackingDefs.end()) {
      *same = std::move(def);
    } else {
      m_kPackingDefs.push_back(std::move(def));
    }
  }
  return true;
}

bool NSBShader::LoadImplementations(NSBStream& stream) {
  uint32_t count = 0;
  if (!stream.ReadCount(count, MIN_IMPLEMENTATION_BYTES, NSBStream::MAX_SLOTS)) return false;
  m_kImplementations.clear();
  for (uint32_t i = 0; i < count; ++i) {
    m_kImplementations.push_back(std::make_unique<NSBImplementation>());
    NSBImplementation& implementation = *m_kImplementations.back();
    if (!implementation.LoadBinary(stream)) return false;
    const NSBRequirementSet* requirements = implementation.GetRequirements();
    // An implementation without requirements counts as a default set, which pulls the lowest
    // versions down to 0.
    WidenSummary(requirements ? *requirements : NSBRequirementSet());
  }
  return true;
}

// The minimums start at 0xFFFFFFFF and the maximums at 0, so the first set taken in determines
// both. Versions are used raw here: 0 is not replaced as in RequiredVersions.
void NSBShader::WidenSummary(const NSBRequirementSet& requirements) {
  m_uiMinPS = std::min(m_uiMinPS, requirements.m_uiPSVersion);
  m_uiMaxPS = std::max(m_uiMaxPS, requirements.m_uiPSVersion);
  m_uiMinVS = std::min(m_uiMinVS, requirements.m_uiVSVersion);
  m_uiMaxVS = std::max(m_uiMaxVS, requirements.m_uiVSVersion);
  m_uiMinUser = std::min(m_uiMinUser, requirements.m_uiUserVersion);
  m_uiMaxUser = std::max(m_uiMaxUser, requirements.m_uiUserVersion);
  m_uiPlatforms |= requirements.m_uiPlatformFlags;
}

uint32_t NSBShader::CheckImplementation(NSBImplementation* implementation, const NSBCapabilities& caps) {
  if (implementation == nullptr) return 0;
  // Creates a default set when there is none, which is why PickImplementation can dereference
  // GetRequirements after a nonzero result.
  NSBRequirementSet& requirements = *implementation->ObtainRequirements();
  Versions need = RequiredVersions(requirements);
  // One shared platform bit is enough: flags 0x0A pass on a device with 0x2.
  if (requirements.m_uiPlatformFlags != 0 && (requirements.m_uiPlatformFlags & caps.platforms) == 0) return 0;
  if (need.pixel > caps.pixel.highest) return 0;
  if (requirements.m_bSoftwareVPRequired) {
    if (!caps.softwareVertexProcessing) return 0;
    implementation->SetSoftwareVertexProcessing(true);
  } else if (need.vertex > caps.vertex.highest) {
    if (!requirements.m_bSoftwareVPAcceptable || !caps.softwareVertexProcessing) return 0;
    implementation->SetSoftwareVertexProcessing(true);
  }
  // The upper limits for pixel and vertex versions were dealt with above; what remains is the
  // lower limits and the user version's range.
  if (need.pixel < caps.pixel.lowest || need.vertex < caps.vertex.lowest || need.user > caps.user.highest ||
      need.user < caps.user.lowest) {
    return 0;
  }
  bool exact = need.pixel == caps.pixel.current && need.vertex == caps.vertex.current && need.user == caps.user.current;
  return exact ? 2 : 1;
}

// Valid and exact matches are not ranked: index order decides.
NSBImplementation* NSBShader::PickImplementation(const NSBCapabilities& caps) {
  // Stricter than CheckImplementation, which compares with the highest versions. If the device's
  // current pixel version is 2.0 and its highest 3.0, an implementation needing 3.0 is valid there
  // but passed over here, though it can still be had by asking for it by number.
  for (const auto& implementation : m_kImplementations) {
    if (!implementation || CheckImplementation(implementation.get(), caps) == 0) continue;
    Versions need = RequiredVersions(*implementation->GetRequirements());
    // Relies on the software flag that CheckImplementation has just set on the implementation.
    bool vertexFits = need.vertex <= caps.vertex.current ||
                      (caps.softwareVertexProcessing && implementation->GetSoftwareVertexProcessing());
    if (need.pixel <= caps.pixel.current && need.pixel >= caps.pixel.lowest && need.vertex >= caps.vertex.lowest &&
        need.user <= caps.user.current && need.user >= caps.user.lowest && vertexFits) {
      return implementation.get();
    }
  }
  NiShaderFactory::ReportError(1, false, "* ERROR: Unable to find usable implementation for %s\n", m_kName.c_str());
  return nullptr;
}

/*
 * Describes one rendering pass: it loads and saves the description and, in SetupShaderPass,
 * transfers it to an engine pass. Pixel and vertex programs share one Program structure, so the
 * file-name helpers serve both. The reading order in LoadBinary must mirror SaveBinary; version
 * tests cover the older layouts, while saving uses a single one. Constant maps, state group and
 * data set are optional and may be null.
 */
#include "engine/shaderlib/NSBPassDesc.h"

#include "engine/render/NiD3DPass.h"
#include "engine/shaderlib/NSBStream.h"

namespace {
// A stage's smallest file form: two lengths, seven numbers, a matrix.
constexpr uint32_t MIN_STAGE_BYTES = 96;
constexpr uint32_t VERSION_ONE = 0x00010001;
}  // namespace

NSBStateGroup* NSBPassDesc::ObtainStateGroup() {
  if (!m_pkRenderStateGroup) m_pkRenderStateGroup = std::make_unique<NSBStateGroup>();
  return m_pkRenderStateGroup.get();
}

NSBConstantMap* NSBPassDesc::ObtainPixelConstantMap() {
  if (m_kPixel.constants == nullptr) m_kPixel.constants = NSBConstantMap::Create(1);
  return m_kPixel.constants;
}

NSBConstantMap* NSBPassDesc::ObtainVertexConstantMap() {
  if (m_kVertex.constants == nullptr) m_kVertex.constants = NSBConstantMap::Create(0);
  return m_kVertex.constants;
}

// Fills each empty slot up to the index and numbers it, so asking for stage 2 of an empty pass
// creates stages 0, 1 and 2. NSBImplementation::GetPass differs in leaving such gaps empty.
NSBStageDesc* NSBPassDesc::GetStage(uint32_t index, bool create) {
  if (index < m_kStages.size() && m_kStages[index]) return m_kStages[index].get();
  if (!create || index >= NSBStream::MAX_SLOTS) return nullptr;
  if (index >= m_kStages.size()) m_kStages.resize(index + 1);
  for (uint32_t slot = 0; slot <= index; ++slot) {
    if (m_kStages[slot]) continue;
    m_kStages[slot] = std::make_unique<NSBStageDesc>();
    m_kStages[slot]->SetStage(slot);
  }
  return m_kStages[index].get();
}

// The first version keeps one name for every platform; later ones before
// Xenon keep two retired names, read and dropped, before the DX9 name.
bool NSBPassDesc::LoadFileNames(NSBStream& stream, Program& program) {
  // From 0x00010008 the DX9 and Xenon names are stored, and from 0x00010012 the PS3 name as well.
  // Where a layout lacks a name, the string keeps what it held.
  uint32_t version = stream.GetVersion();
  std::string* files = program.files;
  if (version == VERSION_ONE) {
    if (!stream.ReadString(files[PLATFORM_DX9])) return false;
    files[PLATFORM_XENON] = files[PLATFORM_PS3] = files[PLATFORM_DX9];
    return true;
  }
  if (version < 0x00010008) {
    // One string takes both old names; the reads still have to happen, or the DX9 name would be
    // taken from the wrong place.
    std::string retired;
    return stream.ReadString(retired) && stream.ReadString(retired) && stream.ReadString(files[PLATFORM_DX9]);
  }
  if (!stream.ReadString(files[PLATFORM_DX9]) || !stream.ReadString(files[PLATFORM_XENON])) return false;
  return version < 0x00010012 || stream.ReadString(files[PLATFORM_PS3]);
}

bool NSBPassDesc::SaveFileNames(NSBStream& stream, const Program& program) {
  return stream.WriteString(program.files[PLATFORM_DX9]) && stream.WriteString(program.files[PLATFORM_XENON]) &&
         stream.WriteString(program.files[PLATFORM_PS3]);
}

bool NSBPassDesc::LoadBinary(NSBStream& stream) {
  uint32_t version = stream.GetVersion();
  auto newSet = [] { return new NSBUserDefinedDataSet(); };
  auto newGroup = [] { return std::make_unique<NSBStateGroup>(); };
  if (!stream.ReadString(m_kName)) return false;
  if (version >= 0x00010006 && !LoadPresent(stream, m_spUserDefinedDataSet, newSet)) return false;
  if (!LoadPresent(stream, m_pkRenderStateGroup, newGroup) || !LoadFileNames(stream, m_kPixel)) return false;
  // The first version has no entry point or target for the pixel program, yet it does have them
  // for the vertex program, which are read without a test below.
  if (version != VERSION_ONE &&
      (!stream.ReadString(m_kPixel.entryPoint) || !stream.ReadString(m_kPixel.target))) {
    return false;
  }
  return LoadPresent(stream, m_kPixel.constants, [] { return NSBConstantMap::Create(1); }) && LoadFileNames(stream, m_kVertex) &&
         stream.ReadString(m_kVertex.entryPoint) && stream.ReadString(m_kVertex.target) &&
         LoadPresent(stream, m_kVertex.constants, [] { return NSBConstantMap::Create(0); }) && stream.ReadBool(m_bSoftwareVP) &&
         LoadStages(stream);
}

bool NSBPassDesc::SaveBinary(NSBStream& stream) const {
  return stream.WriteString(m_kName) && SavePresent(stream, m_spUserDefinedDataSet) &&
         SavePresent(stream, m_pkRenderStateGroup) && SaveFileNames(stream, m_kPixel) &&
         stream.WriteString(m_kPixel.entryPoint) && stream.WriteString(m_kPixel.target) &&
         SavePresent(stream, m_kPixel.constants) && SaveFileNames(stream, m_kVertex) &&
         stream.WriteString(m_kVertex.entryPoint) && stream.WriteString(m_kVertex.target) &&
         SavePresent(stream, m_kVertex.constants) && stream.WriteBool(m_bSoftwareVP) && SaveStages(stream);
}

bool NSBPassDesc::LoadStages(NSBStream& stream) {
  uint32_t count = 0;
  if (!stream.ReadCount(count, MIN_STAGE_BYTES, NSBStream::MAX_SLOTS)) return false;
  m_kStages.clear();
  for (uint32_t i = 0; i < count; ++i) {
    auto stage = std::make_unique<NSBStageDesc>();
    if (!stage->LoadBinary(stream)) return false;
    // Added only after a complete read, so a failure leaves just the stages read before it.
    m_kStages.push_back(std::move(stage));
  }
  return true;
}

bool NSBPassDesc::SaveStages(NSBStream& stream) const {
  // Counted beforehand because the count precedes the stages in the stream and empty slots are not
  // written.
  uint32_t count = 0;
  for (const auto& stage : m_kStages) count += stage ? 1 : 0;
  if (!stream.WriteU32(count)) return false;
  for (const auto& stage : m_kStages) {
    if (stage && !stage->SaveBinary(stream)) return false;
  }
  return true;
}

// On false the pass may be half filled; NSBImplementation::SetupNiBinaryShader appends it only on
// true, so such a pass does not reach the shader.
bool NSBPassDesc::SetupShaderPass(NiD3DPass& pass, NiDX9Renderer* renderer, NiShaderDescription* desc) const {
  if (m_pkRenderStateGroup && m_pkRenderStateGroup->GetStateCount() != 0 &&
      !m_pkRenderStateGroup->ApplyToRenderStates(pass.GetRenderStateGroup()))
    return false;
  NiPointer<NiD3DShaderConstantMap> pixelMap =
      m_kPixel.constants ? m_kPixel.constants->GetPixelConstantMap(renderer, desc) : nullptr;
  NiPointer<NiD3DShaderConstantMap> vertexMap =
      m_kVertex.constants ? m_kVertex.constants->GetVertexConstantMap(renderer, desc) : nullptr;
  pass.SetPixelConstantMap(pixelMap);
  pass.SetVertexConstantMap(vertexMap);
  // Only the DX9 file name is used here, together with the entry point and target the platforms
  // share.
  pass.GetVertexProgramFile() = {m_kVertex.files[PLATFORM_DX9], m_kVertex.entryPoint, m_kVertex.target};
  pass.GetPixelProgramFile() = {m_kPixel.files[PLATFORM_DX9], m_kPixel.entryPoint, m_kPixel.target};
  pass.SetSoftwareVertexProcessing(m_bSoftwareVP);
  // Tested before the loop, so a pass with too many stages fails before any stage is set.
  if (GetStageCount() > NiD3DPass::GetMaxUnits()) return false;
  for (uint32_t index = 0; index < GetStageCount(); ++index) {
    if (!m_kStages[index]) continue;
    // A stage the pass already has is reused and set up again; SetStage reports success with 0.
    NiPointer<NiD3DTextureStage> stage = pass.GetStage(index);
    if (!stage) stage = new NiD3DTextureStage;
    if (!m_kStages[index]->SetupTextureStage(*stage) || pass.SetStage(index, stage) != 0) return false;
  }
  return true;
}

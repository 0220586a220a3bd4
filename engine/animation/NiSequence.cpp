#include "engine/animation/NiSequence.h"

#include "engine/animation/NiSequenceStreamHelper.h"
#include "engine/animation/NiTransformController.h"
#include "engine/scene/NiExtraData.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiStringExtraData.h"
#include "engine/system/NiDebugOutput.h"

NiImplementTypeRecord(NiSequence, NiObject);

namespace {

// One byte for each part of the version, so versions compare as plain integers.
constexpr uint32_t VERSION_OLD_SEQUENCES = 0x04010003;  // 4.1.0.3

}  // namespace

NiSequence::NiSequence(const char* pcName) : m_kName(pcName) {}

NiSequence::~NiSequence() = default;

uint32_t NiSequence::AddNameControllerPair(const char* pcTarget, NiTimeController* pkController) {
  // A std::string cannot be built from null, so a null target becomes an empty name. A null
  // controller still takes a slot, which keeps the returned index valid for both vectors.
  m_kTargetNames.emplace_back(pcTarget ? pcTarget : "");
  m_kControllers.emplace_back(pkController);
  return static_cast<uint32_t>(m_kTargetNames.size() - 1);
}

NiPointer<NiSequence> NiSequence::CreateFromKFFile(NiNIFStream& kStream, uint32_t uiIndex, const char* pcNewName) {
  NiPointer<NiSequence> pkSequence;
  if (kStream.GetFileVersion() < VERSION_OLD_SEQUENCES) {
    // ConvertSequence checks the index itself, so the bound test below serves only the newer
    // files.
    pkSequence = ConvertSequence(kStream, uiIndex, pcNewName);
  } else if (uiIndex >= kStream.GetObjectCount()) {
    NiDebugOutput(
        "CreateFromKFFile Error: The specified index is greater than the number of objects in the KF file.\n");
    return nullptr;
  } else {
    pkSequence = NiDynamicCast<NiSequence>(kStream.GetObjectAt(uiIndex));
  }
  if (!pkSequence) {
    NiDebugOutput("CreateFromKFFile Error: Cannot load sequence from KF file.");
    return nullptr;
  }
  // A converted sequence was already built with this name; a loaded one gets it here.
  if (pcNewName) pkSequence->SetName(pcNewName);
  return pkSequence;
}

NiPointer<NiSequence> NiSequence::CreateFromKFFile(const char* pcFileName, uint32_t uiIndex, const char* pcNewName) {
  NiNIFStream kStream;
  if (!kStream.Load(pcFileName)) {
    NiDebugOutput("CreateFromKFFile Error: Unable to open KF file.\n");
    return nullptr;
  }
  return CreateFromKFFile(kStream, uiIndex, pcNewName);
}

// Files before 4.1.0.3: the helper's text keys, then its target names
// with its controllers in order (only transform controllers are kept).
NiPointer<NiSequence> NiSequence::ConvertSequence(NiNIFStream& kStream, uint32_t uiIndex, const char* pcNewName) {
  if (kStream.GetFileVersion() >= VERSION_OLD_SEQUENCES) {
    NiDebugOutput(
        "ConvertSequence Error: ConvertSequence can only be called on KF files with versions less than "
        "4.1.0.3.\n");
    return nullptr;
  }
  if (uiIndex >= kStream.GetObjectCount()) {
    NiDebugOutput("ConvertSequence Error: The specified index is greater than the number of objects in the KF file.\n");
    return nullptr;
  }
  auto* pkHelper = NiDynamicCast<NiSequenceStreamHelper>(kStream.GetObjectAt(uiIndex));
  if (!pkHelper) {
    NiDebugOutput("ConvertSequence Error: The KF file is not valid.\n");
    return nullptr;
  }
  NiPointer<NiSequence> spSequence =
      new NiSequence(pcNewName ? pcNewName : static_cast<const char*>(pkHelper->GetName()));
  for (uint16_t i = 0; i < pkHelper->GetExtraDataSize(); ++i) {
    auto* pkKeys = NiDynamicCast<NiTextKeyExtraData>(pkHelper->GetExtraDataAt(i));
    if (!pkKeys) continue;
    // The sequence takes the keys before the helper lets go of them. They are removed so that the
    // next loop, which counts the extra data, does not take them for a target name.
    spSequence->SetTextKeys(pkKeys);
    if (!pkHelper->RemoveExtraDataAt(i)) NiDebugOutput("Error:  Unsuccessful attempt to remove extra data.\n");
    break;
  }
  // A chain shorter than the names ends the pairs.
  for (uint16_t i = 0; i < pkHelper->GetExtraDataSize(); ++i) {
    // The head of the chain is taken and then removed on each pass, so the pointer has to hold it
    // through RemoveController. Three names and two controllers give two pairs: the third pass
    // finds the chain empty.
    NiPointer<NiTimeController> spController = pkHelper->GetControllers();
    if (!spController) break;
    pkHelper->RemoveController(spController);
    auto* pkName = NiDynamicCast<NiStringExtraData>(pkHelper->GetExtraDataAt(i));
    // Extra data that is not a string gives an empty name, and a controller of another kind gives
    // a null one; the pair is added either way.
    spSequence->AddNameControllerPair(
        pkName ? static_cast<const char*>(pkName->GetValue()) : nullptr,
        NiDynamicCast<NiTransformController>(static_cast<NiTimeController*>(spController)));
  }
  // The helper is used up by this: converting the same object again would give a sequence without
  // text keys or pairs.
  pkHelper->RemoveAllExtraData();
  return spSequence;
}

void NiSequence::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  kStream.LoadFixedString(m_kName);
  kStream.ReadValue(m_uiSequenceValue);
  // This is the link to the text keys. LinkFromStream resolves links in the order they are read
  // here, text keys first, so the two methods must change together.
  kStream.ReadLinkID();
  uint32_t uiCount = 0;
  kStream.ReadValue(uiCount);
  // A refused count returns before any names are made, and LinkFromStream then asks for no
  // controllers.
  if (!kStream.CheckArraySize(uiCount, 8)) return;
  m_kTargetNames.assign(uiCount, std::string());
  for (std::string& kTarget : m_kTargetNames) {
    NiFixedString kText;
    kStream.LoadFixedString(kText);
    if (kText.Exists()) kTarget = static_cast<const char*>(kText);
    kStream.ReadLinkID();
  }
}

void NiSequence::LinkFromStream(NiNIFStream& kStream) {
  NiObject::LinkFromStream(kStream);
  m_spTextKeys = kStream.ResolveLinkIDAs<NiTextKeyExtraData>();
  m_kControllers.clear();
  for (size_t i = 0; i < m_kTargetNames.size(); ++i) {
    m_kControllers.emplace_back(kStream.ResolveLinkIDAs<NiTimeController>());
  }
}

// Registers the strings and objects that SaveToStream later refers to, so both have to cover the
// same members.
bool NiSequence::RegisterForSave(NiNIFStream& kStream) {
  if (!NiObject::RegisterForSave(kStream)) return false;
  kStream.RegisterFixedString(m_kName);
  for (const std::string& kTarget : m_kTargetNames) kStream.RegisterFixedString(NiFixedString(kTarget.c_str()));
  if (m_spTextKeys) m_spTextKeys->RegisterForSave(kStream);
  for (const NiPointer<NiTimeController>& spController : m_kControllers) {
    if (spController) spController->RegisterForSave(kStream);
  }
  return true;
}

void NiSequence::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  kStream.SaveFixedString(m_kName);
  kStream.WriteValue(m_uiSequenceValue);
  kStream.SaveLinkID(m_spTextKeys);
  kStream.WriteValue(static_cast<uint32_t>(m_kTargetNames.size()));
  for (size_t i = 0; i < m_kTargetNames.size(); ++i) {
    kStream.SaveFixedString(NiFixedString(m_kTargetNames[i].c_str()));
    // After loading but before linking there are names without controllers; such a pair is written
    // with a null link.
    kStream.SaveLinkID(i < m_kControllers.size() ? static_cast<NiTimeController*>(m_kControllers[i]) : nullptr);
  }
}

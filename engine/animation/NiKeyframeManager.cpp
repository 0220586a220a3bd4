/*
 * Holds sequences under unique names and fills itself in two phases when a scene loads. Entries
 * naming a KF file are loaded at once during LoadFromStream, while linked ones are only counted
 * there and filed in LinkFromStream. Both ways end in InsertSequence, which keeps the names
 * unique. A per-thread depth counter stops files that name each other.
 */
#include "engine/animation/NiKeyframeManager.h"

#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiDebugOutput.h"

NiImplementTypeRecord(NiKeyframeManager, NiTimeController);

namespace {

constexpr uint32_t VERSION_LINKED_SEQUENCES = 0x04010003;  // after 4.1.0.2

// A file naming itself, or a ring of files naming each other, would load
// without end; entries this deep are left out.
constexpr uint32_t MAX_NESTED_FILES = 8;
thread_local uint32_t t_uiNestedFiles = 0;

}  // namespace

NiKeyframeManager::NiKeyframeManager() = default;

NiKeyframeManager::~NiKeyframeManager() = default;

// Replacing in place keeps the position of the name in the list, and so the order written on
// saving. Null is refused, so the loops over m_kSequences need no null test.
bool NiKeyframeManager::InsertSequence(NiSequence* pkSequence) {
  if (!pkSequence) return false;
  for (NiPointer<NiSequence>& spFiled : m_kSequences) {
    if (spFiled->GetName() == pkSequence->GetName()) {
      spFiled = pkSequence;
      return true;
    }
  }
  m_kSequences.emplace_back(pkSequence);
  return true;
}

bool NiKeyframeManager::InsertSequenceFromFile(const char* pcFileName, const char* pcName, uint32_t uiIndex) {
  NiPointer<NiSequence> spSequence = NiSequence::CreateFromKFFile(pcFileName, uiIndex);
  if (!spSequence) {
    NiDebugOutput("Error adding sequence: Couldn't load sequence from file.\n");
    return false;
  }
  // The new name must be set before filing, because InsertSequence compares names to find the
  // entry to replace.
  if (pcName) spSequence->SetName(pcName);
  return InsertSequence(spSequence);
}

NiSequence* NiKeyframeManager::GetSequence(const char* pcName) const {
  const NiFixedString kName(pcName);
  for (const NiPointer<NiSequence>& spFiled : m_kSequences) {
    if (spFiled->GetName() == kName) return spFiled;
  }
  return nullptr;
}

bool NiKeyframeManager::TargetIsRequiredType() const { return NiIsKindOf(&NiAVObject::ms_kTypeRecord, m_pkTarget); }

// Files up to 4.1.0.2 store their sequences inline; the stream refuses
// files that old, so only the linked form is read.
void NiKeyframeManager::LoadFromStream(NiNIFStream& kStream) {
  NiTimeController::LoadFromStream(kStream);
  if (kStream.GetFileVersion() < VERSION_LINKED_SEQUENCES) {
    kStream.SetDamaged("Keyframe managers of this version are not read.");
    return;
  }
  uint32_t uiCount = 0;
  kStream.ReadValue(uiCount);
  if (!kStream.CheckArraySize(uiCount, 1)) return;
  m_uiLinkedSequences = 0;
  for (uint32_t i = 0; i < uiCount && !kStream.LoadFailed(); ++i) {
    bool bFromFile = false;
    kStream.ReadBool(bFromFile);
    if (!bFromFile) {
      kStream.ReadLinkID();
      ++m_uiLinkedSequences;
      continue;
    }
    NiFixedString kName, kFile;
    kStream.LoadFixedString(kName);
    kStream.LoadFixedString(kFile);
    uint32_t uiIndex = 0;
    kStream.ReadValue(uiIndex);
    // The name, file and index are read before any entry is skipped, so the stream stands at the
    // next entry either way.
    if (!kFile.Exists()) continue;
    if (t_uiNestedFiles >= MAX_NESTED_FILES) {
      NiDebugOutput("Error adding sequence: KF files name each other too deep.\n");
      continue;
    }
    // Counts only while the nested file loads. At depth 7 the file is still loaded, and a manager
    // inside it then sees 8 and leaves its own file entries out.
    ++t_uiNestedFiles;
    InsertSequenceFromFile(kFile, kName, uiIndex);
    --t_uiNestedFiles;
  }
}

void NiKeyframeManager::LinkFromStream(NiNIFStream& kStream) {
  NiTimeController::LinkFromStream(kStream);
  // Resolves as many links as LoadFromStream read, after the base class has taken its own. A link
  // that gives null is dropped by InsertSequence.
  for (uint32_t i = 0; i < m_uiLinkedSequences; ++i) InsertSequence(kStream.ResolveLinkIDAs<NiSequence>());
  m_uiLinkedSequences = 0;
}

bool NiKeyframeManager::RegisterForSave(NiNIFStream& kStream) {
  if (!NiTimeController::RegisterForSave(kStream)) return false;
  for (const NiPointer<NiSequence>& spSequence : m_kSequences) spSequence->RegisterForSave(kStream);
  return true;
}

void NiKeyframeManager::SaveToStream(NiNIFStream& kStream) {
  NiTimeController::SaveToStream(kStream);
  kStream.WriteValue(static_cast<uint32_t>(m_kSequences.size()));
  for (const NiPointer<NiSequence>& spSequence : m_kSequences) {
    // False marks the entry as a link. Sequences that came from a KF file are written this way
    // too, without the file's name.
    kStream.WriteBool(false);
    kStream.SaveLinkID(spSequence);
  }
}

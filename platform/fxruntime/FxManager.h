#pragma once
// The effects runtime's manager: the loaded bank and the running effects.
// A bank is any non-empty block; one that starts with "FXSB" carries a
// manifest (u32 version 1, u32 count, then per effect a u16 name length,
// the name's bytes, an f32 duration in seconds and a u8 kind: 0 an empty
// node, 1 a screen quad, 2 the effect's name as screen text). An effect the
// manifest names lasts its duration (0: for ever); one it lacks ends at the
// first update; without a manifest an effect lasts the default duration.
// All memory comes from the runtime's allocator.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class FxIntegrationContext;
class FxObject;

namespace FxStudio {

struct EffectRecord;

class Manager {
 public:
  struct ManifestEntry {
    std::string kName;
    float fDuration = 0.0f;
    uint8_t ucKind = 0;
  };

  // Null when the allocator gives no memory, or when a test asked.
  static Manager* Create();
  static void Destroy(Manager* pkManager);
  static void FailNextCreate() { ms_bFailNextCreate = true; }
  // Seconds an effect lasts when the bank has no manifest (1 at start).
  static void SetDefaultDuration(float fSeconds) { ms_fDefaultDuration = fSeconds; }

  // False for an empty block or a damaged manifest (the bank held so far
  // stays).
  bool LoadBank(const void* pvData, size_t uiCount);
  // Advances every running effect; fills the context's render list with
  // the screen objects of those still running.
  void Update(float fFrameTime);

  size_t GetBankSize() const { return m_uiBankSize; }
  uint32_t GetBankChecksum() const { return m_uiBankChecksum; }
  bool HasManifest() const { return m_bManifest; }
  const std::vector<ManifestEntry>& GetManifest() const { return m_kManifest; }
  size_t GetRunningEffectCount() const { return m_kEffects.size(); }
  uint32_t GetUpdateCount() const { return m_uiUpdates; }

  // Runtime-internal: the context that shows the effects, and the effects'
  // lives.
  void SetContext(FxIntegrationContext* pkContext) { m_pkContext = pkContext; }
  EffectRecord* StartEffect(const std::string& kName, FxObject* pkOwner);
  void EndEffect(EffectRecord* pkRecord);

 private:
  Manager() = default;
  ~Manager();
  static bool ParseManifest(const uint8_t* pucData, size_t uiCount, std::vector<ManifestEntry>& kOut);
  void FreeBank();
  void AdvanceEffect(EffectRecord& kRecord, float fFrameTime);

  static bool ms_bFailNextCreate;
  static float ms_fDefaultDuration;

  void* m_pvBank = nullptr;
  size_t m_uiBankSize = 0;
  uint32_t m_uiBankChecksum = 0;
  bool m_bManifest = false;
  std::vector<ManifestEntry> m_kManifest;
  std::vector<EffectRecord*> m_kEffects;
  FxIntegrationContext* m_pkContext = nullptr;
  uint32_t m_uiUpdates = 0;
};

}  // namespace FxStudio

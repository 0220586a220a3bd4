#pragma once
// The keys of a texture-coordinate animation: four float channels, U and V
// offset and U and V tiling, stored in that order.
#include "engine/animation/NiKeyChannel.h"
#include "engine/scene/NiObject.h"

class NiUVData : public NiObject {
  NiDeclareTypeRecord

 public:
  enum Channel : uint32_t {
        U_OFFSET,
        V_OFFSET,
        U_TILING,
        V_TILING,
        NUM_CHANNELS
      };

  NiUVData();
  ~NiUVData() override;

  const NiKeyChannel& GetChannel(Channel eChannel) const { return m_akChannels[eChannel]; }
  // Releases the channel's keys and takes the new ones.
  void ReplaceKeys(Channel eChannel, NiAnimationKey* pkKeys, uint32_t uiCount, NiAnimationKey::KeyType eType) {
    m_akChannels[eChannel].ReplaceKeys(pkKeys, uiCount, eType);
  }
  void EnsureKeysAt(float fStart, float fEnd);
  // The channel's value at the time; its default (0 offset, 1 tiling)
  // without keys.
  float Evaluate(Channel eChannel, float fTime, uint32_t& uiLastIndex) const;

  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  NiKeyChannel m_akChannels[NUM_CHANNELS];
};

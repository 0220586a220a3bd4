#include "engine/animation/NiAnimationEventTextKey.h"

NiImplementTypeRecord(NiAnimationEventTextKey, NiAnimationEvent);

void NiAnimationEventTextKey::LoadFromKFM(NiKFMStream& kStream, uint32_t) { LoadKey(kStream); }

void NiAnimationEventTextKey::SaveToKFM(NiKFMStream& kStream) const { SaveKey(kStream); }

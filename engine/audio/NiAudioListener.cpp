#include "engine/audio/NiAudioListener.h"

NiImplementTypeRecord(NiAudioListener, NiAVObject);

NiAudioListener::NiAudioListener() {
  SetTranslate(NiPoint3(0.0f, 0.0f, 0.0f));
  SetRotate(NiMatrix3::IDENTITY);
}

// Bitmap font (NFF) files: loaded from memory into a font, then measured.
#include "engine/fonts/NiFont.h"
#include "engine/system/NiMemoryStream.h"
#include "engine/system/NiPointer.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Runs for each input but starts the engine only once, before the first font is made.
  fuzz::StartEngine();
  NiPointer<NiFont> spFont = new NiFont;
  NiMemoryStream kStream(data, static_cast<unsigned int>(size));
  // Only a font that loaded goes on to be measured.
  if (!spFont->Load(kStream)) return 0;
  float fWidth = 0.0f, fHeight = 0.0f;
  // The text mixes a line break and a non-ASCII letter with plain ones.
  for (uint8_t ucDirection = 0; ucDirection < 5; ++ucDirection)
    spFont->MeasureText(L"AB\nC\xE9", fWidth, fHeight, ucDirection);
  float afCoords[4];
  spFont->GetGlyphTexCoords(L'A', afCoords);
  return 0;
}

/*
 * Holds a texture image already converted for one target platform, so that it can be streamed in
 * that form. Create starts from a texture's own pixels, has CreateFromPixelData choose a format
 * and convert them, then hands the result to the texture and drops the original pixels. The pixels
 * and level layout live in one block, while the format, stride, palette and platform are kept
 * beside it. Loading reads the head, face size, face count, platform and pixels in the order that
 * saving writes them, and the palette is attached in the later link step.
 */
#include "engine/scene/NiPersistentSrcTextureRendererData.h"

#include <cstring>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiDevImageConverter.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/system/NiMemcpy.h"

NiImplementTypeRecord(NiPersistentSrcTextureRendererData, NiTexture::RendererData);

namespace {

constexpr uint32_t V20_2_0_6 = 0x14020006;
constexpr const char* CLASS_NAME = "NiPersistentSrcTextureRendererData";

using F = NiPixelFormatDesc;

// Palette formats are decided by kind, before the channel bits are looked at: PF_PALA counts as
// having alpha and PF_PAL does not.
bool HasAlpha(const F& kFormat) {
  if (kFormat.GetKind() == F::PF_PALA) return true;
  return kFormat.GetKind() != F::PF_PAL && kFormat.GetChannelBits(F::CHAN_ALPHA) != 0;
}

// The format Direct3D 9 is offered: wide formats keep theirs, the others a
// 16- or 32-bit colour format with alpha when the source may need it.
F SuggestedForDX9(const F& kSource) {
  // The wide test comes first, so formats of 64 bits or more pass through unchanged. Compressed
  // sources count as having alpha without a look at their channels. A 16-bit source with no alpha
  // bits becomes X4R4G4B4, and a 24-bit one without alpha becomes X8R8G8B8.
  if (kSource.GetBitsPerPixel() >= 64) return kSource;
  bool bAlpha = kSource.IsCompressed() || HasAlpha(kSource);
  if (kSource.GetBitsPerPixel() == 16) return bAlpha ? F::FMT_A4R4G4B4 : F::FMT_X4R4G4B4;
  return bAlpha ? F::FMT_A8R8G8B8 : F::FMT_X8R8G8B8;
}

const char* PlatformText(uint32_t uiPlatform) {
  switch (uiPlatform) {
    case NiPersistentSrcTextureRendererData::NI_ANY:
      return "NI_ANY - Generic (default)";
    case NiPersistentSrcTextureRendererData::NI_XENON:
      return "NI_XENON";
    case NiPersistentSrcTextureRendererData::NI_PS3:
      return "NI_PS3";
    case NiPersistentSrcTextureRendererData::NI_DX9:
      return "NI_DX9";
    // The platform value can come from a file, so the default gives a text for numbers outside the
    // four named ones.
    default:
      return "UNKNOWN!";
  }
}

}  // namespace

// Makes an object with no texture and no pixels, which LoadFromStream can then fill.
NiPersistentSrcTextureRendererData::NiPersistentSrcTextureRendererData() : RendererData(nullptr) {}

NiPersistentSrcTextureRendererData::NiPersistentSrcTextureRendererData(
    NiTexture* pkTexture, uint32_t uiWidth, uint32_t uiHeight, uint32_t uiFaces, uint32_t uiLevels, uint32_t uiStride,
    const NiPixelFormatDesc& kFormat, NiPalette* pkPalette, PlatformID eTarget)
    : RendererData(pkTexture),
      m_kFormat(kFormat),
      m_uiPixelStride(uiStride),
      m_eTargetPlatform(eTarget),
      m_spPalette(pkPalette) {
  m_uiWidth = uiWidth;
  m_uiHeight = uiHeight;
  // The block works out its level layout from the size, format, level count and face count. Only
  // after this call is the face size known, so the stored copy is taken next. The pixels
  // themselves are not filled in here.
  m_kBlock.AllocateChain(uiWidth, uiHeight, kFormat, uiLevels, uiFaces);
  m_uiStoredFaceSize = m_kBlock.GetFaceSize();
}

// Drops the loader registered under the class name before adding this one, so that blocks of that
// name are then built by CreateObject.
void NiPersistentSrcTextureRendererData::ResetStreamingFunctions() {
  NiNIFStream::UnregisterLoader(CLASS_NAME);
  NiNIFStream::RegisterLoader(CLASS_NAME, &CreateObject);
}

// Returns a new object that nothing holds yet, so the caller must take it over. Null means that
// there was no source, no suitable converter, no format for the target, or that the conversion or
// copy failed.
NiPersistentSrcTextureRendererData* NiPersistentSrcTextureRendererData::CreateFromPixelData(
    NiTexture* pkTexture, NiPixelData* pkSource, const NiTexture::FormatPrefs& kPrefs, PlatformID eTarget) {
  // Holds a reference to the source until the function returns, early exits included. A source
  // that nobody else holds is therefore released on return, and the caller must not use it
  // afterwards.
  NiPointer<NiPixelData> spSource = pkSource;
  // The cast gives null both when no converter is installed and when the installed one is of
  // another kind, so one test below covers both.
  auto* pkConverter = dynamic_cast<NiDevImageConverter*>(NiBaseImageConverter::GetImageConverter());
  if (pkSource == nullptr || pkConverter == nullptr) return nullptr;
  const F& kSourceFormat = pkSource->GetPixelFormat();
  NiPixelFormatDesc kChosen;
  bool bChosen = false;
  switch (eTarget) {
    case NI_XENON:
    case NI_PS3:
      bChosen = pkConverter->ChooseFormat(eTarget == NI_XENON ? NiDevImageConverter::TARGET_XENON
                                                              : NiDevImageConverter::TARGET_PS3,
                                          kPrefs.m_ePixelLayout, kPrefs.m_eAlphaFmt, kSourceFormat, kChosen);
      break;
    // Direct3D 9 chooses from the suggested colour format, while the two consoles above choose
    // from the source format itself.
    case NI_DX9:
      bChosen = pkConverter->ChooseFormat(NiDevImageConverter::TARGET_DX9, kPrefs.m_ePixelLayout, kPrefs.m_eAlphaFmt,
                                          SuggestedForDX9(kSourceFormat), kChosen);
      break;
    // NI_ANY ends up here as well, so asking for the generic platform gives null and not an
    // unconverted copy.
    default:
      break;
  }
  if (!bChosen) return nullptr;
  // Mipmaps are requested only when the source has more than one level, so a single-level image
  // stays that way.
  NiPointer<NiPixelData> spConverted =
      pkConverter->ConvertPixelData(*pkSource, kChosen, nullptr, pkSource->GetNumMipmapLevels() > 1);
  if (!spConverted) return nullptr;
  auto* pkData = new NiPersistentSrcTextureRendererData(
      pkTexture, spConverted->GetWidth(), spConverted->GetHeight(), spConverted->GetNumFaces(),
      spConverted->GetNumMipmapLevels(), spConverted->GetPixelStride(), spConverted->GetPixelFormat(),
      spConverted->GetPalette(), eTarget);
  // The copy below moves the whole chain as one run of bytes, which is right only if both sides
  // lay out a face alike. A differing face size shows that they do not, and the new object is
  // given up.
  if (pkData->GetFaceSize() != spConverted->GetFaceSizeInBytes()) {
    delete pkData;
    return nullptr;
  }
  // The destination size is passed too, so a source larger than the block is reported as an error
  // instead of being written past its end.
  if (NiMemcpy(pkData->m_kBlock.GetPixels(), pkData->m_kBlock.GetTotalSize(), spConverted->GetPixels(),
               spConverted->GetTotalSizeInBytes()) != 0) {
    delete pkData;
    return nullptr;
  }
  return pkData;
}

NiPersistentSrcTextureRendererData* NiPersistentSrcTextureRendererData::Create(NiSourceTexture* pkTexture,
                                                                               PlatformID eTarget) {
  // A texture that already has persistent data gives null as well, so null does not always mean
  // that a conversion failed.
  if (!pkTexture || pkTexture->GetPersistentSourceRendererData() || !pkTexture->GetSourcePixelData()) return nullptr;
  NiPersistentSrcTextureRendererData* pkData =
      CreateFromPixelData(pkTexture, pkTexture->GetSourcePixelData(), pkTexture->GetFormatPreferences(), eTarget);
  if (!pkData) return nullptr;
  // The texture holds the converted image from now on, in place of its own.
  pkTexture->SetPersistentSourceRendererData(pkData);
  pkTexture->SetSourceRendererDataIsPersistent(true);
  pkTexture->DestroyAppPixelData();
  return pkData;
}

void NiPersistentSrcTextureRendererData::LoadFromStream(NiNIFStream& kStream) {
  RendererData::LoadFromStream(kStream);
  NiPixelBlock::LevelTables kTables;
  if (!NiPixelBlock::ReadHead(kStream, m_kFormat, m_uiPixelStride, kTables)) return;
  m_uiStoredFaceSize = kTables.m_auiOffset[kTables.m_uiLevels];
  if (kStream.GetFileVersion() >= V20_2_0_6) kStream.ReadValue(m_uiStoredFaceSize);
  uint32_t uiFaces = 0;
  kStream.ReadValue(uiFaces);
  kStream.ReadEnum(m_eTargetPlatform);
  // After a failed read the face count and tables cannot be relied on to size the pixel data, so
  // the pixels are left unread.
  if (!kStream.LoadFailed()) m_kBlock.ReadPixels(kStream, kTables, uiFaces);
}

void NiPersistentSrcTextureRendererData::LinkFromStream(NiNIFStream& kStream) {
  RendererData::LinkFromStream(kStream);
  // The palette is another object in the file and can be resolved only in the link step. The call
  // names no index, so the base must take its own links first.
  m_spPalette = kStream.ResolveLinkIDAs<NiPalette>();
}

bool NiPersistentSrcTextureRendererData::RegisterForSave(NiNIFStream& kStream) {
  if (!RendererData::RegisterForSave(kStream)) return false;
  // The palette must be registered so that the link to it can be written. Its result is ignored;
  // the base's answer alone decides what is returned.
  if (m_spPalette) m_spPalette->RegisterForSave(kStream);
  return true;
}

void NiPersistentSrcTextureRendererData::SaveToStream(NiNIFStream& kStream) {
  RendererData::SaveToStream(kStream);
  m_kBlock.WriteHead(kStream, m_kFormat, m_spPalette, m_uiPixelStride);
  kStream.WriteValue(m_uiStoredFaceSize);
  kStream.WriteValue(GetNumFaces());
  kStream.WriteEnum(m_eTargetPlatform);
  m_kBlock.WritePixels(kStream);
}

bool NiPersistentSrcTextureRendererData::IsEqual(const NiObject* pkOther) const {
  const auto* pkData = NiDynamicCast<const NiPersistentSrcTextureRendererData>(pkOther);
  if (pkData == nullptr || !RendererData::IsEqual(pkOther) || m_kFormat != pkData->m_kFormat) return false;
  if (m_spPalette && (!pkData->m_spPalette || !m_spPalette->IsEqual(pkData->m_spPalette))) return false;
  // The pixel comparison stands last, so it runs only when the cheaper fields already match.
  return m_uiPixelStride == pkData->m_uiPixelStride && m_uiStoredFaceSize == pkData->m_uiStoredFaceSize &&
         m_eTargetPlatform == pkData->m_eTargetPlatform && m_kBlock.HasSameContent(pkData->m_kBlock);
}

void NiPersistentSrcTextureRendererData::AddDebugStrings(NiDebugStringArray& kLines) const {
  RendererData::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("Width", m_uiWidth));
  kLines.Add(NiMakeDebugString("Height", m_uiHeight));
  kLines.Add(NiMakeDebugString("MipmapLevels", GetNumMipmapLevels()));
  kLines.Add(NiMakeDebugString("Faces", GetNumFaces()));
  kLines.Add(NiMakeDebugString("TotalSizeInBytes", m_kBlock.GetTotalSize()));
  // This is the size the block works out, which can differ from the stored face size of a loaded
  // file.
  kLines.Add(NiMakeDebugString("FaceSizeInBytes", m_kBlock.GetFaceSize()));
  kLines.Add(NiMakeDebugString("TargetPlatform", PlatformText(m_eTargetPlatform)));
}

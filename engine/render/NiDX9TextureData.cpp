/*
 * Holds the Direct3D texture behind an engine texture and chooses pixel formats from the
 * renderer's tables. A texture handed in is measured level by level and only then taken over, with
 * its format, size and byte count. Both format choices run through SlotChoice, which walks lists
 * of slots in order of preference and keeps the first usable one. The choice for a source also
 * asks the image converter, while the choice for a target only needs the slot to exist. SLOT_COUNT
 * stands for no slot.
 */
#include "engine/render/NiDX9TextureData.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/render/NiDX92DBufferData.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/scene/NiBaseImageConverter.h"
#include "platform/d3d9/D3D9Format.h"
#include "platform/d3d9/IDirect3DBaseTexture9.h"
#include "platform/d3d9/IDirect3DVolumeTexture9.h"

namespace {

// Preference values.
constexpr uint32_t kLayoutPalette = 0, kLayoutHigh = 1, kLayoutTrue = 2, kLayoutCompressed = 3, kLayoutBump = 4,
                   kLayoutPaletteAlpha = 5, kLayoutDefault = 6, kLayoutSingle = 7;
// The order matters: the target choice tests ranges such as uiAlpha <= kAlphaSmooth, so a higher
// unknown value matches no palette or compressed slot.
constexpr uint32_t kAlphaNone = 0, kAlphaBinary = 1, kAlphaSmooth = 2, kAlphaDefault = 3;

// Candidate slots, tried in order.
class SlotChoice {
 public:
  SlotChoice(const NiPixelFormatDesc& kSource, const NiPixelFormatDesc* const* ppkTable, bool bConvert)
      : m_kSource(kSource), m_ppkTable(ppkTable), m_bConvert(bConvert) {}
  // True once a slot is found.
  bool Try(std::initializer_list<uint32_t> kSlots) {
    for (uint32_t uiSlot : kSlots) {
      // A slot found earlier is kept, even from a previous call, so later lists count only while
      // nothing is found. With {8, 9, 10}, slot 8 empty and 9 usable, 9 is taken and 10 is not
      // looked at.
      if (Found()) return true;
      const NiPixelFormatDesc* pkFormat = m_ppkTable[uiSlot];
      if (pkFormat && (!m_bConvert || CanConvert(*pkFormat))) m_uiSlot = uiSlot;
    }
    return Found();
  }
  bool Found() const { return m_uiSlot != NiDX9TextureData::SLOT_COUNT; }
  uint32_t Slot() const { return m_uiSlot; }

 private:
  bool CanConvert(const NiPixelFormatDesc& kTarget) const {
    NiBaseImageConverter* pkConverter = NiBaseImageConverter::GetImageConverter();
    // Without an image converter every candidate of a source choice fails, even one in the
    // source's own format.
    return pkConverter && pkConverter->CanConvertPixelData(m_kSource, kTarget);
  }

  const NiPixelFormatDesc& m_kSource;
  const NiPixelFormatDesc* const* m_ppkTable;
  bool m_bConvert;
  uint32_t m_uiSlot = NiDX9TextureData::SLOT_COUNT;
};

// The float slots for a source of float channels (16 or 32 bits each).
void TryFloatSlots(SlotChoice& kChoice, const NiPixelFormatDesc& kSource) {
  // The first channel speaks for the whole source: its representation and width pick the lists
  // below.
  const NiPixelFormatDesc::Slot& kFirst = kSource.GetSlot(0);
  if (kFirst.m_eChannel == NiPixelFormatDesc::CHAN_EMPTY) return;
  if (kFirst.m_eRepresentation != NiPixelFormatDesc::REPR_HALF_FLOAT &&
      kFirst.m_eRepresentation != NiPixelFormatDesc::REPR_FLOAT)
    return;
  uint32_t uiChannels = 0;
  while (uiChannels < NiPixelFormatDesc::SLOT_COUNT &&
         kSource.GetSlot(uiChannels).m_eChannel != NiPixelFormatDesc::CHAN_EMPTY)
    ++uiChannels;
  if (kFirst.m_ucBits == 16) {
    // A single channel falls through to the later lists, giving 16, 19, 17, 20, 18, 21. Two
    // channels start at 17, three or more at 18.
    if (uiChannels < 2 && kChoice.Try({16, 19})) return;
    if (uiChannels < 3 && kChoice.Try({17, 20})) return;
    kChoice.Try({18, 21});
  } else if (kFirst.m_ucBits == 32) {
    // Slots 19 to 21 are used up before 16 to 18, so one channel gives 19, 20, 21, 16, 17, 18 and
    // two channels give 20, 21, 17, 18.
    if (uiChannels < 2 && kChoice.Try({19})) return;
    if (uiChannels < 3 && kChoice.Try({20})) return;
    if (kChoice.Try({21})) return;
    if (uiChannels < 2 && kChoice.Try({16})) return;
    if (uiChannels < 3 && kChoice.Try({17})) return;
    kChoice.Try({18});
  }
}

}  // namespace

NiDX9TextureData::NiDX9TextureData(NiTexture* pkTexture, NiDX9Renderer* pkRenderer, uint8_t ucKind)
    : NiTexture::RendererData(pkTexture), m_pkRenderer(pkRenderer), m_ucKind(ucKind) {}

NiDX9TextureData::~NiDX9TextureData() { SetD3DTexture(nullptr); }

void NiDX9TextureData::SetD3DTexture(IDirect3DBaseTexture9* pkTexture) {
  if (m_pkD3DTexture) {
    // The state cache is told while the pointer is still valid, since the Release that follows may
    // destroy the texture.
    if (m_pkRenderer && m_pkRenderer->GetRenderState()) m_pkRenderer->GetRenderState()->UnbindTexture(m_pkD3DTexture);
    m_pkD3DTexture->Release();
  }
  m_pkD3DTexture = pkTexture;
}

namespace {

// Width, height and format of a level, and the copies of it (faces of a
// cube, slices of a volume); false when it cannot be described.
bool DescribeTextureLevel(IDirect3DBaseTexture9& kTexture, uint32_t uiLevel, D3DSURFACE_DESC& kOut,
                          uint32_t& uiCopies) {
  if (kTexture.GetType() == D3DRTYPE_VOLUMETEXTURE) {
    D3DVOLUME_DESC kVolume{};
    if (FAILED(static_cast<IDirect3DVolumeTexture9&>(kTexture).GetLevelDesc(uiLevel, &kVolume))) return false;
    // The two zeros fill the multisample fields, which a volume description does not have.
    kOut = {kVolume.Format, kVolume.Type, kVolume.Usage, kVolume.Pool, 0, 0, kVolume.Width, kVolume.Height};
    // Depth halves with the level as width and height do: a volume of 16 slices has 8 at level 1.
    uiCopies = kVolume.Depth;
    return true;
  }
  uiCopies = kTexture.GetType() == D3DRTYPE_CUBETEXTURE ? 6 : 1;
  return SUCCEEDED(kTexture.GetLevelDesc(uiLevel, &kOut));
}

}  // namespace

bool NiDX9TextureData::InitializeFromD3DTexture(IDirect3DBaseTexture9* pkTexture) {
  if (!pkTexture) return false;
  const uint32_t uiType = pkTexture->GetType();
  if (uiType != D3DRTYPE_TEXTURE && uiType != D3DRTYPE_CUBETEXTURE && uiType != D3DRTYPE_VOLUMETEXTURE) return false;
  const uint32_t uiLevels = pkTexture->GetLevelCount();
  D3DSURFACE_DESC kTop{};
  uint64_t ulBytes = 0;
  for (uint32_t uiLevel = 0; uiLevel < uiLevels; ++uiLevel) {
    D3DSURFACE_DESC kDesc{};
    uint32_t uiCopies = 1;
    if (!DescribeTextureLevel(*pkTexture, uiLevel, kDesc, uiCopies)) return false;
    if (uiLevel == 0) kTop = kDesc;
    // Summed in 64 bits because the bit count alone can pass 32: 16384 x 16384 at 32 bits a pixel
    // is 2^33 bits. Level 0 of a 256 x 256 cube at 32 bits gives 262144 bytes a face, times 6
    // copies.
    ulBytes += uint64_t(D3D9FormatBits(kDesc.Format)) * kDesc.Width * kDesc.Height / 8 * uiCopies;
  }
  // The last check before members change, so a refused texture leaves the object as it was.
  if (uiLevels == 0 || kTop.Format == D3DFMT_P8 || kTop.Format == D3DFMT_A8P8) return false;
  m_kFormat = *NiDX92DBufferData::CreatePixelFormat(kTop.Format);
  m_uiWidth = kTop.Width;
  m_uiHeight = kTop.Height;
  m_usLevels = static_cast<uint16_t>(uiLevels);
  m_uiByteSize = static_cast<uint32_t>(std::min<uint64_t>(ulBytes, UINT32_MAX));
  // SetD3DTexture releases the old texture and then takes over this reference. Adding it
  // beforehand keeps the texture alive even when it is the one already held.
  pkTexture->AddRef();
  SetD3DTexture(pkTexture);
  return true;
}

const NiPixelFormatDesc* NiDX9TextureData::FindRowFormat(const NiDX9Renderer& kRenderer, uint32_t uiRow,
                                                         const NiPixelFormatDesc& kFormat) {
  const D3DFORMAT eFormat = NiDX92DBufferData::GetD3DFormat(kFormat);
  // A zero format skips the loop, so a description without a Direct3D format matches no slot.
  for (uint32_t uiSlot = 0; uiSlot < SLOT_COUNT && eFormat; ++uiSlot) {
    const NiPixelFormatDesc* pkEntry = kRenderer.GetTextureFormat(uiRow, uiSlot);
    if (pkEntry && pkEntry->GetRendererFormat() == eFormat) return pkEntry;
  }
  return nullptr;
}

const NiPixelFormatDesc* NiDX9TextureData::FindTargetFormat(const NiDX9Renderer& kRenderer, uint32_t uiRow,
                                                            const NiTexture::FormatPrefs& kPrefs) {
  const NiPixelFormatDesc* apkTable[SLOT_COUNT];
  kRenderer.GetTextureFormatRow(uiRow, apkTable);
  const uint32_t uiSlot = FindClosestTargetFormat(kPrefs, apkTable);
  return uiSlot == SLOT_COUNT ? nullptr : apkTable[uiSlot];
}

void NiDX9TextureData::ReleaseAllTextureData() {
  // The list stays locked for the whole walk, because each step follows the next pointer of the
  // texture just handled.
  NiTexture::LockTextureList();
  for (NiTexture* pkTexture = NiTexture::GetListHead(); pkTexture; pkTexture = pkTexture->GetListNext())
    pkTexture->SetRendererData(nullptr);
  NiTexture::UnlockTextureList();
}

uint32_t NiDX9TextureData::FindClosestTextureFormat(const NiPixelFormatDesc& kSource,
                                                    const NiTexture::FormatPrefs& kPrefs,
                                                    const NiPixelFormatDesc* const* ppkTable) {
  // Sources with another layout or byte order are refused before the converter is asked.
  if (kSource.GetLayout() != 0 || !(kSource.GetFlags() & NiPixelFormatDesc::FLAG_LITTLE_ENDIAN)) return SLOT_COUNT;
  SlotChoice kChoice(kSource, ppkTable, true);
  const uint32_t uiLayout = kPrefs.m_ePixelLayout;
  const uint32_t uiAlpha = kPrefs.m_eAlphaFmt;
  const uint32_t uiKind = kSource.GetKind();
  // A bump request is answered from slots 11 to 13 or not at all; it does not fall back to the
  // colour slots.
  if (uiLayout == kLayoutBump) {
    if (uiKind == NiPixelFormatDesc::PF_BUMPLUMA || uiKind == NiPixelFormatDesc::PF_RGBA)
      kChoice.Try({13, 12, 11});
    else
      kChoice.Try({11, 13, 12});
    return kChoice.Slot();
  }
  if (uiKind == NiPixelFormatDesc::PF_RGB || uiKind == NiPixelFormatDesc::PF_PAL) {
    if (uiLayout == kLayoutCompressed && kChoice.Try({8, 9, 10})) return kChoice.Slot();
    if (uiLayout == kLayoutHigh ? kChoice.Try({1, 0, 2, 5}) : kChoice.Try({2, 5, 1, 0})) return kChoice.Slot();
    kChoice.Try({3, 4});
    return kChoice.Slot();
  }
  if (uiKind == NiPixelFormatDesc::PF_BUMP) {
    kChoice.Try({11, 13, 12});
    return kChoice.Slot();
  }
  if (uiKind == NiPixelFormatDesc::PF_BUMPLUMA) {
    kChoice.Try({12, 13, 11});
    return kChoice.Slot();
  }
  // A DXT source keeps its own slot unless high or true colour is asked for. Then, or when that
  // slot is unusable, it goes on to the lists at the end.
  const bool bPlain = uiLayout == kLayoutHigh || uiLayout == kLayoutTrue;
  switch (uiKind) {
    case NiPixelFormatDesc::PF_DXT1:
      if (!bPlain) kChoice.Try({8});
      break;
    case NiPixelFormatDesc::PF_DXT3:
      if (!bPlain) kChoice.Try({9});
      break;
    case NiPixelFormatDesc::PF_DXT5:
      if (!bPlain) kChoice.Try({10});
      break;
    case NiPixelFormatDesc::PF_ONE_CHANNEL:
      kChoice.Try({uiAlpha == kAlphaSmooth ? 15u : 14u});
      break;
    case NiPixelFormatDesc::PF_RGBA:
    case NiPixelFormatDesc::PF_PALA:
    case NiPixelFormatDesc::PF_TWO_CHANNEL:
    case 13:
    case 14:
      break;
    default:
      return SLOT_COUNT;
  }
  if (kChoice.Found()) return kChoice.Slot();
  TryFloatSlots(kChoice, kSource);
  if (kChoice.Found()) return kChoice.Slot();
  if (uiLayout == kLayoutCompressed &&
      (uiAlpha == kAlphaBinary ? kChoice.Try({8, 9, 10}) : kChoice.Try({9, 10, 8})))
    return kChoice.Slot();
  // The || stops at slot 5 when that works. A non-float RGBA source with true layout and smooth
  // alpha thus tries 5, 4, 3; binary alpha makes it 5, 3, 4.
  if (uiLayout != kLayoutHigh)
    kChoice.Try({5}) || (uiAlpha == kAlphaBinary ? kChoice.Try({3, 4}) : kChoice.Try({4, 3}));
  else
    uiAlpha == kAlphaBinary ? kChoice.Try({3, 4, 5}) : kChoice.Try({4, 5, 3});
  return kChoice.Slot();
}

uint32_t NiDX9TextureData::FindClosestTargetFormat(const NiTexture::FormatPrefs& kPrefs,
                                                   const NiPixelFormatDesc* const* ppkTable) {
  static const NiPixelFormatDesc kNoSource;
  // With conversion off the empty source is not read, and a slot counts as soon as the table has
  // it.
  SlotChoice kChoice(kNoSource, ppkTable, false);
  uint32_t uiLayout = kPrefs.m_ePixelLayout == kLayoutDefault ? kLayoutTrue : kPrefs.m_ePixelLayout;
  const uint32_t uiAlpha = kPrefs.m_eAlphaFmt == kAlphaDefault ? kAlphaNone : kPrefs.m_eAlphaFmt;
  // Palette requests step down in stages. With smooth alpha they try slot 7, then 9, and then go
  // on as high colour with 4 and 5.
  if (uiLayout == kLayoutPalette || uiLayout == kLayoutPaletteAlpha) {
    if (uiAlpha == kAlphaNone ? kChoice.Try({6}) : (uiAlpha <= kAlphaSmooth && kChoice.Try({7})))
      return kChoice.Slot();
  }
  if (uiLayout == kLayoutPalette || uiLayout == kLayoutCompressed || uiLayout == kLayoutPaletteAlpha) {
    if (uiAlpha == kAlphaSmooth ? kChoice.Try({9}) : (uiAlpha <= kAlphaBinary && kChoice.Try({8})))
      return kChoice.Slot();
    uiLayout = kLayoutHigh;
  }
  if (uiLayout == kLayoutBump) {
    if (kChoice.Try({13}) || (uiAlpha != kAlphaNone ? kChoice.Try({12, 11}) : kChoice.Try({11, 12})))
      return kChoice.Slot();
    uiLayout = kLayoutTrue;
  }
  switch (uiLayout) {
    case kLayoutHigh:
      if (uiAlpha == kAlphaNone) kChoice.Try({1, 0, 2, 5, 3, 4});
      if (uiAlpha == kAlphaBinary) kChoice.Try({3, 4, 5});
      // Slot 3 is left out for smooth alpha: if 4 and 5 are both missing the result is SLOT_COUNT,
      // not a slot that binary alpha would accept.
      if (uiAlpha == kAlphaSmooth) kChoice.Try({4, 5});
      break;
    case kLayoutTrue:
      if (uiAlpha == kAlphaNone) kChoice.Try({2, 5, 1, 0, 3, 4});
      if (uiAlpha == kAlphaBinary) kChoice.Try({5, 3, 4});
      if (uiAlpha == kAlphaSmooth) kChoice.Try({5, 4});
      break;
    case kLayoutSingle:
      uiAlpha != kAlphaNone ? kChoice.Try({15, 3, 4, 5}) : kChoice.Try({14, 1, 0, 2, 5, 3, 4});
      break;
    case 8:
      // Cases 8 to 14 repeat the orders TryFloatSlots produces; this one equals a single 16-bit
      // channel, case 9 a single 32-bit channel.
      kChoice.Try({16, 19, 17, 20, 18, 21});
      break;
    case 9:
      kChoice.Try({19, 20, 21, 16, 17, 18});
      break;
    case 10:
      kChoice.Try({17, 20, 18, 21});
      break;
    case 11:
      kChoice.Try({20, 21, 17, 18});
      break;
    case 12:
    case 13:
      kChoice.Try({18, 21});
      break;
    case 14:
      kChoice.Try({21, 18});
      break;
    default:
      break;
  }
  return kChoice.Slot();
}

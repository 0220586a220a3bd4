/*
 * Keeps a GL texture for each Direct3D texture a draw reads, sent again when its bytes change.
 * Bind selects the unit, writes a live render target back to memory, has Upload compare the whole
 * mip chain with the copy kept from last time, and then sets the sampler states if they differ. An
 * entry is keyed by pointer without a reference; the byte comparison is what catches a new texture
 * at an old address. EndFrame drops entries no draw has used since the previous call.
 */
#include "platform/d3d9gl/D3D9GLTextures.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/d3d9/D3D9DeviceState.h"
#include "platform/d3d9/D3D9Format.h"
#include "platform/d3d9/IDirect3DBaseTexture9.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/d3d9gl/D3D9GLApi.h"
#include "platform/d3d9gl/D3D9GLFloatFormats.h"
#include "platform/d3d9gl/D3D9GLTargets.h"

namespace {

constexpr uint32_t kAddressU = 1, kAddressV = 2, kBorderColour = 4, kMagFilter = 5, kMinFilter = 6, kMipFilter = 7;

struct TextureLayout {
  // eFormat and eType describe memory to glTexImage2D and stay 0 for compressed blocks, whose call
  // takes neither.
  GLenum eInternal, eFormat, eType;
  bool bOpaque;  // the format has no alpha: alpha reads 1
  bool bCompressed;
  bool bDecoded = false;  // blocks decoded to red, green, blue, alpha bytes
  uint32_t uiChannels = 4;  // colour channels the format lacks read 1
};

// Block formats go compressed where the driver takes them, else decoded
// where there is a decoder; the premultiplied ones are always decoded, GL
// having no form of them.
bool BlockLayoutOf(D3DFORMAT eFormat, bool bS3tc, bool bDecoder, TextureLayout& kLayout) {
  const bool bPremultiplied = eFormat == D3DFMT_DXT2 || eFormat == D3DFMT_DXT4;
  if (bS3tc && !bPremultiplied) {
    // DXT1 uses the RGBA form so that its transparent texels keep alpha 0.
    const GLenum eCompressed = eFormat == D3DFMT_DXT1   ? GL_COMPRESSED_RGBA_S3TC_DXT1_EXT
                               : eFormat == D3DFMT_DXT3 ? GL_COMPRESSED_RGBA_S3TC_DXT3_EXT
                                                        : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
    kLayout = {eCompressed, 0, 0, false, true};
    return true;
  }
  kLayout = {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, false, false, true};
  return bDecoder;
}

bool TextureLayoutOf(D3DFORMAT eFormat, bool bS3tc, bool bDecoder, TextureLayout& kLayout) {
  switch (eFormat) {
    case D3DFMT_A8R8G8B8:
      kLayout = {GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE, false, false};
      return true;
    case D3DFMT_X8R8G8B8:
      kLayout = {GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE, true, false};
      return true;
    case D3DFMT_R5G6B5:
      kLayout = {GL_RGB8, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, true, false};
      return true;
    case D3DFMT_A1R5G5B5:
    case D3DFMT_X1R5G5B5:
      // Both formats have the same bits; for the X one bOpaque makes Upload swizzle alpha to 1, so
      // the unused bit is not read.
      kLayout = {GL_RGBA8, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, eFormat == D3DFMT_X1R5G5B5, false};
      return true;
    case D3DFMT_A4R4G4B4:
    case D3DFMT_X4R4G4B4:
      kLayout = {GL_RGBA8, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV, eFormat == D3DFMT_X4R4G4B4, false};
      return true;
    case D3DFMT_A8:
      kLayout = {GL_ALPHA8, GL_ALPHA, GL_UNSIGNED_BYTE, false, false};
      return true;
    case D3DFMT_L8:
      kLayout = {GL_LUMINANCE8, GL_LUMINANCE, GL_UNSIGNED_BYTE, true, false};
      return true;
    case D3DFMT_A8L8:
      kLayout = {GL_LUMINANCE8_ALPHA8, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, false, false};
      return true;
    case D3DFMT_DXT1:
    case D3DFMT_DXT2:
    case D3DFMT_DXT3:
    case D3DFMT_DXT4:
    case D3DFMT_DXT5:
      return BlockLayoutOf(eFormat, bS3tc, bDecoder, kLayout);
    default: {
      D3D9GLFloatLayout kFloat;
      if (!D3D9GLFloatLayoutOf(eFormat, kFloat)) return false;
      // Fewer than four channels means no alpha; a one-channel format then reads 1 in green, blue
      // and alpha.
      kLayout = {kFloat.eInternal, kFloat.eFormat, kFloat.eType, kFloat.uiChannels < 4, false, false,
                 kFloat.uiChannels};
      return true;
    }
  }
}

GLint AddressMode(uint32_t uiMode) {
  switch (uiMode) {
    case 1:
      return GL_REPEAT;
    case 2:
      return GL_MIRRORED_REPEAT;
    case 3:
      return GL_CLAMP_TO_EDGE;
    case 4:
      return GL_CLAMP_TO_BORDER;
    case 5:
      return GL_MIRROR_CLAMP_TO_EDGE;
    default:
      return 0;
  }
}

// Point 1, linear 2, anisotropic 3 (drawn linear); 0 for others.
GLint Filter(uint32_t uiFilter) {
  if (uiFilter == D3DTEXF_POINT) return GL_NEAREST;
  if (uiFilter == D3DTEXF_LINEAR || uiFilter == 3) return GL_LINEAR;
  return 0;
}

// Combines two Direct3D filters into GL's single one: linear with a point mip gives
// GL_LINEAR_MIPMAP_NEAREST, and linear with no mip filter gives plain GL_LINEAR, which reads level
// 0 alone. A 0 from either part refuses the pair.
GLint MinFilter(uint32_t uiMin, uint32_t uiMip) {
  const GLint iMin = Filter(uiMin);
  if (uiMip == D3DTEXF_NONE || iMin == 0) return iMin;
  const GLint iMip = Filter(uiMip);
  if (iMip == 0) return 0;
  if (iMin == GL_NEAREST) return iMip == GL_NEAREST ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_LINEAR;
  return iMip == GL_NEAREST ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
}

// Works on the texture bound to the active unit. All four values are translated before the first
// is set, so a refusal leaves the texture's parameters as they were.
const char* ApplySampler(const uint32_t* puiSampler) {
  const GLint iWrapS = AddressMode(puiSampler[kAddressU]);
  const GLint iWrapT = AddressMode(puiSampler[kAddressV]);
  const GLint iMag = Filter(puiSampler[kMagFilter]);
  const GLint iMin = MinFilter(puiSampler[kMinFilter], puiSampler[kMipFilter]);
  if (!iWrapS || !iWrapT) return "texture address mode not drawn by the GL backend";
  if (!iMag || !iMin) return "texture filter not drawn by the GL backend";
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, iWrapS);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, iWrapT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, iMag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, iMin);
  // Alpha is the top byte but goes last for GL: 0x80FF0000 becomes {1, 0, 0, 0.502}.
  const D3DCOLOR uiBorder = puiSampler[kBorderColour];
  const GLfloat afBorder[4] = {((uiBorder >> 16) & 0xFF) / 255.0f, ((uiBorder >> 8) & 0xFF) / 255.0f,
                               (uiBorder & 0xFF) / 255.0f, (uiBorder >> 24) / 255.0f};
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, afBorder);
  return nullptr;
}

// Whether the parts, one after the other, are the bytes of the copy.
bool Matches(const std::vector<std::pair<const uint8_t*, size_t>>& kParts, const std::vector<uint8_t>& kCopy) {
  size_t uiAt = 0;
  for (const auto& kPart : kParts) {
    // uiAt stays at or below the copy's size, so the subtraction cannot wrap and memcmp does not
    // read past the copy's end.
    if (kCopy.size() - uiAt < kPart.second || std::memcmp(kCopy.data() + uiAt, kPart.first, kPart.second) != 0)
      return false;
    uiAt += kPart.second;
  }
  return uiAt == kCopy.size();
}

// Colour over alpha, for texels whose colour was stored multiplied by it.
void Unpremultiply(std::vector<uint8_t>& kPixels) {
  for (size_t i = 0; i + 3 < kPixels.size(); i += 4) {
    const uint32_t uiAlpha = kPixels[i + 3];
    if (uiAlpha == 0) continue;
    // Rounds to nearest: 64 under alpha 128 becomes (16320 + 64) / 128 = 128. A colour above its
    // alpha would pass 255, so it is capped.
    for (size_t c = 0; c < 3; ++c)
      kPixels[i + c] = static_cast<uint8_t>(std::min(255u, (kPixels[i + c] * 255u + uiAlpha / 2) / uiAlpha));
  }
}

}  // namespace

D3D9GLTextures::D3D9GLTextures(bool bS3tc, const D3D9GLBlockTextures& kBlocks)
    : m_bS3tc(bS3tc && !kBlocks.bIgnoreDriverS3tc), m_pfnDecoder(kBlocks.pfnDecoder) {
  // One opaque white and one opaque black texel, for stages that have no texture; Bind picks
  // between them.
  const uint32_t auiTexels[2] = {0xFFFFFFFF, 0xFF000000};
  uint32_t* apuiTextures[2] = {&m_uiWhite, &m_uiBlack};
  for (int i = 0; i < 2; ++i) {
    glGenTextures(1, apuiTextures[i]);
    glBindTexture(GL_TEXTURE_2D, *apuiTextures[i]);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_BYTE, &auiTexels[i]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
}

D3D9GLTextures::~D3D9GLTextures() {
  for (auto& kEntry : m_kEntries) glDeleteTextures(1, &kEntry.second.uiTexture);
  glDeleteTextures(1, &m_uiWhite);
  glDeleteTextures(1, &m_uiBlack);
}

const char* D3D9GLTextures::Upload(const IDirect3DBaseTexture9& kTexture, Entry& kEntry) {
  const IDirect3DSurface9* pkTop = kTexture.Surface(0, 0);
  TextureLayout kLayout;
  if (!TextureLayoutOf(pkTop->Desc().Format, m_bS3tc, m_pfnDecoder != nullptr, kLayout))
    return "texture format not drawn by the GL backend";
  // The top description and the whole chain, level after level, are what is
  // compared.
  const D3DSURFACE_DESC& kTop = pkTop->Desc();
  // The description goes first so that equal bytes in another size or format still differ. As it
  // is never empty, an empty copy cannot match, which is how a failed upload is marked.
  std::vector<std::pair<const uint8_t*, size_t>> kParts = {{reinterpret_cast<const uint8_t*>(&kTop), sizeof(kTop)}};
  for (uint32_t uiLevel = 0; uiLevel < kTexture.GetLevelCount(); ++uiLevel) {
    const IDirect3DSurface9* pkLevel = kTexture.Surface(0, uiLevel);
    uint32_t uiPitch = 0, uiSize = 0;
    D3D9SurfaceLayout(pkLevel->Desc().Format, pkLevel->Desc().Width, pkLevel->Desc().Height, uiPitch, uiSize);
    kParts.emplace_back(pkLevel->Bits(), uiSize);
  }
  // Bound before the comparison, since the draw and ApplySampler need it bound even when nothing
  // is sent.
  glBindTexture(GL_TEXTURE_2D, kEntry.uiTexture);
  if (Matches(kParts, kEntry.kCopy)) return nullptr;
  kEntry.kCopy.clear();
  for (const auto& kPart : kParts) kEntry.kCopy.insert(kEntry.kCopy.end(), kPart.first, kPart.first + kPart.second);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (uint32_t uiLevel = 0; uiLevel < kTexture.GetLevelCount(); ++uiLevel) {
    const IDirect3DSurface9* pkLevel = kTexture.Surface(0, uiLevel);
    const D3DSURFACE_DESC& kDesc = pkLevel->Desc();
    uint32_t uiPitch = 0, uiSize = 0;
    D3D9SurfaceLayout(kDesc.Format, kDesc.Width, kDesc.Height, uiPitch, uiSize);
    if (kLayout.bDecoded) {
      if (!UploadDecoded(uiLevel, kDesc, pkLevel->Bits(), uiSize)) {
        // Otherwise the next Bind would match the copy and pass a partly filled texture as good.
        kEntry.kCopy.clear();
        return "block texture the decoder refused";
      }
    } else if (kLayout.bCompressed) {
      glCompressedTexImage2D(GL_TEXTURE_2D, uiLevel, kLayout.eInternal, kDesc.Width, kDesc.Height, 0, uiSize,
                             pkLevel->Bits());
    } else {
      // Row length is in texels: a pitch of 12 bytes at 16 bits each gives 6.
      glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(uiPitch * 8 / D3D9FormatBits(kDesc.Format)));
      glTexImage2D(GL_TEXTURE_2D, uiLevel, kLayout.eInternal, kDesc.Width, kDesc.Height, 0, kLayout.eFormat,
                   kLayout.eType, pkLevel->Bits());
    }
  }
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // A chain may stop before 1x1; without this limit GL would hold such a texture incomplete under
  // a mipmap filter.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(kTexture.GetLevelCount() - 1));
  // Set both ways at each upload, as an entry's texture may have held another format before.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, kLayout.uiChannels < 2 ? GL_ONE : GL_GREEN);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, kLayout.uiChannels < 3 ? GL_ONE : GL_BLUE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, kLayout.bOpaque ? GL_ONE : GL_ALPHA);
  return nullptr;
}

bool D3D9GLTextures::UploadDecoded(uint32_t uiLevel, const D3DSURFACE_DESC& kDesc, const uint8_t* pucBlocks,
                                   uint32_t uiBytes) {
  // DXT2 and DXT4 hold DXT3 and DXT5 blocks of premultiplied colour.
  D3DFORMAT eBlocks = kDesc.Format;
  if (eBlocks == D3DFMT_DXT2) eBlocks = D3DFMT_DXT3;
  if (eBlocks == D3DFMT_DXT4) eBlocks = D3DFMT_DXT5;
  std::vector<uint8_t> kPixels(static_cast<size_t>(kDesc.Width) * kDesc.Height * 4);
  // The decoder is not null here: TextureLayoutOf refuses block formats that would need it when
  // there is none.
  if (!m_pfnDecoder(eBlocks, pucBlocks, uiBytes, kDesc.Width, kDesc.Height, kPixels.data())) return false;
  // The two differ for DXT2 and DXT4 alone, whose colour has to be divided by alpha.
  if (eBlocks != kDesc.Format) Unpremultiply(kPixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(uiLevel), GL_RGBA8, static_cast<GLsizei>(kDesc.Width),
               static_cast<GLsizei>(kDesc.Height), 0, GL_RGBA, GL_UNSIGNED_BYTE, kPixels.data());
  return true;
}

const char* D3D9GLTextures::Bind(uint32_t uiStage, const D3D9DeviceState& kState, D3D9GLTargets& kTargets,
                                 bool bSampler) {
  glActiveTexture(GL_TEXTURE0 + uiStage);
  // Shader samplers ignore this switch; for fixed-function stages it is undone by
  // D3D9GLStages::Set when the stage falls out of use.
  if (!bSampler) glEnable(GL_TEXTURE_2D);
  const IDirect3DBaseTexture9* pkTexture = kState.apkTextures[uiStage];
  if (!pkTexture) {
    // White leaves a modulate unchanged in the fixed pipeline, while a shader reads opaque black.
    glBindTexture(GL_TEXTURE_2D, bSampler ? m_uiBlack : m_uiWhite);
    return nullptr;
  }
  if (pkTexture->GetType() != D3DRTYPE_TEXTURE) return "cube and volume textures are not drawn by the GL backend";
  // A render-target texture drawn in this scene is read from its picture.
  kTargets.WriteBack(pkTexture->Surface(0, 0));
  Entry& kEntry = m_kEntries[pkTexture];
  if (kEntry.uiTexture == 0) glGenTextures(1, &kEntry.uiTexture);
  kEntry.bUsed = true;
  // Has to follow WriteBack, which changes the very memory compared here.
  if (const char* pcReason = Upload(*pkTexture, kEntry)) return pcReason;
  const uint32_t* puiSampler = kState.auiSamplerStates[uiStage];
  // An empty kSampler would pass std::equal, so the size is tested first.
  if (kEntry.kSampler.size() == D3DSAMP_COUNT && std::equal(kEntry.kSampler.begin(), kEntry.kSampler.end(), puiSampler))
    return nullptr;
  // Emptied until ApplySampler succeeds, so that refused states are tried again and refused again
  // at the next draw.
  kEntry.kSampler.clear();
  const char* pcReason = ApplySampler(puiSampler);
  if (!pcReason) kEntry.kSampler.assign(puiSampler, puiSampler + D3DSAMP_COUNT);
  return pcReason;
}

// A texture used in this frame survives this call, and the next one removes it unless a draw binds
// it in between.
void D3D9GLTextures::EndFrame() {
  for (auto kIt = m_kEntries.begin(); kIt != m_kEntries.end();) {
    if (kIt->second.bUsed) {
      kIt->second.bUsed = false;
      ++kIt;
    } else {
      glDeleteTextures(1, &kIt->second.uiTexture);
      kIt = m_kEntries.erase(kIt);
    }
  }
}

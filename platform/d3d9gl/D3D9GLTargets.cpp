/*
 * Keeps a GL texture for each surface drawn into and moves pixels between it and the surface's
 * memory. Bind makes both surfaces live, uploading memory on the first use in a scene, and
 * attaches them to the one framebuffer; Clear, WriteBack and EndScene then work on what is live.
 * The map is keyed by raw pointer and holds a reference only while an entry is live, so the key of
 * any other entry may be stale and must not be dereferenced. Rows keep their order both ways, the
 * surface's top row being GL's row 0.
 */
#include "platform/d3d9gl/D3D9GLTargets.h"

#include <cstddef>
#include <vector>

#include "platform/d3d9/D3D9PixelPacking.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/d3d9gl/D3D9GLApi.h"
#include "platform/d3d9gl/D3D9GLFloatFormats.h"

namespace {

// How a depth format travels to and from its GL texture; false for one the
// backend does not draw into.
struct DepthLayout {
  GLenum eInternal, eFormat, eType, eAttachment;
  uint32_t uiBytes;
};

// Leaves kLayout untouched when it returns false; Upload and Download also use that result to tell
// depth from colour.
bool DepthLayoutOf(D3DFORMAT eFormat, DepthLayout& kLayout) {
  switch (eFormat) {
    case D3DFMT_D24S8:
    case D3DFMT_D24X8:
      // Depth in the top 24 bits, stencil in the low 8, as GL packs it.
      kLayout = {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, GL_DEPTH_STENCIL_ATTACHMENT, 4};
      return true;
    case D3DFMT_D16:
    case D3DFMT_D16_LOCKABLE:
      kLayout = {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, GL_DEPTH_ATTACHMENT, 2};
      return true;
    case D3DFMT_D32:
      kLayout = {GL_DEPTH_COMPONENT32, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, GL_DEPTH_ATTACHMENT, 4};
      return true;
    default:
      return false;
  }
}

}  // namespace

D3D9GLTargets::D3D9GLTargets() { glGenFramebuffers(1, &m_uiFramebuffer); }

D3D9GLTargets::~D3D9GLTargets() {
  Forget();
  for (auto& kEntry : m_kTargets) glDeleteTextures(1, &kEntry.second.uiTexture);
  glDeleteFramebuffers(1, &m_uiFramebuffer);
}

// A null surface is no error: the reason and the target both come back null. On a refusal no entry
// is made, as the formats are checked before the map is touched.
const char* D3D9GLTargets::MakeLive(IDirect3DSurface9* pkSurface, Target*& rpkTarget) {
  rpkTarget = nullptr;
  if (!pkSurface) return nullptr;
  const D3DSURFACE_DESC& kDesc = pkSurface->Desc();
  DepthLayout kDepth;
  const bool bDepth = (kDesc.Usage & D3DUSAGE_DEPTHSTENCIL) != 0;
  if (bDepth && !DepthLayoutOf(kDesc.Format, kDepth)) return "depth format not drawn by the GL backend";
  if (!bDepth && !D3D9CanPackColour(kDesc.Format)) return "render-target format not drawn by the GL backend";
  // Inserts an empty entry for a new surface. A std::map keeps references valid across inserts, so
  // Bind can hold the colour target while the depth target is added.
  Target& kTarget = m_kTargets[pkSurface];
  // Size and format are compared because a new surface may sit at the address of a released one;
  // the texture name is then kept and its storage defined anew.
  if (kTarget.uiTexture == 0 || kTarget.uiWidth != kDesc.Width || kTarget.uiHeight != kDesc.Height ||
      kTarget.eFormat != kDesc.Format) {
    if (kTarget.uiTexture == 0) glGenTextures(1, &kTarget.uiTexture);
    glBindTexture(GL_TEXTURE_2D, kTarget.uiTexture);
    D3D9GLFloatLayout kFloat;
    if (bDepth) {
      glTexImage2D(GL_TEXTURE_2D, 0, kDepth.eInternal, kDesc.Width, kDesc.Height, 0, kDepth.eFormat, kDepth.eType,
                   nullptr);
    } else if (D3D9GLFloatLayoutOf(kDesc.Format, kFloat)) {
      glTexImage2D(GL_TEXTURE_2D, 0, kFloat.eInternal, kDesc.Width, kDesc.Height, 0, kFloat.eFormat, kFloat.eType,
                   nullptr);
    } else {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kDesc.Width, kDesc.Height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    kTarget.uiWidth = kDesc.Width;
    kTarget.uiHeight = kDesc.Height;
    kTarget.eFormat = kDesc.Format;
    Unbind();
  }
  kTarget.bUsed = true;
  // Uploading again within the scene would overwrite the drawn picture with older memory.
  if (!kTarget.bLive) {
    Upload(*pkSurface, kTarget);
    // Held while live, so that a surface released within the scene is still
    // there to be written back.
    pkSurface->AddRef();
    kTarget.bLive = true;
  }
  rpkTarget = &kTarget;
  return nullptr;
}

void D3D9GLTargets::Upload(const IDirect3DSurface9& kSurface, const Target& kTarget) {
  const D3DSURFACE_DESC& kDesc = kSurface.Desc();
  glBindTexture(GL_TEXTURE_2D, kTarget.uiTexture);
  // With the default alignment of 4, rows of 6 bytes would be read as 8 bytes apart.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  DepthLayout kDepth;
  D3D9GLFloatLayout kFloat;
  if (DepthLayoutOf(kDesc.Format, kDepth)) {
    // A pitch of 1024 bytes at 4 bytes a pixel is a row length of 256, so padding after the width
    // is skipped.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(kSurface.Pitch() / kDepth.uiBytes));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kDesc.Width, kDesc.Height, kDepth.eFormat, kDepth.eType, kSurface.Bits());
  } else if (D3D9GLFloatLayoutOf(kDesc.Format, kFloat)) {
    glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(kSurface.Pitch() / kFloat.uiPixelBytes));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kDesc.Width, kDesc.Height, kFloat.eFormat, kFloat.eType, kSurface.Bits());
  } else if (kDesc.Format == D3DFMT_A8R8G8B8 || kDesc.Format == D3DFMT_X8R8G8B8) {
    glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(kSurface.Pitch() / 4));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kDesc.Width, kDesc.Height, GL_BGRA, GL_UNSIGNED_BYTE, kSurface.Bits());
  } else {
    // What reaches this branch must be two bytes a pixel; a wider format added to
    // D3D9CanPackColour needs a branch of its own here and in Download.
    const uint32_t uiBytes = 2;
    std::vector<uint32_t> kPixels(static_cast<size_t>(kDesc.Width) * kDesc.Height);
    for (uint32_t y = 0; y < kDesc.Height; ++y) {
      for (uint32_t x = 0; x < kDesc.Width; ++x) {
        D3D9UnpackColour(kDesc.Format, kSurface.Bits() + static_cast<size_t>(y) * kSurface.Pitch() + x * uiBytes,
                         kPixels[static_cast<size_t>(y) * kDesc.Width + x]);
      }
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kDesc.Width, kDesc.Height, GL_BGRA, GL_UNSIGNED_BYTE, kPixels.data());
  }
  // Pixel-store state belongs to the context, so a row length left here would skew later uploads.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  Unbind();
}

// Mirrors Upload branch by branch, so a format handled in one must be handled alike in the other.
// glGetTexImage into memory waits until the queued draws into the texture are done.
void D3D9GLTargets::Download(IDirect3DSurface9& kSurface, const Target& kTarget) {
  const D3DSURFACE_DESC& kDesc = kSurface.Desc();
  glBindTexture(GL_TEXTURE_2D, kTarget.uiTexture);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  DepthLayout kDepth;
  D3D9GLFloatLayout kFloat;
  if (DepthLayoutOf(kDesc.Format, kDepth)) {
    glPixelStorei(GL_PACK_ROW_LENGTH, static_cast<GLint>(kSurface.Pitch() / kDepth.uiBytes));
    glGetTexImage(GL_TEXTURE_2D, 0, kDepth.eFormat, kDepth.eType, kSurface.Bits());
  } else if (D3D9GLFloatLayoutOf(kDesc.Format, kFloat)) {
    glPixelStorei(GL_PACK_ROW_LENGTH, static_cast<GLint>(kSurface.Pitch() / kFloat.uiPixelBytes));
    glGetTexImage(GL_TEXTURE_2D, 0, kFloat.eFormat, kFloat.eType, kSurface.Bits());
  } else if (kDesc.Format == D3DFMT_A8R8G8B8 || kDesc.Format == D3DFMT_X8R8G8B8) {
    glPixelStorei(GL_PACK_ROW_LENGTH, static_cast<GLint>(kSurface.Pitch() / 4));
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, kSurface.Bits());
  } else {
    const uint32_t uiBytes = 2;
    std::vector<uint32_t> kPixels(static_cast<size_t>(kDesc.Width) * kDesc.Height);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, kPixels.data());
    for (uint32_t y = 0; y < kDesc.Height; ++y) {
      for (uint32_t x = 0; x < kDesc.Width; ++x) {
        D3D9PackColour(kDesc.Format, kPixels[static_cast<size_t>(y) * kDesc.Width + x],
                       kSurface.Bits() + static_cast<size_t>(y) * kSurface.Pitch() + x * uiBytes);
      }
    }
  }
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  Unbind();
}

void D3D9GLTargets::Unbind() {
  // A target left bound to a texture unit counts as read by every draw, and
  // the driver would finish each draw before the next.
  glBindTexture(GL_TEXTURE_2D, 0);
}

void D3D9GLTargets::Attach(const Target* pkColour, const Target* pkDepth) {
  glBindFramebuffer(GL_FRAMEBUFFER, m_uiFramebuffer);
  // Attaching again, even the same textures, makes the driver finish what
  // it has queued.
  const uint32_t uiColour = pkColour ? pkColour->uiTexture : 0, uiDepth = pkDepth ? pkDepth->uiTexture : 0;
  // Completeness is checked just when the attachments change; m_bComplete keeps the last answer
  // for Bind.
  if (uiColour == m_uiAttachedColour && uiDepth == m_uiAttachedDepth) return;
  m_uiAttachedColour = uiColour;
  m_uiAttachedDepth = uiDepth;
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pkColour ? pkColour->uiTexture : 0, 0);
  // Detach both depth points first: the two kinds of depth texture differ.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, 0, 0);
  DepthLayout kDepth;
  if (pkDepth && DepthLayoutOf(pkDepth->eFormat, kDepth))
    glFramebufferTexture2D(GL_FRAMEBUFFER, kDepth.eAttachment, GL_TEXTURE_2D, pkDepth->uiTexture, 0);
  // With depth alone there is no colour attachment to write, and older GL calls a framebuffer
  // incomplete if its draw buffer names a missing one.
  glDrawBuffer(pkColour ? GL_COLOR_ATTACHMENT0 : GL_NONE);
  m_bComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

const char* D3D9GLTargets::Bind(IDirect3DSurface9* pkColour, IDirect3DSurface9* pkDepth) {
  Target* pkColourTarget = nullptr;
  Target* pkDepthTarget = nullptr;
  if (const char* pcReason = MakeLive(pkColour, pkColourTarget)) return pcReason;
  // If the depth surface is refused, the colour surface is already live and stays so until
  // EndScene or Forget.
  if (const char* pcReason = MakeLive(pkDepth, pkDepthTarget)) return pcReason;
  Attach(pkColourTarget, pkDepthTarget);
  return m_bComplete ? nullptr : "incomplete GL framebuffer";
}

// glClear obeys the scissor and the write masks, so those it needs are set first and left as set;
// the next draw has to set its own.
void D3D9GLTargets::Clear(IDirect3DSurface9* pkColour, IDirect3DSurface9* pkDepth, const RECT& kArea, uint32_t uiFlags,
                          D3DCOLOR uiColour, float fZ, uint32_t uiStencil) {
  auto live = [&](IDirect3DSurface9* pkSurface) {
    auto kIt = m_kTargets.find(pkSurface);
    return pkSurface && kIt != m_kTargets.end() && kIt->second.bLive;
  };
  if (!live(pkColour) && !live(pkDepth)) return;
  // What is not live yet takes the cleared memory up as it goes live.
  if (Bind(pkColour, pkDepth)) return;
  glEnable(GL_SCISSOR_TEST);
  // Needs no flip, as row 0 is the top: a RECT of 10, 20, 110, 70 gives x 10, y 20, width 100,
  // height 50.
  glScissor(kArea.left, kArea.top, kArea.right - kArea.left, kArea.bottom - kArea.top);
  GLbitfield uiMask = 0;
  if ((uiFlags & D3DCLEAR_TARGET) && pkColour) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(((uiColour >> 16) & 0xFF) / 255.0f, ((uiColour >> 8) & 0xFF) / 255.0f, (uiColour & 0xFF) / 255.0f,
                 (uiColour >> 24) / 255.0f);
    uiMask |= GL_COLOR_BUFFER_BIT;
  }
  if (uiFlags & D3DCLEAR_ZBUFFER) {
    glDepthMask(GL_TRUE);
    glClearDepth(fZ);
    uiMask |= GL_DEPTH_BUFFER_BIT;
  }
  if (uiFlags & D3DCLEAR_STENCIL) {
    glStencilMask(0xFF);
    glClearStencil(static_cast<GLint>(uiStencil));
    uiMask |= GL_STENCIL_BUFFER_BIT;
  }
  glClear(uiMask);
}

// The surface stays live, so later draws go on in the GL copy and each further call downloads
// again.
void D3D9GLTargets::WriteBack(const IDirect3DSurface9* pkSurface) {
  auto kIt = m_kTargets.find(const_cast<IDirect3DSurface9*>(pkSurface));
  if (kIt != m_kTargets.end() && kIt->second.bLive) Download(*kIt->first, kIt->second);
}

void D3D9GLTargets::Release(IDirect3DSurface9* pkSurface, Target& kTarget) {
  // Cleared before the reference goes, as this may be the last one and the surface may be
  // destroyed.
  kTarget.bLive = false;
  pkSurface->Release();
}

// bUsed gives a texture one scene of grace: drawn in scene 1 and not in scene 2, it is deleted at
// the end of scene 2.
void D3D9GLTargets::EndScene() {
  for (auto kIt = m_kTargets.begin(); kIt != m_kTargets.end();) {
    Target& kTarget = kIt->second;
    if (kTarget.bLive) {
      Download(*kIt->first, kTarget);
      Release(kIt->first, kTarget);
    }
    // Surfaces not drawn in a scene give their GL copy back.
    if (!kTarget.bUsed) {
      Detach(kTarget.uiTexture);
      glDeleteTextures(1, &kTarget.uiTexture);
      kIt = m_kTargets.erase(kIt);
    } else {
      kTarget.bUsed = false;
      ++kIt;
    }
  }
}

// Without this, Attach could find an equal name and skip attaching the new texture.
void D3D9GLTargets::Detach(uint32_t uiTexture) {
  // A deleted texture's name may come back for another surface.
  if (uiTexture == m_uiAttachedColour || uiTexture == m_uiAttachedDepth) Attach(nullptr, nullptr);
}

// Entries and textures stay for reuse; being no longer live, they take up the memory again at the
// next Bind.
void D3D9GLTargets::Forget() {
  for (auto& kEntry : m_kTargets) {
    if (kEntry.second.bLive) Release(kEntry.first, kEntry.second);
  }
}

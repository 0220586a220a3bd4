#include "client/ui/UITextureStages.h"

#include "engine/render/NiDX9StateCache.h"
#include "platform/d3d9/D3D9Types.h"

void SetUITextureStages(NiDX9StateCache& kState, uint32_t uiOperation) {
  kState.SetTextureStageState(0, D3DTSS_COLOROP, uiOperation);
  kState.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
  kState.SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
  kState.SetTextureStageState(0, D3DTSS_ALPHAOP, uiOperation);
  kState.SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
  kState.SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
  kState.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
  kState.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
}

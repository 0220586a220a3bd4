#include "client/ui/QdUIDrawList.h"

#include <algorithm>

#include "client/ui/QdUIDrawObject.h"
#include "client/world/QdRenderer.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "platform/d3d9/IDirect3DDevice9.h"

QdUIDrawList::~QdUIDrawList() { Clear(); }

void QdUIDrawList::Add(QdUIDrawObject* pkObject, bool bAtFront) {
  if (!pkObject) return;
  pkObject->SetQueuedIn(this);
  if (bAtFront)
    m_kObjects.push_front(pkObject);
  else
    m_kObjects.push_back(pkObject);
}

void QdUIDrawList::Remove(QdUIDrawObject* pkObject) {
  const auto kFound = std::find(m_kObjects.begin(), m_kObjects.end(), pkObject);
  if (kFound == m_kObjects.end()) return;
  m_kObjects.erase(kFound);
  if (std::find(m_kObjects.begin(), m_kObjects.end(), pkObject) == m_kObjects.end()) pkObject->SetQueuedIn(nullptr);
}

void QdUIDrawList::Clear() {
  std::list<QdUIDrawObject*> kObjects;
  kObjects.swap(m_kObjects);
  for (QdUIDrawObject* pkObject : kObjects) pkObject->SetQueuedIn(nullptr);
  for (QdUIDrawObject* pkObject : kObjects) pkObject->OnDropped();
}

void QdUIDrawList::Draw(QdRenderer* pkContext) {
  NiDX9Renderer* pkRenderer = QdRenderer::GetRenderer(pkContext);
  IDirect3DDevice9* pkDevice = pkRenderer ? pkRenderer->GetD3DDevice() : nullptr;
  for (QdUIDrawObject* pkObject : m_kObjects) {
    if (!pkObject) continue;
    const win32::RECT& kClip = pkObject->GetClipRect();
    if (QdUIDrawObject::IsEmptyRect(kClip) || !pkDevice) {
      pkObject->Draw(pkContext);
    } else {
      pkRenderer->GetRenderState()->SetRenderState(D3DRS_SCISSORTESTENABLE, 1);
      const RECT kScissor{kClip.left, kClip.top, kClip.right, kClip.bottom};
      pkDevice->SetScissorRect(&kScissor);
      pkObject->Draw(pkContext);
      pkRenderer->GetRenderState()->SetRenderState(D3DRS_SCISSORTESTENABLE, 0);
    }
    pkObject->OnDrawn();
  }
}

/*
 * Queues the frame's draw objects and draws them from the end of the vector to its start, setting
 * a scissor for those with a usable clip rectangle. Add marks each object with this list, and
 * Remove and Clear take the mark off. The list does not own the objects.
 */
#include "client/ui/QdUIDrawList.h"

#include <algorithm>
#include <iterator>

#include "client/ui/QdUIDrawObject.h"
#include "client/world/render/QdRenderer.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "platform/d3d9/IDirect3DDevice9.h"

QdUIDrawList::~QdUIDrawList() { Clear(); }

void QdUIDrawList::Add(QdUIDrawObject* pkObject, bool bAtFront) {
  if (!pkObject) return;
  pkObject->SetQueuedIn(this);
  if (bAtFront)
    m_kObjects.push_back(pkObject);
  else
    m_kObjects.insert(m_kObjects.begin(), pkObject);
}

void QdUIDrawList::Remove(QdUIDrawObject* pkObject) {
  // The search runs from the drawing front. In [a, b, c] the reverse iterator for b has c as its
  // base, so the next one's base is b itself.
  const auto kFound = std::find(m_kObjects.rbegin(), m_kObjects.rend(), pkObject);
  if (kFound == m_kObjects.rend()) return;
  m_kObjects.erase(std::next(kFound).base());
  // An object queued twice keeps its mark until the last entry goes.
  if (std::find(m_kObjects.begin(), m_kObjects.end(), pkObject) == m_kObjects.end()) pkObject->SetQueuedIn(nullptr);
}

void QdUIDrawList::Clear() {
  // The swap lets an OnDropped queue objects anew without disturbing this loop.
  m_kDropping.swap(m_kObjects);
  for (QdUIDrawObject* pkObject : m_kDropping) pkObject->SetQueuedIn(nullptr);
  for (QdUIDrawObject* pkObject : m_kDropping) pkObject->OnDropped();
  m_kDropping.clear();
}

void QdUIDrawList::Draw(QdRenderer* pkContext) {
  NiDX9Renderer* pkRenderer = QdRenderer::GetRenderer(pkContext);
  IDirect3DDevice9* pkDevice = pkRenderer ? pkRenderer->GetD3DDevice() : nullptr;
  for (auto kIt = m_kObjects.rbegin(); kIt != m_kObjects.rend(); ++kIt) {
    QdUIDrawObject* pkObject = *kIt;
    if (!pkObject) continue;
    const win32::RECT& kClip = pkObject->GetClipRect();
    if (QdUIDrawObject::IsEmptyRect(kClip) || !pkDevice) {
      pkObject->Draw(pkContext);
    } else {
      pkRenderer->GetRenderState()->SetRenderState(D3DRS_SCISSORTESTENABLE, 1);
      const RECT kScissor{kClip.left, kClip.top, kClip.right, kClip.bottom};
      pkDevice->SetScissorRect(&kScissor);
      pkObject->Draw(pkContext);
      // Switched off again so that the next object without a clip is not cut.
      pkRenderer->GetRenderState()->SetRenderState(D3DRS_SCISSORTESTENABLE, 0);
    }
    pkObject->OnDrawn();
  }
}

#include "client/ui/WidgetWindowClasses.h"

#include <memory>

#include "client/ui/QdFormSnapedWnd.h"
#include "client/ui/QdMoveAnimateWnd.h"
#include "client/ui/QdTextTypistWnd.h"
#include "client/ui/QdUIScene.h"

void InstallWidgetWindowClasses() {
  QdUIScene::AddWindowClass(L"FORM_SNAPED_HEAD_WND", std::make_unique<QdFormSnapedHeadWnd>());
  QdUIScene::AddWindowClass(L"FORM_SNAPED_SUB_WND", std::make_unique<QdFormSnapedSubWnd>());
  QdUIScene::AddWindowClass(L"FORM_MOVE_ANIMATE_WND", std::make_unique<QdMoveAnimateWnd>());
  QdUIScene::AddWindowClass(L"FORM_TEXT_TYPIST_WND", std::make_unique<QdTextTypistWnd>());
}

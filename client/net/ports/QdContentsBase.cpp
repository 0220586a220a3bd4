#include "client/net/ports/QdContentsBase.h"

QdContentsBase* g_pkContents = nullptr;

QdContentsBase::QdContentsBase() { g_pkContents = this; }

QdContentsBase::~QdContentsBase() {
  if (g_pkContents == this) g_pkContents = nullptr;
}

/*
 * Holds one program-wide host pointer that is not owned here; Set replaces it, null included.
 */
#include "client/script/feature/QdIChatDialogHost.h"

namespace {
QdIChatDialogHost* g_pkChatDialogHost = nullptr;
}

QdIChatDialogHost* QdIChatDialogHost::Get() { return g_pkChatDialogHost; }

void QdIChatDialogHost::Set(QdIChatDialogHost* pkHost) { g_pkChatDialogHost = pkHost; }

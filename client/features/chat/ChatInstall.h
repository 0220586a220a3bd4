#pragma once
// Joins the chat manager to the client: the dispatcher's report and chat
// ports and its receivers of chat, notices and typing indicators, the chat
// manager and the word filter as the objects of the command table and the
// filter documents, the emoticon fonts at start-up, the definition-string
// warning and the "ChatMgrClient" class of the scripts, the chat bar that
// Enter opens, the frame's flush of the lines held while the output
// windows were missing, and the native chat window: its opening, its
// closing before full screen and at shut-down, its following the main
// window.
void InstallChat();

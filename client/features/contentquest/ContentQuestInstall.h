#pragma once
// Joins the content-quest windows to the client: their script functions and
// the quest dialog notices of their quest kinds.
void InstallContentQuest();

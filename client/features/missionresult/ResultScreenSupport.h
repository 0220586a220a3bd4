#pragma once
// What the three result screens do alike: the one-shot result sound, the
// music's fade, the player's input lock and its release, the monsters sent
// away, closing a named window, the depth-only pass their 3D part draws
// in and the absolute values their texts show.
#include <array>
#include <cstdint>
#include <string>

#include "engine/system/NiPoint3.h"

class NiCamera;
class NiNode;
class QdRenderer;

using SavedCameraSpeed = std::array<float, 4>;

// The boss and expedition screens' take-over: the cube scene close before
// the camera at 1.7 times its size, the camera's speeds saved and stopped,
// input, interface and global hot keys held, the camera in result mode.
void TakeResultScreen(NiNode* pkScene, const NiCamera& kCamera, const NiPoint3& kCameraPos, SavedCameraSpeed& kSaved);
// Lets go of what a boss or expedition screen holds, each once: the
// global hot keys its start locked and, after a take-over, the focus
// filter, everything TakeResultScreen held and the units' gauges it hid.
void GiveResultScreenBack(bool& bHotKeysHeld, bool& bTookOver, bool& bFilterShown, const SavedCameraSpeed& kSaved);
// The debug line of a give-back: the camera's speeds put back and whether
// the focus filter fades out.
void LogResultScreenGivenBack(const SavedCameraSpeed& kSaved, bool bFilterShown);

// Plays the sound at the player's actor; null plays nothing.
void PlayResultSound(const char* pcId);
// The lock of kind 4 on moving and on the keys, and its release from
// moving and then from the keys.
void LockResultInput();
void UnlockResultInput();
// The sound the scripts name for an opened reward; none without a name.
std::string RewardOpenSound();
// The monsters of grades 1 and 2 leave the world behind the screen, those
// of 1 first; nothing without a world.
void RemoveResultMonsters();
// The map's music fades out as the screen's own sounds begin.
void FadeOutResultMusic();
// Posts the chat held back while a result screen shows.
void ReleaseResultHeldChat();
// Closes the active window of the ID; false when none is active.
bool CloseResultWindow(const std::wstring& kId);
// Begins the pass on the renderer's target with the depth cleared and the
// world's camera; false (no pass) without renderer or world.
bool BeginResultPass(QdRenderer* pkRenderer);

// The absolute value; the one value without a positive twin saturates.
int32_t SaturatedAbs(int32_t iValue);

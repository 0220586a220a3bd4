#pragma once
// The timed bars and gears the mixer windows animate. A bar keeps (duration,
// start) in seconds of the application's accumulated time as its 8 bytes of
// custom data; a gear keeps the time of its last step as 4 bytes.
namespace XUI {
class CXUI_Wnd;
}

struct SMixBarRecord {
  float fDuration = 0.0f;
  float fStart = 0.0f;
};
static_assert(sizeof(SMixBarRecord) == 8);

// The two seconds of a mix's main bar.
constexpr float kMixSeconds = 2.0f;

void StartMixBar(XUI::CXUI_Wnd* pkBar, float fDuration, float fStart);
// A material's sub-bar of 0.34 s, the n-th starting 0.2 + 0.32 x n s late.
void StartMixSubBar(XUI::CXUI_Wnd* pkBar, float fNow, int iStep);
// Fills the bar to the time passed since its start (an animated bar by its
// value in percent, any other control by its drawn height); true once full.
// A bar without a record, of no duration or not yet started stays as it is.
bool AdvanceMixBar(XUI::CXUI_Wnd* pkBar);
// A vertically filled bar drawn at its full height.
bool IsMixBarFull(XUI::CXUI_Wnd* pkBar);
// Empties a vertically filled bar and forgets its record.
void ResetMixBar(XUI::CXUI_Wnd* pkBar);

// The mix image's blink: its picture cell switches between 1 and 2 once
// 0.05 s have passed since the time it keeps (4 bytes). The costume mixer
// then keeps now + 0.05; the creator keeps its time + 0.05, so a time long
// past switches every frame until it has caught up.
enum class EBlinkStep { FromNow, FromKeptTime };
void BlinkMixImage(XUI::CXUI_Wnd* pkImage, EBlinkStep eStep);

void StartMixGear(XUI::CXUI_Wnd* pkGear, float fNow);
// One cell further every 0.05 s, past the last cell back to the first.
void AdvanceMixGear(XUI::CXUI_Wnd* pkGear);

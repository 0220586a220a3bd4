#pragma once
// Puts the overlays over actors into the UI scene's frame: the party,
// expedition, personal-shop and mark balloons and the balloon emoticons in
// their drawing slots, the emoticons' and model views' updates, the tooltip
// balloons of the input-method overlay, and the script functions of the
// balloons and of the names' switch.
class QdUIScene;

void RegisterActorOverlays(QdUIScene& kScene);

// The world's click, offered to the personal-shop, party and expedition
// balloons in that order; true when one took it.
bool OfferWorldClickToBalloons();

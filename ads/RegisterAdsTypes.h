#pragma once

// Registers the game's ad manager, ad units, prompts, consent and link components for scene files
// (with the ad network's and the rich text's types they use).
void registerAdsTypes();

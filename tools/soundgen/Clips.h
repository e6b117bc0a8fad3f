#pragma once

#include "Signal.h"

// Every clip of the game, before levelling. Each call builds the same samples every time.
namespace soundgen {

Sound Click();
Sound BackgroundMusic();
Sound FinishMusic();
Sound Hit(int variant);     // 1 to 4
Sound Scream(int variant);  // 1 to 4
Sound AddUnits();
Sound LoseUnits();
Sound Cheers();
Sound Splash();
Sound Launch();
Sound Win();
Sound GameOver();

}  // namespace soundgen

/*
 * Awake subscribes to the counter, so _counter has to be set by then; _fromText is first needed
 * when a count-up ends and the coins start.
 */
#include "UI/CountUpCoinStream.h"

#include "UI/FinishCoinsCounter.h"
#include "engine/data/Registry.h"
#include "engine/ui/TextLabel.h"

namespace UI {

void CountUpCoinStream::Awake() { _counter->OnCountUpEnded.Add(this, &CountUpCoinStream::SpawnCoins); }

void CountUpCoinStream::SpawnCoins() { _counter->SpawnCoinAtLastCharPosition(*_fromText); }

void CountUpCoinStream::Reflect(engine::data::TypeBuilder<CountUpCoinStream>& b) {
  b.Field("_counter", &CountUpCoinStream::_counter).Field("_fromText", &CountUpCoinStream::_fromText);
}

}  // namespace UI

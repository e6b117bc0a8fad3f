/*
 * Registers a pool's authored settings under their member names; the queue and the holder are left
 * out, because the pooler fills them at run time.
 */
#include "Pool.h"

#include "engine/data/Registry.h"

void Pool::Reflect(engine::data::TypeBuilder<Pool>& b) {
  b.Field("prefab", &Pool::prefab, {.help = "The template every copy of this pool is made from."})
      .Field("nameAsTag", &Pool::nameAsTag, {.help = "Use the template's name as the tag instead of poolTag."})
      .Field("poolTag", &Pool::poolTag, {.help = "The tag callers ask for this pool by."})
      .Field("autoReturn", &Pool::autoReturn, {.help = "Every copy handed out comes back by itself after the delay."})
      .Field("autoReturnDelay", &Pool::autoReturnDelay, {.help = "Seconds of real time before an automatic return."});
}

/*
 * Binds the names of the tuning values to the members of GameData for the data registry. Reflect
 * only describes the fields; the object becomes the one Default returns when its Init runs.
 */
#include "Data_Holder/GameData.h"

#include "engine/data/Registry.h"

namespace Imported_Assets::Data_Holder {

// With the member defaults, the first circle around the leader has 3 places at radius 0.3, and the
// next has 3 + 4 = 7 at radius 0.6. At the finish a crowd of 15 adds 15 * 0.125 = 1.875 to the
// figure's scale.
void GameData::Reflect(engine::data::TypeBuilder<GameData>& b) {
  // Only the first field of a group carries a heading, so the order of these calls matters: a new
  // field belongs after the heading it falls under, and a field moved to the front of a group has
  // to take the heading with it.
  b.Field("enableFpsCounter", &GameData::enableFpsCounter, {.heading = "UI"})
      .Field("initialPositionOnSpline", &GameData::initialPositionOnSpline, {.heading = "Player"})
      .Field("playerMoveSpeed", &GameData::playerMoveSpeed)
      .Field("playerInitialHeight", &GameData::playerInitialHeight)
      .Field("minSplashCrowdCount", &GameData::minSplashCrowdCount,
             {.heading = "Player humans circle",
              .help = "Какое количество людей нужно в толпе чтобы получить минимальный/максимальный всплеск на финише"})
      .Field("maxSplashCrowdCount", &GameData::maxSplashCrowdCount)
      .Field("humanMinSize", &GameData::humanMinSize,
             {.help = "Размеры челиков в зависимости от текущего количества"})
      .Field("humanMaxSize", &GameData::humanMaxSize)
      .Field("initialPlacesCountInHumansCircle", &GameData::initialPlacesCountInHumansCircle,
             {.help = "При увеличении количества людей в толпе как много челов будет в первом круге (в центре главный, "
                      "дальше initialPlacesCountInHumansCircle вокруг него, в следующем круге и далее - это значение + "
                      "placesCountInHumansCircleIncreaseStep)"})
      .Field("placesCountInHumansCircleIncreaseStep", &GameData::placesCountInHumansCircleIncreaseStep)
      .Field("humansCircleRadiusStep", &GameData::humansCircleRadiusStep,
             {.help = "Радиус первого круга людей вокруг центрального и одновременно шаг увеличения этого радиуса"})
      .Field("finishHumanSizeIncreaseStep", &GameData::finishHumanSizeIncreaseStep,
             {.heading = "Finish",
              .help = "Шаг увеличения человечка на финише за каждого имеющегося человечка в толпе. Если в толпе 15 людей "
                      "и шаг равен 0.3 то перед прыжком в воду скейл чела будет увеличен на (15 * 0.3)"})
      .Field("minSplashScale", &GameData::minSplashScale)
      .Field("maxSplashScale", &GameData::maxSplashScale)
      .Field("minLifeTimeRange", &GameData::minLifeTimeRange)
      .Field("maxLifeTimeRange", &GameData::maxLifeTimeRange)
      .Field("minCountRange", &GameData::minCountRange)
      .Field("maxCountRange", &GameData::maxCountRange);
}

}  // namespace Imported_Assets::Data_Holder

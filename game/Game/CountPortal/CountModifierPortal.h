#pragma once
#include "Game/CountPortal/OperationType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/ui/WorldTextLabel.h"

namespace Game::CountPortal {

// A gate on the track that changes the crowd once: the first human through it makes the crowd
// apply its operation and number, with its effect and sound; every later one is ignored.
class CountModifierPortal : public engine::Component {
 public:
  CountPortal::OperationType OperationType = CountPortal::OperationType::Add;
  int Value = 0;

  // Raised once, when the portal is used, before the crowd changes.
  engine::Event<> OnHumanTriggered;

  // Writes the operation's sign and the number on the label, in the operation's colour. Run when
  // a level is authored; at play time the label shows what the level file stores.
  void RefreshLabel();

  void OnTriggerEnter(engine::Component& otherVolume) override;

  static void Reflect(engine::data::TypeBuilder<CountModifierPortal>& b);

 private:
  engine::Ref<engine::ui::WorldTextLabel> _text;
  engine::Ref<engine::fx::ParticleEffect> _effect;
  bool _alreadyAffects = false;
};

}  // namespace Game::CountPortal

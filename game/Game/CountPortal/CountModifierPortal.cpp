/*
 * Turns the first human to enter the portal's volume into a single change of the crowd. The
 * trigger tells its listeners, marks the portal as used, looks for the crowd handler on the
 * human's parent, and only then applies the operation and plays the effect and the sound. The
 * label is written by a separate call and has no part in that path.
 */
#include "Game/CountPortal/CountModifierPortal.h"

#include <string>

#include "Data_Holder/SoundHolder.h"
#include "Data_Holder/SoundNames.h"
#include "Game/HumanComponents/Human.h"
#include "Game/Player/PlayerCrowdHandler.h"
#include "Game/Player/Published.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"

namespace Game::CountPortal {

using Imported_Assets::Data_Holder::SoundNames;

namespace {

const char* Sign(OperationType type) {
  switch (type) {
    case OperationType::Add: return "+";
    case OperationType::Remove: return "-";
    case OperationType::Multiply: return "\u00d7";
    case OperationType::Divide: return "\u00f7";
  }
  return "";
}

const char* SoundPack(OperationType type) {
  switch (type) {
    case OperationType::Add:
    case OperationType::Multiply: return SoundNames::AddUnitsEffect;
    case OperationType::Remove:
    case OperationType::Divide: return SoundNames::RemoveUnitsEffect;
  }
  return nullptr;
}

}  // namespace

void CountModifierPortal::RefreshLabel() {
  // A value outside the four operations leaves the colour as it was and gets no sign, so the label
  // is the bare number. Multiply with a Value of 3 reads "×3" in green.
  if (auto color = OperationColor(OperationType)) _text->SetColor(*color);
  _text->SetText(Sign(OperationType) + std::to_string(Value));
}

void CountModifierPortal::OnTriggerEnter(engine::Component& otherVolume) {
  auto* human = otherVolume.GetGameObject().GetComponent<HumanComponents::Human>();
  if (!human || _alreadyAffects) return;
  // Listeners run before the crowd changes, so in a double gate the opposite row is already
  // switched off by then.
  OnHumanTriggered.Raise();
  _alreadyAffects = true;
  // The handler is looked for on the direct parent only; a human with no parent ends in the throw
  // below.
  const engine::Transform* crowd = human->GetTransform().Parent();
  auto* handler = crowd ? crowd->GetGameObject().GetComponent<Player::PlayerCrowdHandler>() : nullptr;
  if (!handler) throw engine::Error("A human reached the portal " + GetGameObject().Name() + " outside the crowd.");
  handler->Apply(OperationType, Value);
  _effect->Play();
  if (const char* pack = SoundPack(OperationType))
    Player::Published(Imported_Assets::Data_Holder::SoundHolder::Default(), "SoundHolder.Default")
        .PlayFromSoundPack(pack, false);
}

void CountModifierPortal::Reflect(engine::data::TypeBuilder<CountModifierPortal>& b) {
  b.Field("OperationType", &CountModifierPortal::OperationType)
      .Field("Value", &CountModifierPortal::Value,
             {.help = "The operand, from 1 to 10000: the humans an Add or Remove portal adds or takes, the factor "
                      "of a Multiply or Divide portal. The crowd itself stops at 10000 humans.",
              .min = 1,
              .max = Player::PlayerCrowdHandler::MaxHumans})
      .Field("_text", &CountModifierPortal::_text)
      .Field("_effect", &CountModifierPortal::_effect);
}

}  // namespace Game::CountPortal

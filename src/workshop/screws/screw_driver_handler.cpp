/*
 * Plays a stroke as a chain of tweens. ScrewShoot lowers the body, AlignWhenLow shifts the
 * screwdriver over a screw near the bottom, Hit strikes through the bits and starts the lift and
 * the twist, and Untwist turns back and reports to the ScrewDriversController. That report frees
 * the controller for the next stroke or a change of model, so a new ending for the chain must make
 * it too.
 */
#include "workshop/screws/screw_driver_handler.h"

#include "core/game_controller.h"
#include "core/number_text.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"
#include "runner/gates/gate_controller.h"
#include "services/audio_manager.h"
#include "services/tessik.h"
#include "workshop/screws/screw_driver_bottom_handler.h"
#include "workshop/screws/screw_drivers_controller.h"

namespace {

constexpr float PACE_PER_RATE = 0.8f;
constexpr float DOWN_SECONDS = 0.1f, TWIST_SECONDS = 0.4f, UNTWIST_SECONDS = 0.2f, RECENTRE_SECONDS = 0.2f;
constexpr float ALIGN_BELOW_Y = -1.5f, ALIGN_SECONDS = 0.01f;
constexpr float TWIST_PER_POWER = 120, MAX_TWIST = 360;
constexpr float COUNT_SECONDS = 0.4f, FADE_SECONDS = 0.4f;

constexpr float PUNCH = 0.8f, PUNCH_SECONDS = 0.5f, PUNCH_ELASTICITY = 2;
constexpr int PUNCH_VIBRATO = 2;

float StrokePace() {
    const GameController& game = *GameController::instance;
    // The floor is applied last and wins over the upgrade's maximum. A rate of 1 gives 0.8 and is
    // raised to 1; a rate of 2 gives 1.6 if the maximum allows it. Durations are divided by the
    // result, so it must not reach 0.
    const float pace = PACE_PER_RATE * game.GetScrewRate();
    return std::max(std::min(pace, game.GetUpgradeVariable(UpgradeName::ScrewdriverRate)->MaxValue), 1.f);
}

// Whole, also when the runner rides at the edge of the road.
void PlaceOnScreen(Object& widget, Vec3 worldPoint) {
    // A widget 200 wide keeps its x between 100 and Screen::WIDTH - 100.
    const float margin = widget.Get<Rect>()->Size().x / 2;
    Vec3 point = Camera::WorldToScreen(worldPoint);
    point.x = Clamp(point.x, margin, Screen::WIDTH - margin);
    widget.SetPosition(point);
}

} // namespace

void ScrewDriverHandler::OnCreate() {
    screwDriversController = GetObject().Parent()->Get<ScrewDriversController>();
}

void ScrewDriverHandler::ScrewShoot() {
    Log::Debug("IS Scale Effect Active:  {}", isScaleEffectActive);
    // The controller has already marked a stroke as running by now. EndScaleEffect clears that
    // mark, since no stroke will.
    if (isScaleEffectActive) return;
    isAligned = false;
    pace = StrokePace();
    Log::Debug("Screw Rate: {}", pace);
    Animate(screwDriverObject)
        .MoveLocalY(-STROKE_DEPTH)
        .Over(DOWN_SECONDS / pace)
        .EachStep([this] { AlignWhenLow(); })
        .Then([this] { Hit(); });
}

void ScrewDriverHandler::AlignWhenLow() {
    // The drop runs from 0 to -2, so this lets the alignment through once, in the last quarter of
    // the way.
    if (isAligned || screwDriverObject->LocalPosition().y >= ALIGN_BELOW_Y) return;
    isAligned = true;
    AlignMainScrew();
}

void ScrewDriverHandler::AlignMainScrew() {
    const ScrewDriverBottomHandler& mainBit = *screwDriverBottoms.front();
    const Ref<ScrewController> screw = mainBit.GetDetectedScrew();
    if (!screw) return;
    // Only x and z are used, so the height stays with the stroke. The whole screwdriver moves,
    // which keeps the bits' distances, and Hit later brings it back to its local origin.
    const Vec3 offset = screw->GetObject().Position() - mainBit.GetObject().Position();
    Animate().Move(GetObject().Position() + Vec3{offset.x, 0, offset.z}).Over(ALIGN_SECONDS);
}

void ScrewDriverHandler::Hit() {
    // Power 2 twists by 240 degrees, and 3 or more by 360.
    const Vec3 twist = UP * std::min(TWIST_PER_POWER * GameController::instance->GetScrewPower(), MAX_TWIST);
    AudioManager::instance->Play("Screw");
    TessikSDK::Tessik::VibrateSoft();

    // The bits look for screws from where they are now, so the strike has to come before the
    // tweens that recentre and lift them.
    const Haul haul = StrikeScrews();
    if (haul.gate) haul.gate->TakeDamage(haul.gateDamage);
    if (haul.experience > 0) ShowExperience(haul);

    Animate().MoveLocal({}).Over(RECENTRE_SECONDS / pace);
    Animate(screwDriverObject).MoveLocalY(0).Over(TWIST_SECONDS / pace);
    // Runs alongside the lift, which takes equally long; only the end of the twist carries the
    // chain on.
    Twist(-twist, TWIST_SECONDS / pace).Then([this, twist] { Untwist(twist); });
}

ScrewDriverHandler::Haul ScrewDriverHandler::StrikeScrews() {
    Haul haul;
    for (Ref<ScrewDriverBottomHandler> bit : screwDriverBottoms) {
        const Ref<ScrewController> screw = bit->GetDetectedScrew();
        if (!screw) continue;
        const float value = screw->ScrewDriverHit(screwDriversController->screwParticle);
        if (screw->currentScrewType == ScrewController::ScrewType::OnGround) {
            haul.experience += value;
            ++haul.roadScrews;
        } else {
            haul.gateDamage += value;
            haul.gate = screw->Gate();
        }
    }
    return haul;
}

Tween ScrewDriverHandler::Twist(Vec3 degrees, float seconds) {
    for (Ref<ScrewDriverBottomHandler> bit : screwDriverBottoms) {
        Animate(bit->GetObject()).RotateBy(degrees).Over(seconds);
    }
    // The bits turn for the same time as the top, so the top's tween can stand for all of them in
    // the caller's Then.
    return Animate(screwDriverTop).RotateBy(degrees).Over(seconds);
}

void ScrewDriverHandler::Untwist(Vec3 degrees) {
    // At pace 1 a stroke takes 0.1 seconds down, 0.4 twisting and 0.2 back, 0.7 in all. The lift
    // and the recentring are over by then.
    Twist(degrees, UNTWIST_SECONDS / pace).Then([this] {
        screwDriversController->ScrewDriverShootCompleted();
    });
}

void ScrewDriverHandler::ShowExperience(const Haul& haul) {
    const Vec3 position = screwDriverBase->Position() + TEXT_OFFSET;
    const Ref<Object> instance = Object::Instantiate(screwDriversController->screwIncreaseAmountText);
    const Ref<Text> text = instance->GetInChildren<Text>();
    PlaceOnScreen(text->GetObject(), position);
    // ScrewdriverSliderController answers this with the credit; the text below is for show.
    OnScrewDriverXpTextEnable.Raise(position, haul.experience);

    // A length, not the experience: a GetScrewPowerText() of 0.5 and three road screws count up to
    // 1.5.
    const float length = GameController::instance->GetScrewPowerText() * static_cast<float>(haul.roadScrews);
    AnimateValue(0, length, [text](float shown) { text->text = "+" + OneDecimalText(shown) + "in"; })
        .Over(COUNT_SECONDS / pace)
        .Then([this, instance, text] { FadeOut(instance, text); });
}

void ScrewDriverHandler::FadeOut(Ref<Object> instance, Ref<Text> text) {
    const float seconds = FADE_SECONDS / pace;
    AnimateColor(text->GetObject().Child(0).Get<Image>(), Color::CLEAR).Over(seconds);
    // Both fades last equally long, so destroying the object here cuts neither short.
    AnimateColor(text, Color::CLEAR).Over(seconds).Then([instance] { instance->Destroy(); });
}

void ScrewDriverHandler::DoScaleEffect() {
    isScaleEffectActive = true;
    screwdriverParticle->Play();
    // A tween cut off midway can leave the body at an odd scale, so the scale is reset before the
    // punch starts from it.
    KillTweens(screwDriverObject);
    screwDriverObject->SetLocalScale(RESTING_SCALE);
    Animate(screwDriverObject)
        .PunchScale(Vec3{PUNCH}, PUNCH_VIBRATO, PUNCH_ELASTICITY)
        .Over(PUNCH_SECONDS)
        .Then([this] { EndScaleEffect(); });
}

void ScrewDriverHandler::EndScaleEffect() {
    isScaleEffectActive = false;
    screwDriversController->ScrewDriverShootCompleted();
}

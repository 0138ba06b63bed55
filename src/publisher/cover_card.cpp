/*
 * Builds a card in code and stops the game while it is up. Show creates the object, mutes the
 * sound and gives Engine::Hold a callback, through which Step opens the panel and raises
 * onStepsShown. Close undoes the hold and the muting before it raises onClosed. AddBox and AddText
 * put their pieces on the panel, so these scale with it as it opens.
 */
#include "publisher/cover_card.h"

#include "engine/audio/audio_device.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"

namespace {

constexpr int ABOVE_EVERYTHING = 30000;
constexpr Color SHADE = Color::Hex(0x0B0E22, 0.82f);
constexpr Color RIM_COLOR = Color::Hex(0x5B6BD6);
constexpr Vec2 PANEL_SIZE{900, 1240};
constexpr float PANEL_RADIUS = 64, RIM_WIDTH = 10, TEXT_WIDTH = 760;
constexpr Vec2 TITLE_PLACE{0, 505};
constexpr float TITLE_SIZE = 88;
constexpr Vec2 BUTTON_PLACE{0, -475}, BUTTON_SIZE{480, 156};
constexpr float BUTTON_RADIUS = 44, LIP_HEIGHT = 14, LABEL_SIZE = 68;
constexpr float OPENING_STEPS = 10, OPENING_SCALE = 0.85f;

Image& AddBoxTo(Object& parent, Vec2 place, Vec2 size, float cornerRadius, Color color) {
    Object& box = parent.AddChild("Box", {place, 0});
    box.Add<Rect>(size);
    return box.Add<Image>(Sprite::RoundedBox(cornerRadius), color);
}

Text& AddTextTo(Object& parent, Vec2 place, const std::string& text, float size) {
    Object& label = parent.AddChild("Text", {place, 0});
    label.Add<Rect>(Vec2{TEXT_WIDTH, size});
    return label.Add<Text>(text, size);
}

} // namespace

CoverCard& CoverCard::Show(const Look& look) {
    const Ref<Object> object =
        Object::Instantiate([&](Object& built) { built.Add<CoverCard>().Build(look); });
    // A change of scene must not take the card away, since its Close is what resumes the engine
    // and the sound.
    object->KeepAcrossScenes();
    const Ref<CoverCard> card = object->Get<CoverCard>();
    AudioDevice::SetMuted(true);
    Engine::Hold([card] { card->Step(); });
    return *card;
}

void CoverCard::Close() {
    GetObject().SetActive(false);
    GetObject().Destroy();
    Engine::Resume();
    AudioDevice::SetMuted(false);
    // Raised last, so that a handler may show another card. Raised earlier, the new card's hold
    // and muting would be undone by the two calls above.
    onClosed.Raise();
}

Image& CoverCard::AddBox(Vec2 place, Vec2 size, float cornerRadius, Color color) {
    return AddBoxTo(*panel, place, size, cornerRadius, color);
}

Text& CoverCard::AddText(Vec2 place, const std::string& text, float size, Color color) {
    Text& added = AddTextTo(*panel, place, text, size);
    added.color = color;
    return added;
}

void CoverCard::Build(const Look& look) {
    Object& object = GetObject();
    object.name = "CoverCard";
    object.Add<Canvas>(ABOVE_EVERYTHING);
    // Its own, so that it can be closed whatever scene lies beneath.
    object.Add<EventSystem>();

    Object& shade = object.AddChild("Shade");
    shade.Add<Rect>().Stretch();
    // Covers the whole canvas and takes the presses that miss the button, so that they do not
    // reach the game.
    shade.Add<Image>(Sprite{}, SHADE).takesPresses = true;

    // The panel is the rim, 920 by 1260, and the box added next lies on it 10 smaller on each
    // side. The radius grows by the same 10, which keeps the rim equally wide round the corners.
    // AddBox and AddText need the panel, so it must be set before they are called.
    panel = AddBoxTo(object, {}, PANEL_SIZE + 2 * RIM_WIDTH, PANEL_RADIUS + RIM_WIDTH, RIM_COLOR).GetObject();
    panel->SetLocalScale(OPENING_SCALE);
    AddBox({}, PANEL_SIZE, PANEL_RADIUS, PANEL_COLOR);
    AddText(TITLE_PLACE, look.title, TITLE_SIZE);
    AddCloseButton(look);
}

void CoverCard::AddCloseButton(const Look& look) {
    // The darker box has the full size of the button. The face on it is 14 lower in height and
    // moved up by 7, so the top edges meet and a strip of 14 shows at the bottom as the lip.
    Image& lip = AddBox(BUTTON_PLACE, BUTTON_SIZE, BUTTON_RADIUS, look.buttonColor.Darker(0.35f));
    lip.takesPresses = true;
    Object& button = lip.GetObject();
    button.name = "CloseCardButton";
    button.Add<Button>().onClick.Subscribe(this, &CoverCard::Close);

    const Vec2 facePlace{0, LIP_HEIGHT / 2};
    AddBoxTo(button, facePlace, BUTTON_SIZE - Vec2{0, LIP_HEIGHT}, BUTTON_RADIUS, look.buttonColor);
    AddTextTo(button, facePlace, look.buttonLabel, LABEL_SIZE);
}

void CoverCard::Step() {
    ++stepsShown;
    if (stepsShown <= OPENING_STEPS) {
        // Goes from nearly 1 to 0, and its square makes the growth slow down towards the end. At
        // step 5 it is 0.5, so the scale is 1 - 0.15 * 0.25 = 0.9625; at step 10 it is exactly 1.
        const float left = 1 - stepsShown / OPENING_STEPS;
        panel->SetLocalScale(glm::mix(1.f, OPENING_SCALE, left * left));
    }
    // The last thing done in a step, because a handler may close the card.
    onStepsShown.Raise(stepsShown);
}

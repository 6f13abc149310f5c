#include "game/town/core_objects.hpp"

#include "engine/animator.hpp"
#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "game/core/LogGame.hpp"
#include "game/core/MessageCard.hpp"
#include "game/core/PopupWindow.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/blinkSystem.hpp"
#include "game/core/notifSystem.hpp"
#include "game/core/testfungsinotif.hpp"
#include "game/core/uangSystem.hpp"

namespace game {

namespace {

// Where things sit on the 1280 x 720 reference canvas.
constexpr eng::UiRect kMoneyRect{70, 16, 260, 40};
// The money's badge: a dark pill behind it and a gold coin beside it.
constexpr eng::UiRect kMoneyBadgeRect{14, 12, 190, 48};
constexpr eng::UiRect kCoinRect{22, 18, 36, 36};
constexpr eng::UiRect kNotifRect{900, 96, 360, 36};
constexpr eng::UiRect kFlashRect{0, 0, 1280, 720};
// The popup sits under the middle of the screen, between the name of what
// is looked at and the hand's key prompts, so the crosshair stays clear.
constexpr eng::UiRect kPopupRect{390, 445, 500, 180};
// The popup's text keeps clear of its box's rounded edges, as a card's does.
constexpr eng::UiRect kPopupTextRect{kPopupRect.x + 22, kPopupRect.y + 18, kPopupRect.w - 44, kPopupRect.h - 36};
constexpr eng::UiRect kLogRect{24, 690, 640, 22};

// The feeds' scene values: a notification every half second, at most four
// on screen (the limit lets one more through); flashes may follow closely.
constexpr float kNotifGap = 0.5f;
constexpr int kNotifLimit = 3;
constexpr float kFlashGap = 0.1f;
constexpr int kFlashLimit = 1;

// The popup grows in, holds and shrinks back to idle in this many seconds.
constexpr float kPopupSeconds = 2.5f;

eng::TextLabel* addLabel(eng::SceneObject& obj, eng::UiRect rect, float fontSize) {
    auto* label = obj.add<eng::TextLabel>();
    label->rect = rect;
    label->fontSize = fontSize;
    return label;
}

/// A message template: a backing image whose first child carries the text.
/// Notifications stack in a column and slide in; flashes fill the screen
/// in place. Both fade out at the end of their life.
eng::SceneObject* makeMessageTemplate(eng::Scene& scene, const char* name, eng::UiRect rect,
                                      eng::Color backing, bool stacks) {
    eng::SceneObject* root = scene.createTemplate(name);
    root->layer = scene.layerByName("UI");
    auto* card = root->add<MessageCard>();
    card->stacks = stacks;
    if (!stacks) card->slideSeconds = 0;
    auto* image = root->add<eng::Image>();
    image->rect = rect;
    image->color = backing;
    eng::SceneObject* text = scene.create("Text", root);
    text->layer = root->layer;
    // A card's text sits inside its rounded backing, clear of the edges.
    const eng::UiRect inside = stacks ? eng::UiRect{rect.x + 14, rect.y + 5, rect.w - 28, rect.h - 5} : rect;
    // The longest messages take two smaller lines rather than spill out of the card.
    addLabel(*text, inside, 20)->shrinkToFit = true;
    return root;
}

template <class Feed>
Feed* makeFeed(eng::Scene& scene, eng::SceneObject& canvas, const char* name, eng::SceneObject* look,
               float gap, int limit) {
    auto* feed = scene.create(name)->add<Feed>();
    feed->notificationSpawnRate = gap;
    feed->maxMessage = limit;
    feed->notifUIPrefab = look;
    feed->notificationspawnRoot = scene.create(std::string(name) + "Root", &canvas);
    return feed;
}

PopupWindow* makePopup(eng::Scene& scene, eng::SceneObject& canvas) {
    eng::SceneObject* holder = scene.create("PopupWindow", &canvas);
    eng::SceneObject* window = scene.create("Window", holder);
    auto* backing = window->add<eng::Image>();
    backing->rect = kPopupRect;
    backing->color = {0.1f, 0.1f, 0.12f, 0.9f};
    auto* animator = window->add<eng::Animator>();
    animator->states = {{"Idle", PopupWindow::kIdleTag, 0, ""},
                        {PopupWindow::kShowState, "", kPopupSeconds, "Idle"}};
    auto* popup = holder->add<PopupWindow>();
    eng::TextLabel* text = addLabel(*scene.create("PopupText", window), kPopupTextRect, 24);
    text->richText = true;
    popup->popupText = text;
    return popup;
}

testfungsinotif* makeNotifier(eng::Scene& scene, eng::SceneObject& canvas, notifSystem* feed) {
    auto* notifier = scene.create("Notifier")->add<testfungsinotif>();
    notifier->notifSystem = feed;
    // The test page for typing a notification by hand; hidden in play.
    eng::SceneObject* page = scene.create("NotifTestPage", &canvas);
    page->setActive(false);
    notifier->inputFieldPesan = scene.create("InputPesan", page)->add<eng::InputField>();
    notifier->inputFieldTitle = scene.create("InputTitle", page)->add<eng::InputField>();
    return notifier;
}

SfxManager* makeSfx(eng::Scene& scene) {
    eng::SceneObject* holder = scene.create("SfxManager");
    auto* sfx = holder->add<SfxManager>();
    for (const SfxManager::NamedCue& cue : SfxManager::kCues) {
        auto* source = scene.create(cue.name, holder)->add<eng::AudioSource>();
        source->clip = cue.name;
        sfx->*cue.field = source;
    }
    return sfx;
}

/// The badge under the money label: drawn first, so the label lies over it.
void addMoneyBadge(eng::Scene& scene, eng::SceneObject& canvas) {
    eng::SceneObject* badge = scene.create("LencanaUang", &canvas);
    auto* pill = badge->add<eng::Image>();
    pill->rect = kMoneyBadgeRect;
    pill->color = {0.07f, 0.09f, 0.14f, 0.72f};
    pill->cornerRadius = kMoneyBadgeRect.h / 2;
    eng::SceneObject* coin = scene.create("IkonUang", badge);
    auto* disc = coin->add<eng::Image>();
    disc->rect = kCoinRect;
    disc->color = {0.98f, 0.78f, 0.2f, 1};
    disc->cornerRadius = kCoinRect.w / 2;
    eng::SceneObject* rim = scene.create("IkonUangTengah", coin);
    auto* inner = rim->add<eng::Image>();
    inner->rect = {kCoinRect.x + 5, kCoinRect.y + 5, kCoinRect.w - 10, kCoinRect.h - 10};
    inner->color = {0.9f, 0.62f, 0.1f, 1};
    inner->cornerRadius = (kCoinRect.w - 10) / 2;
    auto* mark = scene.create("IkonUangTanda", rim)->add<eng::TextLabel>();
    mark->text = "<b>$</b>";
    mark->richText = true;
    mark->rect = {kCoinRect.x + 11, kCoinRect.y + 5, 20, 26};
    mark->fontSize = 20;
    mark->color = {1, 0.97f, 0.85f, 1};
}

} // namespace

CoreObjects buildCoreObjects(eng::Scene& scene) {
    CoreObjects core;
    core.canvas = scene.create("Interface");
    core.canvas->layer = scene.layerByName("UI");
    // Over the player's own labels and hints, so that its pages cover them too.
    core.canvas->add<eng::Canvas>()->order = 1;

    core.money = scene.create("UangSystem")->add<uangSystem>();
    addMoneyBadge(scene, *core.canvas);
    core.money->uangtxt = addLabel(*scene.create("UangText", core.canvas), kMoneyRect, 28);

    core.notifications = makeFeed<notifSystem>(
        scene, *core.canvas, "NotifSystem",
        makeMessageTemplate(scene, "NotifUI", kNotifRect, {0.08f, 0.08f, 0.1f, 0.8f}, true), kNotifGap, kNotifLimit);
    core.flashes = makeFeed<blinkSystem>(
        scene, *core.canvas, "BlinkSystem",
        makeMessageTemplate(scene, "BlinkUI", kFlashRect, {1, 1, 1, 0.85f}, false), kFlashGap, kFlashLimit);

    core.popup = makePopup(scene, *core.canvas);
    core.notifier = makeNotifier(scene, *core.canvas, core.notifications);
    core.sfx = makeSfx(scene);

    core.log = scene.create("LogGame")->add<LogGame>();
    core.log->txtLog = addLabel(*scene.create("LogText", core.canvas), kLogRect, 14);
    return core;
}

} // namespace game

/*
 * Walks a new player through a fixed list of goals, comparing shop counters with a baseline taken
 * when a goal is announced. Every text goes through say() into held_, and passOnHeld() moves it to
 * the popup's queue once nothing is drawn over the popup. Each frame first settles that traffic,
 * then refreshes the stored step and switch, then either announces the current goal, ticks it off
 * or repeats it. Progress lives in the preferences; the baseline and timers last only for the run.
 */
#include "game/shell/PanduanAwal.hpp"

#include <algorithm>

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "game/autoplay/shop_stats.hpp"
#include "game/core/PopupWindow.hpp"
#include "game/core/pref_keys.hpp"
#include "game/shell/KeyBindingSettings.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<PanduanAwal>(
    "PanduanAwal", {LAPAK_OP(PanduanAwal, panduanNyala), LAPAK_OP(PanduanAwal, panduanMati)});

// The stored step is an index into this table, so reordering or inserting goals changes what an
// existing save resumes at.
const std::array<PanduanAwal::Goal, 4> PanduanAwal::kGoals{{
    {Sign::BoxBought, "Beli satu kotak produk: hadap stan produk di toko, tekan {ambil}", "Kotak produk dibeli!"},
    {Sign::ProductShelved, "Susun produk di rak: ambil produk dengan {ambil}, taruh di rak dengan {taruh}",
     "Produk dipajang di rak!"},
    {Sign::ShopOpen, "Buka toko: berdiri di belakang meja kasir, tekan Buka Toko di komputer", "Toko dibuka!"},
    {Sign::CustomerServed, "Layani pembeli: tunggu pembeli mengambil produk dari rak", "Pembeli pertama dilayani!"},
}};

namespace {

constexpr const char* kFinished = "<b>Panduan selesai</b>\nSelamat berjualan di Lapakria!";

bool overlap(const eng::UiRect& a, const eng::UiRect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap: x 0 with
    // width 10 misses one starting at x 10.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

/// Whether a shown panel or button drawn after `skip` (depth first under
/// `o`, as the interface draws) overlaps `area`; `passed` turns true once
/// `skip` has been met.
bool drawnOver(const eng::SceneObject& o, const eng::SceneObject& skip, const eng::UiRect& area, bool& passed) {
    // A hidden object rules out its whole subtree. If `skip` sits in one, `passed` stays false and
    // nothing counts as over it.
    if (!o.activeSelf()) return false;
    if (&o == &skip) {
        // Returning before the children keeps the popup's own parts from counting as cover.
        passed = true;
        return false;
    }
    if (passed) {
        const auto* image = o.get<eng::Image>();
        const auto* button = o.get<eng::Button>();
        if ((image && image->enabled && overlap(image->rect, area)) || (button && button->enabled && overlap(button->rect, area)))
            return true;
    }
    for (const auto& child : o.children())
        if (drawnOver(*child, skip, area, passed)) return true;
    return false;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains `from` cannot
    // loop forever.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

int PanduanAwal::storedStep(const eng::PreferenceStore& prefs) {
    const int step = prefs.getInt(keys::panduanLangkah);
    // Clamped to 0..4, where 4 means done: a stored -1 gives 0 and a stored 9 gives 4.
    return step < 0 ? 0 : std::min(step, static_cast<int>(kGoals.size()));
}

bool PanduanAwal::switchedOn(const eng::PreferenceStore& prefs) {
    // A missing key counts as on; once the key exists, only exactly 1 does.
    return !prefs.has(keys::panduan) || prefs.getFloat(keys::panduan) == 1;
}

void PanduanAwal::onFirstFrame() {
    if (!popup) popup = world().findFirst<PopupWindow>();
    // A shop played before the guide existed is no first play: its player is not told again.
    if (!prefs().has(keys::panduanLangkah) && prefs().getFloat(keys::newuser) == 1)
        prefs().setInt(keys::panduanLangkah, static_cast<int>(kGoals.size()));
}

void PanduanAwal::onFrame() {
    // Both calls come before the early returns below, so texts still leave or return to the popup
    // while the guide is off, finished or paused.
    takeBackCovered();
    if (!held_.empty()) passOnHeld();
    const eng::PreferenceStore& store = prefs();
    if (storedAt_ != store.changeCount()) {
        step_ = storedStep(store);
        on_ = switchedOn(store);
        storedAt_ = store.changeCount();
    }
    const int step = step_;
    if (!on_ || step >= static_cast<int>(kGoals.size())) return;
    // Nothing while the menu is up or the settings hold the game still.
    if (!player || !player->activeInHierarchy() || time().timeScale == 0) return;
    const float dt = time().deltaTime();
    if (!announced_) {
        inPlay_ += dt;
        if (inPlay_ >= kFirstDelay) announce(step);
        return;
    }
    const Goal& goal = kGoals[static_cast<size_t>(step)];
    // The shop being open is a state, so a shop already open passes at once. The others are
    // running counts that must rise: with a baseline of 3 boxes, the fourth ticks the goal off.
    const bool reached = goal.sign == Sign::ShopOpen ? tally(goal.sign) == 1 : tally(goal.sign) > baseline_;
    if (reached) {
        say(std::string("<b>Selesai</b>\n") + goal.done);
        prefs().setInt(keys::panduanLangkah, step + 1);
        if (step + 1 < static_cast<int>(kGoals.size())) announce(step + 1);
        else say(kFinished);
        return;
    }
    sinceShown_ += dt;
    // The timer keeps running while the popup is busy, so an overdue reminder appears on the first
    // frame with nothing held or queued.
    if (sinceShown_ >= kReminderSeconds && held_.empty() && popup && popup->popupQueue.empty()) announce(step);
}

void PanduanAwal::panduanNyala() {
    prefs().setFloat(keys::panduan, 1);
    // Only a finished guide goes back to the first goal; one stopped halfway keeps its step.
    if (storedStep(prefs()) >= static_cast<int>(kGoals.size())) prefs().setInt(keys::panduanLangkah, 0);
    // Forces a new announcement, which also takes a new baseline, so what was done while the guide
    // was off does not count towards a counted goal.
    announced_ = false;
    inPlay_ = kFirstDelay;   // shown as soon as the player is back in the town
}

void PanduanAwal::panduanMati() { prefs().setFloat(keys::panduan, 0); }

std::string PanduanAwal::goalText(size_t step) const {
    std::string text = "<b>Tujuan " + std::to_string(step + 1) + "/" + std::to_string(kGoals.size()) + "</b>\n" +
                       kGoals[step].text;
    const bool phone = world().app().platform == "Phone";
    const auto* keys = world().findFirst<KeyBindingSettings>();
    const auto key = [&](const char* action, const char* button) {
        if (phone) return std::string("tombol ") + button;
        // Without a settings object in the scene, the text falls back on the default bindings.
        return KeyBindingSettings::keyLabel(keys ? keys->bindings().keyOf(action)
                                                 : eng::KeyBindings(KeyBindingSettings::desktopActions()).keyOf(action));
    };
    replaceAll(text, "{ambil}", key("ambil", "Pasang"));
    replaceAll(text, "{taruh}", key("taruh", "Taruh"));
    return text;
}

int64_t PanduanAwal::tally(Sign sign) const {
    const ShopStats& stats = ShopStats::current();
    switch (sign) {
    case Sign::BoxBought: return stats.boxesBought;
    case Sign::ProductShelved: return stats.productsShelved;
    case Sign::ShopOpen: return world().prefs().getFloat(keys::toko) == 1 ? 1 : 0;
    case Sign::CustomerServed: return stats.customersServed;
    }
    return 0;
}

// `step` must be below kGoals.size(), since the table is indexed unchecked; callers test for the
// finished guide first.
void PanduanAwal::announce(int step) {
    const Goal& goal = kGoals[static_cast<size_t>(step)];
    say(goalText(static_cast<size_t>(step)));
    baseline_ = tally(goal.sign);
    announced_ = true;
    sinceShown_ = 0;
}

bool PanduanAwal::popupCovered() const {
    // The backing image of the popup's first child marks the area to test, even while that window
    // is hidden, so cover is noticed before a text is shown. With no such image the popup counts
    // as uncovered.
    const eng::SceneObject* window = popup ? popup->object()->child(0) : nullptr;
    const auto* backing = window ? window->get<eng::Image>() : nullptr;
    if (!backing) return false;
    // Starts from the topmost parent, because a covering page may sit in another branch of the
    // tree.
    const eng::SceneObject* canvas = popup->object();
    while (canvas->parent()) canvas = canvas->parent();
    bool passed = false;
    return drawnOver(*canvas, *popup->object(), backing->rect, passed);
}

void PanduanAwal::say(const std::string& text) {
    // Joins the back of the queue even when the popup is free, so a new text cannot overtake held
    // ones.
    held_.push_back(text);
    passOnHeld();
}

void PanduanAwal::takeBackCovered() {
    // A page opened over a goal on show would hide it, or lie across it: the
    // goal and what waits after it are said again once the page is gone.
    if (!popup || !popup->window || !popup->window->activeSelf() || !popupCovered()) return;
    std::deque<std::string> back = popup->takeBack();
    // Texts taken back were said earlier, so they go in front: A and B returned while C is held
    // gives A, B, C.
    held_.insert(held_.begin(), back.begin(), back.end());
}

void PanduanAwal::passOnHeld() {
    // Without a popup the texts stay held rather than being dropped.
    if (!popup || popupCovered()) return;
    for (const std::string& text : held_) popup->AddToQueue(text);
    held_.clear();
}

} // namespace game

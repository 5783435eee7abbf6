// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/finding/finding_activity.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "activities/finding/trace_fields.h"
#include "engine/gui/gui.h"
#include "engine/services/play_settings.h"

namespace activities {

namespace {

// The side of the game's buttons and of the sought picture's frame: an eighth
// of the screen's short side, never below a finger's press.
float unitOf(engine::Vec2 screen) {
    return std::clamp(std::min(screen.x, screen.y) * 0.12f, 64.0f, 160.0f);
}

float marginOf(engine::Vec2 screen) {
    return std::round(unitOf(screen) * 0.2f);
}

// The start button, in the top right corner (the menu's strip is along the bottom).
engine::GuiRect launcherRect(engine::Vec2 screen) {
    const float u = unitOf(screen), m = marginOf(screen);
    return {screen.x - u - m, m, u, u};
}

// The game's exit button, left of the start button.
engine::GuiRect exitRect(engine::Vec2 screen) {
    const engine::GuiRect launcher = launcherRect(screen);
    return {launcher.x - launcher.width - marginOf(screen), launcher.y, launcher.width, launcher.height};
}

engine::GuiContent picture(const engine::TexturePtr& texture) {
    return engine::GuiContent{"", texture};
}

}  // namespace

Finding::Finding(std::vector<std::string> keys, FindingArt art)
    : keys_(std::move(keys)), art_(std::move(art)) {
    std::set<std::string> seen;
    for (size_t i = 0; i < keys_.size(); ++i)
        if (seen.insert(keys_[i]).second) stickerAnimals_.push_back(data::AnimalId{static_cast<int>(i)});
}

Finding::~Finding() = default;

void Finding::prepare(Host& host) {
    if (game_) return;
    found_ = std::make_unique<finding::FoundSet>(host.preferences(), keys_);
    finding::FindingSetup setup;
    setup.keys = keys_;
    setup.seed = host.seed();
    Host* h = &host;
    setup.voiced = [h](data::LanguageId language) { return h->voiced(language); };
    game_ = std::make_unique<finding::FindingGame>(static_cast<finding::FindingOutput&>(*this), *found_,
                                                   std::move(setup), host.language(), settingsOf(host));
}

finding::FindingSettings Finding::settingsOf(const Host& host) const {
    const engine::PlaySettings& s = host.settings();
    return {!s.sound, s.reducedMotion};
}

void Finding::begin(Host& host) {
    host_ = &host;
    prepare(host);
    stickers_ = false;
    clock_ = 0;
    game_->setSettings(settingsOf(host));
    game_->languageChanged(host.language());  // the language may have changed while exploring
    game_->setVisibleCards(host.visibleCards());
    game_->start();
    flushSound();
}

void Finding::end() {
    if (game_) game_->stop();
    flushSound();
    stickers_ = false;
    turning_.reset();
    host_ = nullptr;
}

void Finding::cardTapped(data::AnimalId animal) {
    // While a card is still on its way (the last right one flying home) no
    // card opens, as while exploring: the tap counts for nothing.
    if (!game_ || stickers_ || !host_ || host_->cardOut()) return;
    game_->cardTapped(animal);
    flushSound();
}

bool Finding::escape() {
    if (host_) host_->leave();
    return true;
}

void Finding::frame(double seconds) {
    if (!game_ || !host_) return;
    clock_ += seconds;
    game_->setSettings(settingsOf(*host_));
    // The right card back home before its narration ended (a tap on it, Escape)
    // or never out: its turn is over, and the next animal follows after the pause.
    if (game_->phase() == finding::FindingGame::Phase::Showing && !host_->cardOut())
        game_->narrationFinished();
    game_->update(seconds);
    flushSound();
    if (turning_) {
        // The hint's turn: a little each frame, until the card faces the child
        // (or the globe cannot turn: a card holds it).
        const auto left =
            host_->turnGlobeStep(*turning_, kHintTurnSpeed * static_cast<float>(std::max(0.0, seconds)));
        if (!left || *left < 0.5f) turning_.reset();
    }
}

void Finding::languageChanged(data::LanguageId language) {
    if (!game_) return;
    game_->languageChanged(language);
    flushSound();
}

void Finding::narrationFinished(data::AnimalId /*animal*/) {
    if (!game_) return;
    const bool showing = game_->phase() == finding::FindingGame::Phase::Showing;
    game_->narrationFinished();
    // The right card has said its name and call: it flies home during the
    // pause, so that the next animal is asked with every card in its place.
    if (showing && host_) host_->closeCard();
    flushSound();
}

bool Finding::launcher(Host& host, bool active) {
    engine::Gui* gui = host.gui();
    if (!gui) return false;
    const engine::Vec2 screen = host.screenSize();
    engine::GuiIdScope scope(*gui, kName);
    engine::GuiStyleScope style(*gui);
    // A box of the menu takes every press; while exploring, an open card first goes back.
    style.enabled(!host.menuOpen() && (active || !host.cardOut()));
    const bool onPage = active && stickers_;
    if (!gui->button(launcherRect(screen), onPage ? art_.exitButton : art_.findButton)) return false;
    if (!active || onPage) return true;  // start; or, from the sticker page, back to exploring
    // While playing, the same button shows the stickers.
    if (game_) game_->stop();
    flushSound();
    turning_.reset();
    stickers_ = true;
    return false;
}

void Finding::gui() {
    if (!host_ || !game_) return;
    engine::Gui* gui = host_->gui();
    if (!gui) return;
    const engine::Vec2 screen = host_->screenSize();
    engine::GuiIdScope scope(*gui, kName);
    engine::GuiStyleScope style(*gui);
    if (stickers_) {
        drawStickers(*gui, screen);
        return;
    }
    style.enabled(!host_->menuOpen());
    if (gui->button(exitRect(screen), art_.exitButton)) {
        host_->leave();
        return;
    }
    style.enabled(true);
    if (sought_) drawSought(*gui, screen);
    if (!row_.empty()) drawRoundEnd(*gui, screen);
}

void Finding::drawSought(engine::Gui& gui, engine::Vec2 screen) {
    // Small at the left edge, half-way down, where it hides little of the globe.
    const float side = unitOf(screen) * 1.4f, m = marginOf(screen);
    const engine::GuiRect frame{m, std::round((screen.y - side) / 2), side, side};
    gui.label(frame, picture(host_->cardPicture(*sought_)));
}

void Finding::drawRoundEnd(engine::Gui& gui, engine::Vec2 screen) {
    const float m = marginOf(screen);
    const auto n = static_cast<float>(row_.size());
    const float side = std::min(unitOf(screen) * 1.8f, (screen.x - 2 * m) / (n + 0.5f * (n + 1)));
    const float gap = side * 0.5f;
    const float width = n * side + (n - 1) * gap;
    const float y = std::round((screen.y - side) / 2);
    const bool still = host_->settings().reducedMotion;
    for (size_t i = 0; i < row_.size(); ++i) {
        // Each picture hops in turn; with reduced motion they stand still.
        const double phase = clock_ * 6.0 - static_cast<double>(i) * 0.8;
        const float hop = still ? 0.0f : static_cast<float>(std::max(0.0, std::sin(phase))) * side * 0.15f;
        const float x = std::round((screen.x - width) / 2 + static_cast<float>(i) * (side + gap));
        gui.label({x, y - hop, side, side}, picture(host_->cardPicture(row_[i])));
    }
    // Twinkles above and below the row.
    const float star = side * 0.4f;
    for (int k = 0; k < 8; ++k) {
        const float x = (screen.x - width) / 2 + width * (static_cast<float>(k) + 0.5f) / 8 - star / 2;
        const float dy = (k % 2 ? -1.0f : 1.0f) * (side * 0.5f + star);
        const double twinkle = still ? 1.0 : 0.6 + 0.4 * std::sin(clock_ * 5.0 + k);
        const float s = star * static_cast<float>(twinkle);
        gui.label({x + (star - s) / 2, screen.y / 2 + dy - s / 2, s, s}, picture(art_.sparkle));
    }
}

void Finding::drawStickers(engine::Gui& gui, engine::Vec2 screen) {
    engine::GuiStyle page;
    page.normal.background = art_.page;
    gui.box({0, 0, screen.x, screen.y}, engine::GuiContent{}, page);
    // The stickers in a grid that fits the page below its button.
    const std::vector<data::AnimalId>& animals = stickerAnimals_;
    const engine::GuiRect button = launcherRect(screen);
    const float m = marginOf(screen);
    const float top = button.y + button.height + m, bottom = screen.y - unitOf(screen);
    const float width = screen.x - 2 * m, height = std::max(1.0f, bottom - top);
    const auto count = static_cast<float>(std::max<size_t>(1, animals.size()));
    const int cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(count * width / height))));
    const int rows = static_cast<int>(std::ceil(count / static_cast<float>(cols)));
    const float cell = std::min(width / static_cast<float>(cols), height / static_cast<float>(rows));
    const float left = (screen.x - cell * static_cast<float>(cols)) / 2;
    for (size_t i = 0; i < animals.size(); ++i) {
        const auto col = static_cast<float>(i % static_cast<size_t>(cols));
        const auto row = static_cast<float>(i / static_cast<size_t>(cols));
        const engine::GuiRect r{left + col * cell + cell * 0.05f, top + row * cell + cell * 0.05f,
                                cell * 0.9f, cell * 0.9f};
        const bool found = found_ && found_->has(animals[i]);
        gui.label(r, picture(found ? host_->cardPicture(animals[i]) : art_.unfoundSticker));
    }
    // The way back, drawn over the page where the start button takes the press.
    gui.label(button, picture(art_.exitButton));
}

engine::Json Finding::state() const {
    if (!game_) return engine::Json(nullptr);
    engine::Json fields = finding::stateFields(*game_, *found_);
    fields.set("stickers", stickers_);
    fields.set("hintTurning", turning_.has_value());
    return fields;
}

// FindingOutput ---------------------------------------------------------------------

void Finding::flushSound() {
    if (pendingSound_.empty() || !host_) return;
    const std::string sound = std::move(pendingSound_);
    pendingSound_.clear();
    host_->playSound(sound);
}

void Finding::sayPrompt(const finding::Prompt& prompt) {
    if (!host_) return;
    Question q;
    q.phrase = prompt.phrase;
    q.phraseAfterName = prompt.phraseAfterName;
    q.clipFolder = prompt.clipFolder;
    q.callForName = prompt.callForName;
    host_->ask(prompt.animal, q);
}

void Finding::sayName(data::AnimalId animal) {
    if (!host_) return;
    // The soft sound of a miss comes first, then the tapped animal's name.
    Question q;
    q.leadSound = std::move(pendingSound_);
    pendingSound_.clear();
    q.callForName = !host_->voiced(host_->language());
    host_->ask(animal, q);
}

void Finding::playSound(finding::Sound sound) {
    if (!host_) return;
    if (host_->settings().sound == false) return;  // nothing is heard: nothing to wait for
    // The sounds of an answer go with what follows them (the tapped card's
    // name, the opened card's flight): held until then, so that the name does
    // not cut them off.
    if (sound == finding::Sound::Cheer)
        host_->playSound(std::string(finding::soundName(sound)));
    else
        pendingSound_ = std::string(finding::soundName(sound));
}

void Finding::openCard(data::AnimalId animal) {
    if (!host_) return;
    host_->openCard(animal);
    // The card's name cuts off what plays: the cheerful sound follows it, before the call.
    flushSound();
}

void Finding::closeCard() {
    if (host_) host_->closeCard();
}

void Finding::turnGlobeToward(data::AnimalId animal) {
    turning_ = animal;
}

void Finding::setGlow(data::AnimalId animal, bool on) {
    if (host_) host_->setGlow(animal, on);
    if (!on && turning_ && *turning_ == animal) turning_.reset();
}

void Finding::showSought(data::AnimalId animal) {
    sought_ = animal;
}

void Finding::hideSought() {
    sought_.reset();
    turning_.reset();
}

void Finding::showRoundEnd(const std::vector<data::AnimalId>& animals) {
    row_ = animals;
    // The next round may prefer what the child sees now.
    if (host_) game_->setVisibleCards(host_->visibleCards());
}

void Finding::hideRoundEnd() {
    row_.clear();
}

void Finding::trace(const finding::TraceRecord& record) {
    if (host_) host_->trace("finding", finding::traceFields(record));
}

}  // namespace activities

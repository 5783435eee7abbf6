// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The finding game as an activity of the scene: a picture button (a magnifier)
// starts it; while it runs, the sought animal's picture stands small at the
// screen's left edge, a right card flies in with a cheerful sound, a wrong one
// gets a soft sound and its own name, two misses bring the hint (the globe
// turns slowly toward the card and the card glows), and a round of five ends
// with the five pictures in a row among twinkling stars. The same button then
// shows the sticker page (the found animals' pictures, the others as grey
// shapes), and pressed there it goes back to exploring; Escape and the exit
// button go back at once.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/activity.h"
#include "activities/finding/finding_game.h"
#include "activities/finding/finding_output.h"
#include "activities/finding/found_set.h"
#include "engine/texture.h"

namespace engine {
struct GuiRect;
}

namespace activities {

// The game's pictures; any may be null (a headless run reads no pictures).
struct FindingArt {
    engine::TexturePtr findButton;      // the magnifier
    engine::TexturePtr exitButton;      // the round close button
    engine::TexturePtr unfoundSticker;  // a grey card with a paw print
    engine::TexturePtr page;            // the sticker page's background
    engine::TexturePtr sparkle;         // the celebration's twinkles
};

class Finding final : public Activity, private finding::FindingOutput {
public:
    static constexpr std::string_view kName = "finding";
    // How fast the hint turns the globe, in degrees a second.
    static constexpr float kHintTurnSpeed = 40.0f;

    // keys: each animal's key, by animal index.
    Finding(std::vector<std::string> keys, FindingArt art);
    ~Finding() override;

    std::string_view name() const override { return kName; }
    void begin(Host& host) override;
    void end() override;
    void cardTapped(data::AnimalId animal) override;
    bool escape() override;
    void gui() override;
    void frame(double seconds) override;
    void languageChanged(data::LanguageId language) override;
    void narrationFinished(data::AnimalId animal) override;
    bool launcher(Host& host, bool active) override;
    bool coversScreen() const override { return stickers_; }
    engine::Json state() const override;

    bool showingStickers() const { return stickers_; }
    const finding::FindingGame* game() const { return game_.get(); }

private:
    // Reads the found set and makes the game on first use (the host's store and seed).
    void prepare(Host& host);
    finding::FindingSettings settingsOf(const Host& host) const;
    void flushSound();

    // FindingOutput
    void sayPrompt(const finding::Prompt& prompt) override;
    void sayName(data::AnimalId animal) override;
    void playSound(finding::Sound sound) override;
    void openCard(data::AnimalId animal) override;
    void closeCard() override;
    void turnGlobeToward(data::AnimalId animal) override;
    void setGlow(data::AnimalId animal, bool on) override;
    void showSought(data::AnimalId animal) override;
    void hideSought() override;
    void showRoundEnd(const std::vector<data::AnimalId>& animals) override;
    void hideRoundEnd() override;
    void trace(const finding::TraceRecord& record) override;

    void drawSought(engine::Gui& gui, engine::Vec2 screen);
    void drawRoundEnd(engine::Gui& gui, engine::Vec2 screen);
    void drawStickers(engine::Gui& gui, engine::Vec2 screen);

    std::vector<std::string> keys_;
    // One sticker per animal (an animal that stands twice on the globe once), in
    // the catalogue's order.
    std::vector<data::AnimalId> stickerAnimals_;
    FindingArt art_;
    Host* host_ = nullptr;  // while active
    std::unique_ptr<finding::FoundSet> found_;
    std::unique_ptr<finding::FindingGame> game_;
    bool stickers_ = false;
    std::optional<data::AnimalId> sought_;
    std::vector<data::AnimalId> row_;
    std::optional<data::AnimalId> turning_;  // the hint turns the globe toward it
    std::string pendingSound_;               // said first by the next name or card
    double clock_ = 0;                       // seconds since the game began, for the twinkles
};

}  // namespace activities

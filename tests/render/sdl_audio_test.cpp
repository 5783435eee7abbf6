// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/backends/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/audio/clip_loader.h"
#include "engine/messages.h"
#include "engine/services/log.h"
#include "engine/speech/espeak_speech.h"

namespace engine {
namespace {

// Runs the SDL audio device without sound hardware, under a driver name that does not exist and
// under SDL's dummy driver. OpenedDevice selects the driver through the environment and captures
// the log; the tests then play clips on channel 0 and speech on kSpeechChannel and ask isPlaying()
// what is left. Sounds and speech messages finish in their own time, so two wait functions poll
// for them. kPatience only bounds a failing wait; a passing one returns soon after the event.
constexpr auto kPatience = std::chrono::seconds(10);

// Opens the device with SDL told to use `driver`, capturing the log.
struct OpenedDevice {
    // Members are destroyed in reverse order, so the device goes before the log it was opened
    // with.
    Log log;
    CapturedLog captured;
    std::unique_ptr<SdlAudioDevice> device;

    explicit OpenedDevice(const char* driver) {
        // Capture has to start before open(), which writes the line the tests look for, and the
        // driver must be chosen before SDL starts its audio.
        captured.attach(log);
        setenv("SDL_AUDIODRIVER", driver, 1);
        device = SdlAudioDevice::open(log);
    }
};

// Waits until the channel has stopped playing; false when it plays on past kPatience.
bool waitUntilQuiet(const SdlAudioDevice& device, int channel) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (device.isPlaying(channel)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST(SdlAudioDevice, WithoutASoundDeviceItSaysSoOnceAndRunsSilent) {
    OpenedDevice opened("no-such-driver");
    ASSERT_EQ(opened.captured.lines.size(), 1u);
    const std::string& line = opened.captured.lines[0].text;
    // rfind with position 0 can match only at the start, so a result of 0 means the line begins
    // with this text.
    EXPECT_EQ(line.rfind("No sound device: the app runs silent (", 0), 0u) << line;
    EXPECT_NE(line.find("no-such-driver"), std::string::npos) << "SDL's reason is missing: " << line;

    SdlAudioDevice& device = *opened.device;
    EXPECT_FALSE(device.mixing());
    const AudioClipPtr tone = makeToneClip("tone", 0.3, 440.0);
    device.play(0, *tone);
    EXPECT_FALSE(device.isPlaying(0));
    device.stop(0);
    const std::vector<std::int16_t> speech(22050, 1000);
    EXPECT_FALSE(device.playPcm(kSpeechChannel, speech.data(), speech.size(), 22050, 1.0f, 0.0f))
        << "a silent device must leave the timing of speech to its caller";
    EXPECT_FALSE(device.isPlaying(kSpeechChannel));
    // Still one line: the calls above add nothing to the log.
    EXPECT_EQ(opened.captured.lines.size(), 1u);
}

TEST(SdlAudioDevice, TheDummyDriverMixesInTimeWithoutSound) {
    OpenedDevice opened("dummy");
    ASSERT_EQ(opened.captured.lines.size(), 1u);
    EXPECT_EQ(opened.captured.lines[0].text.rfind("No sound device: the app runs silent (", 0), 0u);
    SdlAudioDevice& device = *opened.device;
    // The log line begins as it does without a device, but here the mixer runs, so isPlaying()
    // follows the length of a clip.
    ASSERT_TRUE(device.mixing());

    const AudioClipPtr tone = makeToneClip("tone", 0.2, 440.0, 22050);
    device.play(0, *tone);
    EXPECT_TRUE(device.isPlaying(0));
    EXPECT_FALSE(device.isPlaying(kSpeechChannel)) << "a clip must not play on the speech channel";
    EXPECT_TRUE(waitUntilQuiet(device, 0)) << "a 0.2 s clip still plays after " << kPatience.count() << " s";

    // 30 s is far longer than this step takes, so silence after stop() cannot be the clip's
    // natural end.
    const AudioClipPtr longTone = makeToneClip("long", 30.0, 440.0, 8000);
    device.play(0, *longTone);
    ASSERT_TRUE(device.isPlaying(0));
    device.stop(0);
    EXPECT_FALSE(device.isPlaying(0)) << "stop must halt the channel at once";

    // The channel is made busy again first; on an idle one the last check would hold even if the
    // empty clip were ignored.
    device.play(0, *longTone);
    device.play(0, *makeSimulatedClip("call/3", 2.0));
    EXPECT_FALSE(device.isPlaying(0)) << "a clip without samples cuts off what played and plays nothing";
}

TEST(SdlAudioDevice, SpeechSamplesPlayOnTheirOwnChannelAndReplaceEachOther) {
    OpenedDevice opened("dummy");
    SdlAudioDevice& device = *opened.device;
    ASSERT_TRUE(device.mixing());
    std::vector<std::int16_t> speech(22050 * 30, 0);  // 30 s
    // A sawtooth of 50 samples from -10000 to 9600, which fits 16 bits; at 22050 samples a second
    // that is 441 Hz.
    for (std::size_t i = 0; i < speech.size(); ++i)
        speech[i] = static_cast<std::int16_t>((i % 50) * 400 - 10000);
    const AudioClipPtr clip = makeToneClip("long", 30.0, 440.0, 8000);
    device.play(0, *clip);

    ASSERT_TRUE(device.playPcm(kSpeechChannel, speech.data(), speech.size(), 22050, 1.0f, -1.0f));
    EXPECT_TRUE(device.isPlaying(kSpeechChannel));
    speech.assign(speech.size(), 0);                          // the device plays its own copy
    const std::vector<std::int16_t> shortSpeech(2205, 3000);  // 0.1 s
    // Were the short sound queued behind the long one or mixed with it, the channel would stay
    // busy for some 30 s, past the 10 s of kPatience.
    ASSERT_TRUE(device.playPcm(kSpeechChannel, shortSpeech.data(), shortSpeech.size(), 22050, 0.5f, 1.0f));
    EXPECT_TRUE(waitUntilQuiet(device, kSpeechChannel)) << "the short sound did not replace the long one";
    EXPECT_TRUE(device.isPlaying(0)) << "speech must not cut off the clip on channel 0";
}

// Waits for a message to `method` with `arg`; false when none comes within kPatience.
bool waitForMessage(MessageQueue& queue, const std::string& method, const std::string& arg) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        // Messages taken here that do not match are dropped, so wait for messages in the order
        // they arrive. The object a message is addressed to is not compared.
        for (const Message& m : queue.takeAll())
            if (m.method == method && m.arg == arg) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST(SdlAudioDevice, EspeakSpeechPlaysThroughItOnTheDummyDriver) {
    OpenedDevice opened("dummy");
    SdlAudioDevice& device = *opened.device;
    ASSERT_TRUE(device.mixing());
    MessageQueue queue;
    Log log;
    EspeakSpeechService service(queue, log, &device);
    service.initialize("GameController", "OnTTSInit");
    ASSERT_TRUE(waitForMessage(queue, "OnTTSInit", "0")) << "espeak-ng did not start";
    SpeakRequest request;
    request.text = "Camel";
    request.callbackObject = "GameController";
    request.callbackMethod = "OnSpeechCompleted";
    request.utteranceId = "speech_1";
    service.speak(request);
    EXPECT_TRUE(waitForMessage(queue, "OnSpeechCompleted", "speech_1"));
    request.text = "Elephant";
    request.utteranceId = "speech_2";
    // Nothing waits for this utterance, so shutdown() has to deal with speech that may still be in
    // progress.
    service.speak(request);
    service.shutdown();  // before the device goes
    EXPECT_FALSE(device.isPlaying(kSpeechChannel)) << "shutdown must silence the speech channel";
}

}  // namespace
}  // namespace engine

/*
 * Asks one SoundDecoder for a good file, a file of garbage and a missing one in turn, and checks
 * that the bad ones come back as empty samples with one warning each.
 */
#include "platform/sound_decoder.h"

#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "app/game.h"
#include "packer/sound/studio.h"
#include "support/engine_test.h"

namespace stone {
namespace {

using SoundFiles = EngineTest;

TEST_F(SoundFiles, AnUnreadableFileIsSilentAndReportedOnce) {
    packer::Studio folder;
    std::ofstream(folder.File("rubble.ogg"), std::ios::binary) << std::string(5000, 'x');
    const struct {
        std::string path;
        bool audible;
    } files[] = {{DefaultAssetFolder() + "/sounds/ball-dead.ogg", true},
                 {folder.File("rubble.ogg"), false},
                 {folder.File("missing.ogg"), false}};

    SoundDecoder decoder;
    for (const auto& [path, audible] : files) {
        SCOPED_TRACE(path);
        m_warnings.clear();
        const SoundDecoder::Samples* samples = nullptr;
        // A null answer means the samples are not ready yet; after 500 tries of 10 ms, about five
        // seconds, the wait gives up.
        for (int attempt = 0; attempt < 500 && !samples; ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            samples = decoder.Request(path);
        }
        ASSERT_TRUE(samples);
        EXPECT_EQ(samples->empty(), !audible);
        // A repeated request must not add a second warning.
        decoder.Request(path);
        const std::vector<std::string> reported{path + " is missing or damaged, so it is not heard"};
        EXPECT_EQ(m_warnings, audible ? std::vector<std::string>{} : reported);
    }
}

}  // namespace
}  // namespace stone

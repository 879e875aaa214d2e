/*
 * Runs the settings store on real files and judges it mostly by what a second store, opened on the
 * same path, reads back. The fixture makes a folder before each test and removes it afterwards.
 * Failures are real ones too: a child process is killed, bytes are overwritten, a plain file
 * stands in a folder's place, and a size limit of zero refuses writes.
 */
#include "platform/sqlite_settings.h"

#include <csignal>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/log_file.h"

namespace stone {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

class SaveFile : public testing::Test {
protected:
    SaveFile() { fs::create_directories(folder); }
    ~SaveFile() override { fs::remove_all(folder); }

    void SaveCoins(int coins) const {
        SqliteSettings settings(file);
        settings.SetInt("coins", coins);
        settings.Flush();
    }
    int SavedCoins() const { return SqliteSettings(file).GetInt("coins"); }

    // The process id keeps test runs side by side out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("stone save? " + std::to_string(getpid()));
    const fs::path file = folder / "save.db";
};

/// While it lives no file can grow, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        // Only the soft limit drops; lowering the hard one could not be undone by an unprivileged
        // process.
        const rlimit none{0, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_limit{};
    // SIGXFSZ would end the process at the first refused write; ignored, the write fails with
    // EFBIG instead. As a member initialiser this runs before the constructor lowers the limit,
    // and the destructor undoes the two in reverse.
    void (*m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(SaveFile, FlushedValuesKeepTheirKindAcrossARestart) {
    const Settings::Table values{
        {"big", std::int64_t{-5'000'000'000}}, {"digits", "007"}, {"empty", ""}, {"it's", "1,2:3 đ"}};
    const fs::path nested = folder / "new" / "save.db";
    {
        SqliteSettings settings(nested);
        for (const auto& [key, value] : values) settings.Set(key, value);
        settings.SetInt("removed", 1);
        settings.Flush();
        settings.Remove("removed");
        settings.Flush();
        settings.SetInt("unflushed", 1);
        EXPECT_TRUE(settings.IsSaving());
    }
    // "removed" was saved by the first flush and taken out by the second; "unflushed" was set
    // after the last flush, so closing the store must not save it.
    EXPECT_EQ(SqliteSettings(nested).All(), values);
}

TEST_F(SaveFile, FlushesHeldTogetherAreOneWriteWhenTheLastHoldEnds) {
    {
        SqliteSettings settings(file);
        int writes = 0;
        Trackable counter;
        settings.flushedEvent.Add(&counter, [&writes] { ++writes; });
        {
            const Settings::Together outer;
            settings.SetInt("map-level", 6);
            settings.Flush();
            {
                const Settings::Together inner;
                settings.SetInt("coins", 2185);
                settings.Flush();
            }
            // The inner hold has ended, but the outer one still keeps both flushes back.
            EXPECT_EQ(writes, 0);
        }
        EXPECT_EQ(writes, 1);
    }
    EXPECT_EQ(SavedCoins(), 2185);
    EXPECT_EQ(SqliteSettings(file).GetInt("map-level"), 6);
}

TEST_F(SaveFile, KillingTheGameLosesNoCompletedFlushAndTearsNone) {
    constexpr int kKeys = 30;
    for (const int flushesBeforeKill : {1, 7, 40, 150, 700}) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(channel[0]);
            SqliteSettings settings(file);
            for (int round = settings.GetInt("0") + 1;; ++round) {
                // One number goes into all 30 keys, so a flush that was only partly saved shows as
                // keys that differ.
                for (int key = 0; key < kKeys; ++key) settings.SetInt(std::to_string(key), round);
                settings.Flush();
                // Sent only after Flush returns, so each number the parent reads stands for a
                // completed flush.
                if (write(channel[1], &round, sizeof round) < 0) _exit(1);
            }
        }
        // While the parent holds a write end, read would never report the end of the pipe once the
        // child is dead.
        close(channel[1]);
        int completed = 0;
        for (int seen = 1; read(channel[0], &completed, sizeof completed) > 0; ++seen) {
            if (seen == flushesBeforeKill) kill(child, SIGKILL);
        }
        close(channel[0]);
        waitpid(child, nullptr, 0);

        const SqliteSettings settings(file);
        EXPECT_GE(settings.GetInt("0"), std::max(completed, flushesBeforeKill));
        for (int key = 1; key < kKeys; ++key) EXPECT_EQ(settings.GetInt(std::to_string(key)), settings.GetInt("0"));
    }
}

TEST_F(SaveFile, DamagedFilesAreEachKeptAndANewSaveBegins) {
    SaveCoins(5);
    const std::string whole = Contents(file);
    // The size stays right, so only the content of the last 4096 bytes can give the damage away.
    const std::string lastPageLost = whole.substr(0, whole.size() - 4096) + std::string(4096, 'x');

    int number = 0;
    for (const std::string& damaged : {std::string(500, 'x'), whole.substr(0, 5000), lastPageLost}) {
        std::ofstream(file, std::ios::binary) << damaged;
        SaveCoins(++number);
        EXPECT_EQ(SavedCoins(), number);
        EXPECT_TRUE(Contents(folder / ("save.db.damaged-" + std::to_string(number))) == damaged) << number;
    }
}

TEST_F(SaveFile, AnUnusableFolderLeavesAStoreInMemoryAndSaysSoOnce) {
    std::ofstream(folder / "plain-file") << "not a folder";
    const LogFile log(folder / "game.log");
    SqliteSettings settings(folder / "plain-file" / "save.db");
    EXPECT_FALSE(settings.IsSaving());

    settings.SetInt("coins", 3);
    settings.Flush();
    EXPECT_EQ(settings.GetInt("coins"), 3);
    EXPECT_FALSE(settings.IsSaving());

    const std::string lines = Contents(folder / "game.log");
    EXPECT_NE(lines.find("Progress is not being saved"), lines.npos);
    EXPECT_EQ(std::ranges::count(lines, '\n'), 1);
}

TEST_F(SaveFile, ChangesMadeWhileTheDiskIsFullAreSavedOnceThereIsRoom) {
    {
        SqliteSettings settings(file);
        {
            const FullDisk full;
            settings.SetInt("coins", 9);
            settings.Flush();
        }
        EXPECT_FALSE(settings.IsSaving());
        // Nothing was set since the failed flush, so the store must remember by itself that the 9
        // is unsaved.
        settings.Flush();
        EXPECT_TRUE(settings.IsSaving());
    }
    EXPECT_EQ(SavedCoins(), 9);
}

TEST_F(SaveFile, ProgressIsStillReadWhenTheDiskIsFullAtLaunch) {
    SaveCoins(5);
    std::optional<SqliteSettings> settings;
    {
        const FullDisk full;
        settings.emplace(file);
    }
    EXPECT_EQ(settings->GetInt("coins"), 5);
    EXPECT_FALSE(settings->IsSaving());
    // A disk without room is not a damaged save, so the file must not be set aside.
    EXPECT_FALSE(fs::exists(folder / "save.db.damaged-1"));
}

}  // namespace
}  // namespace stone

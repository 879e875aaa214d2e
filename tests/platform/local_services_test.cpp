#include "platform/services/local_services.h"

#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "support/engine_test.h"

namespace stone {

namespace {

namespace fs = std::filesystem;

class ServiceFiles : public EngineTest {
protected:
    ServiceFiles() { fs::create_directories(m_folder); }
    ~ServiceFiles() override { fs::remove_all(m_folder); }

    const fs::path m_folder = fs::temp_directory_path() / fmt::format("stone-services-{}", getpid());
};

TEST_F(ServiceFiles, ActivatedValuesServeLaterLaunchesWhoseFetchFails) {
    const struct {
        const char* file;
        bool reachable;
        const char* value;
        std::size_t warnings;
    } launches[] = {
        {"{broken", true, "default", 1},       {R"({"KEY": 250})", true, "250", 0},
        {R"({"KEY": 300})", false, "250", 0},  {"[1, 2]", true, "250", 1},
        {R"({"KEY": "a,b"})", true, "a,b", 0}, {R"({"KEY": {"on": true}})", true, R"({"on":true})", 0},
        {nullptr, true, "default", 0},
    };
    for (const auto& launch : launches) {
        SCOPED_TRACE(&launch - launches);
        fs::remove(m_folder / "remote-config.json");
        if (launch.file) std::ofstream(m_folder / "remote-config.json") << launch.file;
        m_application.reachable = launch.reachable;
        m_warnings.clear();

        LocalServices services(m_folder);
        services.remoteConfig.SetDefaults({{"KEY", "default"}});
        services.remoteConfig.Fetch(0, {});
        services.remoteConfig.Activate({});
        EXPECT_EQ(services.remoteConfig.GetValue("KEY"), launch.value);
        EXPECT_EQ(m_warnings.size(), launch.warnings);
    }
}

TEST_F(ServiceFiles, TheJournalIsRotatedWithoutLosingALine) {
    LocalServices services(m_folder);
    // 1.5 million characters have to overflow one file but fit in two. `file_size` throws if
    // either is missing, so the test also fails when no rotation happens.
    constexpr int kEvents = 15;
    for (int i = 0; i < kEvents; ++i) services.analytics.LogEvent("BIG", {{"text", std::string(100'000, 'x')}});

    int lines = 0;
    for (const char* name : {"analytics.jsonl", "analytics.jsonl.1"}) {
        EXPECT_LE(fs::file_size(m_folder / name), Journal::kLargestFile);
        std::ifstream stream(m_folder / name);
        for (std::string line; std::getline(stream, line);) ++lines;
    }
    EXPECT_EQ(lines, kEvents);
}

}  // namespace

}  // namespace stone

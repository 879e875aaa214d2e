/*
 * Builds the local services around one journal and gives each store its own file in the data
 * folder.
 */
#include "platform/services/local_services.h"

namespace stone {

namespace {

std::filesystem::path FileIn(const std::filesystem::path& folder, const char* name) {
    // An empty folder must stay empty: joined with a name it would become a relative path in the
    // working directory.
    return folder.empty() ? folder : folder / name;
}

}  // namespace

LocalServices::LocalServices(const std::filesystem::path& dataFolder)
    : journal(FileIn(dataFolder, "analytics.jsonl")),
      analytics(journal),
      attribution(journal),
      remoteConfig(FileIn(dataFolder, "remote-config.json"), FileIn(dataFolder, "remote-activated.json")),
      notifications(journal, FileIn(dataFolder, "notifications.json")) {}

}  // namespace stone

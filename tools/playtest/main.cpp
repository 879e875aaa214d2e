#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "app/screen_size.h"
#include "playtest/script.h"
#include "playtest/session.h"

namespace stone::playtest {
namespace {

void RunScriptFile(const SessionOptions& options, const std::string& file) {
    std::ifstream stream(file);
    if (file != "-" && !stream) throw Failure(fmt::format("cannot read {}", file));
    std::ostringstream script;
    script << (file == "-" ? std::cin.rdbuf() : stream.rdbuf());
    Session session(options);
    RunScript(session, script.str(), file, std::cout);
    session.Quit();
}

int Main(int argc, char** argv) {
    CLI::App app("Plays Stone Realm on a virtual clock, without a window", "playtest");
    app.require_subcommand(1)->fallthrough();

    SessionOptions options;
    app.add_option("--seed", options.seed, "Seed of the random source");
    app.add_option("--data-dir", options.dataFolder, "Folder of the save; a temporary one by default");
    app.add_option("--shots", options.shotsFolder, "Folder for pictures; without it nothing is drawn");
    const auto setSize = [&options](const std::string& text) {
        const std::optional<Vec2> size = ParseScreenSize(text);
        if (!size) throw CLI::ValidationError("--size", kScreenSizeRule);
        options.size = *size;
    };
    app.add_option_function<std::string>("--size", setSize, "Size of the screen")->type_name("WxH");

    std::string script;
    CLI::App* run = app.add_subcommand("run", "Runs a script of steps");
    run->add_option("SCRIPT", script, "A file, or - for the standard input")->required();
    run->callback([&] { RunScriptFile(options, script); });

    CLI11_PARSE(app, argc, argv);
    return 0;
}

}  // namespace
}  // namespace stone::playtest

int main(int argc, char** argv) {
    try {
        return stone::playtest::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
}

/*
 * The command line of the playtest tool. Main declares one set of shared options and a subcommand
 * for each kind of run, whose callback does the work while CLI11 parses. A callback builds a
 * Session from the options and drives it, or hands the options to a function that does; the figure
 * sheet alone uses none of them. Wrong arguments are answered by CLI11, while other exceptions
 * travel up to `main`, which prints them and returns 1.
 */
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "app/screen_size.h"
#include "playtest/bench.h"
#include "playtest/campaign.h"
#include "playtest/figure_sheet.h"
#include "playtest/level_setup.h"
#include "playtest/monkey.h"
#include "playtest/pilot/pilot.h"
#include "playtest/script.h"
#include "playtest/session.h"

namespace stone::playtest {
namespace {

void RunScriptFile(const SessionOptions& options, const std::string& file) {
    std::ifstream stream(file);
    // For - the file stream is not read, so it does not matter that it may fail to open.
    if (file != "-" && !stream) throw Failure(fmt::format("cannot read {}", file));
    std::ostringstream script;
    // The whole script is read before the game starts, so steps from the standard input run only
    // once that input has ended.
    script << (file == "-" ? std::cin.rdbuf() : stream.rdbuf());
    Session session(options);
    RunScript(session, script.str(), file, std::cout);
    session.Quit();
}

// Prints the report and quits the session before it judges the result. A lost level thus still
// leaves its line of JSON, and then ends the tool with status 1 by way of `main`.
void PilotAndReport(Session& session) {
    const LevelReport report = PilotLevel(session);
    fmt::print("{}\n", report.ToJson());
    session.Quit();
    if (!report.won) throw Failure(fmt::format("{} was lost", report.name));
}

int Main(int argc, char** argv) {
    CLI::App app("Plays Stone Realm on a virtual clock, without a window", "playtest");
    // Exactly one subcommand must be given. Fallthrough lets the shared options stand after its
    // name too, as in `level 3 --seed 7`; subcommands inherit it when they are added, so it is set
    // before them.
    app.require_subcommand(1)->fallthrough();

    SessionOptions options;
    app.add_option("--seed", options.seed, "Seed of the random source");
    app.add_option("--data-dir", options.dataFolder, "Folder of the save; a temporary one by default");
    app.add_option("--shots", options.shotsFolder, "Folder for pictures; without it nothing is drawn");
    app.add_option("--every", options.shotInterval, "Seconds between the pilot's pictures");
    app.add_option("--die-after", options.deathDelay, "Seconds after each checkpoint at which the hero dies, once");
    app.add_flag("--trace", options.trace, "The pilot tells what it does");
    app.add_flag("--developer", options.developer, "Opens the shortcuts for developers, as the game's option does");
    const auto setSize = [&options](const std::string& text) {
        const std::optional<Vec2> size = ParseScreenSize(text);
        // Thrown during the parse, so CLI11 reports it like any other wrong argument.
        if (!size) throw CLI::ValidationError("--size", kScreenSizeRule);
        options.size = *size;
    };
    app.add_option_function<std::string>("--size", setSize, "Size of the screen")->type_name("WxH");

    // Options and callbacks hold references to these variables, so they are locals of Main and
    // live until the parse at its end.
    std::string script;
    CLI::App* run = app.add_subcommand("run", "Runs a script of steps");
    run->add_option("SCRIPT", script, "A file, or - for the standard input")->required();
    run->callback([&] { RunScriptFile(options, script); });

    std::string name;
    std::optional<int> weapon;
    CLI::App* level = app.add_subcommand("level", "The pilot plays a level");
    level->add_option("N", name, "A level's number, or a map's name")->required();
    level->add_option("--weapon", weapon, "By default the one that a player would have by then");
    level->callback([&] {
        Session session(options);
        LaunchIntoLevel(session, name, weapon);
        PilotAndReport(session);
    });

    std::optional<int> keptWeapon;
    CLI::App* campaign = app.add_subcommand("campaign", "The pilot plays every level, through the home screen");
    campaign->add_option("--weapon", keptWeapon, "Held from the start, and taken up again; by default the best it has");
    campaign->callback([&] {
        Session session(options);
        PlayCampaign(session, std::cout, keptWeapon);
        session.Quit();
    });

    int number = 0;
    int difficulty = 0;
    CLI::App* challenge = app.add_subcommand("challenge", "The pilot plays a challenge level");
    challenge->add_option("N", number)->required();
    // LaunchIntoChallenge takes the number as it comes, so its range is kept here.
    challenge->add_option("DIFFICULTY", difficulty)->required()->check(CLI::Range(0, 2));
    challenge->callback([&] {
        Session session(options);
        LaunchIntoChallenge(session, number, difficulty);
        PilotAndReport(session);
    });

    double seconds = 0;
    Progress progress = Progress::New;
    const std::map<std::string, Progress> saves{
        {"new", Progress::New}, {"mid", Progress::MidCampaign}, {"rich", Progress::Rich}};
    CLI::App* monkey = app.add_subcommand("monkey", "Plays at random");
    monkey->add_option("--seconds", seconds, "Game seconds")->required();
    // The transformer swaps the word for its Progress and refuses one that is not in the map.
    monkey->add_option("--save", progress, "What it starts from")->transform(CLI::CheckedTransformer(saves));
    monkey->callback([&] {
        Session session(options);
        RunMonkey(session, seconds, progress);
        session.Quit();
    });

    std::vector<std::string> levels;
    CLI::App* bench = app.add_subcommand("bench", "Measures what the frames of each level cost");
    bench->add_option("N", levels, "Levels, by number or name; the whole campaign by default");
    bench->callback([&] {
        // The campaign's list comes from a game that has ended before the first level is measured,
        // and BenchLevel launches a new one for each level.
        for (const std::string& each : levels.empty() ? CampaignLevels() : levels)
            std::cout << BenchLevel(options, each) << std::endl;
    });

    app.add_subcommand("crowd", "Measures the frames of a crowded scene")->callback([&] {
        std::cout << BenchCrowd(options) << std::endl;
    });

    int loads = 50;
    CLI::App* loading = app.add_subcommand("loads", "Measures levels opened one after another from the home screen");
    // At least one load is needed, as BenchLoads takes percentiles of them.
    loading->add_option("COUNT", loads, "How many")->check(CLI::PositiveNumber);
    loading->callback([&] { BenchLoads(options, loads, std::cout); });

    std::string picture;
    CLI::App* survey = app.add_subcommand("survey", "Takes a picture of a whole level");
    survey->add_option("N", name, "A level's number, or a map's name")->required();
    survey->add_option("PNG", picture)->required();
    survey->callback([&] {
        // Without a folder nothing is drawn, so the current one stands in. It is set before the
        // Session is built, which is when the options are handed over.
        if (options.shotsFolder.empty()) options.shotsFolder = ".";
        Session session(options);
        LaunchIntoLevel(session, name);
        ShootWholeLevel(session, picture);
    });

    std::vector<std::string> skins;
    std::vector<std::string> animations;
    CLI::App* figure = app.add_subcommand("figure", "Draws a contact sheet of a figure");
    figure->add_option("NAME", name)->required();
    figure->add_option("PNG", picture)->required();
    // A comma parts the names, so `--skin a,b` gives two.
    figure->add_option("--skin", skins, "Worn in every pose")->delimiter(',');
    figure->add_option("--only", animations, "The animations to show")->delimiter(',');
    figure->callback([&] { WriteFigureSheet(name, skins, animations, picture); });

    // Runs the chosen callback as part of the parse. The macro catches CLI11's own errors, prints
    // them and returns their code from Main; anything else that a callback throws passes through
    // to `main`.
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

/*
 * Turns the route data of a level template into a flat list of steps. A missing route throws, and
 * keys that an entry leaves out keep the defaults of `RouteStep`.
 */
#include "playtest/pilot/route.h"

#include "engine/scene/codec.h"

namespace stone::playtest {

EnumTable<RouteStep::Type> NamesOf(RouteStep::Type /*type*/) {
    using enum RouteStep::Type;
    // The empty name also means `Go`.
    return {{"", Go}, {"go", Go}, {"hold", Hold}, {"wait", Wait}, {"clear", Clear}};
}

std::vector<RouteStep> LoadRoute(const std::string& templateName) {
    const Data* route = Assets::Get().FindData("routes", templateName);
    if (!route) throw Failure(fmt::format("{} has no route", templateName));

    std::vector<RouteStep> steps;
    for (const Data& entry : route->Items()) {
        RouteStep step;
        const auto read = [&entry]<class T>(std::string_view key, T& value) {
            if (const Data* data = entry.Find(key)) value = ReadAs<T>(*data);
        };
        read("type", step.type);
        read("keys", step.keys);
        read("seconds", step.seconds);
        read("radius", step.radius);
        read("once", step.once);
        step.origin = fmt::format("{}:{}", entry.Where().file ? *entry.Where().file : templateName, entry.Where().line);
        // Each point gets its own copy of the step, so an entry with three points and "seconds"
        // makes three steps with that same time. An entry with an empty list adds none.
        for (const Vec2 point : ReadAs<std::vector<Vec2>>(entry.At("points"))) steps.emplace_back(step).point = point;
    }
    return steps;
}

}  // namespace stone::playtest

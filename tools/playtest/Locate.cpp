#include "app/Scenes.h"
#include "engine/core/Errors.h"
#include "playtest/Command.h"
#include "support/Driver.h"

#include <fmt/core.h>

namespace Brindax::Gameplay {

namespace {

/// Prints where a player clicks, in window pixels from the top left, to reach each named element in turn from the
/// home screen of a window of that size. Each element is tapped once it is found, so the next one is looked for on
/// the screen that the tap opens.
int locate(Command::Arguments arguments) {
    if (arguments.size() < 2) throw ArgumentError("Name a size and at least one element.");
    Driver driver;
    driver.SetScreen(ParseSize(arguments.front()));
    driver.Start(HOME_SCENE);
    for (const std::string_view name : arguments.subspan(1)) {
        Element& element = driver.Find(name);
        const Vec2 resting = element.Bounds().Center();
        const Vec2 center = driver.Reach(element);
        if (center != resting) {
            throw InvalidOperationError(fmt::format("#{} is out of view until the page is scrolled.", name));
        }
        const Vec2 pixel = center * driver.Document().Scale();
        fmt::print("{} {} {}\n", name, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        driver.Tap(element);
    }
    return 0;
}

const Command LOCATE("locate", "WIDTHxHEIGHT NAME...", locate);

} // namespace

} // namespace Brindax::Gameplay

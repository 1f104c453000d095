// Shows baked particle files side by side at three moments, in build/screens/particles/sheet-<moment>.png.

#include "engine/nodes/ColorLayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "rig/Machine.h"

#include <cmath>
#include <cstdio>
#include <utility>

using namespace vellora;

int main(int count, char** arguments) {
    constexpr Color kBackdrop{150, 130, 190};
    constexpr float kMoments[] = {0.3f, 0.8f, 2};
    constexpr float kCaptionSize = 18;
    constexpr float kLargestEffect = 600;

    Machine machine;
    std::vector<std::string> names(arguments + 1, arguments + count);
    if (names.empty()) {
        std::puts("usage: particle_sheet <name in particles/, without .plist>...");
        return 1;
    }

    machine.add(ColorLayer::create(kBackdrop));
    // The grid is as square as possible, with any spare places in the last row: five names give
    // three columns and two rows.
    const auto columns = static_cast<size_t>(std::ceil(std::sqrt(names.size())));
    const size_t rows = (names.size() + columns - 1) / columns;
    const Vec2 cell = machine.scene().getContentSize().toVec2() / Vec2(columns, rows);
    for (size_t i = 0; i < names.size(); ++i) {
        ParticleSystem* system = ParticleSystem::create("particles/" + names[i] + ".plist");
        if (!system)
            return 1;
        // Rows are counted from the bottom, as y grows upwards, so the first name has to go into
        // the highest row. With five names, i = 4 lands in column 1 of row 0, below i = 1.
        const Vec2 centre = cell * (Vec2(i % columns, rows - 1 - i / columns) + kAnchorMiddle);
        machine.add(system)->setPosition(centre);
        // Shrinks effects when a cell is narrower than the largest one expected, but never
        // enlarges them.
        system->setScale(std::min(cell.x / kLargestEffect, 1.0f));
        Label* caption = machine.add(Label::createWithSystemFont(names[i], {}, kCaptionSize));
        caption->setPosition(centre.x, centre.y - cell.y / 2 + kCaptionSize);
    }

    float now = 0;
    for (const float moment : kMoments) {
        // The moments count from the start, while wait takes a span. The exchange hands back the
        // previous moment, giving waits of 0.3, 0.5 and 1.2 seconds.
        machine.wait(moment - std::exchange(now, moment));
        machine.screenshot(formatText("particles/sheet-%.1f", moment));
    }
}

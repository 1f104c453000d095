/*
 * Keeps the player's star total in the settings and shows it in a counter. `addStar` and `subStar`
 * both go through `setTotal`, which limits, saves and then announces the new total. A counter on
 * stage hears this and reads the total again, so it needs no call from whoever changed it.
 */
#include "common/rewards/Star.h"

#include "common/scene/Staging.h"
#include "engine/input/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace vellora {

namespace {

constexpr const char* kTotalKey = "star";
constexpr Vec2 kNumberOffset{0, -5};
constexpr Vec2 kHeartsOffset{-50, 0};
constexpr int kHeartsZ = 1000;

// A damaged save may hold any number: a count is never below none, and a sum stops at the largest.
void setTotal(int64_t total) {
    // Taking 5 from a total of 3 gives -2, which is saved as 0; adding 1 to `INT_MAX` leaves
    // `INT_MAX`.
    Settings::instance().setInt(kTotalKey, static_cast<int>(std::clamp<int64_t>(total, 0, INT_MAX)));
    Settings::instance().flush();
    // The post comes last, because the observers read the total back from the settings.
    Director::instance().notifications().post(Star::kChangedNotification);
}

} // namespace

int Star::getTotalStar() {
    // A negative number in the save counts as no stars.
    return std::max(Settings::instance().getInt(kTotalKey), 0);
}

void Star::addStar(int count) {
    // The total is widened before the addition, since the sum of two `int` values could overflow
    // before `setTotal` limits it.
    setTotal(int64_t{getTotalStar()} + count);
}

void Star::subStar(int count) {
    setTotal(int64_t{getTotalStar()} - count);
}

Star* Star::create() {
    Star* counter = autoNew<Star>();
    return counter->initFromJsonFile("game/json/star.json") ? counter : nullptr;
}

bool Star::initFromJsonFile(const std::string& file) {
    if (!QVLayerJson1x::initFromJsonFile(file))
        return false;
    setName("stars");
    centreAt(this, getPosition());

    // The layout's label only marks the place of the number; it is hidden, and a bitmap font label
    // stands there instead.
    Label* placeholder = getSubLabel("num");
    m_number =
        Label::createWithBitmapFont("fonts/numbers.fnt", std::to_string(getTotalStar()), HorizontalAlignment::Center);
    if (!placeholder || !m_number)
        return false;
    placeholder->setVisible(false);
    m_number->setName("total");
    centreAt(m_number, placeholder->getPosition() + kNumberOffset);
    addChild(m_number);
    return true;
}

void Star::onEnter() {
    QVLayerJson1x::onEnter();
    // The observer holds a bare pointer to this counter, so `onExit` has to remove it again.
    Director::instance().notifications().addObserver(this, kChangedNotification,
                                                     [this](void*) { starChangedNotification(); });
}

void Star::onExit() {
    QVLayerJson1x::onExit();
    Director::instance().notifications().removeObserver(this, kChangedNotification);
}

void Star::starChangedNotification() {
    m_number->setText(std::to_string(getTotalStar()));
}

void Star::playParticle() {
    addParticles("particles/heart.plist", this, getContentSize().center() + kHeartsOffset, kHeartsZ);
}

} // namespace vellora

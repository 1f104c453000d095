/*
 * Reads the clock for timestamps, click throttling and random seeds, and passes delayed calls on
 * to the timer class. Click times are kept per key in one map for the whole program, so callers
 * using the same key throttle each other.
 */
#include "framework/utils/QVUtils.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "framework/utils/QVUtilsTimer.h"

#include <ctime>
#include <map>

namespace vellora {

namespace {

constexpr size_t kDateDigits = 8;

std::map<std::string, int64_t> s_canClickLastTimeMap;

std::time_t secondsNow() {
    return Clock::milliseconds() / 1000;
}

} // namespace

int64_t QVUtils::millisecond() {
    return Clock::milliseconds();
}

std::string QVUtils::getSystemYMDHMS() {
    const std::time_t now = secondsNow();
    std::tm local{};
    localtime_r(&now, &local);
    char digits[32];
    return {digits, std::strftime(digits, sizeof digits, "%Y%m%d%H%M%S", &local)};
}

std::string QVUtils::getSystemYMD() {
    return getSystemYMDHMS().substr(0, kDateDigits);
}

// A refused click does not renew the stored time. With 500 ms, clicks at 0, 400 and 600 are
// accepted, refused and accepted; a gap of exactly 500 is still refused.
bool QVUtils::canClick(Text key, int64_t milliseconds) {
    const int64_t now = millisecond();
    const auto [last, isNew] = s_canClickLastTimeMap.try_emplace(key, now);
    if (!isNew && now - last->second <= milliseconds)
        return false;
    last->second = now;
    return true;
}

void QVUtils::delayExecute(float seconds, std::function<void(float)> callback) {
    QVUtilsTimer::delayExecute(seconds, std::move(callback));
}

// Calls within the same second use the same seed.
void QVUtils::randomize() {
    Random::seed(static_cast<uint32_t>(secondsNow()));
}

int QVUtils::randomInt(int n) {
    return n == 0 ? 0 : Random::next() % n;
}

} // namespace vellora

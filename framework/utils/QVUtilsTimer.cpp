#include "framework/utils/QVUtilsTimer.h"

#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "framework/utils/QVUtils.h"

namespace vellora {

QVUtilsTimer& QVUtilsTimer::instance() {
    static QVUtilsTimer timer;
    return timer;
}

void QVUtilsTimer::delayExecute(float seconds, std::function<void(float)> callback) {
    instance().execute(seconds, std::move(callback));
}

void QVUtilsTimer::execute(float seconds, std::function<void(float)> callback) {
    if (!callback)
        return;
    const std::string key = QVUtils::stringAddInt("_utilsTimer", ++m_keyCounter, 1);
    Director::instance().scheduler().scheduleOnce(this, key, seconds, std::move(callback));
}

} // namespace vellora

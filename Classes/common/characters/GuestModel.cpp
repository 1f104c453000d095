/*
 * Creates numbered guests, who start to idle once their scene's transition has ended.
 */
#include "common/characters/GuestModel.h"

namespace vellora {

GuestModel* GuestModel::create(int number, bool playIdle) {
    auto* guest = autoNew<GuestModel>();
    // Both values are set before `init`, which takes no arguments.
    guest->m_modelNo = number;
    guest->m_playIdle = playIdle;
    guest->init();
    return guest;
}

void GuestModel::onEnterTransitionDidFinish() {
    ModelBase::onEnterTransitionDidFinish();
    playGuestIdleAni();
}

} // namespace vellora

#pragma once

#include "common/characters/ModelBase.h"

namespace vellora {

/// A prince, a lady, the dog or the cat.
class GuestModel : public ModelBase {
public:
    /// Never null. With `playIdle` the guest idles from the moment that it is shown.
    static GuestModel* create(int number, bool playIdle = true);

    void onEnterTransitionDidFinish() override;
    /// Loops the idle clip, unless the guest was created without.
    void playGuestIdleAni() { playIdleIfWanted(); }
};

} // namespace vellora

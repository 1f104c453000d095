#pragma once

#include "common/menus/TwoDimMenuButton.h"

namespace vellora {

/// The button of the styles, the colours or the gems.
class NecklaceMenuCategory : public TwoDimMenuCategory {
public:
    static NecklaceMenuCategory* create(int category) { return make<NecklaceMenuCategory>(category); }
    using TwoDimMenuCategory::init;
    bool init(int category) override;

private:
    void loadBackgroundSprite() override;
    void loadIconSprite() override;
};

/// The button of one style, colour or gem.
class NecklaceMenuItem : public TwoDimMenuItem {
public:
    static NecklaceMenuItem* create(int category, int index) { return make<NecklaceMenuItem>(category, index); }
    using TwoDimMenuItem::init;
    bool init(int category, int index);

private:
    void loadBackgroundSprite() override;
    void loadIconSprite() override;
};

} // namespace vellora

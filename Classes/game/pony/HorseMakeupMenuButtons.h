#pragma once

#include "common/menus/TwoDimMenuButton.h"
#include "common/saves/HorseMakeupHelper.h"

namespace vellora {

/// The rosette of one of the pony's four make-up categories.
class HorseMakeupMenuCategory : public TwoDimMenuCategory {
public:
    static HorseMakeupMenuCategory* create(int category) { return make<HorseMakeupMenuCategory>(category); }
    /// Empty for an unknown category.
    static std::string getIconFileName(int category);

    using TwoDimMenuCategory::init;
    bool init(int category) override;

protected:
    void loadBackgroundSprite() override;
    void loadIconSprite() override;
};

/// The framed picture of something that the pony can wear.
class HorseMakeupMenuItem : public TwoDimMenuItem {
public:
    static HorseMakeupMenuItem* create(int category, int index, bool cancellable) {
        return make<HorseMakeupMenuItem>(category, index, false, cancellable);
    }
    /// Such as "horseHair_"; empty for an unknown category.
    static std::string getItemPrefix(int category);
    static std::string getIconFileName(int category, int index);

    using TwoDimMenuItem::init;
    bool init(int category, int index, bool isNew, bool cancellable) override;
    HorseMakeupCategory getMakeupCategory() const { return static_cast<HorseMakeupCategory>(m_category); }

protected:
    void loadBackgroundSprite() override;
    void loadIconSprite() override;
};

} // namespace vellora

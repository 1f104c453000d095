#pragma once

#include "common/menus/LockCategory.h"
#include "common/menus/TwoDimMenuButton.h"
#include "common/saves/AtlasType.h"
#include "common/saves/PrincessOutfit.h"

namespace vellora {

class QVScrollLayer;

/// How the dress-up menu offers one kind of thing to wear.
struct MakeupKindRow {
    int builtInCount;
    bool cancellable;
    LockCategory lock;
    AtlasType album = AtlasType::None; ///< Where the player's own works of the kind are, if she can make any.
    const char* emptySlotIcon = nullptr;

    /// Null for an unknown kind.
    static const MakeupKindRow* of(PrincessMakeupKind kind);
};

/// The button of a `PrincessMakeupKind`.
class MakeupMenuCategory : public TwoDimMenuCategory {
public:
    static MakeupMenuCategory* create(int category) { return make<MakeupMenuCategory>(category); }

protected:
    void loadBackgroundSprite() override;
    void loadIconSprite() override;
};

/// Something to wear: a built-in item, one of the player's own works, or an empty place for one.
class MakeupMenuItem : public TwoDimMenuItem {
public:
    static MakeupMenuItem* create(int category, int index, bool isNew, bool cancellable) {
        return make<MakeupMenuItem>(category, index, isNew, cancellable);
    }
    using TwoDimMenuItem::init;
    bool init(int category, int index, bool isNew, bool cancellable) override;

    static std::string getItemPrefix(PrincessMakeupKind kind) { return PrincessOutfit::getItemPrefix(kind); }
    /// For an own work its picture in the album, or without one the kind's placeholder.
    static std::string getIconFileName(PrincessMakeupKind kind, int index);
    /// Whether the work has not been clicked since it first appeared in its place, which this notes in the settings.
    static bool isItemNew(PrincessMakeupKind kind, int index);

    PrincessMakeupKind getKind() const { return static_cast<PrincessMakeupKind>(m_category); }
    /// False for an empty place.
    bool isAvailable() const { return m_available; }
    /// The work is new no longer.
    void onNewItemClick();

protected:
    void loadBackgroundSprite() override;
    void loadIconSprite() override;
    void loadNewItemSprite() override;

private:
    bool m_isDIY = false;
    bool m_available = true;
};

/// Items side by side, as one entry of a vertical list.
class MakeupMenuItemRow : public QVLayer {
public:
    static MakeupMenuItemRow* create(const std::vector<TwoDimMenuItem*>& items, float gap, float margin) {
        return make<MakeupMenuItemRow>(items, gap, margin);
    }
    using QVLayer::init;
    bool init(const std::vector<TwoDimMenuItem*>& items, float gap, float margin);

    /// Null outside the row.
    TwoDimMenuItem* getItem(int index) const;
    /// The items of a list of rows, in order.
    static std::vector<TwoDimMenuItem*> itemsOf(const QVScrollLayer* list);

private:
    std::vector<TwoDimMenuItem*> m_items;
    float m_gap = 20;
    float m_margin = 0;
};

} // namespace vellora

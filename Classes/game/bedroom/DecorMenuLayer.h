#pragma once

#include "common/menus/LockCategory.h"
#include "common/menus/TwoDimMenuLayer.h"
#include "game/bedroom/RoomKind.h"

namespace vellora {

class P001_P002;

/// The button of a `RoomKind`.
class DecorMenuCategory : public TwoDimMenuCategory {
public:
    static DecorMenuCategory* create(int category) { return make<DecorMenuCategory>(category); }

protected:
    void loadBackgroundSprite() override;
    void loadIconSprite() override;
};

/// The button of a variant of a piece of furniture, or of a small decoration.
class DecorMenuItem : public TwoDimMenuItem {
public:
    static DecorMenuItem* create(int category, int index, bool isNew, bool cancellable) {
        return make<DecorMenuItem>(category, index, isNew, cancellable);
    }

    /// The kind's word in settings keys, node names and picture names, such as "bed"; empty for an unknown kind.
    static std::string getItemPrefix(RoomKind kind);
    static std::string getIconFileName(RoomKind kind, int index);
    RoomKind getKind() const { return static_cast<RoomKind>(m_category); }

protected:
    void loadBackgroundSprite() override;
    void loadIconSprite() override;
};

/// The bar along the bottom of the bedroom from which it is furnished.
class DecorMenuLayer : public TwoDimMenuLayer {
public:
    static DecorMenuLayer* create(P001_P002* owner, const std::string& file, int category);
    using TwoDimMenuLayer::init;
    /// The owner must be the bedroom.
    bool init(QVBase* owner, const std::string& file, int category) override;

    /// 0 for an unknown kind.
    static LockCategory getLockCategory(RoomKind kind);
    /// -1 for an unknown kind.
    static int getItemCount(RoomKind kind);
    static bool isMultiSelectionCategory(RoomKind kind) { return kind == RoomKind::Decorate; }

    void onItemClick(Node* node, QVTouchEvent* event) override;

protected:
    void initCategoryScroll() override;
    void initItemScroll(int category) override;
    void restoreSelectedItem() override;
    bool isItemAvailable(Node* node, QVTouchEvent* event) override;

private:
    P001_P002* bedroom() const;
};

} // namespace vellora

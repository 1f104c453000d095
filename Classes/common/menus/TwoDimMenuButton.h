#pragma once

#include "framework/nodes/QVLayer.h"

namespace vellora {

class QVSprite;

/// What the two kinds of button in a two-level menu share: an icon on one of two backgrounds.
class TwoDimMenuButton : public QVLayer {
public:
    int getIndex() const { return m_index; }
    /// Whether it is the menu's choice; `isSelected` is the framework's pressed look.
    bool getSelectStatus() const { return m_selectStatus; }
    /// Swaps the backgrounds.
    virtual void setSelectStatus(bool selected);
    QVSprite* getIcon() const { return m_icon; }

protected:
    /// Makes both backgrounds as children, the selected one hidden.
    virtual void loadBackgroundSprite() = 0;
    /// Makes the icon as a child.
    virtual void loadIconSprite() = 0;

    /// For `loadBackgroundSprite`: both pictures, from the button's corner; the button takes the scaled size.
    void addBackgrounds(const std::string& normalFile, const std::string& selectedFile, float scale = 1);
    /// For `loadIconSprite`: the icon, unscaled, in the button's middle; blank when the file cannot be loaded.
    void addIcon(const std::string& file, int z = 30);

    bool initButton(int index);
    void bounceIcon();

    int m_index = -1;
    bool m_selectStatus = false;
    QVSprite* m_normalBackground = nullptr;
    QVSprite* m_selectedBackground = nullptr;
    QVSprite* m_icon = nullptr;
};

/// A category's button.
class TwoDimMenuCategory : public TwoDimMenuButton {
public:
    using TwoDimMenuButton::init;
    virtual bool init(int index) { return initButton(index); }
    virtual void playCategoryClickEffect() { bounceIcon(); }
};

/// An item's button.
class TwoDimMenuItem : public TwoDimMenuButton {
public:
    using TwoDimMenuButton::init;
    /// A second click on a `cancellable` item unselects it.
    virtual bool init(int category, int index, bool isNew, bool cancellable);

    int getCategory() const { return m_category; }
    bool isCancellable() const { return m_cancellable; }
    bool isNew() const { return m_isNew; }
    /// Selecting a new item also hides its badge.
    void setSelectStatus(bool selected) override;
    virtual void playItemClickEffect() { bounceIcon(); }

protected:
    /// The place to make the badge; the base neither has one nor calls this.
    virtual void loadNewItemSprite() {}

    int m_category = -1;
    bool m_cancellable = false;
    bool m_isNew = false;
    QVSprite* m_newBadge = nullptr;
};

} // namespace vellora

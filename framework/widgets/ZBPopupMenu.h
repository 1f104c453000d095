#pragma once

#include "framework/widgets/ZBToolbar.h"

namespace vellora {

/// A tool bar whose main button slides out a row and a column of buttons towards the middle of the screen.
/// "Fixed" buttons stay out while it is closed. Where a call takes `callClick`, true also reports a click on the main
/// button to the callback.
class ZBPopupMenu : public ZBToolbar {
public:
    static constexpr int kDefaultMainTag = 3101;

    static ZBPopupMenu* create(TouchCallback onClick) { return make<ZBPopupMenu>(std::move(onClick)); }
    ZBPopupMenu() { setInvisibleBackKey(true); }
    using ZBToolbar::init;
    bool init(TouchCallback onClick) override;

    /// While the menu is open, the main button shows its picture's "_opened" variant.
    QVButton* setMainButton(const std::string& file, float x, float y, int tag = kDefaultMainTag, float scale = 1,
                            const std::string& selectedSuffix = {}, const std::string& selectedExtra = {},
                            int zOrder = 0, int touchPriority = 0);
    /// Makes another button the main one, and gathers the rows at it.
    void setMainButtonTag(int tag);

    QVButton* addHorizontalButton(const std::string& file, int tag, float scale = 1,
                                  const std::string& selectedSuffix = {}, const std::string& selectedExtra = {},
                                  int touchPriority = 0);
    QVButton* addVerticalButton(const std::string& file, int tag, float scale = 1,
                                const std::string& selectedSuffix = {}, const std::string& selectedExtra = {},
                                int touchPriority = 0);
    QVButton* addFixedHorizontalButton(const std::string& file, int tag, float scale = 1,
                                       const std::string& selectedSuffix = {}, const std::string& selectedExtra = {},
                                       int touchPriority = 0);
    QVButton* addFixedVerticalButton(const std::string& file, int tag, float scale = 1,
                                     const std::string& selectedSuffix = {}, const std::string& selectedExtra = {},
                                     int touchPriority = 0);
    /// A fixed button of the column.
    QVButton* setVerticalMoreGameButton(const std::string& file, int tag, float scale = 1,
                                        const std::string& selectedSuffix = {}, const std::string& selectedExtra = {},
                                        int ignored = 0, int touchPriority = 0);
    /// Replaces a row's order, and gathers that row at once.
    void setHorizontalButtonTags(const std::vector<int>& tags);
    void setVerticalButtonTags(const std::vector<int>& tags);
    int getHorizontalButtonCount() const { return static_cast<int>(m_horizontal.tags.size()); }
    int getVerticalButtonCount() const { return static_cast<int>(m_vertical.tags.size()); }
    /// -1 when the list lacks the tag.
    static int getTagIndex(const std::vector<int>& list, int tag);
    /// Removes a button; an open menu closes first.
    void removeItem(int tag);

    void openMenu(bool callClick = false);
    void closeMenu(bool callClick = false, bool immediately = false);
    void toggleMenu(bool callClick = false);
    bool isOpened() const { return m_opened; }
    /// The gap between neighbouring buttons.
    int getButtonSpace() const { return m_buttonSpace; }
    void setButtonSpace(int space) { m_buttonSpace = space; }
    /// Whether a touch anywhere else closes the menu.
    bool isAutoCloseMenu() const { return m_autoClose; }
    void setAutoCloseMenu(bool autoClose) { m_autoClose = autoClose; }
    /// Makes the main button show whether the menu is open.
    void refreshMainItem();

    void onMenuButtonClick(Node* node, QVTouchEvent* event) override;
    void onEnter() override;

private:
    struct Row {
        Vec2 axis;
        std::vector<int> tags;
        std::vector<int> fixedTags;
    };

    QVButton* mainButton() const { return getButtonByTag(m_mainTag); }
    void _openMenu();
    void _closeMenu(bool animated);
    Vec2 stepOf(const Row& row) const;
    void openRow(const Row& row);
    void closeRow(const Row& row, bool immediately);
    void closeRows(bool immediately);
    void reportMainClick();

    int m_mainTag = kDefaultMainTag;
    Vec2 m_mainSize{0, 0};
    Row m_horizontal{{1, 0}};
    Row m_vertical{{0, 1}};
    int m_buttonSpace = 10;
    bool m_opened = false;
    bool m_autoClose = false;
};

} // namespace vellora

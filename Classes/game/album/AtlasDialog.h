#pragma once

#include "common/saves/AtlasType.h"
#include "framework/layout/QVLayerJson1x.h"
#include "framework/widgets/QVScrollItem.h"

namespace vellora {

/// One album, open: its entries a page at a time, with arrows, page dots and a close button.
class AtlasDialog : public QVLayerJson1x {
public:
    /// Null when the album's layout cannot be built.
    static AtlasDialog* create(AtlasType type);

    /// Opens it in a modal dialog.
    void show(Node* parent, int z);
    void onEnterTransitionDidFinish() override;
    /// Lets the album's pictures go once it is closed: they are megabytes each, and the next album brings its own.
    void onExit() override;

private:
    using QVLayerJson1x::initFromJsonFile;
    bool initFromJsonFile(AtlasType type);
    void initItem();
    bool initScroll();
    QVScrollItems createEntries() const;
    static QVScrollItems initPetsScrollItem();
    static QVScrollItems initHorseScrollItem(int count);
    static QVScrollItems initClothScrollItem(int count);
    static QVScrollItems initFlowersScrollItem(int count);
    /// The saved pictures: crowns, vases or necklaces.
    QVScrollItems initShowScrollItem(int count) const;
    bool initClickEvent();
    QVButton* initButton(const char* name, void (AtlasDialog::*onClick)());
    void onScrollStoped() { reseatPageItem(); }
    /// Switches each arrow on or off, as there is a page beyond it or not.
    void reseatPageItem();
    void setLeftButtonColor(bool on);
    void setRightButtonColor(bool on);
    void onClickLeft();
    void onClickRight();
    void onClickClose();

    QVScrollLayer* m_atlasScroll = nullptr;
    QVButton* m_leftButton = nullptr;
    QVButton* m_rightButton = nullptr;
    AtlasType m_atlasType = AtlasType::None;
    bool m_adsWereVisible = false;
    Color m_leftButtonColor = kWhite; ///< As in the layout.
    Color m_rightButtonColor = kWhite;
};

} // namespace vellora

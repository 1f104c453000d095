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

private:
    struct Arrow {
        QVButton* button = nullptr;
        Color color = kWhite; ///< As in the layout.

        void setOn(bool on) const;
    };

    bool initAlbum(AtlasType type);
    void initItem();
    bool initScroll();
    QVScrollItems createEntries() const;
    bool initClickEvent();
    QVButton* initButton(const char* name, void (AtlasDialog::*onClick)());
    void reseatPageItem();
    void onClickLeft();
    void onClickRight();
    void onClickClose();

    QVScrollLayer* m_atlasScroll = nullptr;
    Arrow m_left;
    Arrow m_right;
    AtlasType m_atlasType = AtlasType::None;
    bool m_adsWereVisible = false;
};

} // namespace vellora

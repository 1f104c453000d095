#pragma once

#include "common/saves/AtlasType.h"
#include "framework/nodes/QVSprite.h"

namespace vellora {

struct AtlasTemplate;

/// The exhibit that stands for one album in the album room. It is grey while that is empty, takes on its colours the
/// first time that it is seen with something in it, and from then on opens the album when tapped.
class AtlasItem : public QVSprite {
public:
    enum class State { Open, Empty, Waiting };
    using ChangeColorCallBack = std::function<void(AtlasItem*)>;

    /// Null when the picture cannot be loaded.
    static AtlasItem* create(AtlasType type, const std::string& file);

    AtlasType getAtlasType() const { return m_atlasType; }
    State getAtlasColor() const { return m_atlasColor; }
    /// Called when the item has taken on its colours.
    void setChangeColorCallBack(ChangeColorCallBack callback) { m_changeColorCallBack = std::move(callback); }
    /// Bounces, pulses or wobbles, with a sound.
    void playItemClickAni();

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float seconds) override;

private:
    bool initColors(AtlasType type);
    bool hasContent() const;
    bool checkIsExitPhotoFromUserDefault() const;
    bool checkPetsIsUnLocked() const;
    bool checkFlowersIsUnLocked() const;
    /// Whether the item has taken on its colours on an earlier visit.
    bool checkIsOpenedBeforeExit() const;
    void setAtlasItemOpened() const;
    void setNodeClickEvent();
    void onClickAtlasItem();
    void beginColorChange() { m_colorChangeBegun = true; }
    void doEventStartColorChangeAni();
    void doEventItemColorToSelf();
    void playColorChangeAni();
    void playParticles(const std::string& file);
    Node* neighbour(const char* name) const;

    State m_atlasColor = State::Empty;
    AtlasType m_atlasType = AtlasType::None;
    const AtlasTemplate* m_album = nullptr;
    Color m_savedColor = kWhite;
    bool m_colorChangeBegun = false;
    ChangeColorCallBack m_changeColorCallBack;
};

} // namespace vellora

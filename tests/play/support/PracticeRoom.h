#pragma once

#include "common/menus/TwoDimMenuLayer.h"
#include "common/scene/PBase.h"
#include "doubles/RecordingHost.h"
#include "rig/Player.h"

namespace vellora {

/// A game of the tests' own. Each choice from its menu earns a star, and it offers the album a "crown".
///
/// The menu has the categories "category0" and "category1", each with "item0" to "item5". The first has the prices of
/// the beds, so items 2 and 3 cost five stars; the second is free and allows several choices.
class PracticeRoom : public PBase {
public:
    struct Setup {
        GameNumber game = GameNumber::Crown;
        bool talks = false;
        bool hasFill = false;
    };
    static constexpr int kPrice = 5;

    /// The data is a `Setup`; without one it is a crown workshop with a talk.
    static Scene* createScene(void* data) { return sceneWith<PracticeRoom>(data); }
    /// Puts one on the stage at once.
    static PracticeRoom* open(Player& player, Setup setup);

    bool init() override;
    GameNumber getGameNumber() const override { return m_setup.game; }

    TwoDimMenuLayer* menu = nullptr;
    /// What has happened, such as "chose 2;" and "talked;".
    std::string diary;

protected:
    void onNpcTalkEndCallBack() override;
    void onGoHomeBefore() override { diary += "leaving;"; }
    void saveNodeIntoAtlas() override { setNodeIntoAtlas(m_creation, AtlasType::Crown); }

private:
    friend class PracticeMenu;
    void onChoice(int item);

    Setup m_setup{.talks = true};
    Node* m_creation = nullptr;
};

/// A player with a host that only takes notes, and without the rest of the game.
class PracticePlayer : public Player {
public:
    using Player::Player;

    /// How often a sound key has been heard; other keys with the same file count too.
    int timesHeard(const std::string& key) const;
    /// Whether the host was sent a request that begins with `fragment` since the last such question.
    bool hostWasTold(const std::string& fragment) { return host.take().find(fragment) != std::string::npos; }

    RecordingHost host;
};

} // namespace vellora

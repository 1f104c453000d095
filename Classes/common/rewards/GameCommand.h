#pragma once

#include "common/saves/AtlasType.h"
#include "common/scene/GameNumber.h"
#include "engine/core/Object.h"

namespace vellora {

class Node;
class PBase;
class SavePhoto;

/// One step of the reward that a finished game leaves for the home map. A command owns the next one, and while it
/// runs, whatever it is waiting for owns it. The last one enables the scene again.
class GameCommand : public Object {
public:
    virtual bool init() { return true; }
    /// The base only remembers the scene.
    virtual void execute(PBase* scene);

    void setNextCommand(GameCommand* command) { m_next = command; }
    GameCommand* getNextCommand() const { return m_next; }
    /// Executes the next command, or without one enables the scene.
    void gotoNextCommand(PBase* scene);

    int getCommandIndex() const { return m_commandIndex; }
    void setCommandIndex(int index) { m_commandIndex = index; }

    /// Passes on.
    virtual void commandCompletedCallBack();
    /// A gift flies into the album room, and then the command passes on.
    virtual void commandCompletedPlayAni();
    /// The photo saver has closed.
    virtual void saveAtlasPhotoEndCallBack(bool saved);

protected:
    /// Shows the page and waits for its answer; passes on at once for null.
    void offerToAlbum(SavePhoto* page);

    PBase* m_scene = nullptr;

private:
    void playCompletedSavePhotoParticle();

    Handle<GameCommand> m_next;
    int m_commandIndex = 0;
};

/// The earned stars fly from the game's room to the counter, and are saved as they land.
class GameStarCommand : public GameCommand {
public:
    static GameStarCommand* create() { return make<GameStarCommand>(); }
    void execute(PBase* scene) override;

    GameNumber getGameNumber() const { return m_game; }
    void setGameNumber(GameNumber game) { m_game = game; }
    int getStarNum() const { return m_starNum; }
    void setStarNum(int count) { m_starNum = count; }

private:
    GameNumber m_game = GameNumber::Bedroom;
    int m_starNum = -1;
};

/// Offers a picture of a node to the album.
class GameAtlasCommand : public GameCommand {
public:
    static GameAtlasCommand* create(Node* node, AtlasType type, int width, int height) {
        return make<GameAtlasCommand>(node, type, width, height);
    }
    using GameCommand::init;
    bool init(Node* node, AtlasType type, int width, int height);
    void execute(PBase* scene) override;

private:
    Handle<Node> m_node;
    AtlasType m_type = AtlasType::None;
    int m_width = 0;
    int m_height = 0;
};

/// Offers a dress, a pony or a pet to the album. The value is the pet's number, and otherwise anything but 0.
class GameSkeletonCommand : public GameCommand {
public:
    static GameSkeletonCommand* create(AtlasType type, int value) { return make<GameSkeletonCommand>(type, value); }
    using GameCommand::init;
    bool init(AtlasType type, int value);
    void execute(PBase* scene) override;

private:
    int m_value = 0;
    AtlasType m_type = AtlasType::None;
};

/// The home map's princess sparkles if her outfit was changed.
class GameMakePrincessCommand : public GameCommand {
public:
    static GameMakePrincessCommand* create() { return make<GameMakePrincessCommand>(); }
    void execute(PBase* scene) override;

    void setOutfitChanged(bool changed) { m_outfitChanged = changed; }

private:
    bool m_outfitChanged = false;
};

} // namespace vellora

#pragma once

#include "common/saves/AtlasType.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace vellora {

struct AtlasTemplate;
class GameCommand;
class PBase;
class QVSkeletonAnimation;

/// Carries the player's progress between scenes. All but the rewards and the visit count is in the settings.
class GameManager : public Object {
public:
    /// How many dress designs are kept.
    static constexpr int kDiyRingSize = 15;

    static GameManager* sharedGameManager();
    /// Empties the pending list.
    virtual bool init();

    /// Entries into the bedroom since its last interstitial.
    int bedroomEntryCount = 0;

    // Rewards that wait for the home map

    void addCommand(GameCommand* command);
    const std::vector<Handle<GameCommand>>& getCommands() const { return m_commands; }
    void clearCommands() { m_commands.clear(); }
    /// Empties the list and executes what was first in it; false when it was empty.
    bool executeFirstCommand(PBase* scene);

    // Pets and flowers, by number. All are locked to begin with.

    bool getPetsLocked(int pet) const;
    void setPetsUnLock(int pet);
    bool getFlowerLocked(int flower) const;
    void setFlowerUnLock(int flower);
    /// These four give picture files.
    std::string getFlowerFileName(int flower) const;
    std::string getFlowerDescription(int flower) const;
    std::string getPetsName(int pet) const;
    std::string getPetsDesripition(int pet) const;

    // The player's own designs

    /// The ring index of the design that the princess wears; -1 when she wears none.
    int getCurrentDIYDress() const;
    int getCurrentDIYCrown() const;
    int getCurrentDIYNecklace() const;
    int getDiySaveIndex() const { return getCurrentDIYDress(); }

    /// How many dress designs are saved.
    int getDiyMaxNum() const;
    void setDiyMaxNum(int count);
    /// The princess's slots that a design fills. The design being made is in the settings, as slot name + "_temp".
    const std::vector<std::string>& getAllSlotName() const;
    /// Whether the design being made has wings.
    bool tempDIYDressHasWings() const;
    /// How many places of the ring have been used up so far, counting on beyond its size.
    int getDiyCursor() const;
    /// Adds the design being made to the ring, sparing the one that is worn; gives whether it has wings.
    bool saveDIY();
    /// Copies the design being made to a ring index; gives whether it has wings.
    bool coverPrev(int ringIndex);
    /// Dresses a princess skeleton in the design being made.
    void takeOnTempDIYDress(QVSkeletonAnimation* skeleton) const;
    /// The same with a saved design; an index outside the ring does nothing.
    void changeDIYDressToShow(QVSkeletonAnimation* skeleton, int ringIndex) const;

    // The album. Slots count from 1.

    /// The folder of the album's pictures, whatever the argument; ends in "/".
    std::string getAtlasSavePath(const std::string& name = {}) const;
    /// Null for a kind without a row.
    const AtlasTemplate* getAtlasFromType(AtlasType type) const;
    /// Empty when the slot was never saved or its file is gone.
    std::string getDiyFilePath(AtlasType type, int slot) const;
    /// The kind under which the slot's picture was saved; `Necklace` when it never was.
    AtlasType getDiyFileType(AtlasType type, int slot) const;

private:
    bool hasDesign(int ringIndex) const;
    void showDesign(QVSkeletonAnimation& skeleton, const std::string& keySuffix) const;
    std::string slotKey(AtlasType type, int slot) const;

    std::vector<Handle<GameCommand>> m_commands;
};

} // namespace vellora

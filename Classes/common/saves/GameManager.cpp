/*
 * Queues reward commands for the home map and gives access to the saved locks, dress designs and
 * album pictures. A design is a set of settings, one picture path for each dress slot: the one in
 * progress has keys ending in "_temp", and saved ones end in their ring index. `saveDIY` chooses
 * the index, `coverPrev` copies the paths there and `showDesign` puts a set on a skeleton. Saved
 * paths pass `isOwnFile` before they are used.
 */
#include "common/saves/GameManager.h"

#include "common/rewards/GameCommand.h"
#include "common/saves/PrincessOutfit.h"
#include "common/saves/RingCounter.h"
#include "engine/storage/Settings.h"
#include "framework/nodes/QVSprite.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "framework/utils/QVUtils.h"
#include "tables/AtlasTemplate.h"

#include <algorithm>

namespace vellora {

namespace {

constexpr const char* kPetKey = "petsLocked";
constexpr const char* kFlowerKey = "flowerLocked";
constexpr const char* kDesignCountKey = "DIYDRESS";
constexpr const char* kRingCursorKey = "DIY_INCREASE_ID";
constexpr const char* kTempSuffix = "_temp";
constexpr int kReadyMadeDressSlots = 8;

bool isLocked(const char* kind, int number) {
    // What has no entry yet is locked; unlocking stores false.
    return Settings::instance().getBool(QVUtils::stringAddInt(kind, number, 3), true);
}

void unlock(const char* kind, int number) {
    Settings::instance().setBool(QVUtils::stringAddInt(kind, number, 3), false);
    Settings::instance().flush();
}

std::string albumPicture(const std::string& stem, int number) {
    return QVUtils::createFileName("game/03_minigame/P012/ui/" + stem, number, 2);
}

/// Whether a saved path, which may be damaged, stays within the content or the writable folder.
bool isOwnFile(std::string_view path) {
    // The writable folder's own path is taken off first, as it may begin with a slash. What
    // remains must be relative and free of "..": "game/a.png" passes, "/a.png" and "game/../a.png"
    // do not.
    const std::string writable = QVUtils::getWritableFolderPath();
    if (path.starts_with(writable))
        path.remove_prefix(writable.size());
    return !path.starts_with('/') && path.find("..") == std::string_view::npos;
}

int wornDesign(PrincessMakeupKind kind) {
    // Items from `kFirstDesign` on are the player's own designs, so that number itself gives
    // design 0. A lower number gives -1.
    const int item = PrincessOutfit::getSavedMakeupItem(kind);
    return item >= PrincessOutfit::kFirstDesign ? item - PrincessOutfit::kFirstDesign : -1;
}

} // namespace

GameManager* GameManager::sharedGameManager() {
    // The instance is made at the first call and not deleted, so it can still be used while other
    // statics are destroyed at exit.
    static GameManager* const instance = new GameManager;
    return instance;
}

bool GameManager::init() {
    clearCommands();
    return true;
}

void GameManager::addCommand(GameCommand* command) {
    m_commands.emplace_back(command);
}

bool GameManager::executeFirstCommand(PBase* scene) {
    if (m_commands.empty())
        return false;
    // The handle keeps the first command alive once the list is cleared. Clearing comes before
    // `execute`, so a command that is queued during the run is not swept away with the old ones.
    const Handle<GameCommand> first = m_commands.front();
    clearCommands();
    first->execute(scene);
    return true;
}

bool GameManager::getPetsLocked(int pet) const {
    return isLocked(kPetKey, pet);
}

void GameManager::setPetsUnLock(int pet) {
    unlock(kPetKey, pet);
}

bool GameManager::getFlowerLocked(int flower) const {
    return isLocked(kFlowerKey, flower);
}

void GameManager::setFlowerUnLock(int flower) {
    unlock(kFlowerKey, flower);
}

std::string GameManager::getFlowerFileName(int flower) const {
    return QVUtils::createFileName("game/03_minigame/P010/blossom", flower, 2, "_a.png");
}

std::string GameManager::getFlowerDescription(int flower) const {
    return albumPicture("frameword", flower);
}

std::string GameManager::getPetsName(int pet) const {
    return albumPicture("name", pet);
}

std::string GameManager::getPetsDesripition(int pet) const {
    return albumPicture("word", pet);
}

int GameManager::getCurrentDIYDress() const {
    return wornDesign(PrincessMakeupKind::Dress);
}

int GameManager::getCurrentDIYCrown() const {
    return wornDesign(PrincessMakeupKind::Crown);
}

int GameManager::getCurrentDIYNecklace() const {
    return wornDesign(PrincessMakeupKind::Acc);
}

int GameManager::getDiyMaxNum() const {
    return Settings::instance().getInt(kDesignCountKey);
}

void GameManager::setDiyMaxNum(int count) {
    Settings::instance().setInt(kDesignCountKey, count);
    Settings::instance().flush();
}

const std::vector<std::string>& GameManager::getAllSlotName() const {
    // Each name serves both as a slot of the skeleton and as the start of a settings key. Renaming
    // one would cut saved designs off from their pictures.
    static const std::vector<std::string> names{"dress03diy", "dress04diy", "dress05diy", "dress06diy", "dress08diy",
                                                "dress08pl",  "dress02diy", "dress04fl",  "dress05fl",  "dress06fl",
                                                "dress08fl",  "dress01diy", "dress08zz",  "wing",       "belt"};
    return names;
}

bool GameManager::tempDIYDressHasWings() const {
    // The placeholder picture in the wing slot is the sign for "no wings"; any other value counts
    // as wings.
    return Settings::instance().getString(std::string("wing") + kTempSuffix) != QVSprite::kPlaceholderFile;
}

bool GameManager::hasDesign(int ringIndex) const {
    // One saved slot is enough for an index to count as used.
    return std::ranges::any_of(getAllSlotName(), [ringIndex](const std::string& slot) {
        return Settings::instance().contains(slot + std::to_string(ringIndex));
    });
}

int GameManager::getDiyCursor() const {
    // The cursor is a running number and not an index; `saveDIY` reduces it modulo the ring's
    // size.
    return trustedRingCounter(Settings::instance().getInt(kRingCursorKey), kDiyRingSize,
                              [this](int index) { return hasDesign(index); });
}

// The result tells whether the design has wings, and not whether it was saved.
bool GameManager::saveDIY() {
    int cursor = getDiyCursor();
    // In a full ring the index from `getDiySaveIndex` is passed over. If the ring had 10 places,
    // cursor 23 would point at index 3; if that is the one to keep, the cursor becomes 24, index 4
    // is written and 25 is saved. `nextPlace` for the album skips in the same way, and a dress's
    // icon belongs in the slot of its design, so the two rules must change together.
    if (cursor >= kDiyRingSize && cursor % kDiyRingSize == getDiySaveIndex())
        ++cursor;
    // The count is one more than the highest used index, and covers the index about to be written.
    // In a ring of 10 with cursor 3 and a design at index 6, it falls from 10 to 7 and stops
    // there. Once the cursor has passed the ring's size, the loop does not run and the count is
    // the whole ring.
    int count = kDiyRingSize;
    while (count > cursor + 1 && !hasDesign(count - 1))
        --count;
    // The first flush is that of `coverPrev`, so the cursor, the count and the design are saved together or not at all.
    Settings::instance().setInt(kRingCursorKey, cursor + 1);
    Settings::instance().setInt(kDesignCountKey, count);
    return coverPrev(cursor % kDiyRingSize);
}

bool GameManager::coverPrev(int ringIndex) {
    Settings& settings = Settings::instance();
    // Every slot is copied, used or not, so nothing of the design that lay at this index before
    // shows through.
    for (const std::string& slot : getAllSlotName())
        settings.setString(slot + std::to_string(ringIndex), settings.getString(slot + kTempSuffix));
    settings.flush();
    return tempDIYDressHasWings();
}

void GameManager::takeOnTempDIYDress(QVSkeletonAnimation* skeleton) const {
    showDesign(*skeleton, kTempSuffix);
}

void GameManager::changeDIYDressToShow(QVSkeletonAnimation* skeleton, int ringIndex) const {
    // An index outside the ring, such as the -1 for "no design worn", leaves the skeleton as it
    // is.
    if (ringIndex >= 0 && ringIndex < kDiyRingSize)
        showDesign(*skeleton, std::to_string(ringIndex));
}

void GameManager::showDesign(QVSkeletonAnimation& skeleton, const std::string& keySuffix) const {
    // The slots of the ready-made dresses are cleared first, so that none of them shows together
    // with the design.
    for (int number = 1; number <= kReadyMadeDressSlots; ++number)
        skeleton.clearSlotTexture(QVUtils::stringAddInt("dress", number, 2));
    for (const std::string& slot : getAllSlotName()) {
        const std::string picture = Settings::instance().getString(slot + keySuffix);
        // A path that fails the test is not passed on to the skeleton.
        skeleton.setSlotTexture(slot, isOwnFile(picture) ? picture : "");
    }
}

std::string GameManager::getAtlasSavePath(const std::string&) const {
    // The argument is ignored: all albums share one folder, and the file names keep them apart.
    return QVUtils::getWritableFolderPath();
}

const AtlasTemplate* GameManager::getAtlasFromType(AtlasType type) const {
    return findRow<AtlasTemplate>(QVUtils::stringAddInt("A", static_cast<int>(type), 3));
}

std::string GameManager::slotKey(AtlasType type, int slot) const {
    const AtlasTemplate* album = getAtlasFromType(type);
    // Without an album the key is the bare number.
    return (album ? album->name : "") + std::to_string(slot);
}

std::string GameManager::getDiyFilePath(AtlasType type, int slot) const {
    const std::string file = Settings::instance().getString(slotKey(type, slot));
    const std::string path = getAtlasSavePath() + file;
    // The name is tested for emptiness and not the path, which always contains the folder. The
    // result is empty as well when the path leads elsewhere or the file is gone.
    return !file.empty() && isOwnFile(path) && QVUtils::fileExists(path) ? path : "";
}

AtlasType GameManager::getDiyFileType(AtlasType type, int slot) const {
    // An entry that was saved without its type is taken for a necklace.
    return static_cast<AtlasType>(
        Settings::instance().getInt(slotKey(type, slot) + "savetype", static_cast<int>(AtlasType::Necklace)));
}

} // namespace vellora

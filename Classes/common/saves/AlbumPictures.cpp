/*
 * Writes pictures into the writable folder and records them in the settings, in one ring of
 * numbered slots for each album. `add` works out the slot, writes the file, records it in a
 * transaction and last deletes the file that is no longer needed. In this order the settings do
 * not name a new picture before it exists, and an old one stays until its replacement is recorded.
 */
#include "common/saves/AlbumPictures.h"

#include "common/saves/GameManager.h"
#include "common/saves/RingCounter.h"
#include "engine/render/Image.h"
#include "engine/storage/Settings.h"
#include "framework/utils/QVUtils.h"
#include "tables/AtlasTemplate.h"

namespace vellora {

namespace {

constexpr int kRandomLetters = 6;
constexpr int kLettersInAlphabet = 26;

/// Where the next picture goes, and what the ring's counter is then.
struct Place {
    // Slots count from 1. The sum is a running number that goes on past the ring's size and also
    // counts a slot that was skipped.
    int slot;
    int sum;
};

const GameManager& manager() {
    return *GameManager::sharedGameManager();
}

/// All necklaces share one ring.
AtlasType ringOf(AtlasType type) {
    // The strand itself is not lost: `add` saves the original type beside the picture.
    return type == AtlasType::LongNecklace || type == AtlasType::ShortNecklace ? AtlasType::Necklace : type;
}

bool fileIsUsedFromPrincess(AtlasType ring, int slot) {
    switch (ring) {
    case AtlasType::Crown:
        // Designs count from 0 and slots from 1. With no design worn the manager gives -1, which
        // becomes 0 and matches no slot.
        return slot == manager().getCurrentDIYCrown() + 1;
    case AtlasType::Dress:
        return slot == manager().getCurrentDIYDress() + 1;
    case AtlasType::Necklace:
        return slot == manager().getCurrentDIYNecklace() + 1;
    default:
        return false;
    }
}

int entriesSoFar(AtlasType ring, const AtlasTemplate& album) {
    // A dress's icon has to lie in the slot of its design, whatever has become of the icons' own count.
    if (ring == AtlasType::Dress)
        return manager().getDiyCursor();
    const Settings& settings = Settings::instance();
    return trustedRingCounter(settings.getInt(album.name + "Sum"), album.count,
                              [&](int index) { return settings.contains(album.name + std::to_string(index + 1)); });
}

Place nextPlace(AtlasType ring, int sum, int count) {
    // In a full ring of 8, a sum of 10 leads to slot 10 % 8 + 1 = 3. If the princess wears that
    // one, the index becomes 11, the slot 4 and the new sum 12. A ring that is not yet full has
    // nothing to replace, so there is no test.
    const bool skip = sum >= count && fileIsUsedFromPrincess(ring, sum % count + 1);
    const int index = skip ? sum + 1 : sum;
    return {index % count + 1, index + 1};
}

std::string newFileName(const std::string& albumName, int entry) {
    std::string name = albumName + "_" + std::to_string(entry) + "_";
    // The random letters make it unlikely that a name comes back when an entry number is used
    // again.
    for (int letter = 0; letter < kRandomLetters; ++letter) {
        const char first = QVUtils::randomInt(2) == 1 ? 'a' : 'A';
        name += static_cast<char>(first + QVUtils::randomInt(kLettersInAlphabet));
    }
    return name + ".png";
}

/// A saved name is trusted only as far as it is one of this album's pictures, and no slot still shows it.
bool mayDelete(const std::string& file, const AtlasTemplate& album) {
    // An empty name, as from a slot without a picture, fails the prefix test, so nothing is
    // deleted for it.
    if (!file.starts_with(album.name + "_") || !file.ends_with(".png") || file.find('/') != std::string::npos)
        return false;
    // The replaced name has already left its slot when this runs. If a second slot holds the same
    // name, the file stays.
    for (int slot = 1; slot <= album.count; ++slot)
        if (Settings::instance().getString(album.name + std::to_string(slot)) == file)
            return false;
    return true;
}

} // namespace

bool AlbumPictures::add(AtlasType type, const Image& picture, const std::function<void()>& alongside) {
    const AtlasType ring = ringOf(type);
    const AtlasTemplate* album = manager().getAtlasFromType(ring);
    if (!album)
        return false;
    // The count is taken before `alongside` runs, because a callback that calls
    // `GameManager::saveDIY` moves the cursor on which a dress's slot depends.
    const int sum = entriesSoFar(ring, *album);
    const std::string folder = manager().getAtlasSavePath();
    const std::string file = newFileName(album->name, sum + 1);
    if (!picture.save(folder + file))
        return false;

    Settings& settings = Settings::instance();
    const Place place = nextPlace(ring, sum, album->count);
    const std::string slotKey = album->name + std::to_string(place.slot);
    // The old name must be read now, as the transaction overwrites it.
    const std::string oldFile = settings.getString(slotKey);
    const bool recorded = settings.transact([&] {
        if (alongside)
            alongside();
        settings.setString(slotKey, file);
        settings.setInt(slotKey + "savetype", static_cast<int>(type));
        settings.setInt(album->name + "Sum", place.sum);
    });

    // After a success the replaced picture is left over; after a failure it is the new file, which
    // no slot names.
    const std::string& unused = recorded ? oldFile : file;
    if (mayDelete(unused, *album) && QVUtils::fileExists(folder + unused))
        QVUtils::deleteFile(folder + unused);
    return recorded;
}

} // namespace vellora

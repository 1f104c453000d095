/*
 * Helps characters draw random clips, change skins and find the pictures of their clothes.
 */
#include "common/characters/Acting.h"

#include "framework/skeleton/QVSkeletonAnimation.h"
#include "framework/utils/QVUtils.h"

namespace vellora {

const char* drawClip(std::span<const ClipChance> chances) {
    int total = 0;
    for (const ClipChance& chance : chances)
        total += chance.weight;
    // Each clip owns as many draws as it weighs. With weights 1, 2, 1 and 1 the draw is 0 to 4: 0
    // gives the first clip, 1 and 2 the second, 3 the third and 4 the last.
    int draw = QVUtils::randomInt(total);
    for (const ClipChance& chance : chances) {
        if (draw < chance.weight)
            return chance.clip;
        draw -= chance.weight;
    }
    return chances.back().clip;
}

int drawOtherIndex(size_t count, int last) {
    const int size = static_cast<int>(count);
    // Returns -1 for no choice and 0 for a single one. This also keeps the loop below from running
    // forever.
    if (size < 2)
        return size - 1;
    int index = last;
    while (index == last)
        index = QVUtils::randomInt(size);
    return index;
}

bool isActing(const QVSkeletonAnimation& skeleton) {
    return !skeleton.getPlayingAnimationName(kActionTrack).empty();
}

void changeSkin(QVSkeletonAnimation& skeleton, const std::string& skin, const std::string& fallback) {
    // Pictures set on slots are lost here, so a caller must put them on again afterwards.
    skeleton.setSkin("");
    skeleton.setToSetupPose();
    skeleton.setSkin(skeleton.getData()->findSkin(skin) ? skin : fallback);
}

std::string clothesPicture(const std::string& folder, int item) {
    // Items count from 0 and pictures from 1, so item 4 looks for number 005.
    const std::string picture = QVUtils::createFileName(folder, item + 1, 3);
    return QVUtils::fileExists(picture) ? picture : folder + "clothes000.png";
}

} // namespace vellora

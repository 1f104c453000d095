#pragma once

#include "common/scene/Staging.h"

#include <span>
#include <string>

// What all characters do alike.

namespace vellora {

class QVSkeletonAnimation;

/// A character loops its idle clip on one track, and plays everything else once on the track above.
constexpr int kIdleTrack = 0;
constexpr int kActionTrack = 1;
constexpr const char* kIdleClip = "aniIdle";

/// A clip, and how many of the draws give it.
struct ClipChance {
    const char* clip;
    int weight;
};

/// Draws one of the clips, which must not all weigh nothing.
const char* drawClip(std::span<const ClipChance> chances);
/// A random index below `count` that is not `last`, unless there is no other; -1 when there is none at all.
int drawOtherIndex(size_t count, int last);

/// Whether the skeleton is playing something over its idle clip.
bool isActing(const QVSkeletonAnimation& skeleton);
/// Resets all slots and puts on a skin, or the fallback if there is no such skin.
void changeSkin(QVSkeletonAnimation& skeleton, const std::string& skin, const std::string& fallback);
/// The picture of an item in a folder of clothes, or the folder's empty picture when the item has none.
std::string clothesPicture(const std::string& folder, int item);

} // namespace vellora

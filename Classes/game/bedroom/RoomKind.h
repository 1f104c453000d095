#pragma once

namespace vellora {

/// What can be changed in the bedroom: five pieces of furniture, each in one of six variants, and six small
/// decorations, each on or off.
enum class RoomKind { Bed, Chest, Window, Mirror, Carpet, Decorate };

constexpr int kRoomKindCount = 6;
constexpr int kRoomItemCount = 6;

} // namespace vellora

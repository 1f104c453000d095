#pragma once

/// What a publisher fills in. The defaults belong to nobody; the host tells the player that an empty link is not set.
namespace vellora::BuildValues {

/// The more-games service refuses an empty id and "debug_appid".
constexpr const char* kMoreGamesAppId = "VELLORA0000000";
constexpr const char* kSharingAppId = "0000000000000000";
constexpr const char* kBannerId = "banner";
constexpr const char* kStoreLink = "market://details?id=org.example.vellora";

constexpr const char* kPromoLink = "";
constexpr const char* kSocialPageLink = "";
constexpr const char* kChineseSocialPageLink = "";
constexpr const char* kParentsPageLink = "";
constexpr const char* kSupportAddress = "";

} // namespace vellora::BuildValues

#pragma once

#include "framework/utils/QVUtils.h"

/// What the bridge and the services that are sent over it share; not for the game.
namespace vellora::bridge {

/// Whether `QVUtils::start` has run. If not, it logs the caller's name and ends the game.
bool requireStarted(const char* caller);
/// The permissions that were last requested.
QVUtils::Permissions& permissionListCache();
/// What the device's and the advertising's files have cached and been told; the rest of `QVUtils::forgetLaunch`.
void forgetDevice();
void forgetAdvertising();

/// The fields with the separator between them. Nothing is escaped: the host splits at every separator.
std::string joined(char separator, const std::vector<std::string>& fields);
inline std::string flag(bool value) {
    return value ? "1" : "0";
}

} // namespace vellora::bridge

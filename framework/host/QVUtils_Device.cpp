/*
 * Answers questions about the device, its network, folders and permissions by sending a numbered
 * action to the host and turning the text that comes back into a string, a number or a yes or no.
 * Device type, store name and channel stay in statics once a reply is not empty. Three flags
 * worked out from the device type are kept beside them until bridge::forgetDevice drops them
 * together. Network, uptime and permission checks ask afresh on each call.
 */
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "framework/host/Bridge.h"
#include "framework/host/HostAction.h"

#include <algorithm>

namespace vellora {
namespace {

constexpr std::string_view kPrivateStorage = "/data/data/";
enum FolderOrder { Sorted = 1, Reversed = 2 };

std::string s_deviceType;
std::string s_storeName;
std::string s_channel;
// An unset flag has not been worked out yet, which a plain bool could not tell from false.
std::optional<bool> s_isIPhone5;
std::optional<bool> s_isLowPerformanceDevice;
std::optional<bool> s_isIosLowPerformanceDevice;

// An empty reply is not kept, so the next call asks the host again. The result refers to the
// static itself and becomes empty when forgetDevice runs, so the public getters return copies.
const std::string& askWhileEmpty(std::string& cache, int action) {
    if (cache.empty())
        cache = QVUtils::callaction_retstr(action);
    return cache;
}

// Compares whole names: "iPhone5" does not match "iPhone". Also fills s_deviceType, which
// isLowPerformanceDevice relies on.
bool isDeviceOneOf(std::initializer_list<std::string_view> types) {
    return std::ranges::find(types, std::string_view(askWhileEmpty(s_deviceType, HostAction::DeviceType))) !=
           types.end();
}

/// The pieces that each end in `terminator`; what follows the last one is left out.
std::vector<std::string> terminatedPieces(const std::string& text, char terminator) {
    std::vector<std::string> pieces;
    // "a|b|c" gives "a" and "b"; an empty piece between two terminators is kept.
    for (size_t from = 0, to = 0; (to = text.find(terminator, from)) != std::string::npos; from = to + 1)
        pieces.push_back(text.substr(from, to - from));
    return pieces;
}

std::vector<std::string> namesIn(const std::string& folder, const std::string& extension) {
    // Private folders are listed through Files. For others the host gets folder and extension in
    // one text and ends each name in its reply with '|'.
    if (!folder.starts_with(kPrivateStorage))
        return terminatedPieces(QVUtils::callaction_retstr(HostAction::ListFolder, folder + "|" + extension), '|');
    std::vector<std::string> names = Files::instance().list(folder);
    // An empty extension lets every name pass that does not start with a dot.
    std::erase_if(names, [&](const std::string& name) { return name.starts_with('.') || !name.ends_with(extension); });
    return names;
}

} // namespace

void bridge::forgetDevice() {
    for (std::string* cache : {&s_deviceType, &s_storeName, &s_channel})
        cache->clear();
    // The flags have to go together with the device type, or they would go on describing the
    // forgotten one.
    for (std::optional<bool>* cache : {&s_isIPhone5, &s_isLowPerformanceDevice, &s_isIosLowPerformanceDevice})
        cache->reset();
}

std::string QVUtils::getDeviceType() {
    return askWhileEmpty(s_deviceType, HostAction::DeviceType);
}

std::string QVUtils::getPlatformStoreName() {
    return askWhileEmpty(s_storeName, HostAction::StoreName);
}

std::string QVUtils::getZobrikChannel() {
    return askWhileEmpty(s_channel, HostAction::Channel);
}

bool QVUtils::isIPhone5() {
    if (!s_isIPhone5)
        s_isIPhone5 = isDeviceOneOf({"iPhone5"});
    return *s_isIPhone5;
}

// Tests the start of the name, so "iPhone5" counts here although isDeviceOneOf({"iPhone"}) would
// refuse it.
bool QVUtils::isSmallScreen() {
    return getDeviceType().starts_with("iPhone");
}

bool QVUtils::isLowPerformanceDevice() {
    // isDeviceOneOf has to come first: it fills s_deviceType, which the right-hand side reads
    // directly. In the other order the first call would test an empty string.
    if (!s_isLowPerformanceDevice)
        s_isLowPerformanceDevice = isDeviceOneOf({"iPhone"}) || s_deviceType.starts_with("Android");
    return *s_isLowPerformanceDevice;
}

bool QVUtils::isIosLowPerformanceDevice() {
    if (!s_isIosLowPerformanceDevice)
        s_isIosLowPerformanceDevice = isDeviceOneOf({"iPhone", "iPad1"});
    return *s_isIosLowPerformanceDevice;
}

// Keeps no flag of its own; once the device type is known, this is a mere comparison of strings.
bool QVUtils::isIosLowPerformanceDeviceIPad2() {
    return isDeviceOneOf({"iPhone", "iPad1", "iPad2"});
}

bool QVUtils::isIosLowPerformanceDeviceIPad2Mini1() {
    return isDeviceOneOf({"iPhone", "iPad1", "iPad2", "iPadMini1"});
}

std::string QVUtils::getDeviceOSFullname() {
    return callaction_retstr(HostAction::SystemName);
}

std::string QVUtils::getAnalyticsStyleDeviceType() {
    return callaction_retstr(HostAction::AnalyticsDeviceType);
}

std::string QVUtils::getLocalizedString(Text key) {
    return callaction_retstr(HostAction::LocalizedString, key);
}

bool QVUtils::isNetworkAvailable() {
    return callaction_retstr(HostAction::NetworkAvailable) == "Y";
}

bool QVUtils::isWifiNetworkAvailable() {
    return callaction_retstr(HostAction::WifiAvailable) == "Y";
}

int QVUtils::getSystemUptime() {
    return parseInt(callaction_retstr(HostAction::SystemUptime));
}

// This reply is read by its first character, '1', not as the "Y" of the network and permission
// checks.
bool QVUtils::backPressed() {
    return callaction_retstr(HostAction::BackPressed).starts_with('1');
}

std::string QVUtils::getTemporaryFolderPath() {
    return callaction_retstr(HostAction::TemporaryFolder);
}

void QVUtils::getFolderFiles(Text folder, std::vector<std::string>& paths, Text extension, int order) {
    // Adds to what the caller already has in the list; nothing is cleared.
    for (const std::string& name : namesIn(folder, extension))
        paths.push_back(folder + "/" + name);
    // Works on the whole list, earlier entries included. Reversed turns the present order round
    // and does not sort: b, c, a becomes a, c, b. Any other value leaves the order of the listing.
    if (order == Sorted)
        std::ranges::sort(paths);
    else if (order == Reversed)
        std::ranges::reverse(paths);
}

bool QVUtils::hasAndroidPermission(const Permissions& permissions) {
    return callaction_retstr(HostAction::HasPermission, permission2Str(permissions)) == "Y";
}

bool QVUtils::hasAndroidPermission(AndroidPermission permission) {
    return hasAndroidPermission(Permissions{permission});
}

void QVUtils::requestAndroidPermission(const Permissions& permissions) {
    // Stored before the host is told, so that whoever reads the cache during the call finds this
    // request and not the previous one.
    bridge::permissionListCache() = permissions;
    const std::string payload = permission2Str(permissions);
    callaction_void(HostAction::RequestPermission, payload);
    Log::debug(kLogTag, formatText("QVUtils Request Android Permission : %s.", payload.c_str()));
}

void QVUtils::requestAndroidPermission(AndroidPermission permission) {
    requestAndroidPermission(Permissions{permission});
}

// Sends the enum's numeric values, so renumbering AndroidPermission changes what the host
// receives.
std::string QVUtils::permission2Str(const Permissions& permissions) {
    std::vector<std::string> numbers;
    for (const AndroidPermission permission : permissions)
        numbers.push_back(std::to_string(static_cast<int>(permission)));
    return bridge::joined(',', numbers);
}

QVUtils::Permissions QVUtils::str2Permission(Text text) {
    Permissions permissions;
    // terminatedPieces drops an unterminated tail, so "1,3" first becomes "1,3,", while "1,3," is
    // taken as it is. Empty text gets no comma, since that would yield one permission parsed from
    // an empty piece.
    for (const std::string& piece : terminatedPieces(text.empty() || text.ends_with(',') ? text : text + ",", ','))
        permissions.push_back(static_cast<AndroidPermission>(parseInt(piece)));
    return permissions;
}

} // namespace vellora

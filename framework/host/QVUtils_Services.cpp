/*
 * Sends requests to the host for dialogs, links, photos, video, voice recording, notifications,
 * analytics and vibration. Each method packs its arguments into one text, so the order of the
 * fields is an agreement with the host and may change only on both sides at once. Requests that
 * expect an answer also pass a number and a callback through callaction_void_callback; the rest
 * use callaction_void. Convenience overloads reshape their arguments and end in a more basic
 * method, and no state is kept here.
 */
#include "engine/core/Log.h"
#include "framework/host/Bridge.h"
#include "framework/host/BuildValues.h"
#include "framework/host/HostAction.h"

#include <charconv>

namespace vellora {
namespace {

using bridge::flag;
using bridge::joined;

// Fills the number's place for a plain message, which is sent with an empty callback.
constexpr int kPlainMessageNumber = -1;

// Without a title the text goes out alone, with no separator. A title that is present but empty
// still makes a field of its own.
std::string titled(QVUtils::OptionalText title, const std::string& text) {
    return title ? joined('|', {*title, text}) : text;
}

/// As "%f", but with a point in every locale.
std::string decimal(float number) {
    // The longest finite float needs 47 characters: a sign, 39 digits, the point and 6 decimals.
    // The buffer therefore cannot run out. 0.5 becomes "0.500000".
    char digits[64];
    return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed, 6).ptr};
}

std::string inPixels(const Rect& rect) {
    // The fraction is cut off before the conversion, so a design x of 10.9 is converted as 10.
    // Position takes an alignment, size does not.
    return formatText("%d,%d,%d,%d", QVUtils::design2RuntimeX(static_cast<int>(rect.x), QVAlignment::Start),
                      QVUtils::design2RuntimeY(static_cast<int>(rect.y), QVAlignment::Start),
                      QVUtils::design2RuntimeW(static_cast<int>(rect.width)),
                      QVUtils::design2RuntimeH(static_cast<int>(rect.height)));
}

} // namespace

void QVUtils::showMessage(Text text) {
    callaction_void_callback(HostAction::Message, kPlainMessageNumber, text, {});
}

// Folds the title into the text, so the host sees the same action with or without one.
void QVUtils::showMessage(OptionalText title, Text text) {
    showMessage(titled(title, text));
}

void QVUtils::showMessageYesNo(Text text, int tag, ActionCallback callback) {
    callaction_void_callback(HostAction::MessageYesNo, tag, text, std::move(callback));
}

void QVUtils::showMessageYesNo(OptionalText title, Text text, int tag, ActionCallback callback) {
    showMessageYesNo(titled(title, text), tag, std::move(callback));
}

void QVUtils::showMessage3Button(Text text, int tag, ActionCallback callback) {
    callaction_void_callback(HostAction::Message3Button, tag, text, std::move(callback));
}

// Title, text and first button are always sent.
void QVUtils::showMessage3Button(Text title, Text text, Text button1, OptionalText button2, OptionalText button3,
                                 int tag, ActionCallback callback) {
    std::vector<std::string> fields{title, text, button1};
    // An absent button leaves no empty field behind, so the host receives three to five fields.
    for (OptionalText button : {button2, button3}) {
        if (button)
            fields.push_back(*button);
    }
    showMessage3Button(joined('|', fields), tag, std::move(callback));
}

void QVUtils::showAwardDialog(Text a, Text b) {
    callaction_void(HostAction::AwardDialog, joined('|', {a, b}));
}

void QVUtils::showForParentDialog(Text a, Text b) {
    callaction_void(HostAction::ParentsDialog, joined('|', {a, b}));
}

void QVUtils::showVerificationDialog(int n) {
    callaction_void(HostAction::VerificationDialog, std::to_string(n));
}

void QVUtils::openURL(Text url) {
    callaction_void(HostAction::OpenUrl, url);
}

// The built-in link stands in only for an absent url; an empty one is passed on as it is.
void QVUtils::openPromoLink(OptionalText url) {
    openURL(url.value_or(BuildValues::kPromoLink));
}

void QVUtils::sendEMail(Text to, Text subject, Text body, Text attachment) {
    callaction_void(HostAction::SendEMail, joined('|', {to, subject, body, attachment}));
}

void QVUtils::facebookUploadPhoto(Text path, Text text, Text appId) {
    sharePhoto(path, text, appId);
}

// The app id comes last among the parameters but first in the payload: path "p", text "t" and id
// "a" are sent in the order a, p, t.
void QVUtils::sharePhoto(Text path, Text text, Text appId) {
    callaction_void(HostAction::SharePhoto, joined('|', {appId, path, text}));
}

void QVUtils::richSharePhoto(Text path, Text text, Text, Text) {
    // The empty app id still takes its place as the first field, so path and text stay second and
    // third.
    sharePhoto(path, text, {});
}

// The parameter f5 follows the callback here, but in the payload it stands directly after f4 and
// before extra.
void QVUtils::showARCamera(int tag, Text text, bool f1, bool f2, bool f3, bool f4, ActionCallback callback, bool f5,
                           Text extra) {
    callaction_void_callback(HostAction::Camera, tag,
                             joined('|', {text, flag(f1), flag(f2), flag(f3), flag(f4), flag(f5), extra}),
                             std::move(callback));
}

// Uses the camera action with all flags off; the extra field tells the host to open the album. Its
// comma separates the command from its flag, so both stay within one '|' field.
void QVUtils::selectPhotoFromDeviceAlbum(int tag, ActionCallback callback, bool isSet) {
    showARCamera(tag, {}, false, false, false, false, std::move(callback), false, "OPEN_ALBUM," + flag(isSet));
}

void QVUtils::selectPhotoFromDeviceCamera(int tag, ActionCallback callback, bool isSet) {
    showARCamera(tag, {}, false, false, false, false, std::move(callback), false, "OPEN_CAMERA," + flag(isSet));
}

// Has no tag to pass, so the number is 0. Each rectangle is one '|' field holding four numbers
// with commas between them.
void QVUtils::playVideo(Text file, ActionCallback callback, Text extra, Rect first, Rect second) {
    callaction_void_callback(HostAction::PlayVideo, 0, joined('|', {file, extra, inPixels(first), inPixels(second)}),
                             std::move(callback));
}

void QVUtils::talkingStartRecord(float a, float b, float c, bool isSet, float e, int tag, ActionCallback callback) {
    // These fields are separated by commas, so the numbers need decimal(): a locale that writes
    // 0,5 would split one number into two fields.
    callaction_void_callback(HostAction::StartRecording, tag,
                             joined(',', {decimal(a), decimal(b), decimal(c), flag(isSet), decimal(e)}),
                             std::move(callback));
}

void QVUtils::talkingStopRecord() {
    callaction_void(HostAction::StopRecording);
}

void QVUtils::talkingStartPlayLast(float x, int tag, ActionCallback callback) {
    callaction_void_callback(HostAction::PlayRecording, tag, decimal(x), std::move(callback));
}

void QVUtils::talkingStopPlaying(bool isSet) {
    callaction_void(HostAction::StopPlayingRecording, flag(isSet));
}

void QVUtils::clearAllLocalNotifications() {
    callaction_void(HostAction::ClearNotifications);
}

// The delay travels as text with six decimals, so 90 seconds is sent as "90.000000".
void QVUtils::addLocalNotification(Text text, float seconds, bool isSet, Text extra) {
    callaction_void(HostAction::AddNotification, joined('|', {text, decimal(seconds), flag(isSet), extra}));
}

void QVUtils::umengEvent(Text name, const std::vector<std::string>& details) {
    // Without details the name goes alone, so the host does not see a trailing comma as an empty
    // detail.
    callaction_void(HostAction::AnalyticsEvent, details.empty() ? name : name + "," + joined(',', details));
}

void QVUtils::playVibrateEffect() {
    callaction_void(HostAction::Vibrate);
}

void QVUtils::playUIImpactFeedback(int n) {
    callaction_void(HostAction::ImpactFeedback, std::to_string(n));
}

} // namespace vellora

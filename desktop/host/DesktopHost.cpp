/*
 * Serves the game's calls with message boxes, fixed strings, local folders and other programs. ask
 * returns its answer at once, while the answers to request and to some of the actions in tell wait
 * in m_answers until the main loop calls serve. The game therefore never gets them in the middle
 * of its own call. Links, mail and photos all pass through openIfAllowed, which starts a program
 * only after a yes.
 */
#include "desktop/DesktopHost.h"

#include "desktop/Screens.h"
#include "desktop/Texts.h"
#include "engine/storage/Files.h"
#include "framework/host/HostAction.h"

#include <algorithm>

namespace vellora {
namespace {

// ask looks here for an action it has no case for; one that is not listed gets an empty string.
constexpr std::pair<int, const char*> kFixedAnswers[] = {
    {HostAction::AppVersion, VELLORA_VERSION}, {HostAction::StoreName, "VELLORA_DESKTOP"},
    {HostAction::Channel, "desktop"},          {HostAction::DeviceType, "Desktop"},
    {HostAction::SystemName, "Linux"},         {HostAction::AdsVisible, "N"},
    {HostAction::AdsReallyVisible, "N"},       {HostAction::AdsSize, "{0,0}"},
    {HostAction::InterstitialReady, "0"},      {HostAction::OfferwallReady, "0"},
    {HostAction::MoreGamesEnabled, "0"},       {HostAction::NetworkAvailable, "N"},
    {HostAction::WifiAvailable, "N"},          {HostAction::BackPressed, "0"},
    {HostAction::NativeVersion, "N"},          {HostAction::HasPermission, "N"},
};

/// The fields between the bars, padded with empty ones to at least `count`.
std::vector<std::string> fieldsOf(const std::string& payload, size_t count) {
    // Starts with one field, so an empty payload still gives one. "a||b" gives "a", "" and "b",
    // and a bar at the end adds an empty field. A bar cannot be part of a field.
    std::vector<std::string> fields(1);
    for (const char character : payload) {
        if (character == '|')
            fields.emplace_back();
        else
            fields.back() += character;
    }
    // Only ever lengthens the list; fields beyond the count are kept.
    fields.resize(std::max(fields.size(), count));
    return fields;
}

// The payload is a folder and a name ending, as in "folder|.png". Without an ending every name
// matches, except those that start with a dot. Each name is followed by a bar, the last one too:
// "a.png|b.png|".
std::string listFolder(const std::string& payload) {
    const std::vector<std::string> fields = fieldsOf(payload, 2);
    std::string names;
    for (const std::string& name : Files::instance().list(fields[0])) {
        if (!name.starts_with('.') && name.ends_with(fields[1]))
            names += name + "|";
    }
    return names;
}

void inform(const HostText& text) {
    showMessageBox({.text = text.get(), .buttons = {texts::kOk.get()}});
}

} // namespace

DesktopHost::DesktopHost(Places places) : m_places(std::move(places)) {
    install(this);
    showLaunchScreen();
}

void DesktopHost::tell(int action, const std::string& payload) {
    switch (action) {
    case HostAction::LaunchScreenDone:
        return dismissLaunchScreen();
    case HostAction::Quit:
        // Queued like any other answer, so the game's call returns before the quit reaches it.
        return m_answers.push_back({0, "", HostAction::Quit});
    case HostAction::ShowInterstitial:
        // There are no advertisements, so the failure is reported straight away, with the payload
        // handed back.
        return m_answers.push_back({0, payload, HostAction::InterstitialFailed});
    case HostAction::RequestPermission:
        return m_answers.push_back({0, "N", HostAction::PermissionAnswer});
    case HostAction::OpenUrl:
        return openAddress(payload);
    case HostAction::SendEMail:
        return sendMail(payload);
    case HostAction::SharePhoto:
        return sharePhoto(payload);
    case HostAction::AnnouncePictureSaved:
        return showNotice(texts::kPhotoSaved.get());
    case HostAction::PromptForRating:
        return inform(texts::kNoRating);
    case HostAction::ParentsDialog:
        return showMessageBox({texts::kForParents.get(),
                               texts::kPrivacy.get() + texts::kSavesAreIn.get() + m_places.data +
                                   texts::kPhotosAreIn.get() + m_places.photos,
                               {texts::kOk.get()}});
    case HostAction::ShowMoreGameDialog:
    case HostAction::ShowOfferwall:
        return inform(texts::kNotAvailable);
    default:
        return;
    }
}

void DesktopHost::request(int action, int, const std::string& payload) {
    // A message is answered when one of its buttons is chosen. Any other action gets 0 and no data
    // at the next serve, so that no caller waits in vain.
    if (action == HostAction::Message || action == HostAction::MessageYesNo || action == HostAction::Message3Button)
        showBox(action, payload);
    else
        m_answers.push_back({0, "", action});
}

std::string DesktopHost::ask(int action, const std::string& payload) {
    switch (action) {
    case HostAction::TemporaryFolder:
        return m_temporary.path();
    case HostAction::AlbumFolder:
        // Creates the folder when it is asked for. The answer is empty when no photo folder is
        // known or it cannot be created.
        return !m_places.photos.empty() && Files::instance().createFolder(m_places.photos) ? m_places.photos : "";
    case HostAction::ListFolder:
        return listFolder(payload);
    case HostAction::LocalizedString:
        return payload;
    default:
        const auto* fixed = std::ranges::find(kFixedAnswers, action, &std::pair<int, const char*>::first);
        return fixed == std::end(kFixedAnswers) ? "" : fixed->second;
    }
}

void DesktopHost::serve() {
    // Empties the queue before delivering, so an answer that a receiver causes waits for the next
    // serve and does not disturb this loop.
    for (const Answer& due : std::exchange(m_answers, {}))
        answer(due.result, due.data, due.action);
    if (m_opener.takeFailure())
        inform(texts::kCannotOpen);
}

void DesktopHost::showBox(int action, const std::string& payload) {
    std::vector<std::string> fields = fieldsOf(payload, 1);
    // The fields are title, text and then buttons. A single field is the text: "Saved" gets an
    // empty title.
    if (fields.size() == 1)
        fields.insert(fields.begin(), "");
    Message message{fields[0], fields[1], {texts::kOk.get()}};
    // The order gives the answer its meaning: No has index 0 and Yes has 1. Three-button messages
    // bring their own labels from the third field on; without any, OK remains.
    if (action == HostAction::MessageYesNo)
        message.buttons = {texts::kNo.get(), texts::kYes.get()};
    else if (action == HostAction::Message3Button && fields.size() > 2)
        message.buttons.assign(fields.begin() + 2, fields.end());
    // Runs when a button is chosen, after this method has returned, so the action is copied and
    // the host has to outlive the box.
    showMessageBox(message, [this, action](size_t button) {
        m_answers.push_back({static_cast<int>(button), "", action});
    });
}

void DesktopHost::openAddress(const std::string& address) {
    const Opener::Command command = Opener::forAddress(address);
    // An empty command means that the address was refused.
    if (command.empty())
        inform(texts::kNoLink);
    else
        openIfAllowed(texts::kOpenLink.get() + address, command);
}

void DesktopHost::sendMail(const std::string& payload) {
    enum { To, Subject, Body, Attachment, Count };
    // Count is 4, so all the indexes below exist even for a short payload: "anna|Hello" has an
    // empty body and attachment.
    const std::vector<std::string> mail = fieldsOf(payload, Count);
    // Mail needs a recipient or an attachment. A body with neither is reported as a missing photo,
    // and nothing at all as a missing address.
    if (mail[To].empty() && mail[Attachment].empty())
        inform(mail[Body].empty() ? texts::kNoAddress : texts::kNoPhoto);
    else if (!mail[Attachment].empty() && !isOwnFile(mail[Attachment]))
        inform(texts::kNoPhoto);
    else
        openIfAllowed(texts::kOpenMail.get(), Opener::forMail(mail[To], mail[Subject], mail[Body], mail[Attachment]));
}

void DesktopHost::sharePhoto(const std::string& payload) {
    // Only the second field is used. When it is missing the name is empty, which isOwnFile turns
    // down.
    const std::string file = fieldsOf(payload, 2)[1];
    if (isOwnFile(file))
        openIfAllowed(texts::kOpenPhoto.get(), Opener::forFile(file));
    else
        inform(texts::kNoPhoto);
}

void DesktopHost::openIfAllowed(const std::string& question, const Opener::Command& command) {
    // The command is copied into the callback, because the caller's is gone by the time a button
    // is chosen. Button 1 is Yes.
    showMessageBox({texts::kAskGrownUp.get(), question, {texts::kNo.get(), texts::kYes.get()}},
                   [this, command](size_t button) {
                       if (button == 1)
                           m_opener.start(command);
                   });
}

bool DesktopHost::isOwnFile(const std::string& file) {
    // The name must be absolute and lie in the temporary, photo or data folder; empty and relative
    // names fail before any folder is compared.
    return file.starts_with('/') && (isFileWithin(file, m_temporary.path()) || isFileWithin(file, m_places.photos) ||
                                     isFileWithin(file, m_places.data));
}

} // namespace vellora

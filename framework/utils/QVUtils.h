#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellora {

class Image;
class Node;
class ParticleSystem;
class RenderTarget;
class Scene;
class Texture;
class TimedAction;

/// How a design coordinate becomes a screen pixel: how often the viewport's origin is added to the scaled value.
enum class QVAlignment { Viewport = 0, Start = 1, End = 2 };

/// Where an interstitial advertisement is asked for; the host gets the number.
enum class QVChartboostLocation : int { SceneEntry = 0, PlayButton = 1, Resume = 2, Home = 3 };

/// The host knows these by their numbers.
enum class AndroidPermission : int { Camera, Microphone, ReadStorage, WriteStorage, PhoneState, Location };

/// One point of a drawn path.
struct BezierPoint {
    Vec2 anchor;
    Vec2 inHandle;  ///< The control point on the side of the previous point.
    Vec2 outHandle; ///< The control point on the side of the next point.
};

/// The framework's static functions. Their state lasts as long as the process and belongs to the game thread.
class QVUtils {
public:
    using Text = const std::string&;
    using OptionalText = const std::optional<std::string>&;
    using Points = std::vector<Vec2>;
    using Permissions = std::vector<AndroidPermission>;
    /// Receives the host's answer on a later frame.
    using ActionCallback = std::function<void(int result, const std::string& data)>;

    /// The tag of the framework's log lines.
    static constexpr const char* kLogTag = "QVUtils";

    QVUtils() = delete;

    // Time and chance

    /// The time of day in milliseconds since 1970.
    static int64_t millisecond();
    /// The local time as 14 digits, year first.
    static std::string getSystemYMDHMS();
    /// The local date as 8 digits, year first.
    static std::string getSystemYMD();
    /// False until more than `milliseconds` have passed since the key was last accepted.
    static bool canClick(Text key, int64_t milliseconds);
    /// Calls once, `seconds` from now, whatever becomes of the scene.
    static void delayExecute(float seconds, std::function<void(float)> callback);
    /// Seeds the random numbers from the clock.
    static void randomize();
    /// 0 to n - 1; 0 when n is 0.
    static int randomInt(int n);

    // Texts

    /// The text followed by n; 1 to 9 digits pad with zeros, more with spaces, and a negative width on the right.
    [[nodiscard]] static std::string stringAddInt(std::string_view text, int n, int digits);
    /// Appends n to the string that `text` points to.
    static void stringAddInt(std::string* text, int n, int digits);
    /// Appends the pieces between any of the separator characters; a run of separators counts as one.
    static void split(std::string_view text, std::string_view separators, std::vector<std::string>& pieces);
    /// Replaces the first occurrence in place; false when there is none.
    static bool replace(std::string& text, std::string_view from, std::string_view to);
    /// A copy with the first occurrence replaced.
    [[nodiscard]] static std::string replace(const char* text, std::string_view from, std::string_view to);
    /// Replaces in place until no occurrence is left; always true.
    static bool replaceAll(std::string& text, std::string_view from, std::string_view to);
    /// A copy with every occurrence replaced.
    [[nodiscard]] static std::string replaceAll(const char* text, std::string_view from, std::string_view to);
    static bool startWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
    static bool endWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
    static bool equals(std::string_view a, std::string_view b) { return a == b; }
    /// The number that the text begins with; 0 when there is none.
    static int parseInt(std::string_view text);
    /// Appends the numbers of "1,23,4".
    static void parseIntString(std::string_view text, std::vector<int>& numbers);
    /// Reads "{12.5,30}"; leaves x and y alone when the text has no comma.
    static void parsePositionString(std::string_view text, float& x, float& y);
    static void parsePositionCString(const char* text, float& x, float& y) { parsePositionString(text, x, y); }
    /// Reads "255|128|0"; black when a bar is missing.
    static Color parseColorString(std::string_view text);

    // Files and folders

    /// The writable folder, or a sub-folder of it that is created if need be; ends in "/".
    static std::string getWritableFolderPath(Text sub = {});
    static std::string getCachesFolderPath(Text sub = {}) { return getWritableFolderPath(sub); }
    /// Whether the file lookup finds the path.
    static bool fileExists(Text path);
    /// 0 on success.
    static int deleteFile(Text path);
    /// False, with the destination as it was, when the source cannot be read or the copy cannot be written.
    static bool copyFile(Text from, Text to);
    /// `count` names such as "item01.png", numbered from `first`.
    static std::vector<std::string> createFileList(Text prefix, int count, int first, int digits);
    static void deleteFileList(std::vector<std::string>& list) { list.clear(); }
    /// A name such as "pet005.png".
    static std::string createFileName(Text prefix, int n, int digits, Text suffix = ".png");
    /// A name such as "f01-02.png".
    static std::string createFileNameSuffix(Text prefix, int a, int b, int digits);
    /// Cuts the file's name from the last occurrence of `suffix` up to the extension.
    static std::string removeFileSuffix(Text path, Text suffix);
    /// Removes the suffix `base`, then inserts `base` and `added` before the extension.
    static std::string addFileSuffix(Text path, Text base, Text added);
    static std::string addFileSuffix(Text path, Text base, int n);
    /// The path up to and including its last "/".
    static std::string getFilePath(Text path);
    /// The path after its last "/".
    static std::string getFileName(Text path);
    /// The number of "pic/12.png"; -1 when the path lacks a folder or an extension.
    static int getFileNameNo(Text path);

    // Geometry

    /// Design units to screen pixels.
    static int design2RuntimeX(int x, QVAlignment alignment);
    static int design2RuntimeY(int y, QVAlignment alignment);
    static int design2RuntimeW(int width);
    static int design2RuntimeH(int height);
    /// Screen pixels to design units.
    static float runtime2DesignW(int width);
    static float runtime2DesignH(int height);
    static float radianToDegree(float radians) { return toDegrees(radians); }
    static float degreeToRadian(float degrees) { return toRadians(degrees); }
    /// The slope of the line through both points, as an angle of -pi/2 to pi/2.
    static float twoPointRadian(Vec2 a, Vec2 b);
    /// The direction from b to a, anticlockwise from the x axis, 0 to 2 pi; pi for equal points.
    static float twoPointRadianNormal(Vec2 a, Vec2 b);
    static float twoPointDegreeNormal(Vec2 a, Vec2 b);
    /// The angle between two directions, 0 to 180.
    static float subDegree(float a, float b);
    /// Scales the rectangle about its centre, and returns it.
    static Rect& zoomRect(Rect& rect, float factor);
    /// The point at t of the cubic curve from p0 to p3.
    static Vec2 getBezierPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);
    /// Appends about one point of the cubic curve per `spacing` units, without its end; `samples` gauge its length.
    /// A curve gets at most `kMostCurvePoints`.
    static constexpr float kMostCurvePoints = 100'000;
    static void getPointVector(Points& points, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int spacing, int samples);
    /// Copying, emptying and freeing a list of points.
    static Points cloneCcpArray(const Points& points) { return points; }
    static void clearCcpArray(Points& points) { points.clear(); }
    static void releaseCcpArray(Points& points) { Points().swap(points); }

    // Nodes and scenes

    /// The node's bounding box in world space.
    static Rect calculateAABBInWorld(const Node* node);
    /// The smallest rectangle around `rect` and the node's world box.
    static Rect combineAABBInWorld(const Rect& rect, const Node* node);
    /// The smallest rectangle around the world boxes of the nodes before the first null; zero for none.
    static Rect combineAABBInWorld(std::initializer_list<const Node*> nodes);
    /// Changes the anchor of an unrotated node without moving it on screen.
    static void setNodeAnchorPoint(Node* node, Vec2 anchor);
    /// The same for any node, however turned or skewed.
    static void setNodeAnchorPoint2(Node* node, Vec2 anchor);
    /// Searches the children first, then each child's subtree in turn.
    static Node* findChildByTag(const Node* node, int tag);
    static Node* findChildByNameStartWith(const Node* node, std::string_view prefix);
    /// The product of the scales of the node and its ancestors.
    static Vec2 getNodeToWorldScale(const Node* node);
    /// The sum of the rotations of the node and its ancestors.
    static float getNodeToWorldRotation(const Node* node) { return getNodeToWorldRotationXY(node).x; }
    static Vec2 getNodeToWorldRotationXY(const Node* node);
    /// Whether the node and all its ancestors are visible; true for null.
    static bool isVisibleInParent(const Node* node);
    /// Replaces the running scene, through a fade to `color` unless `seconds` is 0.
    static void showScene(Scene* scene, float seconds = 0, Color color = kBlack);

    // Paths and particles

    /// For each path of a path file, its points in visiting order.
    static std::vector<std::vector<BezierPoint>> preReadBezierPlist(Text file);
    /// Each path sampled about every `spacing` units, with its last anchor.
    static std::vector<Points> readBezierPonitsFromPlist(Text file, int spacing, int steps);
    /// For each path, a jump to its first point and a move of `duration` seconds to each further one.
    static std::vector<std::vector<Handle<TimedAction>>> readBezierActionPlist(Text file, float duration,
                                                                               bool closePath = false);
    /// Adds a particle effect to `parent`, at its centre or at `position`; null when the file cannot be read.
    static ParticleSystem* playParticle(Text file, Node* parent, int z = 0, bool autoRemove = true, bool centre = true,
                                        Vec2 position = {}, float scale = 1, float rotation = 0);

    // Screen capture

    /// Draws a rectangle of the node (the screen, if its width is 0) into the last screenshot, and gives its texture.
    /// With `frameSize` the picture has a pixel for each pixel of the screen, otherwise for each design unit.
    static Texture* captureScreen(Node* node, Rect rect, bool frameSize);
    static Texture* captureScreen(Node* node, bool frameSize) { return captureScreen(node, Rect(), frameSize); }
    /// Takes a render target's picture as the last screenshot.
    static Texture* captureScreenFromRender(RenderTarget* render);
    /// Takes a picture file as the last screenshot; null when it cannot be loaded.
    static Texture* captureScreenFromFile(Text file);
    static void releaseLastScreenShot();
    static Texture* getLastScreenShotTexture();
    /// Null when the last screenshot came from a file.
    static const Image* getLastScreenShotImage();
    /// False when there is no screenshot or it cannot be written.
    static bool saveLastScreenShot(Text path, bool jpg, bool unpremultiply);
    /// Saves to the host's temporary folder; gives the path, or an empty text on failure.
    static std::string saveLastScreenShot(bool jpg, bool unpremultiply);
    /// Saves to the host's album folder under the prefix and the time, and on success tells the host.
    static bool saveLastScreenShotToSystemAlbum(Text prefix, bool jpg, bool unpremultiply);

    static inline bool s_isCaptureScreen = false;          ///< A capture is drawing.
    static inline bool s_isCaptureScreenFrameSize = false; ///< The latest capture drew at the screen's resolution.
    static Vec2 s_isCaptureScreenOffset;                   ///< Where the latest capture placed its node.

    // Music

    /// Loops the file unless it is the music already, and gives the sound's id.
    static int playBackgroundMusic(Text path, float volume = 1);
    static void stopBackgroundMusic();
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    static void setBackgroundMusicVolume(float volume);
    static float getBackgroundMusicVolume();
    /// -1 while there is no music.
    static int getBackgroundMusicId();
    /// The two mute switches are saved at once.
    static bool getIsBGMusicMute();
    static void setIsBGMusicMute(bool mute);
    static bool getIsEffectMute();
    static void setIsEffectMute(bool mute);
    /// Has no effect on playback.
    static void setVolume0ToMute(bool) {}
    /// Forgets the music and the mute switches that were read, as a new launch would. The effects stay registered.
    static void forgetSounds();

    // Sound effects. Of several with one key, the first registered is found.

    /// Registers and preloads a file; a missing one is only logged.
    static void addEffect(Text key, Text path);
    /// The same under the file's own key.
    static void addEffect(Text path);
    /// The same unless that key is registered.
    static void addEffectOnce(Text path);
    /// The file's name without folder and extension.
    static std::string getEffectKeyByFileName(Text path);
    /// -1 for an unknown key.
    static int getEffectIndexByKey(Text key);
    /// Empty for an unknown key.
    static std::string getEffectFileNameByKey(Text key);
    /// Gives the sound's id, or -1. While effects are muted it plays silently.
    static int playEffect(Text key, bool loop = false, float volume = 1);
    static int playEffectByIndex(int index, bool loop = false, float volume = 1);
    /// The same without a look at the mute switch.
    static int playEffectForce(Text key, bool loop = false, float volume = 1);
    static int playEffectForceByIndex(int index, bool loop = false, float volume = 1);
    static void stopEffect(int id);
    static void pauseEffect(int id);
    static void resumeEffect(int id);
    /// These four spare the music.
    static void stopAllEffect();
    static void stopAllEffectExcept(std::vector<int> ids);
    static void pauseAllEffect();
    static void resumeAllEffect();
    static bool isEffectPlaying(int id);
    static bool isEffectPaused(int id);
    static bool isEffectPlayingOrPaused(int id);
    /// Frees the loaded file, which stays registered.
    static void releaseEffect(Text path);
    static void releaseEffectByKey(Text key);
    /// Frees and forgets every registered file but those listed.
    static void clearAllEffectExcept(const std::vector<std::string>& keptPaths);
    static void clearAllEffect() { clearAllEffectExcept({}); }
    static void clearEffect() { clearAllEffect(); }

    /// Fades a sound's volume after `delay`, and gives the fade's key.
    static std::string setEffectVolumeFadeTo(int id, float duration, float target, float delay = 0,
                                             bool stopAtEnd = false, std::function<void()> callback = {});
    /// Fades a sound out and stops it.
    static std::string stopEffectFadeOut(int id, float duration, float delay = 0, std::function<void()> callback = {});
    /// Halts a fade where it stands, without its callback.
    static void breakEffectVolumeFade(Text key);

    /// Silences everything, and brings back what is not muted: for the length of an advertisement.
    static void pauseGameSound();
    static void resumeGameSound();
    /// Pauses and resumes everything: for a stay in the background.
    static void pauseSound3x();
    static void resumeSound();

    // The bridge to the host

    /// Called once at launch, before any advertising or more-games request.
    static void start();
    /// Forgets the launch, as a new one in the same process would: that `start` has run, what the host has answered,
    /// what was asked of it, the advertising switches, the music and the mute switches. A test program launches many
    /// times.
    static void forgetLaunch();
    static void callaction_void(int action, Text payload = {});
    /// The callback replaces the pending one.
    static void callaction_void_callback(int action, int number, Text payload, ActionCallback callback);
    /// The host's answer; empty when it gives none.
    static std::string callaction_retstr(int action, Text payload = {});
    /// Drops the pending callback.
    static void clearActionCallback();
    /// The action last sent with a callback; -1 before any.
    static int getLastActionCallbackType();
    /// Acts on the current answer; false when it is meant for the pending callback.
    static bool handleActionCallback();
    /// True for the whole of the first run.
    static bool isFirstRunAfterInstall();
    /// True until the first run's `start`.
    static bool isInstallRun();
    static void onAppResume(bool) {}

    // Advertising. Places and sizes are in design units; negative places and empty sizes are left to the host.

    static void showAds(Text id, char type, int x, int y, int width, int height, QVAlignment alignment,
                        Vec2 offset = {});
    static void hideAds();
    static bool isAdsVisible();
    static bool isAdsReallyVisible();
    static Size getAdsSize(char type);
    /// The y of the last `showAds`; -1 before any.
    static int getAdsLastPosY();
    /// While disabled, no banner or interstitial is asked for.
    static void setAdsDisabled(bool disabled);
    static bool isAdsDisabled();
    static void prepareAdsFullScreen(Text text);
    static void showAdsFullScreen();
    /// Asks for an interstitial.
    static void showChartboost(QVChartboostLocation location);
    /// Asks on every n-th call, or at once when forced.
    static void showChartboost(int n, bool force, bool force2, QVChartboostLocation location);
    static void showChartboostOnAppStartup(bool skip, bool force, bool force2, int n);
    static void showChartboostOnAppResume(bool force, bool force2, int n);
    /// Spares the very first press after installation.
    static void showChartboostOnPlayButton(bool ignored, bool force, bool force2, int n);
    static bool isInterstitialReady(QVChartboostLocation location);
    static void showZobrikCrossInterstitial();
    static bool isOfferwallReady();
    static void showOfferwall();
    static void checkOfferwallRewardOnStartup();
    static void setChartboostParentControlEnabled();
    /// Tells the host the bridge's version, and remembers whether it knows the new advertising rule.
    static void setZobrikNativeAndroidVersion(int version);
    static bool isUseNewAndroidAdRule();

    // More games and rating

    static void showMoreGameButton(int x, int y, int width, int height, Text a, Text b, QVAlignment alignment,
                                   char type);
    static void hideMoreGameButton();
    static void updateMoreGameData(Text data, bool flag, Text appId);
    static void setMoreGameFolder(Text folder);
    static void showMoreGameDialog(Text a, Text b);
    static bool isMoreGameEnabled();
    static void setMoreGameDialogClickCallbackEnabled(bool enabled);
    static void setRateClickCallbackEnabled(bool enabled);
    static void setMoreGameEventCallbackEnabled();
    static void callRating(bool prompt, Text title, Text message, Text url, bool flag);
    static void checkRatingOnStartup(Text title, Text message, Text url, bool flag);
    static void firstTimeRating(Text title, Text message, Text url);
    static void promptForRating(Text title, Text message, Text url, bool flag);

    // Message boxes. Each replaces the pending callback.

    static void showMessage(Text text);
    static void showMessage(OptionalText title, Text text);
    static void showMessageYesNo(Text text, int tag, ActionCallback callback);
    static void showMessageYesNo(OptionalText title, Text text, int tag, ActionCallback callback);
    static void showMessage3Button(Text text, int tag, ActionCallback callback);
    static void showMessage3Button(Text title, Text text, Text button1, OptionalText button2, OptionalText button3,
                                   int tag, ActionCallback callback);

    // The host's own dialogs, links, e-mail and sharing

    static void showAwardDialog(Text a, Text b);
    static void showForParentDialog(Text a, Text b);
    static void showVerificationDialog(int n);
    static void openURL(Text url);
    /// Without an address, opens the maker's.
    static void openPromoLink(OptionalText url = std::nullopt);
    static void sendEMail(Text to, Text subject, Text body, Text attachment);
    static void facebookUploadPhoto(Text path, Text text, Text appId);
    static void sharePhoto(Text path, Text text, Text appId);
    static void richSharePhoto(Text path, Text text, Text a, Text b);

    // Camera, video, recording and notifications

    static void showARCamera(int tag, Text text, bool f1, bool f2, bool f3, bool f4, ActionCallback callback, bool f5,
                             Text extra = {});
    static void selectPhotoFromDeviceAlbum(int tag, ActionCallback callback, bool flag);
    static void selectPhotoFromDeviceCamera(int tag, ActionCallback callback, bool flag);
    static void playVideo(Text file, ActionCallback callback, Text extra = {}, Rect first = {}, Rect second = {});
    static void talkingStartRecord(float a, float b, float c, bool flag, float e, int tag, ActionCallback callback);
    static void talkingStopRecord();
    static void talkingStartPlayLast(float x, int tag, ActionCallback callback);
    static void talkingStopPlaying(bool flag);
    static void clearAllLocalNotifications();
    static void addLocalNotification(Text text, float seconds, bool flag, Text extra);

    // Device, store, network and language

    /// These three are kept once the host has given an answer.
    static std::string getDeviceType();
    static std::string getPlatformStoreName();
    static std::string getZobrikChannel();
    static bool isIPhone5();
    static bool isSmallScreen();
    static bool isLowPerformanceDevice();
    static bool isIosLowPerformanceDevice();
    static bool isIosLowPerformanceDeviceIPad2();
    static bool isIosLowPerformanceDeviceIPad2Mini1();
    static bool isIosRetina() { return true; }
    static int getIOSDisplayScaleTimes() { return 1; }
    static float getDeviceOSVersion() { return 0; }
    static std::string getDeviceOSFullname();
    static std::string getDeviceOrientation() { return "0"; }
    static std::string getStatusBarOrientation() { return "0"; }
    static std::string getAnalyticsStyleDeviceType();
    static std::string getSystemLanguage() { return "EN"; }
    static std::string getLocalizedString(Text key);
    static bool isNetworkAvailable();
    static bool isWifiNetworkAvailable();
    static int getSystemUptime();
    /// Whether the host has used the back key itself.
    static bool backPressed();
    static std::string getTemporaryFolderPath();
    /// Appends the paths of the folder's files that end in `extension`; order 1 sorts all of them, 2 reverses them.
    static void getFolderFiles(Text folder, std::vector<std::string>& paths, Text extension, int order = 0);

    // Analytics, feedback and permissions

    static void umengEvent(Text name, const std::vector<std::string>& details = {});
    static void umengEvent0(Text name) { umengEvent(name); }
    static void umengEvent1(Text name, Text detail) { umengEvent(name, {detail}); }
    static void playVibrateEffect();
    static void playUIImpactFeedback(int n);
    static bool hasAndroidPermission(const Permissions& permissions);
    static bool hasAndroidPermission(AndroidPermission permission);
    /// The answer comes as the event "zbAndroidPermissionNotif".
    static void requestAndroidPermission(const Permissions& permissions);
    static void requestAndroidPermission(AndroidPermission permission);
    /// The numbers joined by commas, and back.
    static std::string permission2Str(const Permissions& permissions);
    static Permissions str2Permission(Text text);
};

} // namespace vellora

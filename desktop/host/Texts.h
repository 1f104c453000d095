/*
 * Keeps the host's sentences as pairs of fixed strings and picks one of each pair when it is
 * needed. The constants hold no language themselves: get asks Device on each call, so they can
 * exist before the locale is set.
 */
#pragma once

#include "engine/core/Device.h"

#include <string>

namespace vellora {

/// Words of the host, in the device's language.
struct HostText {
    // Pointers to literals let the constants be constexpr, and there is nothing to free.
    const char* english;
    const char* chinese;

    // Any language other than Chinese gets the English words.
    std::string get() const { return Device::language() == LanguageType::Chinese ? chinese : english; }
};

namespace texts {

// English stands first in each pair; the compiler would not notice a swapped pair.
constexpr HostText kOk{"OK", "好的"};
constexpr HostText kYes{"Yes", "是"};
constexpr HostText kNo{"No", "否"};
constexpr HostText kAskGrownUp{"Please ask a grown-up", "请先问问大人"};
// Ends in a line break so that the address can follow on a line of its own.
constexpr HostText kOpenLink{"Open this address in another program?\n", "要在其他程序中打开这个地址吗？\n"};
constexpr HostText kOpenMail{"Write an e-mail in this computer's mail program?", "要用这台电脑的邮件程序写邮件吗？"};
constexpr HostText kOpenPhoto{"Open the photo in another program, to share it from there?",
                              "要在其他程序中打开照片来分享吗？"};
constexpr HostText kCannotOpen{"This computer has no program that could open it.", "这台电脑上没有可以打开它的程序。"};
constexpr HostText kNoLink{"This edition of Vellora has no such page.", "这个版本没有这个网页。"};
constexpr HostText kNoAddress{"This edition of Vellora has no address to write to.", "这个版本没有联系邮箱。"};
constexpr HostText kNoPhoto{"The photo could not be prepared.", "照片没能准备好。"};
constexpr HostText kNoRating{"Thank you! There is no store on this computer to rate Vellora in.",
                             "谢谢！这台电脑上没有可以评分的商店。"};
constexpr HostText kNotAvailable{"That is not available on this computer.", "这台电脑不支持这个功能。"};
constexpr HostText kPhotoSaved{"The photo is in your Pictures folder", "照片已保存到图片文件夹"};
constexpr HostText kForParents{"For parents", "致家长"};
constexpr HostText kPrivacy{"Vellora shows no advertisements, collects nothing and never goes online.",
                            "本游戏没有广告，不收集任何信息，也不联网。"};
// The breaks in front set this off from the text before it, and the one at the end leaves the next
// line for a folder's path.
constexpr HostText kSavesAreIn{"\n\nStars and creations are kept in\n", "\n\n星星和作品保存在\n"};
constexpr HostText kPhotosAreIn{"\n\nPhotos are saved in\n", "\n\n照片保存在\n"};

} // namespace texts
} // namespace vellora

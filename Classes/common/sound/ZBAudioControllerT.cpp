/*
 * Plays table-driven sounds through `QVUtils`. `play` looks up the row, refuses it if a rival
 * sounds, loads its files, and then either starts the sound or leaves it waiting for `tick`, which
 * also cuts timed sounds. An entry in `m_conParams` holds a key's play state and also marks that
 * its files are counted in `m_fileRefCounts`, so the two maps must change together.
 */
#include "common/sound/ZBAudioControllerT.h"

#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "framework/utils/QVUtils.h"

#include <algorithm>

namespace vellora {
namespace {

using State = ConParam::State;

constexpr int kNoSound = -1;
constexpr float kTickSeconds = 0.1f;

} // namespace

template <typename Row>
ZBAudioControllerT<Row>::~ZBAudioControllerT() {
    // A controller that never played does not touch the director here, which matters for a static
    // destroyed late.
    if (m_tickScheduled) {
        Director::instance().scheduler().unscheduleAll(this);
    }
}

template <typename Row>
int ZBAudioControllerT<Row>::play(const std::string& key) {
    const Row* row = findRow<Row>(key);
    return row ? play(key, row->duration, row->delay, row->loop, row, row->volume) : kNoSound;
}

template <typename Row>
int ZBAudioControllerT<Row>::play(const std::string& key, float duration, float delay, bool loop, const Row* row,
                                  float volume) {
    scheduleTick();
    if (!row) {
        row = findRow<Row>(key);
    }
    // The refusal comes before any loading, so a refused key gets no entry and no file counts.
    if (!row || isExcluded(*row)) {
        return kNoSound;
    }
    // This must precede `getFreeConParam`: that call makes the entry, and `preloadOne` takes an
    // existing entry to mean that the files are loaded and counted.
    preloadOne(key);
    // A key has one entry, so playing it again overwrites the old id, and `stop` then reaches only
    // the newer sound.
    ConParam& param = getFreeConParam(key);
    param.effectKey = QVUtils::getEffectKeyByFileName(getSoundFilePath(key, row));
    param.loop = loop;
    param.duration = duration;
    param.delay = delay;
    param.volume = volume;
    if (delay > 0) {
        param.state = State::Waiting;
    } else {
        start(param);
    }
    return param.effectId;
}

template <typename Row>
void ZBAudioControllerT<Row>::playBackgroundMusic(const std::string& key, float volume) {
    if (const Row* row = findRow<Row>(key)) {
        QVUtils::playBackgroundMusic(getSoundFilePath(key, row), volume == kRowVolume ? row->volume : volume);
    }
}

template <typename Row>
void ZBAudioControllerT<Row>::stop(const std::string& key) {
    if (const auto found = m_conParams.find(key); found != m_conParams.end()) {
        // Done also cancels a waiting start, since `tick` passes over such entries. The entry
        // itself stays, and so do the loaded files.
        found->second.state = State::Done;
        QVUtils::stopEffect(found->second.effectId);
    }
}

template <typename Row>
void ZBAudioControllerT<Row>::preloadOne(const std::string& key) {
    const Row* row = findRow<Row>(key);
    // The insertion is both test and mark, so a second preload of the key does not count its files
    // twice.
    if (!row || !m_conParams.try_emplace(key).second) {
        return;
    }
    for (const std::string& path : filesOf(*row)) {
        // If two keys share a file, its count goes to 2 and it is loaded once; clearing one key
        // leaves 1, and clearing the other unloads it.
        if (++m_fileRefCounts[path] == 1) {
            QVUtils::addEffect(path);
        }
    }
}

template <typename Row>
void ZBAudioControllerT<Row>::preload(const std::string& group) {
    for (const Row* row : ConfigDataTemplate<Row>::Lis(group)) {
        preloadOne(row->key);
    }
}

template <typename Row>
void ZBAudioControllerT<Row>::clearOne(const std::string& key) {
    // The stop needs the audio id in the entry, so it comes before the erase.
    stop(key);
    m_lastIndexes.erase(key);
    const Row* row = findRow<Row>(key);
    // A key without an entry never counted its files, so going on would take away counts that
    // belong to other keys.
    if (m_conParams.erase(key) == 0 || !row) {
        return;
    }
    for (const std::string& path : filesOf(*row)) {
        if (--m_fileRefCounts[path] < 1) {
            m_fileRefCounts.erase(path);
            QVUtils::releaseEffect(path);
        }
    }
}

template <typename Row>
void ZBAudioControllerT<Row>::clear(const std::string& group) {
    for (const Row* row : ConfigDataTemplate<Row>::Lis(group)) {
        clearOne(row->key);
    }
}

template <typename Row>
void ZBAudioControllerT<Row>::clearAll() {
    QVUtils::stopAllEffect();
    QVUtils::clearAllEffect();
    m_conParams.clear();
    m_fileRefCounts.clear();
    m_lastIndexes.clear();
}

template <typename Row>
void ZBAudioControllerT<Row>::tick(float elapsed) {
    for (auto& [key, param] : m_conParams) {
        if (param.state == State::Waiting) {
            param.delay -= elapsed;
            // With ticks of 0.1 s, a delay of 0.25 falls to 0.15, 0.05 and -0.05, so the sound
            // starts on the third tick.
            if (param.delay <= 0) {
                start(param);
            }
        } else if (param.state == State::Timed) {
            param.duration -= elapsed;
            if (param.duration < 0) {
                // `stop` changes the entry but does not erase it, so the loop over the map stays
                // valid.
                stop(key);
            }
        }
    }
}

template <typename Row>
std::string ZBAudioControllerT<Row>::getSoundFilePath(const std::string& key, const Row* row) {
    if (!row) {
        row = findRow<Row>(key);
    }
    if (!row) {
        return {};
    }
    // There is at least one piece even for an empty text, so `count` is never 0 and the index
    // below is in range.
    const std::vector<std::string> files = filesOf(*row);
    const int count = static_cast<int>(files.size());
    const auto last = m_lastIndexes.find(key);
    const bool isFirst = last == m_lastIndexes.end();
    int index = QVUtils::randomInt(count);
    if (row->playMode == "Order") {
        // Three files give 0, 1, 2 and then 0 again.
        index = isFirst || last->second + 1 >= count ? 0 : last->second + 1;
        m_lastIndexes[key] = index;
    } else if (row->playMode == "NoRepetitionRandom") {
        if (!isFirst && count > 1) {
            // Draws among the other files by leaving a gap at the last one. With three files and
            // last index 1, a draw of 0 stays 0 and a draw of 1 becomes 2.
            index = QVUtils::randomInt(count - 1);
            index += index >= last->second ? 1 : 0;
        }
        m_lastIndexes[key] = index;
    }
    return files[static_cast<size_t>(index)];
}

template <typename Row>
void ZBAudioControllerT<Row>::split(const std::string& text, const std::string& separator,
                                    std::vector<std::string>& pieces) {
    size_t begin = 0;
    // When nothing more is found, `end` is `npos`, which is beyond the size and ends the loop; the
    // rest is added after it.
    for (size_t end = text.find(separator); end < text.size(); end = text.find(separator, begin)) {
        pieces.push_back(text.substr(begin, end - begin));
        // Steps over one character, so the separator must be a single character, as ":" and ","
        // are.
        begin = end + 1;
    }
    pieces.push_back(text.substr(begin));
}

template <typename Row>
std::vector<std::string> ZBAudioControllerT<Row>::filesOf(const Row& row) {
    std::vector<std::string> files;
    split(row.files, ":", files);
    return files;
}

template <typename Row>
void ZBAudioControllerT<Row>::start(ConParam& param) {
    param.effectId = QVUtils::playEffect(param.effectKey, param.loop, param.volume);
    // Without a positive duration the sound is Done as soon as it starts: `tick` leaves it alone,
    // and it ends by itself or by `stop`.
    param.state = param.duration > 0 ? State::Timed : State::Done;
}

template <typename Row>
bool ZBAudioControllerT<Row>::isExcluded(const Row& row) const {
    std::vector<std::string> rivals;
    split(row.exclusiveKeys, ",", rivals);
    // An untimed rival is Done while it still sounds, so its state is not enough and the audio is
    // asked as well.
    return std::ranges::any_of(rivals, [this](const std::string& rival) {
        const auto found = m_conParams.find(rival);
        return found != m_conParams.end() &&
               (found->second.state == State::Timed || QVUtils::isEffectPlayingOrPaused(found->second.effectId));
    });
}

template <typename Row>
void ZBAudioControllerT<Row>::scheduleTick() {
    // The scheduler forgets the tick when the director shuts down, and a started director needs it again.
    Scheduler& scheduler = Director::instance().scheduler();
    if (scheduler.isScheduled(this, "tick")) {
        return;
    }
    m_tickScheduled = true;
    QVUtils::randomize();
    // The callback holds a bare `this`, which is why the destructor has to unschedule it.
    scheduler.schedule(this, "tick", {.interval = kTickSeconds}, [this](float elapsed) { tick(elapsed); });
}

// The member definitions are in this source file, so each further row type needs its own
// instantiation here.
template class ZBAudioControllerT<SoundTemplate>;

bool isSoundKeyDefined(const std::string& key) {
    return findRow<SoundTemplate>(key) != nullptr;
}

} // namespace vellora
